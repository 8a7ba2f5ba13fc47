// Holds the built pictures to the rules that their recipes state (see media/README.md).
#include "media/tool/formatos.h"
#include "media/tool/paralelo.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTransform>
#include <gtest/gtest.h>
#include <map>
#include <numbers>

namespace {

using media::receta;

// PCX files are read by ImageMagick, so that our writer is not judged by a reader of our own.
QImage decodifica(const QByteArray& bytes, const QString& extension)
{
    // All pictures end up in one pixel format, so that they can be compared pixel by pixel.
    if (extension != "pcx")
        return QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
    QProcess convert;
    convert.start("convert", {"pcx:-", "ppm:-"});
    convert.write(bytes);
    // Tells convert that its input has ended; until then it would go on waiting for more. If it
    // cannot run, its output is empty and the result is a null picture.
    convert.closeWriteChannel();
    convert.waitForFinished();
    return QImage::fromData(convert.readAllStandardOutput()).convertToFormat(QImage::Format_RGB32);
}

// A built picture with its recipe and the colour that counts as its background.
struct lamina {
    receta origen;
    QImage imagen;
    QRgb fondo = 0;

    std::string nombre() const { return origen.lugar().toStdString(); }
};

std::vector<lamina> con_regla(const QString& regla)
{
    std::vector<receta> recetas = media::lee_recetas();
    // Keeps only the recipes that state the rule, so that no other picture is decoded.
    std::erase_if(recetas, [&](const receta& r) { return !r.reglas().contains(regla); });
    return media::en_paralelo(recetas, [](const receta& r) {
        const QImage imagen = decodifica(media::lee(r.ruta()), r.extension());
        if (imagen.isNull())
            throw media::error("unreadable");
        // The recipe's key colour is the background where there is one; otherwise the top left
        // pixel stands for it, which must then lie outside the figure.
        return lamina{r, imagen, r.busca("key") ? r.busca("key")->color(0).rgb() : imagen.pixel(0, 0)};
    });
}

// Colours differ when one channel does by more than 32, so slight shading does not count: greys
// 100 and 132 are alike, 100 and 133 are not.
bool distintos(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))}) > 32;
}

// The percentage of places at which the pixels of two pictures meet a condition.
double porcentaje(const QImage& a, const QImage& b, auto condicion)
{
    // Walks the size of a, so b must be at least as large. A condition on one picture is measured
    // by passing that picture twice.
    int cuenta = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            cuenta += condicion(a.pixel(x, y), b.pixel(x, y));
    return 100.0 * cuenta / (a.width() * a.height());
}

