#pragma once

#include "platform/escena.h"
#include "platform/imagenes.h"

#include <QLineF>
#include <future>

namespace zempa {

enum class ajuste { estirado, proporcional };

/// A line over a picture. Its ends and its width are fractions of the control, so a larger copy looks alike.
struct trazo {
    QLineF linea;
    double ancho = 0;
    QRgb color = color_negro;
    bool operator==(const trazo&) const = default;
};

struct marco_imagen {
    int ancho = 0; ///< In pixels of 15 twips, inside the control's edge.
    QRgb color = color_negro;
    bool filete = false; ///< A black line inside the frame sets it off from a picture of like colour.
    bool operator==(const marco_imagen&) const = default;
};

/// How a picture is shown. It is mirrored and flipped first, then turned.
struct aspecto_imagen {
    QImage contenido;
    std::optional<QRgb> transparente; ///< Refers to the picture's own colours, before `colores`.
    paleta colores;
    bool espejo = false;
    bool invertida = false;
    int giros = 0; ///< Quarter turns anticlockwise.
    ajuste encaje = ajuste::estirado;
    std::vector<trazo> trazos;

    bool operator==(const aspecto_imagen&) const = default;

    /// The picture as it would be displayed in that many real pixels.
    QImage captura(QSize pixeles) const;
};

class control_imagen : public control, public aspecto_imagen {
public:
    using control::control;

    marco_imagen marco;

    /// Shows another picture, without the lines drawn over the last one.
    void carga(const QImage& nueva);
    /// The same with a picture that `lectura` makes on another thread, which also scales it there for the
    /// control's present place and look; the control's first painting waits for it.
    void carga_aparte(std::function<QImage()> lectura);
    aspecto_imagen& aspecto() { return *this; }

private:
    bool renueva() override;
    void pinta(QPainter& pintor, const QRect& pixeles) override;

    aspecto_imagen ultimo;
    marco_imagen ultimo_marco;
    QImage a_escala;
    /// The look with the picture read, and the picture as it shows at the size that was foreseen.
    std::future<std::pair<aspecto_imagen, QImage>> por_llegar;
};

} // namespace zempa
