#pragma once

#include "platform/escena.h"

namespace zempa {

/// A sheet that keeps what is painted on it, at the screen's real resolution.
class control_lienzo : public control {
public:
    using control::control;

    /// A new sheet as large as `rect`, of that colour, with `lamina` pixel for pixel in its centre.
    void limpia(QRgb color, const QImage& lamina = {});
    /// Paints a round dot; only the dot's own square is drawn again.
    void punto(QPointF centro, twips diametro, QRgb color);
    const QImage& imagen() const { return hoja; }

private:
    void pinta(QPainter& pintor, const QRect& pixeles) override;

    QImage hoja;
};

} // namespace zempa
