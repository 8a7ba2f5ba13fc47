/*
 * Whole-file reading and writing for the tool, with a failed open, write or commit raised as an
 * error.
 */
#include "media/tool/ficheros.h"

#include <QDir>
#include <QSaveFile>

namespace media {

QByteArray lee(const QString& ruta)
{
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly))
        throw error("cannot read " + ruta);
    return fichero.readAll();
}

QStringList lee_lineas(const QString& ruta)
{
    // Blank lines and comments stay as empty entries, so an index still matches the line's place
    // in the file.
    QStringList lineas = QString::fromUtf8(lee(ruta)).split('\n');
    for (QString& linea : lineas)
        linea = linea.trimmed().startsWith('#') ? QString() : linea.trimmed();
    return lineas;
}

void escribe(const QString& ruta, const QByteArray& bytes)
{
    const QFileInfo actual(ruta);
    if (actual.exists() && actual.size() == bytes.size() && lee(ruta) == bytes)
        return;
    QDir().mkpath(actual.path());
    // Bytes go to a temporary file that replaces the old one on commit; a failed write leaves the
    // old one whole.
    QSaveFile fichero(ruta);
    if (!fichero.open(QIODevice::WriteOnly) || fichero.write(bytes) != bytes.size() || !fichero.commit())
        throw error("cannot write " + ruta);
}

} // namespace media
