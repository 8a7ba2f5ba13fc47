/*
 * Puts a `ventana` on the screen as a Qt dialog and carries events in and drawing out. Three units
 * meet here: Qt's logical pixels, the device pixels in which the scene is drawn, and the twips in
 * which `contenido` places its controls; a border drawn by the window itself shifts the scene by
 * `borde`. Mouse and keys go through `event` to `contenido`, which answers through the
 * `superficie` functions. What it invalidates gathers in `pendiente` until `paintEvent` draws it.
 * `contenido` must outlive this object, whose destructor still calls it.
 */
#include "platform/qt/superficie_qt.h"

#include "platform/qt/dialogos.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <array>

namespace zempa {

namespace {

using estilo = marco_ventana::estilo;

// Tab and the arrows right and down fold into one step forward, their opposites into one step
// back, and both Enter keys into one. A key without a meaning still arrives, as `otra`.
tecla tecla_de(int codigo)
{
    switch (codigo) {
    case Qt::Key_F1: return tecla::f1;
    case Qt::Key_F2: return tecla::f2;
    case Qt::Key_F3: return tecla::f3;
    case Qt::Key_F4: return tecla::f4;
    case Qt::Key_F5: return tecla::f5;
    case Qt::Key_Escape: return tecla::escape;
    case Qt::Key_Space: return tecla::espacio;
    case Qt::Key_Return:
    case Qt::Key_Enter: return tecla::intro;
    case Qt::Key_Pause: return tecla::pausa;
    case Qt::Key_Tab:
    case Qt::Key_Right:
    case Qt::Key_Down: return tecla::siguiente;
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Up: return tecla::anterior;
    default: return tecla::otra;
    }
}

// Rounds outwards, so no partly covered pixel is lost: a start of 1 and a width of 3, times 1.5,
// span 1.5 to 6 and become 1 to 6.
QRect escalado(const QRect& rect, double factor)
{
    return QTransform::fromScale(factor, factor).mapRect(QRectF(rect)).toAlignedRect();
}

/// The raised edge of a dialog's fixed border, from the outside in: the lit side, then the shaded one.
constexpr std::array<std::pair<QRgb, QRgb>, 3> bandas_de_un_dialogo{
    {{qRgb(192, 192, 192), qRgb(0, 0, 0)},
     {qRgb(255, 255, 255), qRgb(128, 128, 128)},
     {qRgb(192, 192, 192), qRgb(192, 192, 192)}}};

// Each pass draws one ring `banda` thick and moves inwards by as much. The shaded sides come
// second and so win the two corners they share with the lit ones. The + 1 is there because
// `right()` and `bottom()` of a QRect are its last pixel, not the one after it.
void pinta_borde(QPainter& pintor, QRect fuera, int banda)
{
    for (const auto& [luz, sombra] : bandas_de_un_dialogo) {
        pintor.fillRect(fuera.left(), fuera.top(), fuera.width(), banda, QColor(luz));
        pintor.fillRect(fuera.left(), fuera.top(), banda, fuera.height(), QColor(luz));
        pintor.fillRect(fuera.left(), fuera.bottom() - banda + 1, fuera.width(), banda, QColor(sombra));
        pintor.fillRect(fuera.right() - banda + 1, fuera.top(), banda, fuera.height(), QColor(sombra));
        fuera.adjust(banda, banda, -banda, -banda);
    }
}

} // namespace

superficie_qt::superficie_qt(ventana& contenido, QWidget* padre) : QDialog(padre), contenido(contenido)
{
    // Qt no longer clears the background, so `paintEvent` has to cover all it is asked for, border
    // included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    switch (contenido.marco.tipo) {
    case estilo::pantalla_completa:
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setGeometry(screen()->geometry());
        setWindowState(Qt::WindowFullScreen);
        break;
    case estilo::maximizada:
        setWindowFlags(Qt::Window | solo_titulo_y_cierre);
        setGeometry(screen()->availableGeometry());
        setWindowState(Qt::WindowMaximized);
        break;
    case estilo::fija:
    case estilo::cartel:
        if (contenido.marco.tipo == estilo::fija) {
            setWindowFlags(Qt::Dialog | solo_titulo_y_cierre);
        } else {
            // Its border is its own, the same on every desktop: few window managers draw one without a title.
            setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
            // The scale is in device pixels per twip, and Qt wants logical ones. If
            // `twips_por_pixel * escala` is 3 and the ratio 2, 1.5 rounds to a band of 2, and
            // three bands give a border of 6. At least 1, so that the border never vanishes.
            banda = std::max(1, qRound(twips_por_pixel * contenido.escala() / devicePixelRatio()));
            borde = bandas_de_un_dialogo.size() * banda;
        }
        setFixedSize(escalado(contenido.en_pixeles(contenido.interior()), 1 / devicePixelRatio()).size() +
                     2 * QSize(borde, borde));
        // After `setFixedSize`, since `rect()` must already have its final size to be centred.
        move(screen()->geometry().center() - rect().center());
        break;
    }
    setWindowTitle(contenido.marco.titulo);
    // Last, when flags, size and title are set: from here on `contenido` can call back.
    contenido.enlaza(this);
}

superficie_qt::~superficie_qt()
{
    // `contenido` lives on and must not keep a pointer to a surface that is gone.
    contenido.enlaza(nullptr);
}

void superficie_qt::invalida(const QRect& pixeles)
{
    // Arrives in device pixels of the scene, and leaves in logical pixels of the window, border
    // included.
    const QRect zona = escalado(pixeles, 1 / devicePixelRatio()).translated(borde, borde);
    pendiente += zona;
    update(zona);
}

