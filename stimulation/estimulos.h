#pragma once

#include "activity/ventana_actividad.h"

#include <array>

// What the windows of basic stimulation share. Colours, shapes and size steps count from 1, as in a template.

namespace zempa {

/// Stimuli take the first five; the sixth is the background.
inline constexpr std::array tabla_colores{color_blanco,    qRgb(255, 0, 0),   qRgb(0, 180, 100),
                                          qRgb(0, 0, 255), qRgb(255, 255, 0), color_negro};
inline constexpr std::array tabla_formas{figura::cuadrado, figura::circulo, figura::triangulo,
                                         figura::estrella};
constexpr int numero_de_colores = 5;
constexpr int numero_de_formas = 4;
constexpr int numero_de_tamaños = 4;
/// A stored colour or shape that changes at every presentation.
constexpr int cambiante = 0;

/// A measure for each size step, largest first.
using por_tamaño = std::array<double, numero_de_tamaños>;
inline constexpr por_tamaño lados_normales{3000, 2000, 1000, 500};
inline constexpr por_tamaño contornos_gruesos{50, 33, 16, 5};
inline constexpr por_tamaño contornos_finos{20, 15, 10, 5};

constexpr int con_contorno = 2;
inline const QStringList sonidos_fallo{"agua", "ohoh"};

/// The pace of a moving stimulus.
struct velocidad {
    twips paso;
    milisegundos intervalo;
};

/// The entry of a table, counting from 1.
const auto& entrada(const auto& tabla, int numero)
{
    return tabla.at(numero - 1);
}

inline QSizeF cuadrado_de(twips lado)
{
    return {lado, lado};
}

/// Moves `actual` on to the stored colour or shape or, when that is `cambiante`, to the next of `maximo`.
int fijo_o_siguiente(int guardado, int& actual, int maximo);

/// Fills the figure with the colour or, given a width, draws only its outline in it.
void colorea(aspecto_forma& forma, int color, double contorno = 0);

/// CONTORNO, which switches the setting, and its idle twin.
boton_barra boton_contorno(int& contorno);
boton_barra boton_sin_contorno();

/// Steps `numero` to the next transition of the cycle that presentations go through, and returns it.
efecto cambia_efecto(int& numero);

/// A figure that keeps its transition from one showing to the next. It starts with none.
class estimulo_animado : public control_forma {
public:
    using control_forma::control_forma;

    void pon_efecto(efecto nuevo, int retardo_normal);
    void muestra();

private:
    efecto efecto_actual = efecto::ninguno;
    int retardo = 0;
};

} // namespace zempa
