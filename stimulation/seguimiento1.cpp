/*
 * Lets a bar grow across the whole width or height of the screen, with orientation and place drawn
 * at random, and lays the next one when the finished bar is clicked. dibuja_barra sets colour,
 * rectangle and direction before it starts the effect, since the effect works on that rectangle.
 * efecto_barra remembers the last direction, from which the next is derived.
 */
#include "stimulation/seguimiento1.h"

namespace zempa {

namespace {

using enum efecto;

constexpr por_tamaño grosores{5000, 3000, 2000, 1000};
constexpr int niveles = 3;
constexpr std::array<int, niveles> retardos{100, 50, 10};

} // namespace

seguimiento1::seguimiento1(const apertura& datos)
    : ventana_actividad(datos, {.esc_con_barra = true, .anuncia_grabacion = false})
{
    dificultad = std::min(dificultad, niveles); // The editor offers one speed more.
    menu.pon_botones({boton_tamaño(tamaño), boton_dificultad(niveles), boton_sin_contorno(), boton_pausa(),
                      boton_grabar(), boton_sin_aumento(), boton_ayuda(), boton_aplicar()});
    linea.al_clic = [this] {
        if (!linea.efecto_en_curso())
            dibuja_barra();
    };
}

void seguimiento1::dibuja_barra()
{
    if (!atiende())
        return;
    colorea(linea, fijo_o_siguiente(fila["color"], color_actual, numero_de_colores));
    if (suerte.entero(2) == 1)
        tiende_horizontal(entrada(grosores, tamaño));
    else
        tiende_vertical(entrada(grosores, tamaño));
    linea.visible = true;
    linea.presenta(efecto_barra, entrada(retardos, dificultad));
    activa_sonido(avanza(turno_sonido, 2) == 1 ? "estira1" : "estira2");
}

void seguimiento1::tiende_horizontal(twips grosor)
{
    // After a vertical bar the direction is drawn; after a horizontal one it is reversed, so two
    // in a row never grow the same way. With no bar before it, the first horizontal one grows to
    // the right.
    if (efecto_barra == hacia_abajo || efecto_barra == hacia_arriba)
        efecto_barra = suerte.entero(2) == 1 ? hacia_la_derecha : hacia_la_izquierda;
    else
        efecto_barra = efecto_barra == hacia_la_derecha ? hacia_la_izquierda : hacia_la_derecha;
    linea.rect = {0, sortea_lugar(alto(), grosor), ancho(), grosor};
}

void seguimiento1::tiende_vertical(twips grosor)
{
    if (efecto_barra == ninguno || efecto_barra == hacia_la_derecha)
        efecto_barra = suerte.entero(2) == 1 ? hacia_abajo : hacia_arriba;
    else
        efecto_barra = efecto_barra == hacia_abajo ? hacia_arriba : hacia_abajo;
    linea.rect = {sortea_lugar(ancho(), grosor), 0, grosor, alto()};
}

/// A bar that would overhang lies flush with the edge.
twips seguimiento1::sortea_lugar(twips extension, twips grosor)
{
    // With an extension of 9000 and a thickness of 5000, a draw of 2500 stands, while 7000 is cut
    // to 4000, where the bar ends exactly at the edge.
    return std::min<twips>(suerte.entero(qRound(extension)), extension - grosor);
}

} // namespace zempa
