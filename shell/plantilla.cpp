#include "shell/plantilla.h"

#include <QDir>
#include <QScopeGuard>
#include <array>

namespace zempa {

namespace {

/// Where a file is examined before it may replace the working copy.
const QString sufijo_prueba = ".prueba";

constexpr std::array sufijos_diario{"-journal", "-wal", "-shm"};
/// Far more than any template can grow to; a larger file is not even read.
constexpr qint64 tamaño_maximo = 128 << 20;

/// A journal left by a crash would be played into whichever database next takes that name.
void borra_diarios(const QString& base)
{
    for (const char* sufijo : sufijos_diario)
        if (QFile diario(base + sufijo); diario.exists() && !diario.remove())
            throw fallo_de_fichero("borrar", diario.fileName(), causa_del_sistema());
}

/// What cannot be deleted stays.
void borra_base(const QString& base)
{
    QFile::remove(base);
    for (const char* sufijo : sufijos_diario)
        QFile::remove(base + sufijo);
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

plantilla::plantilla(const carpetas& rutas, std::vector<tabla_exigida> tablas, QString clave)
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
    // Journals, temporary files and the lock stand beside the working copy, and go when it does.
    const QFileInfo pedido(ruta);
    const bool pasajero =
        mismo_fichero(pedido.path(), QFileInfo(copia_trabajo).path()) &&
        QDir::match({nombre_copia_trabajo + QString("*"), "*.tmp", "*.lock"}, pedido.fileName());
    if (pasajero || mismo_fichero(ruta, copia_trabajo) || mismo_fichero(ruta, plantilla_inicial))
        throw fallo_de_fichero(verbo, ruta, "es un fichero interno de ZEMPA; elija otro");
}

void plantilla::protege(const QString& ruta) const
{
    rechaza_reservados("guardar", ruta);
    if (situacion == estado_plantilla::plantilla_con_nombre && mismo_fichero(ruta, ruta_plantilla))
        throw fallo_de_fichero("guardar", ruta, "es la plantilla en uso; elija otro nombre");
}

void plantilla::examina(base_datos& candidata, const QString& nombre) const
{
    base_datos::filas ajenos;
    con_fichero("usar", nombre, [&] {
        candidata.comprueba_integridad();
        // A view can take a table's name, and a trigger rewrites what a visit stores.
        ajenos = candidata.ejecuta("SELECT 1 FROM sqlite_master WHERE type IN ('view', 'trigger') LIMIT 1");
    });
    if (!ajenos.isEmpty())
        throw fallo_de_fichero("usar", nombre,
                               "otro programa le ha añadido vistas o disparadores, con los que ZEMPA no puede"
                               " trabajar. Cargue otra plantilla, o empiece una nueva con NUEVO");
    for (const auto& [forma, actividad] : tablas) {
        sesiones filas(candidata, *forma, nombre);
        filas.busca_sesion(1);
        filas.comprueba(actividad);
    }
}

void plantilla::adopta(const QString& origen, bool nueva)
{
    if (QFileInfo(origen).size() > tamaño_maximo)
        throw fallo_de_fichero("abrir", origen, "es demasiado grande para ser una plantilla");
    const QByteArray contenido = lee_fichero(origen);
    // The engine would take an empty file for a new database.
    if (contenido.isEmpty())
        throw fallo_de_fichero("abrir", origen, "el fichero está vacío");

    const QString prueba = copia_trabajo + sufijo_prueba;
    const auto limpieza = qScopeGuard([&] { borra_base(prueba); });
    borra_diarios(prueba);
    if (nueva) {
        // A copy of the bytes would share the default's salt with every template of every installation.
        escribe_fichero(prueba, {});
        std::optional<base_datos> fuente;
        con_fichero("abrir", origen,
                    [&] { fuente.emplace(base_datos::para_leer(origen, clave_de_fabrica)); });
        examina(*fuente, origen);
        con_fichero("abrir", origen, [&] { fuente->exporta(prueba, clave); });
    } else {
        escribe_fichero(prueba, contenido);
        std::optional<base_datos> candidata;
        con_fichero("abrir", origen, [&] { candidata.emplace(prueba, clave); });
        examina(*candidata, origen);
    }

    conexion.reset();
    borra_diarios(copia_trabajo);
    escribe_fichero(copia_trabajo, lee_fichero(prueba));
    atrasada = false;
}

void plantilla::crea_plantilla()
{
    adopta(plantilla_inicial, true);
    situacion = estado_plantilla::plantilla_sin_nombre;
}

void plantilla::carga_plantilla(const QString& ruta)
{
    rechaza_reservados("abrir", ruta);
    adopta(ruta, false);
    ruta_plantilla = ruta;
    situacion = estado_plantilla::plantilla_con_nombre;
}

void plantilla::graba_plantilla(const QString& ruta)
{
    rechaza_reservados("guardar", ruta);
    // A damaged working copy must never replace a sound file.
    examina(base(), copia_trabajo);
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
