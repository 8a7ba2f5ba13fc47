/*
 * Draws a bar chart of sessions, flat or in relief. The widget bounds the values when it receives
 * them and keeps them; each paint event then scales the painter and builds a short-lived trazado,
 * which fixes the geometry in its constructor and paints from back to front. The drawing steps
 * share that geometry and also the painter's font, pen and brush, so each step must set what it
 * needs before it draws. Lengths are in chart units, which the painter's scale turns into pixels.
 */
#include "shell/grafico.h"

#include "platform/medidas.h"

#include <QPainter>
#include <cmath>

namespace zempa {

namespace {

/// The least room that the chart is laid out in; all lengths here are in its units.
constexpr QSizeF medida_minima{800, 500};
// Left, top, right and bottom. At the minimum size they leave 678 by 334 units for the axes and
// the bars.
constexpr QMarginsF margenes{92, 100, 30, 66};

constexpr QRgb tinta = qRgb(28, 35, 64);
constexpr QRgb tinta_suave = qRgb(84, 92, 116);
constexpr QRgb color_rejilla = qRgb(208, 214, 226);
constexpr QRgb color_pared = qRgb(245, 247, 251);
constexpr QRgb color_ensayos = qRgb(24, 110, 224);
constexpr QRgb color_aciertos = qRgb(0, 150, 84);

/// No count comes near it; a larger value is drawn as it.
constexpr double valor_maximo = 1e15;

/// The first of 1, 2, 5, 10, 20, 50... that reaches `minimo`, at most `valor_maximo`.
double paso_redondo(double minimo)
{
    // For example, 12.5 gives 20 and 0.625 gives 1, the smallest step there is. Steps are whole
    // numbers, so the marks never need decimals.
    for (int ceros = 0; ceros < 15; ++ceros)
        for (const double cifra : {1, 2, 5})
            if (const double paso = cifra * std::pow(10.0, ceros); paso >= minimo)
                return paso;
    return valor_maximo;
}

/// What can be drawn of a value: nothing unless it is a number, and never below 0 or above the maximum.
std::optional<double> dibujable(std::optional<double> valor)
{
    // Infinity and NaN become no value, while -3 becomes 0.
    if (!valor || !std::isfinite(*valor))
        return std::nullopt;
    return std::clamp(*valor, 0.0, valor_maximo);
}

/// One painting of a chart.
class trazado {
public:
    trazado(QPainter& pintor, const datos_grafico& datos, QSizeF medida);
    void pinta();

private:
    void pinta_paredes();
    void pinta_eje_valores();
    void pinta_eje_sesiones();
    void pinta_barra(size_t lugar, double valor);
    void pinta_valores();

    double x_de(size_t lugar) const { return frente.left() + (static_cast<double>(lugar) + 0.5) * hueco; }
    // Value 0 lies on the bottom edge and tope on the top one, as y grows downwards.
    double y_de(double valor) const { return frente.bottom() - frente.height() * valor / tope; }
    // As a percentage, 99.7 gives "99 %" and 0.2 gives "1 %"; only exact 0 and 100 are shown as
    // such. A count is simply rounded.
    QString cifra(double valor) const
    {
        // Rounding must not turn "almost all" into "all", nor "a few" into "none".
        const double redondo = datos.porcentaje && valor > 0 && valor < 100
                                   ? std::clamp(std::round(valor), 1.0, 99.0)
                                   : std::round(valor);
        const QString texto = QString::number(redondo, 'f', 0);
        return datos.porcentaje ? texto + " %" : texto;
    }
    void pon_letra(int tamaño, QRgb color, bool negrita = false);
    double ancho_de(const QString& texto) const { return pintor.fontMetrics().horizontalAdvance(texto); }
    void escribe(const QString& texto, QPointF ancla, Qt::Alignment alineacion = Qt::AlignCenter);
    void rellena(const QPolygonF& cara, const QColor& color);

