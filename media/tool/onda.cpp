/*
 * Converts between encoded sound, MIDI and mono samples at one common rate. Decoding averages the
 * channels and then uses acelera to change the rate; synthesis renders at that rate from the
 * start. codifica_wav turns the samples into a 16-bit file, and that is where values beyond full
 * scale are cut.
 */
#include "media/tool/onda.h"

#include "media/tool/ficheros.h"
#include "media/tool/rutas.h"

#include <QDataStream>
#include <QTemporaryFile>
#include <cmath>
#include <fluidsynth.h>
#include <memory>
#include <mutex>
#include <numbers>
#include <numeric>
#include <sndfile.h>

namespace media {
namespace {

// Ties a C library's handle to its closing function, so that a throw releases it too. Handles go
// in reverse order of declaration: player, synthesiser, settings.
template <class T, class Borra>
auto posee(T* puntero, Borra borra)
{
    return std::unique_ptr<T, Borra>(puntero, borra);
}

// Averaging, unlike adding, cannot exceed full scale if the channels don't. An incomplete group of
// samples at the end is dropped.
onda a_mono(const std::vector<float>& muestras, int canales)
{
    onda mono;
    for (auto i = muestras.begin(); muestras.end() - i >= canales; i += canales)
        mono.push_back(std::accumulate(i, i + canales, 0.0f) / canales);
    return mono;
}

double seno_cardinal(double x)
{
    // The formula would divide zero by zero at 0, where its limit is 1.
    return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

} // namespace

onda decodifica_sonido(const QByteArray& bytes)
{
    QTemporaryFile temporal;
    // The library opens the file by name, so the bytes must have left Qt's buffer first.
    if (!temporal.open() || temporal.write(bytes) != bytes.size() || !temporal.flush())
        throw error("cannot write a temporary file");
    SF_INFO datos{};
    const auto fichero = posee(sf_open(QFile::encodeName(temporal.fileName()), SFM_READ, &datos), sf_close);
    if (!fichero)
        throw error("the source is not a sound");
    std::vector<float> muestras(datos.frames * datos.channels);
    // Trims the buffer to what was really decoded, which may be less than the header announces.
    muestras.resize(sf_read_float(fichero.get(), muestras.data(), muestras.size()));
    // Sound at 22050 gives a factor of 0.5, hence twice as many samples and the same pitch once
    // played at 44100.
    return acelera(a_mono(muestras, datos.channels), double(datos.samplerate) / muestras_por_segundo);
}

onda sintetiza(const QByteArray& midi)
{
    // The library's first synthesiser fills shared tables without a lock.
    static std::mutex cerrojo;
    const std::lock_guard guardia(cerrojo);

    const auto ajustes = posee(new_fluid_settings(), delete_fluid_settings);
    // Settings have to be in place before the synthesiser is created from them.
    fluid_settings_setnum(ajustes.get(), "synth.sample-rate", muestras_por_segundo);
    for (const char* ajuste : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"})
        fluid_settings_setint(ajustes.get(), ajuste, 0);
    const auto sintetizador = posee(new_fluid_synth(ajustes.get()), delete_fluid_synth);
    if (fluid_synth_sfload(sintetizador.get(), QFile::encodeName(rutas::instrumentos), 1) == FLUID_FAILED)
        throw error("missing source " + rutas::instrumentos);
    const auto reproductor = posee(new_fluid_player(sintetizador.get()), delete_fluid_player);
    fluid_player_add_mem(reproductor.get(), midi.data(), midi.size());
    fluid_player_play(reproductor.get());

    constexpr int bloque = 1024;
    std::vector<float> estereo;
    // The player advances as sound is rendered, not by the clock, so this runs as fast as it can.
    // The length is unknown beforehand and grows by whole blocks.
    while (fluid_player_get_status(reproductor.get()) == FLUID_PLAYER_PLAYING) {
        estereo.resize(estereo.size() + 2 * bloque);
        // Taken after the resize, which may move the buffer.
        float* destino = estereo.data() + estereo.size() - 2 * bloque;
        // Both channels write to the same block, from offsets 0 and 1 in steps of 2, which gives
        // the interleaving a_mono expects.
        fluid_synth_write_float(sintetizador.get(), bloque, destino, 0, 2, destino, 1, 2);
    }
    return a_mono(estereo, 2);
}

onda acelera(const onda& original, double factor)
{
    // Lanczos interpolation, widened when it must also filter.
    constexpr int lobulos = 12;
    // Speeding up squeezes high notes past what the rate can hold, so the kernel widens to filter
    // them out: at factor 2 it reaches 24 samples each way, not 12. Dividing by the width keeps
    // the loudness.
    const double anchura = std::max(factor, 1.0);
    const int alcance = lobulos * anchura;
    onda resultado(original.size() / factor);
    for (size_t i = 0; i < resultado.size(); ++i) {
        const int centro = i * factor;
        // Near the ends the kernel is cut short, as if silence lay beyond.
        for (int j = std::max(centro - alcance + 1, 0); j <= centro + alcance && j < std::ssize(original);
             ++j) {
            const double x = (j - i * factor) / anchura;
            resultado[i] += original[j] * seno_cardinal(x) * seno_cardinal(x / lobulos) / anchura;
        }
    }
    return resultado;
}

QByteArray codifica_wav(const onda& sonido)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    const quint32 tamaño = 2 * sonido.size();
    s.writeRawData("RIFF", 4);
    // This counts what follows it: 4 bytes of WAVE, 24 of format, 8 of data header, then the
    // samples at two bytes each.
    s << quint32(36 + tamaño);
    s.writeRawData("WAVEfmt ", 8);
    s << quint32(16) << quint16(1) << quint16(1); // PCM, mono
    s << quint32(muestras_por_segundo) << quint32(2 * muestras_por_segundo) << quint16(2) << quint16(16);
    s.writeRawData("data", 4);
    s << tamaño;
    // Interpolation can overshoot full scale. Unclamped, 1.2 would not fit in 16 bits; clamped, it
    // becomes 32767.
    for (const float muestra : sonido)
        s << qint16(std::lround(32767 * std::clamp(muestra, -1.0f, 1.0f)));
    return bytes;
}

} // namespace media
