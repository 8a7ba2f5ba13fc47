#pragma once

#include <QObject>
#include <functional>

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

/// True when a top-level window of the desktop, shown or minimised, has exactly one of those titles.
bool hay_ventana_titulada(const QStringList& titulos);

} // namespace zempa
