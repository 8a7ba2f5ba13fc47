#pragma once

#include "platform/escritorio.h"
#include "platform/qt/cierre_bloqueado.h"
#include "platform/qt/reloj_qt.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <thread>

class QApplication;

namespace zempa {

/// The real desktop, and the application object behind it.
class escritorio_qt : public QObject, public escritorio {
public:
    /// `programa` names the program to the desktop; `titulo` heads the desktop's own messages.
    escritorio_qt(int& argc, char** argv, const QString& programa, QString titulo);
    ~escritorio_qt() override;

    reloj& tiempo() { return reloj_real; }
    /// Where the files that come with the program are: beside it, or, installed in <prefix>/lib/zempa, in
    /// <prefix>/share/zempa.
    static QString carpeta_programa();
    /// This desktop's, the same for every program that the user starts on it, as a part of a file name.
    static QString nombre_del_escritorio();

    QSize pantalla() const override;
    int bits_de_color() const override;
    void muestra(ventana& modal) override;
    bool avisa(const mensaje& aviso) override;
    std::optional<QString> elige_fichero(const dialogo_fichero& dialogo) override;
    void muestra_ayuda(const tema_ayuda& tema) override;
    void abre_ajustes_pantalla() override;
    void pita() override;
    bool corre_otro_de_la_suite(const std::vector<ventana_principal>& principales) override;
    void pon_icono(const QImage& icono) override;
    bool terminando() const override { return cierre.isActive(); }

private:
    bool eventFilter(QObject* destino, QEvent* evento) override;
    /// Closes every window, each in its own way, without a question.
    void termina();

    /// Reading the font configuration takes about as long as connecting to the display, and the first text
    /// would wait for it: it is read meanwhile.
    std::jthread lector_fuentes;
    std::unique_ptr<QApplication> aplicacion;
    reloj_qt reloj_real;
    QString titulo;
    /// Once started, it closes the window in front again and again, so that each ends in its own way.
    QTimer cierre;
    /// Where `cierre` stops, to ask that window to close as its close box would; null when the program ends.
    QPointer<QWidget> pedida;
    cierre_bloqueado vigia{[this](QWidget& ventana) {
        if (!cierre.isActive())
            pedida = &ventana;
        cierre.start();
    }};
};

} // namespace zempa
