#include "platform/qt/dialogos.h"

#include "platform/medidas.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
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

constexpr QChar corte(0x200B);  // zero width space: a line may break there
constexpr QChar union_(0x2060); // word joiner: it may not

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
/// and a piece still too wide between two letters, as late as the line allows; never within the
/// punctuation that opens it, up to `cabeza`, nor within that which closes it, from `cola`.
QString parte_palabra(const QString& palabra, qsizetype cabeza, qsizetype cola, const QFontMetrics& medida,
                      int ancho)
{
    const auto se_parte = [&](qsizetype en) { return cabeza == cola || (en > cabeza && en < cola); };
    QString partida;
    for (qsizetype inicio = 0; inicio < palabra.size();) {
        qsizetype fin = inicio;
        do {
            const qsizetype barra = palabra.indexOf('/', fin);
            fin = barra < 0 ? palabra.size() : barra + 1;
        } while (fin < palabra.size() && !se_parte(fin));
        const QString tramo = palabra.mid(inicio, fin - inicio);
        // A letter may be several characters: an accent that follows it, or one beyond the basic plane.
        QTextBoundaryFinder letras(QTextBoundaryFinder::Grapheme, tramo);
        qsizetype desde = 0;
        qsizetype anterior = 0; // the last place where it may break
        for (qsizetype limite = letras.toNextBoundary(); limite > 0; limite = letras.toNextBoundary()) {
            if (anterior > desde && medida.horizontalAdvance(tramo.mid(desde, limite - desde)) > ancho) {
                partida += tramo.mid(desde, anterior - desde) + corte;
                desde = anterior;
            }
            if (se_parte(inicio + limite))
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
        // The quotes and the punctuation that open and close a name stay with its first and its last
        // letter: "«/" alone at the end of a line, or "»:" at the start of one, would name nothing.
        qsizetype cabeza = 0;
        while (cabeza < palabra.size() && palabra[cabeza].isPunct())
            ++cabeza;
        qsizetype cola = palabra.size();
        while (cola > cabeza && palabra[cola - 1].isPunct())
            --cola;
        QString partida = medida.horizontalAdvance(palabra) > ancho
                              ? parte_palabra(palabra, cabeza, cola, medida, ancho)
                              : palabra;
        // Qt itself would break after a `/`.
        if (cabeza > 0 && cabeza < cola)
            partida.insert(cabeza, union_);
        partido += partida;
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

    void showEvent(QShowEvent* evento) override
    {
        QMessageBox::showEvent(evento);
        cabe_en_la_pantalla();
    }

    /// A text too long for the screen scrolls, so that its question and the buttons stay on the screen. The
    /// box sizes itself to what its layout shows.
    void cabe_en_la_pantalla()
    {
        auto* etiqueta = findChild<QLabel*>("qt_msgbox_label");
        const QRect pantalla = screen()->availableGeometry();
        // The window manager may not have framed it yet.
        const int marco = std::max(frameGeometry().height() - height(),
                                   style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
        // With a title bar's height to spare.
        const int sobra = height() + 2 * marco - pantalla.height();
        if (sobra <= 0 || !etiqueta || !layout())
            return;
        // A label of its own, which the box does not unwrap while it measures itself.
        auto* propia = new QLabel(etiqueta->text());
        propia->setTextFormat(Qt::PlainText);
        propia->setWordWrap(true);
        propia->setContentsMargins(etiqueta->contentsMargins());
        auto* desplazable = new QScrollArea(this);
        desplazable->setFrameShape(QFrame::NoFrame);
        desplazable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        desplazable->setWidgetResizable(true);
        desplazable->setWidget(propia);
        const int barra = desplazable->verticalScrollBar()->sizeHint().width();
        desplazable->setFixedSize(etiqueta->width() + barra, etiqueta->height() - sobra);
        delete layout()->replaceWidget(etiqueta, desplazable);
        etiqueta->hide();
        desplazable->show();
        QEvent medida(QEvent::LayoutRequest);
        QMessageBox::event(&medida);
        move(pantalla.left() + (pantalla.width() - width()) / 2, pantalla.top() + marco / 2);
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
    if (aviso.respuestas != mensaje::botones::aceptar) {
        QPushButton* niega = caja.addButton(si_no ? "&No" : "Cancelar", QMessageBox::RejectRole);
        if (aviso.niega_por_defecto)
            caja.setDefaultButton(niega);
    }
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
