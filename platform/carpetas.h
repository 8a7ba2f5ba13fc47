#pragma once

#include <QString>

namespace zempa {

struct carpetas {
    QString programa; ///< Holds the program and the files that come with it.
    /// Where the program writes: `programa`, or the user's data folder if it cannot, or empty when neither
    /// is for this user alone.
    QString trabajo;
    /// The user's folder for this desktop, the same for every program started on it, where its lock is.
    QString sesion_usuario;
    /// The user's own data folder, where the program writes when `programa` is not for it; empty when others
    /// may write in it.
    QString propia;
};

/// An installed copy, or one in a folder that is another user's or that others may write in, writes nothing
/// into its own folder. `escritorio` names the desktop that the program shows on.
carpetas busca_carpetas(const QString& programa, const QString& escritorio);
/// Makes the user's own data folder, for the user alone, if it is missing.
void prepara_carpeta_propia(const QString& carpeta);
/// The user's, and no one else may put anything in it or take anything out.
bool es_carpeta_propia(const QString& ruta);
/// Makes a new folder for the user alone, which no other program uses: where a run works when no other can
/// be kept for it. Empty when none can be made.
QString crea_carpeta_aparte();

} // namespace zempa
