#include "platform/qt/altavoz_diferido.h"

#include <QCoreApplication>
#include <QLibrary>

namespace zempa {

namespace {

class sin_altavoz : public altavoz {
public:
    bool hay_salida() override { return false; }
    void toca(const pista& /*sonido*/) override {}
    void calla() override {}
};

} // namespace

void altavoz_diferido::calla()
{
    if (cargado)
        cargado->calla();
}

altavoz& altavoz_diferido::real()
{
    if (!cargado) {
        // The module stays loaded to the end of the program.
        QLibrary modulo(QCoreApplication::applicationDirPath() + "/modulos/zempa_sonido");
        using fabrica = altavoz* (*)();
        if (const auto crea = reinterpret_cast<fabrica>(modulo.resolve("zempa_crea_altavoz")))
            cargado.reset(crea());
        else
            cargado = std::make_unique<sin_altavoz>();
    }
    return *cargado;
}

} // namespace zempa
