/*
 * Drives a figure that leaves through one side, after which a band on each side asks where it
 * went. The tests script the direction, advance the clock step by step and check the bands, the
 * judgement and the position after stopping and resuming.
 */
#include "tests/stimulation/estimulacion.h"

namespace zempa::prueba {

TEST(horizontal, las_bandas_llegan_cuando_la_figura_ha_salido_y_juzgan_el_lado)
{
    estimulacion b;
    b.sortea({{1, 2}});
    b.abre(horizontal, {{"dificultad", 2}});
    b.graba();
    b.clic(b.forma());
    // With steps of 300 from x = 4500, 25 of them reach 4500 + 7500 = 12000; the next one brings
    // the bands.
    b.espera(2600ms); // 25 steps leave it on the edge, which is not yet out.
    EXPECT_EQ(b.formas().size(), 1U);
    b.espera(100ms);
    EXPECT_EQ(b.forma(1).rect, QRectF(0, 0, 2500, 9000));
    EXPECT_EQ(b.forma(2).rect, QRectF(9500, 0, 2500, 9000));

    // One draw settles the praise, hence exactly "beso" below, and the other sends the next figure
    // to the left.
    b.sortea({{2, 2}, {2, 2}});
    b.clic(b.forma(2));
    ASSERT_EQ(b.formas().size(), 1U);
    b.clic(b.forma());
    b.espera(3s);
    EXPECT_LT(b.forma().rect.right(), 0);
    b.clic(b.forma(2));
    EXPECT_THAT(b.sonidos(), ElementsAre("beso", AnyOf("agua", "ohoh")));

    b.clic(b.forma());
    b.espera(3s);
    b.con_barra({"TAMAÑO", "APLICAR"}); // It drops the pending answer.
    b.espera(1500ms);
    EXPECT_EQ(b.formas().size(), 1U);
    EXPECT_EQ(b.forma().rect, QRectF(5000, 3500, 2000, 2000));
    b.teclea(tecla::escape);
    // The run dropped by applying is not counted: one hit and one miss remain.
    EXPECT_EQ(b.guardado(horizontal, 2), (cuenta{1, 2}));
}

TEST(horizontal, un_clic_o_f1_paran_la_figura_y_sigue_a_la_velocidad_nueva)
{
    estimulacion b;
    b.sortea({{2, 2}});
    b.abre(horizontal);
    b.clic(b.forma());
    b.espera(1s);
    b.clic(b.forma());
    b.espera(5s);
    EXPECT_EQ(b.forma().rect.x(), 4200);
    // The toolbar stops the figure and the click restarts it at the next level. One interval then
    // gives one step: 300, 300, 500 and 1000 twips.
    for (const auto& [intervalo, x] : {std::pair{100ms, 3900}, {10ms, 3600}, {10ms, 3100}, {10ms, 2100}}) {
        b.con_barra({"DIFICULTAD"});
        b.espera(5s);
        b.clic(b.forma());
        b.espera(intervalo);
        EXPECT_EQ(b.forma().rect.x(), x);
    }
}

TEST(horizontal, color_y_forma_siguen_su_ciclo_entre_aperturas_salvo_si_son_fijos)
{
    estimulacion b;
    const auto aspecto = [&] { return std::pair(b.forma().relleno, b.forma().tipo); };
    b.abre(horizontal);
    EXPECT_EQ(aspecto(), std::pair(rojo, figura::cuadrado));
    b.abre(horizontal);
    EXPECT_EQ(aspecto(), std::pair(azul, figura::estrella));
    b.abre(horizontal, {{"color", 5}, {"forma", 1}});
    EXPECT_EQ(aspecto(), std::pair(amarillo, figura::circulo));
}

} // namespace zempa::prueba
