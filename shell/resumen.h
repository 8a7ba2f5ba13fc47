#pragma once

#include "shell/estado.h"

namespace zempa {

/// Shows the window modally for the sessions of one table.
void abre_resumen(estado_programa& estado, const tabla& forma);

} // namespace zempa
