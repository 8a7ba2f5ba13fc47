#pragma once

#include "shell/estado.h"

namespace zempa {

/// Shows the results of an activity's sessions modally, as a bar chart. It never writes to the template.
void abre_resumen(estado_programa& estado, const actividad& ficha);

} // namespace zempa
