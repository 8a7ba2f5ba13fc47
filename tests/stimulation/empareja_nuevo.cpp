/*
 * Plays an activity where the choices that are like a model must be found. A helper sorts the
 * visible figures into matches and others by the rule of the level, and the tests click them and
 * check sounds, visibility, counts and the passage to the next trial. The helper relies on the
 * model being the first visible figure.
 */
#include "tests/stimulation/estimulacion.h"

namespace zempa::prueba {

namespace {

/// The choices that are, or are not, like the model by the rule of a level.
std::vector<control_forma*> opciones(const estimulacion& b, int nivel, bool parejas)
{
    const auto color = [&](const control_forma* f) { return nivel == 4 ? f->color_borde : f->relleno; };
    std::vector<control_forma*> todas = b.formas();
    const control_forma* modelo = todas.front();
    std::erase_if(todas, [&](const control_forma* f) {
        // Level 1 compares only colour, level 2 only shape, and levels 3 and 4 both. On level 4
        // the colour is that of the border.
        const bool igual =
            (nivel == 2 || color(f) == color(modelo)) && (nivel == 1 || f->tipo == modelo->tipo);
        return f == modelo || igual != parejas;
    });
    return todas;
}

} // namespace

TEST(empareja, el_ensayo_acaba_con_la_ultima_pareja_del_nivel_con_que_se_presento)
{
    estimulacion b;
    for (int nivel = 1; nivel <= 4; ++nivel) {
        SCOPED_TRACE(nivel);
        b.abre(empareja, {{"dificultad", nivel}, {"estimulos", 108}});
        b.graba();
        b.con_barra({"DIFICULTAD"});
        // The matches are gathered before any click, because a match that is found disappears and
        // would no longer be listed.
        const auto parejas = opciones(b, nivel, true);
        const control_forma& distinta = *opciones(b, nivel, false).at(0);
        ASSERT_THAT(parejas, testing::Not(IsEmpty()));
        EXPECT_EQ(distinta.borde, nivel == 4 ? 10 : 0);

        b.clic(b.forma()); // The model is no answer.
        b.clic(distinta);
        EXPECT_THAT(b.sonidos(), ElementsAre(AnyOf("seconfunde", "ohoh")));
        for (const control_forma* pareja : parejas) {
            b.clic(*pareja);
            b.clic(*pareja); // It is gone, or the trial is over.
            const bool ultima = pareja == parejas.back();
            // The repeated "tocado" gives both branches of the conditional the same matcher type,
            // which a lone string would not.
            EXPECT_THAT(b.sonidos(), ElementsAre(ultima ? AnyOf("ok", "beso") : AnyOf("tocado", "tocado")));
            EXPECT_EQ(pareja->visible, ultima);
        }
        b.espera(1s);
        EXPECT_EQ(b.formas().size(), 108U);
        b.teclea(tecla::escape);
        const int halladas = static_cast<int>(parejas.size());
        // Only the wrong choice adds a trial without a hit; the clicks on the model and the second
        // clicks count for nothing.
        EXPECT_EQ(b.guardado(empareja, nivel), (cuenta{halladas, halladas + 1}));
    }
}

TEST(empareja, siempre_hay_una_pareja_y_las_visitas_se_suman_a_lo_guardado)
{
    estimulacion b;
    b.tabla_de(empareja).guarda_sesion(1, {{3, {10, 15}}});
    for (int visita = 1; visita <= 5; ++visita) {
        b.abre(empareja, {{"dificultad", 3}});
        b.graba();
        b.clic(*opciones(b, 3, true).at(0));
        b.teclea(tecla::escape);
    }
    // Five visits with one hit each turn the stored 10 of 15 into 15 of 20.
    EXPECT_EQ(b.guardado(empareja, 3), (cuenta{15, 20}));
}

TEST(empareja, el_fin_de_la_espera_no_reemplaza_el_ensayo_que_trajo_aplicar)
{
    estimulacion b;
    b.abre(empareja, {{"estimulos", 24}});
    EXPECT_EQ(b.forma(7).rect, QRectF(3000, 3125, 1000, 1125));
    b.con_barra({"APLICAR"});
    b.espera(1s);
    for (const control_forma* pareja : opciones(b, 1, true))
        b.clic(*pareja);
    b.espera(500ms);
    // The picture taken half a second after the last match must still be there a second later.
    const QImage nuevo = b.captura();
    b.espera(1s);
    EXPECT_EQ(b.captura(), nuevo);
}

} // namespace zempa::prueba
