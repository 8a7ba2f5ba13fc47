#pragma once

#include "platform/fallo.h"

#include <QByteArray>

namespace zempa {

struct carpetas {
    QString programa;       ///< Holds the program and the files that come with it.
    QString trabajo;        ///< Where the program writes: `programa`, or the user's data folder if it cannot.
    QString sesion_usuario; ///< The user's folder for this login, the same for every program the user runs.
};

carpetas busca_carpetas(const QString& programa);

/// "No se puede <verbo> «<ruta>»: <causa>."
fallo fallo_de_fichero(const QString& verbo, const QString& ruta, const QString& causa);
/// The cause of the system call that has just failed, in Spanish.
QString causa_del_sistema();

/// Throws `fallo`.
QByteArray lee_fichero(const QString& ruta);
/// Atomic and flushed: whatever happens, the file is the old one or the new one. Throws `fallo`.
void escribe_fichero(const QString& ruta, const QByteArray& contenido);

/// True also through links, and for a file that does not exist yet.
bool mismo_fichero(const QString& una, const QString& otra);

} // namespace zempa
