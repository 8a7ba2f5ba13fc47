// The editor and the summary, off screen.

#include "shell/editor.h"
#include "shell/grafico.h"
#include "shell/resumen.h"
#include "shell/tecnico.h"
#include "tests/shell/averia.h"
#include "tests/shell/despacho.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <ranges>

namespace zempa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

/// The modal dialog that is open.
struct dialogo {
    // Bound when the object is made, so one can only be made while a modal dialog is open: with
    // none, `activeModalWidget` gives null.
    QWidget& ventana = *QApplication::activeModalWidget();

    // Buttons are known by their tooltip. Null means that no button has it, which lets a test
    // check that one is absent.
    QAbstractButton* busca(const QString& pista) const
    {
        const auto botones = ventana.findChildren<QAbstractButton*>();
        const auto hallado = std::ranges::find(botones, pista, &QWidget::toolTip);
        return hallado == botones.end() ? nullptr : *hallado;
    }
    void boton(const QString& pista) const
    {
        // A failed assertion leaves only this helper: the steps that follow in the test still run.
        ASSERT_NE(busca(pista), nullptr) << pista.toStdString();
        busca(pista)->click();
    }
    static void teclea(QWidget& destino, int codigo)
    {
        // `sendEvent` delivers the key before it returns, so a test can check its effect on the
        // next line.
        QKeyEvent pulsacion(QEvent::KeyPress, codigo, Qt::NoModifier);
        QApplication::sendEvent(&destino, &pulsacion);
    }

    QComboBox& lista(const QString& nombre) const { return *ventana.findChild<QComboBox*>(nombre); }
    int sesion() const { return ventana.findChild<QLabel*>("n_sesion")->text().toInt(); }

    grafico& lienzo() const
    {
        // Only direct children of the window are looked at, so a chart nested in another widget
        // would not be found.
        for (QObject* pieza : ventana.children())
            if (auto* hallado = dynamic_cast<grafico*>(pieza))
                return *hallado;
        throw std::logic_error("no chart");
    }
    std::vector<std::optional<double>> valores() const
    {
        std::vector<std::optional<double>> todos;
        for (const auto& barra : lienzo().datos().barras)
            todos.push_back(barra.valor);
        return todos;
    }
};

// `abre` blocks in the dialog's own event loop, so the steps must be queued before it is called.
// The timer, set to zero, fires once that loop runs, plays `juega` with the dialog open and then
// closes it, which lets `abre` return. If no dialog opens, nothing runs the timer: it is still
// active afterwards, and the test fails instead of passing with its steps unplayed.
void con_dialogo(const std::function<void()>& abre, const std::function<void(const dialogo&)>& juega)
{
    QTimer turno;
    turno.setSingleShot(true);
    turno.callOnTimeout([&] {
        const dialogo abierto;
        juega(abierto);
        abierto.ventana.close();
    });
    turno.start(0);
    abre();
    EXPECT_FALSE(turno.isActive()) << "no dialog opened";
}

void con_editor(banco& b, const QString& nombre, const std::function<void(const dialogo&)>& juega)
{
    con_dialogo([&] { abre_editor(b.estado, tabla_llamada(nombre)); }, juega);
}

// Activities are numbered from 1 and the catalogue from 0, so activity 5 is entry 4.
void con_resumen(banco& b, int actividad, const std::function<void(const dialogo&)>& juega)
{
    con_dialogo([&] { abre_resumen(b.estado, b.datos.catalogo.at(actividad - 1)); }, juega);
}

TEST(editor, each_activity_offers_its_own_lists)
{
    // The initial of each list's column, left column first: capital if editable, small if only shown.
    const std::vector<std::pair<programa, QStringList>> casos{
        {zempa0(), {"DC", "DTC", "DTFCEC", "DTE", "DT", "DT", "DTFR", "DC", "DE"}},
        {zempa1(), {"DTFE", "DTFE", "DTFE", "DTFE", "dTDFE"}},
        {zempa2(), {"DTPFE", "DTFE", "TFER", "TFER"}},
        {zempa3(), {"DTfET", "DTOf", "D"}}};
    for (const auto& [tablas, esperadas] : casos) {
        banco b(tablas);
        QStringList ofrecidas;
        for (const actividad& ficha : tablas.catalogo)
            con_editor(b, ficha.nombre_tabla, [&](const dialogo& d) {
                // An enabled "dificultad" adds "D", a disabled one with an entry picked adds "d",
                // and a list with nothing picked adds no letter. `findChildren` gives the lists in
                // the order of the children, so that order counts in the comparison too.
                QString& iniciales = ofrecidas.emplace_back();
                for (const QComboBox* lista : d.ventana.findChildren<QComboBox*>())
                    if (const QChar inicial = lista->objectName()[0]; lista->currentIndex() >= 0)
                        iniciales += lista->isEnabled() ? inicial.toUpper() : inicial;
            });
        EXPECT_EQ(ofrecidas, esperadas);
    }
}

