/*
 * Loops through showing a print, taking a click and counting it. The timer siguiente leads to a
 * new print, a click on the print or on the stage behind it starts tiempo_respuesta, and the end
 * of that wait counts the answer and starts siguiente again. The running count sets the grey of
 * the print at level 1.
 */
#include "review_games/huellas.h"

#include <cmath>

namespace zempa {

namespace {

constexpr twips margen_muro = 50;
constexpr int respuestas_por_gris = 10;
constexpr std::array grises{0, 100, 150, 200, 230, 240, 250};

const QStringList sonidos_acierto{"s_8", "ray", "ok"};
const QStringList sonidos_fallo{"frenada", "ohoh", "toser"};

paleta paleta_tras(int respuestas)
{
    // Answers 0 to 9 give 0, answer 35 gives index 3 and so 200, and from 60 on the last grey,
    // 250, stays.
    const int gris = grises[std::min<size_t>(respuestas / respuestas_por_gris, grises.size() - 1)];
    return paleta_lisa(qRgb(gris, gris, gris));
}

} // namespace

huellas::huellas(const apertura& datos) : ventana_juego(datos, {.dificultades = 2, .fondo = color_blanco})
{
    muro.rect = interior().adjusted(margen_muro, margen_muro, -margen_muro, -margen_muro);
    escenario.rect = interior();
    escenario.visible = true;
    escenario.al_clic = si_atiende([this] { genera_respuesta(false); });
    pista.al_clic = si_atiende([this] { genera_respuesta(true); });
}

void huellas::al_aplicar()
{
    pista.visible = false;
    siguiente.activa();
}

void huellas::al_cambiar_dificultad()
{
    respuestas = 0;
    fondo = sobre_muro() ? color_negro : color_blanco;
    muro.carga(sobre_muro() ? medios.imagen("muro", tipo_recurso::jpg) : QImage());
    muro.visible = sobre_muro();
}

void huellas::nueva_huella()
{
    activa_sonido("pisa1");
    const twips lado = suerte.elige(lados);
    const auto sortea = [&](twips largo) {
        // For a length of 10000 and a side of 2000, a draw of 0.5 gives 3001, while 0.1 gives -999
        // and is raised to 0. The side must not exceed the length, since std::clamp needs ordered
        // bounds.
        return std::clamp(std::floor(suerte.uniforme() * largo - lado + 1), 0.0, largo - lado);
    };
    const twips x = sortea(ancho());
    const twips y = sortea(alto());
    pista.rect = cuadrado_en({x, y}, lado);
    pista.visible = true;
    filtra_imagen();
}

void huellas::filtra_imagen()
{
    pista.carga(dibujo(sobre_muro() ? "huella1" : "huella"));
    pista.colores = sobre_muro() ? paleta() : paleta_tras(respuestas);
    pista.transparente = sobre_muro() ? std::nullopt : std::optional(color_blanco);
}

void huellas::genera_respuesta(bool acierto)
{
    activa_sonido(acierto ? sonidos_acierto : sonidos_fallo);
    tiempo_respuesta.activa();
}

void huellas::cuenta_respuesta()
{
    ++respuestas;
    // The print still on show takes its new shade here, before the next one appears.
    filtra_imagen();
    siguiente.activa();
}

} // namespace zempa
