// The five real programs, through every menu entry, with the real mouse and keys.

#include "tests/real/usuario.h"
#include "tests/support/banco.h"
#include "tests/support/plantillas_imposibles.h"

#include <thread>

namespace zempa {
namespace {

/// How to answer an activity without knowing what chance has dealt. Points are pixels at 800 × 600.
struct jugada {
    // Must hold at least one point, since `responde` takes the index modulo the size.
    std::vector<QPoint> puntos; ///< Pressed in turn, until the answer is taken.
    QStringList sonidos;        ///< One of them tells that it was; without any, a change around `testigo`.
    std::map<QString, int> ajustes;
    // The button goes down on a point of `puntos` and comes up here, one pixel further right and
    // down.
    std::optional<QPoint> destino; ///< Makes each press a drag.
};

constexpr QPoint centro{400, 300};
constexpr QPoint abajo_derecha{700, 500};
// With no sounds to go by, the square from 180 to 279 in both axes around this point is compared
// with its look before the first press.
constexpr QPoint testigo{230, 230};

// Sweeps both axes of the screen when the place of the target is unknown. `paso` runs 5, 14, ...
// 95, so x goes from 40 to 760 and y from 30 to 570, one press on each arm in turn.
std::vector<QPoint> cruz()
{
    std::vector<QPoint> puntos;
    for (int paso = 5; paso < 100; paso += 9)
        puntos.insert(puntos.end(), {{paso * 8, centro.y()}, {centro.x(), paso * 6}});
    return puntos;
}

// One fixed press will do, right or wrong: the list holds the sounds of either outcome, and any of
// them ends the wait.
jugada eleccion()
{
    return {{abajo_derecha},
            {"no", "ohoh", "sound25", "toser", "ray", "beso", "s_8", "ok", "avion", "perro"}};
}

/// The last sound asked for is still in the program's temporary file.
bool ha_sonado(const usuario& u, const QStringList& sonidos)
{
    // A file that cannot be opened yet gives an empty array, which matches no recording with
    // content, so the caller just tries again.
    QFile temporal(u.carpeta.filePath(u.datos.extraccion.temporales.at(tipo_recurso::wav)));
    const QByteArray ultimo = temporal.open(QIODevice::ReadOnly) ? temporal.readAll() : QByteArray();
    return std::ranges::any_of(sonidos, [&](const QString& nombre) {
        QFile recurso(":/" + u.datos.nombre + "/WAV/" + nombre);
        // The whole contents are compared, so a file that is only partly written does not count as
        // the sound.
        return recurso.open(QIODevice::ReadOnly) && recurso.readAll() == ultimo;
    });
}

// Presses the points in turn, starting again after the last, until the program reacts. It cannot
// know when an answer is possible, so early presses may be lost; the repetition makes up for them.
void responde(usuario& u, const jugada& plan)
{
    const QRect zona(testigo - QPoint(50, 50), QSize(100, 100));
    // Taken before the first press: a later picture could already hold the change that is waited
    // for.
    const QImage antes = u.pantalla.captura(zona);
    size_t turno = 0;
    espera_a("an answer in " + u.titulo_actividad(), [&] {
        u.pantalla.mueve(plan.puntos[turno++ % plan.puntos.size()]);
        u.pantalla.pulsa();
        if (plan.destino) {
            u.pantalla.mueve(*plan.destino);
            u.pantalla.mueve(*plan.destino + QPoint(1, 1));
        }
        u.pantalla.suelta();
        // Gives the program time to react before the check; a slower reaction is still found on a
        // later turn.
        std::this_thread::sleep_for(50ms);
        return plan.sonidos.isEmpty() ? u.pantalla.captura(zona) != antes : ha_sonado(u, plan.sonidos);
    });
}

/// Opens the entry, uses its toolbar and help, answers and closes it. `plano` tells where its buttons are.
void visita(usuario& u, banco& plano, int actividad, const jugada& plan)
{
    // The bench gets the same activity, settings and F1 as the real program, so the rectangles
    // found in it hold for the real window once `en` has turned them into pixels.
    plano.abre(actividad, plan.ajustes);
    plano.teclea(tecla::f1);
    const auto pulsa_boton = [&](const QString& pista) {
        u.pantalla.clic(u.en(plano.busca(pista)->rect.center()));
    };
    // Only an activity with this control is recorded, and only then are there counts to look for
    // at the end.
    const bool cuenta = plano.busca("ENSAYOS") != nullptr;

    u.empieza();
    u.pantalla.tecla("F1");
    if (cuenta)
        pulsa_boton("GRABAR");
    pulsa_boton("AYUDA");
    u.pantalla.espera_ventana("Ayuda de ZEMPA");
    u.pantalla.tecla("Escape");
    // The key that follows goes to whichever window has the focus, so the activity must have it
    // back first.
    u.pantalla.espera_ventana(u.titulo_actividad());
    u.pantalla.tecla("F1");
    responde(u, plan);
    u.sale();

    if (cuenta) {
        // The file is written once the window has gone.
        espera_a("the counts of " + u.titulo_actividad(), [&] {
            const sesion fila = u.guardada(actividad);
            // Counts are kept by difficulty from 1, the vector from 0: difficulty 6 is read at
            // index 5.
            return fila.cuentas.at(fila["dificultad"] - 1).ensayos > 0;
        });
    }
}

// Takes one plan for each catalogue entry, in catalogue order. The settings go into the file
// before the launch, and `visita` hands the same ones to the bench.
void recorre(const programa& tablas, const std::vector<jugada>& jugadas)
{
    ASSERT_EQ(jugadas.size(), tablas.catalogo.size());
    banco plano(tablas);
    usuario u(tablas, {800, 600});
    // Listed before the launch, to be compared at the end: the run may add the lock's file and
    // nothing else.
    const QStringList de_fabrica = u.ficheros();
    for (int actividad = 1; const jugada& plan : jugadas)
        u.ajusta(actividad++, plan.ajustes);

    u.arranca();
    for (int actividad = 1; const jugada& plan : jugadas) {
        u.elige(actividad);
        // Loading once is enough for the whole run. This `sale` closes the technician window and
        // leaves the sub-menu open for `visita`.
        if (tablas.plantillas && actividad == 1) {
            u.carga_plantilla();
            u.sale();
        }
        visita(u, plano, actividad++, plan);
        // `visita` ends in the sub-menu; this second Esc goes back to the main menu, where the
        // next `elige` clicks.
        u.sale();
    }
    EXPECT_EQ(u.termina(), 0);
    EXPECT_EQ(u.ficheros(), usuario::y_su_cerrojo(de_fabrica));
}

TEST(recorrido, zempa0)
{
    // The third plan, for instance, presses three places in turn with two stimuli set and names no
    // sound, so a change around `testigo` ends it.
    recorre(zempa0(), {{{centro}, {"s3", "s4"}},
                       {{centro}, {"s2"}},
                       {{{100, 100}, {700, 100}, {100, 300}}, {}, {{"estimulos", 2}}},
                       {{abajo_derecha}, {"tocado", "agua"}, {{"dificultad", 6}}},
                       {{centro, {50, 300}}, {"tocado", "beso", "agua", "ohoh"}, {{"dificultad", 5}}},
                       {cruz(), {"estira2"}, {{"dificultad", 3}}},
                       {{{400, 400}}, {"frenada", "s_4"}},
                       {{{200, 300}}, {"ok", "beso", "agua", "ohoh"}},
                       {{abajo_derecha}, {"ok", "beso", "tocado", "seconfunde", "ohoh"}}});
}

TEST(recorrido, zempa1)
{
    recorre(zempa1(), std::vector(5, eleccion()));
}

TEST(recorrido, zempa2)
{
    recorre(zempa2(), std::vector(4, eleccion()));
}

TEST(recorrido, zempa3)
{
    const QStringList respuestas{"seconfunde", "ohoh", "sound25", "ray", "tambor", "s_8"};
    recorre(zempa3(),
            {{{centro, {760, 300}}, respuestas}, {{{200, 300}}, respuestas}, {{centro}, {}, {}, testigo}});
}

TEST(recorrido, juegos)
{
    recorre(juegos(), {{{centro}, {"hola", "risa", "aqui", "ohoh", "toser"}},
                       {{{383, 436}, {383, 566}}, {"clang"}, {}, QPoint(50, 50)},
                       {{centro}, {"s_8", "ray", "ok", "frenada", "ohoh", "toser"}},
                       {cruz(), {}, {}, QPoint(75, 75)}});
}

TEST(recorrido, una_plantilla_que_ningun_uso_deja_se_rechaza_al_cargarla)
{
    constexpr int designaciones = 8;
    usuario u(zempa0(), {800, 600});
    u.arranca();
    u.elige(designaciones);
    const QRect tecnico = u.abre_tecnico();
    // Every case starts again from these bytes, so that the damage of one does not add to the
    // next.
    const QByteArray sana = lee_fichero(u.fichero());
    for (const plantilla_imposible& caso : plantillas_imposibles()) {
        if (caso.donde != plantilla_imposible::alcance::escritorio)
            continue;
        escribe_fichero(u.fichero(), sana);
        con_sqlcipher(u.fichero(), clave_de_fabrica, caso.sentencias_en("designaciones"));
        u.pide_plantilla();
        const QRect aviso = u.pantalla.espera_ventana(u.datos.titulo);
        EXPECT_TRUE(QRect({}, u.pantalla.medida).contains(aviso));
        u.pantalla.tecla("Return");
        // The same caption and the same area: the technician window is back, still without a
        // template.
        EXPECT_EQ(u.pantalla.espera_ventana("[Sin plantilla]"), tecnico);
    }
    u.sale();
    // Asks for the summary, which needs a template; a notice comes up in its place.
    u.pantalla.clic(u.centro_de(casilla::fila::superior, 2));
    // What the message says is tested without a screen; here it is that no template came in.
    u.pantalla.espera_ventana(u.datos.titulo);
    u.pantalla.tecla("Return");
    u.sale();
    EXPECT_EQ(u.termina(), 0);
}

/// Where, across the chart, something strongly coloured stands: 0 at the left edge, 1 at the right.
std::optional<double> lugar_de_la_barra(const QImage& fila)
{
    // Averaged, so that the coloured fringes of text do not count.
    const QImage renglon = fila.scaled(50, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The first strongly coloured column of 50 gives the place: column 30 returns 0.6. Without one
    // the result is empty, and the caller can go on waiting.
    for (int x = 0; x < renglon.width(); ++x)
        if (renglon.pixelColor(x, 0).hsvSaturation() > 128)
            return 1.0 * x / renglon.width();
    return {};
}

TEST(recorrido, de_la_plantilla_al_resumen)
{
    constexpr int cambio = 3;
    usuario u(zempa0(), {1920, 1080});
    // Three more sessions make four. Only the third gets two stimuli, the one that the editor is
    // then taken back to.
    u.con_tabla(cambio, [](sesiones filas) {
        for (int i = 0; i < 3; ++i)
            filas.añade();
        filas.escribe_ajuste(3, "estimulos", 2);
    });
    u.arranca();
    u.elige(cambio);
    u.carga_plantilla();

    const QRect editor = u.edita();
    u.pantalla.clic(editor.topLeft() + u.en({2450, 450})); // ANTERIOR, from session 4.
    u.pantalla.tecla("Escape");
    u.espera_tecnico();
    u.sale();

    u.empieza();
    u.pantalla.tecla("F1");
    u.pantalla.clic(u.boton_barra(5, 9));
    u.pantalla.tecla("F1");
    // Three presses, in twips, which should leave {2, 3} in the counts.
    for (const QPointF punto : {QPointF(1500, 1500), QPointF(1500, 4500), QPointF(14500, 1500)})
        u.pantalla.clic(u.en(punto));
    u.sale();

    const QRect resumen = u.abre_resumen();
    // The work belongs to session 3, chosen with ANTERIOR; session 4, the latest, must stay empty.
    EXPECT_EQ(u.guardada(cambio, 3).cuentas[0], (cuenta{2, 3}));
    EXPECT_EQ(u.guardada(cambio, 4).cuentas[0], cuenta{});
    u.pantalla.clic(resumen.topLeft() + u.en({500, 450})); // NIVEL 1
    std::optional<double> barra;
    espera_a("the bar", [&] {
        // One row of pixels across the full width, taken again until the bar has been drawn.
        return (barra = lugar_de_la_barra(u.pantalla.captura({0, 800, 1920, 1}))).has_value();
    });
    EXPECT_THAT(barra, testing::Optional(testing::DoubleNear(0.6, 0.1)));
}

} // namespace
} // namespace zempa
