#pragma once

#include "platform/sonido.h"

#include <QThread>
#include <atomic>
#include <memory>

namespace zempa {

/// The real sound device, driven from a thread of its own: a frozen sound server can block any call.
class altavoz_qt : public altavoz {
public:
    altavoz_qt();
    ~altavoz_qt() override;

    bool hay_salida() override;
    void toca(const pista& sonido) override;
    void calla() override;

private:
    class reproductor;

    /// Only the latest order is carried out, so a server that thaws plays no backlog.
    void ordena(const std::optional<pista>& sonido);

    QThread hilo;
    reproductor* motor; ///< Lives in `hilo`, and is deleted when it ends.
    std::atomic<int> ultima_orden = 0;
};

} // namespace zempa
