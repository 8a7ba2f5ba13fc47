/*
 * Draws the model as a silhouette or a contour, as presentacion says, and turns or mirrors it
 * according to dificultad. The choices and the order of trials come from eleccion_objeto, except
 * that a hit does not bring the next trial while the toolbar is open.
 */
#include "object_recognition/siluetas.h"

namespace zempa {

namespace {

enum { como_silueta = 1, como_contorno };
/// Only a template can ask for the mirror; the toolbar stops before it.
enum { sin_cambio = 1, media_vuelta, cuarto_de_vuelta, reflejada };

} // namespace

const siluetas::tabla_objetos siluetas::repertorio{"pelota", "gafas",   "jarra",   "pato",   "cubo",
                                                   "coche0", "cerdo",   "gallina", "avion0", "piraguista",
                                                   "rosa",   "turista", "helico0", "nurse0", "perro0",
                                                   "bruja0", "pirata0", "senora",  "subma0", "senor"};

siluetas::siluetas(const apertura& datos)
    : eleccion_objeto(datos, repertorio, datos.estado.memoria<memoria>().objeto_actual)
{
    pon_botones({
        boton_dificultad(cuarto_de_vuelta),
        boton_ciclico("apariencia", "APARIENCIA", presentacion, como_contorno),
        boton_inerte("color", "COLOR"),
    });
}

lamina siluetas::modelo(const QString& objeto) const
{
    lamina imagen = presentacion == como_silueta ? silueta(objeto) : contorno(objeto);
    // Counted in quarter turns: dificultad 2 gives 2, 3 gives 1, and both 1 and 4 give 0.
    imagen.giros = dificultad == media_vuelta ? 2 : dificultad == cuarto_de_vuelta ? 1 : 0;
    imagen.espejo = dificultad == reflejada;
    return imagen;
}

void siluetas::tras_acierto()
{
    // With the toolbar open, the answered trial waits for APLICAR.
    if (!menu.visible())
        eleccion_objeto::tras_acierto();
}

} // namespace zempa
