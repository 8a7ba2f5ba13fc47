// Holds the built sounds to what every sound must be: as loud as the others, clean, prompt and brief.
#include "media/tool/ficheros.h"
#include "media/tool/onda.h"
#include "media/tool/receta.h"

#include <cmath>
#include <gtest/gtest.h>
#include <span>

namespace {

using media::muestras_por_segundo;
using media::receta;

std::vector<receta> con_extension(const QString& extension)
{
    std::vector<receta> recetas = media::lee_recetas();
    std::erase_if(recetas, [&](const receta& r) { return r.extension() != extension; });
    // With no recipe of this kind, the loops of the tests would pass without checking a sound.
    EXPECT_FALSE(recetas.empty());
    return recetas;
}

// The greatest distance from zero on either side. The stretch must not be empty.
double pico(std::span<const float> tramo)
{
    const auto [menor, mayor] = std::ranges::minmax(tramo);
    return std::max(-menor, mayor);
}

// The level, in decibels, of the loudest tenth of a second.
double sonoridad(const media::onda& o)
{
    // A sound shorter than a tenth of a second is measured whole.
    const size_t ventana = std::min<size_t>(o.size(), muestras_por_segundo / 10);
    double energia = 0, mayor = 0;
    for (size_t i = 0; i < o.size(); ++i) {
        // A running sum: each sample adds its square and, once the window is full, the one that
        // leaves it is taken off.
        energia += o[i] * o[i] - (i < ventana ? 0 : o[i - ventana] * o[i - ventana]);
        mayor = std::max(mayor, energia);
    }
    // The mean square in decibels: a steady 0.1 gives 0.01, which is -20. Silence gives minus
    // infinity and fails both tests.
    return 10 * std::log10(mayor / ventana);
}

void comprueba_duracion(const receta& r, const media::onda& o)
{
    const bool respuesta = r.reglas().contains("hit") || r.reglas().contains("miss");
    const media::paso* limites = r.busca("seconds");
    const double segundos = double(o.size()) / muestras_por_segundo;
    // A recipe's own limits replace the general ones. The lower limit is allowed, the upper one is
    // not.
    EXPECT_GE(segundos, limites ? limites->numero(0) : 0.04);
    EXPECT_LT(segundos, limites ? limites->numero(1) : respuesta ? 2 : 4);
}

TEST(sonidos, cada_wav_suena_igual_de_fuerte_limpio_y_sin_espera)
{
    for (const receta& r : con_extension("wav")) {
        SCOPED_TRACE(qPrintable(r.lugar()));
        const media::onda o = media::decodifica_sonido(media::lee(r.ruta()));
        comprueba_duracion(r, o);
        // The stretches taken below need this many samples, so a shorter sound must end the test
        // here.
        ASSERT_GT(o.size(), muestras_por_segundo / 50);
        EXPECT_NEAR(sonoridad(o), -16, 3.5);
        EXPECT_LT(pico(o), 0.95) << "clips";
        // A sound that begins or ends away from zero jumps there, which is heard as a click.
        EXPECT_LT(std::max(pico(std::span(o).first(3)), pico(std::span(o).last(3))), 0.02) << "clicks";
        EXPECT_GT(pico(std::span(o).first(muestras_por_segundo / 50)), 0.005) << "starts late";
    }
}

TEST(sonidos, cada_midi_se_toca_y_dura_lo_pedido)
{
    for (const receta& r : con_extension("mid")) {
        SCOPED_TRACE(qPrintable(r.lugar()));
        const media::onda o = media::sintetiza(media::lee(r.ruta()));
        comprueba_duracion(r, o);
        // Only proves that something sounds; the narrow band for loudness is kept for the wav
        // files.
        EXPECT_GT(sonoridad(o), -40);
    }
}

} // namespace
