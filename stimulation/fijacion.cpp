/*
 * Draws one centred figure and, at each click the window attends to, advances one trait of it:
 * size at level 1, colour at level 2, shape at level 3. Activation and applying go through the
 * same presenta_figura, so they advance the figure too. Recording runs alongside: its start opens
 * resultados and notes the time, and escribe_resultados later writes a single line and releases
 * the file.
 */
#include "stimulation/fijacion.h"

namespace zempa {

namespace {

enum nivel { cambios_de_tamaño = 1, cambios_de_color, cambios_de_forma };

constexpr por_tamaño parte_del_alto{1, 0.75, 0.5, 0.25};
constexpr int retardo = 10;

} // namespace

fijacion::fijacion(const apertura& datos)
    : ventana_actividad(datos, {.esc_con_barra = true, .anuncia_grabacion = false})
{
    menu.pon_botones({boton_tamaño(tamaño), boton_dificultad(3), boton_contorno(contorno), boton_pausa(),
                      boton_grabar(), boton_sin_aumento(), boton_ayuda(), boton_aplicar()});
    estimulo.al_clic = [this] { presenta_figura(); };
}

void fijacion::presenta_figura()
{
    if (!atiende())
        return;
    activa_sonido(avanza(recuerdo.turno_sonido, 2) == 1 ? "s1" : "s2");
    switch (dificultad) {
    case cambios_de_tamaño: avanza(tamaño, numero_de_tamaños); break;
    case cambios_de_color: avanza(color_actual, numero_de_colores); break;
    case cambios_de_forma: avanza(forma_actual, numero_de_formas); break;
    }
    // Worked out after the switch, so that a size just changed shows at once; size 3 gives a
    // square half as high as the window.
    estimulo.rect = centrado(cuadrado_de(alto() * entrada(parte_del_alto, tamaño)));
    estimulo.tipo = entrada(tabla_formas, forma_actual);
    colorea(estimulo, color_actual, contorno == con_contorno ? entrada(contornos_gruesos, tamaño) : 0);
    estimulo.pon_efecto(cambia_efecto(recuerdo.efecto_actual), retardo);
    estimulo.muestra();
}

void fijacion::al_alternar_grabacion()
{
    if (contadores.grabacion_activa) {
        resultados.emplace(sistema, "1e2");
        hora_inicio = tiempo.fecha().time();
    } else {
        escribe_resultados();
    }
}

void fijacion::al_cerrar()
{
    ventana_actividad::al_cerrar();
    // A recording ended earlier has already emptied resultados, so its line is not written twice.
    if (resultados)
        escribe_resultados();
}

void fijacion::escribe_resultados()
{
    const QDateTime fin = tiempo.fecha();
    resultados->escribe(
        QString("Entrenamiento Básico: fijaciones: %1 empieza %2 Acaba: %3")
            .arg(fin.toString("dd:MM:yyyy"), hora_inicio.toString("HH:mm:ss"), fin.toString("HH:mm:ss")));
    resultados.reset();
}

} // namespace zempa
