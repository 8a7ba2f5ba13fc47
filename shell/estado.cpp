/*
 * Gives one run of a program its shared services: the template in use, message boxes and the
 * saving of results. An activity starts in empieza_actividad, where the factory builds a window,
 * the window runs, and the template then goes back to its file. A fallo raised by the factory or
 * by a save ends here as a message box. After a failed return to the file, the user's answer
 * decides whether to try again or to save under another name.
 */
#include "shell/estado.h"

#include <QFile>

namespace zempa {

namespace {

// Activities without a table name are left out, because tabla_llamada takes only names that the
// schema holds.
std::vector<tabla_exigida> tablas_de(const programa& datos)
{
    std::vector<tabla_exigida> tablas;
    for (const actividad& ficha : datos.catalogo)
        if (!ficha.nombre_tabla.isEmpty())
            tablas.push_back({&tabla_llamada(ficha.nombre_tabla), ficha.titulo});
    return tablas;
}

void borra_temporales(const QString& carpeta, const reglas_recursos& propias)
{
    for (const reglas_recursos* reglas : {&propias, &temporales_zempa})
        for (const auto& [tipo, nombre] : reglas->temporales)
            QFile::remove(carpeta + "/" + nombre);
}

} // namespace

estado_programa::estado_programa(const programa& datos, entorno& sistema)
    : datos(datos), sistema(sistema), plantilla_actual(sistema.rutas, tablas_de(datos))
{
    plantilla_actual.al_rehacer = [this](const QString& texto) { avisa(texto, mensaje::icono::informacion); };
}

estado_programa::~estado_programa()
{
    // This body runs before the members are destroyed, so the temporary files go first;
    // plantilla_actual then closes its connection and deletes the working copy.
    borra_temporales(sistema.rutas.trabajo, datos.extraccion);
}

bool estado_programa::avisa(const QString& texto, mensaje::icono señal, mensaje::botones respuestas) const
{
    return sistema.mesa.avisa({texto, datos.titulo, señal, respuestas});
}

bool estado_programa::intenta(const std::function<void()>& accion) const
{
    try {
        accion();
        return true;
    } catch (const fallo& error) {
        avisa(error.texto(), mensaje::icono::critico);
        return false;
    }
}

bool estado_programa::exige_plantilla() const
{
    if (!plantilla_actual.cargada())
        avisa("NO HAY CARGADA NINGUNA PLANTILLA");
    return plantilla_actual.cargada();
}

void estado_programa::devuelve_plantilla()
{
    // True only when the user asks for another try, which is offered just for a remediable
    // failure.
    const auto insiste = [this](const fallo& error, const QString& consejo) {
        if (!error.remediable) {
            avisa(error.texto() + consejo, mensaje::icono::critico);
            return false;
        }
        // For when the disk is plugged in again, made writable, or has room once more.
        return avisa(error.texto() + consejo + "\n¿Desea intentarlo de nuevo?", mensaje::icono::critico,
                     mensaje::botones::si_no);
    };
    for (bool otra_vez = true; otra_vez;) {
        // The handler for a plain fallo must stay last, or it would take the narrower failures
        // before their own handlers. A changed file ends the loop whatever the answer, since
        // another try would find it changed again.
        try {
            plantilla_actual.devuelve();
            return;
        } catch (const plantilla_cambiada& error) {
            if (avisa(error.texto() +
                          "\nLo hecho aquí sigue sin guardar. ¿Desea guardarlo ahora con otro nombre?",
                      mensaje::icono::critico, mensaje::botones::si_no))
                graba_como();
            return;
        } catch (const fallo_al_guardar& error) {
            otra_vez = insiste(
                error,
                "\nEl trabajo sigue sin guardar: use GRABAR, en CONFIGURAR, para guardarlo en otro lugar.");
        } catch (const fallo& error) {
            otra_vez = insiste(error, "");
        }
    }
}

std::optional<QString> estado_programa::pide_plantilla(dialogo_fichero::uso proposito,
                                                       const QString& titulo) const
{
    constexpr int contexto_dialogos = 23;
    return sistema.mesa.elige_fichero(
        {proposito, titulo, "PLANTILLA ZEMPA|*.ZEMPA", {datos.fichero_ayuda, contexto_dialogos}});
}

bool estado_programa::graba_como()
{
    // value() throws if the program has no template settings. Cancelling the dialog leaves ruta
    // empty, so nothing is saved and the result is false.
    const auto ruta = pide_plantilla(dialogo_fichero::uso::guardar, datos.plantillas.value().titulo_guardar);
    return ruta && intenta([&] { plantilla_actual.graba_plantilla(*ruta); });
}

void estado_programa::empieza_actividad(const actividad& ficha)
{
    std::unique_ptr<ventana> abierta;
    if (!intenta([&] { abierta = ficha.fabrica({*this, ficha}); }))
        return;
    sistema.mesa.muestra(*abierta);
    // The window is destroyed before the save, so whatever its end still does to the template
    // comes first.
    abierta.reset();
    devuelve_plantilla();
}

} // namespace zempa
