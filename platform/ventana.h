#pragma once

#include "platform/entorno.h"
#include "platform/escena.h"

namespace zempa {

enum class tecla { f1, f2, f3, f4, f5, escape, espacio, intro, pausa, siguiente, anterior, otra };

struct marco_ventana {
    enum class estilo {
        pantalla_completa,
        maximizada, ///< With a title bar; the inner size is known late, see `al_redimensionar`.
        fija,       ///< With a title bar, centred.
        cartel,     ///< A dialog's fixed border without a title bar, centred.
    };

    estilo tipo = estilo::pantalla_completa;
    QString titulo;
    QSizeF medida; ///< The inner size of the centred kinds.
};

/// A scene that is shown modally by `escritorio::muestra`. It lives for one opening.
class ventana : public escena {
public:
    explicit ventana(entorno& sistema, const marco_ventana& marco = {});

    entorno& sistema;
    marco_ventana marco;

    void activa();
    void teclea(tecla pulsada);
    /// Closes the window whatever its state. The object lives until `escritorio::muestra` returns.
    void cierra();
    /// As the window system asks, by the close box or its key: the window closes unless it would rather stay.
    void pide_cierre();
    bool cerrada() const { return cierre_pedido; }
    /// The last word of an opening, once the window has left the screen.
    virtual void al_cerrar() {}

protected:
    void cambia_titulo(const QString& titulo);

    /// Runs once, before the first frame.
    virtual void al_activar() {}
    virtual void al_teclear(tecla /*pulsada*/) {}
    /// False keeps the window open when the window system asks to close it.
    virtual bool al_pedir_cierre() { return true; }

private:
    bool cierre_pedido = false;
};

} // namespace zempa
