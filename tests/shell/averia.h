#pragma once

#include <array>
#include <chrono>
#include <vector>

namespace zempa {

/// While it lives, one of this thread's calls that open, write, flush, rename, link or delete a file fails.
class averia {
public:
    enum class duracion { pasajera, permanente };

    /// `paso` counts those calls from 1. A permanent fault fails all later ones too.
    averia(int paso, duracion cuanto);
    averia(const averia&) = delete;
    averia& operator=(const averia&) = delete;
    ~averia();

    /// False when there were fewer calls than `paso`.
    bool ocurrida() const { return faltan <= 0; }
    /// Counts a call, and says whether it fails.
    bool toca();

private:
    int faltan;
    duracion cuanto;
};

/// A call that `pausa` slows. The wait comes where it widens the gap between a step and the next: before a
/// call that acts on what an earlier look found, after one that leaves something half done.
enum class llamada {
    crea,     ///< After `open` with `O_CREAT`, once the file is there.
    borra,    ///< Before `unlink`.
    renombra, ///< Before `rename`, `renameat` and `renameat2`.
    enlaza,   ///< Before `link` and `linkat`.
    bloquea,  ///< Before a `flock` that takes a lock on what was opened, after one that lets go of it.
};
constexpr std::size_t cuantas_llamadas = static_cast<std::size_t>(llamada::bloquea) + 1;

/// While it lives, this process waits that long at each of those calls, so that another process started at
/// the same instant meets the step half done. Processes forked meanwhile wait too. One made while another
/// lives adds its calls, and gives back the earlier waits when it ends.
class pausa {
public:
    explicit pausa(std::chrono::milliseconds cuanto,
                   const std::vector<llamada>& cuales = {llamada::crea, llamada::borra});
    pausa(const pausa&) = delete;
    pausa& operator=(const pausa&) = delete;
    ~pausa();

private:
    std::array<std::chrono::milliseconds, cuantas_llamadas> antes;
};

/// While it lives, this process and those it forks meanwhile find the disk unable to link a file to a second
/// name, as FAT is.
class sin_enlaces {
public:
    sin_enlaces();
    sin_enlaces(const sin_enlaces&) = delete;
    sin_enlaces& operator=(const sin_enlaces&) = delete;
    ~sin_enlaces();
};

} // namespace zempa
