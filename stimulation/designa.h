#pragma once

#include "stimulation/estimulos.h"

namespace zempa {

/// Designation: a spoken word names one of two figures by its size, colour or shape, and the child clicks it.
class designa : public ventana_actividad {
public:
    explicit designa(const apertura& datos);

private:
    struct memoria {
        int tamaño = 0; ///< Each opening takes the next step.
    };

    struct rasgos {
        int tamaño, color, forma;
    };

    struct ensayo {
        std::array<rasgos, 2> pareja; ///< Left and right.
        int objetivo;
        const char* palabra;
    };

    void al_activar() override { nuevo_ensayo(); }
    void al_aplicar() override { reloj2.activa(); }

    ensayo ensayo_tamaños();
    ensayo ensayo_colores();
    ensayo ensayo_formas();
    void nuevo_ensayo();
    void responde(int pulsado);

    const int tamaño = avanza(estado.memoria<memoria>().tamaño, numero_de_tamaños);
    int contorno = fila["contorno"];
    int objetivo = 0;
    int nivel_ensayo = dificultad; ///< The pair on show keeps its level when the toolbar changes it.
    std::array<control_forma, 2> estimulo{control_forma(*this), control_forma(*this)};
    // The wait after a click, in two stages; APLICAR joins it at the second.
    temporizador tiempo_respuesta{*this, 2500ms, una_vez, [this] { reloj2.activa(); }};
    temporizador reloj2{*this, 1500ms, una_vez, [this] { nuevo_ensayo(); }};
};

} // namespace zempa
