#pragma once

#include <chrono>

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

/// While it lives, this process waits that long after creating a file and before deleting one: a step that
/// follows the one or leads to the other is slowed, so that another process started at the same instant meets
/// it half done. Processes forked meanwhile wait too.
class pausa {
public:
    explicit pausa(std::chrono::milliseconds cuanto);
    pausa(const pausa&) = delete;
    pausa& operator=(const pausa&) = delete;
    ~pausa();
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
