#pragma once

#include "stimulation/estimulos.h"

namespace zempa {

/// Horizontal tracking: a figure glides out of the screen, and the child clicks the side where it left.
class seguimiento0_nuevo : public ventana_actividad {
public:
    explicit seguimiento0_nuevo(const apertura& datos);

private:
    enum class lado { izquierdo, derecho };

    struct memoria {
        int color_actual = 0;
        int forma_actual = 0;
    };

    void al_activar() override;
    void al_aplicar() override { nuevo_ensayo(); }
    void al_alternar_barra() override { animacion.para(); }

    void fija_velocidad();
    void elige_aspecto();
    void nuevo_ensayo();
    void arranca_o_para();
    void mueve_estimulo();
    void muestra_bandas(bool visibles);
    void responde(lado banda);

    memoria& recuerdo = estado.memoria<memoria>();
    int tamaño = fila["tamaño"];
    lado sentido = lado::derecho;
    control_forma estimulo{*this};
    control_forma banda_izquierda{*this};
    control_forma banda_derecha{*this};
    temporizador animacion{*this, 0ms, repetido, [this] { mueve_estimulo(); }};
};

} // namespace zempa
