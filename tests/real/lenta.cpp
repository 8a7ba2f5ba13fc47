// Loaded into a program that a test starts: steps of its saves and locks take longer, as on a slow network
// share, so that what two programs start together overlaps. Each call has a switch that gives its wait in
// milliseconds:
//   ZEMPA_LENTA_CREA      after an open that creates a file, once it is there
//   ZEMPA_LENTA_BORRA     before unlink
//   ZEMPA_LENTA_RENOMBRA  before rename; unset, only the replacing of a template, "*.zempa", waits 2000
//   ZEMPA_LENTA_ENLAZA    before link
//   ZEMPA_LENTA_BLOQUEA   before a flock that takes a lock, after one that lets go of it
// The wait comes where it widens the gap between a step and the next.

#include <chrono>
#include <cstdlib>
#include <dlfcn.h>
#include <string_view>
#include <thread>
// The kernel's flags: the C library's header declares open() otherwise.
#include <asm-generic/fcntl.h>
#include <sys/types.h>

namespace {

/// In milliseconds; -1 when the switch is not set.
long espera_de(const char* variable)
{
    const char* valor = std::getenv(variable);
    return valor && *valor ? std::strtol(valor, nullptr, 10) : -1;
}

const long crea = espera_de("ZEMPA_LENTA_CREA");
const long borra = espera_de("ZEMPA_LENTA_BORRA");
const long renombra = espera_de("ZEMPA_LENTA_RENOMBRA");
const long enlaza = espera_de("ZEMPA_LENTA_ENLAZA");
const long bloquea = espera_de("ZEMPA_LENTA_BLOQUEA");

void espera(long milisegundos)
{
    if (milisegundos > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milisegundos));
}

void espera_al_renombrar(const char* despues)
{
    espera(renombra >= 0 ? renombra : std::string_view(despues).ends_with(".zempa") ? 2000 : 0);
}

template <class funcion_t>
funcion_t* propia(const char* nombre)
{
    return reinterpret_cast<funcion_t*>(dlsym(RTLD_NEXT, nombre));
}

} // namespace

extern "C" {

int open(const char* ruta, int modo, mode_t permisos)
{
    static auto* const llamada = propia<int(const char*, int, mode_t)>("open");
    const int abierto = llamada(ruta, modo, permisos);
    if (abierto >= 0 && (modo & O_CREAT) != 0)
        espera(crea);
    return abierto;
}

int open64(const char* ruta, int modo, mode_t permisos)
{
    static auto* const llamada = propia<int(const char*, int, mode_t)>("open64");
    const int abierto = llamada(ruta, modo, permisos);
    if (abierto >= 0 && (modo & O_CREAT) != 0)
        espera(crea);
    return abierto;
}

int openat(int carpeta, const char* ruta, int modo, mode_t permisos)
{
    static auto* const llamada = propia<int(int, const char*, int, mode_t)>("openat");
    const int abierto = llamada(carpeta, ruta, modo, permisos);
    if (abierto >= 0 && (modo & O_CREAT) != 0)
        espera(crea);
    return abierto;
}

int unlink(const char* ruta)
{
    static auto* const llamada = propia<int(const char*)>("unlink");
    espera(borra);
    return llamada(ruta);
}

int unlinkat(int carpeta, const char* ruta, int modo)
{
    static auto* const llamada = propia<int(int, const char*, int)>("unlinkat");
    espera(borra);
    return llamada(carpeta, ruta, modo);
}

int rename(const char* antes, const char* despues)
{
    static auto* const llamada = propia<int(const char*, const char*)>("rename");
    espera_al_renombrar(despues);
    return llamada(antes, despues);
}

int renameat(int carpeta_antes, const char* antes, int carpeta_despues, const char* despues)
{
    static auto* const llamada = propia<int(int, const char*, int, const char*)>("renameat");
    espera_al_renombrar(despues);
    return llamada(carpeta_antes, antes, carpeta_despues, despues);
}

int renameat2(int carpeta_antes, const char* antes, int carpeta_despues, const char* despues, unsigned modo)
{
    static auto* const llamada = propia<int(int, const char*, int, const char*, unsigned)>("renameat2");
    espera_al_renombrar(despues);
    return llamada(carpeta_antes, antes, carpeta_despues, despues, modo);
}

int link(const char* antes, const char* despues)
{
    static auto* const llamada = propia<int(const char*, const char*)>("link");
    espera(enlaza);
    return llamada(antes, despues);
}

int linkat(int carpeta_antes, const char* antes, int carpeta_despues, const char* despues, int modo)
{
    static auto* const llamada = propia<int(int, const char*, int, const char*, int)>("linkat");
    espera(enlaza);
    return llamada(carpeta_antes, antes, carpeta_despues, despues, modo);
}

int flock(int fichero, int operacion)
{
    static auto* const llamada = propia<int(int, int)>("flock");
    const bool suelta = (operacion & LOCK_UN) != 0;
    if (!suelta)
        espera(bloquea);
    const int hecho = llamada(fichero, operacion);
    if (suelta && hecho == 0)
        espera(bloquea);
    return hecho;
}
}
