#pragma once

#include "platform/descriptor.h"

#include <QString>
#include <QStringList>

namespace zempa {

/// A mark beside a file that tells the programs of the suite, on whatever computer shares the folder, that
/// this program has the file open, and who runs it. Its name says who, and the program holds a lock on it
/// for as long as it has the file open; whoever may read the file may read the mark, and tells by a lock of
/// her own whether it is held. A mark only informs: where none can be made, the program goes on without it.
class marca_de_uso {
public:
    explicit marca_de_uso(const QString& fichero);
    marca_de_uso(const marca_de_uso&) = delete;
    marca_de_uso& operator=(const marca_de_uso&) = delete;
    ~marca_de_uso();

    /// The mark that this program leaves for that file.
    static QString ruta_para(const QString& fichero);
    /// Who else has the file open, as "ana, en el equipo aula-2" or "ana, en este equipo", each once. Only a
    /// mark that its program still holds counts, and on this computer, on a disk that keeps owners, only one
    /// that belongs to the user whom it names: one whose program has ended goes.
    static QStringList otros_usos(const QString& fichero);

private:
    const QByteArray nombre;
    descriptor propia;
};

} // namespace zempa
