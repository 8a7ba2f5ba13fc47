/*
 * Joins the pictures of a choice to the common activity window. A click passes first through
 * atiende and then goes either to the zoom handling or to al_elegir of the derived window, which
 * reports its verdict back through responde.
 */
#include "activity/ventana_eleccion.h"

namespace zempa {

ventana_eleccion::ventana_eleccion(const apertura& datos, const reglas_eleccion& reglas)
    : ventana_actividad(datos, reglas.ventana), diana(*this, estimulos, reglas.marcos), reglas(reglas)
{
    diana.al_clic = [this](int i) {
        if (!atiende())
            return;
        if (zoom_activo)
            diana.selecciona_o_amplia(i);
        else
            al_elegir(i);
    };
    diana.al_clic_en_zoom = [this] {
        if (atiende())
            diana.oculta_zoom();
    };
}

void ventana_eleccion::responde(int i, bool acierto)
{
    // The counters ignore the answer while recording is off, but the sound and the cross come all
    // the same.
    contadores.anota(dificultad, acierto);
    activa_sonido(acierto ? sonidos_acierto() : reglas.sonidos_fallo);
    if (!acierto && feedback)
        diana.marca_error(i);
}

void ventana_eleccion::pon_botones(std::vector<boton_barra> propios)
{
    const boton_barra boton_zoom{"zoom", reglas.pista_zoom, [this] { return si_no(zoom_activo); },
                                 [this] { alterna_zoom(); }};
    propios.insert(propios.begin(), boton_tamaño(tamaño));
    propios.insert(propios.end(), {boton_pausa(), boton_grabar(), boton_zoom, boton_ayuda(), boton_aplicar(),
                                   boton_ensayos()});
    menu.pon_botones(propios);
}

boton_barra ventana_eleccion::boton_categorias(QString pista, int& categorias, const int& mostrado)
{
    return {"dificultad", std::move(pista), [&mostrado] { return QString::number(mostrado); },
            [this, &categorias] {
                // The step is tried on a copy and kept only if the choices outnumber the
                // categories. With 5 pictures, levels 1 to 3 give 2 to 4 categories; with 3
                // pictures, level 2 would need 3 categories for two choices, so nothing changes.
                int nivel = dificultad;
                if (avanza(nivel, 3) + 1 < estimulos) {
                    dificultad = nivel;
                    categorias = nivel + 1;
                }
            }};
}

void ventana_eleccion::alterna_zoom()
{
    zoom_activo = !zoom_activo;
    // Leaving zoom mode clears the selection and brings the pictures back, since the next click on
    // one is an answer.
    if (!zoom_activo) {
        diana.borra_marcos();
        diana.oculta_zoom();
    }
}

} // namespace zempa
