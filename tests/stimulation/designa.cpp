/*
 * Plays an activity that says a word and shows two figures, one of which the word names. The tests
 * work out the right figure from the sound alone, answer it, and check the sounds that follow, the
 * sizes and the counts by level. Draws are scripted before the trial that uses them is presented.
 */
#include "tests/stimulation/estimulacion.h"

namespace zempa::prueba {

TEST(designa, la_palabra_nombra_la_figura_que_hay_que_pulsar)
{
    const std::map<QString, QRgb> colores{
        {"red", rojo}, {"green", verde}, {"blue", azul}, {"yellow", amarillo}};
    const std::map<QString, figura> tipos{{"square", figura::cuadrado},
                                          {"circle", figura::circulo},
                                          {"triangle", figura::triangulo},
                                          {"star", figura::estrella}};
    estimulacion b;
    const auto nombrada = [&](const QString& palabra, int i) {
        if (colores.contains(palabra))
            return b.forma(i).relleno == colores.at(palabra);
        if (tipos.contains(palabra))
            return b.forma(i).tipo == tipos.at(palabra);
        // Any word that is neither a colour nor a shape is judged by width: "small" goes with the
        // wider figure and "little" with the narrower. An unknown word fits neither, which the
        // caller's inequality check reports.
        const twips ventaja = b.forma(i).rect.width() - b.forma(1 - i).rect.width();
        return palabra == "small" ? ventaja > 0 : palabra == "little" && ventaja < 0;
    };
    const auto responde = [&](int nivel) {
        b.abre(designa, {{"dificultad", nivel}});
        // Reading the sounds also empties the list, so the word does not appear among the answers
        // checked below.
        const QString palabra = b.sonidos().value(0);
        EXPECT_NE(nombrada(palabra, 0), nombrada(palabra, 1)) << palabra.toStdString();
        b.clic(b.forma(nombrada(palabra, 0) ? 0 : 1));
        b.clic(b.forma(nombrada(palabra, 0) ? 1 : 0));
        EXPECT_THAT(b.sonidos(), ElementsAre(AnyOf("ok", "beso"), AnyOf("agua", "ohoh")));
    };
    for (int modo = 1; modo <= 6; ++modo) {
        b.sortea({{modo, 6}});
        responde(1);
    }
    for (const int nivel : {2, 3}) {
        for (int caso = 0; caso < 8; ++caso) {
            // The eight cases pair both values of the first draw with the four of the second: case
            // 5 gives 2 of 2 and 3 of 4.
            b.sortea({{caso % 2 + 1, 2}, {caso / 2 + 1, 4}});
            responde(nivel);
        }
    }
}

TEST(designa, cada_apertura_toma_el_tamaño_siguiente)
{
    estimulacion b;
    for (const twips lado : {5400, 4800, 4200, 3000, 5400}) {
        b.abre(designa, {{"dificultad", 2}});
        // Both figures keep 200 from their side and are centred in height: a side of 3000 gives x
        // = 200 and 8800, y = 3000.
        EXPECT_EQ(b.forma(0).rect, QRectF(200, 4500 - lado / 2, lado, lado));
        EXPECT_EQ(b.forma(1).rect, QRectF(11800 - lado, 4500 - lado / 2, lado, lado));
    }
}

TEST(designa, un_ensayo_se_juzga_y_se_cuenta_en_el_nivel_con_que_se_presento)
{
    estimulacion b;
    b.sortea({{1, 6}}); // The smaller, on the right.
    b.abre(designa);
    b.graba();
    // The level changes with the trial on show, so this answer still belongs to level 1 and the
    // next trial to level 2.
    b.con_barra({"DIFICULTAD"});
    b.clic(b.forma(1));
    b.espera(3999ms);
    EXPECT_THAT(b.sonidos(), ElementsAre(AnyOf("ok", "beso")));
    b.sortea({{1, 2}, {1, 4}});
    b.espera(1ms);
    EXPECT_THAT(b.sonidos(), ElementsAre("blue"));
    b.clic(b.forma(1));
    b.teclea(tecla::escape);
    EXPECT_EQ(b.guardado(designa, 1), (cuenta{1, 1}));
    EXPECT_EQ(b.guardado(designa, 2), (cuenta{0, 1}));
}

} // namespace zempa::prueba
