/*
 * Passes a window's events to its virtual handlers and calls `confirma` after each, while closing
 * goes through one flag that `cerrada` reports.
 */
#include "platform/ventana.h"

namespace zempa {

namespace {

QSizeF medida_de(const marco_ventana& marco, QSizeF pantalla)
{
    return marco.medida.isValid() ? marco.medida : pantalla / escala_de(pantalla);
}

} // namespace

ventana::ventana(entorno& sistema, const marco_ventana& marco)
    : escena(sistema.tiempo, medida_de(marco, sistema.mesa.pantalla()), escala_de(sistema.mesa.pantalla())),
      sistema(sistema), marco(marco)
{
}

void ventana::activa()
{
    al_activar();
    confirma();
}

void ventana::teclea(tecla pulsada)
{
    al_teclear(pulsada);
    confirma();
}

void ventana::pide_cierre()
{
    // Once closing is under way the handler is not asked again.
    if (!cierre_pedido && al_pedir_cierre())
        cierra();
    confirma();
}

void ventana::cambia_titulo(const QString& titulo)
{
    marco.titulo = titulo;
    if (soporte)
        soporte->pon_titulo(titulo);
}

void ventana::cierra()
{
    // Set first, so `cerrada` already holds while the window is being withdrawn.
    cierre_pedido = true;
    if (soporte)
        soporte->retira();
}

} // namespace zempa
