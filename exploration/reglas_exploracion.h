/*
 * Gathers the choice rules that exploration windows share; the caller picks the frames and may
 * replace the black background.
 */
#pragma once

#include "activity/ventana_eleccion.h"

namespace zempa {

inline reglas_eleccion reglas_exploracion(enmarcado marcos, QRgb fondo = color_negro)
{
    return {.ventana = {.fondo = fondo, .demora_aplicar = 0ms},
            .marcos = marcos,
            .pista_zoom = "ZOOM",
            .sonidos_fallo = {"no", "ohoh", "sound25"},
            .sonidos_acierto = {"ray", "beso", "s_8"}};
}

} // namespace zempa
