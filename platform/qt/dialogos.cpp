#include "platform/qt/dialogos.h"

#include "platform/medidas.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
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

namespace {

/// A word longer than a line, such as a long file name, may break anywhere: the box wraps its lines
/// only between words, and would grow wider than the screen.
QString partible(const QString& texto)
{
    constexpr int tramo = 24;
    QString partido;
    int seguidas = 0;
    for (const QChar letra : texto) {
        seguidas = letra.isSpace() ? 0 : seguidas + 1;
        if (seguidas > tramo) {
            partido += QChar(0x200B); // zero width space
            seguidas = 1;
        }
        partido += letra;
    }
    return partido;
}

} // namespace

bool muestra_mensaje(const mensaje& aviso)
{
    constexpr std::array iconos{QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Warning,
                                QMessageBox::Question, QMessageBox::Critical};
    QMessageBox caja(iconos.at(static_cast<size_t>(aviso.señal)), aviso.titulo, partible(aviso.texto),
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

namespace {

/// Qt's dialog reads what stands between double quotes as several names; here a typed name is one name.
class dialogo_de_un_nombre : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    std::optional<QString> elegido;

private:
    void accept() override
    {
        auto* escrito = findChild<QLineEdit*>("fileNameEdit");
        if (!escrito || !escrito->text().contains('"')) {
            QFileDialog::accept();
            if (result() == Accepted)
                elegido = selectedFiles().value(0);
            return;
        }
        // As Qt's dialog does with a name without quotes, in its own words.
        const QFileInfo nombre(directory().absoluteFilePath(escrito->text()));
        if (nombre.isDir()) {
            setDirectory(nombre.absoluteFilePath());
            escrito->clear();
            return;
        }
        const bool abrir = acceptMode() == AcceptOpen;
        if (abrir && !nombre.exists()) {
            QMessageBox::warning(this, windowTitle(),
                                 QFileDialog::tr("%1\nFile not found.\nPlease verify the "
                                                 "correct file name was given.")
                                     .arg(nombre.fileName()));
            return;
        }
        if (!abrir && nombre.exists() &&
            QMessageBox::warning(
                this, windowTitle(),
                QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(nombre.fileName()),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        elegido = nombre.absoluteFilePath();
        // Past the file dialog's own reading of the name, which would split it.
        QDialog::accept(); // NOLINT(bugprone-parent-virtual-call)
    }
};

} // namespace

std::optional<QString> pide_fichero(const dialogo_fichero& dialogo,
                                    const std::function<void()>& al_pedir_ayuda)
{
    static QString ultima_carpeta = QDir::homePath();
    dialogo_de_un_nombre caja(ventana_superior(), dialogo.titulo, ultima_carpeta);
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
    if (caja.exec() != QDialog::Accepted || !caja.elegido)
        return {};
    ultima_carpeta = caja.directory().path();
    return caja.elegido;
}

} // namespace zempa
