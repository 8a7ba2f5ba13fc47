#include "shell/plantilla.h"

#include <QCryptographicHash>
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

/// A journal left by a crash would be played into whichever database next takes that name, and the engine
/// would write through a link put there.
void borra_diarios(const QString& base)
{
    for (const char* sufijo : sufijos_diario)
        if (QFile diario(base + sufijo); identidad_de(diario.fileName()) && !diario.remove())
            throw fallo("no se puede borrar lo que dejó una interrupción, " +
                        entre_comillas(diario.fileName()) + " (" + causa_del_sistema() + ")");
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
        throw fallo_con(verbo, entre_comillas(ruta), causa);
    }
}

/// Runs `accion` on the working copy or on the copy being examined, and tells its failure as one of `que`.
void al_preparar(const QString& que, const QString& carpeta, const std::function<void()>& accion)
{
    try {
        accion();
    } catch (const fallo& error) {
        throw fallo(QString("No se puede %1: al preparar la copia de trabajo de la plantilla, en %2, %3.")
                        .arg(que, entre_comillas(carpeta), error.causa()),
                    error);
    }
}

QByteArray huella_de(const QByteArray& contenido)
{
    return QCryptographicHash::hash(contenido, QCryptographicHash::Sha256);
}

} // namespace

QString clave_plantilla()
{
    const QString puesta = qEnvironmentVariable("ZEMPA_CLAVE_PLANTILLA");
    return puesta.isEmpty() ? clave_de_fabrica : puesta;
}

plantilla::plantilla(const carpetas& rutas, std::vector<tabla_exigida> tablas, QString clave)
    : copia_trabajo(rutas.trabajo + "/" + nombre_copia_trabajo), carpeta_programa(rutas.programa),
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

QString plantilla::la_copia() const
{
    return "la copia de trabajo de la plantilla, en " + entre_comillas(QFileInfo(copia_trabajo).path());
}

void plantilla::rechaza_reservados(const QString& verbo, const QString& ruta) const
{
    // Journals, temporary files and the lock stand beside the working copy, and go when it does.
    const QFileInfo pedido(ruta);
    const bool pasajero =
        mismo_fichero(pedido.path(), QFileInfo(copia_trabajo).path()) &&
        QDir::match({nombre_copia_trabajo + QString("*"), "*.tmp", "*.lock"}, pedido.fileName());
    // All that the program folder holds came with the program, but the templates a user keeps there.
    const bool del_programa =
        pedido.exists() && dentro_de(ruta, carpeta_programa) &&
        !QDir::match(QString("*.") + extension_plantillas, QFileInfo(pedido.canonicalFilePath()).fileName());
    if (pasajero || del_programa || mismo_fichero(ruta, copia_trabajo) ||
        mismo_fichero(ruta, plantilla_inicial))
        throw fallo_de_fichero(verbo, ruta, "es un fichero interno de ZEMPA; elija otro", false);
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
        // Numbers out of range first, as reading would skip them.
        filas.comprueba(actividad);
        filas.busca_sesion(1);
    }
}

QByteArray plantilla::adopta(const QString& origen)
{
    const bool de_fabrica = origen == plantilla_inicial;
    const QString que = de_fabrica ? "crear una plantilla nueva" : "abrir " + entre_comillas(origen);
    // The user chose no file when it is the default one.
    const auto del_origen = [&](const std::function<void()>& paso) {
        try {
            paso();
        } catch (const fallo& error) {
            if (!de_fabrica)
                throw;
            throw fallo(
                "No se puede crear una plantilla nueva: la plantilla inicial que viene con ZEMPA no sirve (" +
                    error.causa() + "). Vuelva a instalar el programa.",
                error);
        }
    };

    QByteArray contenido;
    del_origen([&] {
        if (QFileInfo(origen).size() > tamaño_maximo)
            throw fallo_de_fichero("abrir", origen, "es demasiado grande para ser una plantilla", false);
        contenido = lee_fichero(origen);
        // The engine would take an empty file for a new database.
        if (contenido.isEmpty())
            throw fallo_de_fichero("abrir", origen, "el fichero está vacío", false);
    });

    // A copy of the default's bytes would share its salt with every template of every installation.
    instala(que, de_fabrica ? QByteArray() : contenido, [&](const QString& prueba) {
        if (!de_fabrica)
            return examina(prueba, origen);
        std::optional<base_datos> fuente;
        del_origen([&] {
            con_fichero("abrir", origen,
                        [&] { fuente.emplace(base_datos::para_leer(origen, clave_de_fabrica)); });
            examina(*fuente, origen);
        });
        al_preparar(que, QFileInfo(copia_trabajo).path(), [&] { fuente->exporta(prueba, clave); });
    });
    atrasada = false;
    return contenido;
}

