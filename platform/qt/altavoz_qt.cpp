#include "platform/qt/altavoz_qt.h"

#include "platform/sintetizador.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <QTimer>
#include <future>

namespace zempa {

namespace {

constexpr auto espera_servidor = 4000ms;
constexpr auto espera_cierre = 1000ms;
constexpr auto periodo_alimentacion = 5ms;
constexpr auto reserva = 46ms;
/// Silence after a sound, so that its end has left the device before the stream is closed.
constexpr auto cola = 300ms;

} // namespace

/// Pushes samples into the sink: it starts a sound five times sooner than letting the sink pull them.
class altavoz_qt::reproductor : public QObject {
public:
    reproductor()
    {
        alimentador.setTimerType(Qt::PreciseTimer);
        alimentador.callOnTimeout(this, [this] { alimenta(); });
    }

    void empieza(const pista& nueva)
    {
        const QAudioDevice dispositivo = QMediaDevices::defaultAudioOutput();
        if (dispositivo.isNull())
            return;
        actual = nueva;
        enviado = 0;
        if (actual.midi)
            musica = std::make_unique<sintetizador>(actual);
        formato.setSampleFormat(QAudioFormat::Int16);
        formato.setSampleRate(actual.frecuencia);
        formato.setChannelCount(actual.canales);
        salida = std::make_unique<QAudioSink>(dispositivo, formato);
        salida->setBufferSize(octetos(reserva));
        entrada = salida->start();
        alimentador.start(periodo_alimentacion);
        alimenta();
    }

    void para()
    {
        alimentador.stop();
        salida.reset();
        musica.reset();
    }

private:
    qint64 octetos(milisegundos tiempo) const
    {
        return tiempo.count() * formato.sampleRate() / 1000 * formato.bytesPerFrame();
    }

    void alimenta()
    {
        const bool acabado = !actual.repite && enviado >= octetos(actual.duracion + cola);
        if (acabado || !entrada || salida->state() == QAudio::StoppedState) {
            para();
            return;
        }
        QByteArray bloque(formato.bytesForFrames(formato.framesForBytes(salida->bytesFree())), 0);
        if (bloque.isEmpty())
            return;
        if (musica) {
            musica->genera(bloque);
        } else {
            const QByteArray muestras = actual.datos.mid(enviado, bloque.size());
            bloque.replace(0, muestras.size(), muestras);
        }
        enviado += std::max<qint64>(0, entrada->write(bloque));
    }

    QTimer alimentador{this};
    pista actual;
    QAudioFormat formato;
    qint64 enviado = 0;
    std::unique_ptr<sintetizador> musica;
    std::unique_ptr<QAudioSink> salida;
    QIODevice* entrada = nullptr;
};

altavoz_qt::altavoz_qt() : motor(new reproductor)
{
    motor->moveToThread(&hilo);
    QObject::connect(&hilo, &QThread::finished, motor, &QObject::deleteLater);
    hilo.start();
    // Connect now, while the splash shows.
    QMetaObject::invokeMethod(motor, [] { QMediaDevices::audioOutputs(); });
}

altavoz_qt::~altavoz_qt()
{
    hilo.quit();
    // The speaker goes last, when all is saved; a thread stuck in the sound server cannot be joined.
    if (!hilo.wait(QDeadlineTimer(espera_cierre)))
        std::_Exit(EXIT_SUCCESS);
}

bool altavoz_qt::hay_salida()
{
    const auto respuesta = std::make_shared<std::promise<bool>>();
    auto futuro = respuesta->get_future();
    QMetaObject::invokeMethod(
        motor, [respuesta] { respuesta->set_value(!QMediaDevices::audioOutputs().isEmpty()); });
    return futuro.wait_for(espera_servidor) == std::future_status::ready && futuro.get();
}

void altavoz_qt::toca(const pista& sonido)
{
    ordena(sonido);
}

void altavoz_qt::calla()
{
    ordena(std::nullopt);
}

void altavoz_qt::ordena(const std::optional<pista>& sonido)
{
    QMetaObject::invokeMethod(motor, [this, sonido, orden = ++ultima_orden] {
        if (orden != ultima_orden)
            return;
        motor->para();
        if (sonido)
            motor->empieza(*sonido);
    });
}

} // namespace zempa

/// The module's one entry. The program that loads it owns the speaker.
extern "C" Q_DECL_EXPORT zempa::altavoz* zempa_crea_altavoz()
{
    return new zempa::altavoz_qt;
}
