#pragma once

#include "stimulation/estimulos.h"

namespace zempa {

/// Matching: the child clicks every figure that is like the model in the top-left corner.
class empareja_nuevo : public ventana_actividad {
public:
    explicit empareja_nuevo(const apertura& datos);

private:
    void al_activar() override { nuevo_ensayo(); }
    void al_aplicar() override { nuevo_ensayo(); }

    void nuevo_ensayo();
    void sortea_aspectos();
    int sortea_color() { return suerte.entero(numero_de_colores - 1) + 1; } ///< Never white.
    int sortea_forma() { return suerte.entero(numero_de_formas) % numero_de_formas + 1; }
    std::vector<QRectF> disposicion_formas();
    std::vector<QRectF> disposicion_rejilla() const;
    bool es_pareja(const aspecto_forma& opcion) const;
    void responde(control_forma& opcion);
    void acaba_la_espera();

    const int formas = fila["estimulos"];
    const bool en_filas = formas > 9;
    int tamaño = fila["tamaño"];
    int nivel_ensayo = dificultad; ///< The figures on show keep their level when the toolbar changes it.
    int parejas_restantes = 0;
    bool ensayo_completo = false;
    std::deque<control_forma> diana; ///< The model, then the choices.
    temporizador tiempo_respuesta{*this, 1000ms, una_vez, [this] { acaba_la_espera(); }};
};

} // namespace zempa
