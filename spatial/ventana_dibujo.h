#pragma once

#include "platform/control_imagen.h"
#include "platform/ventana.h"

namespace zempa {

/// The small window that shows the model to copy, until it is closed with its close box.
class ventana_dibujo : public ventana {
public:
    ventana_dibujo(entorno& sistema, const QImage& modelo);

private:
    control_imagen lamina{*this};
};

} // namespace zempa
