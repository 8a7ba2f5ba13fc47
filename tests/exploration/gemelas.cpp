/*
 * Plays four choice activities through a test bench and checks what is shown, heard and stored.
 * The fixture opens a window, finds the right answer by comparing the descriptions of the
 * pictures, picks it and lets the wait after a hit run out, so a test can play many trials without
 * knowing which item comes next. Where a test fixes the places, it scripts the draws before the
 * opening that uses them. Reading the sounds also empties their list, and the counters are read
 * once the window has been closed.
 */
#include "tests/support/banco_eleccion.h"

namespace zempa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Passed to the bench as activity numbers, 1 to 4. The two with a model must stay last, because
// abre tells them by >=.
enum { dife_externas = 1, dife_internas, seme_externas, seme_internas };

class gemelas : public testing::Test {
protected:
    ventana& abre(int actividad, int estimulos, int dificultad = 1)
    {
        con_modelo = actividad >= seme_externas;
        return b.abre(actividad, {{"estimulos", estimulos}, {"dificultad", dificultad}});
    }

    /// The right answer, found by looking. There must be just one.
    int correcta() const
    {
        // A missed picture is described with ":x", which would make it differ from its twins, so
        // the mark goes before comparing.
        const QStringList vistas = b.descritas().replaceInStrings(":x", "");
        std::vector<int> halladas;
        // With a model, the answer is the later picture that equals picture 0. Without one, it is
        // the description that occurs once, as arbusto in "peluco peluco arbusto peluco".
        for (int i = con_modelo ? 1 : 0; i < vistas.size(); ++i)
            if (con_modelo ? vistas[i] == vistas[0] : vistas.count(vistas[i]) == 1)
                halladas.push_back(i);
        EXPECT_EQ(halladas.size(), 1) << b.pantalla().toStdString();
        // If nothing was found, at throws and ends the test instead of returning a made-up place.
        return halladas.at(0);
    }

    void acierta(int veces = 1)
    {
        for (int i = 0; i < veces; ++i) {
            b.elige(correcta());
            // As long as the lock after a hit: with less, the next pick would fall in the same
            // trial and be ignored.
            b.espera(2000ms);
        }
    }

    banco_eleccion b{zempa1()};
    // Set by abre and read by correcta, so a test that opens through b directly must not rely on
    // correcta.
    bool con_modelo = false;
};

TEST_F(gemelas, the_answer_that_looks_right_is_right_at_every_level)
{
    for (const int actividad : {dife_externas, seme_externas}) {
        for (const auto& [nivel, estimulos] : {std::pair{1, 9}, {2, 3}, {3, 6}}) {
            abre(actividad, estimulos, nivel);
            b.con_barra({"GRABAR"});
            acierta(15);
            b.cierra();
            EXPECT_EQ(b.guardado(actividad, nivel), (cuenta{15, 15}));
        }
    }
}

TEST_F(gemelas, nine_hits_lead_to_the_next_family_with_its_sound_and_its_counters)
{
    for (const auto& [actividad, voces] :
         {std::pair{dife_internas, QStringList{"sub", "avion", "helice", "coche"}},
          {seme_internas, {"bruja", "perro", "cantina", "nurse"}}}) {
        abre(actividad, 5, 4);
        b.con_barra({"GRABAR"});
        // Drops the sound of the toolbar, so that each reading below holds just nine hits.
        b.sonidos();
        for (const QString& voz : voces) {
            acierta(9);
            EXPECT_EQ(b.sonidos(), QStringList(9, voz));
        }
        b.cierra();
        // The window opened at level 4, so nine hits at each level show that the round goes on
        // from the fourth to the others.
        for (int nivel = 1; nivel <= 4; ++nivel)
            EXPECT_EQ(b.guardado(actividad, nivel), (cuenta{9, 9}));
    }
}

TEST_F(gemelas, a_miss_leaves_the_trial_open_and_a_hit_locks_it_for_two_seconds)
{
    b.suerte.saca(3, 4);
    b.suerte.saca(1, 15); // The common object itself: the next one differs in its place.
    abre(dife_externas, 4);
    b.con_barra({"GRABAR"});
    // Two misses, the hit on picture 2, and two picks that the lock ignores: one hit in three
    // tries is stored.
    for (const int i : {0, 0, 2, 2, 1})
        b.elige(i);
    b.espera(1999ms);
    EXPECT_EQ(b.pantalla(), "peluco:x peluco arbusto peluco");
    EXPECT_THAT(b.marcos(), ElementsAre(0, 0, 10, 0));
    b.espera(1ms);
    // The odd object of the last trial is now the common one, in three of the four places.
    EXPECT_EQ(b.descritas().count("arbusto"), 3);
    EXPECT_THAT(b.marcos(), ElementsAre(0, 0, 0, 0));
    b.cierra();
    EXPECT_EQ(b.guardado(dife_externas, 1), (cuenta{1, 3}));
}

TEST_F(gemelas, even_objects_are_skipped_when_the_difference_is_a_turn)
{
    abre(dife_externas, 3, 2);
    QStringList distintas;
    for (int i = 0; i < 7; ++i) {
        distintas << b.describe(correcta());
        acierta();
    }
    EXPECT_EQ(distintas.join(' '), "peluco:i barca:i cepillo2:i botas:i caballo:i cantante:i cerdo:i");
    b.con_barra({"DIFICULTAD", "APLICAR"});
    // The new level begins again at the first object, now marked m instead of i.
    EXPECT_EQ(b.describe(correcta()), "peluco:m");
}

