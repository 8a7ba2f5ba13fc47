/*
 * Checks that a help topic is cut exactly out of its file, and that each topic the five programs'
 * tables name exists and opens with a heading.
 */
#include "platform/ayuda.h"

#include "tests/shell/despacho.h"

namespace zempa {
namespace {

using testing::HasSubstr;

TEST(ayuda, a_topic_is_found_by_its_exact_number_in_a_file_of_any_case)
{
    const QTemporaryDir carpeta;
    // Topic 10 stands between 100 and 1, and its own text holds a "[1]" in mid-line, so matching
    // by prefix or taking any bracket as a header would return the wrong piece.
    escribe_fichero(carpeta.filePath("Juegos.hlp"),
                    "[100]\r\ncien\r\n[10]\r\n# Diez\r\n\r\nVéase [1].\r\n[1]\r\nuno");
    EXPECT_EQ(lee_ayuda(carpeta.path(), {"juegos.hlp", 10}), "# Diez\r\n\r\nVéase [1].");
    EXPECT_EQ(lee_ayuda(carpeta.path(), {"JUEGOS.HLP", 1}), "uno");
    EXPECT_THAT(fallo_de([&] {
                    lee_ayuda(carpeta.path(), {"juegos.hlp", 0});
                }),
                HasSubstr("falta el tema 0"));
    EXPECT_THAT(fallo_de([&] {
                    lee_ayuda(carpeta.path(), {"general.hlp", 10});
                }),
                HasSubstr("general.hlp»: no existe"));
}

TEST(ayuda, every_topic_that_a_program_asks_for_is_written)
{
    std::vector<tema_ayuda> temas;
    for (const int contexto : {10, 40, 840, 870})
        temas.push_back({ayuda_general, contexto});
    for (const programa& tablas : {zempa0(), zempa1(), zempa2(), zempa3(), juegos()}) {
        temas.push_back(tablas.ayuda_submenu);
        if (tablas.plantillas)
            temas.push_back({tablas.fichero_ayuda, 23});
        for (const actividad& ficha : tablas.catalogo)
            temas.push_back({tablas.fichero_ayuda, ficha.contexto_ayuda});
    }
    // `fallo_de` gives an empty text when nothing is thrown, so a missing topic fails with its own
    // message and the loop goes on.
    for (const tema_ayuda& tema : temas)
        EXPECT_EQ(fallo_de([&] { EXPECT_TRUE(lee_ayuda(ZEMPA_SUITE, tema).startsWith("# ")); }), "");
}

} // namespace
} // namespace zempa
