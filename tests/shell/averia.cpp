/*
 * Stands in for the C library's disk calls so that tests can make them fail for want of room, slow
 * them down or refuse hard links. Nearly every wrapper goes through `llama`, which asks the
 * calling thread's `averia`, if there is one, whether this call is to fail, and otherwise forwards
 * it to the next definition of the same name. `pausa` and `sin_enlaces` instead set state shared
 * by the whole process. All three take effect on construction and are undone by their destructors,
 * so a test bounds them by scope.
 */
#include "tests/shell/averia.h"

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
// The kernel's flags: the C library's header declares open() otherwise.
#include <asm-generic/fcntl.h>
#include <sys/types.h>
#include <thread>

namespace zempa {

namespace {

// Calls from other threads neither fail nor count as steps. There is room for one per thread: a
// second would replace the first, and its end would leave none.
thread_local averia* en_curso = nullptr;
/// In milliseconds, by `llamada`; atomic, as any thread makes those calls.
std::array<std::atomic<std::chrono::milliseconds::rep>, cuantas_llamadas> pausas{};
bool sin_enlaces_en_curso = false;

void espera(llamada cual)
{
    if (const auto cuanto = pausas.at(static_cast<std::size_t>(cual)).load(std::memory_order_relaxed);
        cuanto > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(cuanto));
}

// The pointer's signature is deduced from the arguments, so wrappers must pass exactly the C
// function's types. `RTLD_NEXT` skips this executable's own definition, which would otherwise call
// itself for ever.
template <class resultado_t, class... argumentos_t>
resultado_t llama(const char* nombre, argumentos_t... argumentos)
{
    if (en_curso && en_curso->toca()) {
        errno = ENOSPC;
        return -1;
    }
    return reinterpret_cast<resultado_t (*)(argumentos_t...)>(dlsym(RTLD_NEXT, nombre))(argumentos...);
}

} // namespace

averia::averia(int paso, duracion cuanto) : faltan(paso), cuanto(cuanto)
{
    en_curso = this;
}

averia::~averia()
{
    en_curso = nullptr;
}

pausa::pausa(std::chrono::milliseconds cuanto, const std::vector<llamada>& cuales)
{
    // All the kinds are kept, not only those listed, so nested pauses restore each other if they
    // end in reverse order.
    for (std::size_t cual = 0; cual < antes.size(); ++cual)
        antes.at(cual) = std::chrono::milliseconds(pausas.at(cual).load());
    for (const llamada cual : cuales)
        pausas.at(static_cast<std::size_t>(cual)) = cuanto.count();
}

pausa::~pausa()
{
    for (std::size_t cual = 0; cual < antes.size(); ++cual)
        pausas.at(cual) = antes.at(cual).count();
}

sin_enlaces::sin_enlaces()
{
    sin_enlaces_en_curso = true;
}

sin_enlaces::~sin_enlaces()
{
    sin_enlaces_en_curso = false;
}

// Counts a call each time it is asked, so it must be asked once per call. With `paso` 3 the count
// goes 2, 1, 0 and the third call fails; the fourth gives -1 and fails only if `permanente`.
bool averia::toca()
{
    --faltan;
    return faltan == 0 || (faltan < 0 && cuanto == duracion::permanente);
}

} // namespace zempa

// These take the place of the C library's own for the whole executable, Qt and SQLCipher included.
extern "C" {

int open64(const char* ruta, int modo, mode_t permisos)
{
    return zempa::llama<int>("open64", ruta, modo, permisos);
}

// The programs' own calls, where Qt's go to the one above.
int open(const char* ruta, int modo, mode_t permisos)
{
    const int abierto = zempa::llama<int>("open", ruta, modo, permisos);
    // The wait comes after the call, so the file already exists while the program sleeps and can
    // be killed there.
    if (abierto >= 0 && (modo & O_CREAT) != 0)
        zempa::espera(zempa::llamada::crea);
    return abierto;
}

int openat(int carpeta, const char* ruta, int modo, mode_t permisos)
{
    const int abierto = zempa::llama<int>("openat", carpeta, ruta, modo, permisos);
    if (abierto >= 0 && (modo & O_CREAT) != 0)
        zempa::espera(zempa::llamada::crea);
    return abierto;
}

// Writes to pipes count as steps too, not only those to files.
ssize_t write(int fichero, const void* datos, size_t cuantos)
{
    return zempa::llama<ssize_t>("write", fichero, datos, cuantos);
}

ssize_t pwrite64(int fichero, const void* datos, size_t cuantos, off64_t lugar)
{
    return zempa::llama<ssize_t>("pwrite64", fichero, datos, cuantos, lugar);
}

int fsync(int fichero)
{
    return zempa::llama<int>("fsync", fichero);
}

int fdatasync(int fichero)
{
    return zempa::llama<int>("fdatasync", fichero);
}

int rename(const char* antes, const char* despues)
{
    // Waits first, while both names are still as they were.
    zempa::espera(zempa::llamada::renombra);
    return zempa::llama<int>("rename", antes, despues);
}

int renameat(int carpeta_antes, const char* antes, int carpeta_despues, const char* despues)
{
    zempa::espera(zempa::llamada::renombra);
    return zempa::llama<int>("renameat", carpeta_antes, antes, carpeta_despues, despues);
}

int renameat2(int carpeta_antes, const char* antes, int carpeta_despues, const char* despues, unsigned modo)
{
    zempa::espera(zempa::llamada::renombra);
    return zempa::llama<int>("renameat2", carpeta_antes, antes, carpeta_despues, despues, modo);
}

int unlink(const char* ruta)
{
    zempa::espera(zempa::llamada::borra);
    return zempa::llama<int>("unlink", ruta);
}

int unlinkat(int carpeta, const char* ruta, int modo)
{
    zempa::espera(zempa::llamada::borra);
    return zempa::llama<int>("unlinkat", carpeta, ruta, modo);
}

int link(const char* antes, const char* despues)
{
    // Answers as a file system without hard links does, before `llama`, so a refusal is not
    // counted as a step.
    if (zempa::sin_enlaces_en_curso) {
        errno = EPERM;
        return -1;
    }
    zempa::espera(zempa::llamada::enlaza);
    return zempa::llama<int>("link", antes, despues);
}

int linkat(int carpeta_antes, const char* antes, int carpeta_despues, const char* despues, int modo)
{
    if (zempa::sin_enlaces_en_curso) {
        errno = EPERM;
        return -1;
    }
    zempa::espera(zempa::llamada::enlaza);
    return zempa::llama<int>("linkat", carpeta_antes, antes, carpeta_despues, despues, modo);
}

// Not a write that can fail for want of room: it is only slowed.
int flock(int fichero, int operacion)
{
    static const auto propia = reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"));
    // Waiting before taking the lock, and after letting it go, gives other programs time to get in
    // between.
    const bool suelta = (operacion & LOCK_UN) != 0;
    if (!suelta)
        zempa::espera(zempa::llamada::bloquea);
    const int hecho = propia(fichero, operacion);
    if (suelta && hecho == 0)
        zempa::espera(zempa::llamada::bloquea);
    return hecho;
}
}
