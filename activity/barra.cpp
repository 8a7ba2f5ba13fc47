/*
 * Lays a strip of buttons over the bottom edge of a window and shows or hides strip and buttons as
 * one. The strip exists from construction, while the buttons are made later from a table of rows
 * and take their top and height from it.
 */
#include "activity/barra.h"

namespace zempa {

namespace {

constexpr twips alto_barra = 1050;
constexpr int capa_barra = 100;

} // namespace

barra::barra(ventana& dueña) : dueña(dueña), base(dueña)
{
    base.rect = {0, dueña.alto() - alto_barra, dueña.ancho(), alto_barra};
    base.relleno = qRgb(64, 64, 64);
    base.al_frente(capa_barra);
}

void barra::pon_botones(const std::vector<boton_barra>& filas)
{
    const recursos& medios = dueña.sistema.medios;
    // Rows that are not present take no share: eight rows with two absent give each button a sixth
    // of the window's width.
    const twips ancho =
        dueña.ancho() / static_cast<double>(std::ranges::count(filas, true, &boton_barra::presente));
    twips izquierda = 0;
    for (const boton_barra& fila : filas) {
        if (!fila.presente)
            continue;
        control_boton& boton = botones.emplace_back(dueña);
        boton.icono = medios.mapa_de_bits(fila.imagen);
        if (boton.icono.isNull())
            boton.icono = medios.icono(fila.imagen);
        boton.pista = fila.pista;
        boton.rotulo = fila.rotulo;
        boton.al_clic = fila.accion;
        boton.rect = {izquierda, base.rect.top(), ancho, alto_barra};
        boton.al_frente(capa_barra);
        izquierda += ancho;
    }
}

void barra::muestra(bool visible)
{
    base.visible = visible;
    for (control_boton& boton : botones)
        boton.visible = visible;
}

} // namespace zempa
