#pragma once

#include "platform/control_boton.h"
#include "platform/ventana.h"

#include <deque>

namespace zempa {

/// Picture buttons that show and hide together, and can be worked with the keyboard.
class botonera {
public:
    explicit botonera(ventana& dueña) : dueña(dueña) {}

    /// The order of adding is the keyboard order. A button without an action is disabled.
    control_boton& añade(const QString& imagen, const QString& pista, std::function<void()> accion);
    void muestra(bool visible);
    /// While they are hidden, so that their first showing costs no more than the next.
    void prepara();
    /// Tab and the arrows move the focus; Enter and Space press its button.
    void teclea(tecla pulsada);

    std::deque<control_boton> botones;

private:
    void enfoca(size_t nuevo);

    ventana& dueña;
    size_t foco = 0;
};

} // namespace zempa
