/*
 * Finds one topic in a help file by its bracketed number and returns its trimmed text.
 */
#include "platform/ayuda.h"

#include "platform/ficheros.h"

#include <QDir>
#include <QRegularExpression>

namespace zempa {

QString lee_ayuda(const QString& carpeta, const tema_ayuda& tema)
{
    // Name filters disregard case.
    const QString ruta = carpeta + "/" + QDir(carpeta).entryList({tema.fichero}).value(0, tema.fichero);
    // The lazy capture ends before the next line holding only a bracketed number, or at the end of
    // the file; "[7]" does not match "[70]".
    const QRegularExpression patron(
        QString(R"((?ms)^\[%1\]\s*$(.*?)(?=^\[\d+\]\s*$|\z))").arg(tema.contexto));
    const auto hallado = patron.match(QString::fromUtf8(lee_fichero(ruta)));
    if (!hallado.hasMatch())
        throw fallo_de_fichero("mostrar la ayuda de", ruta, QString("falta el tema %1").arg(tema.contexto));
    return hallado.captured(1).trimmed();
}

} // namespace zempa
