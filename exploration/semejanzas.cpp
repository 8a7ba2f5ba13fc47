/*
 * Sets the trials in which one choice equals the model. Place 0 of diana holds the model and
 * places 1 to opciones the choices; both kinds of trial fill the choices first, draw the target
 * among them and copy it to place 0 last.
 */
#include "exploration/semejanzas.h"

namespace zempa {

const semejanzas::repertorio semejanzas::imagenes{
    {"leon", "pato", "basurero", "piraguista", "rosa", "camel", "mujer2", "senor", "conejo2", "chico2",
     "gallina", "hombre3", "senora", "silla", "guardia"},
    {{{"perro", "perro"}, {"pirata", "cantina"}, {"nurse", "nurse"}, {"bruja", "bruja"}}}};

semejanzas::semejanzas(const apertura& datos, modo_gemela modo)
    : ventana_gemela(datos, modo, enmarcado::modelo, imagenes, datos.estado.memoria<memoria>())
{
}

void semejanzas::ensayo_externo()
{
    // The objects after the current one, in their order, from a place at random.
    int lugar = suerte.entero(opciones);
    int numero = paso.objeto_actual;
    for (int n = 0; n < opciones; ++n)
        diana[avanza(lugar, opciones)] = objeto(avanza(numero, total_objetos));

    imagen_objetivo = suerte.entero(opciones);
    if (dificultad != otro_objeto)
        diana[imagen_objetivo] = volteado(objeto(paso.objeto_actual));
    // Copied after any turning, so the model is turned like its match.
    diana[0] = diana[imagen_objetivo];
}

void semejanzas::ensayo_interno()
{
    // Starting from 0 to 8 lets avanza begin at 1 to 9; from 8 the choices are variants 9, 1, 2
    // and so on.
    int numero = suerte.entero(total_variantes) - 1;
    for (int i = 1; i <= opciones; ++i)
        diana[i] = variante(avanza(numero, total_variantes));

    imagen_objetivo = suerte.entero(opciones);
    diana[0] = diana[imagen_objetivo];
}

void semejanzas::al_elegir(int i)
{
    if (i != 0)
        juzga(i);
}

} // namespace zempa
