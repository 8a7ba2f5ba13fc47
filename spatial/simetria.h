#pragma once

#include "activity/ventana_actividad.h"
#include "platform/control_imagen.h"

namespace zempa {

/// The child turns and mirrors one half of a figure until it is the model's reflection across an axis.
class simetria : public ventana_actividad {
public:
    explicit simetria(const apertura& datos);

private:
    void al_activar() override { presenta(); }
    void al_aplicar() override { presenta(); }

    void presenta();
    void coloca_mitades();
    void coloca_imagen();
    void pulsa_mitad();
    void responde();

    int tamaño;
    bool horizontal; ///< The halves go side by side, from the next presentation.
    const bool feedback;

    int imagen_actual = 1;
    bool eje_vertical = true; ///< The halves on the screen stand side by side.
    bool restaurar_modelo = false;

    control_imagen eje{*this};
    control_imagen modelo{*this};
    control_imagen mitad{*this};
};

} // namespace zempa
