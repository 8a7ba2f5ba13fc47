/*
 * Plays the torch game, where a target in the dark shows only while the beam covers it whole, and
 * a click then catches it. The game is opened from its own ficha and not by a catalogue number,
 * and two scripted draws place a target. Catches go to a results file once Intro has been pressed,
 * and the hours are added on closing.
 */
#include "review_games/linterna.h"
#include "tests/review_games/juego.h"

#include <QDir>

namespace zempa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct a_oscuras : juego {
    /// The target starts at (6001, 4501).
    void enciende()
    {
        // A draw becomes a place as 0.5 * 12000 + 1 = 6001 across and 0.5 * 9000 + 1 = 4501 down.
        suerte.guion = {0.5, 0.5};
        abre(ficha);
    }
    control_imagen& foco() const { return *imagenes().back(); }
    void lleva_foco(QPointF esquina)
    {
        const QPointF meta = esquina + foco().rect.center() - foco().rect.topLeft();
        pulsa(foco().rect.center());
        mueve(meta);
        suelta({-1, -1});
    }
    QString fichero() const { return carpeta.filePath("21_12_26.1j3"); }

    const actividad ficha{.fabrica = zempa::abre<linterna>()};
};

TEST_F(a_oscuras, la_figura_solo_se_ve_entera_dentro_del_foco)
{
    enciende();
    mueve({5000, 5000});
    EXPECT_EQ(foco().rect, QRectF(3120, 2520, 3000, 3000)) << "the beam waits for a first press";
    // Each place makes one edge of the beam meet one of the target's, as 4501 + 3000 = 6001 +
    // 1500, and that is not enough. From (6000, 4500) it is inside by one twip.
    for (const QPointF roza : {QPointF(6001, 4000), {5000, 4501}, {4501, 4000}, {5000, 3001}}) {
        lleva_foco({6000, 4500});
        EXPECT_EQ(imagenes().size(), 2);
        lleva_foco(roza);
        EXPECT_EQ(imagenes().size(), 1);
    }
    // After the first press the beam follows the pointer with no button held; this is the centre
    // of the target.
    mueve({6751, 5251});
    EXPECT_NE(color_en({6600, 5400}), color_negro) << "the beam is see-through";

    // 0.99 gives 11881 and 8911, where 1500 more would leave the window, so the target is moved
    // back by its side to (10381, 7411).
    suerte.guion = {0.99, 0.99};
    clic(foco());
    EXPECT_EQ(imagenes().front()->rect, QRectF(10381, 7411, 1500, 1500));
    EXPECT_EQ(color_en({11100, 8200}), color_negro);
}

TEST_F(a_oscuras, anota_las_capturas_desde_el_primer_intro_y_las_horas_al_cerrar)
{
    enciende();
    lleva_foco({5000, 4000});
    clic(foco());
    teclea(tecla::f2);
    EXPECT_FALSE(QFile::exists(fichero()));

    teclea(tecla::intro);
    espera(65s);
    suerte.guion = {0.25, 0.5};
    teclea(tecla::intro);
    // The beam is still at (5000, 4000), away from the target at (3001, 4501), so this click adds
    // no line.
    clic(foco());
    lleva_foco({2500, 4000});
    clic(foco());
    teclea(tecla::escape);
    EXPECT_EQ(
        lee_fichero(fichero()).toStdString(),
        "2*1000*3001*4501*1\r\nEntrenamiento B\xE1sico: Linterna empieza: 09:15:02 Acaba: 09:16:07\r\n");
}

TEST_F(a_oscuras, la_pausa_para_la_musica_y_el_foco_pero_no_los_niveles_ni_esc)
{
    enciende();
    teclea(tecla::otra);
    EXPECT_THAT(sonidos(), ElementsAre("fondo.mid", "fondo.mid"));
    teclea(tecla::pausa);
    teclea(tecla::otra);
    teclea(tecla::f3);
    teclea(tecla::f5);
    lleva_foco({0, 0});
    EXPECT_EQ(foco().rect, QRectF(3120, 2520, 1000, 1000));
    EXPECT_THAT(sonidos(), IsEmpty());
    EXPECT_EQ(audio.actual, "");
    teclea(tecla::escape);
    EXPECT_FALSE(abierta());
}

TEST_F(a_oscuras, sigue_sin_sus_ficheros_y_sin_el_de_resultados)
{
    sistema.rutas.programa = carpeta.path();
    // A folder with the name of the results file makes opening it fail.
    QDir().mkpath(fichero());
    enciende();
    // Intro uses the first pair and the catch the second, which gives (1, 1).
    suerte.guion = {0.5, 0.5, 0, 0};
    teclea(tecla::intro);
    lleva_foco({5000, 4000});
    clic(foco());
    EXPECT_EQ(imagenes().front()->rect.topLeft(), QPointF(1, 1));
    teclea(tecla::escape);
    // What stands in the place of the file is named.
    EXPECT_THAT(mensajes(), ElementsAre("Errror en la apertura del fichero\nNo se puede escribir en «" +
                                        fichero() + "»: hay una carpeta en su lugar."));
}

} // namespace
} // namespace zempa
