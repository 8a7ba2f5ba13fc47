#pragma once

#include "exploration/ventana_gemela.h"

namespace zempa {

/// The choices all differ, and the child finds the one that equals the model.
class semejanzas : public ventana_gemela {
public:
    semejanzas(const apertura& datos, modo_gemela modo);

private:
    struct memoria : recorrido {};
    static const repertorio imagenes;

    void ensayo_externo() override;
    void ensayo_interno() override;
    void al_elegir(int i) override;

    const int opciones = estimulos - 1;
};

} // namespace zempa
