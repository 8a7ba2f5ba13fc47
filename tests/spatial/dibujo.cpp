/*
 * Drives the drawing activity with simulated mouse, keys and buttons, and judges it by captured
 * pixels. The fixture opens it in one of three modes, and the tests paint at points in window
 * units, then read colours back from a new capture. Dots, stroke settings and collected sounds
 * carry over from step to step within a test, so the order of steps matters. The save tests set
 * the file name before they press the button, then look at the files on disk.
 */
#include "platform/control_imagen.h"
#include "tests/support/banco.h"

#include <QFile>

using namespace zempa;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr int dibujo = 3;
constexpr QRgb rojo = qRgb(255, 0, 0);

struct mesa_dibujo : banco {
    explicit mesa_dibujo(int modo, QSize pantalla = {800, 600}) : banco(zempa3(), pantalla)
    {
        abre(dibujo, {{"dificultad", modo}});
    }

    QPointF centro() const { return actual().interior().center(); }
    QRgb color_en(QPointF punto) const { return captura().pixel((punto * actual().escala()).toPoint()); }

    // The move between press and release is what paints; a plain click leaves the canvas as it
    // was, which the first test checks.
    void pinta(QPointF punto)
    {
        pulsa(punto);
        mueve(punto);
        suelta(punto);
    }

    void repite(const QString& pista, int veces)
    {
        while (veces-- > 0)
            boton(pista);
    }

    /// The real pixels across a white dot on a clean canvas.
    int diametro()
    {
        // Dots pile up, so the canvas is wiped first: a 20 pixel dot painted over an earlier 100
        // pixel one would still measure 100.
        boton("BORRAR EL DIBUJO");
        pinta(centro());
        const QImage vista = captura();
        int blancos = 0;
        for (int x = 0; x < vista.width(); ++x)
            blancos += qGray(vista.pixel(x, vista.height() / 2)) > 128;
        return blancos;
    }
};

TEST(dibujo, each_move_with_the_left_button_alone_paints_one_dot)
{
    mesa_dibujo b(1);
    const QImage limpio = b.captura();
    b.clic(b.centro());
    b.mueve(b.centro());
    b.con_barra({"PAUSA"});
    b.pinta(b.centro());
    // This press falls in the pause and must not count: the single press after it gives red, just
    // as one press does in the erasing test.
    b.boton("COLOR DEL TRAZO");
    b.con_barra({"PAUSA"});
    EXPECT_EQ(b.captura(), limpio);

    b.boton("COLOR DEL TRAZO");
    b.pulsa({3000, 3000});
    b.mueve({3000, 3000});
    // The mouse button is still down here, yet the point midway, at 4000, has to stay black:
    // successive moves are not joined by a line.
    b.mueve({5000, 3000});
    EXPECT_EQ(b.color_en({3000, 3000}), rojo);
    EXPECT_EQ(b.color_en({4000, 3000}), color_negro);
    EXPECT_EQ(b.color_en({5000, 3000}), rojo);
}

TEST(dibujo, the_stroke_keeps_within_its_limits_and_grows_with_the_screen)
{
    // The widest dot expected, 1000 pixels, still fits in the 1600 pixel row that is counted, so
    // the screen's edge cannot pass for the upper limit.
    mesa_dibujo b(1, {1600, 1200});
    EXPECT_EQ(b.diametro(), 2 * 50);
    b.repite("TRAZO MAS FINO", 3);
    EXPECT_EQ(b.diametro(), 2 * 10);
    b.repite("TRAZO MÁS GRUESO", 26);
    EXPECT_EQ(b.diametro(), 2 * 500);
}

TEST(dibujo, a_new_background_clears_the_drawing)
{
    mesa_dibujo b(1);
    EXPECT_EQ(b.mesa.pitidos, 1);
    b.pinta(b.centro());
    b.teclea(tecla::f1);
    EXPECT_FALSE(b.busca("AUMENTO"));
    b.repite("COLOR", 2);
    EXPECT_EQ(b.rotulo("COLOR"), "2");
    // The dot was painted in the default white, so red at its place shows both the new background
    // and the loss of the dot.
    EXPECT_EQ(b.color_en(b.centro()), rojo);
    EXPECT_THAT(b.sonidos(), IsEmpty());
}

