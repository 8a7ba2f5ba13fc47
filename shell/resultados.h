#pragma once

#include "platform/entorno.h"

#include <QFile>

namespace zempa {

/// The day's text file of results, dd_mm_yy.<extension>, open for appending while this object lives.
/// When it cannot be opened the user is told once, and nothing is written.
class fichero_resultados {
public:
    fichero_resultados(entorno& sistema, const QString& extension);

    /// In Windows-1252, ended by CR LF, and flushed.
    void escribe(const QString& linea);

private:
    entorno& sistema;
    QFile fichero;
};

} // namespace zempa
