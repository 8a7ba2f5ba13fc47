/*
 * Declares the main window, whose two sets of buttons share one title and one list of places, with
 * elegida telling which set is in use.
 */
#pragma once

#include "platform/control_rotulo.h"
#include "shell/botonera.h"
#include "shell/estado.h"

namespace zempa {

/// The main window: the program's catalogue, and the sub-menu of the chosen activity.
class menu_principal : public ventana {
public:
    explicit menu_principal(estado_programa& estado);

private:
    // Where a button goes: al_redimensionar turns the row and column into a rectangle, with the
    // window's height divided into `filas` rows and its width into three columns.
    struct lugar {
        control& boton;
        casilla::fila renglon;
        int columna;
        double filas;
    };

    void al_activar() override { muestra_menu(); }
    void al_redimensionar() override;
    void al_teclear(tecla pulsada) override;
    bool al_pedir_cierre() override;

    void crea_menu();
    void crea_submenu();
    std::function<void()> con_pitido(std::function<void()> accion);

    void muestra_menu();
    void muestra_submenu(const actividad& ficha);
    void muestra_ayuda();
    void muestra_resumen();
    bool configura();
    void empieza();
    void confirma_salida();
    bool quiere_salir() const;

    estado_programa& estado;
    const actividad* elegida = nullptr; ///< Null in the main menu.
    bool salida_confirmada = false;
    control_rotulo titulo{*this};
    botonera menu{*this};
    botonera submenu{*this};
    std::vector<lugar> lugares;
};

} // namespace zempa
