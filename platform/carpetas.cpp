#include "platform/carpetas.h"

#include "platform/descriptor.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryFile>
#include <cstdlib>
#include <unistd.h>

namespace zempa {

namespace {

/// Makes the folder for the user alone, or finds it so; false when it is not hers, or something else has its
/// name.
bool prepara_carpeta_privada(const QString& carpeta)
{
    const QByteArray ruta = QFile::encodeName(carpeta);
    mkdir(ruta, 0700);
    const auto hallada = lo_que_hay(ruta);
    return hallada && S_ISDIR(hallada->st_mode) && hallada->st_uid == geteuid() &&
           ((hallada->st_mode & 07777) == 0700 || chmod(ruta, 0700) == 0);
}

/// The runtime folder is the user's alone, so nobody can make hers there first; where it is not set, a
/// folder in /tmp that someone else has made leaves the lock in her data folder.
QString carpeta_de_sesion(const QString& escritorio, const QString& propia)
{
    const QString en_ejecucion = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QString primera = en_ejecucion.isEmpty() ? QString("/tmp/zempa-%1-%2").arg(geteuid()).arg(escritorio)
                                             : en_ejecucion + "/zempa-" + escritorio;
    if (prepara_carpeta_privada(primera))
        return primera;
    // Her home may serve several computers.
    const QString otra = propia + "/sesion-" + QSysInfo::machineHostName() + "-" + escritorio;
    return !propia.isEmpty() && prepara_carpeta_privada(otra) ? otra : QString();
}

} // namespace

bool es_carpeta_propia(const QString& ruta)
{
    struct stat datos {};
    return stat(QFile::encodeName(ruta), &datos) == 0 && S_ISDIR(datos.st_mode) &&
           datos.st_uid == geteuid() && (datos.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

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

carpetas busca_carpetas(const QString& programa, const QString& escritorio)
{
    QString propia = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/zempa";
    prepara_carpeta_propia(propia);
    // Where others may write, they could put a file of their own in the place of the working copy, or keep a
    // link to it.
    if (!es_carpeta_propia(propia))
        propia.clear();
    const QString sesion = carpeta_de_sesion(escritorio, propia);
    // A package's files are the system's, and root can write anywhere; what the programs leave would stay
    // after the package has gone, or in another user's folder.
    const bool suya =
        !QFileInfo(programa).canonicalFilePath().startsWith("/usr/") && es_carpeta_propia(programa);
    // Only trying tells the truth: permissions say nothing of a read-only disk.
    if (suya && QTemporaryFile(programa + "/XXXXXX.tmp").open())
        return {programa, programa, sesion, propia};
    return {programa, propia, sesion, propia};
}

QString crea_carpeta_aparte()
{
    const QString en_ejecucion = qEnvironmentVariable("XDG_RUNTIME_DIR");
    QByteArray plantilla =
        QFile::encodeName((en_ejecucion.isEmpty() ? "/tmp" : en_ejecucion) + "/zempa-trabajo-XXXXXX");
    return mkdtemp(plantilla.data()) ? QFile::decodeName(plantilla) : QString();
}

} // namespace zempa
