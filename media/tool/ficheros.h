#pragma once

#include <QStringList>
#include <stdexcept>

namespace media {

// Anything that stops the build.
struct error : std::runtime_error {
    explicit error(const QString& texto) : std::runtime_error(texto.toStdString()) {}
};

QByteArray lee(const QString& ruta);

// Every line of a text file, trimmed; a comment (a line starting with '#') comes back empty.
QStringList lee_lineas(const QString& ruta);

// Leaves the file alone when it already holds these bytes, so that nothing downstream is rebuilt.
void escribe(const QString& ruta, const QByteArray& bytes);

} // namespace media