void superficie_qt::pinta_ya()
{
    // Draws at once what `update` would leave for the event loop; `paintEvent` takes it out of
    // `pendiente`.
    repaint(pendiente);
}

void superficie_qt::pon_puntero(const QImage& icono)
{
    if (icono.isNull()) {
        unsetCursor();
        return;
    }
    // In device pixels, which the ratio set below tells Qt: 32 pixels at a factor of 1.5 become
    // 48, shown as 24 logical ones on a screen of ratio 2.
    const int lado = qRound(icono.width() * twips_por_pixel * contenido.escala());
    QPixmap dibujo = QPixmap::fromImage(icono.scaledToWidth(lado, Qt::SmoothTransformation));
    dibujo.setDevicePixelRatio(devicePixelRatio());
    setCursor(QCursor(dibujo));
}

QPointF superficie_qt::en_twips(QPointF posicion) const
{
    // The half aims at the middle of the device pixel. At ratio 1, a scale of 0.1 and no border, x
    // = 10 gives 10.5 / 0.1 = 105 twips. With a border of 3, x = 1 gives -15, which is held at 0
    // below.
    const QPointF twips =
        ((posicion - QPointF(borde, borde)) * devicePixelRatio() + QPointF(0.5, 0.5)) / contenido.escala();
    if (borde == 0)
        return twips;
    // A click on the border is a click on the window, as on its nearest point.
    const QSizeF medida = contenido.tamaño_interior();
    return {std::clamp(twips.x(), 0.0, medida.width() - 1), std::clamp(twips.y(), 0.0, medida.height() - 1)};
}

raton superficie_qt::traduce(const QMouseEvent& evento) const
{
    // `button()` is the one that caused the event, none for a move; `buttons()` are those still
    // down. The last field is therefore true only while the left one is held alone, and false on
    // its own release.
    const boton_raton boton = evento.button() == Qt::NoButton     ? boton_raton::ninguno
                              : evento.button() == Qt::LeftButton ? boton_raton::izquierdo
                                                                  : boton_raton::otro;
    return {en_twips(evento.position()), boton, evento.buttons() == Qt::LeftButton};
}

void superficie_qt::muestra_pista(const QHelpEvent& evento)
{
    // The control's rectangle goes along so that the tip disappears when the pointer leaves it.
    if (const control* debajo = contenido.control_en(en_twips(evento.pos())))
        QToolTip::showText(
            evento.globalPos(), debajo->pista, this,
            escalado(contenido.en_pixeles(debajo->rect), 1 / devicePixelRatio()).translated(borde, borde));
}

bool superficie_qt::event(QEvent* evento)
{
    // Once closed, `contenido` gets no more input; Qt handles what is left.
    if (contenido.cerrada())
        return QDialog::event(evento);
    switch (evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: contenido.pulsa(traduce(*static_cast<QMouseEvent*>(evento))); break;
    case QEvent::MouseMove: contenido.mueve(traduce(*static_cast<QMouseEvent*>(evento))); break;
    case QEvent::MouseButtonRelease: contenido.suelta(traduce(*static_cast<QMouseEvent*>(evento))); break;
    case QEvent::ToolTip: muestra_pista(*static_cast<QHelpEvent*>(evento)); break;
    case QEvent::KeyPress:
        // A held Esc must not close one window after another.
        if (const auto* pulsacion = static_cast<QKeyEvent*>(evento); !pulsacion->isAutoRepeat())
            contenido.teclea(tecla_de(pulsacion->key()));
        break;
    default: return QDialog::event(evento);
    }
    // Handled here, keys never reach QDialog, which would close on Esc by itself and move the
    // focus on Tab. Repeated presses are swallowed too.
    return true;
}

void superficie_qt::closeEvent(QCloseEvent* evento)
{
    // `contenido` decides, and the window closes only if it is closed afterwards; otherwise the
    // request is dropped and the window stays.
    contenido.pide_cierre();
    if (contenido.cerrada())
        QDialog::closeEvent(evento);
    else
        evento->ignore();
}

void superficie_qt::paintEvent(QPaintEvent* evento)
{
    // Before drawing, so that whatever is invalidated while `pinta` runs stays pending.
    pendiente -= evento->region();
    QPainter pintor(this);
    if (borde > 0)
        pinta_borde(pintor, rect(), banda);
    QRegion zona;
    const QRect escena_a_la_vista({}, size() - 2 * QSize(borde, borde));
    // From window to scene: shifted by the border, cut to the scene so that the border is not
    // asked of `contenido`, then taken to device pixels.
    for (const QRect& trozo : evento->region().translated(-borde, -borde) & escena_a_la_vista)
        zona += escalado(trozo, devicePixelRatio());
    pintor.translate(borde, borde);
    // Undoes the ratio that Qt applies to the painter, so that one unit is one device pixel. It
    // follows the shift, which is in logical pixels.
    pintor.scale(1 / devicePixelRatio(), 1 / devicePixelRatio());
    contenido.pinta(pintor, zona);
}

void superficie_qt::resizeEvent(QResizeEvent* /*evento*/)
{
    // A window of 206 by 106 with a border of 3 leaves 200 by 100, which at ratio 2 are 400 by 200
    // device pixels.
    const QSizeF pixeles = QSizeF(size() - 2 * QSize(borde, borde)) * devicePixelRatio();
    const QSizeF medida = contenido.tamaño_interior();
    // A running activity keeps its layout, whatever room the window system gives it.
    if (contenido.marco.tipo == estilo::maximizada)
        contenido.redimensiona(pixeles / escala_de(pixeles), escala_de(pixeles));
    else
        contenido.redimensiona(medida, escala_de(pixeles, medida));
}

} // namespace zempa
