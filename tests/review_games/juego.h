#pragma once

#include "platform/control_imagen.h"
#include "tests/support/banco.h"

namespace zempa {

/// The games by their number in the catalogue.
enum : int { juego_asomate = 1, juego_laberintos, juego_huellas, juego_marcianos };

struct juego : testing::Test, banco {
    juego() : banco(juegos()) {}

    std::vector<control_imagen*> imagenes() const { return visibles<control_imagen>(); }
    QStringList nombres() const
    {
        QStringList lista;
        for (const control_imagen* imagen : imagenes())
            lista << nombre_de(imagen->contenido);
        return lista;
    }
    /// The painted colour at a place given in twips.
    QRgb color_en(QPointF punto) const { return captura().pixel((punto * actual().escala()).toPoint()); }
};

} // namespace zempa
