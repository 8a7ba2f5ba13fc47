#pragma once

#include "stimulation/estimulos.h"

namespace zempa {

/// Localisation: one of several frames lights up for a moment, and the child clicks where the light was.
class localiza_general : public ventana_actividad {
public:
    explicit localiza_general(const apertura& datos);

private:
    struct memoria {
        int color_luz = 0;
    };

    void al_activar() override;
    void al_aplicar() override;
    void al_alternar_barra() override;

    void elige_color();
    void presenta_marcos();
    QSizeF medida_marcos() const;
    void enciende_marco();
    void apaga_marco();
    void responde(const control_forma& pulsado);

    memoria& recuerdo = estado.memoria<memoria>();
    const int marcos = fila["estimulos"];
    int tamaño = fila["tamaño"];
    int forma_marco = 1;
    bool detenido = false; ///< The toolbar or the pause has broken off the trial: no light is on its way.
    std::deque<control_forma> diana;
    control_forma* marco_encendido = nullptr;
    temporizador primer_reloj{*this, 1500ms, repetido, [this] { enciende_marco(); }};
    temporizador crono{*this, 0ms, una_vez, [this] { apaga_marco(); }}; ///< Runs while the light is on.
    temporizador pausa_multimedia{*this, 1500ms, una_vez, [this] { presenta_marcos(); }};
};

} // namespace zempa
