#include "platform/guardado.h"

#include <QDir>
#include <QRandomGenerator>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <thread>
#include <tuple>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zempa {

namespace {

using namespace std::chrono_literals;

/// How long a save waits for another program's save of the same file.
constexpr std::chrono::milliseconds espera_de_guardado = 10s;

const QString sufijo_temporal = "guardando";

/// Makes a renaming durable. Some file systems cannot, and the file is whole either way.
void asienta_carpeta(const QString& carpeta)
{
    if (const descriptor abierta(open(QFile::encodeName(carpeta), O_RDONLY | O_CLOEXEC)); abierta)
        fsync(*abierta);
}

/// The failure is the folder's when the file itself could have been written.
QString causa_en(const QString& carpeta, int codigo)
{
    if (codigo == EACCES || codigo == EPERM)
        return "no hay permiso para escribir en su carpeta, " + entre_comillas(carpeta);
    return causa_de(codigo);
}

/// What a save finds where its file goes.
struct ocupante {
    bool algo = false;   ///< Anything has the name.
    descriptor fichero;  ///< The plain file that has it, open.
    bool sujeto = false; ///< `fichero` is locked for this program alone, and still has the name.
};

/// Locks the plain file that has the name for this program alone, waiting up to `plazo` while another
/// holds it. The lock counts only while the file keeps the name, so a taker makes sure of that after locking:
/// whoever replaces the file lets go of the old one. A disk that keeps no locks gives the file unlocked.
/// Throws the cause when no program can be waited for any longer, and when `exigido` the file cannot be
/// opened.
ocupante sujeta(const QByteArray& nombre, std::chrono::milliseconds plazo, bool exigido)
{
    const auto hasta = std::chrono::steady_clock::now() + plazo;
    for (auto pausa = 1ms;; pausa = std::min(pausa * 2, 50ms)) {
        const auto hay = lo_que_hay(nombre);
        if (!hay || !S_ISREG(hay->st_mode))
            return {hay.has_value()};
        // A shared disk locks only what may be written; a user who may not write it still reads it.
        descriptor abierto = abre_sin_seguir(nombre, O_RDWR);
        if (!abierto && errno == EACCES)
            abierto = abre_sin_seguir(nombre, O_RDONLY);
        // Gone, or replaced by a link, in the meantime.
        if (!abierto && (errno == ENOENT || errno == ELOOP))
            continue;
        if (!abierto && exigido)
            throw fallo(causa_de(errno));
        if (!abierto)
            return {true};
        if (flock(*abierto, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK)
                return {true, std::move(abierto)};
            if (std::chrono::steady_clock::now() >= hasta)
                throw fallo("otro programa está guardando en él y no termina");
            std::this_thread::sleep_for(pausa);
            continue;
        }
        if (nombra(nombre, abierto))
            return {true, std::move(abierto), true};
    }
}

/// A save's own temporary file, under `prefijo`, a random part and the temporary suffix: a name that no other
/// save takes. It is locked for as long as the save lives, and counts only once locked with its name: a
/// clean-up that found it unheld in the instant between may have removed it. A disk that keeps no locks
/// leaves it unlocked. Throws the cause.
descriptor crea_temporal(const QString& prefijo, const QString& carpeta, QByteArray& nombre)
{
    for (int intento = 1;; ++intento) {
        nombre = QFile::encodeName(prefijo + QString::number(QRandomGenerator::system()->generate64(), 36) +
                                   "." + sufijo_temporal);
        descriptor nuevo = crea_exclusivo(nombre);
        if (nuevo && (flock(*nuevo, LOCK_EX) != 0 || nombra(nombre, nuevo)))
            return nuevo;
        if ((!nuevo && errno != EEXIST) || intento == 10)
            throw fallo(causa_en(carpeta, nuevo ? ENOENT : errno));
    }
}

/// Removes the temporary files that killed saves of the file have left: those that no living save holds.
/// It holds each while it removes it, and a save counts its file only once it holds it with its name. One
/// that cannot be removed, another user's in a folder with the sticky bit, does no harm, as no other save
/// takes its name.
void barre_restos(const QString& carpeta, const QString& prefijo)
{
    const QString patron = QFileInfo(prefijo).fileName() + "*." + sufijo_temporal;
    for (const QString& nombre :
         QDir(carpeta).entryList({patron}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QByteArray resto = QFile::encodeName(carpeta + "/" + nombre);
        const descriptor abierto = abre_sin_seguir(resto, O_RDONLY);
        const auto datos = abierto ? abierto.datos() : std::nullopt;
        if (datos && S_ISREG(datos->st_mode) && flock(*abierto, LOCK_SH | LOCK_NB) == 0 &&
            nombra(resto, abierto))
            unlink(resto);
    }
}

/// Refuses what a save cannot replace; `hay` is what has the name now.
void admite(const QString& ruta, const QFileInfo& destino, const std::optional<struct stat>& hay,
            bool elegido)
{
    // The programs' own file is one that the user never chose: the cause names it.
    if (hay && S_ISDIR(hay->st_mode))
        throw fallo_de_fichero("guardar", ruta,
                               elegido ? en_su_lugar(hay->st_mode)
                                       : "hay " + lo_que_es(hay->st_mode) + " en el lugar de " +
                                             entre_comillas(ruta));
    // A link that leads nowhere is replaced.
    if (elegido && hay && !S_ISREG(hay->st_mode) && !S_ISLNK(hay->st_mode))
        throw fallo_de_fichero("guardar", ruta, "no es un fichero");
    if (elegido && hay && !destino.isWritable())
        throw fallo_de_fichero("guardar", ruta, "el fichero es de solo lectura");
}

/// `mira` on the file that has the name, read through the descriptor that holds it.
bool deja_guardar(const antes_de_guardar& mira, const descriptor& actual, const QString& ruta)
{
    QFile leido;
    if (actual && !leido.open(*actual, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        throw fallo_de_fichero("guardar", ruta, causa_de(EIO));
    return mira(actual ? &leido : nullptr);
}

/// Gives a save's temporary file the mode and group of `anterior`, the file that the user chose, or else the
/// group and the group's bits of `modelo`. 0, or the error.
int da_permisos(int temporal, const descriptor& anterior, const QString& modelo)
{
    struct stat datos {};
    if (anterior && fstat(*anterior, &datos) == 0) {
        // Its group, and its owner where the user may set it, so that those who shared it still can. A user
        // outside its group still saves.
        std::ignore = fchown(temporal, geteuid() == 0 ? datos.st_uid : static_cast<uid_t>(-1), datos.st_gid);
        return fchmod(temporal, datos.st_mode & 07777) == 0 ? 0 : errno;
    }
    if (!modelo.isEmpty() && stat(QFile::encodeName(modelo), &datos) == 0 &&
        fchown(temporal, static_cast<uid_t>(-1), datos.st_gid) == 0)
        return fchmod(temporal, modo_propio | (datos.st_mode & S_IRWXG)) == 0 ? 0 : errno;
    return 0;
}

/// Gives the temporary file the file's name: 0, or the error. Empty when, where there was nothing, another
/// save has put a file there in the meantime, which is to be looked at first.
std::optional<int> pon_en_su_lugar(const QByteArray& nuevo, const QByteArray& nombre, bool habia)
{
    if (!habia) {
        const bool puesto = link(nuevo, nombre) == 0;
        if (puesto || errno == EEXIST) {
            unlink(nuevo);
            return puesto ? std::optional(0) : std::nullopt;
        }
        if (!no_hace_enlaces(errno))
            return errno;
        // A disk that makes no second names, as FAT, may still rename without replacing; one that cannot
        // either has the file replaced.
        if (renameat2(AT_FDCWD, nuevo, AT_FDCWD, nombre, RENAME_NOREPLACE) == 0)
            return 0;
        if (errno == EEXIST) {
            unlink(nuevo);
            return std::nullopt;
        }
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
            return errno;
    }
    return rename(nuevo, nombre) == 0 ? 0 : errno;
}

/// The file that it wrote, open and unlocked; invalid when `mira` kept the file as it was.
descriptor guarda(const QString& ruta, const QByteArray& contenido, destino de, const antes_de_guardar& mira,
                  const QString& modelo)
{
    const bool elegido = de == destino::elegido;
    const QFileInfo pedido(ruta);
    // A link that the user chose leads to the file; one in the place of the programs' own file is replaced.
    const QFileInfo destino(elegido && pedido.exists() ? pedido.canonicalFilePath() : ruta);
    const QByteArray nombre = QFile::encodeName(destino.absoluteFilePath());
    admite(ruta, destino, lo_que_hay(nombre), elegido);

    const QString carpeta = destino.absolutePath();
    const QString prefijo = carpeta + "/" + prefijo_oculto(destino.fileName());
    const auto falla = [&](const fallo& causa) { return fallo_con("guardar", entre_comillas(ruta), causa); };
    for (;;) {
        ocupante actual;
        try {
            actual = sujeta(nombre, espera_de_guardado, elegido);
        } catch (const fallo& causa) {
            throw falla(causa);
        }
        if (actual.sujeto)
            barre_restos(carpeta, prefijo);
        if (mira && !deja_guardar(mira, actual.fichero, ruta))
            return {};

        QByteArray nuevo;
        descriptor temporal;
        try {
            temporal = crea_temporal(prefijo, carpeta, nuevo);
        } catch (const fallo& causa) {
            throw falla(causa);
        }
        const auto abandona = [&](int codigo) {
            unlink(nuevo);
            return falla(fallo(causa_en(carpeta, codigo)));
        };
        if (const int codigo = elegido ? da_permisos(*temporal, actual.fichero, modelo) : 0; codigo != 0)
            throw abandona(codigo);
        if (!escribe_todo(*temporal, contenido) || fsync(*temporal) != 0)
            throw abandona(errno);
        // Where there was nothing, a file that another save has put there in the meantime is not replaced
        // unseen.
        const auto puesto = pon_en_su_lugar(nuevo, nombre, actual.algo);
        if (!puesto)
            continue;
        if (*puesto != 0)
            throw abandona(*puesto);
        asienta_carpeta(carpeta);
        // The file's lock is for those who replace it, and the lock of what replaced the old one is theirs.
        flock(*temporal, LOCK_UN);
        return temporal;
    }
}

} // namespace

// Not QSaveFile, which reports success when the last flush fails.
void escribe_fichero(const QString& ruta, const QByteArray& contenido, destino de,
                     const antes_de_guardar& mira, const QString& modelo)
{
    guarda(ruta, contenido, de, mira, modelo);
}

fichero_retenido escribe_propio(const QString& ruta, const QByteArray& contenido)
{
    return fichero_retenido(guarda(ruta, contenido, destino::propio, {}, {}));
}

} // namespace zempa
