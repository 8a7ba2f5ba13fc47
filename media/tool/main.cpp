#include "media/tool/construccion.h"
#include "media/tool/ficheros.h"
#include "media/tool/hoja.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <iostream>

namespace {

/// libpng's notes on the colour profiles of some packaged pictures, which the tool does not read.
void sin_notas_de_perfiles(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (!texto.contains("iCCP"))
        std::cerr << qPrintable(qFormatLogMessage(tipo, contexto, texto)) << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Warnings about the desktop and about colour profiles, for which the tool has no use.
    QLoggingCategory::setFilterRules("default.warning=false\nqt.gui.icc=false");
    qInstallMessageHandler(sin_notas_de_perfiles);
    const QGuiApplication aplicacion(argc, argv);
    const QStringList a = QGuiApplication::arguments();
    try {
        if (a.value(1) == "build")
            media::construye(a.mid(2));
        else if (a.value(1) == "sheet" && a.size() > 2)
            std::cout << qPrintable(media::escribe_hojas(a[2], QColor(a.value(3, "black")), a.value(4, "*"))
                                        .join('\n'))
                      << '\n';
        else
            throw media::error("usage: zempa_media build [program...]\n"
                               "       zempa_media sheet <set> [background] [wildcard]");
    } catch (const media::error& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
}
