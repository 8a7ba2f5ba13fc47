/*
 * Plays rounds in which creatures are dragged along a corridor. Each round builds a plan, and a
 * timer places the creatures two seconds later. A drag step ends in a plain move, a bomb or a
 * delivery, and releasing a creature checks whether the round is over and the next can start. The
 * fase of a creature decides both whether it can still move and whether it counts as finished.
 */
#include "review_games/laberintos.h"

namespace zempa {

namespace {

constexpr twips tolerancia_salida = 72;

} // namespace

laberintos::laberintos(const apertura& datos)
    : ventana_juego(datos, {.tamaños = 3, .dificultades = 5, .apariencias = 2, .fondo = qRgb(224, 224, 224)})
{
    salida.carga(dibujo("simpsom"));
    salida.transparente = color_blanco;
    salida.visible = true;
    for (int i = 0; i < numero_de_bichos; ++i) {
        // The handlers below keep a reference to this element. Growing a deque at its end leaves
        // such references valid, which a vector does not guarantee.
        bicho& nuevo = bichos.emplace_back(*this);
        nuevo.transparente = color_blanco;
        nuevo.al_pulsar = [this](const raton&) { arrastrando = arrastrando || atiende(); };
        nuevo.al_mover = [this, &nuevo](const raton& evento) { arrastra(nuevo, evento.punto); };
        nuevo.al_soltar = [this](const raton&) { suelta_bicho(); };
    }
}

void laberintos::cambia_laberinto()
{
    for (bicho& anterior : bichos) {
        // An absent creature ignores drags and does not count as finished, which holds until the
        // timer places it again.
        anterior.situacion = fase::ausente;
        anterior.visible = false;
    }
    plano = plano_laberinto(tamaño_interior(), {dificultad, tamaño, apariencia});
    enciende_pasadizos();
    activa_sonido("WELCOME");
    tiempo_respuesta.activa();
}

void laberintos::enciende_pasadizos()
{
    const QImage textura = medios.imagen(QString("fondo%1").arg(dificultad - 1), tipo_recurso::jpg);
    for (size_t i = 0; i < pasadizo.size(); ++i) {
        // A plan with two walls leaves the third shape hidden, with an empty rectangle.
        pasadizo[i].visible = i < plano.paredes.size();
        pasadizo[i].rect = pasadizo[i].visible ? plano.paredes[i] : QRectF();
        pasadizo[i].textura = textura;
    }
    salida.rect = plano.salida;
}

void laberintos::coloca_bichos()
{
    const QImage imagen = dibujo("burger");
    const auto puestos = plano.sortea_puestos(suerte);
    for (int i = 0; i < numero_de_bichos; ++i) {
        bichos[i].situacion = fase::en_juego;
        bichos[i].rect = cuadrado_en(puestos[i], plano.tamaño_bicho);
        // An exploded creature still has its turn and the bomb picture, so both are reset for the
        // new round.
        bichos[i].giros = 0;
        bichos[i].carga(imagen);
        bichos[i].visible = true;
    }
}

void laberintos::arrastra(bicho& movido, QPointF puntero)
{
    if (!arrastrando || movido.situacion != fase::en_juego)
        return;
    // The place before the move is judged, so the bomb shows where the wall was touched.
    if (plano.colision(movido.rect)) {
        explota(movido);
        return;
    }
    // Taken before the move, because moving the rectangle changes its centre.
    const QPointF impulso = puntero - movido.rect.center();
    movido.rect.moveTopLeft(esquina_arrastrada(movido, puntero));
    // The exit is judged one step ahead: where a second move like this one would end.
    const QPointF desvio = movido.rect.topLeft() + impulso - salida.rect.topLeft();
    // If the creature now stands 100 short of the exit after a step of 50, the judged distance is
    // 50, which is within 72, so it is delivered.
    if (std::abs(desvio.x()) <= tolerancia_salida && std::abs(desvio.y()) <= tolerancia_salida)
        entrega(movido);
}

void laberintos::explota(bicho& tocado)
{
    tocado.situacion = fase::explotado;
    tocado.giros = 1;
    tocado.carga(dibujo("bomba"));
    activa_sonido("CLANG");
}

void laberintos::entrega(bicho& llegado)
{
    llegado.situacion = fase::entregado;
    llegado.visible = false;
    arrastrando = false;
    activa_sonido("BEBECER");
}

void laberintos::suelta_bicho()
{
    arrastrando = false;
    if (final_partida())
        cambia_laberinto();
}

// Exploded and delivered creatures count alike, so a round also ends when none has reached the
// exit.
bool laberintos::final_partida() const
{
    return plano.bichos_en_juego == std::ranges::count_if(bichos, [](const bicho& uno) {
               return uno.situacion == fase::explotado || uno.situacion == fase::entregado;
           });
}

} // namespace zempa
