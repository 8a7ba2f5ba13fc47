/*
 * Lays out the splash window: a picture over its whole interior, a click on which closes it, and
 * two lines of text near the right edge.
 */
#include "shell/portada.h"

namespace zempa {

portada::portada(entorno& sistema, int revision)
    : ventana(sistema, {marco_ventana::estilo::cartel, "ZEMPA", {8000, 6000}})
{
    cartel.rect = interior();
    // The picture and the letters are made on other threads while the window reaches the screen.
    cartel.carga_aparte(
        sistema.medios.imagen_por_leer("pelum", tipo_recurso::jpg, en_pixeles(interior()).size()));
    cartel.al_clic = [this] { cierra(); };

    constexpr twips ancho_texto = 2415;
    // Both lines end 300 twips short of the right edge: a width of 8000 puts their left at 8000 -
    // 2415 - 300 = 5285.
    const twips izquierda = ancho() - ancho_texto - 300;
    version.texto = QString(" Versión 1.1.%1").arg(revision);
    version.rect = {izquierda, 120, ancho_texto, 330};
    leyenda.texto = "Para Windows 95, 98, 2000";
    leyenda.rect = {izquierda, 480, ancho_texto, 255};
    leyenda.letra = 165;
    leyenda.negrita = false;
    version.alineacion = leyenda.alineacion = Qt::AlignLeft;
    cartel.visible = version.visible = leyenda.visible = true;
    version.dibuja_aparte();
    leyenda.dibuja_aparte();
}

} // namespace zempa
