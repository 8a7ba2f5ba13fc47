// Seeded random clicks, drags, keys and waits, in every window and across re-openings.

#include "review_games/linterna.h"
#include "tests/support/banco.h"

namespace zempa {
namespace {

constexpr int sucesos_por_visita = 200;

// One test case. It holds the function and not the programme itself, so that each test builds a
// programme of its own and no counts or settings pass from one case to another.
struct entrada {
    programa (*tablas)();
    int actividad;
};

std::vector<entrada> todas_las_entradas()
{
    std::vector<entrada> entradas;
    for (const auto tablas : {zempa0, zempa1, zempa2, zempa3, juegos})
        for (int actividad = 1; actividad <= std::ssize(tablas().catalogo); ++actividad)
            entradas.push_back({tablas, actividad});
    return entradas;
}

// A bench together with the random hand that works it. The seed is fixed, so a run repeats the
// same events and a failure can be reproduced; a draw added or removed anywhere changes all that
// follow it.
struct manos {
    explicit manos(programa tablas) : b(std::move(tablas)) {}

    /// Mostly on a control, as a child would aim; at times anywhere.
    QPointF punto()
    {
        const auto controles = b.visibles<control>();
        // One draw in five, or a window without visible controls, takes the whole interior as the
        // target.
        const QRectF zona =
            controles.empty() || dado.entero(5) == 1 ? b.actual().interior() : dado.elige(controles)->rect;
        return zona.topLeft() + QPointF(dado.uniforme() * zona.width(), dado.uniforme() * zona.height());
    }

    void un_suceso()
    {
        // F1 stands four times among ten so that the toolbar comes and goes often. Escape is left
        // out, because the tests press it themselves and check what it does.
        constexpr std::array teclas{tecla::f1, tecla::f1,      tecla::f1,    tecla::f1,    tecla::f2,
                                    tecla::f4, tecla::espacio, tecla::intro, tecla::pausa, tecla::otra};
        constexpr std::array esperas{10ms, 100ms, 500ms, 1500ms, 2000ms, 5000ms};
        // Of twelve outcomes, one is a key, two are waits, one a press, one a release, two are
        // moves and the other five are clicks. Press and release are drawn apart, so a drag may
        // stay open or a release may come with no press before it.
        switch (dado.entero(12)) {
        case 1: b.teclea(dado.elige(teclas)); break;
        case 2:
        case 3: b.espera(dado.elige(esperas)); break;
        case 4: b.pulsa(punto()); break;
        case 5: b.suelta(punto()); break;
        case 6:
        case 7: b.mueve(punto()); break;
        default: b.clic(punto());
        }
    }

    banco b;
    azar dado{7};
};

class manos_al_azar : public testing::TestWithParam<entrada>, protected manos {
protected:
    manos_al_azar() : manos(GetParam().tablas()) {}

    /// Any value that the window accepts, in every column.
    void elige_ajustes()
    {
        for (const columna& c : tabla_llamada(ficha.nombre_tabla).columnas) {
            const auto [minimo, maximo] = c.admitidos;
            // A minimum above the maximum stands for a column without a free range, which leaves
            // only its list. Where both exist, the list is used three times in four.
            const bool de_lista = minimo > maximo || (!c.lista.isEmpty() && dado.entero(4) > 1);
            // entero counts from 1, hence both corrections: list positions start at 0, and a range
            // of 2 to 5 gives 1 plus a draw of 1 to 4.
            const int valor = de_lista ? c.valor_de(dado.entero(static_cast<int>(c.lista.size())) - 1)
                                       : minimo - 1 + dado.entero(maximo - minimo + 1);
            b.ajusta(actividad, {{c.nombre, valor}});
        }
    }

    void quita_pausa_y_aplica()
    {
        // The random events may have left a button held down and timers running; the release and
        // the long wait bring the window to rest before the toolbar is used.
        b.suelta({});
        b.espera(30s);
        // F1 toggles the toolbar, so it is pressed only when the PAUSA button cannot be found;
        // otherwise it would hide the bar.
        if (!b.busca("PAUSA"))
            b.teclea(tecla::f1);
        if (b.rotulo("PAUSA") == "Si")
            b.boton("PAUSA");
        // A template may hold a level beyond the toolbar's, at which some windows show nothing.
        if (b.busca("ENSAYOS") && b.busca("DIFICULTAD") &&
            b.rotulo("DIFICULTAD").toInt() > tabla_llamada(ficha.nombre_tabla).niveles)
            b.boton("DIFICULTAD");
        b.boton("APLICAR");
        if (b.busca("PAUSA"))
            b.teclea(tecla::f1);
    }

