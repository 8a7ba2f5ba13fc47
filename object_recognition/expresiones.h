#pragma once

#include "activity/eleccion_por_categoria.h"

namespace zempa {

/// The child finds every portrait of one person that shows the expression of a pictogram.
class expresiones : public eleccion_por_categoria {
public:
    explicit expresiones(const apertura& datos);

private:
    struct memoria {
        int persona_actual = 0;
    };

    lamina modelo(int categoria) const override;
    lamina ejemplar(int categoria) const override;
    void cambia_imagen() override;
    lamina proximo_ejemplar(int categoria) const override;
    lamina retrato(int persona, int categoria) const;
    void siguiente_categoria() override;
    void al_alternar_barra() override { coloca_estimulos(); }

    int& persona_actual = estado.memoria<memoria>().persona_actual;
    bool en_color = fila["ruido"] == 1;
};

} // namespace zempa
