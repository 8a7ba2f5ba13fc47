#pragma once

#include "shell/resultados.h"
#include "stimulation/estimulos.h"

namespace zempa {

/// Fixation: one figure in the middle, which changes its size, colour or shape at every click.
class fijacion : public ventana_actividad {
public:
    explicit fijacion(const apertura& datos);

    void al_cerrar() override;

private:
    struct memoria {
        int turno_sonido = 0;
        int efecto_actual = 0;
    };

    void al_activar() override { presenta_figura(); }
    void al_aplicar() override { presenta_figura(); }
    void al_alternar_grabacion() override;

    void presenta_figura();
    void escribe_resultados();

    memoria& recuerdo = estado.memoria<memoria>();
    int tamaño = fila["tamaño"];
    int contorno = fila["contorno"];
    int color_actual = 1;
    int forma_actual = 1;
    estimulo_animado estimulo{*this};
    std::optional<fichero_resultados> resultados; ///< Open while recording.
    QTime hora_inicio;
};

} // namespace zempa
