#pragma once

#include "activity/eleccion_unica.h"

#include <array>

namespace zempa {

/// The trial of `rasgos` and `siluetas`: the choices are objects in full colour, and the model shows one of
/// them in a reduced form.
class eleccion_objeto : public eleccion_unica {
protected:
    static constexpr int numero_objetos = 20;
    /// Each has a picture in colour, "_on", and a line drawing, "_off".
    using tabla_objetos = std::array<const char*, numero_objetos>;

    /// `objeto_actual` is the window's own, and lasts from one opening to the next.
    eleccion_objeto(const apertura& datos, const tabla_objetos& objetos, int& objeto_actual);

    virtual lamina modelo(const QString& objeto) const = 0;
    void tras_acierto() override { siguiente_ensayo(); }

    // The reduced forms, in light grey.
    static lamina contorno(const QString& objeto);
    static lamina silueta(const QString& objeto);

private:
    void al_activar() override { siguiente_ensayo(); }
    void al_aplicar() override;
    void al_elegir(int i) override;

    void siguiente_ensayo();
    void coloca_estimulos();

    const tabla_objetos& objetos;
    int& objeto_actual; ///< The choices are the objects that follow it.
};

} // namespace zempa
