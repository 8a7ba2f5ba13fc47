#include "platform/qt/sistema.h"

#include <QProcess>

#ifdef Q_OS_WIN

namespace zempa {

// The end of a session reaches the program as a request to quit.
void al_recibir_señal_de_fin(QObject&, const std::function<void()>&) {}

bool lanza_ajustes_pantalla()
{
    return QProcess::startDetached("rundll32.exe", {"shell32.dll,Control_RunDLL", "desk.cpl,,0"});
}

} // namespace zempa

#else

#include <QSocketNotifier>
#include <QStandardPaths>
#include <array>
#include <csignal>
#include <unistd.h>

namespace zempa {

namespace {

/// A signal handler may do little more than write to a pipe.
std::array<int, 2> tuberia{-1, -1};

struct panel {
    QString escritorio;
    QString orden;
    QStringList argumentos;
};

} // namespace

void al_recibir_señal_de_fin(QObject& dueño, const std::function<void()>& accion)
{
    if (pipe(tuberia.data()) != 0)
        return;
    auto* vigia = new QSocketNotifier(tuberia[0], QSocketNotifier::Read, &dueño);
    QObject::connect(vigia, &QSocketNotifier::activated, [vigia, accion] {
        vigia->setEnabled(false);
        accion();
    });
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
    std::stable_partition(paneles.begin(), paneles.end(),
                          [&](const panel& p) { return en_uso.contains(p.escritorio); });
    return std::ranges::any_of(paneles, [](const panel& p) {
        const QString ruta = QStandardPaths::findExecutable(p.orden);
        return !ruta.isEmpty() && QProcess::startDetached(ruta, p.argumentos);
    });
}

} // namespace zempa

#endif
