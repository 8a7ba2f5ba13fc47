#include "spatial/simetria.h"

#include "activity/aspa.h"
#include "spatial/repertorio.h"

#include <array>

namespace zempa {

namespace {

// clang-format off
/// By `dificultad`.
const std::array<coleccion, 2> tabla_imagenes{{
    {tipo_recurso::pcx, color_blanco, {"cepillo1", "gorra", "martillo", "cama", "silla",
                                       "ninoa0", "tenista", "cubo2", "calcetines", "vela"}},
    {tipo_recurso::pcx, qRgb(136, 132, 136), {"SIMB2A", "SIMB2B", "SIMB2C", "SIMB2D", "SIMB3A",
                                              "SIMB3B", "SIMB3C", "SIMB4A", "SIMB4B", "SIMB4C"}},
}};
// clang-format on

constexpr twips separacion = 300;
constexpr twips grueso_eje = 250;

/// One step round the eight ways in which a square can lie: the mirror changes every four quarter turns.
void transforma_mitad(aspecto_imagen& mitad)
{
    mitad.giros = (mitad.giros + 1) % 4;
    if (mitad.giros == 2)
        mitad.espejo = !mitad.espejo;
}

/// Lays `destino` as the reflection of `origen`. A reflection reverses the turn, and one across a lying
/// axis is that across an upright axis plus half a turn.
void refleja(aspecto_imagen& destino, const aspecto_imagen& origen, bool eje_vertical)
{
    destino.espejo = !origen.espejo;
    destino.giros = ((eje_vertical ? 4 : 6) - origen.giros) % 4;
}

} // namespace

simetria::simetria(const apertura& datos)
    : ventana_actividad(datos), tamaño(fila["tamaño"]), horizontal(fila["orientacion"] == 1),
      feedback(fila["feedback"] == 1)
{
    menu.pon_botones({
        boton_tamaño(tamaño),
        boton_dificultad(2),
        {"apariencia", "HORIZONTAL", [this] { return si_no(horizontal); },
         [this] { horizontal = !horizontal; }},
        boton_inerte("color", "COLOR"),
        boton_pausa(),
        boton_grabar(),
        boton_sin_aumento(),
        boton_ayuda(),
        boton_aplicar(),
        boton_ensayos(),
    });
    eje.transparente = color_blanco;
    eje.visible = modelo.visible = mitad.visible = true;
    modelo.al_clic = si_atiende([this] { responde(); });
    mitad.al_clic = si_atiende([this] { pulsa_mitad(); });
}

void simetria::presenta()
{
    coloca_mitades();
    coloca_imagen();
    // One to seven steps past the right state, so never on it.
    refleja(mitad, modelo, eje_vertical);
    for (int pasos = suerte.entero(7); pasos > 0; --pasos)
        transforma_mitad(mitad);
}

void simetria::coloca_mitades()
{
    eje_vertical = horizontal;
    const twips largo = eje_vertical ? ancho() : alto();
    // The steps are fractions of the largest half that fits, so that each one is smaller on any screen.
    const twips lado = std::min({(largo - separacion) / 2, ancho(), alto()}) * fraccion_tamaño(tamaño);
    const QPointF desvio = (eje_vertical ? QPointF(1, 0) : QPointF(0, 1)) * (lado + separacion) / 2;
    modelo.rect = centrado({lado, lado}).translated(-desvio);
    mitad.rect = centrado({lado, lado}).translated(desvio);
    eje.rect = eje_vertical ? QRectF(modelo.rect.right() + 20, 0, grueso_eje, alto())
                            : QRectF(0, modelo.rect.bottom(), ancho(), grueso_eje);
    eje.carga(medios.mapa_de_bits(eje_vertical ? "102" : "101"));
}

/// Gives both halves the current picture, and sets the model upright.
void simetria::coloca_imagen()
{
    const coleccion& imagenes = tabla_imagenes.at(dificultad - 1);
    modelo.aspecto() = {imagenes.imagen(medios, imagen_actual, en_pixeles(modelo.rect).size())};
    mitad.carga(modelo.contenido);
    restaurar_modelo = false;
}

void simetria::pulsa_mitad()
{
    if (restaurar_modelo)
        coloca_imagen();
    transforma_mitad(mitad);
    activa_sonido("tecla");
}

void simetria::responde()
{
    // The child sees the whole figure that the half makes; it is right if that leaves the model as it was.
    refleja(modelo, mitad, eje_vertical);
    const bool acierto = !modelo.espejo && modelo.giros == 0;
    contadores.anota(dificultad, acierto);
    activa_sonido(sonidos_respuesta(acierto));
    if (acierto) {
        avanza(imagen_actual, tabla_imagenes.at(dificultad - 1).total());
        presenta();
        return;
    }
    if (feedback)
        tacha(mitad);
    restaurar_modelo = true;
}

} // namespace zempa
