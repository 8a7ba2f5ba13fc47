#include "activity/ventana_actividad.h"
#include "programs/programas.h"

namespace zempa {

programa zempa0()
{
    using enum casilla::fila;
    // clang-format off
    return {
        .nombre = "zempa0",
        .revision = 35,
        .titulo_ventana = "Estimulación básica",
        .titulo = "ESTIMULACION BASICA",
        .aviso_copia = "NO SE PUEDE INICIAR MÁS DE UNA COPIA A LA VEZ ",
        .pista_volver = "VOLVER AL MENU",
        .fichero_ayuda = "estim0.hlp",
        .extraccion = {{{tipo_recurso::jpg, "zempa.tmp"}, {tipo_recurso::pcx, "zempa.tmp"}, {tipo_recurso::wav, "zempa.tmp"}},
                       /*calla_fallos=*/true},
        .catalogo = {
            {"conciencia", "CONCIENCIA VISUAL", "CONCIENCIA VISUAL", "conciencia", 70, abre<ventana_actividad>()},
            {"fijacion", "FIJACIÓN", "FIJACIÓN", "fijacion", 80, abre<ventana_actividad>()},
            {"cambio", "CAMBIO DE MIRADA", "CAMBIO DE MIRADA", "cambio", 90, abre<ventana_actividad>()},
            {"localizacion", "LOCALIZACIÓN", "LOCALIZACIONES", "localizaciones", 100, abre<ventana_actividad>()},
            {"seguimiento0", "SEGUIMIENTOS HORIZONTALES", "SEGUIMIENTOS HORIZONTALES",
             "horizontal", 110, abre<ventana_actividad>()},
            {"seguimiento1", "SEGUIMIENTOS VERTICALES Y HORIZONTALES", "SEGUIMIENTOS VERTICALES Y HORIZONTALES",
             "vertical", 120, abre<ventana_actividad>()},
            {"pelota", "SEGUIMIENTOS TRAYECTORIA LIBRE", "SEGUIMIENTOS TRAYECTORIA LIBRE",
             "pelota", 130, abre<ventana_actividad>()},
            {"designaciones", "DESIGNACIONES", "DESIGNACIONES", "designaciones", 140, abre<ventana_actividad>()},
            {"exploraciones", "EXPLORACIONES", "EXPLORACIONES", "emparejamientos", 150, abre<ventana_actividad>()},
        },
        .menu = {{superior, 0, 1}, {superior, 1, 2}, {superior, 2, 3},
                 {segunda, 0, 4}, {segunda, 1, 5}, {segunda, 2, 6},
                 {penultima, 0, 7}, {penultima, 1, 8}, {penultima, 2, 9},
                 {inferior, 0, casilla::vacia}, {inferior, 1, casilla::ayuda}, {inferior, 2, casilla::terminar}},
        .plantillas = reglas_plantillas{
            .sin_resumen = "No existe la opción resumen para esta tarea",
            .boton_volver = "volver_tecnico",
            .titulo_guardar = "GUARDAR PLANTILLA COMO...",
            .listas_izquierda = {{"dificultad", "Dificultad:"}, {"tamaño", "Tamaño:"}, {"forma", "Forma:"}, {"color", "Color:"}},
            .listas_derecha = {{"relleno", "Apariencia:"}, {"estimulos", "Estímulos:"}, {"posicion", "Posición:"},
                               {"contorno", "Contorno:"}},
            .pista_ultima = "ÚLTIMA SESIÓN",
            .pista_aspecto = "ASPECTOS DEL GRAFICO",
            .filtro_grafico = "Mapa de Bits|*.bmp",
        },
    };
    // clang-format on
}

} // namespace zempa
