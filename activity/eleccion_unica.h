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
        ultimo_acertado = i == imagen_objetivo;
        responde(i, ultimo_acertado);
        if (ultimo_acertado) {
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
        // APLICAR may have brought a new trial meanwhile; one that has been missed stays.
        if (ultimo_acertado)
            tras_acierto();
    }

    bool ultimo_acertado = false;
    temporizador tiempo_respuesta{*this, 2000ms, una_vez, [this] { acaba_espera(); }};
};

} // namespace zempa
