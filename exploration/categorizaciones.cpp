/*
 * Deals pictures of four categories for an activity in which the child matches a model to a choice
 * of its category. Model and choices come in opposite media, photo against drawing, and con_fotos
 * decides which is which. The choices are read from one row of a table at a time; each medium
 * keeps its own row number, which advances and can be looked at one step ahead.
 */
#include "exploration/categorizaciones.h"

#include "exploration/reglas_exploracion.h"

#include <array>

namespace zempa {

namespace {

/// An animal, a person, a thing and a plant.
using una_de_cada = std::array<const char*, 4>;
// Rows count from 1. Both tables have this many, so one limit serves both counters.
constexpr int ultima_fila = 7;

// clang-format off
constexpr std::array<una_de_cada, ultima_fila> tabla_dibujos{{
    {"pato",      "hombre2",  "cepillo2",   "maceta"},
    {"conejo",    "equipo",   "martillo",   "arbol"},
    {"gallo",     "basurero", "gafas",      "flor"},
    {"caballo",   "tenista",  "escarabajo", "maceta3"},
    {"serpiente", "abuela",   "paraguas1",  "arbol2"},
    {"leon",      "guardia",  "cubo",       "palmera"},
    {"elefante2", "cama",     "repollo",    "maceta2"},
}};
constexpr std::array<una_de_cada, ultima_fila> tabla_fotos{{
    {"caballo",  "persona1", "vela",      "planta1"},
    {"gato",     "persona2", "reloj",     "planta2"},
    {"cisne",    "persona3", "zapatilla", "planta3"},
    {"elefante", "persona4", "sombrero",  "planta4"},
    {"tigre",    "persona5", "tijeras",   "planta5"},
    {"cebra",    "persona6", "manzana",   "planta6"},
    {"leon",     "persona7", "maleta",    "planta7"},
}};
constexpr una_de_cada modelos_en_foto{"gato", "persona4", "tijeras", "planta2"};
constexpr una_de_cada modelos_en_dibujo{"pato", "abuela", "gafas", "flor"};

// The key is the number of pictures, model included, and of categories. A pattern thus has one
// entry fewer than the first number: three for {4, 2}.
const tabla_patrones patrones_propios{
    {{4, 2}, {"1  2  2m",  "1m 2  1 ",  "1  2m 2 "}},
    {{4, 3}, {"1  2  3 ",  "2  3  1 ",  "3  1  2 "}},
    {{5, 2}, {"1  2  2m 1m",  "2m 1m 1  2 ",  "1  2m 2  1m",  "1m 2  1  2m",  "2  1m 2m 1 ",  "2m 1  1m 2 "}},
    {{5, 3}, {"1  2  3  1m",  "1m 3  1  2 ",  "3  1  1m 2 ",  "3  1m 2  1 "}},
};
// clang-format on

} // namespace

categorizaciones::categorizaciones(const apertura& datos)
    : eleccion_por_categoria(datos, reglas_exploracion(enmarcado::todas, qRgb(64, 64, 64)), patrones_propios)
{
    // A template may ask three choices for four categories, which no pattern can deal.
    if (estimulos == 4)
        categorias = std::min(categorias, 3);
    pon_botones({
        boton_categorias("CATEGORIAS", categorias, categorias),
        {"apariencia", "FOTOS", [this] { return si_no(con_fotos); }, [this] { con_fotos = !con_fotos; }},
    });
}

lamina categorizaciones::modelo(int categoria) const
{
    // The reverse of de_fila: drawn models go with photographed choices.
    return con_fotos ? lamina::dibujo(modelos_en_dibujo.at(categoria - 1))
                     : lamina::foto(modelos_en_foto.at(categoria - 1));
}

lamina categorizaciones::ejemplar(int categoria) const
{
    return de_fila(con_fotos ? fila_fotos : fila_dibujos, categoria);
}

void categorizaciones::cambia_imagen()
{
    avanza(con_fotos ? fila_fotos : fila_dibujos, ultima_fila);
}

lamina categorizaciones::proximo_ejemplar(int categoria) const
{
    // A copy is advanced, so looking ahead leaves the current row as it is.
    int proxima = con_fotos ? fila_fotos : fila_dibujos;
    avanza(proxima, ultima_fila);
    return de_fila(proxima, categoria);
}

lamina categorizaciones::de_fila(int numero, int categoria) const
{
    // Row 2 and category 3 give the photo "reloj" or the drawing "martillo". A number outside the
    // table makes at() throw.
    return con_fotos ? lamina::foto(tabla_fotos.at(numero - 1).at(categoria - 1))
                     : lamina::dibujo(tabla_dibujos.at(numero - 1).at(categoria - 1));
}

void categorizaciones::al_aplicar()
{
    // Set before the base class applies the settings, so that it starts from the first category,
    // which exists whatever the new number of categories.
    categoria_objetivo = 1;
    eleccion_por_categoria::al_aplicar();
}

} // namespace zempa
