#pragma once

#include "platform/escena.h"

#include <future>

namespace zempa {

struct aspecto_rotulo {
    QString texto;
    QRgb color = color_blanco;
    twips letra = 240; ///< Its height; less when the text would not fit.
    bool negrita = true;
    Qt::Alignment alineacion = Qt::AlignCenter;

    bool operator==(const aspecto_rotulo&) const = default;
};

/// Draws the text wrapped into the rectangle.
void dibuja_texto(QPainter& pintor, const aspecto_rotulo& aspecto, const QRect& pixeles, double escala);

/// A text on a clear ground. Clicks go through it.
class control_rotulo : public control, public aspecto_rotulo {
public:
    enum class entrada { crece, desde_los_bordes, se_aleja };

    explicit control_rotulo(escena& dueña);

    /// Plays a title effect on the text; after `se_aleja` the text is gone.
    void anima(entrada efecto, std::function<void()> al_terminar = {});
    /// Draws the present text for its present place on another thread; the first painting waits for it.
    void dibuja_aparte();

private:
    struct animacion {
        entrada efecto;
        std::optional<instante> inicio; ///< Its first frame.
        std::function<void()> al_terminar;
    };

    /// Large letters are drawn as outlines, too slowly for every frame: a text is drawn once as a picture,
    /// which the frames of an effect only move and shrink.
    struct dibujo {
        aspecto_rotulo aspecto;
        QSize medida;
        double escala = 0;
        QRect lugar; ///< Of the picture within the label.
        /// The picture, then each at half the size of the one before, so that no shrinking skips pixels.
        std::vector<QImage> reducciones;
    };

    bool renueva() override;
    void pinta(QPainter& pintor, const QRect& pixeles) override;
    void avanza();
    double progreso() const;
    const dibujo& dibujado(QSize medida);
    static dibujo dibuja(const aspecto_rotulo& aspecto, QSize medida, double escala);
    void recuerda(dibujo nuevo);

    aspecto_rotulo ultimo;
    std::optional<animacion> en_curso;
    temporizador fotograma;
    /// The latest first: a title and the menu's own come back in turn.
    std::vector<dibujo> recientes;
    std::future<dibujo> por_llegar;
};

} // namespace zempa
