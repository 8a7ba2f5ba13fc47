#include "shell/plantilla.h"

#include <QDir>
#include <QScopeGuard>

namespace zempa {

namespace {

/// Where a file is examined before it may replace the working copy.
const QString sufijo_prueba = ".prueba";

/// A journal left by a crash would be played into whichever database next takes that name.
void borra_diarios(const QString& base)
{
    for (const char* sufijo : {"-journal", "-wal", "-shm"})
        QFile::remove(base + sufijo);
}

void borra_base(const QString& base)
{
    QFile::remove(base);
    borra_diarios(base);
}

/// Runs `accion`, whose failure holds only a cause, and names the file in it.
void con_fichero(const QString& verbo, const QString& ruta, const std::function<void()>& accion)
{
    try {
        accion();
    } catch (const fallo& causa) {
        throw fallo_de_fichero(verbo, ruta, causa.texto());
    }
}

} // namespace

QString clave_plantilla()
{
    const QString puesta = qEnvironmentVariable("ZEMPA_CLAVE_PLANTILLA");
    return puesta.isEmpty() ? clave_de_fabrica : puesta;
}

plantilla::plantilla(const carpetas& rutas, std::vector<const tabla*> tablas, QString clave)
    : copia_trabajo(rutas.trabajo + "/" + nombre_copia_trabajo),
      plantilla_inicial(rutas.programa + "/" + nombre_plantilla_inicial), tablas(std::move(tablas)),
      clave(std::move(clave))
{
}

plantilla::~plantilla()
{
    conexion.reset();
    borra_base(copia_trabajo);
}

QString plantilla::titulo() const
{
    switch (situacion) {
    case estado_plantilla::sin_plantilla: return "[Sin plantilla]";
    case estado_plantilla::plantilla_sin_nombre: return "[Plantilla: sin nombre]";
    default: return "[Plantilla: " + QDir::toNativeSeparators(ruta_plantilla) + "]";
    }
}

void plantilla::rechaza_reservados(const QString& verbo, const QString& ruta) const
{
    for (const QString& reservado : {copia_trabajo, copia_trabajo + sufijo_prueba, plantilla_inicial})
        if (mismo_fichero(ruta, reservado))
            throw fallo_de_fichero(verbo, ruta, "es un fichero interno de ZEMPA; elija otro");
}

void plantilla::protege(const QString& ruta) const
{
    rechaza_reservados("guardar", ruta);
    if (situacion == estado_plantilla::plantilla_con_nombre && mismo_fichero(ruta, ruta_plantilla))
        throw fallo_de_fichero("guardar", ruta, "es la plantilla en uso; elija otro nombre");
}

void plantilla::adopta(const QString& origen, const QString& clave_origen)
{
    const QByteArray contenido = lee_fichero(origen);
    // The engine would take an empty file for a new database.
    if (contenido.isEmpty())
        throw fallo_de_fichero("abrir", origen, "el fichero está vacío");

    const QString prueba = copia_trabajo + sufijo_prueba;
    borra_base(prueba);
    const auto limpieza = qScopeGuard([&] { borra_base(prueba); });
    escribe_fichero(prueba, contenido);
    {
        std::optional<base_datos> candidata;
        con_fichero("abrir", origen, [&] {
            candidata.emplace(prueba, clave_origen);
            candidata->comprueba_integridad();
            if (clave_origen != clave)
                candidata->cambia_clave(clave);
        });
        for (const tabla* forma : tablas)
            sesiones(*candidata, *forma, origen).busca_sesion(1);
    }

    conexion.reset();
    borra_diarios(copia_trabajo);
    escribe_fichero(copia_trabajo, lee_fichero(prueba));
    atrasada = false;
}

void plantilla::crea_plantilla()
{
    adopta(plantilla_inicial, clave_de_fabrica);
    situacion = estado_plantilla::plantilla_sin_nombre;
}

void plantilla::carga_plantilla(const QString& ruta)
{
    rechaza_reservados("abrir", ruta);
    adopta(ruta, clave);
    ruta_plantilla = ruta;
    situacion = estado_plantilla::plantilla_con_nombre;
}

void plantilla::graba_plantilla(const QString& ruta)
{
    rechaza_reservados("guardar", ruta);
    // A damaged working copy must never replace a sound file.
    base_datos& copia = base();
    con_fichero("usar", copia_trabajo, [&] { copia.comprueba_integridad(); });
    escribe_fichero(ruta, lee_fichero(copia_trabajo));
    ruta_plantilla = ruta;
    situacion = estado_plantilla::plantilla_con_nombre;
    atrasada = false;
}

void plantilla::devuelve()
{
    if (situacion != estado_plantilla::plantilla_con_nombre)
        return;
    atrasada = true;
    graba_plantilla(ruta_plantilla);
}

// Deriving the key is slow on purpose, so one connection serves the whole run.
base_datos& plantilla::base()
{
    if (!conexion)
        con_fichero("abrir", copia_trabajo, [&] { conexion.emplace(copia_trabajo, clave); });
    return *conexion;
}

sesiones plantilla::abre_tabla(const tabla& forma)
{
    return {base(), forma, copia_trabajo};
}

} // namespace zempa
