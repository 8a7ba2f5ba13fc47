/*
 * Sends a figure from the centre towards a side drawn at random and asks which side it left by. A
 * click on the figure starts or halts animacion, whose ticks move it until it is wholly outside;
 * then the two bands at the edges appear and take the answer. sentido is drawn once in
 * nuevo_ensayo and serves both the movement and the judging, so it must not change within a trial.
 * An answer counts, sounds and leads straight to the next trial.
 */
#include "stimulation/seguimiento0_nuevo.h"

namespace zempa {

namespace {

// Step in twips and time between steps: level 1 covers 300 twips a second, level 2 covers 3000,
// level 5 nominally 100000.
constexpr std::array<velocidad, 5> velocidades{
    {{300, 1000ms}, {300, 100ms}, {300, 10ms}, {500, 10ms}, {1000, 10ms}}};
/// Here the circle comes first.
constexpr std::array formas{figura::circulo, figura::cuadrado, figura::triangulo, figura::estrella};
constexpr twips ancho_banda = 2500;
const QStringList sonidos_acierto{"tocado", "BESO"};

} // namespace

seguimiento0_nuevo::seguimiento0_nuevo(const apertura& datos)
    : ventana_actividad(datos, {.esc_con_barra = true})
{
    menu.pon_botones({boton_tamaño(tamaño), boton_dificultad(5, [this] { fija_velocidad(); }),
                      boton_sin_contorno(), boton_pausa(), boton_grabar(), boton_sin_aumento(), boton_ayuda(),
                      boton_aplicar(), boton_ensayos()});
    estimulo.al_clic = [this] { arranca_o_para(); };
    banda_izquierda.rect = {0, 0, ancho_banda, alto()};
    banda_izquierda.al_clic = [this] { responde(lado::izquierdo); };
    banda_derecha.rect = {ancho() - ancho_banda, 0, ancho_banda, alto()};
    banda_derecha.al_clic = [this] { responde(lado::derecho); };
}

void seguimiento0_nuevo::al_activar()
{
    fija_velocidad();
    elige_aspecto(); // An opening skips one colour and one shape of the cycles.
    nuevo_ensayo();
}

void seguimiento0_nuevo::fija_velocidad()
{
    animacion.cambia_intervalo(entrada(velocidades, dificultad).intervalo);
}

void seguimiento0_nuevo::elige_aspecto()
{
    colorea(estimulo, fijo_o_siguiente(fila["color"], recuerdo.color_actual, numero_de_colores));
    estimulo.tipo = entrada(formas, fijo_o_siguiente(fila["forma"], recuerdo.forma_actual, numero_de_formas));
}

void seguimiento0_nuevo::nuevo_ensayo()
{
    // Stopped before the figure returns to the centre, so that the new trial waits there for a
    // click instead of gliding on.
    animacion.para();
    muestra_bandas(false);
    sentido = suerte.entero(2) == 1 ? lado::derecho : lado::izquierdo;
    elige_aspecto();
    estimulo.rect = centrado(cuadrado_de(entrada(lados_normales, tamaño)));
    estimulo.visible = true;
}

void seguimiento0_nuevo::arranca_o_para()
{
    if (!atiende())
        return;
    if (animacion.activo())
        animacion.para();
    else
        animacion.activa();
}

void seguimiento0_nuevo::mueve_estimulo()
{
    // Tested before the step, so the bands come one tick after the figure has left. Comparing its
    // near edge, not its centre, makes sure that no part of it still gives the answer away.
    if (estimulo.rect.left() > ancho() || estimulo.rect.right() < 0) {
        animacion.para();
        muestra_bandas(true);
        return;
    }
    const twips paso = entrada(velocidades, dificultad).paso;
    estimulo.rect.translate(sentido == lado::derecho ? paso : -paso, 0);
}

void seguimiento0_nuevo::muestra_bandas(bool visibles)
{
    banda_izquierda.visible = banda_derecha.visible = visibles;
}

void seguimiento0_nuevo::responde(lado banda)
{
    if (!atiende())
        return;
    const bool acierto = banda == sentido;
    contadores.anota(dificultad, acierto);
    activa_sonido(acierto ? sonidos_acierto : sonidos_fallo);
    nuevo_ensayo();
}

} // namespace zempa
