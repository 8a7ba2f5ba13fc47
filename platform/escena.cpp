/*
 * Keeps a window's controls in a stack sorted by layer, hands them the mouse and has changed areas
 * repainted. Handlers alter plain fields; confirma compares these with what was last noted and
 * invalidates what differs, and pinta later draws from the noted places and background. The mouse
 * methods, redimensiona and pinta_ya run confirma themselves; a change made outside them waits for
 * the next call.
 */
#include "platform/escena.h"

#include <QPainter>
#include <utility>

namespace zempa {

control::control(escena& dueña) : dueña(dueña)
{
    al_frente();
}

control::~control()
{
    // The scene holds bare pointers, so a control must leave both the stack and the capture before
    // it goes.
    std::erase(dueña.pila, this);
    dueña.invalida(mostrado);
    if (dueña.capturado == this)
        dueña.capturado = nullptr;
}

void control::al_frente(int nueva_capa)
{
    capa = nueva_capa;
    std::erase(dueña.pila, this);
    // Goes in after its equals: with layers 0, 0, 1 in the stack, a control of layer 0 lands at
    // index 2, in front of the other two zeros.
    dueña.pila.insert(std::ranges::upper_bound(dueña.pila, capa, {}, &control::capa), this);
    dueña.invalida(mostrado);
}

escena::escena(reloj& tiempo, QSizeF medida, double escala)
    : tiempo(tiempo), medida(medida), pixeles_por_twip(escala)
{
}

QRectF escena::centrado(QSizeF tamaño) const
{
    return {{(ancho() - tamaño.width()) / 2, (alto() - tamaño.height()) / 2}, tamaño};
}

QRect escena::en_pixeles(const QRectF& rect) const
{
    // The size is rounded apart from the place, so that a moving picture need not be scaled again.
    return {(rect.topLeft() * escala()).toPoint(), (rect.size() * escala()).toSize()};
}

control* escena::control_en(QPointF punto) const
{
    const auto hallado = std::find_if(pila.rbegin(), pila.rend(), [&](const control* c) {
        return c->visible && c->habilitado && c->rect.contains(punto);
    });
    return hallado == pila.rend() ? nullptr : *hallado;
}

void escena::pinta_ya()
{
    confirma();
    if (soporte)
        soporte->pinta_ya();
}

void escena::invalida(const QRect& pixeles)
{
    if (soporte && !pixeles.isEmpty())
        soporte->invalida(pixeles);
}

void escena::enlaza(superficie* nueva)
{
    soporte = nueva;
}

void escena::redimensiona(QSizeF nueva_medida, double nueva_escala)
{
    medida = nueva_medida;
    pixeles_por_twip = nueva_escala;
    al_redimensionar();
    confirma();
}

namespace {

/// Calls a copy of the handler, which may replace itself or destroy its control.
template <class... argumentos_t>
void avisa(const std::function<void(argumentos_t...)>& manejador, const auto&... argumentos)
{
    if (const auto copia = manejador)
        copia(argumentos...);
}

} // namespace

void escena::pulsa(const raton& evento)
{
    const bool izquierdo = evento.boton == boton_raton::izquierdo;
    // While the left button is held, a press of another button goes to the control already
    // captured instead of choosing a new one.
    if (izquierdo || !pulsacion_izquierda) {
        capturado = control_en(evento.punto);
        pulsacion_izquierda = izquierdo;
    }
    if (capturado)
        avisa(capturado->al_pulsar, evento);
    confirma();
}

void escena::mueve(const raton& evento)
{
    if (const control* destino = capturado ? capturado : control_en(evento.punto))
        avisa(destino->al_mover, evento);
    confirma();
}

void escena::suelta(const raton& evento)
{
    if (pulsacion_izquierda && evento.boton != boton_raton::izquierdo)
        return;
    if (capturado)
        avisa(capturado->al_soltar, evento);
    const bool izquierdo = std::exchange(pulsacion_izquierda, false);
    // Read only after al_soltar, which may have destroyed the control: its destructor clears
    // capturado, and so no click follows.
    const control* soltado = std::exchange(capturado, nullptr);
    if (soltado && izquierdo && soltado->visible && soltado->habilitado &&
        soltado->rect.contains(evento.punto)) {
        confirma(); // The click may open another window: a button must not stay sunken behind it.
        avisa(soltado->al_clic);
    }
    confirma();
}

void escena::confirma()
{
    for (control* c : pila) {
        const QRect lugar = c->visible ? en_pixeles(c->rect) : QRect();
        // renueva stands first so that it runs even for a control that has moved; otherwise its
        // new look would be noted a pass late. It must not add, remove or reorder controls, since
        // this loop is walking the stack.
        if (c->renueva() || lugar != c->mostrado) {
            invalida(std::exchange(c->mostrado, lugar));
            invalida(lugar);
        }
    }
    if (anota_cambio(fondo_mostrado, fondo))
        invalida(en_pixeles(interior()));
    // Without a surface the change is not noted, so the pointer is still sent once there is one.
    if (soporte && anota_cambio(puntero_mostrado, puntero.cacheKey()))
        soporte->pon_puntero(puntero);
}

namespace {

constexpr QPainter::RenderHints suavizado = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;

} // namespace

void escena::prepara(control& c)
{
    confirma();
    const QRect lugar = en_pixeles(c.rect);
    QImage lienzo(lugar.size(), QImage::Format_ARGB32_Premultiplied);
    if (lienzo.isNull())
        return;
    QPainter pintor(&lienzo);
    pintor.setRenderHints(suavizado);
    pintor.translate(-lugar.topLeft());
    // The picture itself is dropped; what counts is whatever the control keeps from painting at
    // this size.
    c.pinta(pintor, lugar);
}

void escena::pinta(QPainter& pintor, const QRegion& zona)
{
    for (const QRect& trozo : zona)
        pintor.fillRect(trozo, QColor(fondo_mostrado));
    pintor.setRenderHints(suavizado);
    for (control* c : pila) {
        if (c->mostrado.isEmpty() || !zona.intersects(c->mostrado))
            continue;
        pintor.save();
        pintor.setClipRect(c->mostrado, Qt::IntersectClip);
        c->pinta(pintor, c->mostrado);
        pintor.restore();
    }
    // Only the first frame arms the timer that runs al_mostrarse.
    if (!std::exchange(pintada, true))
        tras_primer_cuadro.activa();
}

} // namespace zempa
