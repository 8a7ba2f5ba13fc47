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

/// While it lives, each of this thread's renames waits that long first: a save's step between its look at
/// the file and the replacing of it lasts as long as on the slowest network share.
class demora {
public:
    explicit demora(std::chrono::milliseconds cuanto);
    demora(const demora&) = delete;
    demora& operator=(const demora&) = delete;
    ~demora();
};

} // namespace zempa
