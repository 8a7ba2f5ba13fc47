#pragma once

#include "stimulation/estimulos.h"

namespace zempa {

/// Awareness: a click lights an area of the screen, and the next puts it out.
class conciencia : public ventana_actividad {
public:
    explicit conciencia(const apertura& datos);

private:
    struct memoria {
        int turno_sonido = 0;
        int efecto_actual = 0;
    };

    void al_activar() override { coloca_zona(); }
    void al_aplicar() override { coloca_zona(); }

    void responde();
    QRectF sortea_zona();
    void coloca_zona();
    void cambia_color();

    memoria& recuerdo = estado.memoria<memoria>();
    int contorno = fila["contorno"];
    estimulo_animado estimulo{*this};
};

} // namespace zempa
