/*
 * Checks picture decoding, damaged files, the transparent colour and the order of mirror and turn.
 * Pictures come from the convert program or are drawn here, pass through decodifica_imagen or go
 * straight into an aspecto_imagen, and are then compared by size or by pixel. Where exact pixels
 * matter, Qt's own reader gives the expected picture. Damage is made with a seeded generator, so a
 * failure can be repeated.
 */
#include "platform/control_imagen.h"
#include "tests/support/banco.h"

#include <QBuffer>
#include <QPainter>
#include <QProcess>

namespace zempa {
namespace {

/// A picture made by ImageMagick, an encoder independent of ours.
QByteArray de_imagemagick(const QStringList& opciones, const QString& formato)
{
    QProcess convert;
    // The mark in 61x40! forces the size whatever the proportions. The options come after it, so a
    // further -resize works on this result. The odd width tests row padding: 61 pixels of 3 bytes
    // make 183, which BMP fills up to 184.
    convert.start("convert",
                  QStringList{"rose:", "-resize", "61x40!"} + opciones + QStringList{formato + ":-"});
    // The wait has no time limit. If the program cannot start, the result is empty.
    convert.waitForFinished(-1);
    return convert.readAllStandardOutput();
}

/// The JPEG with an EXIF block that carries a thumbnail, itself a whole JPEG, as cameras write it.
QByteArray con_miniatura(const QByteArray& jpeg, const QByteArray& miniatura)
{
    const auto palabra = [](int valor) {
        // The low byte goes first, as the TIFF block requires.
        return QByteArray{static_cast<char>(valor & 0xFF), static_cast<char>(valor >> 8)};
    };
    const auto larga = [&](int valor) { return palabra(valor & 0xFFFF) + palabra(valor >> 16); };
    // Little-endian TIFF: an empty first directory, then one that points at the thumbnail.
    const QByteArray tiff = QByteArray("II*\0", 4) + larga(8) + palabra(0) + larga(14) + palabra(2) +
                            palabra(0x201) + palabra(4) + larga(1) + larga(44) + palabra(0x202) + palabra(4) +
                            larga(1) + larga(static_cast<int>(miniatura.size())) + larga(0) + miniatura;
    // The lengths are given because the literals contain zero bytes, which would otherwise end
    // them early.
    const QByteArray bloque = QByteArray("Exif\0\0", 6) + tiff;
    // The segment length counts its own two bytes and is written high byte first, unlike those in
    // the block. It has 16 bits, so the thumbnail must be small.
    const int largo = static_cast<int>(bloque.size()) + 2;
    // The segment goes right after the two bytes that open the JPEG.
    return jpeg.left(2) + "\xFF\xE1" + static_cast<char>(largo >> 8) + static_cast<char>(largo & 0xFF) +
           bloque + jpeg.mid(2);
}

QImage en_color(const QImage& imagen)
{
    // A common format lets a palette picture equal a full-colour one with the same colours.
    return imagen.convertToFormat(QImage::Format_RGB32);
}

TEST(imagenes, lee_lo_que_escribe_otro_programa)
{
    const QStringList ocho_bits{"-colors", "200", "-type", "palette"};
    const std::pair<QStringList, QString> casos[] = {
        {{}, "pcx"}, {ocho_bits, "pcx"}, {ocho_bits, "gif"}, {{}, "bmp3"}};
    for (const auto& [opciones, formato] : casos) {
        const QImage leida = decodifica_imagen(de_imagemagick(opciones, formato));
        ASSERT_EQ(leida.size(), QSize(61, 40)) << formato.toStdString();
        // The same options go into the PPM, so the reduction to 200 colours affects both sides
        // alike.
        EXPECT_EQ(en_color(leida), en_color(QImage::fromData(de_imagemagick(opciones, "ppm"))))
            << formato.toStdString();
    }
}

TEST(imagenes, un_jpeg_sale_como_lo_lee_qt_y_menor_solo_si_cubre_lo_pedido)
{
    const QStringList casos_color[] = {
        {"-sampling-factor", "4:2:0"}, {"-sampling-factor", "4:4:4"}, {"-colorspace", "gray"}};
    for (const QStringList& opciones : casos_color) {
        const QByteArray datos = de_imagemagick(opciones, "jpeg");
        EXPECT_EQ(en_color(decodifica_imagen(datos)), en_color(QImage::fromData(datos, "jpeg")))
            << opciones.join(' ').toStdString();
    }
    const QByteArray datos = de_imagemagick({}, "jpeg");
    // Each pair gives the least size asked for and the size expected. Half of 61 x 40 is 31 x 20,
    // rounded up. Asking for 8 x 20 still gives the half, since a quarter would be only 10 high.
    // For 1 x 1 the result is an eighth, 8 x 5.
    const std::pair<QSize, QSize> casos_medida[] = {
        {{}, {61, 40}}, {{61, 40}, {61, 40}}, {{30, 20}, {31, 20}}, {{8, 20}, {31, 20}}, {{1, 1}, {8, 5}}};
    for (const auto& [minima, medida] : casos_medida)
        EXPECT_EQ(decodifica_imagen(datos, minima).size(), medida)
            << minima.width() << "x" << minima.height();
}

TEST(imagenes, un_fichero_dañado_da_una_imagen_vacia_o_entera)
{
    const QByteArray sanos[] = {de_imagemagick({}, "pcx"), de_imagemagick({"-colors", "200"}, "pcx")};
    azar suerte(1);
    for (int i = 0; i < repeticiones(1000, 10000); ++i) {
        QByteArray datos = suerte.elige(sanos);
        if (i % 2 == 0) {
            // entero counts from 1, so the new length runs from 0 to one less than the full size
            // and at least one byte is lost.
            datos.truncate(suerte.entero(static_cast<int>(datos.size())) - 1);
            ASSERT_TRUE(decodifica_imagen(datos).isNull()) << datos.size();
            continue;
        }
        // Half of the flips fall in the header, where they do most harm.
        for (int n = suerte.entero(4); n > 0; --n) {
            // Odd passes alternate between the first 70 bytes and the whole file, and flip one to
            // four bits.
            char& octeto = datos[suerte.entero(i % 4 == 1 ? 70 : static_cast<int>(datos.size())) - 1];
            octeto = static_cast<char>(octeto ^ (1 << (suerte.entero(8) - 1)));
        }
        // A damaged file may give a picture or an empty one. Either way a capture must have the
        // size asked for.
        const aspecto_imagen aspecto{decodifica_imagen(datos), color_blanco};
        ASSERT_EQ(aspecto.captura({20, 20}).size(), QSize(20, 20));
    }
    // A thumbnail's own end marker must not pass a cut photograph for a whole one.
    const QByteArray jpeg = de_imagemagick({}, "jpeg");
    const QByteArray con_exif = con_miniatura(jpeg, de_imagemagick({"-resize", "8x5!"}, "jpeg"));
    // The thumbnail must not change the picture that is read.
    ASSERT_EQ(en_color(decodifica_imagen(con_exif)), en_color(decodifica_imagen(jpeg)));
    for (const QByteArray& entero : {jpeg, con_exif})
        for (const int cortados : {2, 200})
            EXPECT_TRUE(decodifica_imagen(entero.chopped(cortados)).isNull())
                << entero.size() << " " << cortados;
}

TEST(imagenes, el_color_transparente_no_deja_halo_ni_agujeros)
{
    constexpr QRgb gris = qRgb(136, 132, 136);
    QImage dibujo(400, 400, QImage::Format_RGB32);
    dibujo.fill(gris);
    {
        QPainter pintor(&dibujo);
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(Qt::red);
        pintor.drawEllipse(50, 50, 300, 300);
        // This patch inside the circle differs from the transparent grey by only 10 in each
        // channel and must stay opaque.
        pintor.fillRect(180, 180, 40, 40, QColor(146, 142, 146));
    }
    for (const char* formato : {"BMP", "JPEG"}) {
        QBuffer fichero;
        dibujo.save(&fichero, formato, 95);
        for (const paleta& colores : {paleta(), paleta_rampa(qRgb(255, 0, 0))}) {
            const QImage vista =
                aspecto_imagen{decodifica_imagen(fichero.data()), gris, colores}.captura({700, 700});
            for (int i = 0; i < 700 * 700; i += 7) {
                const QRgb color = vista.pixel(i % 700, i / 700);
                // The circle's radius of 150 grows by 700 / 400 to 262.5. Inside 250 all is opaque
                // and beyond 268 all is clear. In between, green must stay under 60, because a
                // trace of the grey, whose green is 132, would show as a halo.
                const double radio = std::hypot(i % 700 - 350, i / 700 - 350);
                if (radio < 250)
                    ASSERT_EQ(qAlpha(color), 255) << formato;
                else if (radio > 268)
                    ASSERT_EQ(qAlpha(color), 0) << formato;
                else
                    ASSERT_LT(qGreen(color), 60) << formato;
            }
        }
    }
}

TEST(imagenes, refleja_primero_y_gira_despues_contra_el_reloj)
{
    QImage marca(2, 2, QImage::Format_RGB32);
    marca.fill(Qt::black);
    marca.setPixel(0, 0, color_blanco);
    // The last case fixes the order: mirroring takes the corner to (1, 0) and the turn brings it
    // back to (0, 0). Turning first would end at (1, 1).
    const std::pair<aspecto_imagen, QPoint> casos[] = {{{.espejo = true}, {1, 0}},
                                                       {{.invertida = true}, {0, 1}},
                                                       {{.giros = 1}, {0, 1}},
                                                       {{.giros = 3}, {1, 0}},
                                                       {{.espejo = true, .giros = 1}, {0, 0}}};
    // The pair is copied because the list is constant and each aspect still needs its picture.
    for (auto [aspecto, esquina] : casos) {
        aspecto.contenido = marca;
        EXPECT_EQ(aspecto.captura({2, 2}).pixel(esquina), color_blanco);
    }
}

} // namespace
} // namespace zempa
