#pragma once

#include "platform/control_imagen.h"
#include "stimulation/estimulos.h"

namespace zempa {

/// Free-path tracking: a click serves a picture that bounces round the screen, and the next catches it.
class seguimiento2000 : public ventana_actividad {
public:
    explicit seguimiento2000(const apertura& datos);

private:
    struct memoria {
        int fotograma = 0;
        int capturas = 0; ///< Of the present series.
    };

    void al_activar() override;
    void al_aplicar() override;
    void al_teclear(tecla pulsada) override;
    /// A sound never cuts off another here: it is dropped.
    void activa_sonido(const QString& nombre) override;

    void fija_velocidad();
    void ajusta_objeto();
    void dibuja_objeto();
    void mueve_objeto();
    twips rebota(twips posicion, twips limite, twips& paso_del_eje);
    void saca_o_captura();

    memoria& recuerdo = estado.memoria<memoria>();
    int tamaño = fila["tamaño"];
    int forma = fila["forma"];
    int relleno = fila["relleno"];
    QPointF paso; ///< Null at a level that has no speed.
    control escenario{*this};
    control_imagen objeto{*this};
    temporizador crono{*this, 500ms, repetido, [this] { mueve_objeto(); }};
    temporizador tiempo_respuesta{*this, 500ms, una_vez, [this] { pausa_activa = false; }};
};

} // namespace zempa
