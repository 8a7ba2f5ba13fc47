#pragma once

#include "bench/informe.h"
#include "tests/real/pantalla_x.h"

// Ways of watching a program from outside. Times are in milliseconds.

namespace zempa {

using accion = std::function<void()>;

double entre(cronometro::time_point antes, cronometro::time_point despues);
muestras repite(int veces, const std::function<double()>& medida);

/// Returns when nothing has been drawn for a while.
void reposa(pantalla_x& pantalla, std::chrono::milliseconds calma = std::chrono::milliseconds(60));
/// When the next thing larger than the pointer is drawn, and `vale` then holds.
cronometro::time_point proximo_dibujo(pantalla_x& pantalla, const std::function<bool()>& vale = {});
/// From the stimulus to such a drawing.
double hasta_dibujo(pantalla_x& pantalla, const accion& estimulo, const std::function<bool()>& vale = {});
/// From the stimulus to the last drawing before the screen comes to rest.
double hasta_reposo(pantalla_x& pantalla, const accion& estimulo);
/// Presses the button there and lets that settle; what it returns completes the click.
accion prepara_clic(pantalla_x& pantalla, QPoint punto);

/// In millions of bytes.
double memoria_residente(const QProcess& programa);
/// Of all its threads, so far.
double tiempo_de_cpu(const QProcess& programa);

} // namespace zempa
