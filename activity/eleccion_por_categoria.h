#pragma once

#include "activity/patrones.h"
#include "activity/ventana_eleccion.h"

namespace zempa {

/// A choice in which the child clicks every picture of the model's category. Nothing moves on by itself:
/// Space or a click on the model brings the next category, and F2 the next pictures.
class eleccion_por_categoria : public ventana_eleccion {
protected:
    eleccion_por_categoria(const apertura& datos, const reglas_eleccion& reglas, tabla_patrones propios);

    // What stands for a category, from 1, in the model and among the choices.
    virtual lamina modelo(int categoria) const = 0;
    virtual lamina ejemplar(int categoria) const = 0;
    /// Moves on to other pictures of the same categories.
    virtual void cambia_imagen() = 0;
    /// What `ejemplar` will give after `cambia_imagen`.
    virtual lamina proximo_ejemplar(int categoria) const = 0;
    virtual void siguiente_categoria();

    void al_aplicar() override;
    void coloca_estimulos();

    int categorias = fila["categorias"];
    int categoria_objetivo = 1;

private:
    enum class estimulo { ajeno, pendiente, acertado };

    void al_activar() override;
    void al_teclear(tecla pulsada) override;
    void al_elegir(int i) override;

    const tabla_patrones patrones;
    /// By picture. It is settled with the presentation, so a click is judged by what the child sees.
    std::vector<estimulo> presentados;
};

} // namespace zempa