void plantilla::examina(const QString& prueba, const QString& nombre) const
{
    std::optional<base_datos> candidata;
    con_fichero("abrir", nombre, [&] { candidata.emplace(prueba, clave); });
    examina(*candidata, nombre);
}

void plantilla::instala(const QString& que, const QByteArray& contenido,
                        const std::function<void(const QString&)>& prepara)
{
    const QString prueba = copia_trabajo + sufijo_prueba;
    const QString carpeta = QFileInfo(copia_trabajo).path();
    const auto limpieza = qScopeGuard([&] { borra_base(prueba); });
    std::optional<fichero_retenido> de_prueba;
    al_preparar(que, carpeta, [&] {
        borra_diarios(prueba);
        de_prueba.emplace(escribe_propio(prueba, contenido));
    });
    prepara(prueba);
    QByteArray preparado;
    al_preparar(que, carpeta, [&] {
        // What was examined is the file that was written, unless another has taken its name.
        if (identidad_de(prueba) != de_prueba->identidad())
            throw fallo("otro programa ha puesto un fichero suyo en su lugar");
        preparado = de_prueba->lee();
    });
    conexion.reset();
    al_preparar(que, carpeta, [&] {
        borra_diarios(copia_trabajo);
        // Held from before it has its name, so that nothing that takes the name is ever taken for it. The one
        // held until now stays if this fails.
        retenida = std::make_unique<fichero_retenido>(escribe_propio(copia_trabajo, preparado));
    });
}

void plantilla::crea_plantilla()
{
    adopta(plantilla_inicial);
    situacion = estado_plantilla::plantilla_sin_nombre;
    en_uso.reset();
}

void plantilla::carga_plantilla(const QString& ruta)
{
    rechaza_reservados("abrir", ruta);
    const QByteArray leida = adopta(ruta);
    ruta_plantilla = ruta;
    situacion = estado_plantilla::plantilla_con_nombre;
    recuerda(leida);
    en_uso.emplace(ruta);
}

void plantilla::graba_plantilla(const QString& ruta)
{
    rechaza_reservados("guardar", ruta);
    // Beside the template that it came from, as when a colleague's file cannot take a visit, it is shared
    // with those who share that one.
    const bool al_lado =
        situacion == estado_plantilla::plantilla_con_nombre &&
        mismo_fichero(QFileInfo(ruta).absolutePath(), QFileInfo(ruta_plantilla).absolutePath());
    guarda_en(ruta, false, al_lado ? ruta_plantilla : QString());
    en_uso.emplace(ruta);
}

void plantilla::recuerda(const QByteArray& contenido)
{
    tamaño_conocido = contenido.size();
    huella_conocida = huella_de(contenido);
}

plantilla::estado_fichero plantilla::como_esta(QFile* actual) const
{
    if (!actual)
        return estado_fichero::ausente;
    if (actual->size() != tamaño_conocido)
        return estado_fichero::cambiado;
    try {
        return huella_de(lee_fichero(*actual, ruta_plantilla)) == huella_conocida ? estado_fichero::intacto
                                                                                  : estado_fichero::cambiado;
    } catch (const fallo& error) {
        throw fallo_al_guardar(error);
    }
}

