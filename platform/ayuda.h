#pragma once

#include "platform/escritorio.h"

namespace zempa {

/// The Markdown text of a topic. In a help file each topic follows a line with its context number in
/// brackets, such as "[70]". Throws `fallo` when the file or the context is missing.
QString lee_ayuda(const QString& carpeta, const tema_ayuda& tema);

} // namespace zempa
