/*
 * Plays with a ball that a click serves and another click catches. The tests follow its pictures
 * and bounces on the virtual clock, and check which presses count as trials and when a series of
 * catches earns its prize. The series goes on from one opening to the next, while a key press can
 * stop the ball.
 */
#include "tests/stimulation/estimulacion.h"

#include "platform/control_imagen.h"

namespace zempa::prueba {

namespace {

control_imagen& objeto(const banco& b)
{
    return *b.visibles<control_imagen>().at(0);
}

} // namespace

TEST(pelota, gira_rebota_y_cualquier_tecla_la_para)
{
    estimulacion b;
    b.abre(pelota, {{"dificultad", 2}, {"forma", 4}, {"relleno", 2}});
    EXPECT_EQ(objeto(b).rect, QRectF(0, 0, 7200, 7200));
    b.clic(objeto(b));
    for (const char* imagen : {"112", "113", "114", "115", "112", "113"}) {
        EXPECT_EQ(nombre_de(objeto(b).contenido), imagen);
        b.espera(100ms);
    }
    // Six steps of 300 reach 1800, the lowest place for a ball of 7200 in a height of 9000.
    EXPECT_EQ(objeto(b).rect.topLeft(), QPointF(1800, 1800));
    b.espera(200ms); // Landing on the edge is not yet a bounce.
    // Two more steps add 600 across, but the ball ends only 300 above the edge.
    EXPECT_EQ(objeto(b).rect.topLeft(), QPointF(2400, 1500));
    b.espera(5s);
    EXPECT_THAT(b.sonidos(), testing::IsSupersetOf({"saque", "rebota"}));

    // Noted before the key that stops the ball, as the last rectangle is measured from here.
    const QPointF parada = objeto(b).rect.topLeft();
    b.teclea(tecla::espacio);
    b.espera(1s);
    b.con_barra({"TAMAÑO", "DIFICULTAD", "FORMA", "COLOR", "APLICAR"});
    b.espera(1600ms);
    EXPECT_EQ(objeto(b).rect, QRectF(parada + QPointF(500, 500), QSizeF(5400, 5400)));
    EXPECT_EQ(nombre_de(objeto(b).contenido), "106");
}

TEST(pelota, una_pulsacion_en_el_campo_es_un_solo_ensayo_y_ninguno_con_barra_o_pausa)
{
    const QPointF campo(11000, 1000);
    estimulacion b;
    b.abre(pelota);
    b.graba();
    b.espera(5s);
    b.pulsa(campo);
    // The pointer moves 15 twips, or one pixel, at a time with the button held; the whole drag
    // must count as one press.
    for (int i = 1; i < 20; ++i)
        b.mueve(campo + QPointF(0, 15 * i));
    b.suelta(campo);
    b.clic(objeto(b));
    b.clic(objeto(b));
    b.espera(5s);

    b.teclea(tecla::f1);
    b.clic(campo);
    b.boton("PAUSA");
    b.teclea(tecla::f1);
    b.clic(campo);
    b.cierra();
    // The press in the field is one trial and the serve with its catch another, the only hit.
    // Clicks behind the toolbar or during the pause add nothing.
    EXPECT_EQ(b.guardado(pelota, 1), (cuenta{1, 2}));
}

TEST(pelota, la_decima_captura_premia_la_serie_aunque_empezara_en_otra_apertura)
{
    estimulacion b;
    const auto captura = [&](int veces) {
        for (int i = 0; i < veces; ++i) {
            b.espera(3s);
            // Sounds are dropped at the start of each round, so only those of the last round are
            // returned.
            b.sonidos();
            b.clic(objeto(b));
            b.clic(objeto(b));
        }
        return b.sonidos();
    };
    b.abre(pelota);
    EXPECT_THAT(captura(7), ElementsAre("saque")); // The catch falls within the sound of the serve.
    // Seven catches before reopening and three after make the ten that bring the prize.
    b.abre(pelota);
    EXPECT_THAT(captura(3), ElementsAre("saque", "s_4"));
    b.teclea(tecla::escape);
    ASSERT_TRUE(b.abierta());
    EXPECT_THAT(captura(1), IsEmpty());
    EXPECT_THAT(captura(9), testing::Contains("s_4"));
}

TEST(pelota, un_nivel_guardado_sin_velocidad_no_la_mueve_pero_cuenta)
{
    estimulacion b;
    b.abre(pelota, {{"dificultad", 4}});
    b.graba();
    b.clic(objeto(b));
    b.espera(5s);
    // The window offers three levels; with a stored 4 the ball stays where it is, yet the second
    // click scores.
    EXPECT_EQ(objeto(b).rect.topLeft(), QPointF(0, 0));
    b.clic(objeto(b));
    b.cierra();
    EXPECT_EQ(b.guardado(pelota, 4), (cuenta{1, 1}));
}

} // namespace zempa::prueba
