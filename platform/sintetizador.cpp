/*
 * Plays a MIDI file from memory through FluidSynth and hands the sound out in blocks on request.
 * Settings, synthesiser and player are built in that order, each from the one before, and their
 * reverse destruction frees each user before what it uses.
 */
#include "platform/sintetizador.h"

#include <array>

namespace zempa {

namespace {

fluid_settings_t* nuevos_ajustes(int frecuencia)
{
    // The samples go through our own output, so none of FluidSynth's drivers need be probed.
    std::array<const char*, 1> ninguno{};
    fluid_audio_driver_register(ninguno.data());
    fluid_settings_t* ajustes = new_fluid_settings();
    fluid_settings_setnum(ajustes, "synth.sample-rate", frecuencia);
    fluid_settings_setnum(ajustes, "synth.gain", 0.5);
    fluid_settings_setint(ajustes, "synth.polyphony", 64);
    fluid_settings_setint(ajustes, "synth.lock-memory", 0);
    fluid_settings_setint(ajustes, "synth.dynamic-sample-loading", 1);
    return ajustes;
}

} // namespace

sintetizador::sintetizador(const pista& partitura)
    : ajustes(nuevos_ajustes(partitura.frecuencia), delete_fluid_settings),
      orquesta(new_fluid_synth(ajustes.get()), delete_fluid_synth),
      director(new_fluid_player(orquesta.get()), delete_fluid_player)
{
    fluid_synth_sfload(orquesta.get(), ZEMPA_INSTRUMENTOS, 1);
    fluid_player_add_mem(director.get(), partitura.datos.constData(), partitura.datos.size());
    // -1 repeats without end; 1 plays it once.
    fluid_player_set_loop(director.get(), partitura.repite ? -1 : 1);
    fluid_player_play(director.get());
}

void sintetizador::genera(QByteArray& bloque)
{
    const int muestras = static_cast<int>(bloque.size() / (2 * sizeof(qint16)));
    // Both channels share the buffer: left starts at sample 0, right at 1, each stepping by 2. A
    // block of 4096 bytes thus holds 1024 pairs.
    fluid_synth_write_s16(orquesta.get(), muestras, bloque.data(), 0, 2, bloque.data(), 1, 2);
}

} // namespace zempa
