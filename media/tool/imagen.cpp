/*
 * Paints the picture a recipe describes. material_de_imagen reads the source with its variant
 * chosen, and pinta takes that material through the steps. Framing steps change the geometry held
 * by encuadre, which then renders once at the final size; the remaining steps retouch those pixels
 * in turn. A scene of solids is painted first and enters the frame as a photograph.
 */
#include "media/tool/imagen.h"

#include "media/tool/dibujo.h"
#include "media/tool/ficheros.h"
#include "media/tool/formatos.h"
#include "media/tool/retoques.h"
#include "media/tool/solidos.h"

#include <QPainter>
#include <QSvgRenderer>
#include <cmath>

namespace media {
namespace {

constexpr int lado_por_defecto = 768;

// A drawing or photograph and the frame through which it is seen. Nothing is rendered until the frame is
// final.
class encuadre {
public:
    encuadre(const material& m, const paso* tamaño)
    {
        // Just one of the two members is loaded. For a drawing foto stays null, which is how
        // revela later tells them apart.
        if (m.es_svg ? !svg.load(m.bytes) : !foto.loadFromData(m.bytes))
            throw error("the source is not a picture");
        foto.convertTo(QImage::Format_ARGB32_Premultiplied);
        original = marco = QRectF({0, 0}, m.es_svg ? svg.viewBoxF().size() : QSizeF(foto.size()));
        if (tamaño) {
            // 640x480 is read as 640,480. A single number makes a square, since the height
            // defaults to the width.
            const paso medidas{"size", QString(tamaño->valor).replace('x', ',')};
            pixeles = QSize(medidas.numero(0), medidas.numero(1, medidas.numero(0)));
        }
    }

    // False when the step is not one of framing.
    bool aplica(const paso& p)
    {
        // Each step works on the state left by the ones before it. The first three move the
        // picture under the frame, the others move or resize the frame. Recipes give percentages,
        // hence the divisions by 100.
        if (p.nombre == "mirror")
            transforma(QTransform::fromScale(-1, 1));
        else if (p.nombre == "flip")
            transforma(QTransform::fromScale(1, -1));
        else if (p.nombre == "turn")
            transforma(QTransform().rotate(p.numero(0)));
        else if (p.nombre == "crop")
            recorta({p.numero(0) / 100, p.numero(1) / 100, p.numero(2) / 100, p.numero(3) / 100});
        else if (p.nombre == "fit")
            ajusta(p.numero(0, 94) / 100);
        else if (p.nombre == "cover")
            cubre(p.numero(0, 50) / 100);
        else
            return false;
        return true;
    }

    QImage revela()
    {
        // Without a size step the longer side gets 768 pixels: a 4:3 frame becomes 768 by 576,
        // even if it is a small crop.
        const QSize propio =
            marco.size().scaled(lado_por_defecto, lado_por_defecto, Qt::KeepAspectRatio).toSize();
        return revela(marco, pixeles.value_or(propio));
    }

private:
    // With no size given, fit and cover aim at a square.
    QSizeF proporcion() const { return pixeles.value_or(QSize(1, 1)); }

    void transforma(const QTransform& t)
    {
        // Turning about the centre of the current frame, not of the source, keeps a cropped part
        // in view when it is mirrored or turned.
        const QPointF c = marco.center();
        posicion *= QTransform::fromTranslate(-c.x(), -c.y()) * t * QTransform::fromTranslate(c.x(), c.y());
    }

    void recorta(const QRectF& parte)
    {
        // Fractions refer to the current frame, so crops nest: in a frame 200 wide, x 25% and
        // width 50% give 50 and 100; the same crop again gives 75 and 50.
        marco = QRectF(marco.x() + parte.x() * marco.width(), marco.y() + parte.y() * marco.height(),
                       parte.width() * marco.width(), parte.height() * marco.height());
        // Kept in the source's own coordinates, so that the cut follows later turns, and a frame
        // that grows again does not uncover what was cropped away.
        recorte = posicion.inverted().map(QPolygonF(marco));
    }

    void ajusta(double ocupacion)
    {
        // A drawing may spill over its viewBox.
        const QRectF campo = posicion.mapRect(original.adjusted(-original.width() / 4, -original.height() / 4,
                                                                original.width() / 4, original.height() / 4));
        // A trial rendering finds where the figure really is. The square image may stretch the
        // field, so the mapping back scales each axis separately.
        const QImage prueba = revela(campo, {900, 900});
        const QRectF figura =
            (QTransform::fromScale(campo.width() / prueba.width(), campo.height() / prueba.height()) *
             QTransform::fromTranslate(campo.x(), campo.y()))
                .mapRect(QRectF(caja_opaca(prueba)));
        if (figura.isEmpty())
            throw error("nothing to fit: the picture is empty");
        // A figure of 94 by 47 at 94% needs 100 by 50; for a square output that expands to 100 by
        // 100, so the figure fits on both axes.
        marco.setSize(proporcion().scaled(figura.size() / ocupacion, Qt::KeepAspectRatioByExpanding));
        marco.moveCenter(figura.center());
    }

