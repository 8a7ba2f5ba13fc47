// Message boxes, off screen.

#include "platform/qt/dialogos.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <gtest/gtest.h>

namespace zempa {
namespace {

constexpr QChar corte(0x200B);

/// What a box shows of a text, and what it copies.
struct vista {
    QString texto;
    QString copiado;
    int ancho = 0;
};

vista muestra(const QString& texto)
{
    vista vista;
    QTimer::singleShot(0, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja)
            return;
        vista.texto = caja->text();
        vista.ancho = caja->frameGeometry().width();
        QKeyEvent copia(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
        QApplication::sendEvent(caja, &copia);
        vista.copiado = QApplication::clipboard()->text();
        caja->done(0);
    });
    muestra_mensaje({texto, "ZEMPA", mensaje::icono::exclamacion});
    return vista;
}

TEST(mensajes, a_name_breaks_only_where_it_cannot_fit_after_a_slash_first_and_never_inside_a_letter)
{
    enum class cortes { ninguno, tras_barra, entre_letras };
    const QString carpetas = "/srv/" + QStringList(12, "grupo_de_terapeutas").join('/');
    const struct {
        QString texto;
        cortes donde;
    } casos[]{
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
    const int pantalla = QApplication::primaryScreen()->availableGeometry().width();
    for (const auto& [texto, donde] : casos) {
        SCOPED_TRACE(texto.left(60).toStdString());
        const vista vista = muestra(texto);
        EXPECT_EQ(QString(vista.texto).remove(corte), texto);
        EXPECT_EQ(vista.texto.count(corte) > 0, donde != cortes::ninguno);
        QTextBoundaryFinder letras(QTextBoundaryFinder::Grapheme, texto);
        for (qsizetype i = 0, en_el_texto = 0; i < vista.texto.size(); ++i) {
            if (vista.texto[i] != corte) {
                ++en_el_texto;
                continue;
            }
            letras.setPosition(en_el_texto);
            EXPECT_TRUE(letras.isAtBoundary()) << en_el_texto;
            if (donde == cortes::tras_barra) {
                EXPECT_EQ(texto[en_el_texto - 1], '/') << en_el_texto;
            }
        }
        EXPECT_LE(vista.ancho, pantalla);
        EXPECT_EQ(vista.copiado, texto);
    }
}

} // namespace
} // namespace zempa
