#pragma once

#include "media/tool/fuentes.h"

namespace media {

// What tells one variant of a drawing from another. Each is a list separated by commas or spaces.
struct variante {
    QString mostrar; // ids or classes of elements marked display="none"
    QString ocultar; // ids
    QString colores; // #from=#to
};

// Reads a picture source. An SVG comes back as the variant asked for, with every <image> in it inlined.
material lee_dibujo(const QString& fuente, const variante& v);

} // namespace media
