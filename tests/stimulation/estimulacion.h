#pragma once

#include "platform/control_forma.h"
#include "tests/support/banco.h"

namespace zempa::prueba {

/// The activities, by their number in the catalogue.
enum : int { conciencia = 1, fijacion, cambio, localiza, horizontal, barras, pelota, designa, empareja };

constexpr QRgb blanco = color_blanco;
constexpr QRgb rojo = qRgb(255, 0, 0);
constexpr QRgb verde = qRgb(0, 180, 100);
constexpr QRgb azul = qRgb(0, 0, 255);
constexpr QRgb amarillo = qRgb(255, 255, 0);

/// The basic-stimulation program on a window of 12000 × 9000 twips, unless a screen is given.
class estimulacion : public banco {
public:
    explicit estimulacion(QSize pantalla = {800, 600}) : banco(zempa0(), pantalla) {}

    std::vector<control_forma*> formas() const { return visibles<control_forma>(); }
    control_forma& forma(int i = 0) const { return *formas().at(i); }
    /// The number of the transition that a figure is playing, or 0.
    int efecto_de(int i = 0) const
    {
        return static_cast<int>(forma(i).efecto_en_curso().value_or(efecto::ninguno));
    }

    /// Scripts draws, each "k of n".
    void sortea(std::initializer_list<std::pair<int, int>> tiradas)
    {
        for (const auto& [k, n] : tiradas)
            suerte.saca(k, n);
    }

    /// Switches recording on, and forgets the sounds so far.
    void graba()
    {
        con_barra({"GRABAR"});
        sonidos();
    }
};

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

} // namespace zempa::prueba
