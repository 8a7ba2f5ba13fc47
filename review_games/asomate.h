#pragma once

#include "platform/control_imagen.h"
#include "review_games/ventana_juego.h"

namespace zempa {

/// A character peeks out at one of five places, and comes out when the child finds it.
class asomate : public ventana_juego {
public:
    explicit asomate(const apertura& datos);

private:
    struct memoria {
        int paso_animacion = 0; ///< An interrupted animation goes on from here.
    };

    void al_activar() override { nueva_ronda(); }
    void al_aplicar() override;

    void nueva_ronda();
    void anuncia_ronda();
    void coloca_imagen();
    void muestra_personaje(const QString& pose);
    void responde(int lugar);
    void anima();

    int& paso_animacion = estado.memoria<memoria>().paso_animacion;
    int escondite = 0;
    int sonido_ronda = 1;

    std::deque<control_imagen> estimulo;
    temporizador animacion{*this, 500ms, repetido, [this] { anima(); }};
    temporizador espera{*this, 1000ms, una_vez, si_atiende([this] { nueva_ronda(); })};
};

} // namespace zempa
