#pragma once

#include "platform/ficheros.h"

#include <functional>

namespace zempa {

/// Who has a file that is replaced.
enum class destino {
    /// One that the user chose: it is written through a link, and keeps its mode, its group and, where the
    /// user may set it, its owner.
    elegido,
    /// One of the programs' own: a link, pipe or device in its place is replaced, never followed, and the
    /// file is `solo_el_dueño`.
    propio,
};
/// A look at the file that a save is about to replace, while no other program of the suite can replace it:
/// `actual` is that file, open for reading, or null when there is none. False leaves it as it is.
using antes_de_guardar = std::function<bool(QFile* actual)>;

/// Atomic and flushed: whatever happens, the file is the old one or the new one. A new file is
/// `solo_el_dueño`, but for the group and the group's bits of `modelo`, when one is given. Saves of one file
/// by programs of the suite, on this computer or on others that share its folder and lock its files, go one
/// after another, each from its `mira` to its replacing of the file; none waits on a name that a crash has
/// left. Throws `fallo`.
void escribe_fichero(const QString& ruta, const QByteArray& contenido, destino de = destino::elegido,
                     const antes_de_guardar& mira = {}, const QString& modelo = {});
/// Saves one of the programs' own files as `escribe_fichero` does, and holds the file that it wrote, whatever
/// may take its name afterwards. Throws `fallo`.
fichero_retenido escribe_propio(const QString& ruta, const QByteArray& contenido);

} // namespace zempa
