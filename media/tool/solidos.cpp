#include "media/tool/solidos.h"

#include "media/tool/ficheros.h"

#include <QMatrix4x4>
#include <QPainter>
#include <cmath>
#include <map>
#include <vector>

namespace media {
namespace {

using vector3 = QVector3D;

constexpr int lado = 1400;
constexpr float campo = 14;
constexpr float inclinacion = 26;
constexpr float grosor_arista = 14; // pixels
// The darkest face must still show on black when only its luminance is kept, and in blue.
constexpr float luz_ambiente = 0.68f;

float escalar(vector3 a, vector3 b)
{
    return a.x() * b.x() + a.y() * b.y() + a.z() * b.z();
}

// A plane or curved surface; inside is where its value is negative.
struct cara {
    vector3 cuadratico, lineal;
    float constante;

    float valor(vector3 p) const { return escalar(cuadratico * p + lineal, p) + constante; }
    vector3 gradiente(vector3 p) const { return 2 * cuadratico * p + lineal; }

    // How far along a ray it is entered; not finite if it never is.
    float entrada(vector3 origen, vector3 sentido) const
    {
        const double a = escalar(cuadratico * sentido, sentido);
        const double b = escalar(gradiente(origen), sentido);
        const double c = valor(origen);
        return 2 * c / (std::sqrt(b * b - 4 * a * c) - b);
    }
};

// A shape is what lies inside all its faces. Each fills the cube from -1 to 1.
const std::vector<cara>& caras_de(const QString& forma)
{
    const auto plano = [](float x, float y, float z, float distancia) {
        return cara{{}, {x, y, z}, -distancia};
    };
    const cara ancho{{1, 0, 0}, {}, -1}, alto{{0, 1, 0}, {}, -1}, fondo{{0, 0, 1}, {}, -1};
    static const std::map<QString, std::vector<cara>> formas = {
        {"ball", {{{1, 1, 1}, {}, -1}}},
        {"block", {ancho, alto, fondo}},
        {"cone", {{{1, -0.25, 1}, {0, 0.5, 0}, -0.25}, alto}},
        {"cylinder", {{{1, 0, 1}, {}, -1}, alto}},
        {"floor", {ancho, alto, fondo}},
        {"pyramid", {plano(2, 1, 0, 1), plano(-2, 1, 0, 1), plano(0, 1, 2, 1), plano(0, 1, -2, 1), alto}},
        {"ring", {{{1, 1, 0}, {}, -1}, {{-1, -1, 0}, {}, 0.25}, fondo}},
        {"wedge", {ancho, alto, fondo, plano(-1, 1, 0, 0)}},
    };
    if (!formas.contains(forma))
        throw error("unknown shape " + forma);
    return formas.at(forma);
}

struct solido {
    std::vector<cara> caras;
    QColor color;
    bool a_franjas;
    QMatrix4x4 a_propias; // from the viewer's coordinates, where z points at the eye, to the shape's own
};

solido lee_solido(const QString& linea)
{
    const QStringList c = linea.simplified().split(' ');
    if (c.size() != 10)
        throw error("a solid takes a shape, a colour and eight numbers: " + linea);
    const auto terna = [&](int i) { return vector3(c[i].toFloat(), c[i + 1].toFloat(), c[i + 2].toFloat()); };
    QMatrix4x4 m;
    m.rotate(inclinacion, 1, 0, 0);
    m.translate(terna(2) - vector3(0, 4, 0));
    m.rotate(c[9].toFloat(), 0, 1, 0);
    m.rotate(-c[8].toFloat(), 0, 0, 1);
    m.scale(terna(5) / 2);
    return {caras_de(c[0]), QColor(c[1]), c[0] == "floor", m.inverted()};
}

struct impacto {
    const solido* cuerpo = nullptr;
    const cara* superficie = nullptr;
    vector3 punto; // in the shape's own coordinates
    float distancia = INFINITY;
};

impacto primer_impacto(const std::vector<solido>& solidos, vector3 ojo)
{
    impacto primero;
    for (const solido& s : solidos) {
        const vector3 origen = s.a_propias.map(ojo), sentido = s.a_propias.mapVector({0, 0, -1});
        for (const cara& c : s.caras) {
            const float t = c.entrada(origen, sentido);
            const vector3 p = origen + t * sentido;
            const auto contiene = [&](const cara& otra) { return &otra == &c || otra.valor(p) < 1e-5f; };
            if (t > 0 && t < primero.distancia && std::ranges::all_of(s.caras, contiene))
                primero = {&s, &c, p, t};
        }
    }
    return primero;
}

// Slanting stripes that drift in hue, so that no two pieces of a puzzle get the same bit of floor. They are
// darker than the solids that stand on them.
QColor color_de_franja(QColor primera, vector3 p)
{
    const int franja = 2.2f * (p.x() + 0.6f * p.z() + 1.6f);
    return QColor::fromHsv((primera.hue() + 24 * franja) % 360, 180, franja % 2 ? 105 : 185);
}

QRgb sombrea(const impacto& i)
{
    static const vector3 luz = vector3(-0.5f, 0.5f, 0.7f).normalized();
    static const vector3 reflejo = (luz + vector3(0, 0, 1)).normalized();
    const solido& s = *i.cuerpo;
    const vector3 normal = s.a_propias.transposed().mapVector(i.superficie->gradiente(i.punto)).normalized();
    const float claridad = std::lerp(luz_ambiente, 1.05f, std::max(escalar(normal, luz), 0.f));
    const float brillo = 0.6f * std::pow(std::max(escalar(normal, reflejo), 0.f), 30.f);
    const QColor color = s.a_franjas ? color_de_franja(s.color, i.punto) : s.color;
    const auto canal = [&](int c) { return int(std::lerp(std::min(c * claridad, 255.f), 255.f, brillo)); };
    return qRgb(canal(color.red()), canal(color.green()), canal(color.blue()));
}

} // namespace

QImage pinta_solidos(const QByteArray& escena)
{
    std::vector<solido> solidos;
    for (const QString& linea : QString(escena).split('\n', Qt::SkipEmptyParts))
        solidos.push_back(lee_solido(linea));

    QImage imagen(lado, lado, QImage::Format_ARGB32);
    imagen.fill(Qt::transparent);
    QPolygon aristas;
    std::vector<const cara*> fila(lado);
    for (int y = 0; y < lado; ++y)
        for (int x = 1; x < lado; ++x) {
            const vector3 ojo = campo * vector3(float(x) / lado - 0.5f, 0.5f - float(y) / lado, 1);
            const impacto i = primer_impacto(solidos, ojo);
            if (i.superficie)
                imagen.setPixel(x, y, sombrea(i));
            if (i.superficie != fila[x] || i.superficie != fila[x - 1]) // above, and to the left
                aristas << QPoint(x, y);
            fila[x] = i.superficie;
        }

    // Black edges keep faces and solids apart when their colours are gone.
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(Qt::black, grosor_arista, Qt::SolidLine, Qt::RoundCap));
    pintor.drawPoints(aristas);
    return imagen;
}

QByteArray elige_solidos(const QByteArray& escena, const QString& formas)
{
    const QStringList lineas = QString(escena).split('\n');
    QByteArray elegidas;
    for (const QString& forma : formas.split(',')) {
        const auto linea = std::ranges::find(lineas, forma, [](auto& l) { return l.section(' ', 0, 0); });
        if (linea == lineas.end())
            throw error("the scene has no " + forma);
        elegidas += linea->toUtf8() + '\n';
    }
    return elegidas;
}

} // namespace media
