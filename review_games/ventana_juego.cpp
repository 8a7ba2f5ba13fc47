/*
 * Sets up the toolbar that the games share and works out where a dragged picture lands. The
 * buttons act on the window's own settings and on the pointer flag in `estado`, which outlasts any
 * change of size or look.
 */
#include "review_games/ventana_juego.h"

#include <cmath>

namespace zempa {

QPointF esquina_arrastrada(const control& objeto, QPointF puntero)
{
    // Only y is rounded: a picture 500 high with the pointer at 1000.4 gets its top at 750.
    return {puntero.x() - objeto.rect.width() / 2, std::nearbyint(puntero.y() - objeto.rect.height() / 2)};
}

ventana_juego::ventana_juego(const apertura& datos, const reglas_juego& reglas)
    : ventana_actividad(datos, {.fondo = reglas.fondo})
{
    menu.pon_botones({
        boton_ciclico("tamano", "TAMAÑO", tamaño, reglas.tamaños),
        boton_dificultad(reglas.dificultades, [this] { al_cambiar_dificultad(); }),
        boton_ciclico("apariencia", "APARIENCIA", apariencia, reglas.apariencias),
        boton_inerte("color", "COLOR"),
        boton_pausa(),
        {"puntero", "Activar/desactivar puntero", [this] { return si_no(estado.mostrar_puntero); },
         [this] { estado.mostrar_puntero = !estado.mostrar_puntero; }},
        boton_sin_aumento(),
        boton_ayuda(),
        boton_aplicar(),
    });
}

} // namespace zempa
