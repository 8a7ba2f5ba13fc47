/*
 * Asks the operating system and the X server for what Qt does not offer: end signals, display
 * settings, window hints, a search among other programs' windows and a mark held per desktop. The
 * X functions borrow Qt's own connection through `conexion_x`; without one they do nothing or give
 * a fixed answer. Replies are freed through `recibe`, and requests that change something wait in a
 * buffer until a flush or a wait for a reply sends them. The signal pipe is the one state kept
 * between calls: the handler writes to it and the event loop watches it.
 */
#include "platform/qt/sistema.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QWidget>
#include <array>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <span>
#include <string_view>
#include <unistd.h>
#include <vector>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace zempa {

namespace {

/// A signal handler may do little more than write to a pipe.
std::array<int, 2> tuberia{-1, -1};

// `escritorio` is looked for inside XDG_CURRENT_DESKTOP, and `orden` among the executables in
// PATH.
struct panel {
    QString escritorio;
    QString orden;
    QStringList argumentos;
};

#if QT_CONFIG(xcb)

template <class respuesta_t>
using respuesta = std::unique_ptr<respuesta_t, decltype(&std::free)>;

// xcb hands over a reply in memory from malloc, which the caller must free. A failed request gives
// null, and null is passed on, so the result has to be tested before use.
template <class respuesta_t>
respuesta<respuesta_t> recibe(respuesta_t* datos)
{
    return {datos, &std::free};
}

/// Null without a connection to an X server: the offscreen desktop, for one, answers without one.
xcb_connection_t* conexion_x()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// One round trip per call. The 0 has the server create an atom that does not exist yet, so
// XCB_ATOM_NONE comes back only when the request itself fails.
xcb_atom_t atomo(xcb_connection_t* servidor, std::string_view nombre)
{
    const auto leido = recibe(
        xcb_intern_atom_reply(servidor, xcb_intern_atom(servidor, 0, nombre.size(), nombre.data()), nullptr));
    return leido ? leido->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Adds the root's shown children to the manager's list even when there is one, so a window can
// come twice: good enough for asking whether some window matches, not for counting them.
std::vector<xcb_window_t> ventanas_de(xcb_connection_t* servidor, xcb_window_t raiz)
{
    // The window manager lists what it manages, minimised windows too; without one, the shown children of the
    // root are the top-level windows.
    const xcb_atom_t lista = atomo(servidor, "_NET_CLIENT_LIST");
    const auto gestionadas = recibe(xcb_get_property_reply(
        servidor, xcb_get_property(servidor, 0, raiz, lista, XCB_ATOM_WINDOW, 0, 65536), nullptr));
    std::vector<xcb_window_t> ventanas;
    // A missing property has format 0 and leaves the list empty. The length is in bytes and a
    // window's id takes four: 12 bytes are three windows.
    if (gestionadas && gestionadas->format == 32) {
        const auto* primera = static_cast<const xcb_window_t*>(xcb_get_property_value(gestionadas.get()));
        ventanas.assign(primera, primera + xcb_get_property_value_length(gestionadas.get()) / 4);
    }
    const auto arbol = recibe(xcb_query_tree_reply(servidor, xcb_query_tree(servidor, raiz), nullptr));
    if (!arbol)
        return ventanas;
    const std::span hijas(xcb_query_tree_children(arbol.get()),
                          static_cast<size_t>(xcb_query_tree_children_length(arbol.get())));
    // Every request goes out before the first answer is awaited, so the wait does not grow by a
    // round trip per window. The answers are then taken by the same index as `hijas`.
    std::vector<xcb_get_window_attributes_cookie_t> preguntas;
    for (const xcb_window_t hija : hijas)
        preguntas.push_back(xcb_get_window_attributes(servidor, hija));
    for (size_t i = 0; i < hijas.size(); ++i) {
        const auto atributos = recibe(xcb_get_window_attributes_reply(servidor, preguntas[i], nullptr));
        // A window may have gone since the tree was read: its reply is null and it is left out.
        // Override-redirect windows are those that bypass the window manager, such as menus and
        // tooltips.
        if (atributos && atributos->map_state == XCB_MAP_STATE_VIEWABLE && !atributos->override_redirect)
            ventanas.push_back(hijas[i]);
    }
    return ventanas;
}

/// The hints of the Motif window manager, which most others read too.
struct pistas_motif {
    enum : uint32_t { con_funciones = 1, con_adornos = 2 };
    // `todas` turns the meaning round: with it, the other bits name what is taken away instead of
    // what is offered.
    enum : uint32_t { todas = 1, redimensionar = 2, mover = 4, minimizar = 8, maximizar = 16, cerrar = 32 };
    enum : uint32_t { caja_minimizar = 32, caja_maximizar = 64 };

    // These five fields, in this order, are the property itself: 20 bytes copied to and from the
    // server as they stand.
    uint32_t campos = 0;
    uint32_t funciones = 0;
    uint32_t adornos = 0;
    uint32_t entrada = 0;
    uint32_t estado = 0;
};

#endif

} // namespace

void al_recibir_señal_de_fin(QObject& dueño, const std::function<void()>& accion)
{
    // Not inherited by the display settings that the program may start.
    if (pipe2(tuberia.data(), O_CLOEXEC) != 0)
        return;
    // A child of `dueño`, it goes with it, and `accion` runs from the event loop, where it may do
    // what a signal handler may not.
    auto* vigia = new QSocketNotifier(tuberia[0], QSocketNotifier::Read, &dueño);
    QObject::connect(vigia, &QSocketNotifier::activated, [vigia, accion] {
        // The byte is never read, so the pipe stays readable and the notifier would fire without
        // end. Switched off first, it runs `accion` once, however many signals come.
        vigia->setEnabled(false);
        accion();
    });
    // Last, when the pipe is ready for the handler to write to. If the pipe could not be made, the
    // signals keep the effect they had.
    for (const int señal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(señal, [](int) { [[maybe_unused]] const auto escrito = write(tuberia[1], "", 1); });
}

bool lanza_ajustes_pantalla()
{
    std::vector<panel> paneles{{"GNOME", "gnome-control-center", {"display"}},
                               {"KDE", "systemsettings", {"kcm_kscreen"}},
                               {"XFCE", "xfce4-display-settings"},
                               {"MATE", "mate-display-properties"},
                               {"Cinnamon", "cinnamon-settings", {"display"}},
                               {"LXQt", "lxqt-config-monitor"},
                               {"LXDE", "lxrandr"}};
    const QString en_uso = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    // The panels of the desktop in use move to the front and the rest keep their order as a
    // fallback: "X-Cinnamon" contains "Cinnamon", so that one is tried first, then GNOME, KDE and
    // so on. With the variable unset the order stays as written.
    std::stable_partition(paneles.begin(), paneles.end(),
                          [&](const panel& p) { return en_uso.contains(p.escritorio); });
    // Stops at the first one that is installed and starts; one that fails to start gives way to
    // the next.
    return std::ranges::any_of(paneles, [](const panel& p) {
        const QString ruta = QStandardPaths::findExecutable(p.orden);
        return !ruta.isEmpty() && QProcess::startDetached(ruta, p.argumentos);
    });
}

void pide_sin_minimizar([[maybe_unused]] QWidget& ventana)
{
#if QT_CONFIG(xcb)
    xcb_connection_t* servidor = conexion_x();
    if (!servidor || ventana.windowType() == Qt::Popup || ventana.windowType() == Qt::ToolTip)
        return;
    // `winId` creates the native window if there is none yet, so there is an id to hang the
    // property on before the window shows.
    const auto id = static_cast<xcb_window_t>(ventana.winId());
    const xcb_atom_t nombre = atomo(servidor, "_MOTIF_WM_HINTS");
    // Qt has written its own, from the window's flags; they change only where they must.
    pistas_motif pistas;
    const auto leidas = recibe(xcb_get_property_reply(
        servidor, xcb_get_property(servidor, 0, id, nombre, nombre, 0, sizeof(pistas) / 4), nullptr));
    if (leidas && xcb_get_property_value_length(leidas.get()) == sizeof(pistas))
        std::memcpy(&pistas, xcb_get_property_value(leidas.get()), sizeof(pistas));

    constexpr uint32_t cualquiera = pistas_motif::redimensionar | pistas_motif::mover |
                                    pistas_motif::minimizar | pistas_motif::maximizar | pistas_motif::cerrar;
    // Brings the three forms to one, a plain list of what is allowed. No functions given: all, 62.
    // `todas | cerrar`, 33, means all but closing: 62 & ~33 = 30. Without `todas` the list is
    // taken as it is. Taking out minimising and maximising (24) then leaves 38 and 6 in the first
    // two cases.
    const uint32_t funciones = !(pistas.campos & pistas_motif::con_funciones) ? cualquiera
                               : pistas.funciones & pistas_motif::todas       ? cualquiera & ~pistas.funciones
                                                                              : pistas.funciones;
    pistas.funciones = funciones & ~(pistas_motif::minimizar | pistas_motif::maximizar);
    pistas.campos |= pistas_motif::con_funciones;
    pistas.adornos &= ~(pistas_motif::caja_minimizar | pistas_motif::caja_maximizar);
    xcb_change_property(servidor, XCB_PROP_MODE_REPLACE, id, nombre, nombre, 32, sizeof(pistas) / 4, &pistas);
    xcb_flush(servidor);
#endif
}

bool hay_ventana_de([[maybe_unused]] const std::vector<ventana_principal>& buscadas)
{
#if QT_CONFIG(xcb)
    xcb_connection_t* servidor = conexion_x();
    if (!servidor)
        return false;
    const xcb_atom_t nombre = atomo(servidor, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atomo(servidor, "UTF8_STRING");
    struct preguntas_ventana {
        xcb_get_property_cookie_t clase, moderno, antiguo;
    };
    // All questions first, then all answers: one round trip, however many windows there are.
    std::vector<preguntas_ventana> preguntas;
    for (auto pantallas = xcb_setup_roots_iterator(xcb_get_setup(servidor)); pantallas.rem;
         xcb_screen_next(&pantallas))
        for (const xcb_window_t ventana : ventanas_de(servidor, pantallas.data->root))
            preguntas.push_back(
                {xcb_get_property(servidor, 0, ventana, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256),
                 xcb_get_property(servidor, 0, ventana, nombre, utf8, 0, 1024),
                 xcb_get_property(servidor, 0, ventana, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 1024)});
    const auto texto = [](const respuesta<xcb_get_property_reply_t>& leido, xcb_atom_t tipo) {
        return leido && leido->type == tipo
                   ? QByteArray(static_cast<const char*>(xcb_get_property_value(leido.get())),
                                xcb_get_property_value_length(leido.get()))
                   : QByteArray();
    };
    bool hallada = false;
    for (const auto& [clase, moderno, antiguo] : preguntas) {
        // The class follows the instance's name, each ended by a zero.
        const QList<QByteArray> nombres =
            texto(recibe(xcb_get_property_reply(servidor, clase, nullptr)), XCB_ATOM_STRING).split('\0');
        const QByteArray en_utf8 = texto(recibe(xcb_get_property_reply(servidor, moderno, nullptr)), utf8);
        const QByteArray en_latin1 =
            texto(recibe(xcb_get_property_reply(servidor, antiguo, nullptr)), XCB_ATOM_STRING);
        // A window without a class gives a single empty piece. Its three replies have been
        // collected by now, so none is left waiting on the connection.
        if (nombres.size() < 2)
            continue;
        // Null means that the modern title is missing or of another type, and only then does the
        // old one count; a modern title that is present but empty stands.
        const ventana_principal vista{QString::fromLatin1(nombres[1]), en_utf8.isNull()
                                                                           ? QString::fromLatin1(en_latin1)
                                                                           : QString::fromUtf8(en_utf8)};
        // No early exit on a match: the remaining replies still have to be fetched and freed.
        hallada |= std::ranges::find(buscadas, vista) != buscadas.end();
    }
    return hallada;
#else
    return false;
#endif
}

bool reserva_escritorio([[maybe_unused]] const char* marca)
{
#if QT_CONFIG(xcb)
    xcb_connection_t* servidor = conexion_x();
    if (!servidor)
        return true;
    const xcb_atom_t seleccion = atomo(servidor, marca);
    // Owned by a window of this connection, which the X server destroys with it however the process ends.
    const xcb_window_t dueña = xcb_generate_id(servidor);
    // Never shown: it exists only to own the selection. On success it is left alive on purpose,
    // since destroying it would give up the mark.
    xcb_create_window(servidor, XCB_COPY_FROM_PARENT, dueña,
                      xcb_setup_roots_iterator(xcb_get_setup(servidor)).data->root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    // Taking a selection takes it from its owner: looking and taking are one step while no other client is
    // heard.
    xcb_grab_server(servidor);
    const auto actual = recibe(
        xcb_get_selection_owner_reply(servidor, xcb_get_selection_owner(servidor, seleccion), nullptr));
    const bool libre = !actual || actual->owner == XCB_NONE;
    if (libre)
        xcb_set_selection_owner(servidor, dueña, seleccion, XCB_CURRENT_TIME);
    xcb_ungrab_server(servidor);
    if (!libre)
        xcb_destroy_window(servidor, dueña);
    // Until this is sent the ungrab may still sit in the buffer, with the server deaf to every
    // other client.
    xcb_flush(servidor);
    return libre;
#else
    return true;
#endif
}

QString nombre_del_escritorio_en_uso()
{
    // A part of a file name, where a '/' cannot stand.
    QString escritorio = QGuiApplication::platformName();
    // Without the variable the platform's name stands alone. A WAYLAND_DISPLAY of "/run/wayland-1"
    // gives "wayland-_run_wayland-1".
    if (const QString pantalla = qEnvironmentVariable(escritorio == "xcb" ? "DISPLAY" : "WAYLAND_DISPLAY");
        !pantalla.isEmpty())
        escritorio += "-" + pantalla;
    return escritorio.replace('/', '_');
}

} // namespace zempa
