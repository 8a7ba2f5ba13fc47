/*
 * Shows a text as large as its place allows, and lets it enter or leave with an effect. Drawing
 * text is kept apart from painting it: `dibuja` makes a picture with ever smaller copies,
 * `dibujado` finds or makes the one for the present look, and `pinta` places it. `dibuja_aparte`
 * prepares one ahead on another thread. An effect is driven by a timer through `avanza`, and its
 * clock starts at the first painting or tick, whichever comes first.
 */
#include "platform/control_rotulo.h"

#include <QPainter>
#include <cmath>

namespace zempa {

namespace {

constexpr auto duracion_efecto = 500ms;
constexpr size_t dibujos_guardados = 2;

int modo_de(const aspecto_rotulo& aspecto)
{
    return static_cast<int>(aspecto.alineacion) | Qt::TextWordWrap;
}

QFont letra_que_cabe(const aspecto_rotulo& aspecto, const QRect& pixeles, double escala)
{
    QFont letra("DejaVu Sans");
    letra.setBold(aspecto.negrita);
    // Each try is about a sixteenth smaller: 40, 37, 34, 31. Whole-number division always takes
    // off at least one, and after 1 comes 0, so the loop ends with a letter of 1 pixel at worst.
    for (int alto = std::max(1, qRound(aspecto.letra * escala)); alto > 0; alto = alto * 15 / 16) {
        letra.setPixelSize(alto);
        const QSize ocupa = QFontMetrics(letra).boundingRect(pixeles, modo_de(aspecto), aspecto.texto).size();
        if (ocupa.width() <= pixeles.width() && ocupa.height() <= pixeles.height())
            break;
    }
    return letra;
}

} // namespace

void dibuja_texto(QPainter& pintor, const aspecto_rotulo& aspecto, const QRect& pixeles, double escala)
{
    pintor.setFont(letra_que_cabe(aspecto, pixeles, escala));
    pintor.setPen(QColor(aspecto.color));
    pintor.drawText(pixeles, modo_de(aspecto), aspecto.texto);
}

control_rotulo::control_rotulo(escena& dueña)
    : control(dueña), fotograma(dueña, periodo_fotograma, repetido, [this] { avanza(); })
{
    habilitado = false;
}

void control_rotulo::anima(entrada efecto, std::function<void()> al_terminar)
{
    // An effect already running is replaced, and its `al_terminar` is not called.
    en_curso = animacion{efecto, std::nullopt, std::move(al_terminar)};
    dueña.invalida(dueña.en_pixeles(rect));
    fotograma.activa();
}

void control_rotulo::avanza()
{
    // A label that is not painted still ends its effect on time.
    if (!en_curso->inicio)
        en_curso->inicio = dueña.tiempo.ahora();
    dueña.invalida(dueña.en_pixeles(rect));
    if (dueña.tiempo.ahora() - *en_curso->inicio < duracion_efecto)
        return;
    fotograma.para();
    // The effect is taken out before the callback runs, so the callback can start another one. A
    // text that has moved away is cleared first, or it would show again in full.
    const animacion acabada = *std::exchange(en_curso, std::nullopt);
    if (acabada.efecto == entrada::se_aleja)
        texto.clear();
    if (acabada.al_terminar)
        acabada.al_terminar();
}

double control_rotulo::progreso() const
{
    return std::min(1.0, 1.0 * (dueña.tiempo.ahora() - en_curso->inicio.value()) / duracion_efecto);
}

bool control_rotulo::renueva()
{
    return anota_cambio<aspecto_rotulo>(ultimo, *this);
}

const control_rotulo::dibujo& control_rotulo::dibujado(QSize medida)
{
    // This waits if the thread is still drawing. The result goes through the same search as the
    // rest, so one made for another text, size or scale is not shown.
    if (por_llegar.valid())
        recuerda(por_llegar.get());
    const auto hallado = std::ranges::find_if(recientes, [&](const dibujo& d) {
        return d.aspecto == ultimo && d.medida == medida && d.escala == dueña.escala();
    });
    if (hallado != recientes.end()) {
        // The latest used moves to the front, so `recuerda` drops the other. The reference
        // returned holds until the next call that reorders or adds.
        std::rotate(recientes.begin(), hallado, hallado + 1);
        return recientes.front();
    }
    recuerda(dibuja(ultimo, medida, dueña.escala()));
    return recientes.front();
}

control_rotulo::dibujo control_rotulo::dibuja(const aspecto_rotulo& aspecto, QSize medida, double escala)
{
    const QRect caja({}, medida);
    const QFont letra = letra_que_cabe(aspecto, caja, escala);
    // Room for the strokes that reach beyond the letters' boxes.
    const int margen = letra.pixelSize() / 4 + 1;
    // The picture covers just the text and its margin, cut to the label's box; `lugar` remembers
    // where it belongs.
    const QRect ocupa = QFontMetrics(letra)
                            .boundingRect(caja, modo_de(aspecto), aspecto.texto)
                            .adjusted(-margen, -margen, margen, margen) &
                        caja;
    QImage imagen(ocupa.size(), QImage::Format_ARGB32_Premultiplied);
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    pintor.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    pintor.translate(-ocupa.topLeft());
    pintor.setFont(letra);
    pintor.setPen(QColor(aspecto.color));
    pintor.drawText(caja, modo_de(aspecto), aspecto.texto);
    pintor.end();

    dibujo nuevo{aspecto, medida, escala, ocupa, {std::move(imagen)}};
    // Each copy halves the one before until a side is 1: 64 × 16, 32 × 8, 16 × 4, 8 × 2, 4 × 1.
    while (nuevo.reducciones.back().width() > 1 && nuevo.reducciones.back().height() > 1) {
        const QImage& anterior = nuevo.reducciones.back();
        nuevo.reducciones.push_back(
            anterior.scaled(anterior.size() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    return nuevo;
}

void control_rotulo::recuerda(dibujo nuevo)
{
    if (recientes.size() == dibujos_guardados)
        recientes.pop_back();
    recientes.insert(recientes.begin(), std::move(nuevo));
}

// Text, place and scale must already be the ones to be shown, as the drawing is found again by
// them. Calling this twice waits for the first drawing to end.
void control_rotulo::dibuja_aparte()
{
    // Fonts are readied apart for each thread, so the text is drawn whole there.
    por_llegar = std::async(std::launch::async, dibuja, aspecto_rotulo(*this), dueña.en_pixeles(rect).size(),
                            dueña.escala());
}

void control_rotulo::pinta(QPainter& pintor, const QRect& pixeles)
{
    if (ultimo.texto.isEmpty())
        return;
    double factor = 1;
    if (en_curso) {
        if (!en_curso->inicio)
            en_curso->inicio = dueña.tiempo.ahora();
        const double t = progreso();
        // The first frame of an entering text shows none of it, so a new text is drawn for the next frame.
        if (en_curso->efecto == entrada::desde_los_bordes) {
            // A covered box in the middle shrinks as the text enters: at a quarter of the time it
            // still hides three quarters of the width and of the height.
            QRect tapado({}, pixeles.size() * (1 - t));
            tapado.moveCenter(pixeles.center());
            const QRegion visible = QRegion(pixeles) - tapado;
            if (visible.isEmpty())
                return;
            pintor.setClipRegion(visible, Qt::IntersectClip);
        } else {
            // Growing starts fast and slows down, leaving starts slowly and speeds up: halfway
            // through, both are at 0.75.
            factor = en_curso->efecto == entrada::crece ? t * (2 - t) : 1 - t * t;
            if (factor <= 0)
                return;
            pintor.translate(pixeles.center() * (1 - factor));
            pintor.scale(factor, factor);
        }
    }
    const dibujo& hecho = dibujado(pixeles.size());
    const QRect lugar = hecho.lugar.translated(pixeles.topLeft());
    if (factor == 1) {
        pintor.drawImage(lugar.topLeft(), hecho.reducciones.front());
        return;
    }
    // The smallest picture that is still shrunk, by at most a half.
    const auto nivel =
        std::min<size_t>(static_cast<size_t>(std::log2(1 / factor)), hecho.reducciones.size() - 1);
    // At a factor of 0.3, log2(3.33) is 1.7, so copy 1 is used, of half size, and is shrunk to 0.6
    // of itself. It is stretched over the full place because the painter's own scale does the
    // shrinking.
    pintor.drawImage(QRectF(lugar), hecho.reducciones[nivel]);
}

} // namespace zempa
