#pragma once

#include "platform/pistas.h"
#include "platform/recursos.h"
#include "platform/reloj.h"

namespace zempa {

class ventana;

/// The sound device. It plays one sound at a time, and none of its calls waits for long.
class altavoz {
public:
    virtual ~altavoz() = default;
    /// Gets the device ready, which the first call would otherwise do.
    virtual void prepara() {}
    virtual bool hay_salida() = 0;
    /// Without output because the installation is damaged: what the user is told of it. Empty otherwise.
    virtual QString averia_de_instalacion() { return {}; }
    virtual void toca(const pista& sonido) = 0;
    virtual void calla() = 0;
};

/// A window's player; its sound stops with the window. The end of a sound is told by the clock,
/// so it comes on time even when the device is missing, dead or frozen.
class control_sonido {
public:
    enum class vueltas { una, sin_fin };

    explicit control_sonido(ventana& dueña);
    control_sonido(const control_sonido&) = delete;
    control_sonido& operator=(const control_sonido&) = delete;
    ~control_sonido();

    /// Called when a sound ends by itself, not when it is cut off.
    std::function<void()> al_terminar;

    /// Each cuts off the sound before. False, and silence, when the sound cannot be read.
    bool toca(const QString& nombre, tipo_recurso tipo = tipo_recurso::wav, vueltas veces = vueltas::una);
    bool toca_fichero(const QString& ruta, vueltas veces = vueltas::una);
    void calla();
    bool sonando() const { return fin.activo() || sin_fin; }

private:
    bool empieza(const QString& ruta, const QString& nombre, vueltas veces);

    altavoz& audio;
    recursos& medios;
    temporizador fin;
    bool sin_fin = false;
};

} // namespace zempa
