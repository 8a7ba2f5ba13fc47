// Message boxes, off screen.

#include "platform/qt/dialogos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <gtest/gtest.h>

namespace zempa {
namespace {

// Each notice is put up through muestra_mensaje while a callback queued beforehand measures the
// open box, copies its text and presses Enter. What it gathers comes back in a vista, which both
// tests hold against the text they passed in. The first checks where long names may be broken
// across lines, the second that long questions fit on the screen and that Enter gives the expected
// answer.
constexpr QChar corte(0x200B);
// U+200B allows a line break where it stands and U+2060 forbids one. Neither has any width, so the
// tests must look for them by value.
constexpr QChar union_(0x2060);

/// What a box shows of a text, what it copies, where it stands, and what Enter answers.
struct vista {
    QString texto;
    QString copiado;
    QRect caja;
    // In screen coordinates, as the frame in caja is, so that the two can be compared.
    std::vector<QRect> botones;
    int alto_del_texto = 0; ///< Of what shows of it.
    bool afirmado = false;
};

// The callback is queued before the box exists and runs inside the box's own event loop. It writes
// to this function's local by reference, so it relies on muestra_mensaje not returning before the
// box is answered.
vista muestra(const mensaje& aviso)
{
    vista vista;
    QTimer::singleShot(0, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja)
            return;
        vista.texto = caja->text();
        vista.caja = caja->frameGeometry();
        // The label is recognised by carrying the box's own text. Its visible region leaves out
        // what a scrolling parent clips, so a long text measures less than the label's full
        // height.
        for (const QLabel* etiqueta : caja->findChildren<QLabel*>())
            if (etiqueta->isVisible() && etiqueta->text() == caja->text())
                vista.alto_del_texto = etiqueta->visibleRegion().boundingRect().height();
        for (const QAbstractButton* boton : caja->buttons())
            vista.botones.emplace_back(boton->mapToGlobal(QPoint()), boton->size());
        QKeyEvent copia(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
        QApplication::sendEvent(caja, &copia);
        vista.copiado = QApplication::clipboard()->text();
        QKeyEvent intro(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(caja, &intro);
        // A box that Enter did not close is ended here, or the test would wait on it for ever.
        if (caja->isVisible())
            caja->done(0);
    });
    vista.afirmado = muestra_mensaje(aviso);
    return vista;
}

vista muestra(const QString& texto)
{
    return muestra({texto, "ZEMPA", mensaje::icono::exclamacion});
}

/// Not a name, but what opens or closes one.
bool solo_signos(const QString& trozo)
{
    // True for an empty piece as well, so a break right beside a blank or at the end of the text
    // also fails the checks that use this.
    return std::ranges::all_of(trozo, [](QChar letra) { return letra.isPunct(); });
}

TEST(mensajes, a_name_breaks_only_where_it_cannot_fit_after_a_slash_first_and_never_inside_a_letter)
{
    enum class cortes { ninguno, tras_barra, entre_letras };
    // 244 characters without a blank: 5 of "/srv/", 12 names of 19 and the 11 slashes between
    // them.
    const QString carpetas = "/srv/" + QStringList(12, "grupo_de_terapeutas").join('/');
    struct caso {
        QString texto;
        cortes donde;
    };
    std::vector<caso> casos{
        {"No se puede usar «/tmp/x/mala.ZEMPA»: el fichero está vacío.", cortes::ninguno},
        {"No se puede usar «/home/terapeuta/plantillas/Lucia_Fernandez_Garcia.ZEMPA»: no existe.",
         cortes::ninguno},
        {"No se puede usar «" + carpetas + "/ana.ZEMPA»: no existe.", cortes::tras_barra},
        {"No se puede usar «/tmp/" + QString(249, 'a') + ".zempa»: no es una plantilla.",
         cortes::entre_letras},
        // Blanks that hold words together, beyond the basic plane, and a letter followed by its accent.
        {"«" + QStringList(40, "Ana").join(QChar::Nbsp) + "»", cortes::entre_letras},
        {"«" + QString::fromUtf8("\U0001F600").repeated(150) + "»", cortes::entre_letras},
        {"«" + QString::fromUtf8("e\u0301").repeated(300) + "»", cortes::entre_letras},
    };
    // Names of every length over a line and a half, so that one of them would end just before its quote.
    for (int letras = 150; letras < 250; ++letras)
        casos.push_back({"No se puede abrir «/tmp/" + QString(letras, 'a') + ".zempa»: no es una plantilla.",
                         cortes::entre_letras});
    const int pantalla = QApplication::primaryScreen()->availableGeometry().width();
    for (const auto& [texto, donde] : casos) {
        SCOPED_TRACE(texto.left(60).toStdString());
        const vista vista = muestra(texto);
        EXPECT_EQ(QString(vista.texto).remove(corte).remove(union_), texto);
        EXPECT_EQ(vista.texto.count(corte) > 0, donde != cortes::ninguno);
        QTextBoundaryFinder letras(QTextBoundaryFinder::Grapheme, texto);
        // Two positions advance together: i in the shown text, en_el_texto in the original, which
        // has no marks. For «, U+2060, a, U+200B, b the break is met at i = 3 with en_el_texto =
        // 2, between a and b.
        for (qsizetype i = 0, en_el_texto = 0; i < vista.texto.size(); ++i) {
            if (vista.texto[i] == union_)
                continue;
            if (vista.texto[i] != corte) {
                ++en_el_texto;
                continue;
            }
            letras.setPosition(en_el_texto);
            // With the accented letters, boundaries fall at 1, 3, 5 and so on after the opening
            // quote; a break at 2 would part an e from its accent.
            EXPECT_TRUE(letras.isAtBoundary()) << en_el_texto;
            // Neither the quote and the punctuation that close a name nor the quote that opens it stand
            // alone on a line.
            const qsizetype antes = texto.lastIndexOf(' ', en_el_texto - 1) + 1;
            // No further blank gives -1, which mid() then takes as "up to the end".
            const qsizetype despues = texto.indexOf(' ', en_el_texto);
            EXPECT_FALSE(solo_signos(texto.mid(antes, en_el_texto - antes))) << en_el_texto;
            EXPECT_FALSE(solo_signos(texto.mid(en_el_texto, despues < 0 ? -1 : despues - en_el_texto)))
                << en_el_texto;
            if (donde == cortes::tras_barra) {
                EXPECT_EQ(texto[en_el_texto - 1], '/') << en_el_texto;
            }
        }
        EXPECT_LE(vista.caja.width(), pantalla);
        // The clipboard gets the text without the invisible marks, so a path pasted from it still
        // names the file.
        EXPECT_EQ(vista.copiado, texto);
    }
}

TEST(mensajes, a_box_stays_within_the_screen_with_its_question_and_enter_answers_what_keeps_the_work)
{
    const QRect pantalla = QApplication::primaryScreen()->availableGeometry();
    const QString largo = "Ahora la tienen abierta " +
                          QStringList(150, "bea, en el equipo aula-2").join("; ") +
                          ".\n¿Desea guardarlo ahora con otro nombre?";
    // The last two cases share icon and buttons; the extra true in the second is what makes Enter
    // decline.
    const struct {
        mensaje aviso;
        bool afirma;
    } casos[]{
        {{largo, "ZEMPA", mensaje::icono::critico, mensaje::botones::si_no}, true},
        {{"¿Desea empezar una nueva de todas formas?", "ZEMPA", mensaje::icono::pregunta,
          mensaje::botones::aceptar_cancelar, true},
         false},
        {{"¿Realmente quiere salir del programa?", "ZEMPA", mensaje::icono::pregunta,
          mensaje::botones::aceptar_cancelar},
         true},
    };
    for (const auto& [aviso, afirma] : casos) {
        SCOPED_TRACE(aviso.texto.left(60).toStdString());
        const vista vista = muestra(aviso);
        EXPECT_TRUE(pantalla.contains(vista.caja)) << vista.caja.height();
        // What does not fit scrolls, in most of the screen.
        EXPECT_GT(vista.alto_del_texto, aviso.texto == largo ? pantalla.height() / 2 : 0);
        EXPECT_EQ(vista.botones.size(), aviso.respuestas == mensaje::botones::aceptar ? 1U : 2U);
        for (const QRect& boton : vista.botones)
            EXPECT_TRUE(vista.caja.contains(boton));
        EXPECT_EQ(vista.copiado, aviso.texto);
        EXPECT_EQ(vista.afirmado, afirma);
    }
}

} // namespace
} // namespace zempa
