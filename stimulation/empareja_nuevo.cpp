/*
 * A trial gives all the figures a look and a place, copies one choice into the model at the front
 * of diana and counts the choices equal to it. Each right click lowers that count; at zero the
 * trial closes to clicks and a timer brings the next. The order in nuevo_ensayo matters: the count
 * holds only once the model has its final look.
 */
#include "stimulation/empareja_nuevo.h"

#include "activity/disposicion.h"

namespace zempa {

namespace {

enum nivel { por_colores = 1, por_formas, por_formas_y_colores, con_contornos };

/// By the number of figures: how many of the largest fit in the window's height, or the rows of the grid.
const std::map<int, double> formas_en_el_alto{{3, 2}, {4, 2.5}, {5, 3}, {6, 2.5}, {9, 3.5}};
// The rows divide the figures evenly: 24 in 4 rows make 6 columns, 48 in 6 make 8 and 108 in 9
// make 12. A number of figures without an entry throws at the lookup.
const std::map<int, int> filas_de_rejilla{{24, 4}, {48, 6}, {108, 9}};
constexpr double contorno_en_rejilla = 10;

const QStringList sonidos_final{"ok", "BESO"};
const QStringList sonidos_confusion{"seconfunde", "ohoh"};

} // namespace

empareja_nuevo::empareja_nuevo(const apertura& datos) : ventana_actividad(datos, {.esc_con_barra = true})
{
    boton_barra medida = boton_tamaño(tamaño);
    medida.presente = !en_filas;
    menu.pon_botones({medida, boton_dificultad(4), boton_sin_contorno(), boton_pausa(), boton_grabar(),
                      boton_sin_aumento(), boton_ayuda(), boton_aplicar(), boton_ensayos()});
    // The model gets no click handler. A deque leaves its elements in place as it grows, so the
    // controls stay where they were built.
    diana.emplace_back(*this);
    for (int i = 1; i < formas; ++i)
        diana.emplace_back(*this).al_clic = [this, i] { responde(diana[i]); };
}

void empareja_nuevo::nuevo_ensayo()
{
    if (!atiende())
        return;
    nivel_ensayo = dificultad;
    sortea_aspectos();
    const std::vector<QRectF> lugares = en_filas ? disposicion_rejilla() : disposicion_formas();
    for (int i = 0; i < formas; ++i) {
        diana[i].rect = lugares[i];
        diana[i].visible = true;
    }
    aspecto_forma& modelo = diana.front();
    // The draw runs from 1 to formas - 1, so the model never copies itself and at least one choice
    // matches. Only the aspecto_forma part is assigned; the rest of the control stays as it is.
    modelo = diana[suerte.entero(formas - 1)];
    parejas_restantes = static_cast<int>(std::count_if(
        diana.begin() + 1, diana.end(), [this](const auto& opcion) { return es_pareja(opcion); }));
    ensayo_completo = false;
}

/// What the level does not compare is the same in all the figures.
void empareja_nuevo::sortea_aspectos()
{
    int color = fila["color"];
    int forma = fila["forma"];
    // Zero is no table entry and entrada would throw on it, so a changing shape is drawn here,
    // once for all the figures.
    if (dificultad == por_colores && forma == cambiante)
        forma = sortea_forma();
    if (dificultad == por_formas && color == cambiante)
        color = sortea_color();
    const double grosor = en_filas ? contorno_en_rejilla : entrada(contornos_finos, tamaño);
    for (control_forma& estimulo : diana) {
        colorea(estimulo, dificultad == por_formas ? color : sortea_color(),
                dificultad == con_contornos ? grosor : 0);
        estimulo.tipo = entrada(tabla_formas, dificultad == por_colores ? forma : sortea_forma());
    }
}

std::vector<QRectF> empareja_nuevo::disposicion_formas()
{
    // Two of three figures share a side of the window, and would touch.
    const double factor = formas == 3 && tamaño == 1 ? 0.95 : factor_tamaño(tamaño);
    return disposicion(tamaño_interior(), cuadrado_de(alto() / formas_en_el_alto.at(formas) * factor), formas,
                       suerte);
}

std::vector<QRectF> empareja_nuevo::disposicion_rejilla() const
{
    const int filas = filas_de_rejilla.at(formas);
    const int columnas = formas / filas;
    // A cell takes half the width of its column and half the height of its row: 24 figures in
    // 12000 by 8000 make cells and gaps of 1000, and the last cell ends at the window's edge.
    const QSizeF celda(ancho() / (2 * columnas), alto() / (2 * filas));
    // On a wide screen, the gap between columns would push the last rows out of the window.
    const QSizeF hueco(celda.width(), std::min(celda.width(), celda.height()));
    const QSizeF paso = celda + hueco;
    std::vector<QRectF> lugares;
    for (int y = 0; y < filas; ++y)
        for (int x = 0; x < columnas; ++x)
            lugares.emplace_back(
                QPointF(hueco.width() + x * paso.width(), hueco.height() + y * paso.height()), celda);
    return lugares;
}

bool empareja_nuevo::es_pareja(const aspecto_forma& opcion) const
{
    const aspecto_forma& modelo = diana.front();
    return opcion == modelo;
}

void empareja_nuevo::responde(control_forma& opcion)
{
    if (!atiende() || ensayo_completo)
        return;
    const bool acierto = es_pareja(opcion);
    contadores.anota(nivel_ensayo, acierto);
    if (!acierto) {
        activa_sonido(sonidos_confusion);
    } else if (--parejas_restantes == 0) {
        ensayo_completo = true;
        activa_sonido(sonidos_final);
        tiempo_respuesta.activa();
    } else {
        // A found match disappears, but the last one stays on show during the wait.
        opcion.visible = false;
        activa_sonido("tocado");
    }
}

void empareja_nuevo::acaba_la_espera()
{
    if (parejas_restantes != 0)
        return; // APLICAR has brought a trial meanwhile.
    nuevo_ensayo();
    ensayo_completo = false;
}

} // namespace zempa
