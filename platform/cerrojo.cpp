#include "platform/cerrojo.h"

#include "platform/carpetas.h"

#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace zempa {

namespace {

using namespace std::chrono_literals;

/// A plain file of this user's, and of no other name: one that a lock may be taken on.
bool es_de_cerrojo(const struct stat& datos)
{
    return S_ISREG(datos.st_mode) && datos.st_uid == geteuid() && datos.st_nlink == 1;
}

/// Removes what has the lock's name and cannot be a lock's file, in the user's own folder, where nobody
/// else's program can be using it. Those who remove take turns on the folder and look again in their turn,
/// and those who take a lock never remove and make a file only where nothing has the name: so none removes a
/// lock that another has just made. A folder stays. False when something stays.
bool despeja_por_turnos(const QByteArray& nombre, const QString& carpeta)
{
    if (!es_carpeta_propia(carpeta))
        return false;
    // A disk that cannot lock a folder is cleared without turns; one whose turn never comes is given up.
    const descriptor turno(open(QFile::encodeName(carpeta), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const auto hasta = std::chrono::steady_clock::now() + 2s;
    while (turno && flock(*turno, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        if (std::chrono::steady_clock::now() >= hasta)
            return false;
        else
            std::this_thread::sleep_for(1ms);
    const auto hay = lo_que_hay(nombre);
    if (!hay || es_de_cerrojo(*hay))
        return true;
    return !S_ISDIR(hay->st_mode) && (unlink(nombre) == 0 || errno == ENOENT);
}

} // namespace

cerrojo::resultado cerrojo::toma()
{
    if (ruta.isEmpty())
        return resultado::imposible;
    const QByteArray nombre = QFile::encodeName(ruta);
    // Another may make the lock's file once this one has cleared its name.
    for (int intento = 0; intento < 3; ++intento) {
        // A disk that shares the file with other computers locks only what is open for writing.
        descriptor fichero = abre_sin_seguir(nombre, O_RDWR | O_CREAT);
        const auto datos = fichero ? fichero.datos() : std::nullopt;
        if (datos && es_de_cerrojo(*datos)) {
            if (flock(*fichero, LOCK_EX | LOCK_NB) != 0)
                return errno == EWOULDBLOCK ? resultado::ocupado : resultado::imposible;
            // Whatever the umask it was made under.
            if ((datos->st_mode & 07777) != modo_propio && fchmod(*fichero, modo_propio) != 0)
                return resultado::imposible;
            abierto = std::move(fichero);
            return resultado::tomado;
        }
        if (!datos && errno != ELOOP && errno != EACCES)
            return resultado::imposible;
        if (!despeja_por_turnos(nombre, QFileInfo(ruta).absolutePath()))
            return resultado::imposible;
    }
    return resultado::imposible;
}

} // namespace zempa
