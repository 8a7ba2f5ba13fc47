#pragma once

#include "platform/control_imagen.h"

#include <algorithm>

namespace zempa {

/// Crosses out a wrong answer in green.
inline void tacha(control_imagen& imagen)
{
    constexpr QRgb verde = qRgb(0, 255, 0);
    constexpr twips grosor_pleno = 50 * twips_por_pixel;
    // On a small picture the full width would make a green square of it.
    const double grosor = std::min(grosor_pleno / imagen.rect.width(), 0.3);
    imagen.trazos = {{{0, 0, 1, 1}, grosor, verde}, {{1, 0, 0, 1}, grosor, verde}};
}

} // namespace zempa
