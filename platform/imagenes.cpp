#include "platform/imagenes.h"

#include "platform/guardado.h"
#include "platform/pcx.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <csetjmp>
#include <jpeglib.h>
#include <span>

namespace zempa {

namespace {

/// Marks a picture whose colours are only approximate; copies and crops inherit it.
const QString con_perdida = "con_perdida";

std::span<QRgb> pixeles_de(QImage& imagen)
{
    return {reinterpret_cast<QRgb*>(imagen.bits()), static_cast<size_t>(imagen.width()) * imagen.height()};
}

int distancia(QRgb a, QRgb b)
{
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

/// Clears every small block that is all of the key colour.
void borra_zonas_lisas(QImage& imagen, QRgb clave)
{
    constexpr int lado = 4;
    constexpr int tolerancia = 3;
    const auto pixeles = pixeles_de(imagen);
    const int ancho = imagen.width();
    const int alto = imagen.height();
    const auto recorre = [&](int x0, int y0, auto sigue) {
        for (int y = y0; y < std::min(y0 + lado, alto); ++y)
            for (int x = x0; x < std::min(x0 + lado, ancho); ++x)
                if (!sigue(pixeles[y * ancho + x]))
                    return false;
        return true;
    };
    for (int y = 0; y < alto; y += lado)
        for (int x = 0; x < ancho; x += lado)
            if (recorre(x, y, [&](QRgb p) { return p == clave || distancia(p, clave) <= tolerancia; }))
                recorre(x, y, [](QRgb& p) { return (p = 0) == 0; });
}

/// The cleared pixels that touch others that are not.
std::vector<QPoint> orilla_de(QImage& imagen)
{
    const auto pixeles = pixeles_de(imagen);
    const int ancho = imagen.width();
    const int alto = imagen.height();
    std::vector<QPoint> orilla;
    for (int y = 0; y < alto; ++y)
        for (int x = 0, i = y * ancho; x < ancho; ++x, ++i)
            if (!pixeles[i] && ((x > 0 && pixeles[i - 1]) || (x + 1 < ancho && pixeles[i + 1]) ||
                                (y > 0 && pixeles[i - ancho]) || (y + 1 < alto && pixeles[i + ancho])))
                orilla.emplace_back(x, y);
    return orilla;
}

/// Clears the pixels next to `orilla`, and tells `al_borrar` the place and the colour of each.
void borra_vecinos(QImage& imagen, const std::vector<QPoint>& orilla, auto al_borrar)
{
    const auto pixeles = pixeles_de(imagen);
    const QRect limites = imagen.rect();
    for (const QPoint desde : orilla)
        for (const QPoint paso : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            if (const QPoint vecino = desde + paso; limites.contains(vecino))
                if (const QRgb color = std::exchange(pixeles[vecino.y() * limites.width() + vecino.x()], 0))
                    al_borrar(vecino, color);
}

/// JPEG noise lies only near edges, so the background grows from its flat areas through the noise, and
/// takes the two blended pixels beyond it too. A like colour inside the object is never reached.
void borra_fondo_ruidoso(QImage& imagen, QRgb clave)
{
    constexpr int alcance = 32;
    constexpr int ruido = 16;
    borra_zonas_lisas(imagen, clave);
    std::vector<QPoint> orilla = orilla_de(imagen);
    std::vector<QPoint> mezclados;
    for (int vuelta = 0; vuelta < alcance; ++vuelta)
        borra_vecinos(imagen, std::exchange(orilla, {}), [&](QPoint lugar, QRgb color) {
            (distancia(color, clave) <= ruido ? orilla : mezclados).push_back(lugar);
        });
    borra_vecinos(imagen, mezclados, [](QPoint, QRgb) {});
}

struct errores_jpeg {
    jpeg_error_mgr propios;
    std::jmp_buf salida;
};

/// Libjpeg ends a failed call with a jump back into this function, which holds nothing to destroy.
bool descomprime(jpeg_decompress_struct& jpeg, errores_jpeg& errores, const QByteArray& datos, QSize minima,
                 QImage& imagen)
{
    if (setjmp(errores.salida))
        return false;
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(datos.constData()),
                 static_cast<unsigned long>(datos.size()));
    jpeg_read_header(&jpeg, TRUE);
    if (jpeg.num_components != 1 && jpeg.num_components != 3)
        return false;
    jpeg.out_color_space = JCS_EXT_BGRX; // as a 32-bit picture holds it
    // The decoder shrinks by eighths, and far more cheaply than any scaling after it.
    constexpr unsigned octavos = 8;
    jpeg.scale_denom = octavos;
    jpeg.scale_num = octavos;
    const auto cubre = [&](unsigned n) {
        return (jpeg.image_width * n + octavos - 1) / octavos >= static_cast<unsigned>(minima.width()) &&
               (jpeg.image_height * n + octavos - 1) / octavos >= static_cast<unsigned>(minima.height());
    };
    while (!minima.isEmpty() && jpeg.scale_num > 1 && cubre(jpeg.scale_num - 1))
        --jpeg.scale_num;
    jpeg_start_decompress(&jpeg);
    imagen = QImage(static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height),
                    QImage::Format_RGB32);
    if (imagen.isNull())
        return false;
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW fila = imagen.scanLine(static_cast<int>(jpeg.output_scanline));
        jpeg_read_scanlines(&jpeg, &fila, 1);
    }
    jpeg_finish_decompress(&jpeg);
    // A file cut short is only warned about, and its missing rows come out grey.
    return jpeg.err->num_warnings == 0;
}

/// With libjpeg's defaults, as Qt's own reader decodes; without it, no image plugin need be loaded.
QImage decodifica_jpeg(const QByteArray& datos, QSize minima)
{
    jpeg_decompress_struct jpeg{};
    errores_jpeg errores{};
    jpeg.err = jpeg_std_error(&errores.propios);
    errores.propios.error_exit = [](j_common_ptr comun) {
        std::longjmp(reinterpret_cast<errores_jpeg*>(comun->err)->salida, 1);
    };
    errores.propios.output_message = [](j_common_ptr) {};
    jpeg_create_decompress(&jpeg);
    QImage imagen;
    const bool leida = descomprime(jpeg, errores, datos, minima, imagen);
    jpeg_destroy_decompress(&jpeg);
    if (!leida)
        return {};
    imagen.setText(con_perdida, "1");
    return imagen;
}

} // namespace

