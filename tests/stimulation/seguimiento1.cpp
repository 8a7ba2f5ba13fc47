/*
 * Checks bars that stretch across the window and are replaced on a click once they are complete.
 * Timing is tested on both sides of the full duration, and scripted draws fix the orientation,
 * direction and place of the following bars.
 */
#include "tests/stimulation/estimulacion.h"

namespace zempa::prueba {

TEST(barras, cada_apertura_empieza_a_la_velocidad_guardada_y_espera_a_la_barra_entera)
{
    estimulacion b;
    for (const auto& [nivel, duracion] : {std::pair{2, 2500ms}, {1, 5000ms}, {4, 500ms}, {3, 500ms}}) {
        b.abre(barras, {{"dificultad", nivel}});
        // The first click comes 20 ms before the bar is whole and is ignored; the second comes 20
        // ms after and brings the green one.
        b.espera(duracion - 20ms);
        b.clic(b.forma());
        EXPECT_EQ(b.forma().relleno, rojo);
        b.espera(40ms);
        b.clic(b.forma());
        EXPECT_EQ(b.forma().relleno, verde);
        EXPECT_THAT(b.sonidos(), ElementsAre("estira1", "estira2"));
    }
}

TEST(barras, el_sentido_depende_de_la_barra_anterior_y_ninguna_sobresale)
{
    using enum efecto;
    const struct {
        bool tumbada;
        int sentido_sorteado;
        // A 0 in the second column means that no direction is drawn: a bar lying the same way as
        // the last one reverses its direction.
        efecto esperado;
    } casos[] = {{true, 0, hacia_la_izquierda}, {false, 0, hacia_abajo},     {false, 0, hacia_arriba},
                 {false, 0, hacia_abajo},       {true, 1, hacia_la_derecha}, {false, 2, hacia_arriba},
                 {true, 2, hacia_la_izquierda}, {true, 0, hacia_la_derecha}};
    estimulacion b;
    b.sortea({{1, 2}, {100, 9000}});
    b.abre(barras, {{"dificultad", 3}, {"tamaño", 2}});
    EXPECT_EQ(b.forma().rect, QRectF(0, 100, 12000, 3000));
    for (const auto& caso : casos) {
        b.espera(1s);
        b.suerte.saca(caso.tumbada ? 1 : 2, 2);
        if (caso.sentido_sorteado)
            b.suerte.saca(caso.sentido_sorteado, 2);
        // The highest draw would push the bar past the edge, so it is held at 9000 - 3000 = 6000
        // or 12000 - 3000 = 9000.
        b.suerte.saca(10, 10);
        b.clic(b.forma());
        EXPECT_EQ(b.forma().efecto_en_curso(), caso.esperado);
        EXPECT_EQ(b.forma().rect, caso.tumbada ? QRectF(0, 6000, 12000, 3000) : QRectF(9000, 0, 3000, 9000));
    }
}

} // namespace zempa::prueba
