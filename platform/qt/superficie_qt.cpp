#include "platform/qt/superficie_qt.h"

#include "platform/qt/dialogos.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

namespace zempa {

namespace {

using estilo = marco_ventana::estilo;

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

QRect escalado(const QRect& rect, double factor)
{
    return QTransform::fromScale(factor, factor).mapRect(QRectF(rect)).toAlignedRect();
}

} // namespace

superficie_qt::superficie_qt(ventana& contenido, QWidget* padre) : QDialog(padre), contenido(contenido)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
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
        setWindowFlags(Qt::Dialog | (contenido.marco.tipo == estilo::fija ? solo_titulo_y_cierre
                                                                          : Qt::FramelessWindowHint));
        setFixedSize(escalado(contenido.en_pixeles(contenido.interior()), 1 / devicePixelRatio()).size());
        move(screen()->geometry().center() - rect().center());
        break;
    }
    setWindowTitle(contenido.marco.titulo);
    contenido.enlaza(this);
}

superficie_qt::~superficie_qt()
{
    contenido.enlaza(nullptr);
}

void superficie_qt::invalida(const QRect& pixeles)
{
    const QRect zona = escalado(pixeles, 1 / devicePixelRatio());
    pendiente += zona;
    update(zona);
}

void superficie_qt::pinta_ya()
{
    repaint(pendiente);
}

void superficie_qt::pon_puntero(const QImage& icono)
{
    if (icono.isNull()) {
        unsetCursor();
        return;
    }
    const int lado = qRound(icono.width() * twips_por_pixel * contenido.escala());
    QPixmap dibujo = QPixmap::fromImage(icono.scaledToWidth(lado, Qt::SmoothTransformation));
    dibujo.setDevicePixelRatio(devicePixelRatio());
    setCursor(QCursor(dibujo));
}

QPointF superficie_qt::en_twips(QPointF posicion) const
{
    return (posicion * devicePixelRatio() + QPointF(0.5, 0.5)) / contenido.escala();
}

raton superficie_qt::traduce(const QMouseEvent& evento) const
{
    const boton_raton boton = evento.button() == Qt::NoButton     ? boton_raton::ninguno
                              : evento.button() == Qt::LeftButton ? boton_raton::izquierdo
                                                                  : boton_raton::otro;
    return {en_twips(evento.position()), boton, evento.buttons() == Qt::LeftButton};
}

void superficie_qt::muestra_pista(const QHelpEvent& evento)
{
    if (const control* debajo = contenido.control_en(en_twips(evento.pos())))
        QToolTip::showText(evento.globalPos(), debajo->pista, this,
                           escalado(contenido.en_pixeles(debajo->rect), 1 / devicePixelRatio()));
}

bool superficie_qt::event(QEvent* evento)
{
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
    return true;
}

void superficie_qt::closeEvent(QCloseEvent* evento)
{
    contenido.pide_cierre();
    if (contenido.cerrada())
        QDialog::closeEvent(evento);
    else
        evento->ignore();
}

void superficie_qt::paintEvent(QPaintEvent* evento)
{
    pendiente -= evento->region();
    QRegion zona;
    for (const QRect& trozo : evento->region())
        zona += escalado(trozo, devicePixelRatio());
    QPainter pintor(this);
    pintor.scale(1 / devicePixelRatio(), 1 / devicePixelRatio());
    contenido.pinta(pintor, zona);
}

void superficie_qt::resizeEvent(QResizeEvent* /*evento*/)
{
    const QSizeF pixeles = QSizeF(size()) * devicePixelRatio();
    const QSizeF medida = contenido.tamaño_interior();
    // A running activity keeps its layout, whatever room the window system gives it.
    if (contenido.marco.tipo == estilo::maximizada)
        contenido.redimensiona(pixeles / escala_de(pixeles), escala_de(pixeles));
    else
        contenido.redimensiona(medida, escala_de(pixeles, medida));
}

} // namespace zempa
