/*
 * Declares the functions that each build one complete programme description.
 */
#pragma once

#include "shell/programa.h"

namespace zempa {

programa zempa0();
programa zempa1();
programa zempa2();
programa zempa3();
programa juegos();

} // namespace zempa
