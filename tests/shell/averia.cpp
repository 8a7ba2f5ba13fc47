#include "tests/shell/averia.h"

#include <cerrno>
#include <dlfcn.h>
// The kernel's flags: the C library's header declares open() otherwise.
#include <asm-generic/fcntl.h>
#include <sys/types.h>
#include <thread>

namespace zempa {

namespace {

thread_local averia* en_curso = nullptr;
std::chrono::milliseconds pausa_en_curso{0};
bool sin_enlaces_en_curso = false;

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

pausa::pausa(std::chrono::milliseconds cuanto)
{
    pausa_en_curso = cuanto;
}

pausa::~pausa()
{
    pausa_en_curso = {};
}

sin_enlaces::sin_enlaces()
{
    sin_enlaces_en_curso = true;
}

sin_enlaces::~sin_enlaces()
{
    sin_enlaces_en_curso = false;
}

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
    if (abierto >= 0 && (modo & O_CREAT) != 0)
        std::this_thread::sleep_for(zempa::pausa_en_curso);
    return abierto;
}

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
    return zempa::llama<int>("rename", antes, despues);
}

int unlink(const char* ruta)
{
    std::this_thread::sleep_for(zempa::pausa_en_curso);
    return zempa::llama<int>("unlink", ruta);
}

int link(const char* antes, const char* despues)
{
    if (zempa::sin_enlaces_en_curso) {
        errno = EPERM;
        return -1;
    }
    return zempa::llama<int>("link", antes, despues);
}
}