    void cubre(double lugar)
    {
        // Takes the largest part of the frame with the output's proportion. From 300 by 200 a
        // square output keeps 200 by 200, and a place of 0.5 puts half of the spare 100 on the
        // left; 0 keeps the left or top end, 1 the other.
        const QSizeF nuevo = proporcion().scaled(marco.size(), Qt::KeepAspectRatio);
        const QSizeF sobra = (marco.size() - nuevo) * lugar;
        marco = QRectF(marco.topLeft() + QPointF(sobra.width(), sobra.height()), nuevo);
    }

    QImage revela(const QRectF& vista, QSize tamaño)
    {
        QImage imagen(tamaño, QImage::Format_ARGB32_Premultiplied);
        imagen.fill(Qt::transparent);
        QPainter pintor(&imagen);
        pintor.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // Each axis has its own scale, so a frame whose proportion differs from the output is
        // stretched. fit and cover give it the output's proportion.
        const double escala = tamaño.width() / vista.width();
        pintor.scale(escala, tamaño.height() / vista.height());
        pintor.translate(-vista.topLeft());
        // The last transform added acts first: source to frame by posicion, then to the view's
        // corner, then to pixels. The clip comes afterwards because it is in source coordinates.
        pintor.setTransform(posicion, true);
        if (!recorte.isEmpty())
            pintor.setClipRect(recorte.boundingRect());
        if (foto.isNull())
            svg.render(&pintor, original);
        else // the painter alone skips pixels when it shrinks
            pintor.drawImage(
                original, foto.scaled(foto.size() * escala, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        pintor.end();
        return imagen.convertToFormat(QImage::Format_ARGB32);
    }

    QSvgRenderer svg;
    QImage foto;
    // The whole source in its own units, with its corner at 0,0.
    QRectF original;
    // The visible part, in the coordinates that posicion maps to.
    QRectF marco;
    QPolygonF recorte;
    QTransform posicion;
    std::optional<QSize> pixeles;
};

QImage retoca(QImage imagen, const paso& p)
{
    // Distances are percentages of the shorter side, so a recipe looks alike at any size: at 768
    // by 576 one unit is 5.76 pixels.
    const double uno_por_ciento = std::min(imagen.width(), imagen.height()) / 100.0;
    imagen.convertTo(QImage::Format_ARGB32);
    if (p.nombre == "key")
        return con_clave(imagen, p.color(0));
    if (p.nombre == "background")
        return sobre_fondo(imagen, p.color(0));
    if (p.nombre == "brighten")
        return aclarada(imagen, p.numero(0));
    if (p.nombre == "vignette")
        return con_viñeta(imagen);
    if (p.nombre == "halo")
        return con_halo(imagen, p.color(0), p.numero(1, 1) * uno_por_ciento);
    if (p.nombre == "trim")
        return con_borde_limado(imagen, p.numero(0, 1) * uno_por_ciento);
    if (p.nombre == "trace")
        return calco(imagen, p.numero(0, 1.5) * uno_por_ciento, p.numero(1, 40),
                     p.numero(2, 4) * uno_por_ciento);
    if (p.nombre == "label")
        return con_rotulo(imagen, p.valor.split('|'));
    if (p.nombre == "lines")
        return a_dos_tintas(imagen);
    if (p.nombre == "grey")
        return sobre_fondo(imagen, Qt::white).convertToFormat(QImage::Format_Grayscale8);
    // A misspelt framing step ends here too, since aplica declines names it doesn't know.
    throw error("unknown step " + p.nombre);
}

} // namespace

material material_de_imagen(const receta& r)
{
    if (r.fuente.startsWith("solids:"))
        return {elige_solidos(lee_fuente(r.fuente).bytes, r.valor("show")), false, {}};
    return lee_dibujo(r.fuente, {r.valor("show"), r.valor("hide"), r.valor("recolor")});
}

QImage pinta(const receta& r, const material& m)
{
    // Already used elsewhere: the first three when the material is read, size when the frame is
    // built. Let through, they would be rejected as unknown.
    static const QStringList ajenos = {"show", "hide", "recolor", "size"};
    const bool escena = r.fuente.startsWith("solids:");
    encuadre vista(escena ? material{codifica(pinta_solidos(m.bytes), "png"), false, {}} : m,
                   r.busca("size"));
    std::vector<paso> retoques;
    // aplica acts as well as answers, so it must come last in the test. All framing thus precedes
    // all retouching, whatever their order in the recipe; within each group the order is kept.
    for (const paso& p : r.pasos)
        if (!p.es_anotacion() && !ajenos.contains(p.nombre) && !vista.aplica(p))
            retoques.push_back(p);
    QImage imagen = vista.revela();
    for (const paso& p : retoques)
        imagen = retoca(imagen, p);
    return imagen;
}

} // namespace media
