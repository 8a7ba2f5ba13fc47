#include "tests/real/disco.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>

namespace zempa {

namespace {

/// Empty when the command ran and ended well; else what it said.
QString ejecuta(const QString& orden, const QStringList& argumentos)
{
    QProcess hecho;
    hecho.setProcessChannelMode(QProcess::MergedChannels);
    hecho.start(orden, argumentos);
    if (!hecho.waitForFinished(60000))
        return orden + ": " + hecho.errorString();
    if (hecho.exitStatus() != QProcess::NormalExit || hecho.exitCode() != 0)
        return orden + ": " + QString::fromLocal8Bit(hecho.readAll()).trimmed();
    return {};
}

} // namespace

disco::disco(const QString& tipo, QString carpeta) : punto(std::move(carpeta))
{
    // A namespace of mounts of this process's own, which ends with the last of its processes.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        falta = QString("a namespace of its own for mounts: ") + std::strerror(errno);
        return;
    }
    const QTemporaryDir donde;
    const QString imagen = donde.filePath("imagen");
    QFile vacia(imagen);
    // Sparse, and as large as the smallest that each kind accepts.
    if (!vacia.open(QIODevice::WriteOnly) || !vacia.resize(128 << 20)) {
        falta = "an image: " + vacia.errorString();
        return;
    }
    vacia.close();
    falta = ejecuta("mkfs." + tipo, {imagen});
    if (falta.isEmpty())
        falta = ejecuta("mount", {"-t", tipo, "-o", "loop", imagen, punto});
    montado = falta.isEmpty();
}

disco::~disco()
{
    if (montado)
        umount2(QFile::encodeName(punto), MNT_DETACH);
}

} // namespace zempa
