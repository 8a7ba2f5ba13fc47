#pragma once

#include "platform/escritorio.h"

#include <functional>

class QWidget;

namespace zempa {

/// A title bar without the minimise and maximise boxes.
constexpr Qt::WindowFlags solo_titulo_y_cierre =
    Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

/// The window in front, which owns the next dialog.
QWidget* ventana_superior();
/// A length in pixels of the 800 × 600 design, for the screen in use: dialogs grow with it too.
int a_escala(double pixeles);

bool muestra_mensaje(const mensaje& aviso);
std::optional<QString> pide_fichero(const dialogo_fichero& dialogo,
                                    const std::function<void()>& al_pedir_ayuda);
/// Opens above the window in front, and returns at once.
void abre_visor_ayuda(const QString& markdown);

} // namespace zempa
