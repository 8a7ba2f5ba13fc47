#pragma once

#include "shell/estado.h"

namespace zempa {

/// Shows the settings editor modally for the sessions of one table. Every change is stored at once, and the
/// session that shows at the end becomes `sesion_actual`.
void abre_editor(estado_programa& estado, const tabla& forma);

} // namespace zempa
