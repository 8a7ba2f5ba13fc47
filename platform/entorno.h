#pragma once

#include "platform/azar.h"
#include "platform/carpetas.h"
#include "platform/escritorio.h"
#include "platform/recursos.h"
#include "platform/reloj.h"
#include "platform/sonido.h"

namespace zempa {

/// All that a window needs of the outside world.
struct entorno {
    reloj& tiempo;
    azar& suerte;
    altavoz& audio;
    escritorio& mesa;
    recursos& medios;
    carpetas rutas;
};

} // namespace zempa
