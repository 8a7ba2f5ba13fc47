#include "platform/qt/reloj_qt.h"

namespace zempa {

reloj_qt::reloj_qt()
{
    marcha.start();
    despertador.setSingleShot(true);
    despertador.setTimerType(Qt::PreciseTimer);
    despertador.callOnTimeout([this] {
        if (falta() == 0ms)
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

milisegundos reloj_qt::falta() const
{
    return std::max(0ms, std::chrono::floor<milisegundos>(proximo_tic().value_or(instante::max()) - ahora()));
}

void reloj_qt::cola_cambiada()
{
    if (!proximo_tic() || retenciones > 0) {
        despertador.stop();
        return;
    }
    // The system stretches a long sleep by a thousandth or more, so wake early and sleep the rest.
    despertador.start(falta() - falta() / 64);
}

} // namespace zempa
