#include "platform/qt/reloj_qt.h"

namespace zempa {

reloj_qt::reloj_qt()
{
    marcha.start();
    despertador.setSingleShot(true);
    despertador.setTimerType(Qt::PreciseTimer);
    despertador.callOnTimeout([this] {
        da_tic();
        cola_cambiada();
    });
}

void reloj_qt::retiene(const std::function<void()>& dialogo)
{
    ++retenciones;
    cola_cambiada();
    dialogo();
    --retenciones;
    cola_cambiada();
}

void reloj_qt::cola_cambiada()
{
    const auto proximo = proximo_tic();
    if (proximo && retenciones == 0)
        despertador.start(std::max(0ms, std::chrono::floor<milisegundos>(*proximo - ahora())));
    else
        despertador.stop();
}

} // namespace zempa
