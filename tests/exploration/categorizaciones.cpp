/*
 * Plays the fifth activity of zempa1, in which picture 0 is the model and the others are choices,
 * to be matched by category. The bench describes the screen as a line of picture names, with ":m"
 * for a mirrored one, and the tests compare that text after clicks, keys and toolbar buttons.
 * Random draws are scripted where a test needs a known arrangement. The stored count gives hits
 * first and trials second.
 */
#include "platform/control_rotulo.h"
#include "tests/support/banco_eleccion.h"

namespace zempa {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int actividad_categorias = 5;

class categorias_de_objetos : public testing::Test {
protected:
    /// Five pictures on the first pattern: "gato conejo equipo equipo:m conejo:m".
    void abre_cinco(int feedback = 1)
    {
        b.suerte.saca(1, 6);
        b.abre(actividad_categorias, {{"estimulos", 5}, {"feedback", feedback}});
    }

    banco_eleccion b{zempa1()};
};

TEST_F(categorias_de_objetos, a_hit_counts_once_and_a_miss_every_time)
{
    abre_cinco();
    EXPECT_EQ(b.pantalla(), "gato conejo equipo equipo:m conejo:m");
    b.elige(2); // Not yet recording.
    b.con_barra({"GRABAR"});
    b.sonidos();

    // Picture 4 shares the model's category and 2 does not. The repeated hit is ignored while both
    // misses count, which makes three sounds and 1 hit in 3 trials.
    for (const int i : {4, 4, 2, 2})
        b.elige(i);
    const auto fallo = AnyOf("no", "ohoh", "sound25");
    EXPECT_THAT(b.sonidos(), ElementsAre(AnyOf("ray", "beso", "s_8"), fallo, fallo));
    b.espera(10s);
    // With this feedback the hit takes on the model's picture; the second part of the test shows
    // that setting 2 leaves the screen as it was.
    EXPECT_EQ(b.pantalla(), "gato conejo equipo:x equipo:m gato");
    b.teclea(tecla::escape);
    EXPECT_EQ(b.guardado(actividad_categorias, 1), (cuenta{1, 3}));

    abre_cinco(2);
    b.con_barra({"GRABAR"});
    b.elige(1);
    b.elige(2);
    EXPECT_EQ(b.pantalla(), "gato conejo equipo equipo:m conejo:m");
    b.teclea(tecla::escape);
    // Adds up with the first visit: 1 of 3, plus one hit and one miss, is 2 of 5.
    EXPECT_EQ(b.guardado(actividad_categorias, 1), (cuenta{2, 5}));
}

TEST_F(categorias_de_objetos, the_model_and_space_step_the_category_and_each_kind_keeps_its_row)
{
    abre_cinco();
    b.elige(0);
    // With two categories in play, the click on the model leads to the second and the space bar
    // back to the first. Neither is an answer, hence no sounds.
    EXPECT_EQ(b.describe(0), "persona4");
    b.teclea(tecla::espacio);
    EXPECT_EQ(b.describe(0), "gato");
    EXPECT_THAT(b.sonidos(), IsEmpty());

    b.teclea(tecla::f2);
    b.teclea(tecla::espacio);
    b.con_barra({"FOTOS", "APLICAR"});
    EXPECT_EQ(b.describe(0), "pato");
    // A position above 0 means that the picture is there as a choice, since 0 is the model.
    EXPECT_GT(b.donde("persona1"), 0);
    b.con_barra({"FOTOS", "APLICAR"});
    EXPECT_GT(b.donde("gallo"), 0);
}

TEST_F(categorias_de_objetos, every_presentation_shows_each_category_in_play_once_unmirrored)
{
    for (const auto& [estimulos, categorias] : std::initializer_list<std::pair<int, int>>{{3, 2},
                                                                                          {4, 2},
                                                                                          {4, 3},
                                                                                          {4, 4},
                                                                                          {5, 2},
                                                                                          {5, 3},
                                                                                          {5, 4},
                                                                                          {6, 2},
                                                                                          {6, 3},
                                                                                          {6, 4},
                                                                                          {9, 2},
                                                                                          {9, 3},
                                                                                          {9, 4}}) {
        b.abre(actividad_categorias,
               {{"estimulos", estimulos}, {"categorias", categorias}, {"detalle", 1 + estimulos % 2}});
        // Enough steps to reach every pattern, and every row.
        for (int paso = 0; paso < 11; ++paso) {
            // Places each scripted draw in the middle of one of eleven equal parts, from about
            // 0.05 to 0.95. The gap of 0.09 is narrower than a sixth, so none of six patterns can
            // be stepped over. Three pictures use two draws.
            b.suerte.guion.assign(estimulos == 3 ? 2 : 1, (paso + 0.5) / 11);
            b.teclea(tecla::f2);
            QStringList opciones = b.descritas().mid(1);
            // A mirrored choice is dropped only if its plain twin is on screen, so one that stands
            // alone stays and spoils the count. From "conejo equipo equipo:m conejo:m" two names
            // remain, as many as the categories.
            opciones.removeIf(
                [&](const QString& o) { return o.endsWith(":m") && b.donde(o.chopped(2)) > 0; });
            EXPECT_EQ(opciones.removeDuplicates(), 0) << b.pantalla().toStdString();
            // Four pictures leave three choices, so a template that asks for four categories shows
            // three.
            EXPECT_EQ(opciones.size(), std::min(categorias, estimulos - 1)) << b.pantalla().toStdString();
        }
    }
}

TEST_F(categorias_de_objetos, a_level_is_refused_while_the_choices_cannot_show_its_categories)
{
    // The text holds the label after each of three presses, starting from 2. Three pictures have
    // two choices, so 3 is refused and the label stays; five have four choices, so it runs through
    // 3 and 4 and back to 2.
    for (const auto& [estimulos, esperados] : {std::pair{3, "222"}, {4, "333"}, {5, "342"}}) {
        b.abre(actividad_categorias, {{"estimulos", estimulos}});
        b.teclea(tecla::f1);
        QString vistos;
        for (int i = 0; i < 3; ++i) {
            b.boton("CATEGORIAS");
            vistos += b.rotulo("CATEGORIAS");
        }
        EXPECT_EQ(vistos, esperados);
    }
}

TEST_F(categorias_de_objetos, a_target_that_is_out_of_play_returns_to_the_first)
{
    b.abre(actividad_categorias, {{"estimulos", 5}, {"dificultad", 3}, {"categorias", 4}});
    b.teclea(tecla::espacio);
    b.teclea(tecla::espacio);
    ASSERT_EQ(b.describe(0), "tijeras");
    // One press leads from four categories round to two, which leaves the third one, the target at
    // that moment, out of play. The next presentation has to notice this.
    b.con_barra({"CATEGORIAS"});
    b.teclea(tecla::f2);
    EXPECT_EQ(b.describe(0), "gato");
}

TEST_F(categorias_de_objetos, a_click_is_judged_by_the_model_on_screen)
{
    abre_cinco();
    b.teclea(tecla::espacio);
    b.con_barra({"GRABAR", "PAUSA", "APLICAR"}); // It resets the target, but shows nothing new.
    b.elige(1);
    b.con_barra({"PAUSA"});
    ASSERT_EQ(b.describe(0), "persona4");
    // The target has gone back to the first category while the screen still shows a person. Judged
    // by the target, this click would be a miss and give 0 of 1; the click made during the pause
    // must not count either.
    b.elige(b.donde("equipo"));
    b.cierra();
    EXPECT_EQ(b.guardado(actividad_categorias, 1), (cuenta{1, 1}));
}

TEST_F(categorias_de_objetos, zoom_mode_selects_then_enlarges_and_takes_no_answers)
{
    abre_cinco();
    b.elige(3);
    b.con_barra({"GRABAR", "ZOOM"});
    b.sonidos();
    // One value for each picture's frame: 2 on the model, which is selected at the start, and 10
    // on a choice once it is selected. The first click on a picture moves the selection and a
    // second one enlarges it.
    EXPECT_THAT(b.marcos(), ElementsAre(2, 1, 1, 1, 1));
    b.elige(1);
    b.elige(3);
    EXPECT_THAT(b.marcos(), ElementsAre(1, 1, 1, 10, 1));
    b.elige(3);
    EXPECT_EQ(b.pantalla(), "equipo:mx");
    // A square as high as the window and centred across it.
    EXPECT_EQ(b.imagen(0).rect, QRectF(1500, 0, 9000, 9000));

    b.teclea(tecla::f1);
    b.elige(0);
    // With the toolbar up, a click does not bring the other pictures back; once it is down, the
    // same click does, and the selection is kept.
    EXPECT_EQ(b.total(), 1);
    b.teclea(tecla::f1);
    b.elige(0);
    EXPECT_THAT(b.marcos(), ElementsAre(1, 1, 1, 10, 1));

    b.elige(3);
    b.con_barra({"ZOOM"});
    EXPECT_THAT(b.marcos(), ElementsAre(1, 1, 1, 1, 1));
    EXPECT_THAT(b.sonidos(), IsEmpty());
    b.cierra();
    // Recording was on throughout, so the empty count shows that no click in this mode was taken
    // as an answer.
    EXPECT_EQ(b.guardado(actividad_categorias, 1), cuenta{});
}

TEST_F(categorias_de_objetos, the_magnification_is_written_in_the_users_way_and_goes_with_the_presentation)
{
    b.abre(actividad_categorias, {{"estimulos", 6}, {"tamaño", 2}});
    b.con_barra({"ZOOM"});
    const QLocale anterior;
    // The default locale belongs to the whole process, so it is changed only around the click that
    // writes the label and put back before the check; later tests would otherwise inherit it.
    QLocale::setDefault(QLocale::Spanish);
    b.elige(0); // Its frame already stands out.
    QLocale::setDefault(anterior);
    EXPECT_EQ(b.visibles<control_rotulo>().at(0)->texto, "x 2,857143");

    b.teclea(tecla::espacio);
    EXPECT_EQ(b.total(), 6);
    EXPECT_THAT(b.visibles<control_rotulo>(), IsEmpty());
}

} // namespace
} // namespace zempa
