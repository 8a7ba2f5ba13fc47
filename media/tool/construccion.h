#pragma once

#include <QStringList>

namespace media {

// Makes every resource that is out of date, and gathers each program's own.
void construye(const QStringList& programas);

} // namespace media
