/*
 * Builds the description of the basic stimulation programme as a single aggregate value. Its nine
 * catalogue entries join names and titles to an activity class, which abre takes as its template
 * argument, so the header of each class has to be included here. The menu spreads the numbers 1 to
 * 9, a blank cell, help and exit over four rows of three columns. The plantillas part adds texts
 * and two lists of key and label pairs.
 */
#include "programs/programas.h"
#include "stimulation/cambio.h"
#include "stimulation/conciencia.h"
#include "stimulation/designa.h"
#include "stimulation/empareja_nuevo.h"
#include "stimulation/fijacion.h"
#include "stimulation/localiza_general.h"
#include "stimulation/seguimiento0_nuevo.h"
#include "stimulation/seguimiento1.h"
#include "stimulation/seguimiento2000.h"

namespace zempa {

// Designated initialisers must follow the order in which programa declares its members, and a
// member left out keeps its default. The first and fourth strings of an entry are separate names
// that cannot be derived from each other: seguimiento0 goes with horizontal, and exploraciones
// with emparejamientos. A list key may differ from its label too, as relleno and "Apariencia:" do.
// JPG, PCX and WAV share zempa.tmp, so only one of them can exist under that name at a time.
programa zempa0()
{
    using enum casilla::fila;
    // clang-format off
    return {
        .nombre = "zempa0",
        .revision = 35,
        .titulo_ventana = titulo_ventana_de("zempa0"),
        .titulo = "ESTIMULACION BASICA",
        .aviso_copia = "NO SE PUEDE INICIAR MÁS DE UNA COPIA A LA VEZ ",
        .pista_volver = "VOLVER AL MENU",
        .fichero_ayuda = "estim0.hlp",
        .extraccion = {{{tipo_recurso::jpg, "zempa.tmp"}, {tipo_recurso::pcx, "zempa.tmp"}, {tipo_recurso::wav, "zempa.tmp"}},
                       /*calla_fallos=*/true},
        .catalogo = {
            {"conciencia", "CONCIENCIA VISUAL", "CONCIENCIA VISUAL", "conciencia", 70, abre<conciencia>()},
            {"fijacion", "FIJACIÓN", "FIJACIÓN", "fijacion", 80, abre<fijacion>()},
            {"cambio", "CAMBIO DE MIRADA", "CAMBIO DE MIRADA", "cambio", 90, abre<cambio>()},
            {"localizacion", "LOCALIZACIÓN", "LOCALIZACIONES", "localizaciones", 100, abre<localiza_general>()},
            {"seguimiento0", "SEGUIMIENTOS HORIZONTALES", "SEGUIMIENTOS HORIZONTALES",
             "horizontal", 110, abre<seguimiento0_nuevo>()},
            {"seguimiento1", "SEGUIMIENTOS VERTICALES Y HORIZONTALES", "SEGUIMIENTOS VERTICALES Y HORIZONTALES",
             "vertical", 120, abre<seguimiento1>()},
            {"pelota", "SEGUIMIENTOS TRAYECTORIA LIBRE", "SEGUIMIENTOS TRAYECTORIA LIBRE",
             "pelota", 130, abre<seguimiento2000>()},
            {"designaciones", "DESIGNACIONES", "DESIGNACIONES", "designaciones", 140, abre<designa>()},
            {"exploraciones", "EXPLORACIONES", "EXPLORACIONES", "emparejamientos", 150, abre<empareja_nuevo>()},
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
