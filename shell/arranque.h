#pragma once

#include "shell/programa.h"

namespace zempa {

/// A whole run: the start-up checks, the menu, the clean-up.
void ejecuta(const programa& datos, entorno& sistema);

/// The same on the real desktop: all of a program's `main`.
int ejecuta(const programa& datos, int argc, char** argv);

} // namespace zempa
