#pragma once

#include "platform/ficheros.h"

#include <QString>
#include <QStringList>

namespace zempa {

/// A mark beside a file that tells the programs of the suite, on whatever computer shares the folder, that
/// this program has the file open, and who runs it. Its name says who, and the program holds a lock on it
/// for as long as it has the file open; whoever may read the file may read the mark, to tell whether it is
/// held. A mark only informs: where none can be made, the program goes on without it.
class marca_de_uso {
public:
    explicit marca_de_uso(const QString& fichero);

    /// The mark that this program leaves for that file.
    static QString ruta_para(const QString& fichero);
    /// Who else has the file open, as "ana, en el equipo aula-2" or "ana, en este equipo", each once. Only a
    /// mark that its program still holds counts: one whose program has ended, or that names a program of
    /// this computer that does not hold it, is not named, and a left one goes.
    static QStringList otros_usos(const QString& fichero);

private:
    cerrojo propia;
};

} // namespace zempa
