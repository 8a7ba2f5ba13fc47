/*
 * Sends a target across a space scene until it is dragged to a corner. coloca_escenario picks the
 * background and the arrangement of the corner pictures, then marciano picks a direction and
 * starts the timer that moves the target. A target that gets away is replaced by a new one in the
 * same scene, while one that reaches a corner zone brings a new scene. The index disposicion
 * selects both the corner arrangement and the target's picture, so it must be drawn before either
 * is loaded.
 */
#include "review_games/marcianos.h"

namespace zempa {

namespace {

constexpr int numero_de_fondos = 7;
constexpr int numero_de_esquinas = 4;

struct velocidad {
    twips paso;
    milisegundos intervalo;
};
// Level 1 covers 600 twips a second, and level 2 covers 5000.
constexpr velocidad velocidades[]{{300, 500ms}, {500, 100ms}};

struct pareja {
    const char* esquina;
    const char* blanco;
};
/// By `apariencia`.
constexpr pareja parejas[][numero_de_esquinas]{
    {{"ovni_g", "marci_g"}, {"ovni_y", "marci_y"}, {"ovni_b", "marci_b"}, {"ovni_r", "marci_r"}},
    {{"ovni_g", "ovni_g"}, {"nave1", "nave1"}, {"nave2", "nave2"}, {"nave3", "nave3"}},
};

/// The pairs in the corners: left-top, left-bottom, right-top and right-bottom.
constexpr int disposiciones[][numero_de_esquinas]{{0, 1, 2, 3}, {3, 2, 0, 1}, {1, 0, 3, 2}, {2, 3, 1, 0}};

// A turn is a quarter anticlockwise, so a picture that faces left looks down after 1 and up after
// 3. Going right uses the mirror, since two turns would leave the picture upside down.
struct travesia {
    QPoint direccion;
    int giros; ///< The pictures face left; these two make them face the way they go.
    bool espejo;
};
/// The vertical ones, then the horizontal ones.
constexpr travesia travesias[][2]{
    {{{0, 1}, 1, false}, {{0, -1}, 3, false}},
    {{{1, 0}, 0, true}, {{-1, 0}, 0, false}},
};

} // namespace

marcianos::marcianos(const apertura& datos)
    : ventana_juego(datos, {.dificultades = 2, .apariencias = 2}),
      movimiento(*this, velocidades[0].intervalo, repetido, [this] { viaja(); })
{
    escenario.rect = interior();
    escenario.visible = true;
    for (int i = 0; i < numero_de_esquinas; ++i) {
        control_imagen& esquina = esquinas.emplace_back(*this);
        esquina.transparente = color_blanco;
        esquina.visible = true;
    }
    blanco.transparente = color_blanco;
    blanco.visible = true;
    // The corner pictures are created after the target, so it is brought to the front to pass over
    // them.
    blanco.al_frente();
    blanco.al_pulsar = [this](const raton&) { arrastrando = arrastrando || atiende(); };
    blanco.al_mover = [this](const raton& evento) { arrastra(evento.punto); };
    blanco.al_soltar = [this](const raton&) { arrastrando = false; };
}

void marcianos::al_activar()
{
    sonido.toca("fondo", tipo_recurso::mdi, control_sonido::vueltas::sin_fin);
    coloca_escenario();
}

void marcianos::al_alternar_barra()
{
    // Hiding the bar turns dragging on, so the target follows the next move over it without a
    // press. Showing the bar ends the drag and stops the flight.
    arrastrando = !menu.visible();
    movimiento.para();
    if (!menu.visible())
        movimiento.activa();
}

void marcianos::al_cambiar_dificultad()
{
    movimiento.cambia_intervalo(velocidades[dificultad - 1].intervalo);
}

void marcianos::coloca_escenario()
{
    // A background takes some 15 MB, so the old one is let go before the new one is read.
    escenario.carga({});
    confirma();
    // The draw counts from 1, so this gives the names space0 to space6.
    const int numero = suerte.entero(numero_de_fondos) - 1;
    escenario.carga(medios.imagen(QString("space%1").arg(numero), tipo_recurso::jpg));

    const twips lado = lados.at(tamaño - 1);
    disposicion = suerte.entero(std::size(disposiciones)) - 1;
    for (int i = 0; i < numero_de_esquinas; ++i) {
        // Index 1 gives left and bottom, and index 2 right and top, in the order used by
        // disposiciones.
        esquinas[i].rect = cuadrado_en({i < 2 ? 0 : ancho() - lado, i % 2 ? alto() - lado : 0}, lado);
        // In arrangement 1 the first corner holds pair 3, so appearance 1 shows ovni_r at the left
        // top.
        esquinas[i].carga(dibujo(parejas[apariencia - 1][disposiciones[disposicion][i]].esquina));
    }
    // The size has to be set before marciano runs, which works out the starting point from it.
    blanco.rect.setSize({lado / 2, lado / 2});
    marciano();
}

void marcianos::marciano()
{
    const travesia& elegida = suerte.elige(suerte.elige(travesias));
    direccion = elegida.direccion;
    // It starts from the middle of the edge that it has at its back.
    const QSizeF sitio = tamaño_interior() - blanco.rect.size();
    // If the window is 9000 wider than the target, going right starts at 0, going left at 9000,
    // and a vertical trip at 4500.
    blanco.rect.moveTo(sitio.width() * (1 - direccion.x()) / 2, sitio.height() * (1 - direccion.y()) / 2);
    blanco.giros = elegida.giros;
    blanco.espejo = elegida.espejo;
    blanco.carga(dibujo(parejas[apariencia - 1][disposicion].blanco));
    movimiento.activa();
}

void marcianos::viaja()
{
    if (ha_escapado())
        marciano();
    else
        blanco.rect.translate(QPointF(direccion) * velocidades[dificultad - 1].paso);
}

bool marcianos::ha_escapado() const
{
    const QPointF lugar = blanco.rect.topLeft();
    // Only the edge ahead is tested. A target going right starts at 0, which the test for going
    // left would take as an escape.
    if (direccion.x() == 0)
        return direccion.y() > 0 ? lugar.y() >= alto() : lugar.y() <= 0;
    return direccion.x() > 0 ? lugar.x() >= ancho() : lugar.x() <= 0;
}

void marcianos::arrastra(QPointF puntero)
{
    if (!arrastrando)
        return;
    // Without this the timer would keep shifting the target during the drag. Releasing it outside
    // a corner zone does not restart the timer, so it stays where it was dropped.
    movimiento.para();
    blanco.rect.moveTopLeft(esquina_arrastrada(blanco, puntero));
    if (en_zona_de_esquina()) {
        // Cleared before the new scene, so that the next move of the pointer does not drag the new
        // target.
        arrastrando = false;
        coloca_escenario();
    }
}

/// The zones begin where the target's centre reaches the centre of a corner picture.
bool marcianos::en_zona_de_esquina() const
{
    const twips lado = lados.at(tamaño - 1);
    const auto en_extremo = [lado](twips lugar, twips largo) {
        // With a length of 10000 and a side of 2000, the zones run from just above 0 to 500 and
        // from 8500 to just below 10000. The target is 1000 wide, so at 500 its centre is at 1000,
        // the middle of the corner picture.
        return (lugar > 0 && lugar <= lado / 4) || (lugar >= largo - 3 * lado / 4 && lugar < largo);
    };
    return en_extremo(blanco.rect.left(), ancho()) && en_extremo(blanco.rect.top(), alto());
}

} // namespace zempa
