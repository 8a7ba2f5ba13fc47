#pragma once

#include "platform/escritorio.h"

#include <QObject>
#include <functional>
#include <vector>

class QWidget;

// What differs between operating systems.

namespace zempa {

/// Has `accion` run on the interface thread when the process is told to end. Once per process.
void al_recibir_señal_de_fin(QObject& dueño, const std::function<void()>& accion);

/// Starts the desktop's display settings, without a shell and without waiting. False when there are none.
bool lanza_ajustes_pantalla();

/// Asks the window manager, before the window shows, to offer neither minimising nor maximising it, which Qt
/// does not for a window without a title bar.
void pide_sin_minimizar(QWidget& ventana);

/// True when a top-level window of the desktop, shown or minimised, is one of those: a window of that program
/// with exactly that title. False where the desktop has no list of windows.
bool hay_ventana_de(const std::vector<ventana_principal>& buscadas);

/// Claims the desktop's mark `marca` for the rest of the process, for every user of the desktop at once.
/// False when another process holds it; true also where the desktop has no such marks.
bool reserva_escritorio(const char* marca);

/// The desktop in use, as its kind and display: "xcb-:0". Each has a session lock of its own.
QString nombre_del_escritorio_en_uso();

} // namespace zempa