TEST_F(gemelas, the_choices_follow_the_current_item_and_the_model_is_no_answer)
{
    b.suerte.guion = {0.5, 0};
    abre(seme_externas, 4, 3);
    EXPECT_EQ(b.pantalla(), "leon:m leon:m piraguista pato");
    EXPECT_THAT(b.marcos(), ElementsAre(1, 0, 0, 0));
    b.elige(0);
    EXPECT_THAT(b.sonidos(), IsEmpty());

    // These draws put the answer last, where the first pair put it right after the model.
    b.suerte.guion = {0.99, 0.99};
    abre(seme_internas, 4, 2);
    EXPECT_EQ(b.pantalla(), "pirata2 pirata9 pirata1 pirata2");
}

TEST_F(gemelas, an_opening_goes_on_with_the_next_item_and_starts_unlocked)
{
    for (const auto& [actividad, segunda] :
         {std::pair{dife_externas, "barca:i"}, {seme_externas, "pato:i"}}) {
        abre(actividad, 4, 2);
        b.elige(correcta());
        // Closes the window while the hit still locks it; the second opening must not inherit that
        // lock.
        b.teclea(tecla::escape);
        abre(actividad, 4, 2);
        EXPECT_EQ(b.describe(correcta()), segunda);
        b.sonidos();
        b.elige(correcta());
        EXPECT_EQ(b.sonidos().size(), 1);
    }
}

TEST_F(gemelas, a_pause_during_the_wait_keeps_the_trial_and_only_semejanzas_skips_an_item)
{
    // In an undisturbed round pato:i comes second, as the test above shows; basurero:i means that
    // it was passed over.
    for (const auto& [actividad, siguiente] :
         {std::pair{dife_externas, "barca:i"}, {seme_externas, "basurero:i"}}) {
        abre(actividad, 4, 2);
        const QString antes = b.pantalla();
        b.elige(correcta());
        b.con_barra({"PAUSA"});
        b.espera(2000ms);
        b.con_barra({"PAUSA"});
        EXPECT_EQ(b.pantalla(), antes);
        acierta();
        EXPECT_EQ(b.describe(correcta()), siguiente);
    }
}

TEST_F(gemelas, the_pictures_stand_in_their_places_at_every_size)
{
    struct caso {
        int estimulos;
        int tamaño;
        double sorteo; ///< The first draw: N 3 takes it for its placement.
        std::vector<QPointF> lugares;
        double lado;
    };
    // Three sides and two gaps of a twentieth of a side fill the height: 3.1 sides are 9000, so a
    // side is about 2903.
    const double tercio = 9000 / 3.1;
    // The area is 12000 by 9000 and the outer pictures touch its edges: with side 4500 the right
    // column starts at 7500 and the lower row at 4500.
    for (const caso& c : std::initializer_list<caso>{
             {3, 1, 0.2, {{0, 0}, {7500, 0}, {7500, 4500}}, 4500},
             {3, 3, 0.7, {{0, 0}, {8625, 5625}, {0, 5625}}, 3375},
             {4, 1, 0.5, {{0, 0}, {7500, 0}, {7500, 4500}, {0, 4500}}, 4500},
             {5, 4, 0.5, {{0, 0}, {10500, 0}, {10500, 7500}, {0, 7500}, {5250, 3750}}, 1500},
             {6, 1, 0.5, {{0, 0}, {4200, 0}, {8400, 0}, {0, 5400}, {4200, 5400}, {8400, 5400}}, 3600},
             {9,
              1,
              0.5,
              {{0, 0},
               {6000 - tercio / 2, 0},
               {12000 - tercio, 0},
               {0, 4500 - tercio / 2},
               {6000 - tercio / 2, 4500 - tercio / 2},
               {12000 - tercio, 4500 - tercio / 2},
               {0, 9000 - tercio},
               {6000 - tercio / 2, 9000 - tercio},
               {12000 - tercio, 9000 - tercio}},
              tercio},
             {9, 2, 0.5, {{0, 0}, {4687.5, 0}}, 2625},
         }) {
        b.suerte.guion = {c.sorteo};
        b.abre(seme_externas, {{"estimulos", c.estimulos}, {"tamaño", c.tamaño}});
        ASSERT_EQ(b.total(), c.estimulos);
        // Only the listed places are compared; the last case gives two of its nine.
        for (size_t i = 0; i < c.lugares.size(); ++i)
            EXPECT_EQ(b.imagen(static_cast<int>(i)).rect, QRectF(c.lugares[i], QSizeF(c.lado, c.lado)))
                << c.estimulos << " pictures, size " << c.tamaño << ", picture " << i;
    }
}

TEST_F(gemelas, a_stored_fourth_external_level_shows_nothing_until_another_is_applied)
{
    abre(dife_externas, 2, 4);
    EXPECT_EQ(b.total(), 0);
    b.con_barra({"DIFICULTAD", "APLICAR"});
    EXPECT_EQ(b.imagen(1).rect, QRectF(7200, 0, 4800, 9000));
}

} // namespace
} // namespace zempa
