#pragma once

#include "media/tool/fuentes.h"
#include "media/tool/receta.h"

namespace media {

// The bytes of a MIDI file, or of a WAV file that starts at once, ends softly and is as loud as every other.
QByteArray graba(const receta& r, const material& m);

} // namespace media