    /// Whatever has happened, APLICAR brings a scene that answers to the child.
    void comprueba_que_se_recupera()
    {
        quita_pausa_y_aplica();
        b.espera(4s);
        const QImage antes = b.captura();
        // Reading the sounds also empties the list, so what the loop finds later was caused by its
        // own clicks.
        b.sonidos();
        for (int intento = 0; intento < 300; ++intento) {
            b.pulsa(punto());
            b.mueve(punto());
            b.suelta(punto());
            b.clic(punto());
            b.espera(1s); // The slowest figure takes a step a second.
            // One sound is proof enough. The picture is compared only at every twentieth attempt,
            // for windows that answer without a sound. Each attempt makes both a drag and a click,
            // since some windows may want the one and some the other.
            if (!b.sonidos().isEmpty() || (intento % 20 == 19 && b.captura() != antes))
                return;
        }
        ADD_FAILURE() << "the window no longer reacts";
    }

    void comprueba_cuentas()
    {
        const std::vector<cuenta> ahora = b.tabla_de(actividad).busca_sesion(1).cuentas;
        guardadas.resize(ahora.size());
        for (size_t nivel = 0; nivel < ahora.size(); ++nivel) {
            // The table adds up over the visits, so only the growth since the last one is judged.
            // From 4 hits in 6 trials to 5 in 9, the visit made 1 hit in 3 trials. On the first
            // visit guardadas is filled with empty counts.
            const int aciertos = ahora[nivel].aciertos - guardadas[nivel].aciertos;
            EXPECT_GE(aciertos, 0);
            EXPECT_GE(ahora[nivel].ensayos - guardadas[nivel].ensayos, aciertos);
        }
        guardadas = ahora;
    }

    const int actividad = GetParam().actividad;
    // Depends on b, which the base class has built by then, and on actividad, which must stay
    // declared above it.
    const zempa::actividad& ficha = b.datos.catalogo.at(actividad - 1);
    std::vector<cuenta> guardadas;
};

TEST_P(manos_al_azar, nada_se_rompe_ni_se_pierde)
{
    // Four proportions, from 5:4 to 32:9, taken in turn by the number of the visit.
    constexpr std::array<QSize, 4> pantallas{{{800, 600}, {1920, 1080}, {1280, 1024}, {2560, 720}}};
    const bool con_plantilla = !ficha.nombre_tabla.isEmpty();

    for (int visita = 0; visita < repeticiones(4, 200) && !HasFailure(); ++visita) {
        SCOPED_TRACE(visita);
        b.mesa.pixeles = pantallas.at(visita % pantallas.size());
        if (con_plantilla)
            elige_ajustes();
        b.abre(actividad);
        for (int i = 0; i < sucesos_por_visita; ++i)
            un_suceso();
        // Every other visit is cut short in whatever state it is in.
        if (dado.entero(2) == 1) {
            comprueba_que_se_recupera();
            // The clicks of the check may have changed the state again, and Escape closes the
            // window only with the toolbar down and the pause off.
            quita_pausa_y_aplica();
            b.teclea(tecla::escape);
            EXPECT_FALSE(b.abierta());
        }
        b.cierra();
        if (con_plantilla)
            comprueba_cuentas();
    }
}

INSTANTIATE_TEST_SUITE_P(, manos_al_azar, testing::ValuesIn(todas_las_entradas()), [](const auto& caso) {
    // Test names must be unique within the suite and hold only letters, digits and underscores, so
    // the programme name has to keep to these.
    return caso.param.tablas().nombre.toStdString() + "_" + std::to_string(caso.param.actividad);
});

// This window is opened from a record made here and gets no recovery through APLICAR: Escape alone
// has to close it from whatever state the events have left.
TEST(manos_al_azar_sin_barra, la_linterna_siempre_se_cierra)
{
    manos m(juegos());
    const actividad ficha{.fabrica = abre<linterna>()};
    for (int visita = 0; visita < repeticiones(4, 200); ++visita) {
        m.b.abre(ficha);
        for (int i = 0; i < sucesos_por_visita; ++i)
            m.un_suceso();
        m.b.teclea(tecla::escape);
        ASSERT_FALSE(m.b.abierta());
    }
}

} // namespace
} // namespace zempa
