#pragma once

#include <QVariant>
#include <memory>

struct sqlite3;

namespace zempa {

/// An encrypted database file in the SQLCipher 3 format.
/// Every failure throws a `fallo` that holds only its cause, for the caller to name the file.
class base_datos {
public:
    using filas = QList<QVariantList>;

    /// The file must exist; an empty one becomes a new database.
    base_datos(const QString& ruta, const QString& clave);

    /// Runs one statement with `valores` bound to its question marks.
    filas ejecuta(const QString& sentencia, const QVariantList& valores = {});
    /// The names of the columns of `tabla`, in their order; none when the file has no such table.
    QStringList columnas_de(const QString& tabla);
    /// Reads every page from the disk.
    void comprueba_integridad();
    /// Whether the connection works on the file that `abierto` has open, whatever its name leads to now.
    /// True also where the system cannot tell.
    bool lee_de(int abierto);

    /// A file that is only read, and never changed, through this connection.
    static base_datos para_leer(const QString& ruta, const QString& clave);
    /// Copies the database into the empty file `destino`, which gets `clave` and a salt of its own.
    /// After a failure `destino` is fit for nothing.
    void exporta(const QString& destino, const QString& clave);

private:
    base_datos(const QString& ruta, const QString& clave, int modo);
    void exige(int resultado) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> conexion;
};

} // namespace zempa
