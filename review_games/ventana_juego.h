#pragma once

#include "activity/ventana_actividad.h"

#include <array>

namespace zempa {

/// The sides of a game's pictures, from size 1 to size 4.
constexpr std::array<twips, 4> lados{3000, 2000, 1000, 500};

inline QRectF cuadrado_en(QPointF esquina, twips lado)
{
    return {esquina, QSizeF(lado, lado)};
}

/// Where a dragged picture goes: its centre at the pointer, and its top on a whole twip.
QPointF esquina_arrastrada(const control& objeto, QPointF puntero);

/// How many values each setting of the toolbar has. A button with only one does nothing.
struct reglas_juego {
    int tamaños = 4;
    int dificultades = 1;
    int apariencias = 1;
    QRgb fondo = color_negro;
};

/// The activity frame with the games' toolbar. The settings start at 1 in every opening.
class ventana_juego : public ventana_actividad {
protected:
    ventana_juego(const apertura& datos, const reglas_juego& reglas);

    virtual void al_cambiar_dificultad() {}
    QImage dibujo(const QString& nombre) { return medios.imagen(nombre, tipo_recurso::pcx); }

    int tamaño = 1;
    int apariencia = 1;
};

} // namespace zempa
