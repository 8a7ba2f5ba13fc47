#pragma once

#include <QByteArray>
#include <vector>

namespace media {

constexpr int muestras_por_segundo = 44100;

// Mono sound; full scale is 1.
using onda = std::vector<float>;

// From WAV, Ogg or MP3.
onda decodifica_sonido(const QByteArray& bytes);

onda sintetiza(const QByteArray& midi);

// The same sound played `factor` times as fast, and so much higher.
onda acelera(const onda& original, double factor);

QByteArray codifica_wav(const onda& sonido);

} // namespace media
