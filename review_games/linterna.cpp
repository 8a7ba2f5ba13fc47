/*
 * Runs a search for a hidden target with a movable beam. Keys set the level, pause the music or
 * open the results, and the beam follows the pointer once it has been pressed. The target shows
 * only while the beam encloses it, and a click then catches it. A catch is written down if results
 * are open, and actualiza_controles sets the sizes and draws a new place, in that order because
 * the draw depends on the target's size.
 */
#include "review_games/linterna.h"

#include "review_games/ventana_juego.h"

#include <cmath>

namespace zempa {

namespace {

constexpr QPointF lugar_inicial_foco{3120, 2520};

std::optional<int> nivel_de(tecla pulsada)
{
    constexpr std::array teclas{tecla::f1, tecla::f2, tecla::f3, tecla::f4, tecla::f5};
    const auto hallada = std::ranges::find(teclas, pulsada);
    // F1 has index 0 and gives level 1, and F5 gives 5. Another key gives no value, so the caller
    // keeps the current level.
    return hallada == teclas.end() ? std::nullopt : std::optional<int>(hallada - teclas.begin() + 1);
}

} // namespace

linterna::linterna(const apertura& datos) : ventana_actividad(datos)
{
    foco.rect.moveTopLeft(lugar_inicial_foco);
    foco.carga(lee_imagen(ruta("media/mira.jpg")));
    foco.transparente = color_negro;
    foco.visible = true;
    foco.al_pulsar = [this](const raton&) { arrastrando = arrastrando || atiende(); };
    foco.al_mover = [this](const raton& evento) { mueve_foco(evento.punto); };
    foco.al_clic = si_atiende([this] { atrapa(); });
}

void linterna::al_activar()
{
    toca_musica();
    actualiza_controles();
}

void linterna::al_cerrar()
{
    ventana_actividad::al_cerrar();
    if (resultados)
        resultados->escribe("Entrenamiento Básico: Linterna empieza: " + hora_inicio + " Acaba: " + hora());
}

void linterna::al_teclear(tecla pulsada)
{
    if (pulsada == tecla::escape) {
        cierra();
        return;
    }
    if (pulsada == tecla::pausa)
        pausa_activa = !pausa_activa;
    const std::optional<int> nivel = nivel_de(pulsada);
    dificultad = nivel.value_or(dificultad);

    if (pausa_activa)
        sonido.calla();
    else
        toca_musica();
    // During a pause only a level key moves the target. Outside a pause every key that gets this
    // far does.
    if (nivel || !pausa_activa)
        actualiza_controles();

    // Only the first Enter opens the results, so hora_inicio is the time of that press and not of
    // the window's opening.
    if (pulsada == tecla::intro && !resultados) {
        resultados.emplace(sistema, "1j3");
        hora_inicio = hora();
    }
}

void linterna::toca_musica()
{
    sonido.toca_fichero(ruta("media/fondo.mid"), control_sonido::vueltas::sin_fin);
}

void linterna::actualiza_controles()
{
    // Level 5 has no sides of its own: it keeps those of the level before.
    if (dificultad <= std::ssize(lados)) {
        const twips lado = lados[dificultad - 1];
        foco.rect.setSize({lado, lado});
        // Half the beam's side leaves room for the target to fit strictly inside.
        imagen.rect.setSize({lado / 2, lado / 2});
    }
    posicion_azar();
}

void linterna::posicion_azar()
{
    const auto sortea = [this, lado = imagen.rect.width()](twips largo) {
        const twips lugar = std::floor(suerte.uniforme() * largo + 1);
        // With a length of 10000 and a side of 1000, a draw of 0.95 gives 9501, which would
        // overrun the edge, so the place becomes 8501.
        return lugar + lado > largo ? lugar - lado : lugar;
    };
    const twips azar_x = sortea(ancho());
    const twips azar_y = sortea(alto());
    imagen.rect.moveTo(azar_x, azar_y);
    imagen.carga(figura_a_oscuras);
}

bool linterna::dentro_foco() const
{
    // The comparisons are strict: a target that shares an edge with the beam is not enclosed.
    return foco.rect.left() < imagen.rect.left() && imagen.rect.right() < foco.rect.right() &&
           foco.rect.top() < imagen.rect.top() && imagen.rect.bottom() < foco.rect.bottom();
}

void linterna::mueve_foco(QPointF puntero)
{
    if (!atiende() || !arrastrando)
        return;
    foco.rect.moveCenter(puntero);
    // The lit picture is loaded only on the way into the beam, so visible must be read before the
    // statement below changes it.
    if (dentro_foco() && !imagen.visible)
        imagen.carga(figura_iluminada);
    imagen.visible = dentro_foco();
}

void linterna::atrapa()
{
    if (!dentro_foco() || !imagen.visible)
        return;
    // A catch at level 2 of a target 600 wide at 1200, 900 writes 2*600*1200*900*1.
    if (resultados)
        resultados->escribe(QString("%1*%2*%3*%4*1")
                                .arg(dificultad)
                                .arg(imagen.rect.width())
                                .arg(imagen.rect.left())
                                .arg(imagen.rect.top()));
    actualiza_controles();
}

} // namespace zempa