// Gives a square whatever the proportions, and averages fine detail away.
QImage reducida(const QImage& imagen, int lado)
{
    return imagen.scaled(lado, lado, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// An odd number of quarters swaps width and height, so the callers pass squares, whose pixels
// still match place by place.
QImage girada(const QImage& imagen, int cuartos)
{
    return imagen.transformed(QTransform().rotate(90 * cuartos));
}

// How much of the figure changes, at a glance, when it is mirrored and turned.
double cambio(const lamina& l, bool espejo, int cuartos)
{
    const QImage a = reducida(l.imagen, 48);
    const QImage b = girada(a.mirrored(espejo, false), cuartos);
    // A place belongs to the figure if either posture covers it, so the share does not depend on
    // how much empty background surrounds the figure.
    const auto es_figura = [&](QRgb p, QRgb q) { return distintos(p, l.fondo) || distintos(q, l.fondo); };
    // If 10 per cent of the places differ and the two postures together cover 40, the change is
    // 25. A picture that is all background gives 0 / 0, which is not a number and fails the
    // comparisons.
    return 100 * porcentaje(a, b, distintos) / porcentaje(a, b, es_figura);
}

// The mean width of the black lines, in per cent of the side: twice their area over their perimeter.
double grosor(const QImage& imagen)
{
    const auto negro = [&](int x, int y) { return imagen.pixel(x, y) == qRgb(0, 0, 0); };
    double area = 0, escalones = 0;
    // Starts at 1 because each pixel is compared with its left and upper neighbours, which finds
    // each edge between two pixels once.
    for (int y = 1; y < imagen.height(); ++y)
        for (int x = 1; x < imagen.width(); ++x) {
            area += negro(x, y);
            escalones += (negro(x, y) != negro(x - 1, y)) + (negro(x, y) != negro(x, y - 1));
        }
    return 100 * 2 * area / (escalones * std::numbers::pi / 4) / std::min(imagen.width(), imagen.height());
}

TEST(imagenes, imagemagick_lee_nuestros_pcx)
{
    // An odd width, runs longer than one count can hold, and values that look like counts.
    QImage color(201, 40, QImage::Format_RGB32);
    // The fixed seed gives the same picture at each run.
    QRandomGenerator azar(1);
    // Row y opens with 4 * y equal pixels, so row 39 has a run of 156, while one PCX count holds
    // 63 at most. The channel values 255 and 192 have the two top bits set, as counts do.
    for (int y = 0; y < color.height(); ++y)
        for (int x = 0; x < color.width(); ++x)
            color.setPixel(x, y, x < 4 * y ? qRgb(255, 192, y) : azar.generate() | 0xff000000);
    for (const QImage& imagen : {color, color.convertToFormat(QImage::Format_Grayscale8)})
        EXPECT_TRUE(decodifica(media::codifica(imagen, "pcx"), "pcx") ==
                    imagen.convertToFormat(QImage::Format_RGB32))
            << imagen.depth() << " bits";
}

TEST(imagenes, ninguna_regla_esta_mal_escrita)
{
    // A misspelt rule would match no test's selection, and its picture would go unchecked without
    // notice; hence this list, to be extended with each new rule.
    const QStringList conocidas = {"mirror",  "eight", "family", "cells",      "contour",
                                   "outline", "hit",   "miss",   "animal",     "person",
                                   "thing",   "plant", "solid",  "silhouette", "portrait"};
    for (const receta& r : media::lee_recetas())
        for (const QString& regla : r.reglas())
            EXPECT_TRUE(conocidas.contains(regla)) << qPrintable(r.lugar() + ": " + regla);
}

TEST(imagenes, mirror_difiere_de_su_reflejo_y_de_si_misma_boca_abajo)
{
    for (const lamina& l : con_regla("mirror")) {
        EXPECT_GE(cambio(l, true, 0), 25) << l.nombre() << " mirrored";
        // Mirrored left to right and then turned by two quarters, which amounts to a flip from top
        // to bottom.
        EXPECT_GE(cambio(l, true, 2), 25) << l.nombre() << " flipped";
        EXPECT_GE(cambio(l, false, 2), 25) << l.nombre() << " turned";
    }
}

// Postures 1 to 7 are the quarter turns and the mirrored ones: 6 is mirrored and turned twice.
// Comparing each with the original is enough, since going from any posture to another is itself
// one of these seven changes.
TEST(imagenes, eight_difiere_en_sus_ocho_posturas)
{
    for (const lamina& l : con_regla("eight"))
        for (int postura = 1; postura < 8; ++postura)
            EXPECT_GE(cambio(l, postura / 4, postura % 4), 25)
                << l.nombre() << (postura / 4 ? " mirrored and" : "") << " turned " << postura % 4
                << " quarters";
}

TEST(imagenes, family_difiere_en_un_detalle_y_conserva_la_silueta)
{
    std::map<QString, std::vector<lamina>> familias;
    // Members share a name up to its last character. This scaling picks pixels without blending
    // them, so the background keeps its exact colour, which the comparisons by == below need.
    for (const lamina& l : con_regla("family"))
        familias[l.origen.nombre.chopped(1)].push_back({l.origen, l.imagen.scaled(256, 256), l.fondo});
    for (const auto& [raiz, miembros] : familias) {
        const lamina& base = miembros.front();
        // Covered by just one of the two figures, which means that the outline moved there.
        const auto en_una = [&](QRgb p, QRgb q) { return (p == base.fondo) != (q == base.fondo); };
        const auto en_alguna = [&](QRgb p, QRgb q) { return p != base.fondo || q != base.fondo; };
        // The key is not seen: an off-white detail stands out against the black window.
        const auto visto = [&](QRgb p) { return p == base.fondo ? qRgb(0, 0, 0) : p; };
        const auto se_nota = [&](QRgb p, QRgb q) { return distintos(visto(p), visto(q)); };
        for (auto a = miembros.begin(); a != miembros.end(); ++a) {
            // The limit is a share of the joint figure: if both together cover 50 per cent of the
            // frame, at most 10 may be covered by one alone.
            EXPECT_LE(porcentaje(a->imagen, base.imagen, en_una) /
                          porcentaje(a->imagen, base.imagen, en_alguna),
                      0.2)
                << a->nombre() << " changes the outline";
            // Takes each pair once. One per cent of 256 by 256 places is 656 pixels.
            for (auto b = miembros.begin(); b != a; ++b)
                EXPECT_GE(porcentaje(a->imagen, b->imagen, se_nota), 1)
                    << a->nombre() << " and " << b->nombre();
        }
    }
}

TEST(imagenes, person_recortada_llena_mas_de_un_tercio_de_su_cuadro)
{
    // A slim full-length figure is only a thin stroke among nine small pictures.
    for (const lamina& l : con_regla("person"))
        if (const media::paso* fondo = l.origen.busca("background")) {
            // Taken from the recipe's step, since the lamina's own background may be the key
            // colour instead.
            const QRgb color = fondo->color(0).rgb();
            EXPECT_GE(porcentaje(l.imagen, l.imagen, [&](QRgb p, QRgb) { return distintos(p, color); }), 35)
                << l.nombre();
        }
}

TEST(imagenes, cells_no_tiene_piezas_que_se_confundan)
{
    constexpr int lado = 32;
    for (const lamina& l : con_regla("cells"))
        for (const int n : {2, 3}) {
            const QImage entera = reducida(l.imagen, n * lado);
            // Numbers the pieces by rows: of nine, piece 5 is in column 2 and row 1, at 64, 32.
            const auto pieza = [&](int i) { return entera.copy(i % n * lado, i / n * lado, lado, lado); };
            // Takes each pair once, in four relative turns. A piece is compared with itself too,
            // but from one quarter on, since unturned it is equal.
            for (int a = 0; a < n * n; ++a)
                for (int b = 0; b <= a; ++b)
                    for (int cuartos = a == b; cuartos < 4; ++cuartos)
                        EXPECT_GE(porcentaje(pieza(a), girada(pieza(b), cuartos), distintos), 10)
                            << l.nombre() << ": of " << n * n << " pieces, " << a << " is like " << b
                            << " turned " << cuartos << " quarters";
        }
}

TEST(imagenes, contour_tiene_lineas_en_la_entrada_0_sobre_la_255)
{
    constexpr int byte_de_planos = 65;
    QByteArray grises;
    // A PCX file of 256 colours ends with its palette, three bytes an entry; here entry n must be
    // the grey n, so that 0 is black and 255 white.
    for (int nivel = 0; nivel < 256; ++nivel)
        grises.append(3, char(nivel));
    for (const lamina& l : con_regla("contour")) {
        const QByteArray pcx = media::lee(l.origen.ruta());
        EXPECT_TRUE(pcx[byte_de_planos] == 1 && pcx.endsWith(grises)) << l.nombre() << " is not 8-bit grey";
        EXPECT_EQ(l.imagen.pixel(0, 0), qRgb(255, 255, 255)) << l.nombre();
        EXPECT_NEAR(grosor(l.imagen), 1.8, 0.7) << l.nombre(); // lines that meet measure wider
    }
}

TEST(imagenes, outline_tiene_lineas_gruesas_y_sitio_para_colorear)
{
    for (const lamina& l : con_regla("outline")) {
        EXPECT_GE(grosor(l.imagen), 1) << l.nombre();
        // Only pure white counts as room to colour; greys at the edges of the lines do not.
        EXPECT_GE(porcentaje(l.imagen, l.imagen, [](QRgb p, QRgb) { return p == qRgb(255, 255, 255); }), 65)
            << l.nombre();
    }
}

} // namespace
