#pragma once

#include "platform/control_imagen.h"
#include "review_games/ventana_juego.h"

namespace zempa {

/// A target crosses a picture of space. The child catches it and drags it to a corner, any of the four.
class marcianos : public ventana_juego {
public:
    explicit marcianos(const apertura& datos);

private:
    struct memoria {
        bool arrastrando = false; ///< A move over the target drags it, with or without a button held.
    };

    void al_activar() override;
    void al_aplicar() override { coloca_escenario(); }
    void al_alternar_barra() override;
    void al_cambiar_dificultad() override;

    void coloca_escenario();
    void marciano();
    void viaja();
    bool ha_escapado() const;
    void arrastra(QPointF puntero);
    bool en_zona_de_esquina() const;

    bool& arrastrando = estado.memoria<memoria>().arrastrando;
    int disposicion = 0; ///< Of the corner pictures; also the pair that the target belongs to.
    QPoint direccion;

    control_imagen escenario{*this};
    std::deque<control_imagen> esquinas;
    control_imagen blanco{*this};
    temporizador movimiento;
};

} // namespace zempa
