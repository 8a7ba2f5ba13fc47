#pragma once

#include <QImage>

namespace media {

// The bytes of a pcx, jpg, bmp, ico or png file. A grey picture makes an 8-bit PCX, any other a 24-bit one.
QByteArray codifica(const QImage& imagen, const QString& extension);

} // namespace media
