/*
 * Clicks the figures of one activity and checks where they go, how they look and what is counted.
 * A lone figure walks through a grid of places, while two figures take turns. The expected values
 * depend on state carried from click to click and across openings.
 */
#include "tests/stimulation/estimulacion.h"

namespace zempa::prueba {

TEST(cambio, una_figura_recorre_los_nueve_lugares_y_sigue_al_reabrir)
{
    estimulacion b;
    b.abre(cambio, {{"dificultad", 3}, {"tamaño", 3}});
    EXPECT_EQ(b.forma().relleno, rojo);
    EXPECT_EQ(b.forma().tipo, figura::circulo);
    // The places share out the room left by a figure of 1000: (12000 - 1000) / 2 = 5500 across and
    // (9000 - 1000) / 2 = 4000 down.
    for (const twips y : {0, 4000, 8000}) {
        for (const twips x : {0, 5500, 11000}) {
            EXPECT_EQ(b.forma().rect, QRectF(x, y, 1000, 1000));
            b.clic(b.forma());
        }
    }
    // The ninth click came round to the first place, so reopening shows the second.
    b.abre(cambio);
    EXPECT_EQ(b.forma().rect.topLeft(), QPointF(5500, 0));

    b.abre(cambio, {{"dificultad", 4}});
    EXPECT_THAT(b.formas(), IsEmpty());
}

TEST(cambio, dos_figuras_se_turnan_y_solo_cambia_la_acertada)
{
    const struct {
        int acertada;
        QRgb color;
        twips altura;
    } turnos[] = {{0, azul, 3000}, {1, amarillo, 3000}, {0, blanco, 6000},  {1, rojo, 6000},
                  {0, verde, 0},   {1, azul, 0},        {0, amarillo, 3000}};
    estimulacion b;
    b.abre(cambio, {{"estimulos", 2}});
    EXPECT_EQ(b.forma(0).relleno, rojo);
    EXPECT_EQ(b.forma(1).relleno, verde);
    b.graba();
    int numero_de_efecto = 1;
    for (const auto& [i, color, altura] : turnos) {
        b.espera(1s);
        // The figure out of turn goes first: it must sound like a miss and leave the turn where it
        // was.
        b.clic(b.forma(1 - i));
        b.clic(b.forma(i));
        EXPECT_THAT(b.sonidos(), ElementsAre(AnyOf("agua", "ohoh"), i == 0 ? "s2" : "s1"));
        EXPECT_EQ(b.forma(i).rect, QRectF(9000 * i, altura, 3000, 3000));
        EXPECT_EQ(b.forma(i).relleno, color);
        EXPECT_EQ(b.efecto_de(i), ++numero_de_efecto);
        EXPECT_EQ(b.efecto_de(1 - i), 0);
    }
    b.teclea(tecla::escape);
    // Seven turns, each one miss and one hit, make 7 of 14.
    EXPECT_EQ(b.guardado(cambio, 1), (cuenta{7, 14}));
}

TEST(cambio, un_aplicar_que_la_pausa_se_salta_redibuja_las_dos_en_el_siguiente_acierto)
{
    estimulacion b;
    b.abre(cambio, {{"estimulos", 2}});
    b.con_barra({"TAMAÑO", "CONTORNO", "PAUSA", "APLICAR"});
    b.espera(2s);
    EXPECT_THAT(b.sonidos(), ElementsAre("s1"));
    b.con_barra({"PAUSA"});
    // Figure 0 is hit but figure 1 is checked, because an ordinary hit would have left it as it
    // was.
    b.clic(b.forma(0));
    EXPECT_EQ(b.forma(1).rect, QRectF(10000, 0, 2000, 2000));
    EXPECT_EQ(b.forma(1).borde, 33);
}

} // namespace zempa::prueba
