#pragma once

#include <QString>
#include <stdexcept>

namespace zempa {

/// A failure that the user must hear of. Its text is Spanish, fit for a message box.
class fallo : public std::runtime_error {
public:
    /// `texto` is all there is to say: it is its own cause.
    explicit fallo(const QString& texto, bool remediable = true)
        : std::runtime_error(texto.toStdString()), remediable(remediable)
    {
    }
    /// Tells of `causa` in the words of the one that met it.
    fallo(const QString& texto, const fallo& causa)
        : std::runtime_error(texto.toStdString()), remediable(causa.remediable), motivo(causa.causa())
    {
    }

    QString texto() const { return QString::fromUtf8(what()); }
    /// What went wrong, without saying with what.
    QString causa() const { return motivo.isEmpty() ? texto() : motivo; }

    /// Trying again can work once the user has made room, plugged a disk in or closed another program. A
    /// damaged file, or a session that is not there, stays so.
    bool remediable;

private:
    QString motivo;
};

} // namespace zempa
