#pragma once

#include <QString>

namespace zempa {

/// A lock that the system holds for this process, from its taking to the process's end: another process
/// cannot take it meanwhile, and a crash or a power cut cannot leave it taken.
class cerrojo_vivo {
public:
    enum class estado { tomado, de_otro, imposible };

    /// Takes the lock kept in that file, which is made for its owner alone if it is missing. A link, or a
    /// thing that is not a file of this user, is never opened as the lock: that lock is `imposible`.
    explicit cerrojo_vivo(const QString& ruta);
    cerrojo_vivo(const cerrojo_vivo&) = delete;
    cerrojo_vivo& operator=(const cerrojo_vivo&) = delete;
    ~cerrojo_vivo();

    estado situacion() const { return tomado; }

private:
    estado tomado = estado::imposible;
#ifdef Q_OS_WIN
    void* descriptor = nullptr;
#else
    int descriptor = -1;
#endif
};

} // namespace zempa
