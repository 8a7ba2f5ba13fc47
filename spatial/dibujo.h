#pragma once

#include "activity/ventana_actividad.h"
#include "platform/control_lienzo.h"

namespace zempa {

/// Painting with the mouse on the whole screen: freely, after a model, or over an outline.
class dibujo : public ventana_actividad {
public:
    explicit dibujo(const apertura& datos);

private:
    /// The values of `dificultad`.
    enum class tarea { libre = 1, copia, relleno };

    void al_activar() override;
    void al_teclear(tecla pulsada) override;

    void coloca_botones();
    QRgb tinta(int entrada) const;
    QImage modelo();
    void prepara_lienzo();
    void limpia_lienzo();
    void muestra_modelo();

    void pinta_punto(const raton& evento);
    void cambia_ancho(int pixeles);
    void cambia_color();
    void borra_dibujo();
    void cambia_fondo();
    void guarda_dibujo();
    void repite_sonido();

    const tarea modo;
    int ancho_trazo = 50; ///< In pixels of 15 twips.
    int color_trazo = 1;
    int color_fondo = 6;
    QString rotulo_fondo; ///< COLOR has no caption until it is used.
    int modelo_actual = 1;
    QImage contorno; ///< The outline to colour in, as large as it is shown.
    bool ha_pintado = false;
    bool ha_borrado = false;

    control_lienzo lienzo{*this};
    control_boton boton_mas{*this};
    control_boton boton_menos{*this};
    control_forma boton_color{*this};
    control_boton boton_borrar{*this};
};

} // namespace zempa
