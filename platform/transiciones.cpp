/*
 * Draws one frame of a transition by copying the uncovered part of the arriving picture over the
 * frame. `revela` looks up the effect's recipe, lets its family build the uncovered zone in the
 * unit square, lays that zone on the picture through each of the recipe's transforms and fills it
 * with the picture's pixels. Families deal only with growth; direction, symmetry and repetition
 * come from the transforms. The recipes are built once, on first use, and are found by effect
 * number.
 */
#include "platform/transiciones.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

// An effect is a family, which uncovers the unit square from left to right (or from its top-left corner),
// laid on the picture one or more times: turned, mirrored, or squeezed into a half or a quarter.

namespace zempa {

namespace {

const QRectF unidad(0, 0, 1, 1);

// Everything here is in unit coordinates. `t` is already clamped to 0..1, and `silueta` has been
// carried back through the copy's transform, so laying the zone down returns it to its place in
// the picture.
struct paso {
    QPainterPath& zona; ///< What is uncovered.
    double t;
    const QPainterPath& silueta;
};
using familia = void (*)(const paso&);

double acota(double valor)
{
    return std::clamp(valor, 0.0, 1.0);
}

/// The offset of something that slides in, fast at first.
double frenado(double t)
{
    // At t = 0, 0.5 and 1 this gives -1, -0.25 and 0: half the time covers three quarters of the
    // way.
    return -(1 - t) * (1 - t);
}

/// Scattered over [0, 1), and the same in every frame.
double disperso(int n)
{
    // Unsigned arithmetic wraps by definition, so the result is the same everywhere. Without the +
    // 1, n = 0 would stay 0 through every step.
    auto x = static_cast<quint32>(n + 1) * 0x9E3779B1U;
    x = (x ^ (x >> 15U)) * 0x85EBCA77U;
    return ((x ^ (x >> 13U)) % 1024) / 1024.0;
}

void poligono(const paso& p, const QPolygonF& esquinas)
{
    p.zona.addPolygon(esquinas);
    p.zona.closeSubpath();
}

/// Rows, each uncovered as far as `largo(row)`.
void filas(const paso& p, int n, auto largo)
{
    // Lengths are clamped, so a family may give values below 0 or above 1 to make rows start late
    // or finish early.
    for (int i = 0; i < n; ++i)
        p.zona.addRect(0, 1.0 * i / n, acota(largo(i)), 1.0 / n);
}

/// Columns, each uncovered by the share `parte(column)`.
void columnas(const paso& p, int n, auto parte)
{
    for (int i = 0; i < n; ++i)
        p.zona.addRect(1.0 * i / n, 0, acota(parte(i)) / n, 1);
}

/// Cells, each uncovered whole when its `turno(x, y)` has come.
void celdas(const paso& p, int n, auto turno)
{
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (turno(x, y) <= p.t)
                p.zona.addRect(1.0 * x / n, 1.0 * y / n, 1.0 / n, 1.0 / n);
}

/// The arriving figure itself moves. Its box follows later, to sweep away what was there before.
void movimiento(const paso& p, auto posicion)
{
    // From t = 0.5 the box runs the same course at double speed: at 0.75 it stands where the
    // figure stood at 0.5, and both arrive at 1. Without it, pixels outside the outline would
    // never be replaced.
    p.zona.addPath(posicion(p.t).map(p.silueta));
    if (p.t > 0.5)
        poligono(p, posicion(2 * p.t - 1).map(QPolygonF(unidad)));
}

void sector(const paso& p, QPointF centro, double desde, double grados)
{
    p.zona.moveTo(centro);
    // Qt measures arcs counter-clockwise in degrees, so the minus sign sweeps clockwise. The
    // radius of 2 outreaches every corner of the square, so the curved edge never shows.
    p.zona.arcTo(QRectF(centro - QPointF(2, 2), QSizeF(4, 4)), desde, -grados * p.t);
    p.zona.closeSubpath();
}

// clang-format off
void de_golpe(const paso& p) { p.zona.addRect(unidad); }
void barrido(const paso& p) { p.zona.addRect(0, 0, p.t, 1); }
void esquina(const paso& p) { p.zona.addRect(0, 0, p.t, p.t); }
// The two bands overlap in the corner; the winding fill set in `revela` joins them, where an
// odd-even fill would leave a hole.
void escuadra(const paso& p) { barrido(p); p.zona.addRect(0, 0, 1, p.t); }
// The legs grow to 2 because the slanted edge must pass through the far corner (1, 1) at the end.
void diagonal(const paso& p) { poligono(p, QPolygonF({{0, 0}, {2 * p.t, 0}, {0, 2 * p.t}})); }
// At t = 1 this covers only half the square, so its recipes lay down two copies.
void cuña(const paso& p) { poligono(p, QPolygonF({{0, 0}, {p.t, 0}, {0, p.t}})); }
// A band that widens both ways from the diagonal joining (1, 0) and (0, 1).
void franja(const paso& p) { poligono(p, QPolygonF({{1 - p.t, 0}, {1 + p.t, 0}, {0, 1 + p.t}, {0, 1 - p.t}})); }
// The tip runs on to 1.5 so that the slanted edges, which trail it by 0.5 at the top and bottom,
// reach the corners at x = 1.
void flecha(const paso& p) { poligono(p, QPolygonF({{-1, -1}, {1.5 * p.t - 1.5, -1}, {1.5 * p.t, 0.5}, {1.5 * p.t - 1.5, 2}, {-1, 2}})); }
// The rounded front is 0.1 deep, so it travels to 1.1 and has left the square by t = 1.
void rodillo(const paso& p) { p.zona.addRoundedRect(QRectF(-1, 0, 1 + 1.1 * p.t, 1), 0.1, 0.5); }
void aguja(const paso& p) { sector(p, {0.5, 0.5}, 90, 360); }
void media_aguja(const paso& p) { sector(p, {0.5, 0.5}, 180, 180); }
void cuarto_de_aguja(const paso& p) { sector(p, {0.5, 0.5}, 90, 90); }
// An eighth of a turn; the eight copies in its recipe complete the circle.
void octavo_de_aguja(const paso& p) { sector(p, {0.5, 0.5}, 90, 45); }
void abanico(const paso& p) { sector(p, {0.5, 1}, 180, 180); }
void bisagra(const paso& p) { sector(p, {0, 1}, 90, 90); }
void persiana(const paso& p) { columnas(p, 10, [&](int) { return p.t; }); }
// Column 0 is full at t = 0.5, while column 11 starts at about 0.46 and is full at about 0.96.
void persiana_creciente(const paso& p) { columnas(p, 12, [&](int i) { return 2 * p.t - i / 12.0; }); }
void lineas(const paso& p) { filas(p, 80, [&](int i) { return disperso(i) < p.t ? 1 : 0; }); }
// A row whose scatter is 0.5 starts at t = 0.19 and is full at 0.81. Even a scatter of 1 would
// fill just as t reaches 1.
void barras(const paso& p) { filas(p, 32, [&](int i) { return 1.6 * p.t - 0.6 * disperso(i); }); }
// Odd rows stay covered. The half-turned copy in the recipe fills them, since row i lands on row
// 23 - i, which swaps even and odd as long as the number of rows is even.
void peine(const paso& p) { filas(p, 24, [&](int i) { return i % 2 ? 0 : p.t; }); }
void peine_ancho(const paso& p) { filas(p, 8, [&](int i) { return i % 2 ? 0 : p.t; }); }
// Even rows take the first half of the time, odd rows the second.
void dos_peines(const paso& p) { filas(p, 24, [&](int i) { return 2 * p.t - i % 2; }); }
// The order snakes down one column and up the next: cell (0, 7) has turn 7/64 and its neighbour
// (1, 7) has 8/64.
void bloques(const paso& p) { celdas(p, 8, [](int x, int y) { return (x * 8 + (x % 2 ? 7 - y : y)) / 64.0; }); }
void mosaico(const paso& p) { celdas(p, 16, [](int x, int y) { return disperso(y * 16 + x); }); }
void destellos(const paso& p) { celdas(p, 40, [](int x, int y) { return 0.7 * x / 40 + 0.3 * disperso(y * 40 + x); }); }
void desliza(const paso& p) { movimiento(p, [](double t) { return QTransform::fromTranslate(frenado(t), 0); }); }
void empuja(const paso& p) { movimiento(p, [](double t) { return QTransform::fromTranslate(t - 1, 0); }); }
void desliza_en_diagonal(const paso& p) { movimiento(p, [](double t) { return QTransform::fromTranslate(frenado(t), frenado(t)); }); }
void estira(const paso& p) { movimiento(p, [](double t) { return QTransform::fromScale(t, 1); }); }
void ensancha(const paso& p) { movimiento(p, [](double t) { return QTransform(t, 0, 0, 1, (1 - t) / 2, 0); }); }
void crece(const paso& p) { movimiento(p, [](double t) { return QTransform(t, 0, 0, t, (1 - t) / 2, (1 - t) / 2); }); }
// clang-format on

/// Of a figure twice as wide as the square, only the half that belongs in it arrives.
void estira_la_mitad(const paso& p)
{
    // In a half-width copy the outline spans 0..2, because it is mapped back from the whole
    // picture. At t = 0.6 it is stretched to 1.2, and this cut at 0.6 leaves out the part that
    // belongs to the other half.
    QPainterPath alcance;
    alcance.addRect(0, 0, p.t, 1);
    estira(p);
    p.zona &= alcance;
}

/// All but a shrinking copy of the figure.
void mengua(const paso& p)
{
    const double resto = 1 - p.t;
    // Overrides the winding fill, so that the figure inside the square becomes a hole. The hole
    // stays centred and has shrunk to nothing at t = 1.
    p.zona.setFillRule(Qt::OddEvenFill);
    p.zona.addRect(unidad);
    p.zona.addPath(QTransform(resto, 0, 0, resto, p.t / 2, p.t / 2).map(p.silueta));
}

void damero(const paso& p)
{
    constexpr int n = 8;
    // Odd rows start one cell outside the square, which gives the chequered offset. Each tile
    // widens to two cells, covering the gap beside it; the outer tile enters only after t = 0.5.
    for (int y = 0; y < n; ++y)
        for (int x = -(y % 2); x < n; x += 2)
            p.zona.addRect(1.0 * x / n, 1.0 * y / n, 2 * p.t / n, 1.0 / n);
}

void goteo(const paso& p)
{
    // The slowest drop ends at 1.05, enough to carry its rounded tip, about 0.03 deep, out of the
    // square.
    constexpr int n = 16;
    for (int i = 0; i < n; ++i)
        p.zona.addRoundedRect(QRectF(-1, 1.0 * i / n, 1 + p.t * (1.05 + disperso(i)), 1.0 / n), 0.5 / n,
                              0.5 / n);
}

template <bool hacia_dentro>
void espiral(const paso& p)
{
    constexpr int n = 10;
    celdas(p, n, [](int x, int y) {
        const int anillo = std::min({x, y, n - 1 - x, n - 1 - y});
        const int lado = n - 2 * anillo;
        const int andado = x + y - 2 * anillo;
        // Counts the cells of the outer rings, then the steps along this one: top and right sides
        // forwards, bottom and left sides from the end. In ring 0, (9, 0) is 9 and (0, 1) is 36 -
        // 1 = 35; ring 1 goes on at (1, 1) with 100 - 64 = 36.
        const int orden = n * n - lado * lado + (x >= y ? andado : 4 * (lado - 1) - andado);
        return (hacia_dentro ? orden : n * n - 1 - orden) / (1.0 * n * n);
    });
}

using copias = std::vector<QTransform>;

/// Each of `primeras`, then each of `segundas`.
copias operator*(const copias& primeras, const copias& segundas)
{
    // A product of QTransforms applies its left factor first, so `a` acts on the shape before `b`,
    // and swapping the operands can change the result.
    copias producto;
    for (const QTransform& a : primeras)
        for (const QTransform& b : segundas)
            producto.push_back(a * b);
    return producto;
}

copias operator+(copias unas, const copias& otras)
{
    unas.insert(unas.end(), otras.begin(), otras.end());
    return unas;
}

struct receta {
    familia descubre;
    copias lugares;
    bool dos_pasadas = false; ///< First on every other stripe, then on all.
};

// The position in the table is the effect number, and the number at the end of each row is that of
// its first entry. Insert nothing in between; a list too short would still compile and leave null
// families at the end.
std::array<receta, numero_de_efectos> recetario()
{
    const copias derecha{QTransform()};
    const copias izquierda{QTransform(-1, 0, 0, 1, 1, 0)};
    // Swaps x and y, so a sweep from left to right becomes one from top to bottom.
    const copias abajo{QTransform(0, 1, 1, 0, 0, 0)};
    const copias volteo{QTransform(1, 0, 0, -1, 0, 1)};
    const copias arriba = abajo * volteo;
    const copias media_vuelta = izquierda * volteo;
    // Maps (x, y) to (1 - y, x), a quarter turn clockwise.
    const copias cuarto = abajo * izquierda;
    const copias mitad_izquierda{QTransform::fromScale(0.5, 1)};
    const copias mitad_superior{QTransform::fromScale(1, 0.5)};
    const copias opuestos = derecha + media_vuelta;
    const copias aspas = opuestos + opuestos * cuarto;
    const copias cierra = mitad_izquierda * (derecha + izquierda);
    // Mirrored before the squeeze, each half starts at the middle and runs outwards.
    const copias abre = izquierda * cierra;
    const copias cuadrantes = mitad_superior * cierra * (derecha + volteo);
    // The half turn comes first and moves each quarter's starting corner from the picture's corner
    // to its centre.
    const copias desde_el_centro = media_vuelta * cuadrantes;
    // The top half runs to the right, the bottom half to the left.
    const copias cruzados = mitad_superior * opuestos;

    // clang-format off
    return {{
        {de_golpe, derecha},                                                                     // 0
        {barrido, derecha}, {barrido, izquierda}, {barrido, abajo}, {barrido, arriba},           // 1
        {barrido, cierra}, {barrido, abre}, {barrido, cierra * abajo}, {barrido, abre * abajo},  // 5
        {desliza, arriba}, {desliza, abajo}, {empuja, arriba}, {empuja, abajo},                  // 9
        {diagonal, derecha}, {diagonal, volteo}, {diagonal, izquierda}, {diagonal, media_vuelta}, // 13
        {cuña, opuestos}, {cuña, opuestos * izquierda},                                          // 17
        {franja, derecha}, {franja, izquierda}, {diagonal, cuadrantes},                          // 19
        {esquina, desde_el_centro}, {escuadra, cuadrantes}, {crece, derecha}, {mengua, derecha}, // 22
        {escuadra, desde_el_centro},                                                             // 26
        {peine, opuestos}, {peine, opuestos * abajo},                                            // 27
        {dos_peines, cruzados}, {dos_peines, cruzados * abajo},                                  // 29
        {dos_peines, derecha}, {dos_peines, abajo}, {lineas, derecha},                           // 31
        {persiana, abajo}, {persiana, derecha}, {persiana, derecha + abajo},                     // 34
        {espiral<true>, derecha}, {espiral<false>, derecha}, {mosaico, derecha}, {damero, derecha}, // 37
        {barrido, cruzados * abajo}, {barrido, cruzados},                                        // 41
        {octavo_de_aguja, aspas * (derecha + izquierda)},                                        // 43
        {diagonal, desde_el_centro}, {esquina, cuadrantes},                                      // 44
        {estira, abajo}, {estira, arriba}, {estira, derecha}, {estira, izquierda},               // 46
        {goteo, abajo}, {de_golpe, derecha},                                                     // 50
        {desliza, izquierda}, {desliza, derecha}, {empuja, izquierda}, {empuja, derecha},        // 52
        {flecha, arriba}, {flecha, abajo}, {flecha, izquierda}, {flecha, derecha},               // 56
        {barras, arriba}, {barras, abajo}, {barras, izquierda}, {barras, derecha},               // 60
        {destellos, arriba}, {destellos, abajo}, {destellos, izquierda}, {destellos, derecha},   // 64
        {aguja, derecha}, {aguja, izquierda}, {abanico, izquierda}, {abanico, derecha},          // 68
        {media_aguja, arriba * (derecha + izquierda)}, {media_aguja, abajo * (derecha + izquierda)}, // 72
        {media_aguja, opuestos * cuarto}, {cuarto_de_aguja, aspas},                              // 74
        {desliza_en_diagonal, derecha}, {desliza_en_diagonal, izquierda},                        // 76
        {desliza_en_diagonal, volteo}, {desliza_en_diagonal, media_vuelta},                      // 78
        {desliza, cruzados}, {desliza, cruzados * abajo},                                        // 80
        {bisagra, derecha}, {bisagra, izquierda}, {bisagra, abajo}, {bisagra, arriba},           // 82
        {ensancha, derecha}, {ensancha, abajo},                                                  // 86
        {estira_la_mitad, cierra}, {estira_la_mitad, cierra * abajo},                            // 88
        {bloques, abajo}, {bloques, arriba}, {bloques, derecha}, {bloques, izquierda},           // 90
        {persiana_creciente, abajo}, {persiana_creciente, arriba},                               // 94
        {persiana_creciente, derecha}, {persiana_creciente, izquierda},                          // 96
        {rodillo, abajo}, {rodillo, arriba}, {rodillo, derecha}, {rodillo, izquierda},           // 98
        {barrido, derecha, true}, {barrido, izquierda, true},                                    // 102
        {barrido, abajo, true}, {barrido, arriba, true},                                         // 104
        {barrido, cierra, true}, {barrido, abre, true},                                          // 106
        {barrido, cierra * abajo, true}, {barrido, abre * abajo, true},                          // 108
        {escuadra, cuadrantes, true}, {esquina, desde_el_centro, true},                          // 110
        {peine_ancho, opuestos}, {peine_ancho, opuestos * abajo},                                // 112
    }};
    // clang-format on
}

QRegion rayas_alternas(QSize pixeles)
{
    // At least one pixel: with 0, the loop below would never advance on a picture under 40 pixels
    // high. A height of 480 gives stripes of 12 starting at 0, 24, 48.
    const int grueso = std::max(1, pixeles.height() / 40);
    QRegion rayas;
    for (int y = 0; y < pixeles.height(); y += 2 * grueso)
        rayas += QRect(0, y, pixeles.width(), grueso);
    return rayas;
}

} // namespace

void revela(QImage& cuadro, const QImage& destino, efecto tipo, double avance, const QPainterPath& silueta)
{
    static const auto recetas = recetario();
    // `at` throws for a number outside the table.
    const receta& elegida = recetas.at(static_cast<size_t>(tipo));

    QPainter pintor(&cuadro);
    // Replaces pixels, alpha included, instead of blending them with the old picture.
    pintor.setCompositionMode(QPainter::CompositionMode_Source);
    const auto pasada = [&](double t, const QRegion& permitido) {
        for (const QTransform& lugar : elegida.lugares) {
            const QTransform a_pixeles = lugar * QTransform::fromScale(cuadro.width(), cuadro.height());
            QPainterPath zona;
            zona.setFillRule(Qt::WindingFill);
            // Outlines that overlap must all run the same way round, or they cancel out.
            const QPainterPath figura = lugar.determinant() > 0 ? silueta : silueta.toReversed();
            // The mapped outline is a temporary that lives only during this call, so a family must
            // not keep its `paso`. The inverse needs every transform in the recipes to be
            // invertible.
            elegida.descubre({zona, acota(t), a_pixeles.inverted().map(figura)});
            // Keeps shapes that overshoot the unit square out of the neighbouring copies. Rounding
            // outwards leaves no gap: halves of a 101-pixel width become 0..51 and 50..101.
            pintor.setClipRegion(permitido & a_pixeles.mapRect(unidad).toAlignedRect());
            // The image brush starts at the frame's origin, not the zone's, so each pixel comes
            // from the same position in `destino`; a smaller picture would repeat as tiles.
            pintor.fillPath(a_pixeles.map(zona), destino);
        }
    };
    // At 0.25 the stripes are at t = 0.5 and the full pass is clamped to 0; at 0.75 the stripes
    // are complete and the full pass is at 0.5.
    if (elegida.dos_pasadas)
        pasada(2 * avance, rayas_alternas(cuadro.size()));
    pasada(elegida.dos_pasadas ? 2 * avance - 1 : avance, cuadro.rect());
}

} // namespace zempa
