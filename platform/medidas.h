#pragma once

#include <QRectF>
#include <QRgb>
#include <algorithm>

namespace zempa {

/// Places and sizes are in twips. The suite is designed for 800 × 600 pixels of 15 twips each.
using twips = double;
constexpr twips twips_por_pixel = 15;
constexpr QSizeF pantalla_minima{12000, 9000};

/// Real pixels per twip: a screen holds the design size whole, and exactly in one direction.
inline double escala_de(QSizeF pixeles, QSizeF medida = pantalla_minima)
{
    return std::min(pixeles.width() / medida.width(), pixeles.height() / medida.height());
}

constexpr QRgb color_negro = qRgb(0, 0, 0);
constexpr QRgb color_blanco = qRgb(255, 255, 255);

} // namespace zempa
