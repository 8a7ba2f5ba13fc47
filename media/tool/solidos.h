#pragma once

#include <QImage>

namespace media {

// Ray-traces a scene of art/solids on a transparent square. Each line is one solid:
//     shape  #colour  x y z  width height depth  roll turn
// The place is its centre; x runs right, y up and z towards the viewer, who sees about 14 units around
// (0, 4, 0) from a little above. It is rolled clockwise, then turned about the vertical, in degrees.
QImage pinta_solidos(const QByteArray& escena);

// The lines of a scene for the shapes in a list separated by commas.
QByteArray elige_solidos(const QByteArray& escena, const QString& formas);

} // namespace media