plantilla_cambiada plantilla::cambiada() const
{
    QString texto =
        QString("No se ha guardado la plantilla en %1: desde que se abrió aquí, alguien ha guardado"
                " en ella desde otro programa o desde otro equipo, y guardar encima borraría su"
                " trabajo.")
            .arg(entre_comillas(ruta_plantilla));
    if (QStringList otros = marca_de_uso::otros_usos(ruta_plantilla); !otros.isEmpty()) {
        // A few, and how many more: the message must fit on the screen with its question. Each one already
        // holds a comma.
        constexpr qsizetype nombrados = 3;
        const qsizetype mas = std::max<qsizetype>(otros.size() - nombrados, 0);
        const QString ultimo = mas == 0   ? otros.takeLast()
                               : mas == 1 ? QString("otro más")
                                          : QString("otros %1").arg(mas);
        otros.resize(std::min(otros.size(), nombrados));
        const QString lista =
            otros.isEmpty() ? ultimo : otros.join("; ") + (mas > 0 ? ", y " : " y ") + ultimo;
        texto += QString(" Ahora la %1 abierta %2.").arg(otros.isEmpty() ? "tiene" : "tienen", lista);
    }
    return plantilla_cambiada(texto);
}

void plantilla::guarda_en(const QString& ruta, bool de_vuelta, const QString& modelo)
{
    // Its own failures say what they are about.
    base_datos& copia = base();
    QByteArray contenido;
    try {
        // A damaged working copy must never replace a sound file.
        examina(copia, copia_trabajo);
        // From the file that the connection has open, whatever may have taken its name since.
        contenido = retenida->lee();
    } catch (const fallo& error) {
        // What is damaged stays so: only the file of the template, or a new one, can take its place.
        const QString remedio = error.remediable ? ""
                                : situacion == estado_plantilla::plantilla_con_nombre
                                    ? " Vuelva a abrir la plantilla con CARGAR: lo que no había llegado a su "
                                      "fichero se ha perdido."
                                    : " Empiece otra con NUEVO: lo hecho en esta se ha perdido.";
        throw fallo(QString("No se puede guardar la plantilla: su copia de trabajo, en %1, no sirve (%2).%3")
                        .arg(entre_comillas(QFileInfo(copia_trabajo).path()), error.causa(), remedio),
                    error);
    }
    // A visit that changed nothing has nothing to bring back, and waits for no other program's save.
    const bool sin_cambios = contenido.size() == tamaño_conocido && huella_de(contenido) == huella_conocida;
    if (de_vuelta && sin_cambios && QFileInfo(ruta).isFile()) {
        atrasada = false;
        return;
    }
    // What someone else saved is never overwritten; nothing that a save could destroy is put back.
    const auto mira = [&](QFile* actual) {
        if (!de_vuelta)
            return true;
        switch (como_esta(actual)) {
        case estado_fichero::intacto: return !sin_cambios;
        case estado_fichero::cambiado:
            if (!sin_cambios)
                throw cambiada();
            return false;
        case estado_fichero::ausente: break;
        }
        return true;
    };
    bool escrito = false;
    try {
        escribe_fichero(
            ruta, contenido, destino::elegido, [&](QFile* actual) { return escrito = mira(actual); }, modelo);
    } catch (const plantilla_cambiada&) {
        throw;
    } catch (const fallo& error) {
        throw fallo_al_guardar(error);
    }
    atrasada = false;
    if (!escrito)
        return;
    ruta_plantilla = ruta;
    situacion = estado_plantilla::plantilla_con_nombre;
    recuerda(contenido);
}

void plantilla::devuelve()
{
    if (situacion != estado_plantilla::plantilla_con_nombre)
        return;
    atrasada = true;
    guarda_en(ruta_plantilla, true, {});
}

