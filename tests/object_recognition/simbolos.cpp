/*
 * Checks how an activity with solids picks its target and distractors, counts answers, labels its
 * level button and tints its pictures. The fixture holds the bench, and scripted draws make each
 * screen predictable. Screens are compared as text, with one description per picture, the model
 * first. Counts are read from storage only after the window is closed.
 */
#include "tests/support/banco_eleccion.h"

namespace zempa {
namespace {

constexpr int actividad_solidos = 3;

class solidos : public testing::Test {
protected:
    // The whole description is compared, suffix included, so the mirrored simb2b:m does not pass
    // for simb2b.
    int correcta() const { return b.donde(b.describe(0)); }

    banco_eleccion b{zempa2()};
};

TEST_F(solidos, every_pattern_has_exactly_one_right_choice_whatever_the_target)
{
    int jugados = 0;
    // Each pair gives the number of pictures and of patterns. Three pictures make 10 patterns by 2
    // targets, 20 trials; all five pairs make 148.
    for (const auto& [estimulos, patrones] : {std::pair{3, 10}, {4, 8}, {5, 8}, {6, 8}, {9, 4}}) {
        b.abre(actividad_solidos, {{"estimulos", estimulos}, {"categorias", 3}});
        b.con_barra({"GRABAR"});
        for (int patron = 1; patron <= patrones; ++patron) {
            for (int objetivo = 1; objetivo < estimulos; ++objetivo, ++jugados) {
                // This answers the trial on screen, and the draws queued next shape the following
                // one. They must be in place before the wait that brings it.
                b.elige(correcta());
                // assign drops whatever is left of the script. With three pictures one more draw
                // comes before that of the pattern.
                b.suerte.guion.assign(estimulos == 3 ? 1 : 0, 0);
                // The draws added after this one fall in the middle of the target's share: with
                // five pictures and target 2, 1.5 / 4 = 0.375, inside the second quarter.
                b.suerte.saca(patron, patrones);
                // The distractors take this same draw, so both of their kinds come up.
                b.suerte.guion.insert(b.suerte.guion.end(), 5, (objetivo - 0.5) / (estimulos - 1));
                b.espera(2000ms);
                // Two equal descriptions are the model and a single right choice.
                ASSERT_EQ(b.descritas().count(b.describe(0)), 2) << b.pantalla().toStdString();
                ASSERT_FALSE(b.imagen(0).espejo);
            }
        }
    }
    b.cierra();
    EXPECT_EQ(b.guardado(actividad_solidos, 1), (cuenta{jugados, jugados}));
}

TEST_F(solidos, the_distractors_depend_on_the_set_and_on_the_number_of_pictures)
{
    // With draws of 0.99, set 2 takes its distractors from its own pictures, while set 4 with four
    // pictures also takes simb3b from the set below.
    for (const auto& [estimulos, conjunto, esperada] : {
             std::tuple{3, 4, "simb4b simb4b:m simb4b"},
             {4, 2, "simb2d simb2b simb2c simb2d"},
             {4, 4, "simb4b simb4c simb3b simb4b"},
             {6, 2, "simb2d simb2b simb2a simb2d simb2c simb2d:m"},
         }) {
        b.suerte.guion.assign(5, 0.99);
        b.abre(actividad_solidos, {{"estimulos", estimulos}, {"categorias", conjunto}});
        EXPECT_EQ(b.pantalla(), esperada);
    }
}

TEST_F(solidos, a_mirror_image_is_a_miss_and_a_hit_left_by_a_pause_counts_once)
{
    b.suerte.guion.assign(3, 0.99);
    b.abre(actividad_solidos);
    b.con_barra({"GRABAR"});
    // The picks are the model, the mirror image, the match and the mirror image again. Only the
    // second and third count, which gives one hit in two.
    for (const int i : {0, 1, 2, 1})
        b.elige(i);
    b.con_barra({"PAUSA"});
    b.espera(2000ms);
    b.con_barra({"PAUSA"});
    b.elige(2);
    EXPECT_EQ(b.pantalla(), "simb2b simb2b:mx simb2b");
    b.cierra();
    EXPECT_EQ(b.guardado(actividad_solidos, 1), (cuenta{1, 2}));
}

TEST_F(solidos, the_level_button_shows_the_level_here_and_the_expressions_in_play_there)
{
    constexpr int actividad_expresiones = 4;
    // The labels are those after each of five presses. With five pictures the solids go round 1 to
    // 3 from 1, and the expressions 2 to 4 from 2. The last two rows stay at 2.
    for (const auto& [actividad, estimulos, rotulos] : {std::tuple{actividad_solidos, 5, "2 3 1 2 3"},
                                                        {actividad_expresiones, 5, "3 4 2 3 4"},
                                                        {actividad_solidos, 4, "2 2 2 2 2"},
                                                        {actividad_expresiones, 3, "2 2 2 2 2"}}) {
        b.abre(actividad, {{"estimulos", estimulos}});
        b.teclea(tecla::f1);
        QStringList vistos;
        for (int i = 0; i < 5; ++i) {
            b.boton("Categorías");
            vistos << b.rotulo("Categorías");
        }
        EXPECT_EQ(vistos.join(' '), rotulos);
    }

    // After APLICAR the trials take the set of the new level, and the set below only for distractors.
    b.abre(actividad_solidos, {{"estimulos", 9}});
    // Two presses go from level 1 to level 3, whose pictures are those of set 4.
    b.con_barra({"Categorías", "Categorías", "APLICAR"});
    b.espera(1500ms);
    const QString pantalla = b.pantalla();
    // This holds only if each picture is from simb4 or simb3.
    EXPECT_EQ(pantalla.count("simb4"), pantalla.count("simb") - pantalla.count("simb3"))
        << pantalla.toStdString();
    EXPECT_GE(pantalla.count("simb4"), 4) << pantalla.toStdString();
}

TEST_F(solidos, a_colour_mode_tints_the_solid_and_leaves_no_ground_even_when_enlarged)
{
    for (const auto& [ruido, canales] :
         {std::pair{3, 0xFF0000u}, {4, 0x00FF00u}, {5, 0x0000FFu}, {6, 0xFFFF00u}}) {
        b.abre(actividad_solidos, {{"ruido", ruido}});
        b.con_barra({"AUMENTO"});
        b.elige(0);
        ASSERT_EQ(b.total(), 1);
        const QImage ampliada = b.imagen(0).captura({64, 64});
        EXPECT_EQ(ampliada.pixel(0, 0), 0);
        // Shrinking to one pixel mixes the whole picture, and the mask drops alpha. For 0xFFFF00
        // the mix must hold some red or green and no blue.
        const QRgb media = b.imagen(0).captura({1, 1}).pixel(0, 0) & RGB_MASK;
        EXPECT_NE(media & canales, 0);
        EXPECT_EQ(media & ~canales, 0);
    }
}

} // namespace
} // namespace zempa
