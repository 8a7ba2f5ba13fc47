/*
 * Shows one picture in a fixed window on a dark grey ground, scaled to fit without distortion.
 */
#include "spatial/ventana_dibujo.h"

namespace zempa {

ventana_dibujo::ventana_dibujo(entorno& sistema, const QImage& modelo)
    : ventana(sistema, {marco_ventana::estilo::fija, "modelo", {5610, 5580}})
{
    fondo = qRgb(64, 64, 64);
    lamina.rect = interior();
    lamina.encaje = ajuste::proporcional;
    lamina.carga(modelo);
    lamina.visible = true;
}

} // namespace zempa
