#pragma once

#include "media/tool/ficheros.h"
#include "media/tool/receta.h"

#include <QtConcurrentMap>

namespace media {

// Works on every recipe, on all cores. Throws one error that names each recipe that failed.
template <class Trabajo>
auto en_paralelo(const std::vector<receta>& recetas, Trabajo trabajo)
{
    std::vector<std::invoke_result_t<Trabajo, receta>> resultados(recetas.size());
    std::vector<QString> fallos(recetas.size());
    QtConcurrent::blockingMap(recetas, [&](const receta& r) {
        const auto i = &r - recetas.data();
        try {
            resultados[i] = trabajo(r);
        } catch (const error& e) {
            fallos[i] = r.lugar() + ": " + e.what();
        }
    });
    std::erase(fallos, QString());
    if (!fallos.empty())
        throw error(QStringList(fallos.begin(), fallos.end()).join('\n'));
    return resultados;
}

} // namespace media
