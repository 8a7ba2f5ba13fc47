/*
 * Shows a picture scaled, turned and framed, and keeps the scaled copy until the look or the size
 * changes. `captura` does the work on a plain copy of the look, so `carga_aparte` can run it on
 * another thread; `pinta` collects that result, waiting if it must.
 */
#include "platform/control_imagen.h"

#include <QPainter>

namespace zempa {

QImage aspecto_imagen::captura(QSize pixeles) const
{
    QImage imagen;
    if (!contenido.isNull() && !pixeles.isEmpty()) {
        imagen = prepara_imagen(contenido, transparente, colores)
                     .scaled(giros % 2 ? pixeles.transposed() : pixeles,
                             encaje == ajuste::estirado ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio,
                             Qt::SmoothTransformation)
                     .mirrored(espejo, invertida)
                     .transformed(QTransform().rotate(-90 * giros));
    }
    if (imagen.size() == pixeles && trazos.empty())
        return imagen;

    QImage lienzo(pixeles, QImage::Format_ARGB32_Premultiplied);
    if (lienzo.isNull())
        return {};
    lienzo.fill(Qt::transparent);
    QPainter pintor(&lienzo);
    pintor.drawImage((pixeles.width() - imagen.width()) / 2, (pixeles.height() - imagen.height()) / 2,
                     imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    for (const trazo& t : trazos) {
        pintor.setPen(QPen(QColor(t.color), t.ancho * pixeles.width()));
        pintor.drawLine(QTransform::fromScale(pixeles.width(), pixeles.height()).map(t.linea));
    }
    return lienzo;
}

void control_imagen::carga(const QImage& nueva)
{
    // Without this a pending reading would replace the new picture at the next painting. Dropping
    // it waits for its thread to end.
    por_llegar = {};
    contenido = nueva;
    trazos.clear();
}

void control_imagen::carga_aparte(std::function<QImage()> lectura)
{
    carga(QImage());
    por_llegar =
        std::async(std::launch::async, [lectura = std::move(lectura), aspecto = aspecto_imagen(*this),
                                        pixeles = dueña.en_pixeles(rect).size()]() mutable {
            aspecto.contenido = lectura();
            QImage a_la_vista = aspecto.captura(pixeles);
            return std::pair(std::move(aspecto), std::move(a_la_vista));
        });
}

bool control_imagen::renueva()
{
    const bool cambiada = anota_cambio<aspecto_imagen>(ultimo, *this);
    if (cambiada)
        a_escala = {};
    // The frame is noted first because `||` would skip it after a changed picture. A change of
    // frame alone keeps the scaled copy.
    return anota_cambio(ultimo_marco, marco) || cambiada;
}

void control_imagen::pinta(QPainter& pintor, const QRect& pixeles)
{
    // Until now the picture was an empty one, in the aspect and in the last frame's note alike.
    if (por_llegar.valid()) {
        auto [leido, a_la_vista] = por_llegar.get();
        contenido = ultimo.contenido = leido.contenido;
        // If the look was changed during the reading, the copy made there is out of date and is
        // made again below.
        a_escala = leido == ultimo ? std::move(a_la_vista) : QImage();
    }
    if (a_escala.size() != pixeles.size())
        a_escala = ultimo.captura(pixeles.size());
    pintor.drawImage(pixeles.topLeft(), a_escala);

    const auto enmarca = [&](int ancho, QRgb color) {
        // Part of a pixel counts as a whole one, so 2.4 gives 3; the 0.01 stops a rounding error
        // from turning 3 into 4.
        const int grueso = qRound(std::ceil(ancho * twips_por_pixel * dueña.escala() - 0.01));
        for (const QRect& lado : QRegion(pixeles) - pixeles.marginsRemoved({grueso, grueso, grueso, grueso}))
            pintor.fillRect(lado, QColor(color));
    };
    // The frame then covers all but the inner 3 pixels of this black.
    if (ultimo_marco.filete)
        enmarca(ultimo_marco.ancho + 3, color_negro);
    enmarca(ultimo_marco.ancho, ultimo_marco.color);
}

} // namespace zempa
