#pragma once

#include "media/tool/fuentes.h"
#include "media/tool/receta.h"

#include <QImage>

namespace media {

material material_de_imagen(const receta& r);

// Frames the material, renders it and retouches it, as the recipe's steps say.
QImage pinta(const receta& r, const material& m);

} // namespace media
