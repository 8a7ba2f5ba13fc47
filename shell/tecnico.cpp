/*
 * Runs the technician's window, a fixed strip with one row of buttons for working on the current
 * template. Creating and loading first ask puede_dejar whether unsaved work may be dropped, then
 * act through estado.intenta, and only on success does estrena_plantilla refresh the title. Saving
 * and editing need a template, which estado.exige_plantilla checks first. The template itself
 * lives in the shared `estado`, not in this window.
 */
#include "shell/tecnico.h"

#include "shell/editor.h"

namespace zempa {

namespace {

const tema_ayuda ayuda_tecnico{ayuda_general, 870};

} // namespace

tecnico::tecnico(estado_programa& estado, const tabla& forma)
    : ventana(estado.sistema, {marco_ventana::estilo::fija, estado.plantilla_actual.titulo(), {9015, 1185}}),
      estado(estado), reglas(estado.datos.plantillas.value()), forma(forma)
{
    barra.añade("nuevo", reglas.pista_nuevo, [this] { crea_plantilla(); });
    barra.añade("abrir", "CARGAR", [this] { carga_plantilla(); });
    barra.añade("grabar", "GRABAR", [this] { graba_plantilla(); });
    barra.añade("editar", "EDITAR", [this] { edita(); });
    barra.añade("ayuda", "AYUDA", [this] { sistema.mesa.muestra_ayuda(ayuda_tecnico); });
    barra.añade(reglas.boton_volver, estado.datos.pista_volver, [this] { cierra(); });

    // Each button takes a sixth of the width less 20: an inner width of 9000 gives 1480. The first
    // starts at 10, the second at 1480, the third at 2960.
    const QSizeF medida(ancho() / 6 - 20, alto() / 2);
    for (int k = 0; control_boton & boton : barra.botones) {
        boton.rect = {{k == 0 ? 10 : k * medida.width(), alto() / 4}, medida};
        ++k;
    }
    barra.muestra(true);
}

void tecnico::al_teclear(tecla pulsada)
{
    // F1 and Escape are handled here before the toolbar can see them.
    if (pulsada == tecla::f1)
        sistema.mesa.muestra_ayuda(ayuda_tecnico);
    else if (pulsada == tecla::escape)
        cierra();
    else
        barra.teclea(pulsada);
}

bool tecnico::puede_dejar(const QString& pregunta) const
{
    // Enter, the key of a hurried yes, keeps the work.
    return !estado.plantilla_actual.sin_guardar() ||
           sistema.mesa.avisa(
               {"No ha guardado la plantilla de trabajo, ¿Desea " + pregunta + " de todas formas?",
                estado.datos.titulo, mensaje::icono::pregunta, mensaje::botones::aceptar_cancelar, true});
}

void tecnico::estrena_plantilla()
{
    // Under this rule the session chosen for the former template is not carried over to the new
    // one.
    if (reglas.olvida_sesion)
        estado.sesion_actual = 0;
    cambia_titulo(estado.plantilla_actual.titulo());
}

void tecnico::crea_plantilla()
{
    if (!puede_dejar("empezar una nueva"))
        return;
    // Recorded on every attempt, so a later success clears an earlier failure.
    fallo_nuevo = !estado.intenta([this] { estado.plantilla_actual.crea_plantilla(); });
    if (!fallo_nuevo)
        estrena_plantilla();
}

void tecnico::carga_plantilla()
{
    if (!puede_dejar("cargar otra"))
        return;
    const auto ruta = estado.pide_plantilla(dialogo_fichero::uso::abrir, "ABRIR PLANTILLA");
    // A cancelled dialog or a failed load skips the refresh, leaving title and session as they
    // were.
    if (ruta && estado.intenta([&] { estado.plantilla_actual.carga_plantilla(*ruta); }))
        estrena_plantilla();
}

void tecnico::graba_plantilla()
{
    if (estado.exige_plantilla() && estado.graba_como())
        cambia_titulo(estado.plantilla_actual.titulo());
}

void tecnico::edita()
{
    if (!estado.exige_plantilla())
        return;
    abre_editor(estado, forma);
    estado.devuelve_plantilla();
    // The work may have gone to another file.
    cambia_titulo(estado.plantilla_actual.titulo());
}

} // namespace zempa
