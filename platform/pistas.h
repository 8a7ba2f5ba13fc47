#pragma once

#include <QString>
#include <chrono>
#include <optional>

namespace zempa {

/// A sound, ready to be played.
struct pista {
    QString nombre;
    QByteArray datos; ///< 16-bit samples, or a whole MIDI file.
    bool midi = false;
    int frecuencia = 44100;
    int canales = 2;
    std::chrono::milliseconds duracion{};
    bool repite = false;
};

/// Reads a 16-bit PCM WAV file or a standard MIDI file; empty for anything else.
std::optional<pista> lee_pista(const QByteArray& fichero);

} // namespace zempa
