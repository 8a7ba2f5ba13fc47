/*
 * Plays the hiding game with scripted draws and a clock moved by hand: abre_en picks the place,
 * clicks answer, and the tests read back the names, rectangles and sounds of the five pictures. A
 * draw has to be scripted before the step that uses it, be it the opening or the wait in which a
 * new round begins. Reading sonidos() also empties it, so a check covers only what was heard since
 * the last reading.
 */
#include "tests/review_games/juego.h"

namespace zempa {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

struct escondite : juego {
    void abre_en(int lugar)
    {
        // Places count from 0 and draws from 1, so place 4 is scripted as 5 out of 5.
        suerte.saca(lugar + 1, 5);
        abre(juego_asomate);
    }
};

TEST_F(escondite, el_personaje_gira_para_asomarse_desde_su_lugar)
{
    const struct {
        QPointF esquina;
        int giros;
        QString personaje;
    } lugares[]{{{0, 0}, 3, "gurpox"},
                {{0, 6000}, 0, "gurpox"},
                {{9000, 6000}, 1, "gurpox"},
                {{9000, 0}, 2, "gurpox"},
                {{4500, 3000}, 0, "gurpoy"}};
    for (int i = 0; i < 5; ++i) {
        abre_en(i);
        QStringList esperados(5, "ruido_f");
        esperados[i] = lugares[i].personaje;
        EXPECT_EQ(nombres(), esperados);
        EXPECT_EQ(imagenes()[i]->rect, QRectF(lugares[i].esquina, QSizeF(3000, 3000)));
        for (const control_imagen* imagen : imagenes())
            EXPECT_EQ(imagen->giros, lugares[i].giros);
    }
}

TEST_F(escondite, un_acierto_lo_saca_en_dos_pasos_y_un_fallo_lo_esconde_de_nuevo)
{
    abre_en(4);
    clic(*imagenes()[4]);
    espera(499ms);
    EXPECT_THAT(sonidos(), ElementsAre("apa"));
    espera(1ms);
    EXPECT_EQ(nombres()[4], "gurpoya");
    EXPECT_THAT(sonidos(), ElementsAre(AnyOf("hola", "risa")));
    espera(500ms);
    EXPECT_EQ(nombres()[4], "gurpoyb");
    suerte.saca(1, 5);
    espera(5s);
    EXPECT_THAT(nombres(), ElementsAre("gurpox", "ruido_f", "ruido_f", "ruido_f", "ruido_f"));
    EXPECT_THAT(sonidos(), ElementsAre("desapa"));

    // The order matters: the draw out of three is used first, then the one out of five, where 3
    // means the place with index 2.
    suerte.saca(3, 3);
    suerte.saca(3, 5);
    clic(*imagenes()[1]);
    espera(999ms);
    EXPECT_THAT(sonidos(), ElementsAre("toser"));
    espera(1ms);
    EXPECT_EQ(nombres()[2], "gurpox");
    EXPECT_THAT(sonidos(), ElementsAre("apa"));
}

TEST_F(escondite, la_barra_interrumpe_la_animacion_y_aplicar_solo_cambia_el_lado)
{
    abre_en(2);
    clic(*imagenes()[2]);
    espera(500ms);
    // Emptied here so that the single "desapa" below is known to come later; a new round would
    // have added "apa".
    sonidos();
    teclea(tecla::f1);
    espera(500ms);
    boton("TAMAÑO");
    boton("APLICAR");
    espera(5s);
    EXPECT_THAT(sonidos(), ElementsAre("desapa"));
    EXPECT_EQ(nombres()[2], "gurpoxa");
    EXPECT_EQ(imagenes()[2]->rect, QRectF(10000, 7000, 2000, 2000));

    abre_en(0);
    clic(*imagenes()[0]);
    espera(500ms);
    EXPECT_EQ(nombres()[0], "gurpoxb") << "it goes on from its step, even in another opening";
}

TEST_F(escondite, la_pausa_ignora_los_clics_y_anula_la_ronda_pendiente)
{
    abre_en(0);
    clic(*imagenes()[1]);
    con_barra({"PAUSA"});
    sonidos();
    clic(*imagenes()[1]);
    espera(1s);
    clic(*imagenes()[0]);
    // The round due one second after the miss is dropped, not put off, so five more seconds bring
    // no sound.
    con_barra({"PAUSA"});
    espera(5s);
    EXPECT_THAT(sonidos(), IsEmpty());
}

} // namespace
} // namespace zempa
