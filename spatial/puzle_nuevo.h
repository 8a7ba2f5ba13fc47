#pragma once

#include "activity/ventana_actividad.h"
#include "platform/control_imagen.h"

namespace zempa {

/// The puzzle: a picture is shown whole, then as square pieces that the child turns and swaps back.
class puzle_nuevo : public ventana_actividad {
public:
    explicit puzle_nuevo(const apertura& datos);

private:
    /// The values of `dificultad`.
    enum class desorden { giros = 1, posiciones, ambos };

    /// Piece k shows cell k of the picture, in reading order, and is at home on grid place k.
    struct pieza : control_imagen {
        using control_imagen::control_imagen;
        int casilla = 0;
    };

    void al_activar() override { monta_puzle(); }
    void al_aplicar() override { siguiente_imagen(); }
    void al_alternar_barra() override;

    QRectF tablero(int paso) const;
    void coloca_botones();
    void siguiente_imagen();
    void monta_puzle();
    void muestra_modelo();
    void oculta_modelo();
    void muestra_piezas(bool visibles);
    void alterna_modelo();
    void pon_modo(bool mover);

    void pulsa_pieza(pieza& pulsada);
    void gira_pieza(pieza& pulsada);
    void mueve_pieza(pieza& pulsada);
    static void intercambia(pieza& una, pieza& otra);
    bool completo() const;
    void comprueba_respuesta();

    const int por_lado;
    int tamaño;
    int tipo_dibujo;

    int imagen_actual = 1;
    desorden nivel = desorden::giros; ///< That of the puzzle on the screen, whatever the toolbar says since.
    bool modo_mover = false;
    bool puzle_resuelto = false;
    pieza* primera_pieza = nullptr; ///< Selected for a swap; it stays so from one picture to the next.

    control_imagen modelo{*this};
    std::deque<pieza> piezas;
    control_imagen boton_responde{*this};
    control_imagen boton_modo{*this};
};

} // namespace zempa
