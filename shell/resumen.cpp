#include "shell/resumen.h"

namespace zempa {

void abre_resumen(estado_programa&, const tabla&) {}

} // namespace zempa
