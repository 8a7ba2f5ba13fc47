/*
 * Supplies the pictograms, portraits and voices for a choice by category. One category number,
 * from 1, selects the entry in both name lists and ends the portrait's name, while persona_actual
 * selects the person shown until cambia_imagen moves it on.
 */
#include "object_recognition/expresiones.h"

#include "object_recognition/reglas_reconocimiento.h"

#include <array>

namespace zempa {

namespace {

// Both lists follow the category numbers of the portrait files, so a change of order must be made
// in all three.
constexpr std::array pictogramas{"alegre", "llanto", "enfado", "miedo"};
constexpr std::array voces{"risa", "llanto", "rabia", "miedo"};
/// A portrait is named "s", the person's number and the expression.
constexpr std::array personas{1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// clang-format off
const tabla_patrones patrones_propios{
    {{4, 2}, {"1  2  2m",  "2m 2  1 ",  "1  1m 2 "}},
    {{4, 3}, {"3  2  1 ",  "2  3  1 ",  "3  1  2 "}},
    {{5, 2}, {"1  2  2m 1m",  "1m 2m 1  2 ",  "1  2m 2  1m",  "1m 2  1  2m",  "2  1m 2m 1 ",  "2m 1  1m 2 "}},
    {{5, 3}, {"1  2  3  1m",  "1m 3  1  2 ",  "3  1  2m 2 ",  "3  1m 2  1 "}},
};
// clang-format on

} // namespace

expresiones::expresiones(const apertura& datos)
    : eleccion_por_categoria(datos, reglas_reconocimiento(enmarcado::todas, qRgb(120, 120, 120)),
                             patrones_propios)
{
    pon_botones({
        boton_categorias("Categorías", categorias, categorias),
        boton_inerte("apariencia", "APARIENCIA"),
        {"color", "COLOR", [this] { return si_no(en_color); }, [this] { en_color = !en_color; }},
    });
}

lamina expresiones::modelo(int categoria) const
{
    return lamina::dibujo(pictogramas.at(categoria - 1));
}

lamina expresiones::ejemplar(int categoria) const
{
    return retrato(persona_actual, categoria);
}

lamina expresiones::proximo_ejemplar(int categoria) const
{
    // A copy is advanced, so looking ahead does not change the person on show; the step must match
    // that of cambia_imagen.
    int proxima = persona_actual;
    avanza(proxima, personas.size());
    return retrato(proxima, categoria);
}

lamina expresiones::retrato(int persona, int categoria) const
{
    // The person is a position in the list, not the number in the name: position 3 with category 2
    // gives "s42". Position 0, the initial value, makes at() throw, so cambia_imagen has to come
    // before the first portrait.
    lamina foto = lamina::foto(QString("s%1%2").arg(personas.at(persona - 1)).arg(categoria));
    if (!en_color)
        foto.fuente.colores = paleta_rampa(color_blanco);
    return foto;
}

void expresiones::cambia_imagen()
{
    avanza(persona_actual, personas.size());
}

void expresiones::siguiente_categoria()
{
    // The base goes first, since the voice depends on the categoria_objetivo that it leaves.
    eleccion_por_categoria::siguiente_categoria();
    activa_sonido(QString(voces.at(categoria_objetivo - 1)));
}

} // namespace zempa
