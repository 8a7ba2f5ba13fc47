#pragma once

#include "platform/descriptor.h"

#include <QString>

namespace zempa {

/// A lock that only a living process holds: the system lets it go when its process ends, however it ends.
/// Its file is a fixed one, for its owner alone, that stays in its folder: no program removes it while one
/// could hold it, so the system alone decides, on the file itself, who has it.
class cerrojo {
public:
    enum class resultado {
        tomado,
        /// A living program holds it.
        ocupado,
        /// It cannot be had there: its file cannot be made or opened, or locked on that disk, or another
        /// user's file, or what is no file, has its name outside the user's own folder.
        imposible,
    };

    explicit cerrojo(QString ruta) : ruta(std::move(ruta)) {}

    resultado toma();

private:
    QString ruta;
    descriptor abierto;
};

} // namespace zempa
