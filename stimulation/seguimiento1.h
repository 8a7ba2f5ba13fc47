#pragma once

#include "stimulation/estimulos.h"

namespace zempa {

/// Vertical and horizontal tracking: a bar grows across the screen, and a click on it brings the next.
class seguimiento1 : public ventana_actividad {
public:
    explicit seguimiento1(const apertura& datos);

private:
    void al_activar() override { dibuja_barra(); }
    void al_aplicar() override { dibuja_barra(); }

    void dibuja_barra();
    void tiende_horizontal(twips grosor);
    void tiende_vertical(twips grosor);
    twips sortea_lugar(twips extension, twips grosor);

    int tamaño = fila["tamaño"];
    int color_actual = 1;
    int turno_sonido = 0;
    efecto efecto_barra = efecto::ninguno;
    control_forma linea{*this};
};

} // namespace zempa
