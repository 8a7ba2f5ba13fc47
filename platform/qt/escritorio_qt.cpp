#include "platform/qt/escritorio_qt.h"

#include "platform/ayuda.h"
#include "platform/qt/dialogos.h"
#include "platform/qt/sistema.h"
#include "platform/qt/superficie_qt.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QProxyStyle>
#include <QScreen>
#include <QSettings>
#include <QToolTip>
#include <QTranslator>
#include <fontconfig/fontconfig.h>

namespace zempa {

namespace {

QScreen& pantalla_en_uso()
{
    return *(ventana_superior() ? ventana_superior()->screen() : QApplication::primaryScreen());
}

/// The small parts of the dialogs grow with the screen, as their letters do.
class estilo_a_escala : public QProxyStyle {
public:
    estilo_a_escala() : QProxyStyle("Fusion") {}

    int pixelMetric(PixelMetric parte, const QStyleOption* opcion, const QWidget* pieza) const override
    {
        const int pixeles = QProxyStyle::pixelMetric(parte, opcion, pieza);
        switch (parte) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_ScrollBarExtent:
        case PM_ButtonMargin:
        case PM_ButtonIconSize:
        case PM_SmallIconSize:
        case PM_MessageBoxIconSize: return a_escala(pixeles);
        default: return pixeles;
        }
    }
};

/// Qt's file dialog keeps its history of folders in a settings file, and the programs keep no settings
/// files: settings are sent where no file can be made.
void sin_ficheros_de_ajustes()
{
    for (const auto formato : {QSettings::NativeFormat, QSettings::IniFormat})
        for (const auto alcance : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(formato, alcance, QProcess::nullDevice());
}

void viste_aplicacion()
{
    auto* traductor = new QTranslator(qApp);
    if (traductor->load("qtbase_es", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(traductor);
    // The same light look on every desktop: the windows state their own background colours.
    QApplication::setStyle(new estilo_a_escala);
    QApplication::setPalette(QPalette(QColor(239, 239, 239)));
    QFont letra("DejaVu Sans");
    letra.setPixelSize(a_escala(13));
    QApplication::setFont(letra);
    QToolTip::setFont(letra);
}

} // namespace

escritorio_qt::escritorio_qt(int& argc, char** argv, const QString& programa, QString titulo)
    : lector_fuentes([] { FcInit(); }), aplicacion(std::make_unique<QApplication>(argc, argv)),
      titulo(std::move(titulo))
{
    // The class of every window on the desktop, whatever the program file is called.
    QApplication::setApplicationName(programa);
    sin_ficheros_de_ajustes();
    viste_aplicacion();
    QApplication::setQuitOnLastWindowClosed(false);
    // Every mouse move paints a dot, or may touch a wall.
    QApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);

    cierre.setInterval(10ms);
    cierre.callOnTimeout([this] {
        QWidget* superior = ventana_superior();
        if (QWidget* lista = QApplication::activePopupWidget()) {
            lista->close();
        } else if (superior && superior == pedida) {
            cierre.stop();
            pedida = nullptr;
            superior->close();
        } else if (superior) {
            superior->close();
        }
    });
    al_recibir_señal_de_fin(*qApp, [this] { termina(); });
    qApp->installEventFilter(this);
}

escritorio_qt::~escritorio_qt() = default;

QString escritorio_qt::carpeta_programa()
{
    // An installed copy keeps its help, pictures and default template where the system keeps data that are
    // the same on every machine.
    QString programas = QApplication::applicationDirPath();
    const QString instalada = "/lib/zempa";
    if (programas.endsWith(instalada))
        if (QString datos = programas.chopped(instalada.size()) + "/share/zempa"; QFileInfo(datos).isDir())
            return datos;
    return programas;
}

QString escritorio_qt::nombre_del_escritorio()
{
    return nombre_del_escritorio_en_uso();
}

void escritorio_qt::pon_icono(const QImage& icono)
{
    QApplication::setWindowIcon(QPixmap::fromImage(icono));
}

bool escritorio_qt::eventFilter(QObject* destino, QEvent* evento)
{
    if (destino == qApp && evento->type() == QEvent::Quit) {
        termina();
        return true;
    }
    if (evento->type() == QEvent::Show)
        if (auto* ventana = qobject_cast<QWidget*>(destino); ventana && ventana->isWindow())
            pide_sin_minimizar(*ventana);
    if (evento->type() == QEvent::WindowStateChange)
        if (auto* ventana = qobject_cast<QWidget*>(destino);
            ventana && ventana->isWindow() && ventana->isMinimized())
            // Some window managers minimise what asks them not to, and with it the windows it belongs to:
            // each comes back by itself, with the one in front, that no one can otherwise reach.
            QTimer::singleShot(0, ventana, [ventana] {
                ventana->setWindowState(ventana->windowState() & ~Qt::WindowMinimized);
                if (QWidget* frente = ventana_superior()) {
                    frente->raise();
                    frente->activateWindow();
                }
            });
    return false;
}

void escritorio_qt::termina()
{
    pedida = nullptr;
    cierre.start();
}

QSize escritorio_qt::pantalla() const
{
    return pantalla_en_uso().size() * pantalla_en_uso().devicePixelRatio();
}

int escritorio_qt::bits_de_color() const
{
    return pantalla_en_uso().depth();
}

void escritorio_qt::muestra(ventana& modal)
{
    {
        superficie_qt real(modal, ventana_superior());
        modal.activa();
        if (!modal.cerrada())
            real.exec();
    }
    modal.cierra();
    modal.al_cerrar();
}

bool escritorio_qt::avisa(const mensaje& aviso)
{
    bool afirmado = false;
    reloj_real.retiene([&] { afirmado = muestra_mensaje(aviso); });
    return afirmado && !terminando();
}

std::optional<QString> escritorio_qt::elige_fichero(const dialogo_fichero& dialogo)
{
    std::optional<QString> elegido;
    reloj_real.retiene([&] { elegido = pide_fichero(dialogo, [&] { muestra_ayuda(dialogo.ayuda); }); });
    return elegido;
}

void escritorio_qt::muestra_ayuda(const tema_ayuda& tema)
{
    try {
        abre_visor_ayuda(lee_ayuda(carpeta_programa(), tema));
    } catch (const fallo& error) {
        avisa({error.texto(), titulo, mensaje::icono::exclamacion});
    }
}

void escritorio_qt::abre_ajustes_pantalla()
{
    if (!lanza_ajustes_pantalla())
        avisa({"No se encuentra el panel de pantalla de este escritorio.", titulo,
               mensaje::icono::informacion});
}

void escritorio_qt::pita()
{
    QApplication::beep();
}

bool escritorio_qt::corre_otro_de_la_suite(const std::vector<ventana_principal>& principales)
{
    // The mark is taken in one step, so that of two programs started together only one has it; the windows
    // also show a program that takes no mark, such as one of an earlier version.
    return !reserva_escritorio("_ZEMPA_SUITE") || hay_ventana_de(principales);
}

} // namespace zempa
