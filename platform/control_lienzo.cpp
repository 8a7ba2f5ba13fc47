/*
 * Keeps a drawing between frames on a sheet that `limpia` makes, which must come first, that
 * `punto` paints on, and that `pinta` copies out.
 */
#include "platform/control_lienzo.h"

#include <QPainter>

namespace zempa {

void control_lienzo::limpia(QRgb color, const QImage& lamina)
{
    const QRect pixeles = dueña.en_pixeles(rect);
    if (hoja.size() != pixeles.size())
        hoja = QImage(pixeles.size(), QImage::Format_RGB32);
    hoja.fill(color);
    QPainter(&hoja).drawImage(hoja.rect().center() - lamina.rect().center(), lamina);
    dueña.invalida(pixeles);
}

void control_lienzo::punto(QPointF centro, twips diametro, QRgb color)
{
    QRectF caja(0, 0, diametro, diametro);
    caja.moveCenter(centro);

    QPainter pintor(&hoja);
    pintor.setRenderHint(QPainter::Antialiasing);
    // From here on, lengths are in twips from the control's corner, and the scale follows the
    // sheet's real size.
    pintor.scale(hoja.width() / rect.width(), hoja.height() / rect.height());
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(color));
    pintor.drawEllipse(caja.translated(-rect.topLeft()));
    // The margin covers the soft edge and the rounding.
    dueña.invalida(dueña.en_pixeles(caja).adjusted(-2, -2, 2, 2));
}

void control_lienzo::pinta(QPainter& pintor, const QRect& pixeles)
{
    pintor.drawImage(pixeles, hoja);
}

} // namespace zempa
