#include "platform/en_uso.h"

#include "platform/ficheros.h"

#include <QCoreApplication>
#include <QDir>
#include <QSysInfo>
#include <cerrno>
#include <csignal>
#include <pwd.h>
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

QString usuario()
{
    if (const passwd* cuenta = getpwuid(geteuid()); cuenta && cuenta->pw_name)
        return sin_barras(QString::fromLocal8Bit(cuenta->pw_name));
    return QString::number(geteuid());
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

} // namespace

QString marca_de_uso::ruta_para(const QString& fichero)
{
    const QFileInfo destino = real(fichero);
    return destino.absolutePath() + "/" + prefijo_de(destino) + usuario() + "@" + equipo() + "." +
           QString::number(QCoreApplication::applicationPid()) + sufijo_marca;
}

marca_de_uso::marca_de_uso(const QString& fichero)
{
    const QString propia = ruta_para(fichero);
    // One with this very name was left by an earlier program that had this number; a link or a folder
    // planted there is never followed.
    try {
        if (crea_fichero_propio(propia, {}) || (QFile::remove(propia) && crea_fichero_propio(propia, {})))
            ruta = propia;
    } catch (const fallo&) {
        // Then there is no mark, which only informs.
    }
    otros_usos(fichero);
}

marca_de_uso::~marca_de_uso()
{
    if (!ruta.isEmpty())
        QFile::remove(ruta);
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
        const QString su_equipo = quien.mid(arroba + 1, punto - arroba - 1);
        if (su_equipo == este_equipo && !sigue_vivo(proceso)) {
            carpeta.remove(nombre);
            continue;
        }
        usos << quien.left(arroba) + ", " +
                    (su_equipo == este_equipo ? QString("en este equipo") : "en el equipo " + su_equipo);
    }
    return usos;
}

} // namespace zempa
