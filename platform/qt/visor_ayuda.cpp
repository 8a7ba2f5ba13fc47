/*
 * Shows a help text written in Markdown in a modal window of its own. The text is loaded first and
 * then dressed by `compone`, which works on the blocks that loading has made. `abre_visor_ayuda`
 * returns as soon as the window is shown, and the window frees itself, with all it holds, when it
 * closes.
 */
#include "platform/qt/dialogos.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace zempa {

namespace {

constexpr QRgb color_titulos = qRgb(0, 72, 168);

/// Qt sets Markdown tight and all in black, and has no style sheet for it.
void compone(QTextDocument& documento)
{
    documento.setDocumentMargin(a_escala(20));
    documento.setIndentWidth(a_escala(24));
    for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next()) {
        QTextCursor cursor(bloque);
        QTextBlockFormat parrafo = bloque.blockFormat();
        const int nivel = parrafo.headingLevel();
        // Only headings below the first level get room above; the title and plain paragraphs get
        // none.
        parrafo.setTopMargin(a_escala(nivel > 1 ? 18 : 0));
        parrafo.setBottomMargin(a_escala(bloque.textList() ? 5 : 9));
        parrafo.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
        cursor.setBlockFormat(parrafo);
        // Level 0 is text that is not a heading: it gets the spacing and keeps its letters.
        if (nivel == 0)
            continue;

        QTextCharFormat letra;
        // Set as a property because QTextCharFormat has a setter for points only.
        letra.setProperty(QTextFormat::FontPixelSize, a_escala(nivel == 1 ? 24 : nivel == 2 ? 17 : 15));
        letra.setFontWeight(QFont::Bold);
        letra.setForeground(QColor(color_titulos));
        // The format applies to a selection, so the cursor is stretched over the whole block
        // first. `setCharFormat` replaces the old format, emphasis inside the heading included.
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.setCharFormat(letra);
    }
}

} // namespace

void abre_visor_ayuda(const QString& markdown)
{
    auto* visor = new QDialog(ventana_superior(), Qt::Dialog | solo_titulo_y_cierre);
    visor->setAttribute(Qt::WA_DeleteOnClose);
    visor->setWindowTitle("Ayuda de ZEMPA");
    // The activity below may be hiding the pointer.
    visor->setCursor(Qt::ArrowCursor);
    visor->resize(a_escala(720), a_escala(520));
    // Uses the size just set, so `resize` has to come first.
    visor->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, visor->size(),
                                           visor->screen()->availableGeometry()));

    auto* texto = new QTextBrowser(visor);
    // A click on a link leaves the text where it is instead of loading another page.
    texto->setOpenLinks(false);
    // Without a text cursor, the arrows scroll.
    texto->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont letra = texto->font();
    letra.setPixelSize(a_escala(14));
    texto->setFont(letra);
    texto->document()->setMarkdown(markdown,
                                   {QTextDocument::MarkdownDialectGitHub, QTextDocument::MarkdownNoHTML});
    // After `setMarkdown`, which replaces the whole content and its formats with it.
    compone(*texto->document());
    texto->moveCursor(QTextCursor::Start);

    auto* botones = new QDialogButtonBox(visor);
    botones->addButton("Cerrar", QDialogButtonBox::RejectRole);
    // `reject` ends the dialog, and with WA_DeleteOnClose that also deletes it.
    QObject::connect(botones, &QDialogButtonBox::rejected, visor, &QDialog::reject);
    auto* columna = new QVBoxLayout(visor);
    columna->addWidget(texto);
    columna->addWidget(botones);
    texto->setFocus();
    // Before `show`, since a change of modality does not take effect on a visible window. Unlike
    // `exec`, `show` does not wait, so the caller goes on while the help is open.
    visor->setModal(true);
    visor->show();
}

} // namespace zempa
