/*
 * Checks what the games share: the bar with its settings, help and buttons, and the choice of
 * pointer. The fixture opens no game itself, so one test can open several in turn and see what
 * passes from one to the next.
 */
#include "tests/review_games/juego.h"

namespace zempa {
namespace {

using testing::ElementsAre;
using marco_de_juego = juego;

TEST_F(marco_de_juego, cada_juego_tiene_sus_valores_y_su_ayuda)
{
    const struct {
        int numero, tamaños, dificultades, apariencias, ayuda;
    } casos[]{{juego_asomate, 4, 1, 1, 70},
              {juego_laberintos, 3, 5, 2, 100},
              {juego_huellas, 4, 2, 1, 90},
              {juego_marcianos, 4, 2, 2, 80}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.numero);
        abre(caso.numero);
        teclea(tecla::f1);
        for (const auto& [pista, valores] : {std::pair{"TAMAÑO", caso.tamaños},
                                             {"DIFICULTAD", caso.dificultades},
                                             {"APARIENCIA", caso.apariencias}}) {
            // One reading more than there are values, to see it wrap: with three, the label goes
            // 1, 2, 3, 1. With a single value it stays at 1.
            for (int i = 0; i <= valores; ++i) {
                EXPECT_EQ(rotulo(pista).toInt(), i % valores + 1) << pista;
                boton(pista);
            }
        }
        boton("AYUDA");
        // The list is emptied as it is read, so the next game is checked against its own help
        // alone.
        EXPECT_THAT(std::exchange(mesa.ayudas, {}), ElementsAre(tema_ayuda{"Juegos.hlp", caso.ayuda}));
        EXPECT_EQ(visibles<control_boton>().size(), 9);
        for (const control_boton* uno : visibles<control_boton>())
            EXPECT_FALSE(uno->icono.isNull()) << uno->pista.toStdString();
    }
}

TEST_F(marco_de_juego, el_puntero_elegido_dura_hasta_que_se_abre_asomate)
{
    EXPECT_EQ(nombre_de(abre(juego_laberintos).puntero), "fantasma");
    con_barra({"Activar/desactivar puntero", "APLICAR"});
    EXPECT_EQ(nombre_de(actual().puntero), "puntero_accesible");
    EXPECT_EQ(nombre_de(abre(juego_huellas).puntero), "puntero_accesible");

    EXPECT_EQ(nombre_de(abre(juego_asomate).puntero), "fantasma");
    teclea(tecla::f1);
    // The label goes back too, so it is the setting that was reset and not just the picture.
    EXPECT_EQ(rotulo("Activar/desactivar puntero"), "No");
}

} // namespace
} // namespace zempa
