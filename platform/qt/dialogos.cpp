#include "platform/qt/dialogos.h"

#include "platform/medidas.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <array>

namespace zempa {

QWidget* ventana_superior()
{
    return QApplication::activeModalWidget();
}

int a_escala(double pixeles)
{
    const QScreen* pantalla =
        ventana_superior() ? ventana_superior()->screen() : QApplication::primaryScreen();
    return qRound(pixeles * twips_por_pixel * escala_de(pantalla->size()));
}

bool muestra_mensaje(const mensaje& aviso)
{
    constexpr std::array iconos{QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Warning,
                                QMessageBox::Question, QMessageBox::Critical};
    QMessageBox caja(iconos.at(static_cast<size_t>(aviso.señal)), aviso.titulo, aviso.texto,
                     QMessageBox::NoButton, ventana_superior());
    caja.setTextFormat(Qt::PlainText);
    const bool si_no = aviso.respuestas == mensaje::botones::si_no;
    QPushButton* afirma = caja.addButton(si_no ? "&Sí" : "Aceptar", QMessageBox::AcceptRole);
    caja.setDefaultButton(afirma);
    if (aviso.respuestas != mensaje::botones::aceptar)
        caja.addButton(si_no ? "&No" : "Cancelar", QMessageBox::RejectRole);
    caja.exec();
    return caja.clickedButton() == afirma;
}

std::optional<QString> pide_fichero(const dialogo_fichero& dialogo,
                                    const std::function<void()>& al_pedir_ayuda)
{
    static QString ultima_carpeta = QDir::homePath();
    QFileDialog caja(ventana_superior(), dialogo.titulo, ultima_carpeta);
    // Qt's own dialog can take a help button, matches any case, and never adds an extension.
    caja.setOption(QFileDialog::DontUseNativeDialog);
    caja.setNameFilter(dialogo.filtro.section('|', 0, 0) + " (" + dialogo.filtro.section('|', 1) + ")");
    const bool abrir = dialogo.proposito == dialogo_fichero::uso::abrir;
    caja.setAcceptMode(abrir ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    caja.setFileMode(abrir ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    caja.setWindowFlags(Qt::Dialog | solo_titulo_y_cierre);
    caja.resize(a_escala(640), a_escala(420));
    // The detailed view has columns that are cut, and not in Spanish.
    caja.setViewMode(QFileDialog::List);
    if (auto* paneles = caja.findChild<QSplitter*>())
        paneles->setSizes({a_escala(130), a_escala(490)});
    if (auto* botones = caja.findChild<QDialogButtonBox*>()) {
        QPushButton* ayuda = botones->addButton("Ayuda", QDialogButtonBox::HelpRole);
        ayuda->setShortcut(Qt::Key_F1);
        QObject::connect(ayuda, &QPushButton::clicked, al_pedir_ayuda);
    }
    if (caja.exec() != QDialog::Accepted)
        return {};
    ultima_carpeta = caja.directory().path();
    return caja.selectedFiles().value(0);
}

} // namespace zempa
