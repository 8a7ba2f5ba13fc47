/*
 * Gives the recognition games the same sounds and zoom hint, while each picks its frames and, if
 * not black, its ground.
 */
#pragma once

#include "activity/ventana_eleccion.h"

namespace zempa {

inline reglas_eleccion reglas_reconocimiento(enmarcado marcos, QRgb fondo = color_negro)
{
    return {.ventana = {.fondo = fondo},
            .marcos = marcos,
            .pista_zoom = "AUMENTO",
            .sonidos_fallo = {"sound25", "ohoh", "toser"},
            .sonidos_acierto = {"s_8", "ray", "ok"}};
}

} // namespace zempa
