#pragma once

#include "platform/escena.h"

namespace zempa {

/// A push button with a picture (whose white is see-through) and, under it, a caption.
class control_boton : public control {
public:
    using control::control;

    QImage icono;
    std::function<QString()> rotulo; ///< Asked for at every frame, so it never shows a stale value.
    QRgb cara = qRgb(224, 224, 224);
    bool enfocado = false;

private:
    struct aspecto {
        QImage icono;
        QString texto;
        QRgb cara = 0;
        bool enfocado = false;
        bool hundido = false;
        bool operator==(const aspecto&) const = default;
    };

    bool renueva() override;
    void pinta(QPainter& pintor, const QRect& pixeles) override;
    void dibuja(QPainter& pintor, const QRect& pixeles);
    void pinta_cara(QPainter& pintor, const QRectF& caja, double pixel) const;

    aspecto ultimo;
    /// A menu changes all its buttons at once, so each keeps its look as a picture.
    QImage dibujado;
    QImage icono_a_escala; ///< The picture that `escalado` was made of.
    QImage escalado;
};

} // namespace zempa
