/*
 * Follows one footprint through its life: it appears a second after the opening, is answered with
 * a click, and gives way to another three seconds later. The fixture opens the game in its
 * constructor, and a test can still script the first footprint because its draws are made only
 * when it appears.
 */
#include "tests/review_games/juego.h"

namespace zempa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct rastro : juego {
    rastro() { abre(juego_huellas); }

    // The last visible picture, since the wall of level two comes before it. One must be showing,
    // as back() on an empty list is undefined.
    control_imagen& huella() const { return *imagenes().back(); }
    void responde(int veces)
    {
        for (int i = 0; i < veces; ++i) {
            clic({6000, 4500});
            espera(3s);
        }
    }
    int gris_mas_oscuro() const
    {
        // The capture is in pixels and the rectangle in twips, hence the conversion. An empty cut
        // would give 255.
        const QImage vista = captura().copy(actual().en_pixeles(huella().rect));
        int gris = 255;
        for (int y = 0; y < vista.height(); ++y)
            for (int x = 0; x < vista.width(); ++x)
                gris = std::min(gris, qGray(vista.pixel(x, y)));
        return gris;
    }
};

TEST_F(rastro, la_huella_cambia_a_los_tres_segundos_y_no_se_sale)
{
    suerte.guion = {0.3, 0.5, 0.1};
    espera(999ms);
    EXPECT_THAT(imagenes(), IsEmpty());
    espera(60s);
    EXPECT_EQ(huella().rect, QRectF(4001, 0, 2000, 2000));

    suerte.guion = {0.9, 0.1, 0.9, 0.99999, 0.99999};
    clic(huella());
    espera(1s);
    // A second click does not restart the count: 1000 + 1999 ms is one short of three seconds from
    // the first.
    clic({100, 8000});
    espera(1999ms);
    EXPECT_THAT(sonidos(), ElementsAre("pisa1", "ok", "frenada"));
    espera(1ms);
    EXPECT_EQ(huella().rect, QRectF(11500, 8500, 500, 500));

    con_barra({"PAUSA"});
    responde(1);
    EXPECT_THAT(sonidos(), ElementsAre("pisa1"));
}

TEST_F(rastro, se_aclara_cada_diez_respuestas_y_sigue_asi_en_otra_apertura)
{
    espera(1s);
    // One shade for ten answers: the ninth changes nothing and the tenth does. The repeated 250
    // shows that it goes no lighter.
    for (const int gris : {0, 100, 150, 200, 230, 240, 250, 250}) {
        EXPECT_NEAR(gris_mas_oscuro(), gris, 1);
        responde(9);
        EXPECT_NEAR(gris_mas_oscuro(), gris, 1);
        responde(1);
    }
    abre(juego_huellas);
    espera(1s);
    EXPECT_NEAR(gris_mas_oscuro(), 250, 1);

    // Two presses come back to level one, so it is applying that brings back the black.
    con_barra({"DIFICULTAD", "DIFICULTAD", "APLICAR"});
    espera(2500ms);
    EXPECT_EQ(gris_mas_oscuro(), 0);
    EXPECT_EQ(color_en({0, 8900}), color_blanco);
}

TEST_F(rastro, el_nivel_dos_pone_el_muro_en_el_acto_y_su_huella_al_aplicar)
{
    espera(1s);
    con_barra({"DIFICULTAD", "APLICAR"});
    EXPECT_THAT(nombres(), ElementsAre("muro", "huella"));
    espera(1500ms);
    EXPECT_THAT(nombres(), ElementsAre("muro"));
    espera(1s);
    EXPECT_THAT(nombres(), ElementsAre("muro", "huella1"));
    EXPECT_THAT(huella().colores, IsEmpty());

    sonidos();
    suerte.guion = {0.5};
    clic({11900, 8900});
    EXPECT_THAT(sonidos(), ElementsAre("ohoh")) << "the wall must not swallow the click";
}

} // namespace
} // namespace zempa
