/*
 * Lays the pictures of a set out in two labelled grids and writes them as PNG files. The chosen
 * recipes are painted in parallel, each result is scaled once sharp and once blurred, and compone
 * draws both lists. Results come back in the order of the recipes, which is what puts the right
 * name under each picture.
 */
#include "media/tool/hoja.h"

#include "media/tool/formatos.h"
#include "media/tool/imagen.h"
#include "media/tool/paralelo.h"
#include "media/tool/rutas.h"

#include <QDir>
#include <QPainter>
#include <cmath>
#include <span>

namespace media {
namespace {

constexpr int ancho_hoja = 1800;
constexpr int lado_borroso = 150;
constexpr int detalle_borroso = 36; // the samples left along a side
constexpr int margen = 6;
constexpr int alto_rotulo = 18;

QImage como_se_ve(const receta& r)
{
    QImage imagen = pinta(r, material_de_imagen(r)).convertToFormat(QImage::Format_ARGB32);
    // The key colour becomes transparent, so the sheet's background shows through. The match is
    // exact and needs unpremultiplied pixels. One span can cover the whole image because 32-bit
    // rows have no padding.
    if (const paso* clave = r.busca("key"))
        std::ranges::replace(
            std::span(reinterpret_cast<QRgb*>(imagen.bits()), imagen.width() * imagen.height()),
            clave->color(0).rgb(), qRgba(0, 0, 0, 0));
    return imagen;
}

QImage a_escala(const QImage& imagen, int lado)
{
    return imagen.scaled(lado, lado, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage compone(const std::vector<receta>& recetas, const std::vector<QImage>& imagenes, QColor fondo)
{
    // All cells share one size, large enough for the widest and the tallest picture plus margins
    // and label.
    QSize casilla(0, 0);
    for (const QImage& imagen : imagenes)
        casilla = casilla.expandedTo(imagen.size() + QSize(2 * margen, 2 * margen + alto_rotulo));
    const int total = imagenes.size();
    const int columnas = std::min(total, ancho_hoja / casilla.width());
    // The row count is rounded up: 10 pictures in 4 columns take 3 rows.
    QImage hoja(columnas * casilla.width(), (total + columnas - 1) / columnas * casilla.height(),
                QImage::Format_RGB32);
    hoja.fill(fondo);
    QPainter pintor(&hoja);
    pintor.setPen(fondo.lightness() < 140 ? Qt::white : Qt::black);
    for (int i = 0; i < total; ++i) {
        const QRect hueco(QPoint(i % columnas * casilla.width(), i / columnas * casilla.height()), casilla);
        pintor.drawImage(hueco.topLeft() + QPoint(margen, margen), imagenes[i]);
        pintor.drawText(hueco, Qt::AlignHCenter | Qt::AlignBottom, recetas[i].nombre);
    }
    return hoja;
}

} // namespace

QStringList escribe_hojas(const QString& conjunto, QColor fondo, const QString& comodin)
{
    std::vector<receta> recetas = lee_conjunto(conjunto);
    // A FILE's name is a path, and a wildcard does not cross its slashes.
    std::erase_if(recetas, [&](const receta& r) {
        return !r.es_imagen() || !QDir::match(comodin, r.nombre.section('/', -1));
    });
    // compone divides by the cell width, which would be zero with no pictures.
    if (recetas.empty())
        throw error("no picture of " + conjunto + " matches " + comodin);

    // The factor 1.3 makes the grid wider than tall. For 20 pictures the root of 26 is about 5.1,
    // so 6 columns, and each picture fits a square of 1800 / 6 - 12 = 288.
    const int columnas = std::clamp<int>(std::ceil(std::sqrt(recetas.size() * 1.3)), 3, 9);
    std::vector<QImage> nitidas, borrosas;
    for (const QImage& imagen : en_paralelo(recetas, como_se_ve)) {
        nitidas.push_back(a_escala(imagen, ancho_hoja / columnas - 2 * margen));
        // Shrinking to 36 samples discards the detail; enlarging again only spreads what is left.
        borrosas.push_back(a_escala(a_escala(imagen, detalle_borroso), lado_borroso));
    }
    const QString base = rutas::salida + "/sheets/" + conjunto;
    QStringList hojas{base + ".png", base + "-blurred.png"};
    escribe(hojas[0], codifica(compone(recetas, nitidas, fondo), "png"));
    escribe(hojas[1], codifica(compone(recetas, borrosas, fondo), "png"));
    return hojas;
}

} // namespace media
