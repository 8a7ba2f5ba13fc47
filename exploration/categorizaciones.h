#pragma once

#include "activity/eleccion_por_categoria.h"

namespace zempa {

/// The child finds the animals, persons, things or plants. The model is a photo when the choices are
/// drawings, and a drawing when they are photos.
class categorizaciones : public eleccion_por_categoria {
public:
    explicit categorizaciones(const apertura& datos);

private:
    lamina modelo(int categoria) const override;
    lamina ejemplar(int categoria) const override;
    void cambia_imagen() override;
    lamina proximo_ejemplar(int categoria) const override;
    lamina de_fila(int numero, int categoria) const;
    void al_aplicar() override;

    bool con_fotos = fila["detalle"] == 2;
    int fila_dibujos = 1;
    int fila_fotos = 1;
};

} // namespace zempa
