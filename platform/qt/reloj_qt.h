#pragma once

#include "platform/reloj.h"

#include <QElapsedTimer>
#include <QTimer>

namespace zempa {

/// Real time. It sleeps until the next timer is due, so an idle window uses no CPU.
class reloj_qt : public reloj {
public:
    reloj_qt();

    instante ahora() const override { return instante(marcha.nsecsElapsed() / 1000); }
    QDateTime fecha() const override { return QDateTime::currentDateTime(); }

    /// Runs a dialog with all timers held back: a tick must never interrupt the handler that opened it.
    void retiene(const std::function<void()>& dialogo);

private:
    milisegundos falta() const;
    void cola_cambiada() override;

    QElapsedTimer marcha;
    QTimer despertador;
    int retenciones = 0;
};

} // namespace zempa
