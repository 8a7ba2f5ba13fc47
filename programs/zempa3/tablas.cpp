/*
 * Describes the spatial tasks programme as one value. Three activities fill the penultimate menu
 * row, above a blank cell, help and exit, and the lists for the templates follow.
 */
#include "programs/programas.h"
#include "spatial/dibujo.h"
#include "spatial/puzle_nuevo.h"
#include "spatial/simetria.h"

namespace zempa {

// An entry has two titles that need not agree: simetria has a short one and a longer one. The
// entry cierre opens puzle_nuevo, so its name does not lead to its class. The menu numbers 1 to 3
// equal the count of catalogue entries, and a fourth activity would need a cell as well.
programa zempa3()
{
    using enum casilla::fila;
    // clang-format off
    return {
        .nombre = "zempa3",
        .revision = 29,
        .titulo_ventana = titulo_ventana_de("zempa3"),
        .titulo = "MANIPULACIONES ESPACIALES",
        .fichero_ayuda = "estim3.hlp",
        .catalogo = {
            {"cierre", "EQUILIBRADO DE MODELOS", "EQUILIBRADO DE MODELOS", "cierre", 70, abre<puzle_nuevo>()},
            {"simetria", "SIMETRÍA", "RECONOCIMIENTO DE FORMAS SIMÉTRICAS", "simetria", 80, abre<simetria>()},
            {"dibujo", "DIBUJO", "DIBUJO", "dibujo", 90, abre<dibujo>()},
        },
        .menu = {{penultima, 0, 1}, {penultima, 1, 2}, {penultima, 2, 3},
                 {inferior, 0, casilla::vacia}, {inferior, 1, casilla::ayuda}, {inferior, 2, casilla::terminar}},
        .plantillas = reglas_plantillas{
            .pista_resumen = "RESÚMEN",
            .sin_resumen = "No existe la opción Resumen para esta tarea",
            .pista_nuevo = "NUEVO ",
            .listas_izquierda = {{"dificultad", "Dificultad:"}, {"tamaño", "Tamaño:"}, {"orientacion", "Orientación:"}},
            .listas_derecha = {{"feedback", "Feedback:"}, {"estimulos", "Estímulos:"}, {"tipo_dibujo", "Tipo de imágen:"}},
        },
    };
    // clang-format on
}

} // namespace zempa
