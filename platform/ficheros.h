#pragma once

#include "platform/fallo.h"

#include <QByteArray>
#include <QFile>
#include <optional>

namespace zempa {

struct carpetas {
    QString programa;       ///< Holds the program and the files that come with it.
    QString trabajo;        ///< Where the program writes: `programa`, or the user's data folder if it cannot.
    QString sesion_usuario; ///< The user's folder for this desktop, the same for every program started on it.
};

carpetas busca_carpetas(const QString& programa);

/// "«<ruta>»", as messages name a file that the user chose.
QString entre_comillas(const QString& ruta);
/// "No se puede <verbo> «<ruta>»: <causa>."
fallo fallo_de_fichero(const QString& verbo, const QString& ruta, const QString& causa,
                       bool remediable = true);
/// "No se puede <verbo> <que>: <causa>.", where `que` says what, in the message's own words.
fallo fallo_con(const QString& verbo, const QString& que, const fallo& causa);
/// The cause of the system call that has just failed, in Spanish.
QString causa_del_sistema();

/// The mode of every file that the programs create: they hold a child's data.
constexpr QFile::Permissions solo_el_dueño = QFile::ReadOwner | QFile::WriteOwner;

/// Throws `fallo`.
QByteArray lee_fichero(const QString& ruta);
/// Atomic and flushed: whatever happens, the file is the old one or the new one. A new file is
/// `solo_el_dueño`. Throws `fallo`.
void escribe_fichero(const QString& ruta, const QByteArray& contenido);

/// True also through links, and for a file that does not exist yet.
bool mismo_fichero(const QString& una, const QString& otra);
/// Tells whether a path still leads to the file that was found there: a file that is deleted or replaced
/// from outside the program gets another. Empty when nothing is there.
std::optional<QString> identidad_de(const QString& ruta);
/// The file, or folder, lies in that folder or in one below it, also through links.
bool dentro_de(const QString& ruta, const QString& carpeta);

} // namespace zempa
