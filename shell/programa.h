#pragma once

#include "platform/ventana.h"
#include "shell/esquema.h"
#include "shell/suite.h"

#include <algorithm>
#include <memory>

// The tables by which the five programs differ.

namespace zempa {

class estado_programa;
struct actividad;

/// What an activity's window is made from.
struct apertura {
    estado_programa& estado;
    const actividad& ficha;
};

using fabrica_ventana = std::function<std::unique_ptr<ventana>(const apertura&)>;

/// Makes a `ventana_t` from the opening and the given further arguments.
template <class ventana_t>
fabrica_ventana abre(auto... argumentos)
{
    return [=](const apertura& datos) { return std::make_unique<ventana_t>(datos, argumentos...); };
}

/// An entry of a program's catalogue.
struct actividad {
    QString boton; ///< The menu button's bitmap.
    QString pista;
    QString titulo;       ///< Of its sub-menu.
    QString nombre_tabla; ///< Empty for a game.
    int contexto_ayuda = 0;
    fabrica_ventana fabrica;
};

/// A button of the main menu, on a grid of three columns and two rows at the top and at the bottom.
struct casilla {
    enum class fila { superior, segunda, penultima, inferior };
    /// Any other `destino` is the number of an activity, from 1.
    enum : int { vacia = 0, ayuda = -1, terminar = -2 };

    fila renglon;
    int columna;
    int destino;
};

/// A list of the settings editor. Those that the activity lacks show disabled.
struct lista_editor {
    QString columna;
    QString etiqueta;
};

/// What the four programs with templates add.
struct reglas_plantillas {
    QString pista_resumen = "RESUMEN";
    QString sin_resumen;

    // Technician window
    QString pista_nuevo = "NUEVO";
    QString boton_volver = "volver_ventana";
    QString titulo_guardar = "GUARDAR PLANTILLA COMO";
    bool olvida_sesion = false; ///< NUEVO and CARGAR set `sesion_actual` back to 0.

    // Settings editor: its two columns, from the top
    std::vector<lista_editor> listas_izquierda;
    std::vector<lista_editor> listas_derecha;
    QString pista_anterior = "ANTERIOR";
    QString pista_ultima = "ULTIMA SESIÓN";
    QString pista_eliminar = "ELIMINAR SESIÓN";

    // Summary
    QString pista_aspecto = "ASPECTO DEL GRÁFICO";
    QString filtro_grafico = "Mapa de bits|*.bmp";
};

/// The help file of the windows that all programs share.
constexpr auto ayuda_general = "general.hlp";

inline const reglas_recursos temporales_zempa{{{tipo_recurso::wav, "zempa.tmp"},
                                               {tipo_recurso::mdi, "zempa.tmp"},
                                               {tipo_recurso::jpg, "zempa1.tmp"},
                                               {tipo_recurso::pcx, "zempa1.tmp"}}};

struct programa {
    QString nombre;
    int revision = 0; ///< Of version 1.1.
    QString titulo_ventana;
    QString titulo; ///< In capitals: on the menu, and the caption of every message.
    QString aviso_copia = "NO SE PUEDE INICIAR MÁS DE UNA COPIA A LA VEZ";
    QString pista_volver = "VOLVER AL MENÚ";
    QString fichero_ayuda;
    tema_ayuda ayuda_submenu{ayuda_general, 19};
    reglas_recursos extraccion = temporales_zempa;

    std::vector<actividad> catalogo;
    std::vector<casilla> menu; ///< In keyboard order.
    double filas_menu = 8;     ///< Button heights in the window's height.
    QRgb cara_menu = qRgb(224, 224, 224);

    std::optional<reglas_plantillas> plantillas;
};

constexpr QRgb gris_claro = qRgb(192, 192, 192);

/// The title of the main window of the suite's program of that name.
inline QString titulo_ventana_de(std::string_view nombre)
{
    const auto* hallado = std::ranges::find(programas_de_la_suite, nombre, &programa_de_la_suite::nombre);
    return hallado == programas_de_la_suite.end() ? QString() : QString::fromUtf8(hallado->titulo_ventana);
}

} // namespace zempa
