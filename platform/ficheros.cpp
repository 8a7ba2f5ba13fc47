/*
 * Reads and opens files with checks on what really stands under a name, and compares paths and
 * files. Failures are thrown as fallo: the inner steps throw a bare cause, and fallo_con or
 * fallo_de_fichero wraps it in a whole sentence for the user. Where a file is opened through a
 * descriptor, its kind is checked on the open file, so a later change of the name cannot alter the
 * answer.
 */
#include "platform/ficheros.h"

#include <QCryptographicHash>
#include <QDir>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace zempa {

namespace {

namespace fs = std::filesystem;

fs::path camino(const QString& ruta)
{
    return QFileInfo(ruta).filesystemAbsoluteFilePath();
}

/// Frees the name of whatever is not a plain file of this user's: a link goes, not what it leads to. A
/// folder is the user's, and stays. Throws what stays, "una carpeta" for instance.
void despeja(const QByteArray& nombre)
{
    const auto hay = lo_que_hay(nombre);
    if (!hay || (S_ISREG(hay->st_mode) && hay->st_uid == geteuid()))
        return;
    // Another user's regular file is removed too if the folder allows it, and is named in the
    // failure only when unlink fails.
    if (S_ISDIR(hay->st_mode) || unlink(nombre) != 0)
        throw fallo(S_ISREG(hay->st_mode) ? "un fichero de otro usuario" : lo_que_es(hay->st_mode));
}

QString identidad_de_nodo(const struct stat& datos)
{
    return QString("%1:%2").arg(datos.st_dev).arg(datos.st_ino);
}

} // namespace

QString prefijo_oculto(const QString& nombre)
{
    const QByteArray huella =
        QCryptographicHash::hash(nombre.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    // The prefix is 20 characters long whatever the name, 7 + 12 + 1, and holds no wildcards, so
    // it can begin a search pattern.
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
    // The three values go in with one call, so a "%1" inside a file name is left alone. Passing
    // `causa` on keeps the innermost cause: wrapping a failure twice does not nest one sentence in
    // another.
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
    // The file must be at its start: from further on fewer bytes than its size arrive, which
    // counts as a failure, as does a size that changes during the reading.
    if (contenido.size() != abierto.size())
        throw fallo_de_fichero("leer", ruta, causa_de(EIO));
    return contenido;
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
    descriptor abierto = abre_sin_seguir(nombre, O_WRONLY);
    // Only a missing name leads to creation, and that is exclusive: if something takes the name in
    // between, it fails instead of opening it.
    if (!abierto && errno == ENOENT)
        abierto = crea_exclusivo(nombre);
    if (!abierto)
        throw falla(causa_de(errno));
    const auto datos = abierto.datos();
    if (!datos || !S_ISREG(datos->st_mode) || fchmod(*abierto, modo_propio) != 0)
        throw falla(datos && !S_ISREG(datos->st_mode) ? en_su_lugar(datos->st_mode) : causa_de(errno));
    const int estado = fcntl(*abierto, F_GETFL);
    // O_NONBLOCK served only for the opening and is taken off before any writing; O_APPEND has to
    // be set here because the file was opened without it.
    if (estado < 0 || fcntl(*abierto, F_SETFL,
                            (estado & ~O_NONBLOCK) | (modo.testFlag(QIODevice::Append) ? O_APPEND : 0)) != 0)
        throw falla(causa_de(errno));
    if (!fichero.open(*abierto, modo, QFileDevice::AutoCloseHandle))
        throw falla(causa_de(EIO));
    // From here on QFile closes the handle. Letting go any earlier would leak it if the opening
    // failed.
    abierto.suelta();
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

fichero_retenido::fichero_retenido(const QString& ruta)
    : fichero_retenido(abre_sin_seguir(QFile::encodeName(ruta), O_RDONLY))
{
}

fichero_retenido::fichero_retenido(descriptor abierto) : abierto(std::move(abierto))
{
    // errno still comes from the opening, so nothing may be called in between. ELOOP is what
    // O_NOFOLLOW gives for a link.
    if (!this->abierto)
        throw fallo(errno == ELOOP ? en_su_lugar(S_IFLNK) : causa_del_sistema());
    const auto datos = this->abierto.datos();
    if (!datos || !S_ISREG(datos->st_mode))
        throw fallo(datos ? en_su_lugar(datos->st_mode) : causa_del_sistema());
    su_identidad = identidad_de_nodo(*datos);
}

QByteArray fichero_retenido::lee() const
{
    const auto datos = abierto.datos();
    if (!datos)
        throw fallo(causa_del_sistema());
    QByteArray contenido(datos->st_size, Qt::Uninitialized);
    for (qsizetype hecho = 0; hecho < contenido.size();) {
        // Reads at an explicit offset without moving the file's position, so each call starts from
        // the beginning. A file that has shrunk since its size was taken gives 0 and fails.
        const ssize_t leidos = pread(*abierto, contenido.data() + hecho, contenido.size() - hecho, hecho);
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
    // Compares whole components: "/a/bc" is not inside "/a/b", while "/a/b/c" and "/a/b" itself
    // are. A root with a trailing slash ends in an empty component, which the second condition
    // accepts.
    const auto [fin_raiz, hasta] = std::ranges::mismatch(raiz, hallada);
    return fin_raiz == raiz.end() || (std::next(fin_raiz) == raiz.end() && fin_raiz->empty());
}

bool mismo_fichero(const QString& una, const QString& otra)
{
    std::error_code error;
    if (fs::equivalent(camino(una), camino(otra), error))
        return true;
    // Files that do not exist yet cannot be compared by node, so their resolved paths decide.
    const fs::path primera = fs::weakly_canonical(camino(una), error);
    return !error && primera == fs::weakly_canonical(camino(otra), error);
}

} // namespace zempa
