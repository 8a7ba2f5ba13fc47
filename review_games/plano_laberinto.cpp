/*
 * Builds the walls, the exit and the starting places of one of five mazes, all in twips, and tests
 * a creature's rectangle against those walls. The constructor takes the measures from the settings
 * and then runs one layout method, which fills `paredes`, `salida` and `puestos`. A place holds
 * two values for each coordinate, and `sortea_puestos` tosses between them. Neither it nor
 * `colision` changes the maze.
 */
#include "review_games/plano_laberinto.h"

#include <cmath>

namespace zempa {

namespace {

// Both tables are indexed by `tamaño - 1`: size 1 pairs a corridor of 3150 with a creature of
// 1000, and size 3 one of 1312 with one of 500.
constexpr std::array<twips, 3> anchos_pasillo{3150, 2100, 1312};
constexpr std::array<twips, 3> tamaños_bicho{1000, 700, 500};
constexpr twips lado_salida = 1000;
constexpr twips holgura = 200; ///< Between a wall and a creature that starts beside it.

QRectF salida_en(twips x, twips y)
{
    return {x, y, lado_salida, lado_salida};
}

/// Where the exit begins when it is centred between two sides of a corridor.
twips entre(twips uno, twips otro)
{
    // Between 0 and 3150 the exit begins at (0 + 3150 - 1000) / 2 = 1075, which leaves 1075 on
    // either side.
    return (uno + otro - lado_salida) / 2;
}

} // namespace

// A size or a layout outside its range makes `at` throw `std::out_of_range`, so no half-built maze
// comes out. An `apariencia` other than 1 puts the exit at the end.
plano_laberinto::plano_laberinto(QSizeF interior, const ajustes_laberinto& ajustes)
    : tamaño_bicho(tamaños_bicho.at(ajustes.tamaño - 1)), ancho(interior.width()), alto(interior.height()),
      ancho_pasillo(anchos_pasillo.at(ajustes.tamaño - 1)), salida_al_principio(ajustes.apariencia == 1)
{
    // The layouts read the measures set in the initialiser list, so they can run only once those
    // are in place.
    constexpr std::array trazados{&plano_laberinto::una_curva, &plano_laberinto::dos_curvas,
                                  &plano_laberinto::tres_curvas, &plano_laberinto::cuatro_curvas,
                                  &plano_laberinto::cinco_curvas};
    (this->*trazados.at(ajustes.trazado - 1))();
}

std::array<QPointF, numero_de_bichos> plano_laberinto::sortea_puestos(azar& suerte) const
{
    std::array<QPointF, numero_de_bichos> esquinas;
    // All six places take a draw, even those with fixed coordinates, so each call uses up six.
    for (const int i : orden_de_sorteo) {
        // `cara` is an index without a check, so `entero(2)` has to give 1 or 2.
        const int cara = suerte.entero(2) - 1;
        esquinas[i] = {puestos[i].x.valores[cara], puestos[i].y.valores[cara]};
    }
    return esquinas;
}

bool plano_laberinto::colision(const QRectF& bicho) const
{
    const auto en_borde = [](twips lado, twips borde) { return std::abs(lado - borde) < 1; };
    // The comparisons are strict, so sides that just touch do not overlap. A wall side on the
    // window's edge passes its test wherever the creature is: one with `right()` at -100 still
    // hits a wall that begins at 0 and shares its height.
    return std::ranges::any_of(paredes, [&](const QRectF& pared) {
        return (bicho.right() > pared.left() || en_borde(pared.left(), 0)) &&
               (bicho.bottom() > pared.top() || en_borde(pared.top(), 0)) &&
               (bicho.left() < pared.right() || en_borde(pared.right(), ancho)) &&
               (bicho.top() < pared.bottom() || en_borde(pared.bottom(), alto));
    });
}

// In the layouts, w is the corridor's width and s a creature's side.

/// Down from the top edge, then right along the bottom one.
void plano_laberinto::una_curva()
{
    const twips w = ancho_pasillo, s = tamaño_bicho;
    const QRectF franja(0, 0, w / 1.5, alto);
    // With w = 3150, `franja` is 2100 wide and `bloque` begins at 5250. Its height stops w short
    // of the bottom, which leaves the second corridor.
    const QRectF bloque(franja.right() + w, 0, ancho - franja.right() - w, alto - w);
    paredes = {franja, bloque};
    salida = salida_al_principio ? salida_en(entre(franja.right(), bloque.left()), 0)
                                 : salida_en(ancho - lado_salida, entre(bloque.bottom(), alto));

    // At size 1 this gives x = 2300 or 5250 - 1000 - 200 = 4050, beside one wall or the other.
    const alternativa bajada{franja.right() + holgura, bloque.left() - s - holgura};
    const alternativa fondo{bloque.bottom() + holgura, alto - s};
    // With the exit at the right end, the last creature's right side stays 1700 from the edge, 700
    // clear of the exit.
    const twips ultimo = salida_al_principio ? ancho - s : ancho - s - (1.5 * lado_salida + holgura);
    puestos = {{
        {bajada, salida_al_principio ? lado_salida + holgura + s : s},
        {bajada, alto}, // Below the window: this layout is played with five.
        {bajada, alto - s},
        {bloque.left(), fondo},
        {(ultimo + s + bloque.left()) / 2, fondo},
        {ultimo, fondo},
    }};
    // The first draw goes to `puestos[2]`, not to `puestos[0]`; the other layouts keep the plain
    // order.
    orden_de_sorteo = {2, 1, 0, 5, 4, 3};
    // The creature left out is `puestos[1]`, not the last one, and the array still holds six
    // places.
    bichos_en_juego = numero_de_bichos - 1;
}

/// Down the left edge, across the middle, and down the right edge.
void plano_laberinto::dos_curvas()
{
    const twips w = ancho_pasillo, s = tamaño_bicho;
    // The two walls share what the crossing leaves: with alto = 9150 and w = 3150 each is 3000
    // thick, and the crossing runs from 3000 to 6150.
    const twips grueso = (alto - w) / 2;
    const QRectF arriba(w, 0, ancho - w, grueso);
    const QRectF abajo(0, alto - grueso, ancho - w, grueso);
    paredes = {arriba, abajo};
    salida = salida_al_principio ? salida_en(entre(0, w), 0)
                                 : salida_en(entre(abajo.right(), ancho), alto - lado_salida);

    const alternativa cruce{arriba.bottom() + holgura, abajo.top() - s - holgura};
    // The sixth place lies at the end of the corridor opposite the exit, here as in the next three
    // layouts.
    puestos = {{
        {0, cruce},
        {w, cruce},
        {ancho / 2, cruce},
        {abajo.right() - s, cruce},
        {ancho - s, cruce},
        salida_al_principio ? puesto{{abajo.right() + holgura, ancho - s}, alto - s}
                            : puesto{{0, w - s - holgura}, 0},
    }};
}

/// Down the left edge, across, down the right edge, and back along the bottom one.
void plano_laberinto::tres_curvas()
{
    const twips w = ancho_pasillo, s = tamaño_bicho;
    // Two corridors are taken off here: with alto = 9150 and w = 2100 the walls are 2475 thick,
    // and the corridors run from 4575 up to 2475 and from 7050 to 9150.
    const twips grueso = (alto - 2 * w) / 2;
    const QRectF arriba(w, 0, ancho - w, grueso);
    const QRectF abajo(0, alto - grueso - w, ancho - w, grueso);
    paredes = {arriba, abajo};
    salida = salida_al_principio ? salida_en(entre(0, w), 0) : salida_en(0, entre(abajo.bottom(), alto));

    const alternativa ida{abajo.top() - s - holgura, arriba.bottom() + holgura};
    const alternativa vuelta{abajo.bottom() + holgura, alto - s};
    puestos = {{
        {0, ida},
        {(ancho - s) / 2, ida},
        {ancho - s, ida},
        {ancho - s, vuelta},
        {(ancho - s) / 2, vuelta},
        salida_al_principio ? puesto{0, {abajo.bottom() + holgura + s, alto - s}}
                            : puesto{{0, w - s - holgura}, 0},
    }};
}

/// Down a step to the bottom edge, along it, and up the right edge.
void plano_laberinto::cuatro_curvas()
{
    const twips w = ancho_pasillo, s = tamaño_bicho;
    // With ancho = 12000 and w = 3150, `grueso` is 2850: `escalon` ends at 2850 and `pilar` spans
    // 6000 to 8850, so both upright corridors are 3150 wide.
    const twips grueso = (ancho - 2 * w) / 2;
    const QRectF escalon(0, 2 * w, grueso, alto - 2 * w);
    const QRectF pilar(ancho / 2, 0, grueso, alto - w);
    const QRectF techo(w, 0, grueso, w);
    paredes = {escalon, pilar, techo};
    salida = salida_en(salida_al_principio ? entre(0, w) : entre(pilar.right(), ancho), 0);

    // At w - s a creature in the top row touches the left side of `techo`, which `colision` lets
    // pass.
    const alternativa bajada{w - s, 0};
    const alternativa subida{ancho - s, pilar.right() + holgura};
    puestos = {{
        {bajada, escalon.top() - s},
        {pilar.left() - s, {techo.bottom() + holgura, escalon.top() - s}},
        {{pilar.left() - s, escalon.right() + holgura}, alto - s},
        {pilar.center().x() - s / 2, {alto - s, pilar.bottom() + holgura}},
        {subida, pilar.bottom() - s},
        {salida_al_principio ? subida : bajada, 0},
    }};
}

/// From the top of the left edge to its bottom, round the wall that juts out of it.
void plano_laberinto::cinco_curvas()
{
    const twips w = ancho_pasillo, s = tamaño_bicho;
    const twips largo = ancho - 2 * w;
    // With alto = 9000 and w = 3150 the difference is -450, and `abs` keeps the walls 225 thick.
    // The corridors beside `saliente` then shrink to 2925 - 225 = 2700.
    const twips grueso = std::abs(alto - 3 * w) / 2; // Three of the widest corridors may not fit.
    const QRectF saliente(0, (alto - w) / 2, largo, w);
    const QRectF arriba(2 * w, 0, largo, grueso);
    const QRectF abajo(2 * w, alto - grueso, largo, grueso);
    paredes = {saliente, arriba, abajo};
    salida = salida_en(entre(0, 2 * w), salida_al_principio ? 0 : alto - lado_salida);

    const alternativa ida{arriba.bottom() + holgura, saliente.top() - s - holgura};
    puestos = {{
        {arriba.left(), ida},
        {arriba.center().x() - s / 2, ida},
        {{saliente.right() + holgura, ancho - s}, (alto - s) / 2},
        {abajo.left() + s, {saliente.bottom() + holgura, abajo.top() - s - holgura}},
        {{0, abajo.left() - s}, saliente.bottom() + holgura},
        salida_al_principio ? puesto{{0, abajo.left() - s - holgura}, alto - s}
                            : puesto{{arriba.left() - s - holgura, 0}, 0},
    }};
}

} // namespace zempa
