#pragma once

#include "platform/base_datos.h"
#include "platform/fallo.h"
#include "shell/esquema.h"

#include <functional>
#include <map>
#include <optional>

namespace zempa {

struct cuenta {
    int aciertos = 0;
    int ensayos = 0;
    bool operator==(const cuenta&) const = default;
};

/// A row of an activity's table. An empty or unaccepted value has been replaced by its default.
struct sesion {
    int numero = 1;
    std::map<QString, int> ajustes;
    std::vector<cuenta> cuentas; ///< Level 1 first.

    int operator[](const QString& ajuste) const { return ajustes.at(ajuste); }
};

/// The rows of one table of a template. Every operation is stored at once, or throws a `fallo` that
/// names the file and leaves the table as it was.
class sesiones {
public:
    sesiones(base_datos& base, const tabla& forma, const QString& fichero);
    /// Takes the connection anew for each statement. `lugar` names the file in messages, as "de …" does.
    sesiones(std::function<base_datos&()> base, const tabla& forma, QString lugar);

    /// In the order of their numbers; never empty.
    std::vector<sesion> todas();
    /// That session, or the first when there is no such number.
    sesion busca_sesion(int numero);

    void escribe_ajuste(int numero, const QString& ajuste, int valor);
    /// Stores the counts of the given levels (from 1); the others keep theirs.
    void guarda_sesion(int numero, const std::map<int, cuenta>& cuentas);
    /// Appends a session with the default values of the file's table; there is room for `maximo_sesiones`.
    void añade();
    /// Deletes the highest session, unless it is the only one.
    void elimina_ultima();

    /// Refuses what no use of the programs leaves behind: session numbers other than 1, 2, 3... without
    /// gaps, and counts that no visit reaches. The message names the activity by that name.
    void comprueba(const QString& actividad);

    /// Creates the table, with session 1.
    void crea_tabla();

private:
    std::vector<sesion> lee(const QString& resto, const QVariantList& valores = {});
    void modifica(int numero, const std::map<QString, QVariant>& valores);
    fallo fallo_en(const QString& verbo, const fallo& causa) const;
    /// The table or the first of its columns that the file lacks, as its schema tells.
    std::optional<fallo> lo_que_falta(base_datos& conexion) const;
    base_datos::filas ejecuta(const QString& verbo, const QString& sentencia,
                              const QVariantList& valores = {});

    std::function<base_datos&()> base;
    const tabla& forma;
    QString lugar;
};

} // namespace zempa
