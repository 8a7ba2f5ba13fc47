/*
 * Turns the numbers of a template into colours, outlines and transitions, and steps the counters
 * that its callers keep.
 */
#include "stimulation/estimulos.h"

namespace zempa {

namespace {

constexpr int ultimo_efecto = 110;
/// The cycle leaves out swirls, blocks, the checkerboard, bars, sparkles and the clockwise hand.
constexpr std::array<intervalo, 3> efectos_omitidos{{{37, 40}, {60, 68}, {90, 93}}};
constexpr intervalo persianas{34, 36};

bool pertenece(int numero, intervalo tramo)
{
    return numero >= tramo.minimo && numero <= tramo.maximo;
}

} // namespace

int fijo_o_siguiente(int guardado, int& actual, int maximo)
{
    return guardado == cambiante ? avanza(actual, maximo) : actual = guardado;
}

void colorea(aspecto_forma& forma, int color, double contorno)
{
    forma.borde = contorno;
    forma.color_borde = entrada(tabla_colores, color);
    // An outlined figure is filled with black, the background colour, so that only its border
    // stands out.
    forma.relleno = contorno > 0 ? color_negro : forma.color_borde;
}

boton_barra boton_contorno(int& contorno)
{
    // The button keeps a reference, so the setting must live as long as the button.
    return {"apariencia", "CONTORNO", [&contorno] { return si_no(contorno == con_contorno); },
            [&contorno] { avanza(contorno, con_contorno); }};
}

boton_barra boton_sin_contorno()
{
    return {"apariencia", "CONTORNO", [] { return si_no(false); }};
}

efecto cambia_efecto(int& numero)
{
    avanza(numero, ultimo_efecto);
    // The ranges rise and never touch, so one pass is enough: 36 steps to 37 and lands on 41, 59
    // lands on 69 and 89 on 94. After 110 the cycle starts again at 1.
    for (const intervalo omitidos : efectos_omitidos)
        if (pertenece(numero, omitidos))
            numero = omitidos.maximo + 1;
    return static_cast<efecto>(numero);
}

void estimulo_animado::pon_efecto(efecto nuevo, int retardo_normal)
{
    efecto_actual = nuevo;
    // A blind opens everywhere at once, and would be over before it was seen.
    retardo = pertenece(static_cast<int>(nuevo), persianas) ? 2 * retardo_normal : retardo_normal;
}

void estimulo_animado::muestra()
{
    visible = true;
    if (efecto_actual != efecto::ninguno)
        presenta(efecto_actual, retardo);
}

} // namespace zempa
