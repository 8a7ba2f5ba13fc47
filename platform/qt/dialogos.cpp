#include "platform/qt/dialogos.h"

#include "platform/medidas.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTextBoundaryFinder>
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

constexpr QChar corte(0x200B); // zero width space: a line may break there

/// The widest that a line of a message can be. Qt widens a box to its widest word up to a limit of its
/// own, and past it breaks every line anywhere.
int linea_mas_ancha(const QWidget& caja)
{
    const int pantalla = caja.screen()->availableGeometry().width();
    const int tope = pantalla <= 1024 ? pantalla : std::min(pantalla - 480, 1000);
    // Less the margins, the icon and the gaps beside it, with room to spare.
    const QStyle* estilo = caja.style();
    return tope - 2 * estilo->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &caja) -
           4 * estilo->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, &caja);
}

/// Breaks a word that is wider than a line, such as a long file name, where it must: after each `/`,
/// and a piece still too wide between two letters, as late as the line allows.
QString parte_palabra(const QString& palabra, const QFontMetrics& medida, int ancho)
{
    QString partida;
    for (qsizetype inicio = 0; inicio < palabra.size();) {
        const qsizetype barra = palabra.indexOf('/', inicio);
        const qsizetype fin = barra < 0 ? palabra.size() : barra + 1;
        const QString tramo = palabra.mid(inicio, fin - inicio);
        // A letter may be several characters: an accent that follows it, or one beyond the basic plane.
        QTextBoundaryFinder letras(QTextBoundaryFinder::Grapheme, tramo);
        qsizetype desde = 0;
        qsizetype anterior = 0;
        for (qsizetype limite = letras.toNextBoundary(); limite > 0; limite = letras.toNextBoundary()) {
            if (anterior > desde && medida.horizontalAdvance(tramo.mid(desde, limite - desde)) > ancho) {
                partida += tramo.mid(desde, anterior - desde) + corte;
                desde = anterior;
            }
            anterior = limite;
        }
        partida += tramo.mid(desde);
        if (fin < palabra.size())
            partida += corte;
        inicio = fin;
    }
    return partida;
}

/// A blank where a line may end: not one of those that hold their neighbours together.
bool separa(QChar letra)
{
    return letra.isSpace() && letra != QChar::Nbsp && letra != QChar(0x2007) && letra != QChar(0x202F);
}

/// The box wraps its lines only between words, and would grow wider than the screen for a longer one.
QString partible(const QString& texto, const QFontMetrics& medida, int ancho)
{
    QString partido;
    for (qsizetype inicio = 0; inicio < texto.size();) {
        qsizetype fin = inicio;
        while (fin < texto.size() && !separa(texto[fin]))
            ++fin;
        const QString palabra = texto.mid(inicio, fin - inicio);
        partido +=
            medida.horizontalAdvance(palabra) > ancho ? parte_palabra(palabra, medida, ancho) : palabra;
        for (inicio = fin; inicio < texto.size() && separa(texto[inicio]); ++inicio)
            partido += texto[inicio];
    }
    return partido;
}

/// A message box whose long words break where they must, and whose text Ctrl+C copies as it is.
class caja_mensaje : public QMessageBox {
public:
    caja_mensaje(Icon icono, const QString& titulo, const QString& texto, QWidget* padre)
        : QMessageBox(icono, titulo, {}, NoButton, padre), texto(texto)
    {
        setTextFormat(Qt::PlainText);
        setText(partible(texto, fontMetrics(), linea_mas_ancha(*this)));
    }

private:
    void keyPressEvent(QKeyEvent* evento) override
    {
        if (evento->matches(QKeySequence::Copy))
            QApplication::clipboard()->setText(texto);
        else
            QMessageBox::keyPressEvent(evento);
    }

    QString texto;
};

} // namespace

bool muestra_mensaje(const mensaje& aviso)
{
    constexpr std::array iconos{QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Warning,
                                QMessageBox::Question, QMessageBox::Critical};
    caja_mensaje caja(iconos.at(static_cast<size_t>(aviso.señal)), aviso.titulo, aviso.texto,
                      ventana_superior());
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
