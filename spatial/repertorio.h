#pragma once

#include "platform/control_imagen.h"
#include "platform/recursos.h"

// What the puzzle and the symmetry window have in common.

namespace zempa {

/// A set of pictures, numbered from 1.
struct coleccion {
    tipo_recurso tipo;
    std::optional<QRgb> transparente;
    QStringList nombres;

    int total() const { return static_cast<int>(nombres.size()); }

    /// The picture, keyed and stretched to those real pixels once, so that turning it later is quick.
    QImage imagen(recursos& medios, int numero, QSize pixeles) const
    {
        return aspecto_imagen{medios.imagen(nombres.at(numero - 1), tipo), transparente}.captura(pixeles);
    }
};

/// What size step 1..4 leaves of the largest side: 1, 3/4, 1/2 or 1/4.
constexpr double fraccion_tamaño(int tamaño)
{
    return (5 - tamaño) / 4.0;
}

inline QStringList sonidos_respuesta(bool acierto)
{
    return acierto ? QStringList{"RAY", "tambor", "S_8"} : QStringList{"seconfunde", "ohoh", "SOUND25"};
}

} // namespace zempa
