/*
 * Checks how resources reach the temporary files and come back as paths or images, and how sounds
 * report their end. Each test builds a banco on the tables of one program and works through its
 * media, audio and folder, reading the notices raised from mensajes(). Several provoke a failed
 * write by putting a folder where the temporary file belongs.
 */
#include "tests/support/banco.h"

#include <QDir>
#include <future>

namespace zempa {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

TEST(recursos, el_fichero_temporal_contiene_exactamente_el_ultimo)
{
    banco b(zempa0());
    b.medios.extrae_recurso("s_4", tipo_recurso::wav);
    // Both extractions share one file, so nothing of the first may remain after the second. The
    // capitals still find the resource stored as "beso".
    const QString ruta = b.medios.extrae_recurso("BESO", tipo_recurso::wav);
    EXPECT_EQ(ruta, b.carpeta.filePath("zempa.tmp"));
    EXPECT_EQ(lee_fichero(ruta), lee_fichero(":/zempa0/WAV/beso"));
}

TEST(recursos, un_fallo_nunca_devuelve_el_recurso_anterior)
{
    for (const auto& [tablas, avisos] : {std::pair{zempa0(), 0}, {zempa2(), 2}}) {
        banco b(tablas);
        const QString ruta = b.medios.extrae_recurso("ohoh", tipo_recurso::wav);
        // The file of the earlier call is still on the disk here; an empty path keeps the caller
        // from playing it by mistake.
        EXPECT_EQ(b.medios.extrae_recurso("no_existe", tipo_recurso::wav), "");
        QFile::remove(ruta);
        QDir().mkdir(ruta);
        EXPECT_EQ(b.medios.extrae_recurso("ohoh", tipo_recurso::wav), "");
        // Taken once into a variable, since reading the notices also empties the list: the check
        // on the wrong type below finds its own notice alone.
        const QStringList avisados = b.mensajes();
        EXPECT_THAT(avisados, SizeIs(avisos));
        // What stands in the place of the temporary file is named, for the user to move it.
        if (avisos > 0) {
            EXPECT_EQ(avisados.back(), "No se puede oír «ohoh»: ZEMPA no puede escribir en «" + ruta +
                                           "» (hay una carpeta en su lugar).");
        }

        EXPECT_EQ(b.medios.extrae_recurso("pelum", tipo_recurso::gif), "");
        EXPECT_THAT(b.mensajes(), ElementsAre("Tipo incorrecto"));
    }
}

TEST(recursos, una_imagen_preparada_de_antemano_no_avisa_y_pasa_como_las_demas_por_su_fichero_temporal)
{
    banco b(zempa2());
    const QString ruta = b.carpeta.filePath("zempa1.tmp");
    QDir().mkdir(ruta);
    // Left to its showing, which tells what is wrong.
    EXPECT_TRUE(b.medios.imagen_de_antemano("s101", tipo_recurso::jpg).isNull());
    EXPECT_THAT(b.mensajes(), testing::IsEmpty());
    QDir().rmdir(ruta);
    const QImage preparada = b.medios.imagen_de_antemano("s101", tipo_recurso::jpg);
    EXPECT_EQ(lee_fichero(ruta), lee_fichero(":/zempa2/JPG/s101"));
    EXPECT_EQ(preparada, b.medios.imagen("s101", tipo_recurso::jpg));
}

TEST(recursos, una_imagen_por_leer_en_otro_hilo_avisa_al_extraerse_y_se_lee_como_las_demas)
{
    banco b(zempa2());
    const QString ruta = b.carpeta.filePath("zempa1.tmp");
    QDir().mkdir(ruta);
    // The extraction, and its notice, belong to this call; the function it returns does the
    // reading and yields a null image if there was no file.
    const auto sin_fichero = b.medios.imagen_por_leer("s101", tipo_recurso::jpg, {});
    EXPECT_THAT(b.mensajes(), SizeIs(1));
    EXPECT_TRUE(sin_fichero().isNull());
    QDir().rmdir(ruta);
    const auto lectura = b.medios.imagen_por_leer("s101", tipo_recurso::jpg, {200, 150});
    EXPECT_EQ(lee_fichero(ruta), lee_fichero(":/zempa2/JPG/s101"));
    // The reading runs on another thread and must match the direct one at the same size.
    EXPECT_EQ(std::async(std::launch::async, lectura).get(),
              b.medios.imagen("s101", tipo_recurso::jpg, {200, 150}));
}

TEST(sonido, avisa_del_final_de_un_sonido_entero_aunque_no_haya_dispositivo)
{
    banco b(zempa3());
    b.audio.conectado = false;
    ventana v(b.sistema);
    control_sonido sonido(v);
    int finales = 0;
    sonido.al_terminar = [&] { ++finales; };

    sonido.toca("ohoh");
    b.espera(100ms);
    // This replaces the first sound, whose end must not be counted. The music lasts between 29 and
    // 89 seconds, hence 0 and then 1.
    sonido.toca("reggae", tipo_recurso::mdi);
    b.espera(29s);
    EXPECT_EQ(finales, 0);
    b.espera(60s);
    EXPECT_EQ(finales, 1);

    sonido.toca("ohoh");
    b.espera(2s);
    EXPECT_EQ(finales, 2);
    EXPECT_FALSE(sonido.toca_fichero(b.carpeta.filePath("no_existe.wav")));
    EXPECT_FALSE(sonido.sonando());
}

TEST(sonido, un_fichero_cortado_no_se_lee_mas_alla_de_su_final)
{
    for (const char* ruta : {":/zempa3/WAV/ohoh", ":/zempa3/MDI/reggae"}) {
        const QByteArray entero = lee_fichero(ruta);
        // Cuts from 0 to 399 bytes go through the headers. A piece that cannot be read counts as a
        // default pista.
        for (int largo = 0; largo < 400; ++largo)
            EXPECT_LE(lee_pista(entero.left(largo)).value_or(pista{}).duracion, lee_pista(entero)->duracion);
    }
}

} // namespace
} // namespace zempa
