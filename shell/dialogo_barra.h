#pragma once

#include "shell/estado.h"

#include <QBoxLayout>
#include <QDialog>
#include <QToolButton>

namespace zempa {

/// What the editor and the summary share: a toolbar along the top that ends in AYUDA and ACABAR, and their
/// keys, F1 and Esc.
class dialogo_barra : public QDialog {
protected:
    dialogo_barra(estado_programa& estado, const QString& titulo, int contexto_ayuda);

    /// At the left of the toolbar, after those already there.
    QToolButton& añade_boton(const QString& imagen, const QString& pista, std::function<void()> accion);
    void añade_hueco();

    estado_programa& estado;
    QVBoxLayout cuerpo{this}; ///< The toolbar is its first row.

private:
    void keyPressEvent(QKeyEvent* evento) override;
    void muestra_ayuda() const;

    int contexto_ayuda;
    QHBoxLayout* barra;
    int puestos = 0;
};

} // namespace zempa
