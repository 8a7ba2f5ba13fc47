#include "shell/tecnico.h"

#include "shell/editor.h"

namespace zempa {

namespace {

const tema_ayuda ayuda_tecnico{ayuda_general, 870};
constexpr int contexto_dialogos = 23;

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

    const QSizeF medida(ancho() / 6 - 20, alto() / 2);
    for (int k = 0; control_boton & boton : barra.botones) {
        boton.rect = {{k == 0 ? 10 : k * medida.width(), alto() / 4}, medida};
        ++k;
    }
    barra.muestra(true);
}

void tecnico::al_teclear(tecla pulsada)
{
    if (pulsada == tecla::f1)
        sistema.mesa.muestra_ayuda(ayuda_tecnico);
    else if (pulsada == tecla::escape)
        cierra();
    else
        barra.teclea(pulsada);
}

std::optional<QString> tecnico::pide_fichero(dialogo_fichero::uso proposito, const QString& titulo)
{
    return sistema.mesa.elige_fichero(
        {proposito, titulo, "PLANTILLA ZEMPA|*.ZEMPA", {estado.datos.fichero_ayuda, contexto_dialogos}});
}

void tecnico::estrena_plantilla()
{
    if (reglas.olvida_sesion)
        estado.sesion_actual = 0;
    cambia_titulo(estado.plantilla_actual.titulo());
}

void tecnico::crea_plantilla()
{
    fallo_nuevo = !estado.intenta([this] { estado.plantilla_actual.crea_plantilla(); });
    if (!fallo_nuevo)
        estrena_plantilla();
}

void tecnico::carga_plantilla()
{
    const auto ruta = pide_fichero(dialogo_fichero::uso::abrir, "ABRIR PLANTILLA");
    if (ruta && estado.intenta([&] { estado.plantilla_actual.carga_plantilla(*ruta); }))
        estrena_plantilla();
}

void tecnico::graba_plantilla()
{
    if (!estado.exige_plantilla())
        return;
    const auto ruta = pide_fichero(dialogo_fichero::uso::guardar, reglas.titulo_guardar);
    if (ruta && estado.intenta([&] { estado.plantilla_actual.graba_plantilla(*ruta); }))
        cambia_titulo(estado.plantilla_actual.titulo());
}

void tecnico::edita()
{
    if (!estado.exige_plantilla())
        return;
    abre_editor(estado, forma);
    estado.devuelve_plantilla();
}

} // namespace zempa
