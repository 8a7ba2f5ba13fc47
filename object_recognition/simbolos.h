#pragma once

#include "activity/eleccion_unica.h"

namespace zempa {

/// The child finds the model's solid among others, some of them mirror images or solids of an easier set.
class simbolos : public eleccion_unica {
public:
    explicit simbolos(const apertura& datos);

private:
    struct solido {
        int conjunto = 0;
        QChar letra;
        bool espejo = false;
        bool operator==(const solido&) const = default;
    };

    void al_activar() override { coloca_estimulos(); }
    void al_aplicar() override;
    void al_elegir(int i) override;
    void tras_acierto() override;

    void coloca_estimulos();
    std::vector<solido> sortea_opciones();
    lamina imagen_de(const solido& figura) const;

    int categorias = fila["categorias"]; ///< The set of solids, 2..4.
    int ruido = fila["ruido"];           ///< The colour mode.
    /// A pause can leave an answered trial on the screen; its hit does not count twice.
    bool imagen_acertada = false;
};

} // namespace zempa
