/*
 * Turns a written score into the bytes of a one-track MIDI file. The lines of the chosen score are
 * joined, bracketed repeats are written out, and the words go one by one through a compositor. A
 * word either changes or checks its state or becomes timed events, filed by pulse in a sorted
 * multimap, so voices written one after another sound together. Only midi(), called last, reads
 * them back in time order and writes the gaps between them.
 */
#include "media/tool/partitura.h"

#include "media/tool/ficheros.h"
#include "media/tool/rutas.h"

#include <QRegularExpression>
#include <QtEndian>
#include <cmath>
#include <map>

namespace media {
namespace {

constexpr int pulsos_por_tiempo = 480;
constexpr int canal_de_percusion = 9;
constexpr int alcance_del_glisando = 24; // semitones

enum mensaje {
    suelta = 0x80,
    toca = 0x90,
    control = 0xb0,
    instrumento = 0xc0,
    inflexion = 0xe0,
    meta = 0xff
};

// Fractions are divided at the first slash, so "3/4" gives 0.75. Empty text is refused too, which
// is how a missing argument shows up.
double numero(const QString& texto)
{
    if (texto.contains('/'))
        return numero(texto.section('/', 0, 0)) / numero(texto.section('/', 1));
    bool valido = false;
    const double n = texto.toDouble(&valido);
    if (!valido)
        throw error("not a number: " + texto);
    return n;
}

int altura(const QString& nota)
{
    static const QMap<QString, int> percusion = {{"kick", 36},   {"rim", 37},   {"snare", 38},
                                                 {"clap", 39},   {"hat", 42},   {"tom", 47},
                                                 {"cymbal", 49}, {"block", 76}, {"shaker", 70}};
    static const QRegularExpression forma("^([a-g])([#b]?)([0-8])$");
    if (percusion.contains(nota))
        return percusion[nota];
    const auto partes = forma.match(nota);
    if (!partes.hasMatch())
        throw error("not a note: " + nota);
    const int alteracion = (partes.captured(2) == "#") - (partes.captured(2) == "b");
    // The position in the string is the semitone within the octave, with a space for each black
    // key: a4 gives 12 * 5 + 9 = 69.
    return 12 * (partes.captured(3).toInt() + 1) + QString("c d ef g a b").indexOf(partes.captured(1)) +
           alteracion;
}

QString sin_repeticiones(QString texto)
{
    static const QRegularExpression interior(R"(\[([^][]*)\](\d+))");
    // Innermost brackets go first, as the pattern admits none inside: [c4 [d4]2]2 becomes [c4 d4
    // d4 ]2, then c4 d4 d4 twice. The added space keeps the copies apart.
    for (auto r = interior.match(texto); r.hasMatch(); r = interior.match(texto))
        texto.replace(r.capturedStart(), r.capturedLength(),
                      (r.captured(1) + ' ').repeated(r.captured(2).toInt()));
    return texto;
}

template <class Entero>
QByteArray en_bytes(Entero n)
{
    n = qToBigEndian(n);
    return {reinterpret_cast<const char*>(&n), sizeof n};
}

// Seven bits to a byte, highest first, the top bit set on all but the last: 200 becomes 0x81 0x48.
// n must not be negative, or the shift would never reach zero.
QByteArray longitud_variable(int n)
{
    QByteArray bytes(1, n & 0x7f);
    while (n >>= 7)
        bytes.prepend(char(0x80 | (n & 0x7f)));
    return bytes;
}

class compositor {
public:
    void lee(QStringList palabras)
    {
        const auto argumento = [&] { return palabras.isEmpty() ? QString() : palabras.takeFirst(); };
        while (!palabras.isEmpty()) {
            const QString palabra = palabras.takeFirst();
            if (palabra == "tempo")
                pon_tempo(numero(argumento()));
            else if (palabra == "voice")
                empieza_voz(argumento());
            else if (palabra == "|")
                cierra_compas();
            else if (palabra.startsWith('!'))
                fuerza = numero(palabra.mid(1));
            else
                escribe_figura(palabra);
        }
    }

