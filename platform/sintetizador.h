#pragma once

#include "platform/pistas.h"

#include <fluidsynth.h>
#include <memory>

namespace zempa {

/// Turns a MIDI file into 16-bit stereo samples. Its instruments take memory only while it lives.
class sintetizador {
public:
    explicit sintetizador(const pista& partitura);

    /// Fills the block with what comes next.
    void genera(QByteArray& bloque);

private:
    template <class objeto_t>
    using propio = std::unique_ptr<objeto_t, void (*)(objeto_t*)>;

    propio<fluid_settings_t> ajustes;
    propio<fluid_synth_t> orquesta;
    propio<fluid_player_t> director;
};

} // namespace zempa
