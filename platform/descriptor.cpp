/*
 * Opens, creates, inspects and writes files through descriptors, and puts the system's error codes
 * into Spanish. The opening functions return a descriptor that closes itself, and nombra compares
 * an open file with what its name leads to now. Failures travel in errno, so a caller has to read
 * it, or pass it to causa_de, before another call changes it.
 */
#include "platform/descriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace zempa {

descriptor::~descriptor()
{
    // Minus one marks a descriptor that was moved from or let go; 0 is a valid number.
    if (numero >= 0)
        close(numero);
}

std::optional<struct stat> descriptor::datos() const
{
    struct stat hallados {};
    if (fstat(numero, &hallados) != 0)
        return {};
    return hallados;
}

std::optional<struct stat> lo_que_hay(const QByteArray& nombre)
{
    struct stat datos {};
    if (lstat(nombre, &datos) != 0)
        return {};
    return datos;
}

bool nombra(const QByteArray& nombre, const descriptor& abierto)
{
    const auto hay = lo_que_hay(nombre);
    const auto es = abierto.datos();
    // Inode numbers are unique only within a device, so both must match. A link put under the name
    // has its own inode and gives false.
    return hay && es && hay->st_ino == es->st_ino && hay->st_dev == es->st_dev;
}

descriptor abre_sin_seguir(const QByteArray& nombre, int modo)
{
    return descriptor(open(nombre, modo | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, modo_propio));
}

descriptor crea_exclusivo(const QByteArray& nombre)
{
    descriptor nuevo(open(nombre, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo_propio));
    // Exactly so whatever the umask.
    if (nuevo && fchmod(*nuevo, modo_propio) != 0) {
        // unlink may overwrite errno, and the caller needs the cause of fchmod's failure.
        const int codigo = errno;
        unlink(nombre);
        errno = codigo;
        return {};
    }
    return nuevo;
}

bool escribe_todo(int abierto, const QByteArray& contenido)
{
    for (qsizetype hecho = 0; hecho < contenido.size();) {
        // A write may take less than asked: if 4 of 10 bytes are taken, the next one starts at 4
        // and asks for 6.
        const ssize_t escritos = write(abierto, contenido.constData() + hecho, contenido.size() - hecho);
        if (escritos < 0 && errno == EINTR)
            continue;
        if (escritos <= 0) {
            // A write that takes nothing sets no error: the disk has no room for more.
            if (escritos == 0)
                errno = ENOSPC;
            return false;
        }
        hecho += escritos;
    }
    return true;
}

bool no_hace_enlaces(int codigo)
{
    return codigo == EPERM || codigo == EOPNOTSUPP || codigo == ENOSYS;
}

QString causa_de(int codigo)
{
    switch (codigo) {
    case ENOENT:
    case ENOTDIR: return "no existe el fichero o su carpeta";
    case EACCES:
    case EPERM: return "no hay permiso";
    case EROFS: return "el disco es de solo lectura";
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return "no queda espacio en el disco";
    case EISDIR: return "es una carpeta";
    case ENAMETOOLONG: return "el nombre es demasiado largo";
    default: return "el disco ha dado un error";
    }
}

QString lo_que_es(mode_t tipo)
{
    if (S_ISDIR(tipo))
        return "una carpeta";
    if (S_ISLNK(tipo))
        return "un enlace";
    if (S_ISFIFO(tipo) || S_ISSOCK(tipo))
        return "una tubería";
    // Callers rule out regular files first, as those would end up here.
    return "un dispositivo";
}

QString en_su_lugar(mode_t tipo)
{
    return "hay " + lo_que_es(tipo) + " en su lugar";
}

} // namespace zempa
