/*
 * Follows a figure whose size, colour or shape advances with each click, then the numbered
 * transitions it appears with, and finally the lines that recording writes to the results file.
 * The expected sequences carry on across clicks, and the times come from the virtual clock.
 */
#include "tests/stimulation/estimulacion.h"

#include <QFile>

namespace zempa::prueba {

TEST(fijacion, cada_nivel_avanza_un_rasgo_ya_desde_la_primera_figura)
{
    estimulacion b;
    b.abre(fijacion, {{"contorno", 2}});
    // The full height of 9000 comes last, so the first figure shown is already one step into the
    // cycle.
    for (const auto& [lado, borde] : {std::pair{6750.0, 33}, {4500.0, 16}, {2250.0, 5}, {9000.0, 50}}) {
        EXPECT_EQ(b.forma().rect, b.actual().centrado({lado, lado}));
        EXPECT_EQ(b.forma().borde, borde);
        EXPECT_EQ(b.forma().relleno, color_negro);
        b.clic(b.forma());
    }
    b.abre(fijacion, {{"dificultad", 2}, {"contorno", 1}});
    // Two openings and four clicks sound in turn, without starting again at s1 on reopening.
    EXPECT_THAT(b.sonidos(), ElementsAre("s1", "s2", "s1", "s2", "s1", "s2"));
    for (const QRgb color : {rojo, verde, azul, amarillo, blanco, rojo}) {
        EXPECT_EQ(b.forma().relleno, color);
        b.clic(b.forma());
    }
    b.abre(fijacion, {{"dificultad", 3}});
    for (const figura tipo : {figura::circulo, figura::triangulo, figura::estrella, figura::cuadrado}) {
        EXPECT_EQ(b.forma().tipo, tipo);
        b.clic(b.forma());
    }
}

TEST(fijacion, las_transiciones_dan_la_vuelta_y_las_persianas_duran_el_doble)
{
    estimulacion b;
    b.abre(fijacion);
    // The numbers have gaps, such as 37 to 40, and return to 1 after 110.
    for (const auto& [desde, hasta] : {std::pair{1, 36}, {41, 59}, {69, 89}, {94, 110}, {1, 2}}) {
        for (int numero = desde; numero <= hasta; ++numero) {
            // A fatal check, since one number out of step would make the rest of the run fail too.
            ASSERT_EQ(b.efecto_de(), numero);
            b.espera(600ms);
            // After 600 ms only transitions 34 to 36 are still playing.
            EXPECT_EQ(b.efecto_de() != 0, numero >= 34 && numero <= 36) << numero;
            b.clic(b.forma());
        }
    }
}

TEST(fijacion, cada_tramo_grabado_deja_una_linea_tambien_al_cerrar)
{
    estimulacion b;
    b.abre(fijacion);
    b.graba();
    b.espera(5min + 43s);
    // This ends the first stretch at 09:15:02 + 5:43 = 09:20:45. The four hours that follow are
    // not recorded and leave no line.
    b.con_barra({"GRABAR"});
    b.espera(4h);
    b.graba();
    b.espera(1s);
    // The second stretch is still open here, so closing the window has to write its end.
    b.teclea(tecla::escape);

    QFile resultados(b.carpeta.filePath("21_12_26.1e2"));
    ASSERT_TRUE(resultados.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(resultados.readAll()),
              "Entrenamiento Básico: fijaciones: 21:12:2026 empieza 09:15:02 Acaba: 09:20:45\r\n"
              "Entrenamiento Básico: fijaciones: 21:12:2026 empieza 13:20:45 Acaba: 13:20:46\r\n");
}

} // namespace zempa::prueba
