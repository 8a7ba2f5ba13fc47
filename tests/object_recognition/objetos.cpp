/*
 * Drives two activities through a scripted bench and checks what the screen, the pictures and the
 * stored counts show. The tests share one fixture, and each test gets a new bench. A test may
 * queue random draws, then opens an activity, picks positions and lets time pass. Draws must be
 * queued before the opening that uses them. Position 0 holds the model and the choices follow it.
 */
#include "tests/support/banco_eleccion.h"

#include <QSet>

namespace zempa {
namespace {

enum { actividad_siluetas = 1, actividad_rasgos };

class objetos : public testing::Test {
protected:
    // Keeps the model's name up to the first underscore and looks for it with _on, so a model
    // jarra_off leads to the choice jarra_on, whatever suffix follows.
    int correcta() const { return b.donde(b.describe(0).section('_', 0, 0) + "_on"); }

    /// The colours of the model where it is opaque.
    QSet<QRgb> colores_del_modelo() const
    {
        const QImage modelo = b.imagen(0).captura(b.imagen(0).contenido.size());
        QSet<QRgb> colores;
        // Every fourth pixel each way is sampled. Partly transparent pixels are skipped, since an
        // edge may blend in other colours.
        for (int y = 0; y < modelo.height(); y += 4)
            for (int x = 0; x < modelo.width(); x += 4)
                if (qAlpha(modelo.pixel(x, y)) == 255)
                    colores << modelo.pixel(x, y);
        return colores;
    }

    banco_eleccion b{zempa2()};
};

TEST_F(objetos, the_choices_are_the_next_objects_and_each_window_goes_on_where_it_stopped)
{
    b.suerte.saca(3, 4);
    b.suerte.saca(2, 4);
    b.abre(actividad_siluetas, {{"estimulos", 5}});
    EXPECT_EQ(b.pantalla(), "pato_on jarra_on pato_on cubo_on gafas_on");
    b.elige(2);

    b.suerte.guion = {0, 0.99, 0};
    b.abre(actividad_rasgos);
    EXPECT_EQ(b.pantalla(), "botas_off:x botas_on bolso_on");

    b.suerte.guion = {0, 0.99, 0};
    // The rasgos window opened in between does not move the place of siluetas: its last model was
    // pato, and it goes on with jarra.
    b.abre(actividad_siluetas, {{"estimulos", 3}, {"presentacion", 2}});
    EXPECT_EQ(b.pantalla(), "jarra_off jarra_on pato_on");
    b.elige(1);
    EXPECT_EQ(b.imagen(1).marco.ancho, 10);
}

TEST_F(objetos, a_whole_round_shows_models_in_one_grey_and_adds_to_the_stored_counts)
{
    for (const int presentacion : {1, 2}) {
        b.abre(actividad_siluetas, {{"presentacion", presentacion}});
        b.con_barra({"GRABAR"});
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(colores_del_modelo(), QSet{qRgb(200, 200, 200)}) << b.pantalla().toStdString();
            // The list is built before the first pick, so correcta() is read while the trial still
            // stands. With choices at 1 and 2, 3 - correcta() is the wrong one. The picks are the
            // model, a miss, the hit and the hit again.
            for (const int lugar : {0, 3 - correcta(), correcta(), correcta()})
                b.elige(lugar);
            b.espera(2000ms);
        }
    }
    b.teclea(tecla::escape);
    // Two rounds of 20 trials give 40 hits. Only the miss and the hit count in each trial, hence
    // 80.
    EXPECT_EQ(b.guardado(actividad_siluetas, 1), (cuenta{40, 80}));
}

TEST_F(objetos, the_level_turns_and_covers_only_the_model)
{
    struct caso {
        int actividad, nivel, giros;
        bool invertida, espejo;
        double barra;
    };
    // The first entry names the type for the whole list. Fields left out are zero, so the siluetas
    // entries expect no bar.
    for (const caso& c : {caso{actividad_rasgos, 1, 0, false, false, 1.0 / 30},
                          {actividad_rasgos, 3, 1, false, false, 1.0 / 30},
                          {actividad_rasgos, 5, 0, true, false, 1.0 / 15},
                          {actividad_siluetas, 2, 2},
                          {actividad_siluetas, 3, 1},
                          {actividad_siluetas, 4, 0, false, true}}) {
        b.abre(c.actividad, {{"dificultad", c.nivel}});
        const control_imagen& modelo = b.imagen(0);
        EXPECT_EQ(std::tie(modelo.giros, modelo.invertida, modelo.espejo),
                  std::tie(c.giros, c.invertida, c.espejo));
        EXPECT_EQ(modelo.trazos.empty() ? 0 : modelo.trazos[0].ancho, c.barra);
        ASSERT_GT(correcta(), 0);
        EXPECT_EQ(b.imagen(correcta()).giros, 0);
    }
}

TEST_F(objetos, with_the_toolbar_open_rasgos_goes_on_and_siluetas_waits_for_aplicar)
{
    for (const int actividad : {actividad_rasgos, actividad_siluetas}) {
        b.abre(actividad);
        const QString antes = b.pantalla();
        b.elige(correcta());
        b.teclea(tecla::f1);
        b.espera(2000ms);
        // The two sides are equal only if rasgos has moved on and siluetas has not.
        EXPECT_EQ(b.pantalla() == antes, actividad == actividad_siluetas);

        const QString sin_aplicar = b.pantalla();
        b.boton("APLICAR");
        b.espera(1499ms);
        EXPECT_EQ(b.pantalla(), sin_aplicar);
        b.espera(1ms);
        EXPECT_NE(b.pantalla(), sin_aplicar);
        // This call clears away earlier sounds, so that the one counted below belongs to the pick.
        b.sonidos();
        b.elige(correcta());
        EXPECT_EQ(b.sonidos().size(), 1);
    }
}

TEST_F(objetos, aplicar_during_a_pause_closes_the_enlarged_view_without_leaving_a_blank_screen)
{
    b.abre(actividad_rasgos);
    const QString antes = b.pantalla();
    b.con_barra({"AUMENTO"});
    b.elige(0);
    b.elige(0);
    // One picture on screen means that the enlarged view is open, which the rest of the test
    // depends on.
    ASSERT_EQ(b.total(), 1);
    b.con_barra({"PAUSA", "APLICAR"});
    b.espera(1500ms);
    EXPECT_EQ(b.pantalla(), antes);
}

} // namespace
} // namespace zempa
