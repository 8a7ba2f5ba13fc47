#include "platform/en_uso.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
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

bool sigue_vivo(qint64 proceso)
{
    // Another user's process cannot be signalled, but it is there.
    return kill(static_cast<pid_t>(proceso), 0) == 0 || errno == EPERM;
}

/// Whether a program of another computer holds its mark still; one that has ended has left it, and it goes.
/// Another user's mark, which this user cannot open, is known to be held only when this computer holds it
/// for that one, as the computer that serves the disk does.
bool retenida_desde_otro_equipo(const QString& marca)
{
    const QByteArray nombre = QFile::encodeName(marca);
    const int descriptor = open(nombre, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        const auto quienes = retenedores(marca);
        return quienes && !quienes->empty();
    }
    // A shared lock, so that two who look at once do not take each other for its program.
    const bool libre = flock(descriptor, LOCK_SH | LOCK_NB) == 0;
    const bool retenida = !libre && errno == EWOULDBLOCK;
    if (libre)
        unlink(nombre);
    close(descriptor);
    return retenida;
}

} // namespace

QString marca_de_uso::ruta_para(const QString& fichero)
{
    const QFileInfo destino = real(fichero);
    return destino.absolutePath() + "/" + prefijo_de(destino) + usuario_de(geteuid()) + "@" + equipo() + "." +
           QString::number(QCoreApplication::applicationPid()) + sufijo_marca;
}

marca_de_uso::marca_de_uso(const QString& fichero) : propia(ruta_para(fichero))
{
    // One with this very name was left by an earlier program that had this number; a link or a folder
    // planted there is never followed. Those who share the file tell by its lock whether it is held.
    propia.legible_como(real(fichero).absoluteFilePath());
    propia.toma();
    otros_usos(fichero);
}

QStringList marca_de_uso::otros_usos(const QString& fichero)
{
    const QFileInfo destino = real(fichero);
    const QString prefijo = prefijo_de(destino);
    const QString este_equipo = equipo();
    const QString propia = QFileInfo(ruta_para(fichero)).fileName();
    QStringList usos;
    QDir carpeta(destino.absolutePath());
    for (const QString& nombre :
         carpeta.entryList({prefijo + "*" + sufijo_marca}, QDir::Files | QDir::Hidden | QDir::System)) {
        // "<usuario>@<equipo>.<proceso>"; a computer's name may hold dots, a user's no @.
        const QString quien = nombre.mid(prefijo.size()).chopped(sufijo_marca.size());
        const qsizetype arroba = quien.indexOf('@');
        const qsizetype punto = quien.lastIndexOf('.');
        bool es_numero = false;
        const qint64 proceso = quien.mid(punto + 1).toLongLong(&es_numero);
        if (nombre == propia || arroba <= 0 || punto <= arroba || !es_numero)
            continue;
        const QString su_usuario = quien.left(arroba);
        const QString su_equipo = quien.mid(arroba + 1, punto - arroba - 1);
        const QString marca = carpeta.filePath(nombre);
        if (!es_fichero_regular(marca))
            continue;
        if (su_equipo == este_equipo) {
            // This computer knows who holds it: the program that it names, run by the user that it names, or
            // it is false.
            const auto quienes = retenedores(marca);
            const bool retenida = quienes && std::ranges::find(*quienes, proceso) != quienes->end() &&
                                  usuario_de(QFileInfo(marca).ownerId()) == su_usuario;
            if (!retenida && !sigue_vivo(proceso))
                carpeta.remove(nombre);
            if (!retenida)
                continue;
        } else if (!retenida_desde_otro_equipo(marca)) {
            continue;
        }
        usos << su_usuario + ", " +
                    (su_equipo == este_equipo ? QString("en este equipo") : "en el equipo " + su_equipo);
    }
    usos.removeDuplicates();
    return usos;
}

} // namespace zempa
