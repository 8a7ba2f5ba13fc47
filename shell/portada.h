#pragma once

#include "platform/control_imagen.h"
#include "platform/control_rotulo.h"
#include "platform/ventana.h"

namespace zempa {

/// The splash window. It closes after four seconds, or at a click or a key.
class portada : public ventana {
public:
    portada(entorno& sistema, int revision);

private:
    void al_activar() override { espera.activa(); }
    /// The speaker gets ready while the splash shows.
    void al_mostrarse() override { sistema.audio.prepara(); }
    void al_teclear(tecla /*pulsada*/) override { cierra(); }

    control_imagen cartel{*this};
    control_rotulo version{*this};
    control_rotulo leyenda{*this};
    temporizador espera{*this, 4000ms, una_vez, [this] { cierra(); }};
};

} // namespace zempa
