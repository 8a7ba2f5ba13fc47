#pragma once

#include <QImage>
#include <optional>

namespace zempa {

/// Decodes PCX, JPEG, GIF, BMP or an icon, by content. A damaged file gives a null picture.
/// A JPEG comes smaller where it still covers `minima`, which is to be shown.
QImage decodifica_imagen(const QByteArray& datos, QSize minima = {});
QImage lee_imagen(const QString& ruta, QSize minima = {});

/// Writes a real BMP atomically. Throws `fallo`.
void guarda_bmp(const QImage& imagen, const QString& ruta);

/// 256 colours that replace a picture's own: by index in an 8-bit picture, by brightness in any other.
/// An entry may be transparent.
using paleta = QList<QRgb>;
paleta paleta_lisa(QRgb color);
/// From black to that colour; white gives the grey scale.
paleta paleta_rampa(QRgb maximo);

/// The picture with the `clave` colour made see-through, and only then its colours replaced, so that
/// neither a palette nor later scaling can leave a fringe or a hole.
QImage prepara_imagen(const QImage& original, std::optional<QRgb> clave, const paleta& colores = {});

} // namespace zempa
