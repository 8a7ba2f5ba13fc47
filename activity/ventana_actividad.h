#pragma once

#include "activity/barra.h"
#include "activity/contadores.h"
#include "shell/estado.h"

namespace zempa {

/// Steps a setting that counts from 1: after `maximo` comes 1. Returns the new value.
inline int avanza(int& valor, int maximo)
{
    return valor = valor >= maximo ? 1 : valor + 1;
}

inline QString si_no(bool valor)
{
    return valor ? "Si" : "No";
}

/// Where a window departs from the common frame.
struct reglas_ventana {
    QRgb fondo = color_negro;
    bool esc_con_barra = false;           ///< Esc closes the window also while the toolbar shows.
    milisegundos demora_aplicar = 1500ms; ///< From APLICAR to `al_aplicar`; 0 is at once.
    bool anuncia_grabacion = true;        ///< GRABAR says "grabando" and "sin grabar".
};

/// The frame of every activity and game: F1, Esc, pointer, pause, recording, APLICAR, help, sounds and
/// level counters. A window reads its settings from `fila`, declares its toolbar with `menu.pon_botones`,
/// and holds only its own trial.
class ventana_actividad : public ventana {
public:
    /// Throws `fallo` when the session cannot be read.
    explicit ventana_actividad(const apertura& datos, const reglas_ventana& reglas = {});

    /// Stores the counts.
    void al_cerrar() override;

protected:
    /// The next presentation after APLICAR.
    virtual void al_aplicar() {}
    /// F1 has just shown or hidden the toolbar.
    virtual void al_alternar_barra() {}
    /// GRABAR has just switched the recording.
    virtual void al_alternar_grabacion() {}
    /// Handles F1 and Esc.
    void al_teclear(tecla pulsada) override;

    /// False while the toolbar shows or the pause is on: the child's clicks are then not answers.
    bool atiende() const { return !menu.visible() && !pausa_activa; }
    /// A click handler that runs only while the window `atiende`.
    std::function<void()> si_atiende(std::function<void()> accion);
    /// Shows or hides the toolbar, with the pointer that goes with it.
    void muestra_barra(bool visible);
    /// Hides the toolbar, and calls `al_aplicar` after the window's delay.
    void aplica();

    /// Plays a WAV resource, cutting off the sound before.
    virtual void activa_sonido(const QString& nombre) { sonido.toca(nombre); }
    /// Plays one of them, at random.
    void activa_sonido(const QStringList& nombres) { activa_sonido(suerte.elige(nombres)); }

    // Rows for the toolbar table.
    /// Shows the value, and steps it through 1..`maximo`; `al_cambiar` runs after the step.
    static boton_barra boton_ciclico(QString imagen, QString pista, int& valor, int maximo,
                                     std::function<void()> al_cambiar = {});
    /// Shows a fixed caption and does nothing.
    static boton_barra boton_inerte(QString imagen, QString pista, const QString& rotulo = {});
    static boton_barra boton_tamaño(int& tamaño) { return boton_ciclico("tamano", "TAMAÑO", tamaño, 4); }
    static boton_barra boton_sin_aumento() { return boton_inerte("zoom", "AUMENTO", "No"); }
    boton_barra boton_dificultad(int maximo, std::function<void()> al_cambiar = {});
    boton_barra boton_pausa();
    boton_barra boton_grabar();
    boton_barra boton_ayuda();
    boton_barra boton_aplicar();
    boton_barra boton_ensayos();

    estado_programa& estado;
    const actividad& ficha;
    azar& suerte;
    recursos& medios;
    /// The current session; the first for a table without counters; empty for a game.
    const sesion fila;
    contadores_nivel contadores;
    int dificultad; ///< The stored level; 1 in a game.
    bool pausa_activa = false;
    barra menu{*this};
    control_sonido sonido{*this};

private:
    const reglas_ventana reglas;
    temporizador pausa_menu;
};

} // namespace zempa
