/*
 * Runs a trial as a chain of three timers: the frames are laid out, primer_reloj lights one at
 * random, crono darkens it when the exposure ends, and after an answer pausa_multimedia leads to
 * the next trial. Which timer is running tells responde whether a click can be an answer.
 * marco_encendido goes on pointing at the chosen frame after it has gone dark, and the click is
 * compared with it by address. A trial broken off by the toolbar or the pause is dealt afresh
 * through al_alternar_barra.
 */
#include "stimulation/localiza_general.h"

#include "activity/disposicion.h"

namespace zempa {

namespace {

constexpr std::array tiempo_exposicion{5000ms, 2000ms, 1000ms, 500ms, 200ms, 20ms};
constexpr por_tamaño lados_de_nueve{2000, 1500, 1000, 500};
constexpr double contorno_de_dos = 50;
constexpr int blanco = 1;

} // namespace

localiza_general::localiza_general(const apertura& datos) : ventana_actividad(datos, {.esc_con_barra = true})
{
    menu.pon_botones({boton_tamaño(tamaño), boton_dificultad(6), boton_pausa(), boton_grabar(),
                      boton_sin_aumento(), boton_ayuda(), boton_aplicar(), boton_ensayos()});
    // Growing a deque at its end does not move its elements, so each frame keeps the address by
    // which marco_encendido and responde know it.
    for (int i = 0; i < marcos; ++i)
        diana.emplace_back(*this).al_clic = [this, i] { responde(diana[i]); };
}

void localiza_general::al_activar()
{
    elige_color();
    al_aplicar();
}

void localiza_general::al_aplicar()
{
    crono.cambia_intervalo(entrada(tiempo_exposicion, dificultad));
    presenta_marcos();
}

void localiza_general::al_alternar_barra()
{
    if (detenido)
        presenta_marcos();
}

/// White serves only for the first light of a run.
void localiza_general::elige_color()
{
    if (fila["color"] != cambiante)
        recuerdo.color_luz = fila["color"];
    else if (++recuerdo.color_luz > numero_de_colores)
        recuerdo.color_luz = blanco + 1;
}

void localiza_general::presenta_marcos()
{
    detenido = !atiende();
    if (detenido) {
        primer_reloj.para();
        return;
    }
    const std::vector<QRectF> lugares = disposicion(tamaño_interior(), medida_marcos(), marcos, suerte);
    for (int i = 0; i < marcos; ++i) {
        control_forma& hueco = diana[i];
        hueco.rect = lugares[i];
        hueco.tipo = marcos == 2 ? figura::rectangulo : entrada(tabla_formas, forma_marco);
        colorea(hueco, blanco, marcos == 2 ? contorno_de_dos : entrada(contornos_finos, tamaño));
        hueco.visible = hueco.habilitado = true;
    }
    primer_reloj.activa();
}

QSizeF localiza_general::medida_marcos() const
{
    if (marcos == 2)
        return medida_imagenes(tamaño_interior(), marcos, tamaño);
    return cuadrado_de(entrada(marcos == 9 ? lados_de_nueve : lados_normales, tamaño));
}

void localiza_general::enciende_marco()
{
    // primer_reloj repeats, so a tick that falls while the window does not attend is tried again
    // 1500 ms later; the clock is stopped here once a light is really due.
    if (!atiende() || crono.activo())
        return;
    primer_reloj.para();
    marco_encendido = &diana[suerte.entero(marcos) - 1];
    marco_encendido->relleno = entrada(tabla_colores, recuerdo.color_luz);
    if (marcos == 2)
        marco_encendido->color_borde = marco_encendido->relleno;
    pinta_ya(); // The exposure counts from the frame that shows the light.
    crono.activa();
}

void localiza_general::apaga_marco()
{
    colorea(*marco_encendido, blanco, marco_encendido->borde);
    pinta_ya();
}

void localiza_general::responde(const control_forma& pulsado)
{
    if (!atiende()) {
        detenido = detenido || primer_reloj.activo();
        primer_reloj.para();
        return;
    }
    if (detenido || primer_reloj.activo() || crono.activo())
        return;
    const bool acierto = &pulsado == marco_encendido;
    contadores.anota(dificultad, acierto);
    activa_sonido(acierto ? "tocado" : "agua");
    for (control_forma& otro : diana) {
        // During pausa_multimedia neither of the timers tested above is running, so it is the
        // disabling that keeps a second click from counting. The lit frame stays in view, which
        // shows the right place after a miss too.
        otro.habilitado = false;
        otro.visible = &otro == marco_encendido;
    }
    pausa_multimedia.activa();
    avanza(forma_marco, 2);
    elige_color();
}

} // namespace zempa
