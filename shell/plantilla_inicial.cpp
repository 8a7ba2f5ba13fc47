// Writes the default template from the schema: plantilla_inicial <file>

#include "shell/plantilla.h"

#include <QFile>
#include <iostream>
#include <span>

int main(int argc, char** argv)
{
    using namespace zempa;
    if (argc != 2)
        return EXIT_FAILURE;
    const QString ruta = QFile::decodeName(std::span(argv, argc)[1]);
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
