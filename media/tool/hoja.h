#pragma once

#include <QColor>
#include <QStringList>

namespace media {

// Writes contact sheets of the pictures of a set whose names match a wildcard, and returns their paths:
// one sharp, and one as a child who sees poorly gets them, small and blurred.
QStringList escribe_hojas(const QString& conjunto, QColor fondo, const QString& comodin);

} // namespace media
