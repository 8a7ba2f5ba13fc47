/*
 * Runs the trials that the derived windows fill in. Activation and each right answer move the walk
 * on with cambia_imagen and then lay out a trial with coloca_estimulos, while applying settings
 * restarts the walk at 1 and lays out at once. The trial functions come between placing the
 * pictures and showing them.
 */
#include "exploration/ventana_gemela.h"

#include "exploration/reglas_exploracion.h"

namespace zempa {

// ultimo_nivel is 3 in external mode and 4, the number of families, in internal mode. It reads
// externa, which must therefore stay declared before it.
ventana_gemela::ventana_gemela(const apertura& datos, modo_gemela modo, enmarcado marcos,
                               const repertorio& dibujos, recorrido& paso)
    : eleccion_unica(datos, reglas_exploracion(marcos)), paso(paso), externa(modo == modo_gemela::externo),
      dibujos(dibujos), ultimo_nivel(externa ? en_espejo : static_cast<int>(dibujos.tabla_familias.size()))
{
    pon_botones({boton_dificultad(ultimo_nivel)});
}

void ventana_gemela::al_activar()
{
    // The walk starts at 0, so it must move before the first trial: the tables are read at number
    // - 1.
    cambia_imagen();
    coloca_estimulos();
}

void ventana_gemela::al_aplicar()
{
    paso = {1, 1};
    diana.oculta_zoom();
    coloca_estimulos();
}

void ventana_gemela::tras_acierto()
{
    cambia_imagen();
    coloca_estimulos();
    respuesta_bloqueada = false;
}

void ventana_gemela::cambia_imagen()
{
    if (externa) {
        avanza(paso.objeto_actual, total_objetos);
    } else if (++paso.variante_actual > total_variantes) {
        // After variant 9 the next trial shows variant 1 of the next family.
        paso.variante_actual = 1;
        avanza(dificultad, ultimo_nivel);
    }
}

void ventana_gemela::coloca_estimulos()
{
    // A template may hold a fourth external level: it has counters, but no trial.
    if (!atiende() || dificultad > ultimo_nivel)
        return;
    diana.dispone(tamaño);
    if (externa)
        ensayo_externo();
    else
        ensayo_interno();
    diana.muestra_imagenes();
}

QStringList ventana_gemela::sonidos_acierto() const
{
    if (externa)
        return eleccion_unica::sonidos_acierto();
    return {dibujos.tabla_familias.at(dificultad - 1).sonido};
}

lamina ventana_gemela::objeto(int numero) const
{
    return lamina::dibujo(dibujos.tabla_objetos.at(numero - 1));
}

lamina ventana_gemela::variante(int numero) const
{
    return lamina::dibujo(dibujos.tabla_familias.at(dificultad - 1).nombre + QString::number(numero));
}

lamina ventana_gemela::volteado(lamina imagen) const
{
    imagen.invertida = dificultad == invertido;
    imagen.espejo = dificultad == en_espejo;
    return imagen;
}

} // namespace zempa
