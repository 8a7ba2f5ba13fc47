/*
 * Describes the object recognition programme as one value, with four activities, the menu that
 * places them and the lists for its templates. The class passed to abre decides what an entry
 * opens, whatever its names say: formas3d opens simbolos.
 */
#include "object_recognition/expresiones.h"
#include "object_recognition/rasgos.h"
#include "object_recognition/siluetas.h"
#include "object_recognition/simbolos.h"
#include "programs/programas.h"

namespace zempa {

// The name silueta goes with siluetas in the fourth string, so the two must be kept apart when an
// entry is edited. In the lists, the key ruido carries the label "Color:", so a label is no guide
// to its key. Members not set here, such as extraccion, keep their defaults.
programa zempa2()
{
    using enum casilla::fila;
    // clang-format off
    return {
        .nombre = "zempa2",
        .revision = 21,
        .titulo_ventana = titulo_ventana_de("zempa2"),
        .titulo = "RECONOCIMIENTO DE OBJETOS",
        .fichero_ayuda = "estim2.hlp",
        .catalogo = {
            {"silueta", "SILUETAS Y CONTORNOS", "SILUETAS Y CONTORNOS", "siluetas", 70, abre<siluetas>()},
            {"rasgos", "RASGOS CRÍTICOS", "RASGOS CRÍTICOS", "rasgos", 80, abre<rasgos>()},
            {"formas3d", "RECONOCIMIENTO DE FORMAS 3D", "RECONOCIMIENTO DE FORMAS 3D",
             "formas3d", 90, abre<simbolos>()},
            {"expresiones", "RECONOCIMIENTO DE EXPRESIONES FACIALES", "RECONOCIMIENTO DE EXPRESIONES FACIALES",
             "expresiones", 100, abre<expresiones>()},
        },
        .menu = {{penultima, 0, 1}, {penultima, 1, 2}, {inferior, 0, 3}, {penultima, 2, 4},
                 {inferior, 2, casilla::terminar}, {inferior, 1, casilla::ayuda}},
        .cara_menu = gris_claro,
        .plantillas = reglas_plantillas{
            .olvida_sesion = true,
            .listas_izquierda = {{"dificultad", "Dificultad:"}, {"tamaño", "Tamaño:"}, {"presentacion", "Presentación:"}},
            .listas_derecha = {{"feedback", "Feedback:"}, {"estimulos", "Estímulos:"}, {"ruido", "Color:"}},
        },
    };
    // clang-format on
}

} // namespace zempa
