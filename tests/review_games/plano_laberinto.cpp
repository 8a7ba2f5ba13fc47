/*
 * Checks the geometry of the maze on its own, with no window open: walls, exit, starting places
 * and collisions, from a screen size and a layout, size and appearance. A table fixes the exact
 * figures at one size, and a sweep over other screens then checks only that nothing starts inside
 * a wall. The starting places depend on draws, which con_todas_las_caras scripts.
 */
#include "review_games/plano_laberinto.h"
#include "tests/support/banco.h"

#include <tuple>

namespace zempa {
namespace {

using puestos = std::array<QPointF, numero_de_bichos>;

// Gives the same side, 1 or 2, to the six creatures, so two calls cover both places of each. The
// script is new in each call and nothing is left over from the last.
puestos con_todas_las_caras(const plano_laberinto& plano, int cara)
{
    azar_guionado suerte;
    for (int i = 0; i < numero_de_bichos; ++i)
        suerte.saca(cara, 2);
    return plano.sortea_puestos(suerte);
}

TEST(plano_laberinto, paredes_salidas_y_puestos_de_los_cinco_trazados)
{
    // por_cara holds the places for the first exit, by side. For the second exit only the
    // creatures listed apart change: in the first layout creature 4 goes from (7750, 7100) to
    // (6900, 7100). The exit is centred in a corridor of 2100, so it lies (2100 - 1000) / 2 = 550
    // from the wall.
    struct trazado {
        std::vector<QRectF> paredes;
        QPointF salidas[2];
        puestos por_cara[2];
        /// The creatures that start elsewhere when the exit is at the corridor's other end.
        std::vector<std::tuple<int, QPointF, QPointF>> con_la_otra_salida;
    };
    // clang-format off
    const trazado trazados[]{
        {{{0, 0, 1400, 9000}, {3500, 0, 8500, 6900}}, {{1950, 0}, {11000, 7450}},
         {{{{1600, 1900}, {1600, 9000}, {1600, 8300}, {3500, 7100}, {7750, 7100}, {11300, 7100}}},
          {{{2600, 1900}, {2600, 9000}, {2600, 8300}, {3500, 8300}, {7750, 8300}, {11300, 8300}}}},
         {{0, {1600, 700}, {2600, 700}}, {4, {6900, 7100}, {6900, 8300}}, {5, {9600, 7100}, {9600, 8300}}}},
        {{{2100, 0, 9900, 3450}, {0, 5550, 9900, 3450}}, {{550, 0}, {10450, 8000}},
         {{{{0, 3650}, {2100, 3650}, {6000, 3650}, {9200, 3650}, {11300, 3650}, {10100, 8300}}},
          {{{0, 4650}, {2100, 4650}, {6000, 4650}, {9200, 4650}, {11300, 4650}, {11300, 8300}}}},
         {{5, {0, 0}, {1200, 0}}}},
        {{{2100, 0, 9900, 2400}, {0, 4500, 9900, 2400}}, {{550, 0}, {0, 7450}},
         {{{{0, 3600}, {5650, 3600}, {11300, 3600}, {11300, 7100}, {5650, 7100}, {0, 7800}}},
          {{{0, 2600}, {5650, 2600}, {11300, 2600}, {11300, 8300}, {5650, 8300}, {0, 8300}}}},
         {{5, {0, 0}, {1200, 0}}}},
        {{{0, 4200, 3900, 4800}, {6000, 0, 3900, 6900}, {2100, 0, 3900, 2100}}, {{550, 0}, {10450, 0}},
         {{{{1400, 3500}, {5300, 2300}, {5300, 8300}, {7600, 8300}, {11300, 6200}, {11300, 0}}},
          {{{0, 3500}, {5300, 3500}, {4100, 8300}, {7600, 7100}, {10100, 6200}, {10100, 0}}}},
         {{5, {1400, 0}, {0, 0}}}},
        {{{0, 3450, 7800, 2100}, {4200, 0, 7800, 1350}, {4200, 7650, 7800, 1350}}, {{1600, 0}, {1600, 8000}},
         {{{{4200, 1550}, {7750, 1550}, {8000, 4150}, {4900, 5750}, {0, 5750}, {0, 8300}}},
          {{{4200, 2550}, {7750, 2550}, {11300, 4150}, {4900, 6750}, {3500, 5750}, {3300, 8300}}}},
         {{5, {3300, 0}, {0, 0}}}},
    };
    // clang-format on
    for (int numero = 1; const trazado& esperado : trazados) {
        SCOPED_TRACE(numero);
        // Both plans are of the same layout, because the first is built before numero goes up.
        // They differ in appearance, which moves the exit to its other place.
        const plano_laberinto uno(pantalla_minima, {numero, 2, 1}), otro(pantalla_minima, {numero++, 2, 2});
        EXPECT_EQ(uno.paredes, esperado.paredes);
        EXPECT_EQ(uno.salida, QRectF(esperado.salidas[0], QSizeF(1000, 1000)));
        EXPECT_EQ(otro.salida, QRectF(esperado.salidas[1], QSizeF(1000, 1000)));
        for (const int cara : {1, 2}) {
            EXPECT_EQ(con_todas_las_caras(uno, cara), esperado.por_cara[cara - 1]);
            // A copy, so that the changes for the other exit do not touch the table.
            puestos con_la_otra = esperado.por_cara[cara - 1];
            for (const auto& [bicho, con_una, con_otra] : esperado.con_la_otra_salida)
                con_la_otra[bicho] = cara == 1 ? con_una : con_otra;
            EXPECT_EQ(con_todas_las_caras(otro, cara), con_la_otra);
        }
    }
}

// Corridors measure 3150, 2100 and 1312.5 twips for sizes 1, 2 and 3. Three of 3150 make 9450,
// against a height of 9000. The middle wall keeps its 3150 and is centred, (9000 - 3150) / 2 =
// 2925, which leaves 2700 between it and each of the thin walls.
TEST(plano_laberinto, el_pasillo_estrecho_y_las_paredes_que_no_caben)
{
    // 1312.5, rounded to even.
    EXPECT_EQ(plano_laberinto(pantalla_minima, {2, 3, 1}).paredes.front().left(), 1312);
    // Three of the widest corridors are taller than the window: the walls above and below take what is left.
    EXPECT_EQ(plano_laberinto(pantalla_minima, {5, 1, 1}).paredes,
              (std::vector<QRectF>{{0, 2925, 5700, 3150}, {6300, 0, 5700, 225}, {6300, 8775, 5700, 225}}));
}

TEST(plano_laberinto, en_ninguna_pantalla_tocan_pared_los_puestos_ni_la_salida)
{
    // Sizes of other proportions, some of which do not divide evenly, bring out rounding that the
    // smallest screen hides.
    for (const QSizeF pixeles : {QSizeF(800, 600), {1280, 1024}, {1366, 768}, {1920, 1080}, {1234, 777}})
        for (const int trazado : {1, 2, 3, 4, 5})
            for (const int tamaño : {1, 2, 3})
                for (const int apariencia : {1, 2}) {
                    SCOPED_TRACE(testing::Message()
                                 << pixeles.width() << ": " << trazado << tamaño << apariencia);
                    // Dividing by the scale turns pixels into the twips that the plan works in.
                    const plano_laberinto plano(pixeles / escala_de(pixeles), {trazado, tamaño, apariencia});
                    EXPECT_FALSE(plano.colision(plano.salida));
                    for (const int cara : {1, 2})
                        for (const QPointF puesto : con_todas_las_caras(plano, cara))
                            EXPECT_FALSE(plano.colision({puesto, QSizeF(1, 1) * plano.tamaño_bicho}));
                }
}

TEST(plano_laberinto, rozar_no_es_chocar_y_la_pared_sigue_tras_el_borde)
{
    // The walls here are (2100, 0) to (12000, 2400) and (0, 4500) to (9900, 6900).
    const plano_laberinto plano(pantalla_minima, {3, 2, 1});
    const auto toca = [&](twips x, twips y) { return plano.colision({x, y, 700, 700}); };
    // The right edge is at 1400 + 700 = 2100, exactly on the wall. One twip more overlaps it,
    // unless the top is at 2400, where the wall ends.
    EXPECT_FALSE(toca(1400, 2399));
    EXPECT_TRUE(toca(1401, 2399));
    EXPECT_FALSE(toca(1401, 2400));
    // The bottom is at 4501, one twip into the second wall, while the left edge is one short of
    // its end at 9900.
    EXPECT_TRUE(toca(9899, 3801));
    EXPECT_FALSE(toca(9900, 3801));
    EXPECT_FALSE(toca(9899, 3800));
    // Both places are outside the window. A wall that meets the border goes on beyond it, so
    // leaving the window is no way round.
    EXPECT_TRUE(toca(-5000, 5000));
    EXPECT_TRUE(toca(20000, -5000));
}

} // namespace
} // namespace zempa
