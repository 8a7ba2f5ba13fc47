/*
 * Checks an activity that lights one of several frames for a while and then asks which it was. The
 * tests move the virtual clock to either side of each change, and click before, during and after
 * the light to see which clicks are judged. Stopping with the toolbar must neither lose the trial
 * nor count a click as an answer.
 */
#include "tests/stimulation/estimulacion.h"

namespace zempa::prueba {

namespace {

/// The frame that is lit, or -1.
int encendido(const estimulacion& b)
{
    const auto marcos = b.formas();
    // A lit frame is one whose fill is not black, so the border plays no part here.
    const auto luz = std::ranges::find_if(marcos, [](auto* marco) { return marco->relleno != color_negro; });
    return luz == marcos.end() ? -1 : static_cast<int>(luz - marcos.begin());
}

} // namespace

TEST(localiza, la_luz_dura_lo_que_dice_el_nivel_y_sigue_su_ciclo_de_colores)
{
    estimulacion b;
    int nivel = 0;
    for (const auto& [exposicion, color] : {std::pair{5000ms, blanco},
                                            {2000ms, rojo},
                                            {1000ms, verde},
                                            {500ms, azul},
                                            {200ms, amarillo},
                                            {20ms, rojo}}) {
        b.abre(localiza, {{"dificultad", ++nivel}});
        // The draw for the lit frame is taken during the wait, so it can be scripted after
        // opening.
        b.sortea({{2, 2}});
        b.espera(1499ms);
        EXPECT_EQ(encendido(b), -1);
        // The light comes on at 1500 ms, and this stops 1 ms before it goes out: for 20 ms, at
        // 1499 + 20 = 1519.
        b.espera(exposicion);
        EXPECT_EQ(b.forma(1).relleno, color);
        EXPECT_EQ(b.forma(1).color_borde, color);
        b.espera(1ms);
        EXPECT_EQ(encendido(b), -1);
        EXPECT_EQ(b.forma(1).color_borde, blanco);
    }
}

TEST(localiza, solo_cuenta_el_primer_clic_tras_la_luz_y_queda_el_marco_correcto)
{
    estimulacion b;
    b.abre(localiza, {{"estimulos", 5}, {"dificultad", 3}});
    b.graba();
    for (const auto& [pulsado, tipo] : {std::pair{4, figura::cuadrado}, {0, figura::circulo}}) {
        EXPECT_EQ(b.forma().tipo, tipo);
        b.sortea({{5, 5}});
        // This click precedes the light and the next falls while it is on, from 1500 to 2500 ms;
        // neither may be judged.
        b.clic(b.forma(4));
        b.espera(2s);
        b.clic(b.forma(4));
        b.espera(1min);
        b.clic(b.forma(pulsado));
        ASSERT_EQ(b.formas().size(), 1U);
        EXPECT_EQ(b.forma().rect, QRectF(4500, 3000, 3000, 3000));
        // The trial is already answered, so this adds neither a sound nor a count.
        b.clic(b.forma());
        b.espera(1500ms);
    }
    EXPECT_THAT(b.sonidos(), ElementsAre("tocado", "agua"));
    b.teclea(tecla::escape);
    EXPECT_EQ(b.guardado(localiza, 3), (cuenta{1, 2}));
}

TEST(localiza, f1_reanuda_el_ensayo_que_la_barra_detuvo)
{
    estimulacion b;
    b.abre(localiza, {{"estimulos", 4}});
    const auto reanuda = [&] {
        b.espera(10s);
        b.teclea(tecla::f1);
        b.clic(b.forma());
        b.espera(1500ms);
        EXPECT_THAT(b.sonidos(), IsEmpty());
        EXPECT_EQ(b.formas().size(), 4U);
        EXPECT_NE(encendido(b), -1);
        // The light lasts 5 s at this level, so after this wait the next click is a real answer.
        b.espera(5s);
    };

    b.teclea(tecla::f1);
    b.clic(b.forma()); // It stops the wait for the light.
    reanuda();

    b.clic(b.forma());
    // Drops the sound of that answer, as the check on resuming expects silence.
    b.sonidos();
    b.teclea(tecla::f1); // The next presentation falls due behind the toolbar.
    reanuda();
}

TEST(localiza, un_clic_no_se_juzga_por_una_luz_que_no_llego_a_verse)
{
    estimulacion b;
    b.abre(localiza);
    b.teclea(tecla::f1);
    b.clic(b.forma());
    // The clock has not moved since opening, so no light can have been shown.
    b.boton("APLICAR");
    b.clic(b.forma());
    EXPECT_THAT(b.sonidos(), IsEmpty());
}

} // namespace zempa::prueba
