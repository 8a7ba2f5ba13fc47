/*
 * Carries what the activity windows share: it loads the settings of a session, answers the toolbar
 * keys, builds toolbar rows and stores the counts. Toolbar and pause together decide, through
 * atiende, whether clicks count. Answers gather in contadores while the window is open and reach
 * the table when al_cerrar runs.
 */
#include "activity/ventana_actividad.h"

namespace zempa {

namespace {

sesion carga_sesion(const apertura& datos)
{
    // Without a table there is no session to read, so one is made up with just the level that the
    // constructor looks for.
    if (datos.ficha.nombre_tabla.isEmpty())
        return {.ajustes = {{"dificultad", 1}}};
    const tabla& forma = tabla_llamada(datos.ficha.nombre_tabla);
    const int numero = forma.contadores > 0 ? datos.estado.sesion_actual : 0;
    return datos.estado.plantilla_actual.abre_tabla(forma).busca_sesion(numero);
}

} // namespace

// Members are initialised in the order of their declaration, not of this list. fila must therefore
// stay declared before contadores and dificultad, which read it.
ventana_actividad::ventana_actividad(const apertura& datos, const reglas_ventana& reglas)
    : ventana(datos.estado.sistema, {.titulo = datos.ficha.titulo}), estado(datos.estado), ficha(datos.ficha),
      suerte(sistema.suerte), medios(sistema.medios), fila(carga_sesion(datos)), contadores(fila.cuentas),
      dificultad(fila["dificultad"]), reglas(reglas),
      pausa_menu(*this, reglas.demora_aplicar, una_vez, [this] { al_aplicar(); })
{
    fondo = reglas.fondo;
    muestra_barra(false);
}

void ventana_actividad::al_cerrar()
{
    sonido.calla();
    if (contadores.niveles_usados().empty())
        return;
    // The counts exist nowhere else, so the professional may free the disk and try again.
    for (bool insiste = true; insiste;) {
        // Success returns from inside the loop. A failure that cannot be remedied ends it after a
        // message, and otherwise the answer to the question decides whether there is another
        // round.
        try {
            estado.plantilla_actual.abre_tabla(tabla_llamada(ficha.nombre_tabla))
                .guarda_sesion(fila.numero, contadores.niveles_usados());
            return;
        } catch (const fallo& error) {
            // This runs after any failure, before the next attempt opens the table again.
            estado.plantilla_actual.reabre();
            if (!error.remediable) {
                estado.avisa(error.texto() + "\nLos resultados de esta visita se han perdido.",
                             mensaje::icono::critico);
                return;
            }
            insiste = estado.avisa(error.texto() +
                                       "\nLos resultados no se han guardado. ¿Desea intentarlo de nuevo?",
                                   mensaje::icono::critico, mensaje::botones::si_no);
        }
    }
}

void ventana_actividad::al_teclear(tecla pulsada)
{
    if (pulsada == tecla::f1) {
        muestra_barra(!menu.visible());
        // The hook runs after the switch, so an override that asks for the toolbar's visibility
        // gets the new state.
        al_alternar_barra();
    } else if (pulsada == tecla::escape && !pausa_activa && (reglas.esc_con_barra || !menu.visible())) {
        cierra();
    }
}

std::function<void()> ventana_actividad::si_atiende(std::function<void()> accion)
{
    // The test is made when the handler is called, not when it is built. The handler holds this,
    // so it must not be called after the window is gone.
    return [this, accion = std::move(accion)] {
        if (atiende())
            accion();
    };
}

void ventana_actividad::muestra_barra(bool visible)
{
    menu.muestra(visible);
    puntero = medios.icono(visible || estado.mostrar_puntero ? "puntero_accesible" : "fantasma");
}

void ventana_actividad::aplica()
{
    // The toolbar has to go first: atiende is false while it shows, and a presentation that asks
    // it, as coloca_estimulos does, would place nothing.
    muestra_barra(false);
    if (reglas.demora_aplicar == 0ms)
        al_aplicar();
    else
        pausa_menu.activa();
}

boton_barra ventana_actividad::boton_ciclico(QString imagen, QString pista, int& valor, int maximo,
                                             std::function<void()> al_cambiar)
{
    // Both functions keep a reference to valor, so that variable must outlive the toolbar row.
    // With a maximum of 4, a click at 4 brings back 1.
    return {std::move(imagen), std::move(pista), [&valor] { return QString::number(valor); },
            [&valor, maximo, al_cambiar = std::move(al_cambiar)] {
                avanza(valor, maximo);
                if (al_cambiar)
                    al_cambiar();
            }};
}

boton_barra ventana_actividad::boton_inerte(QString imagen, QString pista, const QString& rotulo)
{
    return {std::move(imagen), std::move(pista), [rotulo] { return rotulo; }};
}

boton_barra ventana_actividad::boton_dificultad(int maximo, std::function<void()> al_cambiar)
{
    return boton_ciclico("dificultad", "DIFICULTAD", dificultad, maximo, std::move(al_cambiar));
}

boton_barra ventana_actividad::boton_pausa()
{
    return {"pausa", "PAUSA", [this] { return si_no(pausa_activa); },
            [this] { pausa_activa = !pausa_activa; }};
}

boton_barra ventana_actividad::boton_grabar()
{
    return {"grabar", "GRABAR", [this] { return si_no(contadores.grabacion_activa); },
            [this] {
                // The switch comes before the sound and the hook, as both go by the new state.
                contadores.grabacion_activa = !contadores.grabacion_activa;
                if (reglas.anuncia_grabacion)
                    activa_sonido(contadores.grabacion_activa ? "grabando" : "singrabar");
                al_alternar_grabacion();
            }};
}

boton_barra ventana_actividad::boton_ayuda()
{
    return {"ayuda", "AYUDA", {}, [this] {
                sistema.mesa.muestra_ayuda({estado.datos.fichero_ayuda, ficha.contexto_ayuda});
            }};
}

boton_barra ventana_actividad::boton_aplicar()
{
    return {"aplicar", "APLICAR", {}, [this] { aplica(); }};
}

boton_barra ventana_actividad::boton_ensayos()
{
    // The level is looked up at each call, so the figure follows a change of dificultad.
    return {"nivel1", "ENSAYOS", [this] { return QString::number(contadores.total(dificultad).ensayos); }};
}

} // namespace zempa
