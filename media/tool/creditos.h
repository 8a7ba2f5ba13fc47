#pragma once

#include "media/tool/receta.h"

#include <map>

namespace media {

// Writes where each work of a package went, and under which licence, twice from the same account: the
// program folder's creditos.txt, and the machine-readable copyright file that the .deb carries.
// `fuentes` holds, for each recipe, the sources that went into it.
void escribe_creditos(const std::vector<receta>& recetas, const std::vector<QStringList>& fuentes);

// The licence paragraphs of media/licences.txt, by every name that a package, a credit or the metainfo gives.
std::map<QString, QString> licencias();

} // namespace media