TEST(editor, a_setting_it_never_changes_shows_its_entries_unpicked_and_disabled)
{
    banco b(zempa0());
    con_editor(b, "fijacion", [](const dialogo& d) {
        const QComboBox& posicion = d.lista("posicion");
        QStringList entradas;
        for (int i = 0; i < posicion.count(); ++i)
            entradas += posicion.itemText(i);
        EXPECT_EQ(entradas, QStringList({"Fija", "Móvil"}));
        EXPECT_EQ(posicion.currentIndex(), -1);
        EXPECT_FALSE(posicion.isEnabled());
    });
}

TEST(editor, picks_are_stored_at_once_in_the_session_shown_which_becomes_the_current_one)
{
    banco b(zempa0());
    con_editor(b, "emparejamientos", [&](const dialogo& d) {
        d.boton("AÑADIR SESIÓN");
        d.boton("AÑADIR SESIÓN");
        // Two sessions added to the first make three, with the last in view, so this press has
        // nowhere to go and must stay on 3.
        d.boton("SIGUIENTE");
        EXPECT_EQ(d.sesion(), 3);
        d.boton("ANTERIOR");
        dialogo::teclea(d.lista("estimulos"), Qt::Key_End);
        dialogo::teclea(d.lista("dificultad"), Qt::Key_Down);
        // Read from the table while the dialog is still open: a pick kept back until closing would
        // fail here.
        EXPECT_EQ(b.tabla_de(9).busca_sesion(2)["estimulos"], 108);
        EXPECT_EQ(b.tabla_de(9).busca_sesion(2)["dificultad"], 2);

        d.boton("PRIMERA SESIÓN");
        d.boton("ANTERIOR");
        EXPECT_EQ(d.sesion(), 1);
        // Session 1 keeps its own value, which shows that the picks above went to session 2 alone
        // and that the lists are filled again at each move.
        EXPECT_EQ(d.lista("estimulos").currentText(), "3");
        d.boton("SIGUIENTE");
        EXPECT_EQ(d.lista("estimulos").currentText(), "108");

        d.boton("MUESTRA/OCULTA EL PUNTERO DEL RATÓN");
        dialogo::teclea(d.lista("estimulos"), Qt::Key_F1);
        dialogo::teclea(d.lista("estimulos"), Qt::Key_Escape);
        EXPECT_FALSE(d.ventana.isVisible());
    });
    EXPECT_EQ(b.estado.sesion_actual, 2);
    EXPECT_TRUE(b.estado.mostrar_puntero);
    EXPECT_THAT(b.mesa.ayudas, ElementsAre(tema_ayuda{"general.hlp", 840}));

    // The same button now turns the pointer off, as the state outlives the dialog. The current
    // session goes from 2 to 3 with no move made, because the editor opens at the highest session
    // and not at the one last used.
    con_editor(b, "emparejamientos",
               [](const dialogo& d) { d.boton("MUESTRA/OCULTA EL PUNTERO DEL RATÓN"); });
    EXPECT_EQ(b.estado.sesion_actual, 3);
    EXPECT_FALSE(b.estado.mostrar_puntero);
}

TEST(editor, deleting_asks_takes_the_highest_session_and_spares_the_first)
{
    banco b(zempa2());
    b.tabla_de(2).añade();
    b.tabla_de(2).añade();
    con_editor(b, "rasgos", [&](const dialogo& d) {
        // The question is asked with the session that would go in view; No goes back to the one shown.
        std::vector<int> a_la_vista;
        // Notes which session is in view at the moment each question is asked, since the answer
        // may change it at once.
        b.mesa.al_avisar = [&](const mensaje&) { a_la_vista.push_back(d.sesion()); };
        d.boton("PRIMERA SESIÓN");
        d.boton("ELIMINAR SESIÓN");
        // The bench answers No until `afirma` is set, so nothing is gone yet.
        EXPECT_EQ(b.tabla_de(2).todas().size(), 3);
        EXPECT_EQ(d.sesion(), 1);
        b.mesa.afirma = true;
        d.boton("ELIMINAR SESIÓN");
        EXPECT_THAT(a_la_vista, ElementsAre(3, 3));
        EXPECT_EQ(d.sesion(), 2);
        EXPECT_EQ(b.tabla_de(2).todas().back().numero, 2);
        d.boton("ELIMINAR SESIÓN");
        // Reading the messages also empties them, which drops the three questions asked so far and
        // leaves the next check with those of one press.
        b.mensajes();
        // Only session 1 is left. The question still comes first, and the refusal follows the Yes.
        d.boton("ELIMINAR SESIÓN");
        EXPECT_THAT(b.mensajes(),
                    ElementsAre("¿Está seguro de querer borrar los datos de la sesión?",
                                "Es imposible borrar la sesión 1, debe haber almenos una sesión"));
        // The callback refers to `d` and `a_la_vista`, which end with this block, while the bench
        // lives on.
        b.mesa.al_avisar = nullptr;
    });
    EXPECT_EQ(b.tabla_de(2).todas().size(), 1);
}

