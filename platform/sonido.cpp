/*
 * Plays a window's sound and times its end with a one-shot timer. Both entries meet in `empieza`,
 * which first silences the previous sound and then loads the new one, so a failed load leaves
 * silence.
 */
#include "platform/sonido.h"

#include "platform/ventana.h"

#include <QFile>
#include <QFileInfo>

namespace zempa {

control_sonido::control_sonido(ventana& dueña)
    : audio(dueña.sistema.audio), medios(dueña.sistema.medios), fin(dueña, 0ms, una_vez, [this] {
          if (al_terminar)
              al_terminar();
      })
{
}

control_sonido::~control_sonido()
{
    calla();
}

bool control_sonido::toca(const QString& nombre, tipo_recurso tipo, vueltas veces)
{
    return empieza(medios.extrae_recurso(nombre, tipo), nombre.toLower(), veces);
}

bool control_sonido::toca_fichero(const QString& ruta, vueltas veces)
{
    return empieza(ruta, QFileInfo(ruta).fileName(), veces);
}

bool control_sonido::empieza(const QString& ruta, const QString& nombre, vueltas veces)
{
    calla();
    QFile fichero(ruta);
    auto leida =
        !ruta.isEmpty() && fichero.open(QIODevice::ReadOnly) ? lee_pista(fichero.readAll()) : std::nullopt;
    if (!leida)
        return false;
    leida->nombre = nombre;
    leida->repite = sin_fin = veces == vueltas::sin_fin;
    audio.toca(*leida);
    if (!sin_fin) {
        // `calla` has stopped the timer, so this only sets the length; `activa` then starts the
        // count.
        fin.cambia_intervalo(leida->duracion);
        fin.activa();
    }
    return true;
}

void control_sonido::calla()
{
    // The device belongs to the system, so a player with nothing sounding leaves it alone.
    if (sonando())
        audio.calla();
    fin.para();
    sin_fin = false;
}

} // namespace zempa
