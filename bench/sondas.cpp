/*
 * Times a program by what it draws and reads its use of memory and processor from /proc. The
 * timing functions start watching the screen, take the time, apply the stimulus and then wait for
 * drawings, in that order, so that a quick answer is not missed. Clicks are split in two, so that
 * the press has settled before the release is timed.
 */
#include "bench/sondas.h"

#include <QDir>

namespace zempa {

using namespace std::chrono_literals;

namespace {

QByteArray de_proc(const QProcess& programa, const QString& nombre)
{
    QFile fichero(QString("/proc/%1/%2").arg(programa.processId()).arg(nombre));
    return fichero.open(QIODevice::ReadOnly) ? fichero.readAll() : QByteArray();
}

} // namespace

double entre(cronometro::time_point antes, cronometro::time_point despues)
{
    return std::chrono::duration<double, std::milli>(despues - antes).count();
}

muestras repite(int veces, const std::function<double()>& medida)
{
    muestras valores(veces);
    std::ranges::generate(valores, medida);
    return valores;
}

void reposa(pantalla_x& pantalla, std::chrono::milliseconds calma)
{
    pantalla.vigila();
    while (pantalla.proximo_fotograma(calma)) {
    }
}

cronometro::time_point proximo_dibujo(pantalla_x& pantalla, const std::function<bool()>& vale)
{
    // Drawings up to this wide may be the pointer's own and do not count. The 10 s limit starts
    // anew with each drawing seen.
    constexpr int lado_puntero = 64;
    while (const auto visto = pantalla.proximo_fotograma(10s))
        if (visto->zona.width() > lado_puntero && (!vale || vale()))
            return visto->cuando;
    throw std::runtime_error("nothing was drawn");
}

double hasta_dibujo(pantalla_x& pantalla, const accion& estimulo, const std::function<bool()>& vale)
{
    pantalla.vigila();
    const auto inicio = cronometro::now();
    estimulo();
    return entre(inicio, proximo_dibujo(pantalla, vale));
}

double hasta_reposo(pantalla_x& pantalla, const accion& estimulo)
{
    pantalla.vigila();
    const auto inicio = cronometro::now();
    estimulo();
    // Moves on with each drawing of any size; the 250 ms of calm that end the wait are not
    // counted.
    auto ultimo = proximo_dibujo(pantalla);
    while (const auto visto = pantalla.proximo_fotograma(250ms))
        ultimo = visto->cuando;
    return entre(inicio, ultimo);
}

accion prepara_clic(pantalla_x& pantalla, QPoint punto)
{
    pantalla.mueve(punto);
    pantalla.pulsa();
    reposa(pantalla);
    return [&pantalla] { pantalla.suelta(); };
}

double memoria_residente(const QProcess& programa)
{
    const QString estado = de_proc(programa, "status");
    // The kernel's kB are 1024 bytes, so 100000 kB give 102.4. A process that cannot be read gives
    // 0.
    return estado.section("VmRSS:", 1).section("kB", 0, 0).toDouble() * 1024 / 1e6;
}

double tiempo_de_cpu(const QProcess& programa)
{
    double nanosegundos = 0;
    const QDir hilos(QString("/proc/%1/task").arg(programa.processId()));
    // The first field of schedstat is the thread's time on a processor, in nanoseconds.
    for (const QString& hilo : hilos.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        nanosegundos += de_proc(programa, "task/" + hilo + "/schedstat").split(' ').front().toDouble();
    return nanosegundos / 1e6;
}

} // namespace zempa
