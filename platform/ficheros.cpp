#include "platform/ficheros.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>
#include <tuple>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace zempa {

namespace {

namespace fs = std::filesystem;

fs::path camino(const QString& ruta)
{
    return QFileInfo(ruta).filesystemAbsoluteFilePath();
}

/// Makes a renaming durable. Some file systems cannot, and the file is whole either way.
void asienta_carpeta(const QString& carpeta)
{
    if (const int descriptor = open(QFile::encodeName(carpeta), O_RDONLY | O_CLOEXEC); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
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

constexpr mode_t modo_propio = S_IRUSR | S_IWUSR;

/// What has the name, the link itself if it is one.
std::optional<struct stat> lo_que_hay(const QByteArray& nombre)
{
    struct stat datos {};
    if (lstat(nombre, &datos) != 0)
        return {};
    return datos;
}

/// What stands where a file should: "hay <esto> en su lugar".
QString lo_que_es(mode_t tipo)
{
    if (S_ISDIR(tipo))
        return "una carpeta";
    if (S_ISLNK(tipo))
        return "un enlace";
    if (S_ISFIFO(tipo) || S_ISSOCK(tipo))
        return "una tubería";
    return "un dispositivo";
}

QString en_su_lugar(mode_t tipo)
{
    return "hay " + lo_que_es(tipo) + " en su lugar";
}

/// Frees the name of whatever is not a plain file of this user's: a link goes, not what it leads to. A
/// folder is the user's, and stays. Throws what stays, "una carpeta" for instance.
void despeja(const QByteArray& nombre)
{
    const auto hay = lo_que_hay(nombre);
    if (!hay || (S_ISREG(hay->st_mode) && hay->st_uid == geteuid()))
        return;
    if (S_ISDIR(hay->st_mode) || unlink(nombre) != 0)
        throw fallo(S_ISREG(hay->st_mode) ? "un fichero de otro usuario" : lo_que_es(hay->st_mode));
}

/// Creates the file, which must not exist, and leaves it open; -1 with `errno` set on failure.
int crea_exclusivo(const QByteArray& nombre)
{
    const int descriptor = open(nombre, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo_propio);
    // Exactly so whatever the umask.
    if (descriptor >= 0 && fchmod(descriptor, modo_propio) != 0) {
        const int codigo = errno;
        close(descriptor);
        unlink(nombre);
        errno = codigo;
        return -1;
    }
    return descriptor;
}

/// False with `errno` set.
bool escribe_todo(int descriptor, const QByteArray& contenido)
{
    for (qsizetype hecho = 0; hecho < contenido.size();) {
        const ssize_t escritos = write(descriptor, contenido.constData() + hecho, contenido.size() - hecho);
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

/// The failure of a link on a disk that makes no second names for a file, as FAT.
bool no_hace_enlaces(int codigo)
{
    return codigo == EPERM || codigo == EOPNOTSUPP || codigo == ENOSYS;
}

/// The failure is the folder's when the file itself could have been written.
QString causa_en(const QString& carpeta, int codigo)
{
    if (codigo == EACCES || codigo == EPERM)
        return "no hay permiso para escribir en su carpeta, " + entre_comillas(carpeta);
    return causa_de(codigo);
}

/// The processes of this computer that hold an exclusive lock on that file, which this user may be unable to
/// open. Unknown when the system does not tell.
std::optional<std::vector<qint64>> retenedores_de(const struct stat& datos)
{
    std::unique_ptr<FILE, int (*)(FILE*)> cerrojos(std::fopen("/proc/locks", "re"), std::fclose);
    if (!cerrojos)
        return {};
    std::vector<qint64> procesos;
    char linea[256];
    while (std::fgets(linea, sizeof linea, cerrojos.get())) {
        char tipo[16] = {};
        long proceso = 0;
        unsigned mayor = 0;
        unsigned menor = 0;
        unsigned long nodo = 0;
        // "1: FLOCK  ADVISORY  WRITE 1234 fe:00:10952963 0 EOF"; one who only looks takes a shared one, READ.
        if (std::sscanf(linea, "%*s %*s %*s %15s %ld %x:%x:%lu", tipo, &proceso, &mayor, &menor, &nodo) ==
                5 &&
            nodo == datos.st_ino && makedev(mayor, menor) == datos.st_dev && std::strcmp(tipo, "WRITE") == 0)
            procesos.push_back(proceso);
    }
    return procesos;
}

/// Whether any process of this computer holds a lock on that file. Unknown when the system does not tell.
std::optional<bool> tiene_cerrojo(const struct stat& datos)
{
    const auto procesos = retenedores_de(datos);
    return procesos ? std::optional(!procesos->empty()) : std::nullopt;
}

/// True when the name still leads to the file that is open.
bool nombra(const QByteArray& nombre, int descriptor)
{
    struct stat abierto {};
    const auto hay = lo_que_hay(nombre);
    return hay && fstat(descriptor, &abierto) == 0 && hay->st_ino == abierto.st_ino &&
           hay->st_dev == abierto.st_dev;
}

using namespace std::chrono_literals;

/// Closes its file, and so lets go of its lock, however the scope ends.
class descriptor {
public:
    descriptor() = default;
    explicit descriptor(int numero) : numero(numero) {}
    descriptor(descriptor&& otro) noexcept : numero(std::exchange(otro.numero, -1)) {}
    descriptor& operator=(descriptor&& otro) noexcept
    {
        std::swap(numero, otro.numero);
        return *this;
    }
    ~descriptor()
    {
        if (numero >= 0)
            close(numero);
    }

    int operator*() const { return numero; }
    explicit operator bool() const { return numero >= 0; }

private:
    int numero = -1;
};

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
        descriptor abierto(open(nombre, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!abierto && errno == EACCES)
            abierto = descriptor(open(nombre, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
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
        if (nombra(nombre, *abierto))
            return {true, std::move(abierto), true};
    }
}

/// How long a save waits for another program's save of the same file.
constexpr std::chrono::milliseconds espera_de_guardado = 10s;

const QString sufijo_temporal = "guardando";

/// Creates a file beside others under `prefijo`, a random part and `sufijo`, a name that no other program
/// takes, and locks it before anyone can find it; a disk that keeps no locks leaves it unlocked. Its
/// descriptor, or -1 with `errno` set.
int crea_retenido(const QString& prefijo, const QString& sufijo, QByteArray& nombre)
{
    for (int intento = 1;; ++intento) {
        nombre = QFile::encodeName(prefijo + QString::number(QRandomGenerator::system()->generate64(), 36) +
                                   sufijo);
        if (const int nuevo = crea_exclusivo(nombre); nuevo >= 0) {
            // A clean-up may be looking at it in this instant, and lets go at once.
            flock(nuevo, LOCK_EX);
            return nuevo;
        }
        if (errno != EEXIST || intento == 10)
            return -1;
    }
}

/// A save's own temporary file, locked for as long as the save lives. Throws the cause.
descriptor crea_temporal(const QString& prefijo, const QString& carpeta, QByteArray& nombre)
{
    descriptor nuevo(crea_retenido(prefijo, "." + sufijo_temporal, nombre));
    if (!nuevo)
        throw fallo(causa_en(carpeta, errno));
    return nuevo;
}

/// Removes the temporary files that killed saves of the file have left: those that no living save holds.
/// Only a save that holds the file's lock looks, and saves over the file make theirs only under that lock,
/// so none is caught between making its file and locking it; but for one that found no file there, which
/// then fails and says so. One that cannot be removed, another user's in a folder with the sticky bit, does
/// no harm, as no other save takes its name.
void barre_restos(const QString& carpeta, const QString& prefijo)
{
    const QString patron = QFileInfo(prefijo).fileName() + "*." + sufijo_temporal;
    for (const QString& nombre :
         QDir(carpeta).entryList({patron}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QByteArray resto = QFile::encodeName(carpeta + "/" + nombre);
        const descriptor abierto(open(resto, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat datos {};
        if (abierto && fstat(*abierto, &datos) == 0 && S_ISREG(datos.st_mode) &&
            flock(*abierto, LOCK_SH | LOCK_NB) == 0)
            unlink(resto);
    }
}

/// Makes the folder for the user alone, or finds it so; false when something else has its name.
bool prepara_carpeta_privada(const QByteArray& ruta)
{
    mkdir(ruta, 0700);
    const auto hallada = lo_que_hay(ruta);
    return hallada && S_ISDIR(hallada->st_mode) && hallada->st_uid == geteuid() &&
           ((hallada->st_mode & 07777) == 0700 || chmod(ruta, 0700) == 0);
}

/// The user's, and no one else may put anything in it.
bool es_carpeta_propia(const QByteArray& ruta)
{
    struct stat datos {};
    return stat(ruta, &datos) == 0 && datos.st_uid == geteuid() && (datos.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

/// Frees the name as `despeja` does, where no lock on the file itself guards it. The programs that do so take
/// turns on the folder, so that none removes what another has just put in its place; a folder that a disk
/// cannot lock is cleared unguarded, and one that stays locked is given up. False when something stays.
bool despeja_por_turno(const QByteArray& nombre, const QByteArray& carpeta)
{
    const descriptor turno(open(carpeta, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (int espera = 0; turno && flock(*turno, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK; ++espera) {
        if (espera == 2000)
            return false;
        usleep(1000);
    }
    try {
        despeja(nombre);
    } catch (const fallo&) {
        return false;
    }
    return true;
}

/// Removes what stands at a lock's name and no living program of this user holds: empty when it has gone, and
/// the name may be tried again.
std::optional<cerrojo::resultado> aparta(const QByteArray& nombre, const QByteArray& carpeta)
{
    using resultado = cerrojo::resultado;
    const auto hay = lo_que_hay(nombre);
    if (!hay)
        return {};
    // A folder is the user's.
    if (S_ISDIR(hay->st_mode))
        return resultado::imposible;
    const auto despejado = [&](bool hecho) {
        return hecho ? std::nullopt : std::optional(resultado::imposible);
    };
    const bool suyo = S_ISREG(hay->st_mode) && hay->st_uid == geteuid();
    // In the user's own folder only the user's own lock counts, whoever holds another.
    if (!S_ISREG(hay->st_mode) || (!suyo && es_carpeta_propia(carpeta)))
        return despejado(despeja_por_turno(nombre, carpeta));
    // Its holder, if any, keeps a lock on the file, on this computer or on another.
    const descriptor viejo(open(nombre, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    std::optional<bool> vivo;
    if (viejo) {
        // A disk that keeps no locks tells nothing.
        if (flock(*viejo, LOCK_EX | LOCK_NB) == 0)
            vivo = false;
        else if (errno == EWOULDBLOCK)
            vivo = true;
    } else if (errno == ENOENT) {
        return {};
    } else if (errno == EACCES) {
        // Another user's, for its owner alone.
        vivo = tiene_cerrojo(*hay);
    }
    // Another user's program does not hold this user off: the lock cannot be had there.
    if (!vivo || *vivo)
        return vivo && suyo ? resultado::ocupado : resultado::imposible;
    if (!viejo)
        return despejado(despeja_por_turno(nombre, carpeta));
    // Left behind. While this program holds it nobody else removes it, and the name must still be it.
    return despejado(!nombra(nombre, *viejo) || unlink(nombre) == 0);
}

QString identidad_de_nodo(const struct stat& datos)
{
    return QString("%1:%2").arg(datos.st_dev).arg(datos.st_ino);
}

} // namespace

void prepara_carpeta_propia(const QString& carpeta)
{
    // Children's results are kept there. Every folder made on the way is for the user alone, as the
    // base-directory rules ask; those that are there stay as they are.
    const QFileInfo pedida(carpeta);
    if (carpeta.isEmpty() || pedida.exists() || pedida.isRoot())
        return;
    prepara_carpeta_propia(pedida.absolutePath());
    if (const QByteArray ruta = QFile::encodeName(pedida.absoluteFilePath()); mkdir(ruta, 0700) == 0)
        chmod(ruta, 0700);
}

carpetas busca_carpetas(const QString& programa, const QString& sesion)
{
    const QString propia = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/zempa";
    // A package's files are the system's, and root can write anywhere; what the programs leave would stay
    // after the package has gone, or in another user's folder. Where others may write, they could put a file
    // of their own in the place of the working copy, or keep a link to it.
    const QFileInfo carpeta(programa);
    const bool ajena =
        carpeta.canonicalFilePath().startsWith("/usr/") || !es_carpeta_propia(QFile::encodeName(programa));
    // Only trying tells the truth: permissions say nothing of a read-only disk.
    if (!ajena && QTemporaryFile(programa + "/XXXXXX.tmp").open())
        return {programa, programa, sesion, propia};
    prepara_carpeta_propia(propia);
    return {programa, propia, sesion, propia};
}

QString prefijo_oculto(const QString& nombre)
{
    const QByteArray huella =
        QCryptographicHash::hash(nombre.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return ".zempa-" + QString::fromLatin1(huella) + ".";
}

QString entre_comillas(const QString& ruta)
{
    return "«" + QDir::toNativeSeparators(ruta) + "»";
}

fallo fallo_de_fichero(const QString& verbo, const QString& ruta, const QString& causa, bool remediable)
{
    return fallo_con(verbo, entre_comillas(ruta), fallo(causa, remediable));
}

fallo fallo_con(const QString& verbo, const QString& que, const fallo& causa)
{
    return {QString("No se puede %1 %2: %3.").arg(verbo, que, causa.causa()), causa};
}

QString causa_del_sistema()
{
    return causa_de(errno);
}

QByteArray lee_fichero(const QString& ruta)
{
    QFile fichero(ruta);
    // Opening a pipe or a device could wait for ever.
    if (const QFileInfo pedido(ruta); pedido.exists() && !pedido.isFile())
        throw fallo_de_fichero("leer", ruta, "no es un fichero");
    if (!fichero.open(QIODevice::ReadOnly))
        throw fallo_de_fichero("leer", ruta, causa_del_sistema());
    return lee_fichero(fichero, ruta);
}

QByteArray lee_fichero(QFile& abierto, const QString& ruta)
{
    QByteArray contenido = abierto.read(abierto.size());
    if (contenido.size() != abierto.size())
        throw fallo_de_fichero("leer", ruta, causa_de(EIO));
    return contenido;
}

namespace {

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

/// Writes a save's temporary file whole and flushed, with the mode and group of the file that the user chose,
/// if there is one. 0, or the error.
int llena_temporal(int temporal, const QByteArray& contenido, const descriptor& anterior, bool elegido)
{
    struct stat datos {};
    if (elegido && anterior && fstat(*anterior, &datos) == 0) {
        // Its group, and its owner where the user may set it, so that those who shared it still can. A user
        // outside its group still saves.
        std::ignore = fchown(temporal, geteuid() == 0 ? datos.st_uid : static_cast<uid_t>(-1), datos.st_gid);
        if (fchmod(temporal, datos.st_mode & 07777) != 0)
            return errno;
    }
    if (!escribe_todo(temporal, contenido) || fsync(temporal) != 0)
        return errno;
    return 0;
}

/// Gives the temporary file the file's name: 0, or the error. Empty when, where there was nothing, another
/// save has put a file there in the meantime, which is to be looked at first.
std::optional<int> pon_en_su_lugar(const QByteArray& nuevo, const QByteArray& nombre, bool habia)
{
    // Some disks make no second names, and there the file is replaced.
    if (!habia) {
        const bool puesto = link(nuevo, nombre) == 0;
        if (puesto || errno == EEXIST) {
            unlink(nuevo);
            return puesto ? std::optional(0) : std::nullopt;
        }
        if (!no_hace_enlaces(errno))
            return errno;
    }
    std::error_code error;
    fs::rename(camino(QFile::decodeName(nuevo)), camino(QFile::decodeName(nombre)), error);
    return error ? error.default_error_condition().value() : 0;
}

} // namespace

// Not QSaveFile, which reports success when the last flush fails.
void escribe_fichero(const QString& ruta, const QByteArray& contenido, destino de,
                     const antes_de_guardar& mira)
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
            return;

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
        if (const int codigo = llena_temporal(*temporal, contenido, actual.fichero, elegido); codigo != 0)
            throw abandona(codigo);
        // Where there was nothing, a file that another save has put there in the meantime is not replaced
        // unseen.
        const auto puesto = pon_en_su_lugar(nuevo, nombre, actual.algo);
        if (!puesto)
            continue;
        if (*puesto != 0)
            throw abandona(*puesto);
        break;
    }
    asienta_carpeta(carpeta);
}

bool crea_fichero_propio(const QString& ruta, const QByteArray& contenido)
{
    const QByteArray nombre = QFile::encodeName(ruta);
    const int descriptor = crea_exclusivo(nombre);
    if (descriptor < 0 && errno == EEXIST)
        return false;
    if (descriptor < 0)
        throw fallo_de_fichero("crear", ruta, causa_de(errno));
    const bool escrito = escribe_todo(descriptor, contenido);
    const int codigo = errno;
    if (close(descriptor) != 0 || !escrito) {
        unlink(nombre);
        throw fallo_de_fichero("crear", ruta, causa_de(escrito ? errno : codigo));
    }
    return true;
}

void abre_propio(QFile& fichero, QIODevice::OpenMode modo)
{
    const QByteArray nombre = QFile::encodeName(fichero.fileName());
    const auto falla = [&](const QString& causa) {
        return fallo_de_fichero("escribir en", fichero.fileName(), causa);
    };
    try {
        despeja(nombre);
    } catch (const fallo& causa) {
        throw falla("hay " + causa.causa() + " en su lugar");
    }
    // Not blocking: a pipe put there in the meantime is found out below, not waited on.
    int descriptor = open(nombre, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0 && errno == ENOENT)
        descriptor = crea_exclusivo(nombre);
    if (descriptor < 0)
        throw falla(causa_de(errno));
    struct stat datos {};
    if (fstat(descriptor, &datos) != 0 || !S_ISREG(datos.st_mode) || fchmod(descriptor, modo_propio) != 0) {
        close(descriptor);
        throw falla(S_ISREG(datos.st_mode) ? causa_de(errno) : en_su_lugar(datos.st_mode));
    }
    const int estado = fcntl(descriptor, F_GETFL);
    if (estado < 0 ||
        fcntl(descriptor, F_SETFL,
              (estado & ~O_NONBLOCK) | (modo.testFlag(QIODevice::Append) ? O_APPEND : 0)) != 0) {
        const int codigo = errno;
        close(descriptor);
        throw falla(causa_de(codigo));
    }
    if (!fichero.open(descriptor, modo, QFileDevice::AutoCloseHandle)) {
        close(descriptor);
        throw falla(causa_de(EIO));
    }
}

std::optional<QString> identidad_de(const QString& ruta)
{
    const auto hay = lo_que_hay(QFile::encodeName(ruta));
    if (!hay)
        return {};
    return identidad_de_nodo(*hay);
}

bool es_fichero_regular(const QString& ruta)
{
    const auto hay = lo_que_hay(QFile::encodeName(ruta));
    return hay && S_ISREG(hay->st_mode);
}

std::optional<std::vector<qint64>> retenedores(const QString& ruta)
{
    const auto hay = lo_que_hay(QFile::encodeName(ruta));
    if (!hay)
        return std::vector<qint64>();
    return retenedores_de(*hay);
}

fichero_retenido::fichero_retenido(const QString& ruta)
    : descriptor(open(QFile::encodeName(ruta), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC))
{
    struct stat datos {};
    if (descriptor < 0)
        throw fallo(errno == ELOOP ? en_su_lugar(S_IFLNK) : causa_del_sistema());
    if (fstat(descriptor, &datos) != 0 || !S_ISREG(datos.st_mode)) {
        const QString causa = S_ISREG(datos.st_mode) ? causa_del_sistema() : en_su_lugar(datos.st_mode);
        close(descriptor);
        throw fallo(causa);
    }
    su_identidad = identidad_de_nodo(datos);
}

fichero_retenido::~fichero_retenido()
{
    close(descriptor);
}

QByteArray fichero_retenido::lee() const
{
    struct stat datos {};
    if (fstat(descriptor, &datos) != 0)
        throw fallo(causa_del_sistema());
    QByteArray contenido(datos.st_size, Qt::Uninitialized);
    for (qsizetype hecho = 0; hecho < contenido.size();) {
        const ssize_t leidos = pread(descriptor, contenido.data() + hecho, contenido.size() - hecho, hecho);
        if (leidos <= 0)
            throw fallo(causa_de(leidos < 0 ? errno : EIO));
        hecho += leidos;
    }
    return contenido;
}

bool dentro_de(const QString& ruta, const QString& carpeta)
{
    std::error_code error;
    const fs::path hallada = fs::weakly_canonical(camino(ruta), error);
    const fs::path raiz = fs::weakly_canonical(camino(carpeta), error);
    if (error)
        return false;
    const auto [fin_raiz, hasta] = std::ranges::mismatch(raiz, hallada);
    return fin_raiz == raiz.end() || (std::next(fin_raiz) == raiz.end() && fin_raiz->empty());
}

bool mismo_fichero(const QString& una, const QString& otra)
{
    std::error_code error;
    if (fs::equivalent(camino(una), camino(otra), error))
        return true;
    const fs::path primera = fs::weakly_canonical(camino(una), error);
    return !error && primera == fs::weakly_canonical(camino(otra), error);
}

cerrojo::~cerrojo()
{
    if (descriptor < 0)
        return;
    // Only while it is still ours: the name may have been taken over after a long suspension. It is held
    // meanwhile, so that whoever starts now finds it held, or gone with its folder.
    const QByteArray nombre = QFile::encodeName(ruta);
    if (!en_su_sitio && nombra(nombre, descriptor)) {
        unlink(nombre);
        if (de == carpeta::suya)
            rmdir(QFile::encodeName(QFileInfo(ruta).absolutePath()));
    }
    close(descriptor);
}

cerrojo::resultado cerrojo::toma()
{
    if (ruta.isEmpty())
        return resultado::imposible;
    // Its folder may go with the last program that leaves it while this one starts.
    for (int intentos = 0; intentos < 3; ++intentos)
        if (const auto hecho = un_intento())
            return *hecho;
    return resultado::imposible;
}

std::optional<cerrojo::resultado> cerrojo::un_intento()
{
    const QFileInfo datos(ruta);
    const QByteArray carpeta_del = QFile::encodeName(datos.absolutePath());
    if (de == carpeta::suya && !prepara_carpeta_privada(carpeta_del))
        return resultado::imposible;
    // Held before it has the lock's name, so that nobody finds it unheld and takes it for left behind. On a
    // disk that keeps no locks, those who find it cannot tell whether it is held, and go elsewhere.
    QByteArray propio;
    const int nuevo =
        crea_retenido(datos.absolutePath() + "/" + prefijo_oculto(datos.fileName()), "", propio);
    if (nuevo < 0)
        return errno == ENOENT && de == carpeta::suya ? std::nullopt : std::optional(resultado::imposible);
    // Those who may not read it take it for held.
    if (grupo != static_cast<gid_t>(-1) && fchown(nuevo, static_cast<uid_t>(-1), grupo) != 0)
        modo &= ~S_IRGRP;
    if (modo != modo_propio)
        fchmod(nuevo, modo);
    escribe_todo(nuevo, QByteArray::number(getpid()) + "\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    std::optional<resultado> hecho;
    // What a crash has left is removed, and another program may take the name in between.
    for (int vueltas = 0; vueltas < 3 && !hecho; ++vueltas) {
        if (link(propio, QFile::encodeName(ruta)) == 0)
            hecho = resultado::tomado;
        else if (no_hace_enlaces(errno))
            hecho = toma_en_su_sitio();
        else if (errno != EEXIST)
            hecho = resultado::imposible;
        else
            hecho = aparta(QFile::encodeName(ruta), carpeta_del);
    }
    unlink(propio);
    if (hecho == resultado::tomado && !en_su_sitio) {
        descriptor = nuevo;
        return hecho;
    }
    // Who is turned away leaves the folder too.
    if (de == carpeta::suya)
        rmdir(carpeta_del);
    close(nuevo);
    return hecho.value_or(resultado::imposible);
}

// A disk without links, as FAT is, has no owners nor modes either, and nothing there can be put in the lock's
// place: opening its file and locking it is one step for every program, as long as nobody removes it.
cerrojo::resultado cerrojo::toma_en_su_sitio()
{
    const int fijo =
        open(QFile::encodeName(ruta), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, modo_propio);
    struct stat datos {};
    if (fijo < 0)
        return resultado::imposible;
    if (fstat(fijo, &datos) != 0 || !S_ISREG(datos.st_mode) || flock(fijo, LOCK_EX | LOCK_NB) != 0) {
        const bool ocupado = errno == EWOULDBLOCK;
        close(fijo);
        return ocupado ? resultado::ocupado : resultado::imposible;
    }
    descriptor = fijo;
    en_su_sitio = true;
    return resultado::tomado;
}

void cerrojo::legible_como(const QString& fichero)
{
    struct stat datos {};
    if (stat(QFile::encodeName(fichero), &datos) != 0)
        return;
    modo = modo_propio | (datos.st_mode & (S_IRGRP | S_IROTH));
    grupo = datos.st_gid;
}

} // namespace zempa
