#pragma once

#include "activity/eleccion_unica.h"

#include <array>

namespace zempa {

/// External trials compare whole objects; internal ones, the details within a family of look-alikes.
enum class modo_gemela { externo, interno };

/// What `diferencias` and `semejanzas` share: the levels, the toolbar, and the walk through their pictures.
/// In the internal mode the level is the family.
class ventana_gemela : public eleccion_unica {
protected:
    static constexpr int total_objetos = 15;
    static constexpr int total_variantes = 9;

    struct familia {
        const char* nombre; ///< Its drawings add the variant, 0 for the base.
        const char* sonido;
    };
    struct repertorio {
        std::array<const char*, total_objetos> tabla_objetos;
        std::array<familia, 4> tabla_familias;
    };
    /// The walk goes on from one opening to the next.
    struct recorrido {
        int objeto_actual = 0;
        int variante_actual = 0;
    };
    /// The levels of the external mode.
    enum nivel_externo { otro_objeto = 1, invertido, en_espejo };

    ventana_gemela(const apertura& datos, modo_gemela modo, enmarcado marcos, const repertorio& dibujos,
                   recorrido& paso);

    // Each fills the pictures, which are already in their places, and chooses `imagen_objetivo`.
    virtual void ensayo_externo() = 0;
    virtual void ensayo_interno() = 0;
    virtual void cambia_imagen();

    lamina objeto(int numero) const;
    /// Of the current family.
    lamina variante(int numero) const;
    /// The picture upside down or mirrored, as the level asks.
    lamina volteado(lamina imagen) const;

    recorrido& paso;

private:
    void al_activar() override;
    void al_aplicar() override;
    void tras_acierto() override;
    QStringList sonidos_acierto() const override;
    void coloca_estimulos();

    const bool externa;
    const repertorio& dibujos;
    const int ultimo_nivel;
};

} // namespace zempa
