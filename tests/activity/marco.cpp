/*
 * Tests the behaviour that ventana_actividad gives to its windows, by way of a tiny activity that
 * does nothing but count. mitades turns a released click into a hit or a miss by its half of the
 * window, so a test decides the outcome by choosing acierto or error. The fixture opens it on the
 * bench with the table "cambio", and the tests then compare stored counts, sounds, labels and the
 * pointer.
 */
#include "activity/ventana_actividad.h"
#include "tests/support/banco.h"

namespace zempa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The least of activities: the left half of the window is a hit, the right half a miss.
struct mitades : ventana_actividad {
    explicit mitades(const apertura& datos) : ventana_actividad(datos)
    {
        menu.pon_botones({boton_dificultad(3), boton_pausa(), boton_grabar(), boton_ayuda(), boton_aplicar(),
                          boton_ensayos()});
        campo.rect = interior();
        campo.visible = true;
        campo.al_soltar = [this](const raton& evento) {
            // The base class decides whether a click counts; the tests on toolbar and pause rest
            // on this question being asked.
            if (atiende())
                contadores.anota(dificultad, evento.punto.x() < ancho() / 2);
        };
    }
    // Counts the calls, which lets a test see both when the presentation comes and that it comes
    // once.
    void al_aplicar() override { ++aplicaciones; }

    control campo{*this};
    int aplicaciones = 0;
};

struct marco : testing::Test {
    static constexpr int cambio = 3;
    static constexpr QPointF acierto{100, 100};
    static constexpr QPointF error{11000, 100};

    // The cast to a reference throws if the bench has opened some other window, so a test cannot
    // go on with the wrong one.
    mitades& abre() { return dynamic_cast<mitades&>(b.abre(ficha)); }

    banco b{zempa0()};
    const actividad ficha{.nombre_tabla = "cambio", .contexto_ayuda = 90, .fabrica = zempa::abre<mitades>()};
};

TEST_F(marco, solo_cuenta_mientras_graba_y_suma_a_la_sesion_actual)
{
    b.tabla_de(cambio).añade();
    // Starting values that differ by level show that counts are added and not replaced: level 1
    // goes from 4 of 5 to 5 of 6 by one hit, level 2 gets one miss, and level 3 stays at 1 of 9.
    // The clicks before and after the recording leave no trace.
    b.tabla_de(cambio).guarda_sesion(2, {{1, {4, 5}}, {3, {1, 9}}});
    b.estado.sesion_actual = 2;
    abre();
    b.clic(acierto);
    b.con_barra({"GRABAR"});
    b.clic(acierto);
    b.con_barra({"DIFICULTAD"});
    b.clic(error);
    b.con_barra({"GRABAR"});
    b.clic(acierto);
    b.teclea(tecla::escape);

    EXPECT_THAT(b.sonidos(), ElementsAre("grabando", "singrabar"));
    EXPECT_THAT(b.tabla_de(cambio).busca_sesion(2).cuentas,
                ElementsAre(cuenta{5, 6}, cuenta{0, 1}, cuenta{1, 9}, cuenta{}));
    EXPECT_EQ(b.guardado(cambio, 1, 1), cuenta{});
}

TEST_F(marco, sin_la_sesion_actual_lee_y_escribe_la_primera)
{
    b.tabla_de(cambio).añade();
    b.estado.sesion_actual = 7;
    abre();
    b.con_barra({"GRABAR"});
    b.clic(acierto);
    b.cierra();
    EXPECT_EQ(b.guardado(cambio, 1, 1), (cuenta{1, 1}));
    EXPECT_EQ(b.guardado(cambio, 1, 2), cuenta{});
}

TEST_F(marco, un_nivel_lleno_deja_de_contar_tambien_los_aciertos)
{
    // One trial short of the limit: the first click fills the level and makes 11 hits, and the
    // second adds neither a trial nor a hit.
    b.tabla_de(cambio).guarda_sesion(1, {{1, {10, maximo_ensayos - 1}}});
    abre();
    b.con_barra({"GRABAR"});
    b.clic(acierto);
    b.clic(acierto);
    b.cierra();
    EXPECT_EQ(b.guardado(cambio, 1), (cuenta{11, maximo_ensayos}));
}

TEST_F(marco, la_barra_y_la_pausa_detienen_los_clics_y_esc)
{
    abre();
    b.con_barra({"GRABAR", "PAUSA"});
    b.clic(acierto);
    b.teclea(tecla::escape);
    b.teclea(tecla::f1);
    // The pause is off from here, but the toolbar is still up, so the next click and Escape must
    // fail for that reason alone.
    b.boton("PAUSA");
    b.clic(acierto);
    b.teclea(tecla::escape);
    EXPECT_EQ(b.rotulo("ENSAYOS"), "0");
    b.teclea(tecla::f1);
    b.teclea(tecla::escape);
    EXPECT_FALSE(b.abierta());
}

TEST_F(marco, aplicar_oculta_la_barra_y_el_puntero_y_presenta_tras_su_demora)
{
    const mitades& v = abre();
    EXPECT_EQ(nombre_de(v.puntero), "fantasma");
    b.teclea(tecla::f1);
    EXPECT_EQ(nombre_de(v.puntero), "puntero_accesible");
    b.boton("AYUDA");
    EXPECT_THAT(b.mesa.ayudas, ElementsAre(tema_ayuda{"estim0.hlp", 90}));
    b.boton("APLICAR");
    EXPECT_THAT(b.visibles<control_boton>(), IsEmpty());
    EXPECT_EQ(nombre_de(v.puntero), "fantasma");
    b.espera(1499ms);
    EXPECT_EQ(v.aplicaciones, 0);
    // Waiting far beyond the delay shows that the presentation is not repeated.
    b.espera(10s);
    EXPECT_EQ(v.aplicaciones, 1);

    // Set while a window is open, and checked on one opened afterwards.
    b.estado.mostrar_puntero = true;
    EXPECT_EQ(nombre_de(abre().puntero), "puntero_accesible");
}

} // namespace
} // namespace zempa
