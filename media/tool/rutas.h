#pragma once

#include <QString>

// The folders of the build that this tool was compiled in.
namespace media::rutas {

extern const QString proyecto;
extern const QString descargas;
extern const QString salida;
extern const QString suite;
extern const QString instrumentos; // the SoundFont file

} // namespace media::rutas
