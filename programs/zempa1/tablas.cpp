/*
 * Describes the programme of exploration and search tasks as one value. Its five catalogue entries
 * share three activity classes: diferencias and semejanzas serve two entries each, told apart by
 * the modo_gemela value handed to abre. The menu lays the entries out on two rows and fills the
 * other places with help, exit and blank cells.
 */
#include "exploration/categorizaciones.h"
#include "exploration/diferencias.h"
#include "exploration/semejanzas.h"
#include "programs/programas.h"

namespace zempa {

// Each menu cell carries its own row, column and number, so the order of the list does not follow
// the screen: number 2 sits in column 2 of the top row, and number 3 in column 1. A cell can
// therefore move on screen without a change to the catalogue.
programa zempa1()
{
    using enum casilla::fila;
    using enum modo_gemela;
    // clang-format off
    return {
        .nombre = "zempa1",
        .revision = 28,
        .titulo_ventana = titulo_ventana_de("zempa1"),
        .titulo = "ESTRATEGIAS DE EXPLORACIÓN Y BÚSQUEDA",
        .fichero_ayuda = "estim1.hlp",
        .catalogo = {
            {"dife_externas", "DIFERENCIAS EXTERNAS", "DIFERENCIAS EXTERNAS", "dife_externas", 70, abre<diferencias>(externo)},
            {"dife_internas", "DIFERENCIAS INTERNAS", "DIFERENCIAS INTERNAS", "dife_internas", 80, abre<diferencias>(interno)},
            {"seme_externas", "SEMEJANZAS EXTERNAS", "SEMEJANZAS EXTERNAS", "seme_externas", 90, abre<semejanzas>(externo)},
            {"seme_internas", "SEMEJANZAS INTERNAS", "SEMEJANZAS INTERNAS", "seme_internas", 100, abre<semejanzas>(interno)},
            {"categorizaciones", "CATEGORIZACIONES", "CATEGORIZACIONES", "categorizaciones", 110, abre<categorizaciones>()},
        },
        .menu = {{superior, 0, 1}, {superior, 2, 2}, {penultima, 0, 4}, {superior, 1, 3}, {penultima, 1, 5},
                 {inferior, 2, casilla::terminar}, {inferior, 1, casilla::ayuda},
                 {penultima, 2, casilla::vacia}, {inferior, 0, casilla::vacia}},
        .filas_menu = 6.5,
        .plantillas = reglas_plantillas{
            .listas_izquierda = {{"dificultad", "Dificultad:"}, {"tamaño", "Tamaño:"}, {"detalle", "Presentación:"}},
            .listas_derecha = {{"feedback", "Feedback:"}, {"estimulos", "Estímulos:"}},
            .pista_anterior = "AANTERIOR",
            .pista_eliminar = "ELIMIANR SESIÓN",
            .pista_aspecto = "ASPECTO DEL GRAFICO",
            .filtro_grafico = "Mapa de Bits|*.bmp",
        },
    };
    // clang-format on
}

} // namespace zempa
