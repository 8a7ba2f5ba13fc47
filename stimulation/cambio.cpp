/*
 * A right click brings the next presentation: a sound, a step of the place and a new transition
 * for the figure that moves. With two figures, the parity of the place says whose turn it is, and
 * the figure hit last is the one that moves. The counters of place, sound and transition live in
 * the state's memory, those of colour and shape in the window.
 */
#include "stimulation/cambio.h"

#include "activity/disposicion.h"

#include <QFile>

namespace zempa {

namespace {

enum nivel { cambios_de_color = 1, cambios_de_forma, forma_y_color, sin_cambios };
enum lado { izquierdo, derecho };

/// The grid cells of the two figures, by place: each in its turn steps down its edge. The last place is
/// the first again, so the round goes on from the second.
constexpr std::array<std::array<int, 2>, 7> celdas{{{0, 2}, {3, 2}, {3, 5}, {6, 5}, {6, 8}, {0, 8}, {0, 2}}};
constexpr int retardo = 10;

} // namespace

cambio::cambio(const apertura& datos) : ventana_actividad(datos, {.esc_con_barra = true})
{
    boton_barra grabar = boton_grabar();
    grabar.presente = son_dos; // One figure cannot be missed.
    menu.pon_botones({boton_tamaño(tamaño), boton_dificultad(3), boton_contorno(contorno), boton_pausa(),
                      grabar, boton_sin_aumento(), boton_ayuda(), boton_aplicar(), boton_ensayos()});
    for (const int i : {izquierdo, derecho})
        estimulo[i].al_clic = [this, i] { responde(i); };
}

void cambio::al_aplicar()
{
    // Both figures must be redrawn, as the settings may have changed. During a pause the
    // presentation is refused, and the flag stays set for the next one.
    redibuja_todos = true;
    presenta_estimulos();
}

/// This window leaves no sound file behind.
void cambio::activa_sonido(const QString& nombre)
{
    sonido.toca(nombre);
    QFile::remove(sistema.rutas.trabajo + "/" + estado.datos.extraccion.temporales.at(tipo_recurso::wav));
}

void cambio::responde(int pulsado)
{
    if (!atiende())
        return;
    // Two figures alternate: at place 1 the left one is due, at 2 the right. After 7 the place
    // goes to 2, not 1, which keeps odd and even taking turns.
    const bool acierto = !son_dos || pulsado == (recuerdo.lugar % 2 == 1 ? izquierdo : derecho);
    contadores.anota(dificultad, acierto);
    if (acierto) {
        estimulo_actual = pulsado;
        presenta_estimulos();
    } else {
        activa_sonido(sonidos_fallo);
    }
}

void cambio::presenta_estimulos()
{
    if (pausa_activa)
        return;
    activa_sonido(avanza(recuerdo.aviso, 2) == 1 ? "s1" : "s2");
    if (son_dos)
        coloca_dos_estimulos();
    else
        coloca_un_estimulo();
    redibuja_todos = false;
}

void cambio::coloca_un_estimulo()
{
    avanza(recuerdo.lugar, 9);
    if (dificultad == sin_cambios)
        return;
    estimulo_animado& unico = estimulo.front();
    cambia_aspecto(unico);
    // Places count from 1, grid cells from 0: place 9 is cell 8.
    lleva(unico, recuerdo.lugar - 1);
    unico.pon_efecto(cambia_efecto(recuerdo.efecto_actual), retardo);
    unico.muestra();
}

void cambio::coloca_dos_estimulos()
{
    if (++recuerdo.lugar > std::ssize(celdas))
        recuerdo.lugar = 2;
    const efecto nuevo = cambia_efecto(recuerdo.efecto_actual);
    for (const int i : {izquierdo, derecho}) {
        // At place 1 both figures need a first transition; later, the one that stays keeps its
        // last.
        if (i == estimulo_actual || recuerdo.lugar == 1)
            estimulo[i].pon_efecto(nuevo, retardo);
        if (i == estimulo_actual || redibuja_todos) {
            cambia_aspecto(estimulo[i]);
            lleva(estimulo[i], entrada(celdas, recuerdo.lugar)[i]);
            estimulo[i].muestra();
        }
    }
}

void cambio::cambia_aspecto(control_forma& forma)
{
    // The counters move on before use and are shared by both figures: in a fresh window at level
    // 3, the left figure gets colour 2 and shape 2, the right one 3 and 3.
    if (dificultad == cambios_de_color || dificultad == forma_y_color)
        avanza(color_actual, numero_de_colores);
    if (dificultad == cambios_de_forma || dificultad == forma_y_color)
        avanza(forma_actual, numero_de_formas);
    forma.tipo = entrada(tabla_formas, forma_actual);
    colorea(forma, color_actual, contorno == con_contorno ? entrada(contornos_gruesos, tamaño) : 0);
}

void cambio::lleva(control_forma& forma, int celda) const
{
    forma.rect = en_rejilla(tamaño_interior(), cuadrado_de(entrada(lados_normales, tamaño)), celda);
}

} // namespace zempa
