/*
 * Runs a choice between categories, in which a trial is one model and a set of examples dealt by a
 * drawn pattern. coloca_estimulos builds the trial for the current target and settles the state of
 * each picture; al_elegir then judges clicks by that state. Opening, applying, F2 and a change of
 * category all lead back to coloca_estimulos.
 */
#include "activity/eleccion_por_categoria.h"

namespace zempa {

eleccion_por_categoria::eleccion_por_categoria(const apertura& datos, const reglas_eleccion& reglas,
                                               tabla_patrones propios)
    : ventana_eleccion(datos, reglas), patrones(std::move(propios))
{
}

void eleccion_por_categoria::al_activar()
{
    cambia_imagen();
    coloca_estimulos();
}

void eleccion_por_categoria::al_aplicar()
{
    diana.oculta_zoom();
    coloca_estimulos();
}

void eleccion_por_categoria::al_teclear(tecla pulsada)
{
    if (pulsada == tecla::f2) {
        cambia_imagen();
        coloca_estimulos();
    } else if (pulsada == tecla::espacio && atiende()) {
        siguiente_categoria();
    } else {
        ventana_eleccion::al_teclear(pulsada);
    }
}

void eleccion_por_categoria::siguiente_categoria()
{
    avanza(categoria_objetivo, categorias);
    coloca_estimulos();
}

void eleccion_por_categoria::coloca_estimulos()
{
    if (!atiende())
        return;
    // The toolbar may have taken the target out of play.
    if (categoria_objetivo > categorias)
        categoria_objetivo = 1;

    diana.dispone(tamaño);
    diana[0] = modelo(categoria_objetivo);
    // Index 0 belongs to the model, so the pattern fills from 1. With target 2, the pattern "1 2
    // 2m 1m 1m" leaves pictures 2 and 3 pending and the rest foreign.
    presentados.assign(estimulos, estimulo::ajeno);
    for (int i = 1; const auto [categoria, espejo] : sortea_patron(patrones, estimulos, categorias, suerte)) {
        diana[i] = ejemplar(categoria);
        diana[i].espejo = espejo;
        if (categoria == categoria_objetivo)
            presentados[i] = estimulo::pendiente;
        ++i;
    }
    diana.muestra_imagenes();
    std::vector<fuente_lamina> proximas;
    for (int categoria = 1; categoria <= categorias; ++categoria)
        proximas.push_back(proximo_ejemplar(categoria).fuente);
    diana.anticipa(std::move(proximas));
}

void eleccion_por_categoria::al_elegir(int i)
{
    if (i == 0) {
        siguiente_categoria();
    } else if (presentados[i] == estimulo::ajeno) {
        responde(i, false);
    } else if (presentados[i] == estimulo::pendiente) {
        // From here on a click on this picture matches no branch, so a hit is counted once.
        presentados[i] = estimulo::acertado;
        if (feedback)
            diana.copia_modelo(i);
        responde(i, true);
    }
}

} // namespace zempa
