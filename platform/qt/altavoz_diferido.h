#pragma once

#include "platform/sonido.h"

#include <memory>
#include <optional>

namespace zempa {

/// The real speaker lives in a module of its own, loaded at the first need: its libraries would make
/// every program start later. Without the module there is no sound output.
class altavoz_diferido : public altavoz {
public:
    void prepara() override { real(); }
    bool hay_salida() override { return real().hay_salida(); }
    QString averia_de_instalacion() override;
    void toca(const pista& sonido) override { real().toca(sonido); }
    void calla() override;

private:
    altavoz& real();

    std::unique_ptr<altavoz> cargado;
    QString averia;
};

/// Why the module in that file cannot be loaded safely, in English; none when it can. A file cut short would
/// kill the program at its first use, not be refused by the loader.
std::optional<QString> defecto_del_modulo(const QString& ruta);

} // namespace zempa
