#pragma once

#include "activity/ventana_eleccion.h"

namespace zempa {

/// A choice with one right picture. A hit is framed, and keeps further answers out until the window
/// lifts `respuesta_bloqueada`; after a miss the child tries again.
class eleccion_unica : public ventana_eleccion {
protected:
    using ventana_eleccion::ventana_eleccion;

    /// Two seconds after a hit, with its frame already gone.
    virtual void tras_acierto() = 0;

    /// Takes picture `i` as an answer, unless answers are locked.
    void juzga(int i)
    {
        if (respuesta_bloqueada)
            return;
        const bool acierto = i == imagen_objetivo;
        responde(i, acierto);
        if (acierto) {
            diana.marca_seleccion(i);
            respuesta_bloqueada = true;
            tiempo_respuesta.activa();
        }
    }

    int imagen_objetivo = 0;
    bool respuesta_bloqueada = false;

private:
    void acaba_espera()
    {
        diana.borra_marcos();
        tras_acierto();
    }

    temporizador tiempo_respuesta{*this, 2000ms, una_vez, [this] { acaba_espera(); }};
};

} // namespace zempa
