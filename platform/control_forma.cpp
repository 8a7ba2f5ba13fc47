/*
 * Draws figures and reveals their changes over time. `presenta` starts a transition; a timer then
 * calls `avanza`, which marks each step until the time is up, `renueva` turns the mark into a
 * repaint, and `pinta` passes the old and the new look to `revela`. With no transition running,
 * `pinta` draws the look directly. In both cases the new look comes from `ultimo`, so `renueva`
 * must have noted it first.
 */
#include "platform/control_forma.h"

#include <QPainter>
#include <QPainterPath>
#include <numbers>

namespace zempa {

namespace {

constexpr auto paso_transicion = 50ms;
constexpr twips twips_por_texel = pantalla_minima.height() / 1080;

/// A regular figure, with the centre that is equally far from all its sides.
struct silueta {
    QPainterPath linea;
    QPointF centro;
    double apotema = 0;
};

/// A polygon whose corners alternate between two radii, as wide as the square and centred in it.
silueta poligono(const QRectF& cuadrado, int puntas, double radio_interior)
{
    QPolygonF esquinas;
    for (int i = 0; i < 2 * puntas; ++i) {
        const double angulo = i * std::numbers::pi / puntas;
        // The first corner points straight up, and the odd ones lie on the inner radius. For a
        // triangle that is 0.5, the cosine of 60°, which puts them at the middle of its sides and
        // keeps the sides straight.
        esquinas << QPointF(std::sin(angulo), -std::cos(angulo)) * (i % 2 ? radio_interior : 1);
    }
    const QRectF caja = esquinas.boundingRect();
    const double radio = cuadrado.width() / caja.width();
    const QLineF lado(esquinas[0], esquinas[1]);
    // The apothem is the distance from the origin to the first side. As that side starts at (0,
    // -1), it is the other end's x over the side's length: 0.433 / 0.866 = 0.5 of the radius for a
    // triangle.
    silueta hecha{{}, cuadrado.center() - caja.center() * radio, radio * lado.x2() / lado.length()};
    hecha.linea.addPolygon(QTransform(radio, 0, 0, radio, hecha.centro.x(), hecha.centro.y()).map(esquinas));
    hecha.linea.closeSubpath();
    return hecha;
}

silueta silueta_de(figura tipo, const QRectF& caja)
{
    const double lado = std::min(caja.width(), caja.height());
    QRectF cuadrado(0, 0, lado, lado);
    cuadrado.moveCenter(caja.center());
    silueta hecha{{}, caja.center(), lado / 2};
    switch (tipo) {
    case figura::rectangulo: hecha.linea.addRect(caja); break;
    case figura::cuadrado: hecha.linea.addRect(cuadrado); break;
    case figura::circulo: hecha.linea.addEllipse(cuadrado); break;
    case figura::triangulo: return poligono(cuadrado, 3, 0.5);
    case figura::estrella: return poligono(cuadrado, 5, 0.46);
    }
    return hecha;
}

void dibuja(QPainter& pintor, const aspecto_forma& aspecto, const QRectF& caja, double escala)
{
    QBrush relleno{QColor(aspecto.relleno)};
    if (!aspecto.textura.isNull())
        relleno = aspecto.textura.scaled(aspecto.textura.size() * (twips_por_texel * escala),
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const silueta fuera = silueta_de(aspecto.tipo, caja);
    // A wide outline must not close a star or a triangle: it would pass for a filled one.
    const double borde = std::min(aspecto.borde * twips_por_pixel * escala, 0.6 * fuera.apotema);

    if (aspecto.tipo == figura::rectangulo) {
        // A rectangle is filled in whole pixels, its border as the strips left around the inside,
        // so the two neither overlap nor leave a gap.
        const int margen = qRound(borde);
        const QRect dentro = caja.toRect().adjusted(margen, margen, -margen, -margen);
        for (const QRect& lado : QRegion(caja.toRect()) - dentro)
            pintor.fillRect(lado, QColor(aspecto.color_borde));
        pintor.fillRect(dentro, relleno);
        return;
    }
    if (borde > 0)
        pintor.fillPath(fuera.linea, QColor(aspecto.color_borde));
    // Shrinking the figure about its centre brings every side in by `borde`, since all are equally
    // far from it: with sides at 100 and a border of 20 the factor is 0.8, and the inner sides are
    // at 80.
    const double factor = 1 - borde / fuera.apotema;
    const QPointF origen = fuera.centro * (1 - factor);
    pintor.fillPath(QTransform(factor, 0, 0, factor, origen.x(), origen.y()).map(fuera.linea), relleno);
}

} // namespace

control_forma::control_forma(escena& dueña)
    : control(dueña), fotograma(dueña, periodo_fotograma, repetido, [this] { avanza(); })
{
}

void control_forma::presenta(efecto nuevo, int retardo)
{
    std::optional<aspecto_forma> origen;
    // `ultimo_rect` is empty if the figure was hidden in the last frame. The new look must be set
    // before this call, because it is compared here with the last one.
    if (rect == ultimo_rect && ultimo != *this)
        origen = ultimo;
    en_curso = transicion{nuevo, dueña.tiempo.ahora(), retardo * paso_transicion, origen};
    fotograma.activa();
}

std::optional<efecto> control_forma::efecto_en_curso() const
{
    return en_curso ? std::optional(en_curso->tipo) : std::nullopt;
}

void control_forma::avanza()
{
    en_curso->avanzada = true;
    if (dueña.tiempo.ahora() - en_curso->inicio < en_curso->duracion)
        return;
    en_curso.reset();
    fotograma.para();
    // With `en_curso` gone and the look unchanged, `renueva` reports nothing, so the finished
    // figure is asked for here.
    dueña.invalida(dueña.en_pixeles(rect));
}

bool control_forma::renueva()
{
    ultimo_rect = visible ? rect : QRectF();
    const bool cambiado = anota_cambio<aspecto_forma>(ultimo, *this);
    if (!en_curso)
        return cambiado;
    // An empty `destino` makes `pinta` build both pictures again, with the new look as the goal,
    // while the clock runs on.
    if (cambiado)
        en_curso->destino = {};
    return std::exchange(en_curso->avanzada, false) || cambiado;
}

QImage control_forma::retrato(const std::optional<aspecto_forma>& aspecto, QSize pixeles,
                              std::vector<QRgb>& memoria) const
{
    memoria.assign(static_cast<size_t>(pixeles.width()) * pixeles.height(), qRgba(0, 0, 0, 0));
    // The image borrows `memoria` without owning it, so the buffer must outlive the image and not
    // be resized while it is in use.
    QImage imagen(reinterpret_cast<uchar*>(memoria.data()), pixeles.width(), pixeles.height(),
                  QImage::Format_ARGB32_Premultiplied);
    if (aspecto) {
        QPainter pintor(&imagen);
        pintor.setRenderHint(QPainter::Antialiasing);
        dibuja(pintor, *aspecto, imagen.rect(), dueña.escala());
    }
    return imagen;
}

void control_forma::pinta(QPainter& pintor, const QRect& pixeles)
{
    if (!en_curso) {
        dibuja(pintor, ultimo, pixeles, dueña.escala());
        return;
    }
    if (en_curso->destino.size() != pixeles.size()) {
        en_curso->cuadro = retrato(en_curso->origen, pixeles.size(), reserva[0]);
        en_curso->destino = retrato(ultimo, pixeles.size(), reserva[1]);
    }
    // The frame is the one that will be seen next, so even the first shows some of the change.
    const instante pasado = dueña.tiempo.ahora() - en_curso->inicio + periodo_fotograma / 2;
    // The share can go a little over 1: half a frame is added, and the transition ends only at a
    // tick of the timer.
    revela(en_curso->cuadro, en_curso->destino, en_curso->tipo, 1.0 * pasado / en_curso->duracion,
           silueta_de(ultimo.tipo, en_curso->cuadro.rect()).linea);
    pintor.drawImage(pixeles.topLeft(), en_curso->cuadro);
}

} // namespace zempa
