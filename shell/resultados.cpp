#include "shell/resultados.h"

namespace zempa {

fichero_resultados::fichero_resultados(entorno& sistema, const QString& extension)
    : sistema(sistema),
      fichero(sistema.rutas.trabajo + "/" + sistema.tiempo.fecha().toString("dd_MM_yy") + "." + extension)
{
    try {
        abre_propio(fichero, QIODevice::Append | QIODevice::Unbuffered);
    } catch (const fallo& error) {
        // What stands in its place is named, for the user to move it.
        sistema.mesa.avisa({identidad_de(fichero.fileName())
                                ? "Errror en la apertura del fichero\n" + error.texto()
                                : "Errror en la apertura del fichero"});
    }
}

void fichero_resultados::escribe(const QString& linea)
{
    // Spanish text has the same bytes in Latin-1.
    const QByteArray octetos = linea.toLatin1() + "\r\n";
    if (fichero.isOpen() && fichero.write(octetos) != octetos.size())
        sistema.mesa.avisa(
            {fallo_de_fichero("escribir en", fichero.fileName(), causa_del_sistema()).texto()});
}

} // namespace zempa
