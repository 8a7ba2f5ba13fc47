#include "shell/resultados.h"

namespace zempa {

fichero_resultados::fichero_resultados(entorno& sistema, const QString& extension)
    : sistema(sistema),
      fichero(sistema.rutas.trabajo + "/" + sistema.tiempo.fecha().toString("dd_MM_yy") + "." + extension)
{
    if (!fichero.open(QIODevice::Append | QIODevice::Unbuffered, solo_el_dueño))
        sistema.mesa.avisa({"Errror en la apertura del fichero"});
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
