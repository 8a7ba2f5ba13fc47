/*
 * Plays a hiding game over five pictures. A new round draws a place, loads noise into all five and
 * then puts the character in one of them. A correct click starts the repeating animation, whose
 * third step opens the next round, while a wrong click waits one second for it. The index
 * escondite links these steps, as it selects the picture, the turns and the right answer.
 */
#include "review_games/asomate.h"

namespace zempa {

namespace {

struct lugar_escondite {
    double x, y; ///< Fractions of the room that a picture leaves in the window.
    int giros;   ///< The character is drawn for the bottom-left corner.
    const char* personaje;
};

// A turn is a quarter anticlockwise: from the bottom left, 1 leads to the bottom right, 2 to the
// top right and 3 to the top left.
constexpr std::array<lugar_escondite, 5> lugares{{
    {0, 0, 3, "gurpox"},
    {0, 1, 0, "gurpox"},
    {1, 1, 1, "gurpox"},
    {1, 0, 2, "gurpox"},
    {0.5, 0.5, 0, "gurpoy"},
}};
constexpr int numero_de_lugares = lugares.size();

const QStringList sonidos_acierto{"hola", "risa"};
const QStringList sonidos_fallo{"aqui", "ohoh", "toser"};

} // namespace

asomate::asomate(const apertura& datos) : ventana_juego(datos, {})
{
    estado.mostrar_puntero = false;
    muestra_barra(false);
    for (int i = 0; i < numero_de_lugares; ++i) {
        control_imagen& imagen = estimulo.emplace_back(*this);
        imagen.transparente = color_blanco;
        imagen.visible = true;
        imagen.al_clic = si_atiende([this, i] { responde(i); });
    }
}

void asomate::al_aplicar()
{
    anuncia_ronda();
    coloca_imagen();
}

void asomate::nueva_ronda()
{
    anuncia_ronda();
    escondite = suerte.entero(numero_de_lugares) - 1;
    const QImage ruido = dibujo("ruido_f");
    for (control_imagen& imagen : estimulo)
        imagen.carga(ruido);
    // This has to follow the noise, which would otherwise replace the character. An empty pose
    // loads the plain name, such as gurpox.
    muestra_personaje("");
    coloca_imagen();
}

void asomate::anuncia_ronda()
{
    activa_sonido(sonido_ronda == 1 ? "apa" : "desapa");
    avanza(sonido_ronda, 2);
}

void asomate::coloca_imagen()
{
    const twips lado = lados.at(tamaño - 1);
    for (int i = 0; i < numero_de_lugares; ++i) {
        // With a side of 1000 in a width of 9000, the fractions 0, 0.5 and 1 give 0, 4000 and
        // 8000.
        estimulo[i].rect =
            cuadrado_en({lugares[i].x * (ancho() - lado), lugares[i].y * (alto() - lado)}, lado);
        estimulo[i].giros = lugares[escondite].giros;
    }
}

void asomate::muestra_personaje(const QString& pose)
{
    estimulo[escondite].carga(dibujo(lugares[escondite].personaje + pose));
}

void asomate::responde(int lugar)
{
    if (lugar == escondite) {
        animacion.activa();
    } else {
        activa_sonido(sonidos_fallo);
        espera.activa();
    }
}

void asomate::anima()
{
    if (!atiende()) {
        // The step is kept: if the animation halts after step 1, the next correct click goes on
        // with step 2.
        animacion.para();
        return;
    }
    switch (++paso_animacion) {
    case 1:
        muestra_personaje("a");
        activa_sonido(sonidos_acierto);
        break;
    case 2: muestra_personaje("b"); break;
    default:
        animacion.para();
        paso_animacion = 0;
        nueva_ronda();
    }
}

} // namespace zempa
