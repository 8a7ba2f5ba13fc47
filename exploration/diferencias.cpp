/*
 * Sets the trials in which one picture differs from the rest. Each trial first fills every place
 * with a common picture through repite, which also draws the odd place, and then overwrites that
 * place with another object, a turned copy or another variant.
 */
#include "exploration/diferencias.h"

namespace zempa {

namespace {

// These two are too even to be told from themselves when turned over.
constexpr int arbusto = 2;
constexpr int casa = 8;

} // namespace

const diferencias::repertorio diferencias::imagenes{
    {"peluco", "arbusto", "barca", "cepillo2", "botas", "caballo", "cantante", "casa", "cerdo", "chico",
     "currante", "elefante1", "flores", "jarra", "turista"},
    {{{"avion", "avion"}, {"helico", "helice"}, {"coche", "coche"}, {"subma", "sub"}}}};

diferencias::diferencias(const apertura& datos, modo_gemela modo)
    : ventana_gemela(datos, modo, enmarcado::ninguna, imagenes, datos.estado.memoria<memoria>())
{
}

void diferencias::repite(const lamina& comun)
{
    for (int i = 0; i < estimulos; ++i)
        diana[i] = comun;
    imagen_objetivo = suerte.entero(estimulos) - 1;
}

void diferencias::ensayo_externo()
{
    if (dificultad == otro_objeto) {
        repite(objeto(paso.objeto_actual));
        int otro = suerte.entero(total_objetos);
        // Moving on one place keeps the odd object from equalling the common one.
        if (otro == paso.objeto_actual)
            avanza(otro, total_objetos);
        diana[imagen_objetivo] = objeto(otro);
    } else {
        // The walk itself moves on, 2 to 3 or 8 to 9, so the replacement does not come up again in
        // the next trial.
        if (paso.objeto_actual == arbusto || paso.objeto_actual == casa)
            ++paso.objeto_actual;
        repite(objeto(paso.objeto_actual));
        diana[imagen_objetivo] = volteado(diana[imagen_objetivo]);
    }
}

void diferencias::ensayo_interno()
{
    repite(variante(0));
    diana[imagen_objetivo] = variante(paso.variante_actual);
}

void diferencias::cambia_imagen()
{
    if (!pausa_activa)
        ventana_gemela::cambia_imagen();
}

} // namespace zempa
