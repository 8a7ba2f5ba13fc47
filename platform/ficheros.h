#pragma once

#include "platform/descriptor.h"
#include "platform/fallo.h"

#include <QByteArray>
#include <QFile>
#include <optional>

namespace zempa {

/// The start of a hidden name that the programs give a file of their own beside the file so named:
/// ".zempa-<12 hex digits>.". It is short, as the file's own name may already be as long as a name can be.
QString prefijo_oculto(const QString& nombre);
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
/// The whole of a file that has just been opened for reading; `ruta` names it in the failure. Throws `fallo`.
QByteArray lee_fichero(QFile& abierto, const QString& ruta);
/// Opens one of the programs' own files for writing, creating it `solo_el_dueño` if it is missing: never
/// through a link, nor into a pipe, device or folder. Such a thing in its place, or another user's file, is
/// removed first, but a folder stays. Throws `fallo`, which says what is there.
void abre_propio(QFile& fichero, QIODevice::OpenMode modo);

/// True also through links, and for a file that does not exist yet.
bool mismo_fichero(const QString& una, const QString& otra);
/// Tells whether a path still leads to the file that was found there: a file that is deleted or replaced
/// from outside the program gets another, and so does a link put in its place. Empty when nothing is there.
std::optional<QString> identidad_de(const QString& ruta);
/// True when a plain file has that name: not a link, folder, pipe or device.
bool es_fichero_regular(const QString& ruta);

/// A plain file held open, so that what it holds can still be read once its name has been removed or given
/// to another file.
class fichero_retenido {
public:
    /// The plain file that has that name now, never through a link. Throws `fallo`, with the cause alone.
    explicit fichero_retenido(const QString& ruta);
    /// A plain file that is open.
    explicit fichero_retenido(descriptor abierto);

    /// What `identidad_de` gives for its name, while the name is the file's.
    const QString& identidad() const { return su_identidad; }
    const descriptor& fichero() const { return abierto; }
    /// All that it holds now. Throws `fallo`, with the cause alone.
    QByteArray lee() const;

private:
    descriptor abierto;
    QString su_identidad;
};

/// The file, or folder, lies in that folder or in one below it, also through links.
bool dentro_de(const QString& ruta, const QString& carpeta);

} // namespace zempa
