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
    /// Reads every page from the disk.
    void comprueba_integridad();

    /// The file must not be open. After a failure it is fit for nothing.
    static void cambia_clave(const QString& ruta, const QString& antigua, const QString& nueva);

private:
    void exige(int resultado) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> conexion;
};

} // namespace zempa
