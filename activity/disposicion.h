#pragma once

#include "platform/azar.h"
#include "platform/medidas.h"

#include <vector>

namespace zempa {

/// Cell 0..8 of a 3 × 3 grid, in reading order, whose outer cells touch the window's edges.
QRectF en_rejilla(QSizeF ventana, QSizeF medida, int celda);

/// The places of 2, 3, 4, 5, 6 or 9 stimuli of that size; the first is top-left.
/// Three stimuli take one of two placements, which costs a draw.
std::vector<QRectF> disposicion(QSizeF ventana, QSizeF medida, int estimulos, azar& suerte);

/// What size step 1..4 leaves of a picture's largest side.
double factor_tamaño(int tamaño);

/// The size of each picture of a choice: squares, or two tall rectangles.
QSizeF medida_imagenes(QSizeF ventana, int estimulos, int tamaño);

} // namespace zempa
