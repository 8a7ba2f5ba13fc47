/*
 * Lets the user page through the sessions of one table and change their settings in drop-down
 * lists. `guardadas` is the store and `filas` its copy in memory; a change goes to the store first
 * and to the copy only if that worked. Whatever the action, `muestra_sesion` then brings the
 * number and the lists up to date from `filas`, at the row `actual`.
 */
#include "shell/editor.h"

#include "platform/qt/dialogos.h"
#include "shell/dialogo_barra.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace zempa {

namespace {

constexpr int contexto_editor = 840;

void pon_color(QWidget& pieza, QPalette::ColorRole papel, const QColor& color)
{
    QPalette colores = pieza.palette();
    colores.setColor(papel, color);
    pieza.setPalette(colores);
}

void pon_letra(QWidget& pieza, double pixeles, bool negrita = false)
{
    QFont letra = pieza.font();
    letra.setPixelSize(a_escala(pixeles));
    letra.setBold(negrita);
    pieza.setFont(letra);
}

class editor : public dialogo_barra {
public:
    /// Throws `fallo` when the table cannot be read.
    editor(estado_programa& estado, const tabla& forma);

    // Needs at least one session in `filas`; `elimina` keeps that true by refusing to drop the
    // last one left.
    int sesion_mostrada() const { return filas[actual].numero; }

private:
    void crea_barra();
    void crea_cabecera();
    void crea_marco();
    QLayout* crea_lista(const lista_editor& ficha);

    /// Places beyond either end stand for that end.
    void muestra_sesion(qsizetype lugar);
    void muestra_ultima() { muestra_sesion(std::ssize(filas) - 1); }
    void elige(const columna& ajuste, int posicion);
    void añade();
    void elimina();

    const reglas_plantillas& reglas;
    // Held by reference, and `listas` is keyed by pointers to its columns, so the table has to
    // outlive the dialog unchanged.
    const tabla& forma;
    // Declared before `filas`, which is initialised from it.
    sesiones guardadas;
    std::vector<sesion> filas;
    qsizetype actual = 0;

