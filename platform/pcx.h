#pragma once

#include <QImage>

namespace zempa {

bool es_pcx(const QByteArray& datos);

/// Reads an 8-bit (indexed) or 24-bit PCX file. Anything else, or a damaged file, gives a null picture.
QImage decodifica_pcx(const QByteArray& datos);

} // namespace zempa
