// Writes the default template from the schema: plantilla_inicial <file>

#include "shell/plantilla.h"

#include <QFile>
#include <iostream>
#include <openssl/rand.h>
#include <random>
#include <span>

namespace {

// The engine draws the file's salt and each page's vector from the system's random source. The default
// template is the same in every build, so that the package is too, and this one file has no secret to keep:
// every template made from it is copied under a salt of its own.
std::mt19937_64 fijo(20261229);

int bytes_fijos(unsigned char* destino, int cuantos)
{
    for (int i = 0; i < cuantos; ++i)
        destino[i] = static_cast<unsigned char>(fijo());
    return 1;
}

int listo()
{
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace zempa;
    if (argc != 2)
        return EXIT_FAILURE;
    const QString ruta = QFile::decodeName(std::span(argv, argc)[1]);
    static const RAND_METHOD sin_azar{nullptr, bytes_fijos, nullptr, nullptr, bytes_fijos, listo};
    if (RAND_set_rand_method(&sin_azar) != 1)
        return EXIT_FAILURE;
    try {
        escribe_fichero(ruta, {});
        base_datos base(ruta, clave_de_fabrica);
        base.ejecuta("BEGIN");
        for (const tabla& forma : esquema())
            sesiones(base, forma, ruta).crea_tabla();
        base.ejecuta("COMMIT");
        // It comes with the program, for every user to copy.
        QFile::setPermissions(ruta,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    } catch (const fallo& error) {
        QFile::remove(ruta);
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