TEST(dibujo, the_model_window_goes_through_the_models_and_spares_the_drawing)
{
    mesa_dibujo b(2);
    QStringList vistos;
    // Logs the first picture at every showing. Opening gives one name and the 14 F2 presses one
    // each, so 15 are expected, the last being the first again; two neighbouring models share the
    // name star.
    b.mesa.al_mostrar = [&](ventana&) { vistos << nombre_de(b.visibles<control_imagen>().at(0)->contenido); };
    b.pinta(b.centro());
    b.con_barra({"AUMENTO"});
    for (int i = 0; i < 14; ++i)
        b.teclea(tecla::f2);
    EXPECT_EQ(vistos.join(' '), "triangle square star star sol cara pie casa rostro rostro2 conejo2 payaso "
                                "pirata1 siesta triangle");
    EXPECT_EQ(b.color_en(b.centro()), color_blanco);
}

TEST(dibujo, erasing_brings_back_the_outline_and_F2_the_next_one)
{
    mesa_dibujo b(3);
    b.boton("COLOR DEL TRAZO");
    // Taken after the colour change, so that the dot is the one thing that can set later captures
    // apart from it.
    const QImage contorno = b.captura();
    b.pinta(b.centro());
    EXPECT_EQ(b.color_en(b.centro()), rojo);
    b.boton("BORRAR EL DIBUJO");
    EXPECT_THAT(b.sonidos(), ElementsAre("desapa"));
    EXPECT_EQ(b.captura(), contorno);

    b.pinta(b.centro());
    b.teclea(tecla::f2);
    // The second dot was red as well, so white means that F2 dropped it along with the old
    // outline.
    EXPECT_EQ(b.color_en(b.centro()), color_blanco);
    EXPECT_NE(b.captura(), contorno);
}

TEST(dibujo, saves_the_canvas_alone_at_the_real_resolution)
{
    mesa_dibujo b(1, {1366, 768});
    b.pinta(b.centro());
    b.mesa.fichero = b.carpeta.filePath("casa");
    b.con_barra({"GRABAR"});
    const QImage guardada(*b.mesa.fichero, "BMP");
    ASSERT_EQ(guardada.size(), QSize(1366, 768));
    // The dot sits at half of 1366 by 768. The two black readings, near a corner and near the
    // bottom edge, check that nothing from around the canvas was saved with it.
    EXPECT_EQ(guardada.pixel(683, 384), color_blanco);
    EXPECT_EQ(guardada.pixel(20, 20), color_negro);
    EXPECT_EQ(guardada.pixel(683, 760), color_negro);
}

TEST(dibujo, a_failed_save_is_reported_and_harms_neither_drawing_nor_template)
{
    mesa_dibujo b(1);
    b.estado.plantilla_actual.graba_plantilla(b.carpeta.filePath("ana.zempa"));
    b.pinta(b.centro());
    // A folder that does not exist, the current template's own file and the working copy must all
    // be refused; loading the template at the end proves that it was not overwritten.
    for (const char* nombre : {"no/existe.bmp", "ana.zempa", nombre_copia_trabajo}) {
        b.mesa.fichero = b.carpeta.filePath(nombre);
        b.con_barra({"GRABAR"});
        EXPECT_THAT(b.mensajes().join(' ').toStdString(), HasSubstr(nombre));
        EXPECT_EQ(b.color_en(b.centro()), color_blanco);
    }
    EXPECT_NO_THROW(b.estado.plantilla_actual.carga_plantilla(b.carpeta.filePath("ana.zempa")));
}

TEST(dibujo, only_a_confirmed_save_brings_the_template_file_up_to_date)
{
    mesa_dibujo b(1);
    const QString plantilla = b.carpeta.filePath("ana.zempa");
    b.estado.plantilla_actual.graba_plantilla(plantilla);
    // With the file gone, its return reveals a rewrite. The first save has no file name chosen and
    // must not bring it back.
    QFile::remove(plantilla);
    b.con_barra({"GRABAR"});
    EXPECT_FALSE(QFile::exists(plantilla));
    b.mesa.fichero = b.carpeta.filePath("casa.bmp");
    b.con_barra({"GRABAR"});
    EXPECT_TRUE(QFile::exists(plantilla));
}

} // namespace
