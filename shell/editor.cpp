#include "shell/editor.h"

namespace zempa {

void abre_editor(estado_programa&, const tabla&) {}

} // namespace zempa
