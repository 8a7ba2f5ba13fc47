/*
 * Drags creatures through the maze, into its walls and to its exit, and checks when each contact
 * takes effect. Two seconds after a maze is built six creatures join the picture at the exit;
 * espera_bichos collects them, and has to be called again after each rebuild. A press by lleva
 * stays held until suelta_ahi, and the next maze is built only on that release.
 */
#include "platform/control_forma.h"
#include "tests/review_games/juego.h"

namespace zempa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Opens on the first layout: a wall 2100 wide along the left edge, and the exit at (3175, 0).
struct laberinto : juego {
    laberinto() { abre(juego_laberintos); }

    // A test that has already waited passes just the remainder, as with 1999 + 1 ms.
    void espera_bichos(milisegundos demora = 2s)
    {
        espera(demora);
        bichos = imagenes();
        // A failed ASSERT leaves only this helper, and the test goes on.
        ASSERT_EQ(bichos.size(), 7);
        // The first picture is the exit, so without it index i is creature i.
        bichos.erase(bichos.begin());
        sonidos();
    }
    /// Presses a creature and brings it to rest with its top-left corner there.
    void lleva(int indice, QPointF esquina)
    {
        const QRectF& rect = bichos[indice]->rect;
        // Worked out before the press, because rect is a reference and changes as the creature
        // moves. A creature 1000 wide goes to (3175, 0) with the pointer at (3675, 500).
        const QPointF meta = esquina + rect.center() - rect.topLeft();
        pulsa(rect.center());
        mueve(meta);
        // The second movement has no length. It lets the wall met by the first take effect, and
        // makes the step ahead equal to the place itself when the exit is tested.
        mueve(meta);
    }
    void suelta_ahi() { suelta({}); }

    const QPointF salida{3175, 0};
    const QPointF pared{500, 4000};
    std::vector<control_imagen*> bichos;
};

TEST_F(laberinto, el_bicho_explota_un_movimiento_despues_de_tocar_la_pared)
{
    EXPECT_THAT(sonidos(), ElementsAre("welcome"));
    espera(1999ms);
    EXPECT_THAT(nombres(), ElementsAre("simpsom"));
    espera_bichos(1ms);

    pulsa(bichos[0]->rect.center());
    // The left edge goes to 2599 - 500 = 2099, one twip into the wall. The next movement sets off
    // the bomb there instead of carrying the creature away.
    mueve({2599, 4000});
    EXPECT_THAT(sonidos(), IsEmpty());
    mueve({3500, 4000});
    mueve({3600, 4000});
    EXPECT_THAT(sonidos(), ElementsAre("clang"));
    EXPECT_EQ(bichos[0]->rect, QRectF(2099, 3500, 1000, 1000));
    EXPECT_EQ(nombre_de(bichos[0]->contenido), "bomba");
    EXPECT_EQ(bichos[0]->giros, 1);
}

TEST_F(laberinto, la_salida_mira_un_paso_adelante_con_72_twips_de_tolerancia)
{
    espera_bichos();
    for (const QPointF desvio : {QPointF(73, 0), {-73, 0}, {0, 73}}) {
        lleva(0, salida + QPointF(0, 2000));
        lleva(0, salida + desvio);
        EXPECT_TRUE(bichos[0]->visible);
    }
    lleva(0, salida + QPointF(-72, 72));
    EXPECT_FALSE(bichos[0]->visible);

    lleva(2, salida + QPointF(0, 1000));
    // A step of 500 up leaves it 500 below the exit, and another like it would arrive, so it
    // counts already.
    mueve(salida + QPointF(500, 1000));
    EXPECT_THAT(sonidos(), ElementsAre("bebecer", "bebecer"));
}

TEST_F(laberinto, un_arrastre_lento_llega_a_la_salida_con_los_tres_tamanos)
{
    for (int tamaño = 1; tamaño <= 3; ++tamaño) {
        espera_bichos();
        const QPointF meta = imagenes().front()->rect.topLeft();
        lleva(0, meta + QPointF(0, 1500));
        // The limit ends the loop if the exit is never reached.
        for (int pixel = 0; pixel < 100 && bichos[0]->visible; ++pixel)
            mueve(bichos[0]->rect.center() - QPointF(0, twips_por_pixel));
        EXPECT_THAT(sonidos(), ElementsAre("bebecer")) << "size " << tamaño;
        suelta_ahi();
        con_barra({"TAMAÑO", "APLICAR"});
        espera(1500ms);
    }
}

TEST_F(laberinto, soltar_el_ultimo_bicho_construye_otro_con_los_ajustes_de_la_barra)
{
    espera_bichos();
    con_barra({"DIFICULTAD", "DIFICULTAD", "DIFICULTAD", "TAMAÑO"});
    lleva(0, pared);
    // Creature 1 is left out: in this layout five are enough.
    for (const int i : {2, 3, 4, 5}) {
        suelta_ahi();
        lleva(i, salida);
    }
    EXPECT_THAT(sonidos(), ElementsAre("clang", "bebecer", "bebecer", "bebecer", "bebecer"));
    suelta_ahi();
    EXPECT_THAT(sonidos(), ElementsAre("welcome"));
    EXPECT_THAT(nombres(), ElementsAre("simpsom"));
    ASSERT_EQ(visibles<control_forma>().size(), 3);
    EXPECT_EQ(nombre_de(visibles<control_forma>()[2]->textura), "fondo3");

    espera_bichos();
    EXPECT_EQ(nombre_de(bichos[0]->contenido), "burger");
    EXPECT_EQ(bichos[0]->giros, 0);
    for (int i = 0; i < 6; ++i) {
        lleva(i, {7000, 800.0 * i});
        EXPECT_THAT(sonidos(), ElementsAre("clang")) << "the other layouts need all six";
        suelta_ahi();
    }
    EXPECT_THAT(sonidos(), ElementsAre("welcome"));
}

TEST_F(laberinto, los_ajustes_sin_aplicar_no_cambian_los_puestos)
{
    con_barra({"DIFICULTAD", "TAMAÑO", "APARIENCIA"});
    // The draws are made when the creatures appear, so they can be scripted after the opening.
    suerte.guion = {0, 0, 0.9, 0, 0, 0};
    espera_bichos();
    EXPECT_EQ(bichos[0]->rect, QRectF(4050, 2200, 1000, 1000));
    EXPECT_EQ(bichos[5]->rect, QRectF(11000, 6050, 1000, 1000));

    con_barra({"APLICAR"});
    espera(1500ms);
    EXPECT_EQ(imagenes().front()->rect, QRectF(10450, 8000, 1000, 1000));
}

TEST_F(laberinto, la_pausa_deja_acabar_un_arrastre_pero_no_empezarlo)
{
    espera_bichos();
    lleva(0, {3000, 3000});
    teclea(tecla::f1);
    mueve({3500, 4500});
    suelta_ahi();
    boton("PAUSA");
    teclea(tecla::f1);
    lleva(0, {3000, 4100});
    // A drag begun in the pause would have taken it to 4100.
    EXPECT_EQ(bichos[0]->rect.top(), 4000);
}

} // namespace
} // namespace zempa
