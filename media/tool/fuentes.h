#pragma once

#include <QStringList>
#include <vector>

namespace media {

// A row of sources.txt.
struct paquete {
    QString prefijo, nombre, version, autor, licencia;
};

const std::vector<paquete>& paquetes();

// What a recipe starts from.
struct material {
    QByteArray bytes;
    bool es_svg = false;
    QStringList fuentes; // every source that went into it, for the credits
};

// Reads a source such as `art:shell/splash`, `fluent:duck` or `stamps:animals/mammals/elephant.png`.
material lee_fuente(const QString& fuente);

} // namespace media
