#pragma once

#include <QString>
#include <stdexcept>

namespace zempa {

/// A failure that the user must hear of. Its text is Spanish, fit for a message box.
class fallo : public std::runtime_error {
public:
    explicit fallo(const QString& texto) : std::runtime_error(texto.toStdString()) {}
    QString texto() const { return QString::fromUtf8(what()); }
};

} // namespace zempa