void plantilla::repone(bool sustituida)
{
    const QString carpeta = entre_comillas(QFileInfo(copia_trabajo).path());
    const QString ajeno = "otro fichero en el lugar de la copia de trabajo de la plantilla, en " + carpeta;
    const QString que_pasa = sustituida ? "Alguien ha puesto " + ajeno
                                        : "La copia de trabajo de la plantilla ha desaparecido de " + carpeta;
    const auto avisa = [&](const QString& como) {
        if (al_rehacer)
            al_rehacer((sustituida ? "Alguien había puesto " + ajeno + ". No se ha usado, y la copia"
                                   : "La copia de trabajo de la plantilla había desaparecido de " + carpeta +
                                         ", y") +
                       " se ha rehecho " + como);
    };
    // Its folder may have gone with it.
    if (!QDir().mkpath(QFileInfo(copia_trabajo).path()))
        throw fallo(
            QString("La copia de trabajo de la plantilla ha desaparecido con su carpeta, %1, y no se puede"
                    " volver a crear esa carpeta: %2.")
                .arg(carpeta, causa_del_sistema()));

    // What this program had put in the copy, from the file that it holds open.
    std::optional<QByteArray> tenia;
    try {
        tenia = retenida->lee();
    } catch (const fallo&) {
    }
    if (tenia) {
        try {
            instala("rehacer la copia de trabajo", *tenia,
                    [&](const QString& prueba) { examina(prueba, copia_trabajo); });
            if (sustituida)
                avisa("con lo que tenía: no se ha perdido nada.");
            return;
        } catch (const fallo& error) {
            // Once the disk has room, the copy that is still held can be made again.
            if (error.remediable)
                throw fallo(que_pasa + ", y no se puede rehacer: " + error.causa() + ".", error);
        }
    }

    // Unfit or unreadable: only what reached a file is left.
    const bool perdida = sin_guardar();
    const bool con_nombre = situacion == estado_plantilla::plantilla_con_nombre;
    const QString origen = con_nombre ? ruta_plantilla : plantilla_inicial;
    const QString desde = con_nombre ? entre_comillas(origen) : "la plantilla inicial";
    try {
        // The template as it is now, which someone else may have changed, is what the copy holds from now on.
        const QByteArray leida = adopta(origen);
        if (con_nombre)
            recuerda(leida);
    } catch (const fallo& error) {
        throw fallo(
            QString("%1, y no se puede rehacer a partir de %2: %3.").arg(que_pasa, desde, error.causa()),
            error);
    }
    if (sustituida || perdida)
        avisa("a partir de " + desde +
              (perdida ? ": lo que no se había guardado en un fichero se ha perdido." : "."));
}

// Deriving the key is slow on purpose, so one connection serves the whole run; but a working copy that has
// gone, or whose name another file has taken, is made again first, and never used.
base_datos& plantilla::base()
{
    if (!retenida)
        throw fallo_con("abrir", la_copia(), fallo("no hay ninguna plantilla cargada"));
    for (int vez = 0;; ++vez) {
        const auto en_el_disco = identidad_de(copia_trabajo);
        const bool nuestra = en_el_disco == retenida->identidad();
        if (conexion && nuestra)
            return *conexion;
        conexion.reset();
        // Another file may take its name again while it is being opened.
        if (vez == 3)
            throw fallo(
                QString("No se puede usar %1: otro programa pone en su lugar un fichero suyo una y otra"
                        " vez.")
                    .arg(la_copia()));
        if (!nuestra)
            repone(en_el_disco.has_value());
        try {
            conexion.emplace(copia_trabajo, clave);
            // The engine opens the name: it must have found there the file that this program holds.
            if (!conexion->lee_de(*retenida->fichero()))
                conexion.reset();
        } catch (const fallo& error) {
            throw fallo_con("abrir", la_copia(), error);
        }
    }
}

sesiones plantilla::abre_tabla(const tabla& forma)
{
    base();
    return {[this]() -> base_datos& { return base(); }, forma, la_copia()};
}

} // namespace zempa
