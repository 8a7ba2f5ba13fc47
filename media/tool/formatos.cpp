/*
 * Encodes an image in memory as the file format named by an extension; nothing here touches the
 * disk. codifica picks the route: PCX is assembled by hand, JPEG goes through libjpeg, and other
 * extensions go to Qt's writers. Transparency survives in ico and png alone; elsewhere a picture
 * is first laid on white.
 */
#include "media/tool/formatos.h"

#include "media/tool/ficheros.h"
#include "media/tool/retoques.h"

#include <QBuffer>
#include <QDataStream>
#include <cstdio>
#include <jpeglib.h>

namespace media {
namespace {

constexpr int calidad_jpeg = 95;

QByteArray cabecera_pcx(QSize tamaño, int planos, int bytes_por_linea)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    s << quint8(10) << quint8(5) << quint8(1)
      << quint8(8); // PCX, version 5, run-length coded, 8 bits a plane
    // The corners are inclusive, so a width of 640 is stored as 639.
    s << quint16(0) << quint16(0) << quint16(tamaño.width() - 1) << quint16(tamaño.height() - 1);
    s << quint16(96) << quint16(96);              // dots per inch
    s.writeRawData(QByteArray(49, 0).data(), 49); // the 16-colour palette and a reserved byte
    s << quint8(planos) << quint16(bytes_por_linea) << quint16(1);
    // The fields above take 70 bytes; zeros fill the header up to its fixed 128.
    return bytes.leftJustified(128, 0);
}

// Five bytes of 0x20 become c5 20, and a single 0x20 stays as it is. A single 0xc8 has to become
// c1 c8, because a byte with both top bits set would be read as a count. The count has six bits,
// so a longer run is split after 63.
void comprime(const std::vector<uchar>& linea, QByteArray& bytes)
{
    constexpr uchar marca = 0xc0;
    constexpr size_t racha_maxima = 0x3f;
    for (size_t i = 0; i < linea.size();) {
        size_t racha = 1;
        while (racha < racha_maxima && i + racha < linea.size() && linea[i + racha] == linea[i])
            ++racha;
        if (racha > 1 || linea[i] >= marca)
            bytes += char(marca | racha);
        bytes += char(linea[i]);
        i += racha;
    }
}

QByteArray codifica_pcx(const QImage& original)
{
    const bool gris = original.format() == QImage::Format_Grayscale8;
    const QImage imagen =
        gris ? original : sobre_fondo(original, Qt::white).convertToFormat(QImage::Format_RGB888);
    const int planos = gris ? 1 : 3;
    // Rows are padded to an even length, as PCX requires: a width of 5 gives 6 bytes, the last one
    // left at zero.
    std::vector<uchar> linea(imagen.width() + imagen.width() % 2);
    QByteArray bytes = cabecera_pcx(imagen.size(), planos, linea.size());
    // A colour row is stored as all its reds, then its greens, then its blues. Compressing each
    // plane by itself keeps a run from crossing into the next one.
    for (int y = 0; y < imagen.height(); ++y)
        for (int plano = 0; plano < planos; ++plano) {
            const uchar* fila = imagen.constScanLine(y);
            for (int x = 0, ancho = imagen.width(); x < ancho; ++x)
                linea[x] = fila[x * planos + plano];
            comprime(linea, bytes);
        }
    if (gris) {
        bytes += char(12); // a palette follows
        for (int nivel = 0; nivel < 256; ++nivel)
            bytes.append(3, char(nivel));
    }
    return bytes;
}

// Qt's writer halves the resolution of colour, which smears a figure into the key colour around it.
QByteArray codifica_jpeg(const QImage& original)
{
    QImage imagen = sobre_fondo(original, Qt::white).convertToFormat(QImage::Format_RGB888);
    jpeg_error_mgr errores;
    jpeg_compress_struct jpeg;
    jpeg.err = jpeg_std_error(&errores); // an error is reported and ends the tool
    jpeg_create_compress(&jpeg);
    uchar* datos = nullptr;
    unsigned long longitud = 0;
    jpeg_mem_dest(&jpeg, &datos, &longitud);
    jpeg.image_width = imagen.width();
    jpeg.image_height = imagen.height();
    jpeg.input_components = 3;
    jpeg.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set before; they would also
    // overwrite the quality, coding and sampling chosen below.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, calidad_jpeg, TRUE);
    jpeg.optimize_coding = TRUE;
    // Luminance is normally sampled 2x2 against 1x1 for colour. Making it 1x1 too keeps colour at
    // full resolution.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&jpeg, TRUE);
    // Rows are passed one by one because QImage pads them to a multiple of four bytes.
    for (int y = 0; y < imagen.height(); ++y) {
        uchar* fila = imagen.scanLine(y);
        jpeg_write_scanlines(&jpeg, &fila, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    // libjpeg allocated this buffer and leaves it to the caller, so it is copied and then freed.
    QByteArray bytes(reinterpret_cast<const char*>(datos), longitud);
    std::free(datos);
    return bytes;
}

} // namespace

QByteArray codifica(const QImage& imagen, const QString& extension)
{
    if (extension == "pcx")
        return codifica_pcx(imagen);
    if (extension == "jpg")
        return codifica_jpeg(imagen);
    const bool con_alfa = extension == "ico" || extension == "png";
    QBuffer fichero;
    if (!(con_alfa ? imagen : sobre_fondo(imagen, Qt::white)).save(&fichero, qPrintable(extension)))
        throw error("cannot write a picture as " + extension);
    return fichero.data();
}

} // namespace media
