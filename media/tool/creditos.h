#pragma once

#include "media/tool/receta.h"

namespace media {

// Writes where each work of a package went, and under which licence, twice from the same account: the
// program folder's creditos.txt, and the machine-readable copyright file that the .deb carries.
// `fuentes` holds, for each recipe, the sources that went into it.
void escribe_creditos(const std::vector<receta>& recetas, const std::vector<QStringList>& fuentes);

} // namespace media
