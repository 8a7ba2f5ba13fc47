/*
 * Makes the final bytes of a sound from its recipe and source. A MIDI source is passed on
 * untouched when a mid file is wanted; otherwise the source becomes samples, which the steps
 * change in place, in the order written. The finish trims silence before fading, so the fades fall
 * on audible ends, and levels last, so that sounds come out about equally loud.
 */
#include "media/tool/sonido.h"

#include "media/tool/ficheros.h"
#include "media/tool/onda.h"

#include <cmath>
#include <numbers>

namespace media {
namespace {

constexpr double nivel_comun = 0.15; // -16.5 dB

size_t muestras(double segundos)
{
    return segundos * muestras_por_segundo;
}

void quita_graves(onda& o, double hercios)
{
    const float rapidez = 2 * std::numbers::pi * hercios / muestras_por_segundo;
    float media = 0;
    for (float& muestra : o) {
        // media follows the slow drift; what remains after taking it away is the faster part.
        media += rapidez * (muestra - media);
        muestra -= media;
    }
}

void quita_silencios(onda& o)
{
    float pico = 0;
    for (const float muestra : o)
        pico = std::max(pico, std::abs(muestra));
    if (pico == 0)
        throw error("the sound is silent");
    // The peak itself is above both thresholds, so trimming cannot empty the sound.
    o.erase(o.begin(), std::ranges::find_if(o, [=](float m) { return std::abs(m) > 0.02f * pico; }));
    while (std::abs(o.back()) < 0.01f * pico)
        o.pop_back();
}

void funde(onda& o, double entrada, double salida)
{
    const double subida = muestras(entrada), bajada = muestras(salida);
    for (size_t i = 0; i < o.size(); ++i)
        o[i] *= std::min({1.0, i / subida, (o.size() - 1 - i) / bajada});
}

// The RMS level of the loudest fifth of a second, which is about as long as the ear adds sound up.
double nivel(const onda& o)
{
    const size_t ventana = std::min(o.size(), muestras(0.2));
    double energia = 0, mayor = 0;
    for (size_t i = 0; i < o.size(); ++i) {
        // A running sum: the sample leaving the window is taken off as the new one joins. Shorter
        // sounds use their whole length as the window.
        energia += o[i] * o[i] - (i < ventana ? 0 : o[i - ventana] * o[i - ventana]);
        mayor = std::max(mayor, energia);
    }
    return std::sqrt(mayor / ventana);
}

// Rounds off the few peaks that would otherwise clip.
void iguala(onda& o)
{
    constexpr double codo = 0.6, techo = 0.9;
    const double ganancia = nivel_comun / nivel(o);
    for (float& muestra : o) {
        // Up to 0.6 the gain is plain; above that the curve bends towards 0.9, so that 0.9 becomes
        // about 0.83.
        const double a = std::abs(muestra) * ganancia;
        muestra = std::copysign(a < codo ? a : codo + (techo - codo) * std::tanh((a - codo) / (techo - codo)),
                                muestra);
    }
}

void aplica(const paso& p, onda& o)
{
    if (p.nombre == "cut") {
        // The second number is a length, not an end: cut=1,2 drops one second and keeps the next
        // two.
        o.erase(o.begin(), o.begin() + std::min(o.size(), muestras(p.numero(0))));
        o.resize(muestras(p.numero(1)));
    } else if (p.nombre == "speed") {
        o = acelera(o, p.numero(0));
    } else if (p.nombre == "highpass") {
        quita_graves(o, p.numero(0));
    } else if (p.nombre == "fade") {
        funde(o, p.numero(1, 0.002), p.numero(0));
    } else if (p.nombre == "repeat") {
        // repeat=3,0.5 on a sound of 0.8 seconds gives 2 * 0.5 + 0.8 = 1.8 seconds, with
        // overlapping copies added up. The fade keeps the joins from clicking.
        const size_t veces = p.numero(0), periodo = muestras(p.numero(1));
        funde(o, 0.002, 0.02);
        const onda una = std::exchange(o, onda((veces - 1) * periodo + o.size()));
        for (size_t vez = 0; vez < veces; ++vez)
            for (size_t i = 0; i < una.size(); ++i)
                o[vez * periodo + i] += una[i];
    } else if (!p.es_anotacion()) {
        throw error("unknown step " + p.nombre);
    }
}

} // namespace

QByteArray graba(const receta& r, const material& m)
{
    const bool es_midi = m.bytes.startsWith("MThd");
    if (r.extension() == "mid") {
        if (!es_midi)
            throw error("a MIDI file needs a score");
        return m.bytes;
    }
    onda o = es_midi ? sintetiza(m.bytes) : decodifica_sonido(m.bytes);
    quita_graves(o, 35); // an offset would click at both ends
    for (const paso& p : r.pasos)
        aplica(p, o);
    quita_silencios(o);
    funde(o, 0.002, 0.02);
    iguala(o);
    return codifica_wav(o);
}

} // namespace media
