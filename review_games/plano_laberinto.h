#pragma once

#include "platform/azar.h"
#include "platform/medidas.h"

#include <array>
#include <vector>

namespace zempa {

constexpr int numero_de_bichos = 6;

struct ajustes_laberinto {
    int trazado = 1;    ///< 1..5
    int tamaño = 1;     ///< 1..3
    int apariencia = 1; ///< The end of the corridor that holds the exit, 1 or 2.
};

/// The geometry of one maze. It is fixed when the maze is built, whatever the toolbar says later.
class plano_laberinto {
public:
    plano_laberinto(QSizeF interior, const ajustes_laberinto& ajustes);

    std::vector<QRectF> paredes;
    QRectF salida;
    twips tamaño_bicho = 0;
    int bichos_en_juego = numero_de_bichos; ///< Those that start inside the window.

    /// The top-left corners at which the creatures start.
    std::array<QPointF, numero_de_bichos> sortea_puestos(azar& suerte) const;
    /// Brushing a wall is no collision. A wall at the window's edge has no end there to slip round.
    bool colision(const QRectF& bicho) const;

private:
    /// A coordinate that is fixed, or that a toss chooses.
    struct alternativa {
        alternativa(twips fija = 0) : valores{fija, fija} {}
        alternativa(twips una, twips otra) : valores{una, otra} {}
        std::array<twips, 2> valores;
    };
    /// One toss settles both coordinates.
    struct puesto {
        alternativa x, y;
    };

    void una_curva();
    void dos_curvas();
    void tres_curvas();
    void cuatro_curvas();
    void cinco_curvas();

    twips ancho, alto, ancho_pasillo;
    bool salida_al_principio;
    std::array<puesto, numero_de_bichos> puestos;
    std::array<int, numero_de_bichos> orden_de_sorteo{0, 1, 2, 3, 4, 5};
};

} // namespace zempa
