#include "platform/ficheros.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cerrno>
#include <filesystem>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zempa {

namespace {

namespace fs = std::filesystem;

fs::path camino(const QString& ruta)
{
    return QFileInfo(ruta).filesystemAbsoluteFilePath();
}

bool llega_al_disco(QFile& fichero)
{
#ifdef Q_OS_WIN
    return fichero.flush() && _commit(fichero.handle()) == 0;
#else
    return fichero.flush() && fsync(fichero.handle()) == 0;
#endif
}

/// Makes a renaming durable. Some file systems cannot, and the file is whole either way.
void asienta_carpeta([[maybe_unused]] const QString& carpeta)
{
#ifndef Q_OS_WIN
    if (const int descriptor = open(QFile::encodeName(carpeta), O_RDONLY); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
#endif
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
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG: return "no queda espacio en el disco";
    case EISDIR: return "es una carpeta";
    case ENAMETOOLONG: return "el nombre es demasiado largo";
    default: return "el disco ha dado un error";
    }
}

} // namespace

carpetas busca_carpetas(const QString& programa)
{
    const QString sesion = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Only trying tells the truth: permissions say nothing of a read-only disk.
    if (QTemporaryFile(programa + "/XXXXXX.tmp").open())
        return {programa, programa, sesion};
    const QString datos = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/zempa";
    // Children's results are kept there.
    if (QDir().mkpath(datos))
        QFile::setPermissions(datos, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return {programa, datos, sesion};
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
    QByteArray contenido = fichero.read(fichero.size());
    if (contenido.size() != fichero.size())
        throw fallo_de_fichero("leer", ruta, causa_de(EIO));
    return contenido;
}

// Not QSaveFile, which reports success when the last flush fails.
void escribe_fichero(const QString& ruta, const QByteArray& contenido)
{
    const QFileInfo pedido(ruta);
    const QFileInfo destino(pedido.exists() ? pedido.canonicalFilePath() : ruta);
    if (destino.exists() && !destino.isFile())
        throw fallo_de_fichero("guardar", ruta, "no es un fichero");
    if (destino.exists() && !destino.isWritable())
        throw fallo_de_fichero("guardar", ruta, "el fichero es de solo lectura");

    // One fixed name per target, so that the next save clears what a kill has left. It is short, as the
    // target's own name may already be as long as a name can be.
    const QByteArray huella =
        QCryptographicHash::hash(destino.fileName().toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    QFile nuevo(destino.absolutePath() + "/.zempa-" + huella + ".guardando");
    nuevo.remove();
    const auto abandona = [&](int codigo) {
        nuevo.remove();
        return fallo_de_fichero("guardar", ruta, causa_de(codigo));
    };
    if (!nuevo.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered, solo_el_dueño))
        throw abandona(errno);
    // Exactly so whatever the umask; a file that is replaced keeps its mode.
    nuevo.setPermissions(destino.exists() ? destino.permissions() : solo_el_dueño);
    if (nuevo.write(contenido) != contenido.size() || !llega_al_disco(nuevo))
        throw abandona(errno);
    nuevo.close();

    std::error_code error;
    fs::rename(camino(nuevo.fileName()), camino(destino.filePath()), error);
    if (error)
        throw abandona(error.default_error_condition().value());
    asienta_carpeta(destino.absolutePath());
}

std::optional<QString> identidad_de(const QString& ruta)
{
#ifdef Q_OS_WIN
    // A file that a program holds open cannot be deleted there.
    return QFileInfo::exists(ruta) ? std::optional<QString>("") : std::nullopt;
#else
    struct stat datos {};
    if (stat(QFile::encodeName(ruta), &datos) != 0)
        return {};
    return QString("%1:%2").arg(datos.st_dev).arg(datos.st_ino);
#endif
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

} // namespace zempa
