#pragma once

#include "platform/control_imagen.h"
#include "platform/recursos.h"

namespace zempa {

/// The plain ground of photos and solids.
constexpr QRgb gris_de_fondo = qRgb(136, 132, 136);

/// A picture of the program, in the colours that it is to have.
struct fuente_lamina {
    QString nombre; ///< Empty for no picture.
    tipo_recurso tipo = tipo_recurso::pcx;
    QRgb suelo = color_blanco; ///< It becomes see-through.
    paleta colores;

    bool operator==(const fuente_lamina&) const = default;
};

/// What one picture of a choice shows; see `aspecto_imagen`.
struct lamina {
    fuente_lamina fuente;
    bool espejo = false;
    bool invertida = false;
    int giros = 0;
    std::vector<trazo> trazos;

    static lamina dibujo(const QString& nombre) { return {{nombre}}; }
    static lamina foto(const QString& nombre) { return {{nombre, tipo_recurso::jpg, gris_de_fondo}}; }
};

} // namespace zempa
