#pragma once

#include "media/tool/receta.h"

#include <map>

namespace media {

// Writes where each work of a package went, and under which licence, twice from the same account: the
// program folder's creditos.txt, and the machine-readable copyright file that the .deb carries.
// `fuentes` holds, for each recipe, the sources that went into it, and `programas_de` the programs that carry
// each set.
void escribe_creditos(const std::vector<receta>& recetas, const std::vector<QStringList>& fuentes,
                      const std::map<QString, QStringList>& programas_de);

// The licence paragraphs of media/licences.txt, by every name that a package, a credit or the metainfo gives;
// those that it takes from a package's copyright file, as that file gives them.
std::map<QString, QString> licencias();

} // namespace media
