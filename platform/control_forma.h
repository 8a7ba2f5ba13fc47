#pragma once

#include "platform/escena.h"
#include "platform/transiciones.h"

#include <array>

namespace zempa {

enum class figura { rectangulo, cuadrado, circulo, triangulo, estrella };

struct aspecto_forma {
    figura tipo = figura::rectangulo;
    QRgb relleno = color_blanco;
    QImage
        textura; ///< Tiled in place of `relleno`, at one of its pixels per real pixel of a 1080-line screen.
    double borde = 0; ///< In pixels of 15 twips, inside the figure.
    QRgb color_borde = color_blanco;

    bool operator==(const aspecto_forma&) const = default;
};

/// A filled or outlined figure. Changes show at once, unless `presenta` is called with them.
class control_forma : public control, public aspecto_forma {
public:
    explicit control_forma(escena& dueña);

    /// Shows the present look through a transition of about 50 × `retardo` ms, from the last frame's look
    /// if the figure stood in the same place, else from nothing. It replaces a running transition.
    void presenta(efecto nuevo, int retardo);
    /// The effect of the running transition.
    std::optional<efecto> efecto_en_curso() const;

private:
    struct transicion {
        efecto tipo;
        instante inicio;
        milisegundos duracion;
        std::optional<aspecto_forma> origen;
        bool avanzada = true;
        QImage cuadro, destino; ///< Made at the first painting, over `reserva`.
    };

    bool renueva() override;
    void pinta(QPainter& pintor, const QRect& pixeles) override;
    void avanza();
    QImage retrato(const std::optional<aspecto_forma>& aspecto, QSize pixeles,
                   std::vector<QRgb>& memoria) const;

    aspecto_forma ultimo;
    QRectF ultimo_rect;
    std::optional<transicion> en_curso;
    /// It outlasts a transition: fresh memory for a full screen would delay the first frame by 30 ms.
    std::array<std::vector<QRgb>, 2> reserva;
    temporizador fotograma;
};

} // namespace zempa
