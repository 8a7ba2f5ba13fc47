#pragma once

#include "platform/control_imagen.h"
#include "review_games/plano_laberinto.h"
#include "review_games/ventana_juego.h"

namespace zempa {

/// The child drags creatures along a corridor to its exit. One that touches a wall turns into a bomb.
class laberintos : public ventana_juego {
public:
    explicit laberintos(const apertura& datos);

private:
    struct memoria {
        bool arrastrando = false; ///< Not tied to one creature.
    };

    enum class fase { ausente, en_juego, explotado, entregado };
    struct bicho : control_imagen {
        using control_imagen::control_imagen;
        fase situacion = fase::ausente;
    };

    void al_activar() override { cambia_laberinto(); }
    void al_aplicar() override { cambia_laberinto(); }

    void cambia_laberinto();
    void enciende_pasadizos();
    void coloca_bichos();
    void arrastra(bicho& movido, QPointF puntero);
    void explota(bicho& tocado);
    void entrega(bicho& llegado);
    void suelta_bicho();
    bool final_partida() const;

    bool& arrastrando = estado.memoria<memoria>().arrastrando;
    plano_laberinto plano{tamaño_interior(), {}};

    std::array<control_forma, 3> pasadizo{control_forma(*this), control_forma(*this), control_forma(*this)};
    control_imagen salida{*this};
    std::deque<bicho> bichos;
    temporizador tiempo_respuesta{*this, 2000ms, una_vez, [this] { coloca_bichos(); }};
};

} // namespace zempa