    QLabel* n_sesion = new QLabel(this);
    // Holds only the lists that show a stored value; hidden columns and those the table lacks stay
    // out.
    std::map<const columna*, QComboBox*> listas;
};

editor::editor(estado_programa& estado, const tabla& forma)
    : dialogo_barra(estado, estado.plantilla_actual.titulo(), contexto_editor),
      reglas(estado.datos.plantillas.value()), forma(forma),
      guardadas(estado.plantilla_actual.abre_tabla(forma)), filas(guardadas.todas())
{
    pon_color(*this, QPalette::Window, gris_claro);
    pon_color(*this, QPalette::Text, Qt::black); // Also in a list that only shows its value.
    pon_color(*this, QPalette::ButtonText, Qt::black);
    pon_letra(*this, 16);
    crea_barra();
    crea_cabecera();
    crea_marco();
    cuerpo.setSizeConstraint(QLayout::SetFixedSize);
    // Comes last because it writes to the label and the lists that the calls above set up.
    muestra_ultima();
}

void editor::crea_barra()
{
    añade_boton("anadir", "AÑADIR SESIÓN", [this] { añade(); });
    añade_hueco();
    añade_boton("primero", "PRIMERA SESIÓN", [this] { muestra_sesion(0); });
    // On the first session this asks for place -1, which `muestra_sesion` turns into 0, so the
    // button needs no disabling.
    añade_boton("anterior", reglas.pista_anterior, [this] { muestra_sesion(actual - 1); });
    añade_boton("siguiente", "SIGUIENTE", [this] { muestra_sesion(actual + 1); });
    añade_boton("ultimo", reglas.pista_ultima, [this] { muestra_ultima(); });
    añade_hueco();
    añade_boton("eliminar", reglas.pista_eliminar, [this] { elimina(); });
}

void editor::crea_cabecera()
{
    auto* etiqueta_sesion = new QLabel("Sesión Nº: ", this);
    etiqueta_sesion->setAlignment(Qt::AlignRight);
    n_sesion->setObjectName("n_sesion");
    pon_color(*n_sesion, QPalette::WindowText, QColor(200, 0, 0));

    auto* renglon = new QHBoxLayout;
    renglon->setContentsMargins(QMargins() + a_escala(12));
    for (QLabel* mitad : {etiqueta_sesion, n_sesion}) {
        pon_letra(*mitad, 22, mitad == n_sesion);
        renglon->addWidget(mitad, mitad == n_sesion ? 2 : 3);
    }
    cuerpo.addLayout(renglon);
}

void editor::crea_marco()
{
    auto* marco = new QFrame(this);
    marco->setFrameShape(QFrame::StyledPanel);
    auto* rejilla = new QGridLayout(marco);
    rejilla->setContentsMargins(QMargins() + a_escala(16));
    rejilla->setSpacing(a_escala(16));
    // Each side fills one column of the grid from row 0. `x` moves on only in the width call,
    // after all the lists of that side are in.
    for (int x = 0; const auto* lado : {&reglas.listas_izquierda, &reglas.listas_derecha}) {
        for (int y = 0; const lista_editor& ficha : *lado)
            rejilla->addLayout(crea_lista(ficha), y++, x);
        rejilla->setColumnMinimumWidth(x++, a_escala(280));
    }

    auto* opcion_cursor = new QCheckBox("Mostrar puntero de ratón", marco);
    opcion_cursor->setToolTip("MUESTRA/OCULTA EL PUNTERO DEL RATÓN");
    opcion_cursor->setChecked(estado.mostrar_puntero);
    connect(opcion_cursor, &QCheckBox::toggled, [this](bool marcada) { estado.mostrar_puntero = marcada; });
    // `rowCount` is read after the lists are in, so the box lands below the longer of the two
    // columns and spans both.
    rejilla->addWidget(opcion_cursor, rejilla->rowCount(), 0, 1, 2, Qt::AlignCenter);

    auto* margen = new QVBoxLayout;
    margen->setContentsMargins(a_escala(16), 0, a_escala(16), a_escala(16));
    margen->addWidget(marco);
    cuerpo.addLayout(margen);
}

QLayout* editor::crea_lista(const lista_editor& ficha)
{
    // Null when the table has no such column; the list is then shown empty and disabled, so the
    // frame looks the same for every table.
    const columna* ajuste = forma.busca(ficha.columna);
    const auto uso = ajuste ? ajuste->uso : columna::edicion::oculta;
    const bool editable = uso == columna::edicion::editable;

    auto* etiqueta = new QLabel(ficha.etiqueta, this);
    etiqueta->setMargin(a_escala(2));
    etiqueta->setEnabled(editable);
    etiqueta->setAutoFillBackground(editable);
    pon_color(*etiqueta, QPalette::Window, QColor(255, 255, 192));

    auto* lista = new QComboBox(this);
    lista->setObjectName(ficha.columna);
    lista->setMinimumHeight(a_escala(32));
    lista->setEnabled(editable);
    if (!editable)
        pon_color(*lista, QPalette::Button, gris_claro);
    etiqueta->setBuddy(lista);
    if (ajuste) {
        // A setting that the editor never changes still shows what it can hold, with nothing picked.
        lista->addItems(ajuste->lista);
        lista->setCurrentIndex(-1);
    }
    // A read-only column is registered too: its list is disabled but still follows the session on
    // view.
    if (uso != columna::edicion::oculta) {
        // `activated` comes only from the user's choice, not from `setCurrentIndex`, so showing a
        // session never writes to the store.
        connect(lista, &QComboBox::activated, [this, ajuste](int posicion) { elige(*ajuste, posicion); });
        listas[ajuste] = lista;
    }

    auto* pareja = new QVBoxLayout;
    pareja->setSpacing(a_escala(2));
    pareja->addWidget(etiqueta);
    pareja->addWidget(lista);
    return pareja;
}

void editor::muestra_sesion(qsizetype lugar)
{
    // With three sessions, place 3 becomes 2 and place -1 becomes 0. An empty `filas` would give
    // the clamp an upper bound below its lower one, which it does not allow.
    actual = std::clamp<qsizetype>(lugar, 0, std::ssize(filas) - 1);
    n_sesion->setNum(sesion_mostrada());
    for (const auto& [ajuste, lista] : listas)
        lista->setCurrentIndex(ajuste->posicion_de(filas[actual][ajuste->nombre]));
}

void editor::elige(const columna& ajuste, int posicion)
{
    const int valor = ajuste.valor_de(posicion);
    // The copy changes only when the write succeeds, so `filas` never holds a value that the store
    // refused.
    if (estado.intenta([&] { guardadas.escribe_ajuste(sesion_mostrada(), ajuste.nombre, valor); }))
        filas[actual].ajustes[ajuste.nombre] = valor;
    // After a failure the list goes back to what is stored.
    muestra_sesion(actual);
}

void editor::añade()
{
    // The rows are read again because the new session's values come from the store. If adding
    // throws, neither `filas` nor the view has changed.
    estado.intenta([this] {
        guardadas.añade();
        filas = guardadas.todas();
        muestra_ultima();
    });
}

void editor::elimina()
{
    // Only the last session can go, so the question is asked with it in view; after No the session on view
    // is again the one that the activities would use.
    const qsizetype antes = actual;
    muestra_ultima();
    if (!estado.avisa("¿Está seguro de querer borrar los datos de la sesión?", mensaje::icono::critico,
                      mensaje::botones::si_no)) {
        muestra_sesion(antes);
        return;
    }
    // `filas` drops its last row only after the store has done so, which saves reading them all
    // again.
    if (filas.size() == 1)
        estado.avisa("Es imposible borrar la sesión 1, debe haber almenos una sesión",
                     mensaje::icono::critico);
    else if (estado.intenta([this] { guardadas.elimina_ultima(); }))
        filas.pop_back();
    // After a removal `actual` points one past the end: with three sessions it was 2, and the last
    // row is now 1.
    muestra_ultima();
}

} // namespace

void abre_editor(estado_programa& estado, const tabla& forma)
{
    // The dialog's constructor may throw, so it is built inside `intenta`; `sesion_actual` then
    // keeps its value. The result of `exec` is not used, since changes are already stored and Esc
    // counts the same as ACABAR.
    estado.intenta([&] {
        editor dialogo(estado, forma);
        dialogo.exec();
        estado.sesion_actual = dialogo.sesion_mostrada();
    });
}

} // namespace zempa
