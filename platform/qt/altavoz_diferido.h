#pragma once

#include "platform/sonido.h"

#include <memory>

namespace zempa {

/// The real speaker lives in a module of its own, loaded at the first need: its libraries would make
/// every program start later. Without the module there is no sound output.
class altavoz_diferido : public altavoz {
public:
    void prepara() override { real(); }
    bool hay_salida() override { return real().hay_salida(); }
    void toca(const pista& sonido) override { real().toca(sonido); }
    void calla() override;

private:
    altavoz& real();

    std::unique_ptr<altavoz> cargado;
};

} // namespace zempa
