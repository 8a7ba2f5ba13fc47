/*
 * Recognises a PCX picture by its first byte and turns its bytes into a QImage. The header gives
 * the size and layout, the run-length data is unpacked whole into one buffer of planar rows, and
 * each row is then copied or interleaved into the image. A header, palette or data that does not
 * fit ends in a null picture.
 */
#include "platform/pcx.h"

#include <QtEndian>
#include <cstring>
#include <span>

namespace zempa {

namespace {

using octetos = std::span<const uchar>;

constexpr size_t largo_cabecera = 128;
constexpr size_t largo_paleta = 1 + 256 * 3;
constexpr uchar marca_paleta = 12;
constexpr uchar marca_racha = 0xC0;
constexpr size_t racha_maxima = 63;

/// Fills `salida` from run-length data. False when the data ends first.
bool expande(octetos datos, std::span<uchar> salida)
{
    size_t leido = 0;
    for (size_t escrito = 0; escrito < salida.size();) {
        if (leido == datos.size())
            return false;
        const uchar codigo = datos[leido++];
        // A byte below 0xC0 is a value itself; any other holds a count in its low six bits for the
        // byte that follows: C3 07 unpacks to 07 07 07.
        if (codigo < marca_racha) {
            salida[escrito++] = codigo;
            continue;
        }
        if (leido == datos.size())
            return false;
        // A run may cross rows or planes, but one longer than the room left is cut, so that it
        // cannot write past `salida`.
        const size_t racha = std::min<size_t>(codigo - marca_racha, salida.size() - escrito);
        std::memset(&salida[escrito], datos[leido++], racha);
        escrito += racha;
    }
    return true;
}

QList<QRgb> lee_paleta(octetos cola)
{
    QList<QRgb> colores;
    for (size_t i = 1; i < largo_paleta; i += 3)
        colores << qRgb(cola[i], cola[i + 1], cola[i + 2]);
    return colores;
}

} // namespace

bool es_pcx(const QByteArray& datos)
{
    return datos.startsWith('\x0A');
}

QImage decodifica_pcx(const QByteArray& datos)
{
    const octetos todo(reinterpret_cast<const uchar*>(datos.constData()), static_cast<size_t>(datos.size()));
    if (todo.size() < largo_cabecera)
        return {};
    const auto palabra = [&](size_t lugar) -> int { return qFromLittleEndian<quint16>(&todo[lugar]); };
    const bool comprimido = todo[2] == 1;
    const int bits = todo[3];
    const int ancho = palabra(8) - palabra(4) + 1;
    const int alto = palabra(10) - palabra(6) + 1;
    const size_t planos = todo[65];
    const size_t por_plano = palabra(66);
    if (!comprimido || bits != 8 || (planos != 1 && planos != 3) || ancho <= 0 || alto <= 0 ||
        por_plano < static_cast<size_t>(ancho))
        return {};

    octetos cuerpo = todo.subspan(largo_cabecera);
    const bool indexado = planos == 1;
    if (indexado) {
        if (cuerpo.size() < largo_paleta || todo.last(largo_paleta)[0] != marca_paleta)
            return {};
        cuerpo = cuerpo.first(cuerpo.size() - largo_paleta);
    }
    // Checked before allocating: a damaged header can claim gigabytes.
    const size_t total = planos * por_plano * alto;
    // Two bytes unpack to at most 63, so 100 bytes of data can fill no more than 3150.
    if (total > cuerpo.size() * racha_maxima / 2)
        return {};
    std::vector<uchar> lineas(total);
    QImage imagen(ancho, alto, indexado ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    if (imagen.isNull() || !expande(cuerpo, lineas))
        return {};

    if (indexado)
        imagen.setColorTable(lee_paleta(todo.last(largo_paleta)));
    for (int y = 0; y < alto; ++y) {
        const uchar* linea = &lineas[y * planos * por_plano];
        if (indexado) {
            std::memcpy(imagen.scanLine(y), linea, ancho);
            continue;
        }
        auto* fila = reinterpret_cast<QRgb*>(imagen.scanLine(y));
        // A row holds all its reds, then its greens, then its blues, each `por_plano` bytes long,
        // which may exceed the width.
        for (int x = 0; x < ancho; ++x)
            fila[x] = qRgb(linea[x], linea[por_plano + x], linea[2 * por_plano + x]);
    }
    return imagen;
}

} // namespace zempa
