#pragma once

#include <QString>

namespace media {

// The standard MIDI file of one of our scores: `<file>` or `<file>#<score>` in media/scores.
QByteArray midi_de_partitura(const QString& nombre);

} // namespace media
