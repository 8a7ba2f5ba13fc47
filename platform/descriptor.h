#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <sys/stat.h>
#include <utility>

namespace zempa {

/// An open file of the system's: it closes it, and so lets go of its locks, however its scope ends.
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
    descriptor(const descriptor&) = delete;
    descriptor& operator=(const descriptor&) = delete;
    ~descriptor();

    int operator*() const { return numero; }
    explicit operator bool() const { return numero >= 0; }
    /// Gives the file to whoever closes it from now on.
    int suelta() { return std::exchange(numero, -1); }
    /// What the open file is; empty with `errno` set.
    std::optional<struct stat> datos() const;

private:
    int numero = -1;
};

/// The mode of the files that the programs make for themselves.
constexpr mode_t modo_propio = S_IRUSR | S_IWUSR;

/// What has the name, the link itself if it is one.
std::optional<struct stat> lo_que_hay(const QByteArray& nombre);
/// True when the name still leads to the file that is open.
bool nombra(const QByteArray& nombre, const descriptor& abierto);
/// Opens what has the name without following a link, nor waiting on a pipe: the descriptor is invalid, with
/// `errno` set, when it cannot.
descriptor abre_sin_seguir(const QByteArray& nombre, int modo);
/// Creates the file, which must not exist, `modo_propio` whatever the umask, and leaves it open for reading
/// and writing; invalid with `errno` set on failure.
descriptor crea_exclusivo(const QByteArray& nombre);
/// False with `errno` set.
bool escribe_todo(int abierto, const QByteArray& contenido);
/// The failure of a link on a disk that makes no second names for a file, as FAT.
bool no_hace_enlaces(int codigo);
/// The cause of a system call's failure, in Spanish.
QString causa_de(int codigo);
/// What stands where a file should: "una carpeta", "un enlace", "una tubería" or "un dispositivo".
QString lo_que_es(mode_t tipo);
/// "hay <lo_que_es> en su lugar".
QString en_su_lugar(mode_t tipo);

} // namespace zempa
