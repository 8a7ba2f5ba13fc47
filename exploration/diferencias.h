#pragma once

#include "exploration/ventana_gemela.h"

namespace zempa {

/// All the pictures are alike but one, which the child finds. There is no model.
class diferencias : public ventana_gemela {
public:
    diferencias(const apertura& datos, modo_gemela modo);

private:
    struct memoria : recorrido {};
    static const repertorio imagenes;

    void ensayo_externo() override;
    void ensayo_interno() override;
    void cambia_imagen() override;
    void al_elegir(int i) override { juzga(i); }

    /// Shows that picture everywhere, and draws the place of the one that will differ.
    void repite(const lamina& comun);
};

} // namespace zempa
