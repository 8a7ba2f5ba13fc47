#pragma once

#include <QStringList>
#include <vector>

namespace zempa {

struct intervalo {
    int minimo = 1;
    int maximo = 0;
};

/// A setting of an activity.
struct columna {
    enum class edicion { editable, solo_lectura, oculta };

    QString nombre;
    QStringList lista; ///< The editor's entries.
    edicion uso = edicion::editable;
    intervalo admitidos; ///< What the window accepts besides the entries.
    int defecto = 1;

    /// What is stored for the entry at `posicion` (from 0): its number for `estimulos`, else its place
    /// from 1.
    int valor_de(qsizetype posicion) const;
    /// The entry that stands for a value, or -1.
    int posicion_de(int valor) const;
    bool admite(int valor) const;
};

/// The table of one activity: a row per session, with `sesion`, the settings, and `p1`, `n1`, `p2`...
struct tabla {
    QString nombre;
    int contadores = 0; ///< Pairs of `p` (hits) and `n` (trials) columns.
    int niveles = 0;    ///< Those that the summary offers.
    std::vector<columna> columnas;

    const columna* busca(const QString& nombre_columna) const;
};

/// Counts and session numbers are 16-bit numbers.
constexpr int maximo_ensayos = 32767;
constexpr int maximo_sesiones = 32767;

/// The tables of all four programs: one file per child serves them all.
const std::vector<tabla>& esquema();
/// The name must be in the schema; case does not matter.
const tabla& tabla_llamada(const QString& nombre);

} // namespace zempa
