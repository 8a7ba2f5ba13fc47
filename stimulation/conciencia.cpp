/*
 * A click plays one of two alternating sounds, moves the area to a place drawn for the level and
 * switches it between dark and a colour. Activation and APLICAR only draw a place, so the area
 * keeps its colour.
 */
#include "stimulation/conciencia.h"

namespace zempa {

namespace {

enum nivel { toda_la_pantalla = 1, mitad_horizontal, mitad_vertical, cuarto_de_pantalla };

constexpr QRgb color_apagado = qRgb(10, 10, 10);
constexpr double grosor_contorno = 20;
constexpr int retardo = 5;

} // namespace

conciencia::conciencia(const apertura& datos) : ventana_actividad(datos, {.anuncia_grabacion = false})
{
    menu.pon_botones({boton_inerte("tamano", "TAMAÑO", "1"), boton_dificultad(4), boton_contorno(contorno),
                      boton_pausa(), boton_grabar(), boton_sin_aumento(), boton_ayuda(), boton_aplicar()});
    estimulo.relleno = color_apagado;
    estimulo.al_clic = [this] { responde(); };
}

void conciencia::responde()
{
    if (!atiende())
        return;
    activa_sonido(avanza(recuerdo.turno_sonido, 2) == 1 ? "s3" : "s4");
    coloca_zona();
    confirma(); // The transition starts from the old colour in the new place, so going dark is seen too.
    cambia_color();
    estimulo.pon_efecto(cambia_efecto(recuerdo.efecto_actual), retardo);
    estimulo.muestra();
}

QRectF conciencia::sortea_zona()
{
    const twips medio_ancho = ancho() / 2;
    const twips medio_alto = alto() / 2;
    switch (dificultad) {
    case mitad_horizontal: return {0, (suerte.entero(2) - 1) * medio_alto, ancho(), medio_alto};
    case mitad_vertical: return {(suerte.entero(2) - 1) * medio_ancho, 0, medio_ancho, alto()};
    case cuarto_de_pantalla: {
        // The quotient picks the column and the remainder the row: a draw of 3 gives 2, so 1 and
        // 0, the top right quarter.
        const std::div_t cuarto = std::div(suerte.entero(4) - 1, 2);
        return {cuarto.quot * medio_ancho, cuarto.rem * medio_alto, medio_ancho, medio_alto};
    }
    default: return interior();
    }
}

void conciencia::coloca_zona()
{
    estimulo.rect = sortea_zona();
    estimulo.muestra();
}

void conciencia::cambia_color()
{
    const int color = fila["color"] == cambiante ? suerte.entero(numero_de_colores) : fila["color"];
    // The fill itself records whether the area is lit, so color_apagado must differ from every
    // colour a stimulus can take; with an equal one, the next click would light the area again.
    estimulo.relleno = estimulo.relleno == color_apagado ? entrada(tabla_colores, color) : color_apagado;
    estimulo.borde = contorno == con_contorno ? grosor_contorno : 0;
}

} // namespace zempa
