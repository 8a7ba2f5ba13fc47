/*
 * Looks at native X11 events before Qt handles them, and hands `accion` the parentless window that
 * a close request names, unless it is the active modal one. The constructor installs the filter on
 * qApp, which must exist by then.
 */
#include "platform/qt/cierre_bloqueado.h"

#include "platform/qt/dialogos.h"

#include <QApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace zempa {

namespace {

/// The window that the event asks to close, if it is such a request.
QWidget* ventana_a_cerrar([[maybe_unused]] const QByteArray& tipo, [[maybe_unused]] void* suceso)
{
#if QT_CONFIG(xcb)
    constexpr unsigned enviado_por_un_cliente = 0x80;
    const auto* aviso = static_cast<xcb_client_message_event_t*>(suceso);
    // `suceso` points to an xcb event only under this type name, so the name is tested before any
    // field is read.
    if (tipo != "xcb_generic_event_t" ||
        aviso->response_type != (XCB_CLIENT_MESSAGE | enviado_por_un_cliente))
        return nullptr;
    xcb_connection_t* servidor = qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    constexpr std::string_view nombre = "WM_DELETE_WINDOW";
    const std::unique_ptr<xcb_intern_atom_reply_t, void (*)(void*)> cerrar(
        xcb_intern_atom_reply(servidor, xcb_intern_atom(servidor, 0, nombre.size(), nombre.data()), nullptr),
        std::free);
    // Other window manager messages, such as pings, arrive as client messages too; the first data
    // word tells them apart.
    if (cerrar && aviso->data.data32[0] == cerrar->atom)
        return QWidget::find(aviso->window);
#endif
    return nullptr;
}

} // namespace

cierre_bloqueado::cierre_bloqueado(std::function<void(QWidget&)> accion) : accion(std::move(accion))
{
    qApp->installNativeEventFilter(this);
}

bool cierre_bloqueado::nativeEventFilter(const QByteArray& tipo, void* suceso, qintptr* /*resultado*/)
{
    QWidget* pedida = ventana_a_cerrar(tipo, suceso);
    if (pedida && !pedida->parentWidget() && pedida != ventana_superior())
        accion(*pedida);
    // False lets Qt go on handling the event, even after `accion` has run.
    return false;
}

} // namespace zempa
