/*
 * Draws the model as a grey contour crossed by a grille, with dificultad choosing how thick the
 * bars are and whether the drawing is also inverted or turned. The trials themselves run in
 * eleccion_objeto, over the objects listed here.
 */
#include "object_recognition/rasgos.h"

namespace zempa {

namespace {

struct deterioro {
    double barra; ///< Its width, as a fraction of the picture's.
    bool invertida = false;
    int giros = 0;
};

constexpr double estrecha = 1.0 / 30;
constexpr double ancha = 1.0 / 15;

// Indexed by dificultad - 1, and its size sets the button's limit: level 5 is wide bars with
// inversion.
constexpr std::array<deterioro, 6> niveles{{
    {.barra = estrecha},
    {.barra = estrecha, .invertida = true},
    {.barra = estrecha, .giros = 1},
    {.barra = ancha},
    {.barra = ancha, .invertida = true},
    {.barra = ancha, .giros = 1},
}};

} // namespace

// A trial takes consecutive entries, so neighbours here appear together as choices.
const rasgos::tabla_objetos rasgos::repertorio{"cepillo2",  "botas",    "bolso",   "martillo",  "barca",
                                               "peluco",    "silla",    "osito2",  "paraguas1", "cama",
                                               "camel",     "cantante", "tenista", "hombre2",   "conejo2",
                                               "elefante2", "currante", "maceta3", "basurero",  "gallo"};

rasgos::rasgos(const apertura& datos)
    : eleccion_objeto(datos, repertorio, datos.estado.memoria<memoria>().objeto_actual)
{
    pon_botones({boton_dificultad(niveles.size()), boton_inerte("color", "COLOR")});
}

lamina rasgos::modelo(const QString& objeto) const
{
    const deterioro& nivel = niveles.at(dificultad - 1);
    lamina imagen = contorno(objeto);
    imagen.invertida = nivel.invertida;
    imagen.giros = nivel.giros;
    // Three upright and three level bars, in the ground's colour, cut the drawing at its quarters.
    // Narrow bars take 3/30 of the width, wide ones 3/15.
    for (const double corte : {0.25, 0.5, 0.75}) {
        imagen.trazos.push_back({{corte, 0, corte, 1}, nivel.barra, fondo});
        imagen.trazos.push_back({{0, corte, 1, corte}, nivel.barra, fondo});
    }
    return imagen;
}

} // namespace zempa
