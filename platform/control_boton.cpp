/*
 * Paints a push button from a noted copy of its look. `renueva` stores that look in `ultimo` and,
 * when it has changed, drops the finished picture. `pinta` then draws the button afresh if the
 * picture is missing or of another size, and copies it out. A field set after the last `renueva`
 * therefore does not show until the next one.
 */
#include "platform/control_boton.h"

#include "platform/control_rotulo.h"
#include "platform/imagenes.h"

#include <QPainter>

namespace zempa {

bool control_boton::renueva()
{
    // A hidden button's caption is not asked for, and a button without `al_clic` does not show as
    // pressed.
    const bool cambiado = anota_cambio(ultimo, {icono, visible && rotulo ? rotulo() : QString(), cara,
                                                enfocado, al_clic && dueña.pulsado(*this)});
    if (cambiado)
        dibujado = {};
    return cambiado;
}

void control_boton::pinta_cara(QPainter& pintor, const QRectF& caja, double pixel) const
{
    const QColor color = QColor(ultimo.cara).darker(ultimo.hundido ? 125 : 100);
    QLinearGradient relieve(caja.topLeft(), caja.bottomLeft());
    relieve.setStops({{0, color.lighter(112)}, {0.85, color}, {1, color.darker(118)}});
    pintor.setBrush(relieve);
    const double borde = ultimo.enfocado ? 3 * pixel : pixel;
    pintor.setPen(QPen(ultimo.enfocado ? QColor(0, 90, 255) : QColor(110, 110, 110), borde));
    // Half of the pen falls outside its path, so this keeps one pixel free around the border,
    // whether that is 1 or 3 pixels wide.
    const double margen = pixel + borde / 2;
    pintor.drawRoundedRect(caja.adjusted(margen, margen, -margen, -margen), 6 * pixel, 6 * pixel);
}

void control_boton::pinta(QPainter& pintor, const QRect& pixeles)
{
    if (dibujado.size() != pixeles.size()) {
        dibujado = QImage(pixeles.size(), QImage::Format_ARGB32_Premultiplied);
        dibujado.fill(Qt::transparent);
        QPainter propio(&dibujado);
        propio.setRenderHints(pintor.renderHints());
        dibuja(propio, dibujado.rect());
    }
    pintor.drawImage(pixeles.topLeft(), dibujado);
}

void control_boton::dibuja(QPainter& pintor, const QRect& pixeles)
{
    const double pixel = twips_por_pixel * dueña.escala();
    pinta_cara(pintor, pixeles, pixel);

    const int margen = qRound(5 * pixel);
    QRect hueco = pixeles.adjusted(margen, margen, -margen, -margen);
    if (ultimo.hundido)
        hueco.translate(0, qRound(pixel));
    if (!ultimo.texto.isEmpty()) {
        // Of 100 pixels of height the caption gets the lower 40. Its letter starts as tall as the
        // button, and `dibuja_texto` shrinks it until it fits.
        const int alto_texto = hueco.height() * 2 / 5;
        hueco.setBottom(hueco.bottom() - alto_texto);
        dibuja_texto(pintor, {ultimo.texto, color_negro, rect.height()},
                     {hueco.left(), hueco.bottom() + 1, hueco.width(), alto_texto + margen / 2},
                     dueña.escala());
    }
    if (ultimo.icono.isNull())
        return;
    const QSize medida = ultimo.icono.size().scaled(hueco.size(), Qt::KeepAspectRatio);
    // Equal cache keys mean the same picture, so only another size calls for scaling it again.
    QImage a_escala = icono_a_escala.cacheKey() == ultimo.icono.cacheKey() ? escalado : QImage();
    if (a_escala.size() != medida)
        a_escala = prepara_imagen(ultimo.icono, color_blanco)
                       .scaled(medida, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A changing caption would scale the picture at every change; a menu's large pictures are not kept twice.
    if (rotulo) {
        icono_a_escala = ultimo.icono;
        escalado = a_escala;
    }
    pintor.drawImage(hueco.center() - a_escala.rect().center(), a_escala);
}

} // namespace zempa
