/*
 * Edits pictures pixel by pixel: keying, brightening, outlining, tracing and lettering. The halo
 * and the tracing share a path: bordes collects the points where a test tells neighbours apart,
 * sin_motas drops short strokes for the tracing, and a_pincel stamps a dab at each point left.
 * Pixels are mostly read as 32-bit words, so pictures must come in such a format. Results are
 * returned, and the caller's picture stays as it was.
 */
#include "media/tool/retoques.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <span>
#include <vector>

namespace media {
namespace {

// Far enough from the key colour to survive JPEG and the tolerance with which it is keyed.
constexpr int margen_clave = 14;

QRgb pixel(const QImage& imagen, int x, int y)
{
    // Off the picture the nearest edge pixel answers, so the frame itself does not count as an
    // edge in bordes.
    x = std::clamp(x, 0, imagen.width() - 1);
    y = std::clamp(y, 0, imagen.height() - 1);
    return reinterpret_cast<const QRgb*>(imagen.constScanLine(y))[x];
}

bool opaco(QRgb c)
{
    return qAlpha(c) >= 128;
}

int distancia(QRgb a, QRgb b)
{
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The same hue, made just light or dark enough not to be taken for the key colour.
QRgb apartado(QRgb c, QRgb clave)
{
    const auto [menor, mayor] =
        std::minmax({qRed(c) - qRed(clave), qGreen(c) - qGreen(clave), qBlue(c) - qBlue(clave)});
    // Near black only lightening leaves room, near white only darkening; in between, the colour
    // moves away on its own side of the key.
    const bool aclara =
        qGray(clave) < margen_clave || (qGray(c) > qGray(clave) && qGray(clave) < 255 - margen_clave);
    // With a black key, (5, 3, 8) moves by 14 - 8 = 6 to (11, 9, 14), whose blue is now just far
    // enough away.
    const int paso = aclara ? margen_clave - mayor : -margen_clave - menor;
    const auto mueve = [=](int canal) { return std::clamp(canal + paso, 0, 255); };
    return qRgb(mueve(qRed(c)), mueve(qGreen(c)), mueve(qBlue(c)));
}

// The pixels whose two neighbours, across or down, differ from each other.
std::vector<QPoint> bordes(const QImage& imagen, auto difieren)
{
    // Both sides of a step qualify: between columns 4 and 5, column 4 sees 3 against 5 and column
    // 5 sees 4 against 6. con_halo and calco reckon with this double width.
    std::vector<QPoint> puntos;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (difieren(pixel(imagen, x - 1, y), pixel(imagen, x + 1, y)) ||
                difieren(pixel(imagen, x, y - 1), pixel(imagen, x, y + 1)))
                puntos.emplace_back(x, y);
    return puntos;
}

// Groups points that touch, even at corners, into strokes, and keeps a stroke if the longer side
// of its box reaches minimo. Clearing pendiente puts each point in one stroke; a seed already
// taken yields an empty one, which adds nothing.
std::vector<QPoint> sin_motas(const std::vector<QPoint>& puntos, QSize tamaño, double minimo)
{
    const QRect lienzo({0, 0}, tamaño);
    std::vector<bool> pendiente(tamaño.width() * tamaño.height());
    const auto indice = [&](QPoint p) { return p.y() * tamaño.width() + p.x(); };
    for (const QPoint p : puntos)
        pendiente[indice(p)] = true;

    std::vector<QPoint> buenos;
    for (const QPoint semilla : puntos) {
        std::vector<QPoint> trazo;
        QRect caja;
        const auto visita = [&](QPoint p) {
            if (!lienzo.contains(p) || !pendiente[indice(p)])
                return;
            pendiente[indice(p)] = false;
            trazo.push_back(p);
            caja |= QRect(p, p);
        };
        visita(semilla);
        for (size_t i = 0; i < trazo.size(); ++i) // NOLINT(modernize-loop-convert): it grows meanwhile.
            for (int vecino = 0; vecino < 9; ++vecino)
                visita(trazo[i] + QPoint(vecino % 3 - 1, vecino / 3 - 1));
        if (std::max(caja.width(), caja.height()) >= minimo)
            buenos.insert(buenos.end(), trazo.begin(), trazo.end());
    }
    return buenos;
}

// A transparent picture with a round dab at each point.
QImage a_pincel(QSize tamaño, const std::vector<QPoint>& puntos, QColor color, double radio)
{
    // Radius 0 still gives a brush of one pixel; 2 gives one of 5 by 5 with its corners left
    // clear.
    const int centro = std::ceil(radio);
    QImage pincel(2 * centro + 1, 2 * centro + 1, QImage::Format_ARGB32_Premultiplied);
    pincel.fill(Qt::transparent);
    for (int y = 0; y < pincel.height(); ++y)
        for (int x = 0; x < pincel.width(); ++x)
            if (std::hypot(x - centro, y - centro) <= radio)
                pincel.setPixelColor(x, y, color);

    QImage lienzo(tamaño, QImage::Format_ARGB32_Premultiplied);
    lienzo.fill(Qt::transparent);
    QPainter pintor(&lienzo);
    for (const QPoint p : puntos)
        pintor.drawImage(p - QPoint(centro, centro), pincel);
    return lienzo;
}

} // namespace

QRect caja_opaca(const QImage& imagen)
{
    // Stays null if nothing is opaque; otherwise it grows by each row's span, found by closing in
    // from both ends.
    QRect caja;
    for (int y = 0; y < imagen.height(); ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
        int desde = 0, hasta = imagen.width() - 1;
        while (desde <= hasta && !opaco(fila[desde]))
            ++desde;
        while (desde <= hasta && !opaco(fila[hasta]))
            --hasta;
        if (desde <= hasta)
            caja |= QRect(QPoint(desde, y), QPoint(hasta, y));
    }
    return caja;
}

QImage sobre_fondo(const QImage& imagen, QColor fondo)
{
    QImage resultado(imagen.size(), QImage::Format_RGB32);
    resultado.fill(fondo);
    QPainter(&resultado).drawImage(0, 0, imagen);
    return resultado;
}

QImage con_clave(QImage imagen, QColor clave)
{
    const QRgb k = clave.rgb();
    // Rows of 32-bit pixels have no padding, so the picture can be walked as one run. Alpha 127
    // becomes the key, 128 turns fully opaque.
    for (QRgb& c : std::span(reinterpret_cast<QRgb*>(imagen.bits()), imagen.width() * imagen.height()))
        c = !opaco(c) ? k : distancia(c, k) < margen_clave ? apartado(c, k) : c | 0xff000000;
    return imagen;
}

// With gamma 2, (64, 32, 16) is multiplied by about 2 and gives (127, 63, 31). For a positive
// gamma the strongest channel cannot pass 255, and the 1 in the maximum keeps black from raising
// zero to a negative power.
QImage aclarada(QImage imagen, double gamma)
{
    for (QRgb& c : std::span(reinterpret_cast<QRgb*>(imagen.bits()), imagen.width() * imagen.height())) {
        // All three channels grow alike, so colours do not fade.
        const double factor = std::pow(std::max({qRed(c), qGreen(c), qBlue(c), 1}) / 255.0, 1 / gamma - 1);
        c = qRgba(qRed(c) * factor, qGreen(c) * factor, qBlue(c) * factor, qAlpha(c));
    }
    return imagen;
}

QImage con_viñeta(QImage imagen)
{
    // In fractions of the picture: clear out to 0.4 * 0.6 = 0.24 from the centre and black from
    // 0.6, which the corners, at 0.71, lie beyond.
    QRadialGradient sombra(0.5, 0.5, 0.6);
    sombra.setCoordinateMode(QGradient::ObjectMode);
    sombra.setStops({{0.4, Qt::transparent}, {1, Qt::black}});
    QPainter(&imagen).fillRect(imagen.rect(), sombra);
    return imagen;
}

QImage con_halo(const QImage& imagen, QColor color, double grosor)
{
    const auto silueta = bordes(imagen, [](QRgb a, QRgb b) { return opaco(a) != opaco(b); });
    // One of the two edge pixels already lies outside the figure, so thickness 5 needs radius 4.
    // Drawing the figure on top hides the inner half.
    QImage resultado = a_pincel(imagen.size(), silueta, color, std::max(grosor - 1, 0.0));
    QPainter(&resultado).drawImage(0, 0, imagen);
    return resultado;
}

QImage con_borde_limado(QImage imagen, double radio)
{
    // Shrinking and enlarging blurs the outline; cutting well inside the blur rounds its steps and drops its
    // rim.
    constexpr int opacidad_minima = 190;
    const QImage borrosa =
        imagen.scaled(imagen.size() / radio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .scaled(imagen.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (qAlpha(pixel(borrosa, x, y)) < opacidad_minima)
                imagen.setPixel(x, y, 0);
    return imagen;
}

QImage calco(const QImage& imagen, double grosor, int umbral, double minimo)
{
    // Colours are compared only between two opaque pixels, since what a transparent one holds is
    // not seen.
    const auto puntos = bordes(imagen, [=](QRgb a, QRgb b) {
        return opaco(a) != opaco(b) || (opaco(a) && distancia(a, b) >= umbral);
    });
    const double radio = std::max(grosor / 2 - 1, 0.0); // an edge is already two pixels wide
    return a_dos_tintas(a_pincel(imagen.size(), sin_motas(puntos, imagen.size(), minimo), Qt::black, radio));
}

QImage con_rotulo(const QImage& imagen, const QStringList& lineas)
{
    QFont letra("DejaVu Sans");
    letra.setBold(true);
    letra.setPixelSize(100);
    QPainterPath texto;
    for (int i = 0; i < lineas.size(); ++i)
        texto.addText(0, i * 105, letra, lineas[i]);
    const QRectF caja = texto.boundingRect();

    const int alto = imagen.height();
    const QRectF hueco(imagen.width() + 0.04 * alto, 0.06 * alto, 3.9 * alto - imagen.width(), 0.88 * alto);
    // A long word is narrowed a little before it is made smaller.
    constexpr double estrechez_maxima = 0.72;
    const double cabe = hueco.width() / caja.width();
    // If the gap allows 0.6 in width, the height may go up to 0.6 / 0.72 = 0.83 while the width
    // stays at 0.6. The first term caps the size of short texts.
    const double escala = std::min({alto / 230.0, hueco.height() / caja.height(), cabe / estrechez_maxima});

    QImage boton(4 * alto, alto, QImage::Format_ARGB32_Premultiplied);
    boton.fill(Qt::transparent);
    QPainter pintor(&boton);
    pintor.drawImage(0, 0, imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.translate(hueco.left(), hueco.center().y());
    pintor.scale(std::min(escala, cabe), escala);
    // The left middle of the text is moved to the origin, so scaling keeps it fixed at the left
    // middle of the gap.
    pintor.fillPath(texto.translated(-caja.left(), -caja.center().y()), QColor(0x14, 0x1a, 0x33));
    return boton;
}

QImage a_dos_tintas(const QImage& imagen)
{
    // Laid on white first, so transparent parts end up white whatever colour they hold.
    QImage gris = sobre_fondo(imagen, Qt::white).convertToFormat(QImage::Format_Grayscale8);
    for (uchar& nivel : std::span(gris.bits(), gris.sizeInBytes()))
        nivel = nivel < 128 ? 0 : 255;
    return gris;
}

} // namespace media
