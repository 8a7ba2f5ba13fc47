#pragma once

#include "platform/control_boton.h"
#include "platform/control_forma.h"
#include "platform/ventana.h"

#include <deque>

namespace zempa {

/// A row of a window's toolbar table.
struct boton_barra {
    QString imagen; ///< A bitmap or, failing that, an icon.
    QString pista;
    std::function<QString()> rotulo;
    std::function<void()> accion;
    bool presente = true;
};

/// The professional's toolbar. It lies over the scene along the bottom edge, hidden at first.
class barra {
public:
    explicit barra(ventana& dueña);

    /// The buttons that are present share the width equally.
    void pon_botones(const std::vector<boton_barra>& filas);
    void muestra(bool visible);
    bool visible() const { return base.visible; }

private:
    ventana& dueña;
    control_forma base;
    std::deque<control_boton> botones;
};

} // namespace zempa
