#pragma once

class QImage;
class QPainterPath;

namespace zempa {

/// A transition effect, by its number 0..113. Only those that windows ask for by meaning have a name.
enum class efecto {
    ninguno = 0,
    hacia_la_derecha = 1,
    hacia_la_izquierda = 2,
    hacia_abajo = 3,
    hacia_arriba = 4,
};
constexpr int numero_de_efectos = 114;

/// Copies into `cuadro` the part of `destino` that the effect has uncovered at `avance` (0..1).
/// A pixel thus changes once at most, so no effect can flash. `silueta` is the outline of what arrives.
void revela(QImage& cuadro, const QImage& destino, efecto tipo, double avance, const QPainterPath& silueta);

} // namespace zempa