    QByteArray midi()
    {
        // The multimap keeps equal keys in order of insertion, so this follows whatever else falls
        // on the final pulse.
        emite(final, {meta, 0x2f, 0}); // end of track
        QByteArray pista;
        int anterior = 0;
        for (const auto& [pulso, bytes] : sucesos)
            pista += longitud_variable(pulso - std::exchange(anterior, pulso)) + bytes;
        return "MThd" + en_bytes<quint32>(6) + en_bytes<quint16>(0) + en_bytes<quint16>(1) +
               en_bytes<quint16>(pulsos_por_tiempo) + "MTrk" + en_bytes<quint32>(pista.size()) + pista;
    }

private:
    void emite(double tiempo, std::initializer_list<int> valores)
    {
        QByteArray bytes;
        for (const int valor : valores)
            bytes += char(valor);
        sucesos.emplace(std::lround(tiempo * pulsos_por_tiempo), bytes);
    }

    void pon_tempo(double tiempos_por_minuto)
    {
        // 120 beats a minute give 500000, stored as 07 a1 20; emite keeps just the low byte of
        // each value. The event goes to pulse 0 wherever the word stands.
        const int microsegundos = 60e6 / tiempos_por_minuto;
        emite(0, {meta, 0x51, 3, microsegundos >> 16, microsegundos >> 8, microsegundos});
    }

    void empieza_voz(const QString& programa)
    {
        ahora = 0;
        duracion = 1;
        fuerza = 100;
        if (programa == "drums") {
            canal = canal_de_percusion;
            return;
        }
        // Melodic voices take channels 0 to 8 in turn; a tenth would land on the percussion
        // channel and is refused. Drums use up no number.
        canal = voces++;
        if (canal == canal_de_percusion)
            throw error("too many voices");
        emite(0, {instrumento | canal, int(numero(programa))});
    }

    void cierra_compas() const
    {
        // Measures the distance to the nearest multiple of four, so thirds that add up to 3.9999
        // still close a bar.
        if (std::abs(std::remainder(ahora, 4)) > 0.001)
            throw error(QString("a bar ends at beat %1").arg(ahora));
    }

    void escribe_figura(const QString& figura)
    {
        // A length stays in force until another is given: in "c4:1/2 d4" both notes last half a
        // beat.
        if (figura.contains(':'))
            duracion = numero(figura.section(':', 1));
        const QString notas = figura.section(':', 0, 0);
        // The bends go in ahead of the note, so that at their shared pulse the pitch is already
        // set when it starts.
        if (notas.contains('>'))
            desliza(notas.split('>'));
        if (notas != "-")
            for (const QString& nota : notas.section('>', 0, 0).split('+')) {
                emite(ahora, {toca | canal, altura(nota), fuerza});
                emite(ahora + 0.92 * duracion, {suelta | canal, altura(nota), 0});
            }
        ahora += duracion;
        final = std::max(final, ahora);
    }

    // Bends the first note through the others.
    void desliza(const QStringList& notas)
    {
        constexpr int pasos = 48, centro = 0x2000;
        // Controllers 101 and 100 select the bend range and 6 sets it; the bends below are scaled
        // to this range.
        for (const auto& [parametro, valor] : {std::pair{101, 0}, {100, 0}, {6, alcance_del_glisando}})
            emite(ahora, {control | canal, parametro, valor});
        const int total = pasos * (notas.size() - 1);
        for (int i = 0; i < total; ++i) {
            const double nota =
                std::lerp(altura(notas[i / pasos]), altura(notas[i / pasos + 1]), double(i % pasos) / pasos);
            // An octave up gives 0x2000 * 1.5 = 12288, sent as 0 and 96 in seven-bit halves. At
            // the full 24 semitones up the clamp turns 16384, which needs a fifteenth bit, into
            // 16383.
            const int valor = std::clamp<int>(centro * (1 + (nota - altura(notas[0])) / alcance_del_glisando),
                                              0, 2 * centro - 1);
            emite(ahora + 0.92 * duracion * i / total, {inflexion | canal, valor & 0x7f, valor >> 7});
        }
    }

    std::multimap<int, QByteArray> sucesos; // by pulse, and then in the order written
    int voces = 0, canal = 0, fuerza = 100;
    double ahora = 0, duracion = 1, final = 0; // in beats
};

} // namespace

QByteArray midi_de_partitura(const QString& nombre)
{
    const QString buscada = nombre.section('#', 1);
    QString actual, texto;
    for (const QString& linea :
         lee_lineas(rutas::proyecto + "/media/scores/" + nombre.section('#', 0, 0) + ".txt")) {
        if (linea.startsWith("score "))
            actual = linea.section(' ', 1);
        else if (actual == buscada)
            texto += linea + ' ';
    }
    if (texto.trimmed().isEmpty())
        throw error("no such score");
    compositor c;
    c.lee(sin_repeticiones(texto).split(' ', Qt::SkipEmptyParts));
    return c.midi();
}

} // namespace media
