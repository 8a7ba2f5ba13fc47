#pragma once

#include "platform/control_imagen.h"
#include "review_games/ventana_juego.h"

namespace zempa {

/// The child finds a footprint: ever paler on white at level 1, in colour on a wall at level 2.
class huellas : public ventana_juego {
public:
    explicit huellas(const apertura& datos);

private:
    struct memoria {
        int respuestas = 0; ///< Hits and misses since DIFICULTAD last changed.
    };

    void al_activar() override { siguiente.activa(); }
    void al_aplicar() override;
    void al_cambiar_dificultad() override;

    bool sobre_muro() const { return dificultad == 2; }
    void nueva_huella();
    void filtra_imagen();
    void genera_respuesta(bool acierto);
    void cuenta_respuesta();

    int& respuestas = estado.memoria<memoria>().respuestas;

    control_imagen muro{*this};
    control escenario{*this};
    control_imagen pista{*this};
    temporizador siguiente{*this, 1000ms, una_vez, [this] { nueva_huella(); }};
    temporizador tiempo_respuesta{*this, 2000ms, una_vez, [this] { cuenta_respuesta(); }};
};

} // namespace zempa
