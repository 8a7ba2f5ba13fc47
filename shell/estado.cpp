#include "shell/estado.h"

#include <QFile>

namespace zempa {

namespace {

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
    try {
        plantilla_actual.devuelve();
    } catch (const fallo_al_guardar& error) {
        avisa(error.texto() +
                  "\nEl trabajo sigue sin guardar: use GRABAR, en CONFIGURAR, para guardarlo en otro lugar.",
              mensaje::icono::critico);
    } catch (const fallo& error) {
        avisa(error.texto(), mensaje::icono::critico);
    }
}

void estado_programa::empieza_actividad(const actividad& ficha)
{
    std::unique_ptr<ventana> abierta;
    if (!intenta([&] { abierta = ficha.fabrica({*this, ficha}); }))
        return;
    sistema.mesa.muestra(*abierta);
    abierta.reset();
    devuelve_plantilla();
}

} // namespace zempa
