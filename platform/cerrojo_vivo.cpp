#include "platform/cerrojo_vivo.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace zempa {

#ifdef Q_OS_WIN

cerrojo_vivo::cerrojo_vivo(const QString& ruta)
{
    if (ruta.isEmpty())
        return;
    // A file opened without sharing is refused to every other opener until its handle closes.
    descriptor =
        CreateFileW(reinterpret_cast<LPCWSTR>(ruta.utf16()), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (descriptor != INVALID_HANDLE_VALUE) {
        tomado = estado::tomado;
        return;
    }
    descriptor = nullptr;
    if (GetLastError() == ERROR_SHARING_VIOLATION)
        tomado = estado::de_otro;
}

cerrojo_vivo::~cerrojo_vivo()
{
    if (descriptor)
        CloseHandle(descriptor);
}

#else

cerrojo_vivo::cerrojo_vivo(const QString& ruta)
{
    if (ruta.isEmpty())
        return;
    // Without waiting on a pipe, and for this user alone whatever the umask.
    descriptor = open(QFile::encodeName(ruta), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (descriptor < 0)
        return;
    struct stat hallado {};
    if (fstat(descriptor, &hallado) != 0 || !S_ISREG(hallado.st_mode) || hallado.st_uid != geteuid() ||
        ((hallado.st_mode & 07777) != 0600 && fchmod(descriptor, 0600) != 0)) {
        close(descriptor);
        descriptor = -1;
        return;
    }
    // The system holds it for this open file until it is closed, which the end of the process does.
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        tomado = estado::tomado;
    else if (errno == EWOULDBLOCK)
        tomado = estado::de_otro;
}

cerrojo_vivo::~cerrojo_vivo()
{
    if (descriptor >= 0)
        close(descriptor);
}

#endif

} // namespace zempa
