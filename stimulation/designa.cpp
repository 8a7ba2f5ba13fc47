/*
 * Draws a trial for the level, speaks its word and lays out two figures that differ in a single
 * trait. A click is scored and starts two timers in a row, the second of which draws the next
 * trial; a wrong answer moves on just as a right one does. The three trial makers only choose
 * numbers and a word, and nuevo_ensayo turns these into figures.
 */
#include "stimulation/designa.h"

namespace zempa {

namespace {

enum nivel { por_el_tamaño = 1, por_el_color, por_la_forma };
enum lado { izquierdo, derecho };

using par = std::array<int, 2>;

struct modo_tamaños {
    par tamaños;
    lado objetivo;
};

// Two size steps and the side asked for. Step 1 is the largest, so {1, 4} with derecho asks for
// the smaller figure, on the right.
constexpr std::array<modo_tamaños, 6> modos{{{{1, 4}, derecho},
                                             {{3, 4}, izquierdo},
                                             {{4, 2}, izquierdo},
                                             {{1, 2}, izquierdo},
                                             {{2, 1}, izquierdo},
                                             {{4, 1}, derecho}}};
// The two colours of a pair differ, so the word fits one figure only. Each colour from 2 to 5
// stands once on the left and once on the right.
constexpr std::array<par, 4> pares_colores{{{4, 3}, {5, 4}, {2, 5}, {3, 2}}};
constexpr std::array<par, 4> pares_formas{{{3, 2}, {4, 3}, {1, 4}, {2, 1}}};

// In spite of its name, the recording "small" asks for the larger figure.
constexpr auto palabra_grande = "small";
constexpr auto palabra_pequeño = "little";
/// White is never asked for.
constexpr std::array palabras_color{"", "red", "green", "blue", "yellow"};
// In the order of tabla_formas, since one number looks up both the figure and its word.
constexpr std::array palabras_forma{"square", "circle", "triangle", "star"};
const QStringList sonidos_acierto{"ok", "BESO"};

constexpr por_tamaño parte_de_la_mitad{0.9, 0.8, 0.7, 0.5};
constexpr twips margen = 200;

} // namespace

designa::designa(const apertura& datos) : ventana_actividad(datos, {.esc_con_barra = true})
{
    menu.pon_botones({boton_inerte("tamano", "TAMAÑO", QString::number(tamaño)), boton_dificultad(3),
                      boton_contorno(contorno), boton_pausa(), boton_grabar(), boton_sin_aumento(),
                      boton_ayuda(), boton_aplicar(), boton_ensayos()});
    for (const int i : {izquierdo, derecho})
        estimulo[i].al_clic = [this, i] { responde(i); };
}

designa::ensayo designa::ensayo_tamaños()
{
    const auto [tamaños, pedido] = suerte.elige(modos);
    const int color = suerte.entero(numero_de_colores);
    const int forma = suerte.entero(numero_de_formas);
    // The lower step number is the larger figure: for {4, 2} with izquierdo, 4 is not the minimum,
    // and the word is palabra_pequeño.
    return {{{{tamaños[izquierdo], color, forma}, {tamaños[derecho], color, forma}}},
            pedido,
            tamaños[pedido] == std::ranges::min(tamaños) ? palabra_grande : palabra_pequeño};
}

designa::ensayo designa::ensayo_colores()
{
    const int pedido = suerte.entero(2) - 1;
    const par colores = suerte.elige(pares_colores);
    const int forma = suerte.entero(numero_de_formas);
    return {{{{tamaño, colores[izquierdo], forma}, {tamaño, colores[derecho], forma}}},
            pedido,
            entrada(palabras_color, colores[pedido])};
}

designa::ensayo designa::ensayo_formas()
{
    const int pedido = suerte.entero(2) - 1;
    const par formas = suerte.elige(pares_formas);
    const int color = suerte.entero(numero_de_colores);
    return {{{{tamaño, color, formas[izquierdo]}, {tamaño, color, formas[derecho]}}},
            pedido,
            entrada(palabras_forma, formas[pedido])};
}

void designa::nuevo_ensayo()
{
    if (!atiende())
        return;
    const ensayo nuevo = dificultad == por_el_tamaño  ? ensayo_tamaños()
                         : dificultad == por_el_color ? ensayo_colores()
                                                      : ensayo_formas();
    nivel_ensayo = dificultad;
    objetivo = nuevo.objetivo;
    activa_sonido(nuevo.palabra);

    // On a very wide screen, half the width is more than the height.
    const twips mitad = std::min(ancho() / 2, alto() / parte_de_la_mitad.front());
    // At the size level the outline follows the step of this opening, not that of each figure, so
    // its width is the same in both.
    const double grosor = entrada(contornos_finos, dificultad == por_el_tamaño ? tamaño : 1);
    for (const int i : {izquierdo, derecho}) {
        const rasgos& suyos = nuevo.pareja[i];
        // In a window of 24000 by 9000, mitad is 10000, not 12000, and a figure of step 1 measures
        // 9000, just the height.
        estimulo[i].rect = centrado(cuadrado_de(mitad * entrada(parte_de_la_mitad, suyos.tamaño)));
        estimulo[i].tipo = entrada(tabla_formas, suyos.forma);
        colorea(estimulo[i], suyos.color, contorno == con_contorno ? grosor : 0);
        estimulo[i].visible = true;
    }
    estimulo[izquierdo].rect.moveLeft(margen);
    estimulo[derecho].rect.moveRight(ancho() - margen);
}

/// Every click on the pair is an answer, also during the wait.
void designa::responde(int pulsado)
{
    if (!atiende())
        return;
    const bool acierto = pulsado == objetivo;
    contadores.anota(nivel_ensayo, acierto);
    activa_sonido(acierto ? sonidos_acierto : sonidos_fallo);
    tiempo_respuesta.activa();
}

} // namespace zempa
