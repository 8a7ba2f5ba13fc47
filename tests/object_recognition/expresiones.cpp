/*
 * Plays the fourth activity of the second program through a test bench, reading back the pictures,
 * sounds and counters after each step. Picture 0 is the target and the rest are portraits. The
 * tests follow a trial from miss to hit, then the rounds of targets and of persons, and at last
 * whether portraits stay the same when they come back.
 */
#include "tests/support/banco_eleccion.h"

namespace zempa {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

constexpr int actividad_expresiones = 4;

class caras : public testing::Test {
protected:
    banco_eleccion b{zempa2()};
};

TEST_F(caras, a_hit_turns_a_grey_portrait_into_the_coloured_pictogram)
{
    // Scripted before the opening, since that lays out the first trial.
    b.suerte.saca(2, 3);
    b.abre(actividad_expresiones, {{"estimulos", 4}, {"ruido", 2}});
    EXPECT_EQ(b.pantalla(), "alegre s12:m s12 s11");
    const auto es_gris = [&](int i) { return b.imagen(i).captura({64, 64}).allGray(); };
    EXPECT_TRUE(es_gris(3));

    b.con_barra({"GRABAR"});
    b.elige(b.donde("s12"));
    // Kept before the hit, because afterwards the picture no longer goes by the name of the
    // portrait.
    const int acertada = b.donde("s11");
    b.elige(acertada);
    EXPECT_EQ(b.describe(acertada), "alegre");
    EXPECT_FALSE(es_gris(acertada));
    b.con_barra({"GRABAR"});
    // In order: recording on, the miss, the hit, recording off. A miss and a hit may each sound in
    // one of three ways.
    EXPECT_THAT(b.sonidos(), ElementsAre("grabando", AnyOf("sound25", "ohoh", "toser"),
                                         AnyOf("s_8", "ray", "ok"), "singrabar"));
    b.teclea(tecla::escape);
    EXPECT_EQ(b.guardado(actividad_expresiones, 1), (cuenta{1, 2}));
}

TEST_F(caras, each_new_target_is_voiced_and_one_out_of_play_returns_to_the_first)
{
    b.abre(actividad_expresiones, {{"estimulos", 5}, {"dificultad", 3}, {"categorias", 4}});
    QStringList modelos;
    // Six presses pass the end of a round of four, so the first two targets come back.
    for (int i = 0; i < 6; ++i) {
        b.teclea(tecla::espacio);
        modelos << b.describe(0);
    }
    EXPECT_EQ(modelos.join(' '), "llanto enfado miedo alegre llanto enfado");
    EXPECT_EQ(b.sonidos().join(' '), "llanto rabia miedo risa llanto rabia");

    b.con_barra({"APLICAR"});
    b.espera(1500ms);
    EXPECT_EQ(b.describe(0), "enfado");
    b.con_barra({"Categorías"}); // Hiding the toolbar lays out a trial.
    // From enfado the round would have gone on to miedo; alegre shows that it began anew.
    EXPECT_EQ(b.describe(0), "alegre");
}

TEST_F(caras, the_persons_go_round_with_f2_and_with_each_opening)
{
    QStringList vistas;
    for (int i = 0; i < 14; ++i) {
        if (i % 2)
            b.teclea(tecla::f2);
        else
            b.abre(actividad_expresiones, {{"estimulos", 5}, {"categorias", 4}});
        // The last character tells the portraits of one person apart, as in s11 and s12; without
        // it the person is left. There is no s3, so the fourteenth trial returns to s1.
        vistas << b.describe(1).chopped(1);
    }
    EXPECT_EQ(vistas.join(' '), "s1 s2 s4 s5 s6 s7 s8 s9 s10 s11 s12 s13 s14 s1");
}

TEST_F(caras, a_portrait_that_comes_back_is_as_first_shown_and_shown_anew_in_another_colour_or_size)
{
    constexpr int personas = 13;
    b.abre(actividad_expresiones, {{"estimulos", 3}, {"categorias", 2}, {"ruido", 2}});
    std::map<std::string, QImage> primeras;
    // Each person twice round: first as loaded, then from what the window has kept.
    const auto dos_vueltas = [&](const QString& modo, bool en_gris) {
        for (int ensayo = 0; ensayo < 2 * personas; ++ensayo) {
            for (int i = 0; i < b.total(); ++i) {
                const control_imagen& c = b.imagen(i);
                // The mode is part of the key, so a portrait is compared only with its first
                // showing in the same colour and size.
                const std::string clave = (modo + " " + nombre_de(c.contenido)).toStdString();
                ASSERT_EQ(c.contenido.size(), b.actual().en_pixeles({{}, c.rect.size()}).size()) << clave;
                // Picture 0 is the pictogram, which the grey setting does not concern.
                if (i > 0) {
                    ASSERT_EQ(c.contenido.allGray(), en_gris) << clave;
                }
                // Stores the picture if the key is new; otherwise leaves the first one in place to
                // compare with.
                const auto [primera, nueva] = primeras.try_emplace(clave, c.contenido);
                if (!nueva) {
                    ASSERT_EQ(c.contenido, primera->second) << clave;
                }
            }
            b.teclea(tecla::f2);
        }
    };
    // All three modes run in one window, so a portrait kept from an earlier mode would show up by
    // its colour or its size.
    dos_vueltas("gris", true);
    b.con_barra({"COLOR"});
    dos_vueltas("color", false);
    b.con_barra({"TAMAÑO"});
    dos_vueltas("color menor", false);
}

} // namespace
} // namespace zempa
