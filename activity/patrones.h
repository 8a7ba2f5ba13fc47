#pragma once

#include "platform/azar.h"

#include <QStringList>
#include <map>

namespace zempa {

/// The ways to deal categories to the choices, by {pictures, categories in play}. A pattern such as
/// "1 2 2m" gives each choice its category; the repeats of a category are mirrored, and marked "m".
using tabla_patrones = std::map<std::pair<int, int>, QStringList>;

struct casilla_patron {
    int categoria;
    bool espejo;
};

/// Draws a pattern from the window's own table or else from the common one. Empty when neither has any.
std::vector<casilla_patron> sortea_patron(const tabla_patrones& propios, int estimulos, int categorias,
                                          azar& suerte);

} // namespace zempa
