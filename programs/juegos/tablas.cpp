/*
 * Describes the games programme as one value holding its texts, resource files, catalogue and
 * menu. Each catalogue entry ties its names to a window class through abre, and the menu places
 * numbers and special cells by row and column.
 */
#include "programs/programas.h"
#include "review_games/asomate.h"
#include "review_games/huellas.h"
#include "review_games/laberintos.h"
#include "review_games/marcianos.h"

namespace zempa {

// Sounds are extracted to repaso.tmp and pictures to repaso1.tmp, so a picture never takes the
// file name of a sound. The menu numbers run from 1 to 4, as many as there are catalogue entries.
programa juegos()
{
    using enum casilla::fila;
    // clang-format off
    return {
        .nombre = "juegos",
        .revision = 36,
        .titulo_ventana = titulo_ventana_de("juegos"),
        .titulo = "JUEGOS DE REPASO",
        .fichero_ayuda = "Juegos.hlp",
        .ayuda_submenu = {"juegos.hlp", 60},
        .extraccion = {{{tipo_recurso::wav, "repaso.tmp"}, {tipo_recurso::mdi, "repaso.tmp"},
                        {tipo_recurso::gif, "repaso1.tmp"}, {tipo_recurso::jpg, "repaso1.tmp"},
                        {tipo_recurso::pcx, "repaso1.tmp"}, {tipo_recurso::icono, "repaso1.tmp"}}},
        .catalogo = {
            {"gurpoxb", "RISI", "RISI", {}, 70, abre<asomate>()},
            {"simpsom", "LOS SIMPSOM", "LOS SIMPSOM", {}, 100, abre<laberintos>()},
            {"huella", "HUELLAS", "HUELLAS", {}, 90, abre<huellas>()},
            {"marcib", "MARCIANOS", "MARCIANOS", {}, 80, abre<marcianos>()},
        },
        .menu = {{penultima, 0, 1}, {inferior, 0, 2}, {penultima, 2, 3}, {penultima, 1, 4},
                 {inferior, 2, casilla::terminar}, {inferior, 1, casilla::ayuda}},
        .cara_menu = gris_claro,
    };
    // clang-format on
}

} // namespace zempa
