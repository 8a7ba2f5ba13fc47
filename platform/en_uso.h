#pragma once

#include <QString>
#include <QStringList>

namespace zempa {

/// A mark beside a file that tells the programs of the suite, on whatever computer shares the folder, that
/// this program has the file open, and who runs it. Its name says who; it holds nothing, and is for its
/// owner alone. A mark only informs: where none can be made, the program goes on without it.
class marca_de_uso {
public:
    explicit marca_de_uso(const QString& fichero);
    marca_de_uso(const marca_de_uso&) = delete;
    marca_de_uso& operator=(const marca_de_uso&) = delete;
    ~marca_de_uso();

    /// The mark that this program leaves for that file.
    static QString ruta_para(const QString& fichero);
    /// Who else has the file open, as "ana, en el equipo aula-2" or "ana, en este equipo". A mark left by a
    /// program of this computer that has ended is not counted, and goes.
    static QStringList otros_usos(const QString& fichero);

private:
    QString ruta; ///< Empty when none could be made.
};

} // namespace zempa
