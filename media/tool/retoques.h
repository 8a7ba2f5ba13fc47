#pragma once

#include <QImage>

// Steps that work on pixels. They take ARGB32 pictures; lengths are in pixels.
namespace media {

QRect caja_opaca(const QImage& imagen);

QImage sobre_fondo(const QImage& imagen, QColor fondo);

// Exactly the key colour where the picture is transparent, with a hard edge, and nothing like it elsewhere.
QImage con_clave(QImage imagen, QColor clave);

// Lifts the dark tones; a gamma of 1 changes nothing.
QImage aclarada(QImage imagen, double gamma);

// Fades to black towards the corners.
QImage con_viñeta(QImage imagen);

// A border around the figure.
QImage con_halo(const QImage& imagen, QColor color, double grosor);

// Files about that many pixels off the edge of a cut-out.
QImage con_borde_limado(QImage imagen, double radio);

// Black lines on white along the edges between colours that differ by `umbral` (of 255) or more.
// Marks shorter than `minimo` are dropped.
QImage calco(const QImage& imagen, double grosor, int umbral, double minimo);

// A button four times as wide as the picture is high: the picture, and beside it the lines as large as they
// fit.
QImage con_rotulo(const QImage& imagen, const QStringList& lineas);

// Pure black and white, in eight bits.
QImage a_dos_tintas(const QImage& imagen);

} // namespace media
