#include "platform/base_datos.h"

#include "platform/fallo.h"

#include <QUrl>
#include <cstring>
#include <fcntl.h>

#define SQLITE_HAS_CODEC
#include <sqlite3.h>

namespace zempa {

namespace {

const char* const dañado = "el fichero está dañado";
const char* const error_de_disco = "el disco ha dado un error";
constexpr bool definitivo = false;

int enlaza(sqlite3_stmt* sentencia, int lugar, const QVariant& valor)
{
    switch (valor.typeId()) {
    case QMetaType::UnknownType: return sqlite3_bind_null(sentencia, lugar);
    case QMetaType::Double: return sqlite3_bind_double(sentencia, lugar, valor.toDouble());
    case QMetaType::QString:
        return sqlite3_bind_text(sentencia, lugar, valor.toString().toUtf8(), -1, SQLITE_TRANSIENT);
    default: return sqlite3_bind_int64(sentencia, lugar, valor.toLongLong());
    }
}

QVariant valor_de(sqlite3_stmt* sentencia, int columna)
{
    switch (sqlite3_column_type(sentencia, columna)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(sentencia, columna);
    case SQLITE_FLOAT: return sqlite3_column_double(sentencia, columna);
    case SQLITE_TEXT:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(sentencia, columna)));
    default: return {};
    }
}

} // namespace

base_datos::base_datos(const QString& ruta, const QString& clave)
    : base_datos(ruta, clave, SQLITE_OPEN_READWRITE)
{
}

base_datos::base_datos(const QString& ruta, const QString& clave, int modo) : conexion(nullptr, sqlite3_close)
{
    sqlite3* abierta = nullptr;
    const int resultado = sqlite3_open_v2(ruta.toUtf8(), &abierta, modo, nullptr);
    conexion.reset(abierta);
    exige(resultado);
    const QByteArray secreto = clave.toUtf8();
    exige(sqlite3_key(abierta, secreto.constData(), static_cast<int>(secreto.size())));
    // SQLCipher 4 then writes and reads what version 3 does; version 3 ignores the line.
    ejecuta("PRAGMA cipher_compatibility = 3");
    ejecuta("SELECT count(*) FROM sqlite_master");
    // A write-ahead log would keep results outside the one file that is copied.
    ejecuta("PRAGMA journal_mode = DELETE");
}

bool base_datos::lee_de(int abierto)
{
    // While the engine reads, it holds a shared lock on a range of bytes of its file, far past its end: the
    // system tells a lock of an open file's own that would take that range about it, even in this process.
    constexpr off_t primero_compartido = 0x40000000 + 2;
    constexpr off_t compartidos = 510;
    ejecuta("BEGIN");
    ejecuta("SELECT count(*) FROM sqlite_master");
    struct flock prueba {};
    prueba.l_type = F_WRLCK;
    prueba.l_whence = SEEK_SET;
    prueba.l_start = primero_compartido;
    prueba.l_len = compartidos;
    const bool suya = fcntl(abierto, F_OFD_GETLK, &prueba) != 0 || prueba.l_type != F_UNLCK;
    ejecuta("COMMIT");
    return suya;
}

void base_datos::exige(int resultado) const
{
    switch (resultado) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE: return;
    case SQLITE_NOTADB:
        throw fallo("no es una plantilla de ZEMPA, está dañada o tiene otra contraseña", definitivo);
    case SQLITE_FULL: throw fallo("no queda espacio en el disco");
    case SQLITE_READONLY:
        // The engine keeps writing to the file it opened, and will not while it has no name.
        if (sqlite3_extended_errcode(conexion.get()) == SQLITE_READONLY_DBMOVED)
            throw fallo("el fichero ha desaparecido del disco");
        [[fallthrough]];
    case SQLITE_PERM: throw fallo("no hay permiso para escribir");
    case SQLITE_BUSY:
    case SQLITE_LOCKED: throw fallo("otro programa está usando el fichero");
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR: throw fallo(error_de_disco);
    default:
        const char* const motivo_original = sqlite3_errmsg(conexion.get());
        // A function such as the export tells the failure of its own statements only in words.
        for (const int causa : {SQLITE_FULL, SQLITE_READONLY, SQLITE_IOERR, SQLITE_CANTOPEN})
            if (std::strcmp(motivo_original, sqlite3_errstr(causa)) == 0)
                exige(causa);
        // Which table or column a statement named and the file lacks is for the caller to ask the schema.
        throw fallo(dañado, definitivo);
    }
}

base_datos::filas base_datos::ejecuta(const QString& sentencia, const QVariantList& valores)
{
    sqlite3_stmt* preparada = nullptr;
    exige(sqlite3_prepare_v2(conexion.get(), sentencia.toUtf8(), -1, &preparada, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> dueño(preparada, sqlite3_finalize);
    for (int i = 0; i < valores.size(); ++i)
        exige(enlaza(preparada, i + 1, valores[i]));

    filas leidas;
    int resultado = sqlite3_step(preparada);
    for (; resultado == SQLITE_ROW; resultado = sqlite3_step(preparada)) {
        QVariantList& fila = leidas.emplace_back();
        for (int i = 0; i < sqlite3_column_count(preparada); ++i)
            fila << valor_de(preparada, i);
    }
    exige(resultado);
    return leidas;
}

QStringList base_datos::columnas_de(const QString& tabla)
{
    QStringList nombres;
    // A pragma takes no bound values: the name goes in quoted.
    for (const QVariantList& columna :
         ejecuta("PRAGMA table_info(\"" + QString(tabla).replace('"', "\"\"") + "\")"))
        nombres << columna.value(1).toString();
    return nombres;
}

void base_datos::comprueba_integridad()
{
    // Pages in memory would vouch for a file that has been damaged since.
    ejecuta("PRAGMA shrink_memory");
    if (ejecuta("PRAGMA integrity_check") != filas{{"ok"}})
        throw fallo(dañado, definitivo);
}

base_datos base_datos::para_leer(const QString& ruta, const QString& clave)
{
    // Read-only through its name alone, since an attached file takes the connection's mode.
    return {QUrl::fromLocalFile(ruta).toString(QUrl::FullyEncoded) + "?mode=ro", clave,
            SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI};
}

void base_datos::exporta(const QString& destino, const QString& clave)
{
    // An attached file takes the defaults, and SQLCipher 4 would write it in its own format.
    ejecuta("PRAGMA cipher_default_compatibility = 3");
    ejecuta("ATTACH DATABASE ? AS destino KEY ?", {destino, clave});
    // The copy is whole or thrown away, so it needs neither a journal nor flushing.
    ejecuta("PRAGMA destino.journal_mode = OFF");
    ejecuta("PRAGMA destino.synchronous = OFF");
    ejecuta("SELECT sqlcipher_export('destino')");
    ejecuta("DETACH DATABASE destino");
}

} // namespace zempa
