#pragma once

#include "stimulation/estimulos.h"

namespace zempa {

/// Gaze change: one figure that goes round nine places, or two, left and right, to be clicked in turn.
class cambio : public ventana_actividad {
public:
    explicit cambio(const apertura& datos);

private:
    struct memoria {
        int lugar = 0; ///< 1..9 with one figure, 1..7 with two.
        int aviso = 0;
        int efecto_actual = 0;
    };

    void al_activar() override { presenta_estimulos(); }
    void al_aplicar() override;
    void activa_sonido(const QString& nombre) override;
    using ventana_actividad::activa_sonido;

    void responde(int pulsado);
    void presenta_estimulos();
    void coloca_un_estimulo();
    void coloca_dos_estimulos();
    void cambia_aspecto(control_forma& forma);
    void lleva(control_forma& forma, int celda) const;

    memoria& recuerdo = estado.memoria<memoria>();
    const bool son_dos = fila["estimulos"] == 2;
    int tamaño = fila["tamaño"];
    int contorno = fila["contorno"];
    int color_actual = 1;
    int forma_actual = 1;
    int estimulo_actual = 0; ///< The one hit last.
    bool redibuja_todos = true;
    std::array<estimulo_animado, 2> estimulo{estimulo_animado(*this), estimulo_animado(*this)};
};

} // namespace zempa
