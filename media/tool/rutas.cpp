/*
 * Gives the folder paths their values from macros the build must define.
 */
#include "media/tool/rutas.h"

namespace media::rutas {

const QString proyecto = PROYECTO;
const QString descargas = DESCARGAS;
const QString salida = SALIDA;
const QString suite = SUITE;
const QString instrumentos = INSTRUMENTOS;

} // namespace media::rutas