TEST(editor, a_change_that_cannot_be_stored_is_reported_and_not_shown)
{
    banco b(zempa2());
    b.tabla_de(2).añade();
    b.mesa.afirma = true;
    con_editor(b, "rasgos", [&](const dialogo& d) {
        // Made once the dialog is open, so that the editor could read its table. From here to the
        // end of the block each counted call fails.
        const averia disco(1, averia::duracion::permanente);
        dialogo::teclea(d.lista("tamaño"), Qt::Key_Down);
        // The list goes back to the stored value after the failed change, so that it doesn't show
        // a pick the table lacks.
        EXPECT_EQ(d.lista("tamaño").currentText(), "Más grande");
        d.boton("AÑADIR SESIÓN");
        d.boton("ELIMINAR SESIÓN");
        EXPECT_EQ(d.sesion(), 2);
    });
    // One report for each of the three actions: the pick, the added session and the deletion. The
    // question before the deletion doesn't match the filter.
    EXPECT_EQ(b.mensajes().filter("copia de trabajo").size(), 3);

    // With the working copy cut to nothing, neither window can read its table. Both are opened
    // directly and not through `con_dialogo`, as each must report and return: a dialog that did
    // open would hold the test here. The current session stays at 2.
    QFile::resize(b.carpeta.filePath(nombre_copia_trabajo), 0);
    abre_editor(b.estado, tabla_llamada("rasgos"));
    abre_resumen(b.estado, b.datos.catalogo[1]);
    EXPECT_EQ(b.mensajes().filter("copia de trabajo").size(), 2);
    EXPECT_EQ(b.estado.sesion_actual, 2);
}

TEST(editor, its_changes_reach_a_named_template_when_it_closes)
{
    banco b(zempa1());
    const QString ana = b.carpeta.filePath("ana.ZEMPA");
    b.estado.plantilla_actual.graba_plantilla(ana);
    b.mesa.al_mostrar = [&](ventana&) {
        // Two modal windows are nested here: EDITAR is pressed while the technician window is
        // shown, and the timer plays the editor that it opens.
        con_dialogo([&] { b.boton("EDITAR"); }, [](const dialogo& d) { d.boton("AÑADIR SESIÓN"); });
    };
    tecnico ventana_tecnico(b.estado, tabla_llamada("seme_externas"));
    b.mesa.muestra(ventana_tecnico);
    // Loading the named file replaces the working copy, so the second session can only come from
    // the file itself.
    b.estado.plantilla_actual.carga_plantilla(ana);
    EXPECT_EQ(b.tabla_de(3).todas().size(), 2);
}

TEST(resumen, it_charts_trials_or_percentages_and_remembers_only_which)
{
    banco b(zempa0());
    // Each pair is hits and trials at level 2. {4, 5} charts as 5 trials or 80 per cent, {1, 1} as
    // 1 or 100, {0, 3} as 3 or 0, and {0, 0} as no value at all, since there is nothing to divide
    // by. Session 1 is already there, so a session is added only from the second pair on.
    for (int numero = 1; const cuenta total : {cuenta{4, 5}, cuenta{0, 0}, cuenta{1, 1}, cuenta{0, 3}}) {
        if (numero > 1)
            b.tabla_de(5).añade();
        b.tabla_de(5).guarda_sesion(numero++, {{2, total}});
    }
    con_resumen(b, 5, [&](const dialogo& d) {
        // The chart has no bars until a level is chosen.
        EXPECT_TRUE(d.valores().empty());
        EXPECT_TRUE(d.busca("NIVEL 5") && !d.busca("NIVEL 6"));
        d.boton("NIVEL 2");
        EXPECT_EQ(d.lienzo().datos().titulo_eje, "Número de ensayos");
        EXPECT_THAT(d.valores(), ElementsAre(Optional(5), std::nullopt, Optional(1), Optional(3)));
        d.boton("ENSAYOS/ACIERTOS");
        const QImage plano = d.lienzo().grab().toImage();
        d.boton("ASPECTOS DEL GRAFICO");
        EXPECT_NE(d.lienzo().grab().toImage(), plano);
        EXPECT_THAT(d.valores(), ElementsAre(Optional(80), std::nullopt, Optional(100), Optional(0)));
        d.boton("AYUDA");
    });
    EXPECT_THAT(b.mesa.ayudas, ElementsAre(tema_ayuda{"general.hlp", 40}));
    // A single press gives relief, so the chart had opened flat again, and the level is back at 1.
    // Only the choice of percentages was kept from the first opening.
    con_resumen(b, 5, [](const dialogo& d) {
        d.boton("ASPECTOS DEL GRAFICO");
        EXPECT_EQ(d.lienzo().datos().titulo_eje, "Porcentaje de aciertos");
        EXPECT_EQ(d.lienzo().datos().subtitulo, "Nivel 1");
        EXPECT_TRUE(d.lienzo().datos().en_relieve);
    });
}

