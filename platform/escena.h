#pragma once

#include "platform/medidas.h"
#include "platform/reloj.h"

#include <QImage>
#include <QRegion>

class QPainter;

namespace zempa {

constexpr auto periodo_fotograma = 16ms;

enum class boton_raton { ninguno, izquierdo, otro };

struct raton {
    QPointF punto;                            ///< In twips from the window's top-left corner.
    boton_raton boton = boton_raton::ninguno; ///< The button that went down or up.
    bool solo_izquierdo = false;              ///< The left button, and no other, is held.
};

/// Something on a scene. Its fields are plain data: the scene notices what a handler has changed.
/// By itself it paints nothing, and serves as a sensitive area.
class control {
public:
    explicit control(escena& dueña);
    control(const control&) = delete;
    control& operator=(const control&) = delete;
    virtual ~control();

    QRectF rect;
    bool visible = false;
    bool habilitado = true;
    QString pista; ///< The tooltip.

    /// The left button pressed and released inside the rectangle.
    std::function<void()> al_clic;
    /// A pressed control keeps the pointer until it is released, even if hidden meanwhile.
    std::function<void(const raton&)> al_pulsar, al_mover, al_soltar;

    /// Controls lie in the order of their making, within a layer; higher layers lie in front.
    void al_frente(int nueva_capa = 0);

protected:
    friend class escena;

    /// Takes note of the present look, and tells whether it differs from the last frame's.
    virtual bool renueva() { return false; }
    virtual void pinta(QPainter& /*pintor*/, const QRect& /*pixeles*/) {}

    escena& dueña;

private:
    int capa = 0;
    QRect mostrado;
};

/// Where a scene is shown.
class superficie {
public:
    virtual ~superficie() = default;
    /// Has that area painted in the next frame.
    virtual void invalida(const QRect& pixeles) = 0;
    /// Returns when the pending changes are on the screen.
    virtual void pinta_ya() = 0;
    virtual void pon_puntero(const QImage& icono) = 0;
    virtual void pon_titulo(const QString& titulo) = 0;
    virtual void retira() = 0;
};

/// The controls of one window: it paints them, finds the one under the pointer and hands it the mouse.
class escena {
public:
    escena(reloj& tiempo, QSizeF medida, double escala);
    escena(const escena&) = delete;
    escena& operator=(const escena&) = delete;
    virtual ~escena() = default;

    reloj& tiempo;
    QRgb fondo = color_negro;
    QImage puntero; ///< Null for the desktop's arrow.

    twips ancho() const { return medida.width(); }
    twips alto() const { return medida.height(); }
    QSizeF tamaño_interior() const { return medida; }
    QRectF interior() const { return {{}, medida}; }
    QRectF centrado(QSizeF tamaño) const;
    /// Real pixels per twip.
    double escala() const { return pixeles_por_twip; }
    QRect en_pixeles(const QRectF& rect) const;

    /// Back to front.
    const std::vector<control*>& controles() const { return pila; }
    control* control_en(QPointF punto) const;
    /// True while the left button is held on that control.
    bool pulsado(const control& c) const { return capturado == &c && pulsacion_izquierda; }

    /// Puts the changes made so far on the screen before it returns: for stimuli timed from their frame.
    void pinta_ya();
    /// For a control that changes only a part of itself.
    void invalida(const QRect& pixeles);
    /// Paints a hidden control off the screen, so that what it keeps for painting is made before it shows.
    void prepara(control& c);

    // The side that the surface drives.
    void enlaza(superficie* nueva);
    void redimensiona(QSizeF nueva_medida, double nueva_escala);
    void pulsa(const raton& evento);
    void mueve(const raton& evento);
    void suelta(const raton& evento);
    /// Ends a handler: whatever it has changed goes into the next frame.
    void confirma();
    void pinta(QPainter& pintor, const QRegion& zona);

protected:
    virtual void al_redimensionar() {}
    /// Runs once, after the first frame.
    virtual void al_mostrarse() {}

    superficie* soporte = nullptr;

private:
    friend class control;

    QSizeF medida;
    double pixeles_por_twip;
    std::vector<control*> pila;
    control* capturado = nullptr;
    bool pulsacion_izquierda = false;
    QRgb fondo_mostrado = color_negro;
    qint64 puntero_mostrado = 0;
    bool pintada = false;
    temporizador tras_primer_cuadro{*this, 0ms, una_vez, [this] { al_mostrarse(); }};
};

/// For `control::renueva`: keeps `actual` in `anterior`, and tells whether they differed.
template <class aspecto_t>
bool anota_cambio(aspecto_t& anterior, const aspecto_t& actual)
{
    const bool distinto = !(anterior == actual);
    anterior = actual;
    return distinto;
}

} // namespace zempa
