/*
 * Tells WAV from MIDI by the first four bytes and works out how long the track plays. Both readers
 * move a cursor over the bytes, and give each chunk a cursor of its own, so that reading it cannot
 * stray into the next. A WAV's duration follows from its size, while a MIDI file's needs the tempo
 * changes of all its tracks gathered in one map before ticks become time.
 */
#include "platform/pistas.h"

#include <QtEndian>
#include <map>

namespace zempa {

namespace {

/// Reads past the end give zeros, so a cut file needs no checks of its own.
class lector {
public:
    explicit lector(QByteArrayView datos) : resto(datos) {}

    bool agotado() const { return resto.isEmpty(); }
    quint8 asoma() const { return agotado() ? 0 : static_cast<quint8>(resto.front()); }

    QByteArrayView toma(qint64 n)
    {
        const QByteArrayView trozo = resto.first(std::min<qint64>(n, resto.size()));
        resto = resto.sliced(trozo.size());
        return trozo;
    }

    /// Most significant byte first, as in MIDI.
    quint32 numero(int octetos)
    {
        quint32 valor = 0;
        for (int i = 0; i < octetos; ++i, toma(1))
            valor = valor << 8U | asoma();
        return valor;
    }

    quint32 numero_variable()
    {
        quint32 valor = 0;
        // Seven bits come from each byte, and a set high bit announces another: 81 48 gives 1 ×
        // 128 + 72 = 200. Past the end, the zero read stops the loop.
        for (quint32 octeto = 0x80; octeto >= 0x80;) {
            octeto = numero(1);
            valor = valor << 7U | (octeto & 0x7FU);
        }
        return valor;
    }

    quint16 palabra_wav() { return qbswap(static_cast<quint16>(numero(2))); }
    quint32 doble_wav() { return qbswap(numero(4)); }

private:
    QByteArrayView resto;
};

std::optional<pista> lee_wav(lector fichero)
{
    pista leida;
    bool pcm16 = false;
    fichero.toma(12);
    while (!fichero.agotado()) {
        const QByteArray marca = fichero.toma(4).toByteArray();
        const qint64 largo = fichero.doble_wav();
        // A chunk of odd length is followed by a padding byte, which must be skipped to reach the
        // next mark.
        lector trozo(fichero.toma(largo + largo % 2));
        if (marca == "fmt ") {
            pcm16 = trozo.palabra_wav() == 1;
            leida.canales = trozo.palabra_wav();
            leida.frecuencia = static_cast<int>(trozo.doble_wav());
            trozo.toma(6);
            pcm16 = pcm16 && trozo.palabra_wav() == 16;
        } else if (marca == "data") {
            leida.datos = trozo.toma(largo).toByteArray();
        }
    }
    if (!pcm16 || leida.canales < 1 || leida.canales > 2 || leida.frecuencia <= 0)
        return {};
    // A sample takes two bytes, hence 500 for 1000 / 2: 176400 bytes in stereo at 44100 Hz last
    // 1000 ms.
    leida.duracion = std::chrono::milliseconds(leida.datos.size() * 500 / leida.canales / leida.frecuencia);
    return leida;
}

/// Notes the track's tempo changes (microseconds per beat, by tick), and returns its last tick.
qint64 recorre_pista_midi(lector eventos, std::map<qint64, quint32>& tempos)
{
    constexpr quint32 meta = 0xFF;
    constexpr quint32 cambio_de_tempo = 0x51;
    qint64 tic = 0;
    quint32 orden = 0;
    while (!eventos.agotado()) {
        tic += eventos.numero_variable();
        // An event without a status byte of its own repeats the last one, so `orden` outlives the
        // turn.
        if (eventos.asoma() >= 0x80)
            orden = eventos.numero(1);
        if (orden < 0xF0) {
            const bool un_dato = orden >= 0xC0 && orden < 0xE0;
            eventos.toma(un_dato ? 1 : 2);
            continue;
        }
        const bool tempo = orden == meta && eventos.numero(1) == cambio_de_tempo;
        lector datos(eventos.toma(eventos.numero_variable()));
        if (tempo)
            tempos[tic] = datos.numero(3);
    }
    return tic;
}

std::optional<pista> lee_midi(const QByteArray& datos)
{
    lector fichero(datos);
    fichero.toma(12);
    const quint32 tics_por_negra = fichero.numero(2);
    if (tics_por_negra == 0)
        return {};
    std::map<qint64, quint32> tempos{{0, 500000}};
    qint64 fin = 0;
    while (!fichero.agotado()) {
        fichero.toma(4);
        fin = std::max(fin, recorre_pista_midi(lector(fichero.toma(fichero.numero(4))), tempos));
    }
    double micros = 0;
    // Goes back from the last tempo, each stretch ending where the later one began. At 480 ticks a
    // beat, 500000 from tick 0 and 250000 from 960 to the end at 1920 give 0.5 s + 1 s.
    for (auto tramo = tempos.rbegin(); tramo != tempos.rend(); fin = tramo++->first)
        micros += static_cast<double>(fin - tramo->first) * tramo->second / tics_por_negra;
    return pista{
        .datos = datos, .midi = true, .duracion = std::chrono::milliseconds(qRound64(micros / 1000))};
}

} // namespace

std::optional<pista> lee_pista(const QByteArray& fichero)
{
    if (fichero.startsWith("RIFF"))
        return lee_wav(lector(fichero));
    if (fichero.startsWith("MThd"))
        return lee_midi(fichero);
    return {};
}

} // namespace zempa
