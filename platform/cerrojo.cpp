#include "platform/cerrojo.h"

#include "platform/carpetas.h"

#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zempa {

cerrojo::resultado cerrojo::toma()
{
    if (ruta.isEmpty())
        return resultado::imposible;
    const QByteArray nombre = QFile::encodeName(ruta);
    // Two that clear the name at once may find it cleared.
    for (int intento = 0; intento < 3; ++intento) {
        // A disk that shares the file with other computers locks only what is open for writing.
        descriptor fichero = abre_sin_seguir(nombre, O_RDWR | O_CREAT);
        const auto datos = fichero ? fichero.datos() : std::nullopt;
        if (datos && S_ISREG(datos->st_mode) && datos->st_uid == geteuid()) {
            if (flock(*fichero, LOCK_EX | LOCK_NB) != 0)
                return errno == EWOULDBLOCK ? resultado::ocupado : resultado::imposible;
            // Whatever the umask it was made under.
            if ((datos->st_mode & 07777) != modo_propio && fchmod(*fichero, modo_propio) != 0)
                return resultado::imposible;
            abierto = std::move(fichero);
            return resultado::tomado;
        }
        // A link, a pipe or another user's file: in the user's own folder nobody else's program can be using
        // it, and it goes. A folder stays.
        const auto hay = lo_que_hay(nombre);
        if (hay && (S_ISDIR(hay->st_mode) || !es_carpeta_propia(QFileInfo(ruta).absolutePath()) ||
                    (unlink(nombre) != 0 && errno != ENOENT)))
            return resultado::imposible;
        if (!hay && errno != ENOENT)
            return resultado::imposible;
    }
    return resultado::imposible;
}

} // namespace zempa
