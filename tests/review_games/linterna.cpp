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

TEST_F(a_oscuras, the_target_shows_only_while_the_beam_encloses_it_whole)
{
    enciende();
    mueve({5000, 5000});
    EXPECT_EQ(foco().rect, QRectF(3120, 2520, 3000, 3000)) << "the beam waits for a first press";
    for (const QPointF roza : {QPointF(6001, 4000), {5000, 4501}, {4501, 4000}, {5000, 3001}}) {
        lleva_foco({6000, 4500});
        EXPECT_EQ(imagenes().size(), 2);
        lleva_foco(roza);
        EXPECT_EQ(imagenes().size(), 1);
    }
    mueve({6751, 5251});
    EXPECT_NE(color_en({6600, 5400}), color_negro) << "the beam is see-through";

    suerte.guion = {0.99, 0.99};
    clic(foco());
    EXPECT_EQ(imagenes().front()->rect, QRectF(10381, 7411, 1500, 1500));
    EXPECT_EQ(color_en({11100, 8200}), color_negro);
}

TEST_F(a_oscuras, catches_are_written_from_the_first_enter_and_closing_adds_the_times)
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
    clic(foco());
    lleva_foco({2500, 4000});
    clic(foco());
    teclea(tecla::escape);
    EXPECT_EQ(
        lee_fichero(fichero()).toStdString(),
        "2*1000*3001*4501*1\r\nEntrenamiento B\xE1sico: Linterna empieza: 09:15:02 Acaba: 09:16:07\r\n");
}

TEST_F(a_oscuras, a_pause_stops_the_music_and_the_beam_but_not_the_level_keys_or_escape)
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

TEST_F(a_oscuras, it_goes_on_without_its_files_and_without_a_results_file)
{
    sistema.rutas.programa = carpeta.path();
    QDir().mkpath(fichero());
    enciende();
    suerte.guion = {0.5, 0.5, 0, 0};
    teclea(tecla::intro);
    lleva_foco({5000, 4000});
    clic(foco());
    EXPECT_EQ(imagenes().front()->rect.topLeft(), QPointF(1, 1));
    teclea(tecla::escape);
    EXPECT_THAT(mensajes(), ElementsAre("Errror en la apertura del fichero"));
}

} // namespace
} // namespace zempa
