#pragma once

#include <QAbstractNativeEventFilter>
#include <functional>

class QWidget;

namespace zempa {

/// Notices a request to close the main window while a modal one covers it, as the task bar makes during an
/// activity. Qt drops such a request; on X11 it can be seen before that.
class cierre_bloqueado : public QAbstractNativeEventFilter {
public:
    explicit cierre_bloqueado(std::function<void(QWidget&)> accion);

private:
    bool nativeEventFilter(const QByteArray& tipo, void* suceso, qintptr* resultado) override;

    std::function<void(QWidget&)> accion;
};

} // namespace zempa
