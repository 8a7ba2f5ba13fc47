#include "platform/control_rotulo.h"

#include <QPainter>

namespace zempa {

namespace {

constexpr auto duracion_efecto = 500ms;

} // namespace

void dibuja_texto(QPainter& pintor, const aspecto_rotulo& aspecto, const QRect& pixeles, double escala)
{
    const int modo = static_cast<int>(aspecto.alineacion) | Qt::TextWordWrap;
    QFont letra("DejaVu Sans");
    letra.setBold(aspecto.negrita);
    for (int alto = std::max(1, qRound(aspecto.letra * escala)); alto > 0; alto = alto * 15 / 16) {
        letra.setPixelSize(alto);
        const QSize ocupa = QFontMetrics(letra).boundingRect(pixeles, modo, aspecto.texto).size();
        if (ocupa.width() <= pixeles.width() && ocupa.height() <= pixeles.height())
            break;
    }
    pintor.setFont(letra);
    pintor.setPen(QColor(aspecto.color));
    pintor.drawText(pixeles, modo, aspecto.texto);
}

control_rotulo::control_rotulo(escena& dueña)
    : control(dueña), fotograma(dueña, periodo_fotograma, repetido, [this] { avanza(); })
{
    habilitado = false;
}

void control_rotulo::anima(entrada efecto, std::function<void()> al_terminar)
{
    en_curso = animacion{efecto, dueña.tiempo.ahora(), std::move(al_terminar)};
    fotograma.activa();
}

void control_rotulo::avanza()
{
    dueña.invalida(dueña.en_pixeles(rect));
    if (dueña.tiempo.ahora() - en_curso->inicio < duracion_efecto)
        return;
    fotograma.para();
    const animacion acabada = *std::exchange(en_curso, std::nullopt);
    if (acabada.efecto == entrada::se_aleja)
        texto.clear();
    if (acabada.al_terminar)
        acabada.al_terminar();
}

bool control_rotulo::renueva()
{
    return anota_cambio<aspecto_rotulo>(ultimo, *this);
}

void control_rotulo::pinta(QPainter& pintor, const QRect& pixeles)
{
    if (en_curso) {
        const double t = std::min(1.0, 1.0 * (dueña.tiempo.ahora() - en_curso->inicio) / duracion_efecto);
        if (en_curso->efecto == entrada::desde_los_bordes) {
            QRect tapado({}, pixeles.size() * (1 - t));
            tapado.moveCenter(pixeles.center());
            pintor.setClipRegion(QRegion(pixeles) - tapado, Qt::IntersectClip);
        } else {
            const double factor = en_curso->efecto == entrada::crece ? t * (2 - t) : 1 - t * t;
            pintor.translate(pixeles.center() * (1 - factor));
            pintor.scale(factor, factor);
        }
    }
    dibuja_texto(pintor, ultimo, pixeles, dueña.escala());
}

} // namespace zempa