/// The share of the chart's middle row that a bar colours.
double coloreado_en_medio(grafico& lienzo)
{
    // Counts the saturated pixels of one row: over 128 of 255 means a bar's colour, which leaves
    // out greys, black and white. The factor 1.0 keeps the division from being one of integers,
    // which would give 0 for any share below 1.
    const QImage imagen = lienzo.grab().toImage();
    int coloreados = 0;
    for (int x = 0; x < imagen.width(); ++x)
        coloreados += imagen.pixelColor(x, imagen.height() / 2).hsvSaturation() > 128;
    return 1.0 * coloreados / imagen.width();
}

TEST(resumen, the_chart_draws_whatever_numbers_it_is_given)
{
    constexpr double infinito = std::numeric_limits<double>::infinity();
    datos_grafico datos{
        .titulo = "CAMBIO DE MIRADA", .subtitulo = "Nivel 1", .titulo_eje = "Número de ensayos"};
    // Values too large for an integer, infinities, a NaN and a negative must not upset the scale
    // or the conversion to pixels. The ordinary 0.4 and 99.6 are drawn among them.
    for (int numero = 1;
         const double valor : {9e10, 1e300, infinito, -infinito, std::nan(""), -5.0, 0.0, 0.4, 99.6})
        datos.barras.push_back({numero++, valor});
    datos.barras.push_back({32767, std::nullopt});
    grafico lienzo;
    lienzo.resize(800, 500);
    // Both scales are tried in both styles, as each pair may take its own path through the
    // drawing.
    for (const bool porcentaje : {false, true}) {
        for (const bool en_relieve : {false, true}) {
            datos.porcentaje = porcentaje;
            datos.en_relieve = en_relieve;
            lienzo.muestra(datos);
            // The bar of the largest value, held to the most that can be drawn, crosses the middle.
            EXPECT_GT(coloreado_en_medio(lienzo), 0);
        }
    }
    // A bar for each of the most sessions that a template can hold: side by side, they fill the plot.
    datos.barras.assign(32767, {1, 32767.0});
    lienzo.muestra(datos);
    // With 32767 bars in 800 pixels, some 40 share each column, so a bar width rounded down to
    // nothing would leave the plot blank. The limit of 0.8 leaves room for the axis and margins.
    EXPECT_GT(coloreado_en_medio(lienzo), 0.8);
}

TEST(resumen, the_chart_is_saved_as_a_real_bitmap_or_the_failure_is_told)
{
    banco b(zempa3());
    const QString ana = b.carpeta.filePath("ana.ZEMPA");
    b.estado.plantilla_actual.graba_plantilla(ana);
    // Put there to show at the end that saving a chart leaves the user's clipboard alone.
    QApplication::clipboard()->setText("del usuario");
    con_resumen(b, 1, [&](const dialogo& d) {
        d.boton("NIVEL 1");
        // No file has been chosen yet, as when the user cancels, so the folder must hold just what
        // it held before.
        d.boton("GRABAR RESULTADOS");
        EXPECT_THAT(ficheros_de(b.carpeta), ElementsAre(marca_de(ana), "ana.ZEMPA", "lurdo.dat"));

        b.mesa.fichero = b.carpeta.filePath("grafico");
        d.boton("GRABAR RESULTADOS");
        // The file is read at the very name given, so no extension may be added, and as "BMP", so
        // another format inside fails. The screen image is brought to RGB32 because `QImage`
        // compares formats as well as pixels.
        EXPECT_EQ(QImage(*b.mesa.fichero, "BMP"),
                  d.lienzo().grab().toImage().convertToFormat(QImage::Format_RGB32));

        // A folder that doesn't exist, the template in use and the working copy: each is refused
        // with a message that names it.
        for (const char* nombre : {"no/existe.bmp", "ana.ZEMPA", "lurdo.dat"}) {
            b.mesa.fichero = b.carpeta.filePath(nombre);
            d.boton("GRABAR RESULTADOS");
            EXPECT_THAT(b.mensajes().join("").toStdString(), HasSubstr(nombre));
        }
    });
    EXPECT_EQ(QApplication::clipboard()->text(), "del usuario");
    // Throws if the refused save had written over the template.
    b.estado.plantilla_actual.carga_plantilla(ana);
}

} // namespace
} // namespace zempa
