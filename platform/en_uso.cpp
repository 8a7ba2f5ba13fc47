#include "platform/en_uso.h"

#include "platform/ficheros.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace zempa {

namespace {

/// Marks are hidden, and a name as long as a name can be still leaves room for one.
const QString sufijo_marca = ".abierta";

/// The same file through a link, or from a computer that mounts its folder elsewhere, has the same mark.
QString prefijo_de(const QFileInfo& fichero)
{
    return prefijo_oculto(fichero.fileName());
}

QFileInfo real(const QString& fichero)
{
    const QFileInfo pedido(fichero);
    return pedido.exists() ? QFileInfo(pedido.canonicalFilePath()) : pedido;
}

/// A part of a file name.
QString sin_barras(QString texto)
{
    return texto.replace('/', '_').replace('\\', '_');
}

QString usuario_de(uid_t quien)
{
    if (const passwd* cuenta = getpwuid(quien); cuenta && cuenta->pw_name)
        return sin_barras(QString::fromLocal8Bit(cuenta->pw_name));
    return QString::number(quien);
}

QString equipo()
{
    return sin_barras(QSysInfo::machineHostName());
}

/// A disk that keeps no owners, as FAT, gives every file to whoever mounted it.
bool guarda_dueños(const QString& carpeta)
{
    constexpr long fat = 0x4d44;
    constexpr long exfat = 0x2011bab0;
    struct statfs disco {};
    return statfs(QFile::encodeName(carpeta), &disco) != 0 || (disco.f_type != fat && disco.f_type != exfat);
}

/// Whoever may read the file may read its mark.
void legible_como(const descriptor& marca, const QString& fichero)
{
    struct stat datos {};
    if (stat(QFile::encodeName(fichero), &datos) != 0)
        return;
    mode_t modo = modo_propio | (datos.st_mode & (S_IRGRP | S_IROTH));
    if (fchown(*marca, static_cast<uid_t>(-1), datos.st_gid) != 0)
        modo &= ~S_IRGRP;
    if (modo != modo_propio)
        fchmod(*marca, modo);
}

} // namespace

QString marca_de_uso::ruta_para(const QString& fichero)
{
    const QFileInfo destino = real(fichero);
    return destino.absolutePath() + "/" + prefijo_de(destino) + usuario_de(geteuid()) + "@" + equipo() + "." +
           QString::number(QCoreApplication::applicationPid()) + sufijo_marca;
}

marca_de_uso::marca_de_uso(const QString& fichero) : nombre(QFile::encodeName(ruta_para(fichero)))
{
    // One with this very name was left by an earlier program that had this number. What is not a file of this
    // user's names her falsely, and goes; a folder stays, and leaves her without a mark.
    for (int intento = 0; intento < 3; ++intento) {
        descriptor marca = abre_sin_seguir(nombre, O_RDWR | O_CREAT);
        const auto datos = marca ? marca.datos() : std::nullopt;
        if (!datos || !S_ISREG(datos->st_mode) || datos->st_uid != geteuid()) {
            const auto hay = lo_que_hay(nombre);
            if (hay && !S_ISDIR(hay->st_mode) && unlink(nombre) == 0)
                continue;
            return;
        }
        if (flock(*marca, LOCK_EX | LOCK_NB) != 0)
            return;
        // Whoever found it unheld in the instant before may have removed it.
        if (!nombra(nombre, marca))
            continue;
        legible_como(marca, real(fichero).absoluteFilePath());
        propia = std::move(marca);
        return;
    }
}

marca_de_uso::~marca_de_uso()
{
    if (propia && nombra(nombre, propia))
        unlink(nombre);
}

QStringList marca_de_uso::otros_usos(const QString& fichero)
{
    const QFileInfo destino = real(fichero);
    const QString prefijo = prefijo_de(destino);
    const QString este_equipo = equipo();
    const QString propia = QFileInfo(ruta_para(fichero)).fileName();
    const bool con_dueños = guarda_dueños(destino.absolutePath());
    QStringList usos;
    QDir carpeta(destino.absolutePath());
    for (const QString& nombre :
         carpeta.entryList({prefijo + "*" + sufijo_marca}, QDir::Files | QDir::Hidden | QDir::System)) {
        // "<usuario>@<equipo>.<proceso>"; a computer's name may hold dots, a user's no @.
        const QString quien = nombre.mid(prefijo.size()).chopped(sufijo_marca.size());
        const qsizetype arroba = quien.indexOf('@');
        const qsizetype punto = quien.lastIndexOf('.');
        bool es_numero = false;
        quien.mid(punto + 1).toLongLong(&es_numero);
        if (nombre == propia || arroba <= 0 || punto <= arroba || !es_numero)
            continue;
        const QByteArray ruta = QFile::encodeName(carpeta.filePath(nombre));
        const descriptor marca = abre_sin_seguir(ruta, O_RDONLY);
        const auto datos = marca ? marca.datos() : std::nullopt;
        if (!datos || !S_ISREG(datos->st_mode))
            continue;
        // Its program holds it for itself alone. A shared lock, so that two who look at once do not take each
        // other for its program; and its program makes sure, once it holds it, that it still has the name.
        if (flock(*marca, LOCK_SH | LOCK_NB) == 0) {
            if (nombra(ruta, marca))
                unlink(ruta);
            continue;
        }
        const QString su_usuario = quien.left(arroba);
        const QString su_equipo = quien.mid(arroba + 1, punto - arroba - 1);
        // Nobody else can make a mark of hers; another computer may give her another number.
        if (errno != EWOULDBLOCK ||
            (con_dueños && su_equipo == este_equipo && usuario_de(datos->st_uid) != su_usuario))
            continue;
        usos << su_usuario + ", " +
                    (su_equipo == este_equipo ? QString("en este equipo") : "en el equipo " + su_equipo);
    }
    usos.removeDuplicates();
    return usos;
}

} // namespace zempa
