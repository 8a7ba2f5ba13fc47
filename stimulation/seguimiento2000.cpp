/*
 * Moves a picture in straight lines that turn at the edges, and lets one click serve it and the
 * next catch it. Whether crono is running tells the two clicks apart in saca_o_captura. A left
 * press that lands on escenario instead of the picture counts as a miss, and a catch counts as a
 * hit. Each tenth catch plays a reward, during which pausa_activa is set. Opening leaves the
 * picture at rest, whereas applying sets it moving at once.
 */
#include "stimulation/seguimiento2000.h"

namespace zempa {

namespace {

constexpr int niveles = 3;
constexpr std::array<velocidad, niveles> velocidades{{{300, 500ms}, {300, 100ms}, {500, 100ms}}};
constexpr por_tamaño parte_del_alto{0.8, 0.6, 0.4, 0.2};
/// The plain picture of each shape; the frames of its turning pattern follow it.
constexpr std::array imagenes_lisas{106, 101, 116, 111};
constexpr int fotogramas = 4;
constexpr int trama = 2;
constexpr int longitud_serie = 10;

} // namespace

seguimiento2000::seguimiento2000(const apertura& datos) : ventana_actividad(datos, {.esc_con_barra = true})
{
    menu.pon_botones({boton_tamaño(tamaño),
                      boton_dificultad(niveles),
                      boton_ciclico("apariencia", "FORMA", forma, numero_de_formas),
                      {"color", "COLOR", [this] { return relleno == trama ? "Trama" : "Liso"; },
                       [this] { avanza(relleno, trama); }},
                      boton_pausa(),
                      boton_grabar(),
                      boton_sin_aumento(),
                      boton_ayuda(),
                      boton_aplicar(),
                      boton_ensayos()});
    escenario.rect = interior();
    escenario.al_pulsar = [this](const raton& evento) {
        if (evento.boton == boton_raton::izquierdo && atiende())
            contadores.anota(dificultad, false);
    };
    objeto.transparente = color_blanco;
    objeto.al_clic = [this] { saca_o_captura(); };
    sonido.al_terminar = [this] { pausa_activa = false; };
}

void seguimiento2000::al_activar()
{
    fija_velocidad();
    ajusta_objeto();
    escenario.visible = objeto.visible = true;
}

void seguimiento2000::al_aplicar()
{
    fija_velocidad();
    ajusta_objeto();
    crono.activa();
}

void seguimiento2000::al_teclear(tecla pulsada)
{
    // Stopped before the key is handled, whatever key it is; the picture then rests until a click
    // or APLICAR starts it again.
    crono.para();
    ventana_actividad::al_teclear(pulsada);
}

void seguimiento2000::activa_sonido(const QString& nombre)
{
    if (!sonido.sonando())
        sonido.toca(nombre);
}

void seguimiento2000::fija_velocidad()
{
    // The template may hold a level beyond the table. At opening, paso then stays null and
    // mueve_objeto does nothing; without this test the lookup would go past the table.
    if (dificultad > niveles)
        return;
    const velocidad& elegida = entrada(velocidades, dificultad);
    paso = {elegida.paso, elegida.paso};
    crono.cambia_intervalo(elegida.intervalo);
}

void seguimiento2000::ajusta_objeto()
{
    const twips lado = alto() * entrada(parte_del_alto, tamaño);
    // A picture that grows beside an edge stays whole.
    objeto.rect = {std::min(objeto.rect.x(), ancho() - lado), std::min(objeto.rect.y(), alto() - lado), lado,
                   lado};
    dibuja_objeto();
}

void seguimiento2000::dibuja_objeto()
{
    // Shape 1 is 106 when plain; with the pattern, frames 0 to 3 give 107 to 110. Shape 2 is 101,
    // then 102 to 105.
    const int numero = entrada(imagenes_lisas, forma) + (relleno == trama ? 1 + recuerdo.fotograma : 0);
    // A plain picture keeps its number from tick to tick, so it is loaded once and not at each
    // step.
    if (const QString nombre = QString::number(numero); objeto.contenido.text("nombre") != nombre)
        objeto.carga(medios.mapa_de_bits(nombre));
}

void seguimiento2000::mueve_objeto()
{
    if (!atiende() || paso.isNull())
        return;
    // The step goes in by reference as well, because rebota reverses it for the ticks to come;
    // each axis turns on its own.
    objeto.rect.moveLeft(rebota(objeto.rect.x() + paso.x(), ancho() - objeto.rect.width(), paso.rx()));
    objeto.rect.moveTop(rebota(objeto.rect.y() + paso.y(), alto() - objeto.rect.height(), paso.ry()));
    recuerdo.fotograma = (recuerdo.fotograma + 1) % fotogramas;
    dibuja_objeto();
}

/// Past either edge, the step turns round and the picture lies against that edge.
twips seguimiento2000::rebota(twips posicion, twips limite, twips& paso_del_eje)
{
    // With a limit of 4800 and a step of 300, a picture at 4700 would reach 5000: the step becomes
    // -300, the result is 4800, and the next tick gives 4500.
    if (posicion < 0 || posicion > limite) {
        activa_sonido("rebota");
        paso_del_eje = -paso_del_eje;
    }
    return std::clamp(posicion, 0.0, limite);
}

void seguimiento2000::saca_o_captura()
{
    if (!atiende())
        return;
    if (!crono.activo()) {
        activa_sonido("saque");
        crono.activa();
        return;
    }
    crono.para();
    contadores.anota(dificultad, true);
    tiempo_respuesta.activa();
    // Catches 1 to 9 of a series end here; the tenth starts the count again and earns the reward.
    if (++recuerdo.capturas < longitud_serie) {
        activa_sonido("frenada");
        return;
    }
    recuerdo.capturas = 0;
    sonido.toca("s_4"); // The reward does cut in.
    // Cleared by the end of a sound or by tiempo_respuesta, whichever comes first.
    pausa_activa = true;
}

} // namespace zempa