    QPainter& pintor;
    // A reference, not a copy: the data must outlive the painting.
    const datos_grafico& datos;
    QSizeF medida;
    QRectF frente; ///< The plane of the axes and of the bars' fronts.
    QPointF fondo; ///< From there to the back wall; null in 2-D.
    double hueco;  ///< The width that each session has.
    double paso;   ///< Between the marks of the value axis.
    double tope;   ///< Its last mark.
};

trazado::trazado(QPainter& pintor, const datos_grafico& datos, QSizeF medida)
    : pintor(pintor), datos(datos), medida(medida), frente(QRectF({}, medida) - margenes)
{
    // At least 1, so that an empty chart does not divide by zero.
    const double sesiones = std::max(1.0, static_cast<double>(datos.barras.size()));
    if (datos.en_relieve) {
        // The depth is 0.3 of a session's width, within limits: 10 sessions across 678 units give
        // 20.34. The front then shrinks by the same offset at the top and right, so that the back
        // wall stays inside the margins. hueco has to be worked out after that.
        const double profundidad = std::clamp(0.3 * frente.width() / sesiones, 2.5, 26.0);
        fondo = {profundidad, -0.7 * profundidad};
        frente.adjust(0, -fondo.y(), -fondo.x(), 0);
    }
    hueco = frente.width() / sesiones;

    double maximo = datos.porcentaje ? 100 : 5;
    for (const auto& barra : datos.barras)
        maximo = std::max(maximo, barra.valor.value_or(0));
    // An eighth of the maximum, rounded up to a round step, gives at most eight intervals. A
    // highest count of 37 asks for 4.625, so the step is 5 and the last mark 40; percentages get
    // steps of 20 up to 100.
    paso = paso_redondo(maximo / 8);
    tope = paso * std::ceil(maximo / paso);
}

void trazado::pinta()
{
    pon_letra(22, tinta, true);
    escribe(datos.titulo, {medida.width() / 2, 28});
    pon_letra(18, tinta_suave);
    // Returning here also protects pinta_eje_sesiones, which reads the last bar.
    if (datos.barras.empty()) {
        escribe(datos.subtitulo, QRectF({}, medida).center());
        return;
    }
    escribe(datos.subtitulo, {medida.width() / 2, 57});

    pinta_paredes();
    pinta_eje_valores();
    // Bars go from left to right, so that a front covers its left neighbour's side where the depth
    // exceeds the gap. The session axis and the figures come later, to stay on top.
    for (size_t lugar = 0; lugar < datos.barras.size(); ++lugar)
        if (const auto valor = datos.barras[lugar].valor)
            pinta_barra(lugar, *valor);
    pinta_eje_sesiones();
    pinta_valores();
}

void trazado::pinta_paredes()
{
    // In 2-D fondo is null, so this wall lies on the front plane and the side wall and floor below
    // shrink to nothing.
    const QRectF pared = frente.translated(fondo);
    rellena(pared, color_pared);
    rellena({frente.topLeft(), pared.topLeft(), pared.bottomLeft(), frente.bottomLeft()},
            QColor(color_pared).darker(106));
    rellena({frente.bottomLeft(), pared.bottomLeft(), pared.bottomRight(), frente.bottomRight()},
            color_rejilla);
}

void trazado::pinta_eje_valores()
{
    for (int marca = 0; marca * paso <= tope; ++marca) {
        const QPointF origen(frente.left(), y_de(marca * paso));
        pintor.setPen(QColor(color_rejilla));
        pintor.drawPolyline(QPolygonF{origen, origen + fondo, origen + fondo + QPointF(frente.width(), 0)});
        // This sets the pen as well as the font: the tick below and the axis line after the loop
        // are drawn with it.
        pon_letra(14, tinta);
        pintor.drawLine(origen, origen - QPointF(5, 0));
        escribe(cifra(marca * paso), origen - QPointF(9, 0), Qt::AlignRight | Qt::AlignVCenter);
    }
    pintor.drawLine(frente.topLeft(), frente.bottomLeft());

    pintor.save();
    pintor.translate(20, frente.center().y());
    pintor.rotate(-90);
    pon_letra(16, tinta, true);
    escribe(datos.titulo_eje, {});
    pintor.restore();
}

void trazado::pinta_eje_sesiones()
{
    pon_letra(14, tinta);
    pintor.drawLine(frente.bottomLeft(), frente.bottomRight());
    // When not all numbers fit, the round ones stay.
    const auto salto = static_cast<size_t>(
        paso_redondo((ancho_de(QString::number(datos.barras.back().sesion)) + 10) / hueco));
    // The first place is always numbered, then those whose position is a multiple of salto. With a
    // last number 20 units wide and sessions 8 apart, 30 / 8 = 3.75 becomes 5, so places 1, 5,
    // 10... are numbered.
    for (size_t lugar = 0; lugar < datos.barras.size(); ++lugar) {
        if (lugar > 0 && (lugar + 1) % salto != 0)
            continue;
        const QPointF pie(x_de(lugar), frente.bottom());
        pintor.drawLine(pie, pie + QPointF(0, 5));
        escribe(QString::number(datos.barras[lugar].sesion), pie + QPointF(0, 17));
    }
    pon_letra(16, tinta, true);
    escribe("Sesión", {frente.center().x(), frente.bottom() + 44});
}

void trazado::pinta_barra(size_t lugar, double valor)
{
    // Gaps narrower than a pixel would only shimmer.
    const double ancho = hueco < 3 ? hueco : std::min(0.66 * hueco, 110.0);
    const QRectF cara(QPointF(x_de(lugar) - ancho / 2, y_de(valor)),
                      QPointF(x_de(lugar) + ancho / 2, frente.bottom()));
    const QColor color(datos.porcentaje ? color_aciertos : color_ensayos);
    pintor.setRenderHint(QPainter::Antialiasing, hueco >= 3);
    if (datos.en_relieve) {
        // The offset runs up and to the right, so the right side and the top are the only other
        // faces in view.
        const QRectF dorso = cara.translated(fondo);
        rellena({cara.topRight(), dorso.topRight(), dorso.bottomRight(), cara.bottomRight()},
                color.darker(150));
        rellena({cara.topLeft(), dorso.topLeft(), dorso.topRight(), cara.topRight()}, color.lighter(140));
    }
    rellena(cara, color);
    pintor.setRenderHint(QPainter::Antialiasing);
}

/// Above the bars, if all of them fit.
void trazado::pinta_valores()
{
    const auto texto = [this](const datos_grafico::barra& barra) {
        return barra.valor ? cifra(*barra.valor) : "–";
    };
    // Takes the largest size at which the widest figure fits in its session's width, with 4 units
    // to spare. If even 11 is too large, no figures are drawn.
    for (const int tamaño : {15, 13, 11}) {
        pon_letra(tamaño, tinta, true);
        if (std::ranges::any_of(datos.barras, [&](const auto& b) { return ancho_de(texto(b)) + 4 > hueco; }))
            continue;
        // Half the depth across and all of it up centres the figure over the bar's top face. A
        // session without trials has its dash at the height of value 0.
        for (size_t lugar = 0; const auto& barra : datos.barras)
            escribe(texto(barra),
                    {x_de(lugar++) + fondo.x() / 2, y_de(barra.valor.value_or(0)) + fondo.y() - 11});
        return;
    }
}

void trazado::pon_letra(int tamaño, QRgb color, bool negrita)
{
    QFont letra = pintor.font();
    letra.setPixelSize(tamaño);
    letra.setBold(negrita);
    pintor.setFont(letra);
    pintor.setPen(QColor(color));
}

void trazado::escribe(const QString& texto, QPointF ancla, Qt::Alignment alineacion)
{
    // The rectangle has no size, so the alignment places the text around the anchor itself:
    // centred on it, or ending at it with AlignRight. Without TextDontClip nothing would show.
    pintor.drawText(QRectF(ancla, QSizeF(0, 0)), static_cast<int>(alineacion) | Qt::TextDontClip, texto);
}

void trazado::rellena(const QPolygonF& cara, const QColor& color)
{
    // The painter is left without a pen, so lines drawn afterwards need one set first.
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(color);
    pintor.drawPolygon(cara);
}

} // namespace

void grafico::muestra(datos_grafico nuevos)
{
    // Each value is held, once, to what can be drawn.
    for (auto& barra : nuevos.barras)
        barra.valor = dibujable(barra.valor);
    mostrados = std::move(nuevos);
    update();
}

void grafico::paintEvent(QPaintEvent* /*evento*/)
{
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::white);
    pintor.setRenderHint(QPainter::Antialiasing);
    const double escala = escala_de(size(), medida_minima);
    pintor.scale(escala, escala);
    // The size is divided by the scale to get chart units: at a scale of 2, a widget of 1600 by
    // 1200 is laid out as 800 by 600.
    trazado(pintor, mostrados, QSizeF(size()) / escala).pinta();
}

} // namespace zempa
