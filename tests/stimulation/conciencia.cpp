/*
 * Checks a zone that clicks switch on and off, and that may move to another part of the window.
 * Scripted draws fix the place or the colour, and the virtual clock is advanced to let a change
 * finish or to catch it halfway.
 */
#include "tests/stimulation/estimulacion.h"

namespace zempa::prueba {

namespace {
constexpr QRgb apagado = qRgb(10, 10, 10);
}

TEST(conciencia, los_clics_encienden_y_apagan_y_el_turno_de_sonido_sigue_al_reabrir)
{
    estimulacion b;
    b.abre(conciencia, {{"color", 3}, {"contorno", 2}});
    EXPECT_EQ(b.forma().rect, b.actual().interior());
    for (const QRgb color : {verde, apagado, verde}) {
        b.clic(b.forma());
        EXPECT_EQ(b.forma().relleno, color);
        EXPECT_EQ(b.forma().borde, 20);
    }

    b.abre(conciencia, {{"color", 0}});
    EXPECT_EQ(b.forma().relleno, apagado);
    b.sortea({{5, 5}});
    b.clic(b.forma());
    EXPECT_EQ(b.forma().relleno, amarillo);
    EXPECT_EQ(b.efecto_de(), 4);
    // Three clicks before reopening and one after it: a turn that started afresh would end in s3.
    EXPECT_THAT(b.sonidos(), ElementsAre("s3", "s4", "s3", "s4"));
}

TEST(conciencia, aplicar_lleva_la_zona_a_un_lugar_del_nivel_sin_apagarla)
{
    const struct {
        int k, n;
        QRectF zona;
    } niveles[] = {
        {2, 2, {0, 4500, 12000, 4500}}, {2, 2, {6000, 0, 6000, 9000}}, {2, 4, {0, 4500, 6000, 4500}}};
    estimulacion b;
    b.abre(conciencia, {{"color", 2}});
    b.clic(b.forma());
    for (const auto& nivel : niveles) {
        b.con_barra({"DIFICULTAD", "APLICAR"});
        // The draw is scripted after the toolbar is done because it is taken during the wait that
        // follows.
        b.sortea({{nivel.k, nivel.n}});
        b.espera(1500ms);
        EXPECT_EQ(b.forma().rect, nivel.zona);
        EXPECT_EQ(b.forma().relleno, rojo);
    }
    EXPECT_THAT(b.sonidos(), ElementsAre("s3"));
}

TEST(conciencia, la_luz_se_ve_apagarse_aunque_la_zona_cambie_de_sitio)
{
    estimulacion b;
    b.sortea({{1, 2}, {1, 2}, {2, 2}});
    b.abre(conciencia, {{"dificultad", 3}, {"color", 2}});
    b.clic(b.forma());
    b.espera(1s);
    b.clic(b.forma());
    b.espera(100ms);
    // At 15 twips to the pixel these samples are at x = 6150 and 11850, both in the right half.
    // After 100 ms the fading has passed the second but not the first.
    EXPECT_EQ(b.captura().pixel(410, 300), rojo);
    EXPECT_EQ(b.captura().pixel(790, 300), apagado);
}

} // namespace zempa::prueba