QImage decodifica_imagen(const QByteArray& datos, QSize minima)
{
    if (es_pcx(datos))
        return decodifica_pcx(datos);
    if (datos.startsWith("\xFF\xD8"))
        return decodifica_jpeg(datos, minima);
    QBuffer origen;
    origen.setData(datos);
    return QImageReader(&origen, datos.startsWith("BM") ? "bmp" : "").read();
}

QImage lee_imagen(const QString& ruta, QSize minima)
{
    QFile fichero(ruta);
    return !ruta.isEmpty() && fichero.open(QIODevice::ReadOnly) ? decodifica_imagen(fichero.readAll(), minima)
                                                                : QImage();
}

void guarda_bmp(const QImage& imagen, const QString& ruta)
{
    QBuffer destino;
    if (!imagen.convertToFormat(QImage::Format_RGB32).save(&destino, "BMP"))
        throw fallo_de_fichero("guardar", ruta, "no hay memoria suficiente");
    escribe_fichero(ruta, destino.data());
}

paleta paleta_lisa(QRgb color)
{
    return paleta().fill(color, 256);
}

paleta paleta_rampa(QRgb maximo)
{
    paleta rampa;
    for (int k = 0; k < 256; ++k)
        rampa << qRgb(qRed(maximo) * k / 255, qGreen(maximo) * k / 255, qBlue(maximo) * k / 255);
    return rampa;
}

QImage prepara_imagen(const QImage& original, std::optional<QRgb> clave, const paleta& colores)
{
    if (!clave && colores.isEmpty())
        return original;

    QImage imagen = original;
    if (imagen.format() == QImage::Format_Indexed8) {
        paleta tabla = imagen.colorTable();
        for (int i = 0; i < tabla.size(); ++i)
            tabla[i] = tabla[i] == clave ? 0 : colores.value(i, tabla[i]);
        imagen.setColorTable(tabla);
        return imagen.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    imagen.convertTo(QImage::Format_ARGB32_Premultiplied);
    if (clave && !imagen.text(con_perdida).isEmpty())
        borra_fondo_ruidoso(imagen, *clave);
    else if (clave)
        std::ranges::replace(pixeles_de(imagen), *clave, QRgb{0});
    if (!colores.isEmpty())
        for (QRgb& pixel : pixeles_de(imagen))
            if (pixel)
                pixel = qPremultiply(colores[qGray(pixel)]);
    return imagen;
}

} // namespace zempa
