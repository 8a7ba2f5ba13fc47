#pragma once

#include "platform/escritorio.h"
#include "platform/ficheros.h"

#include <QImage>
#include <functional>
#include <map>

namespace zempa {

enum class tipo_recurso { pcx, jpg, gif, icono, wav, mdi };

struct reglas_recursos {
    /// The temporary file through which each accepted type passes.
    std::map<tipo_recurso, QString> temporales;
    /// Only an unaccepted type gives a message; other failures pass in silence.
    bool calla_fallos = false;
};

/// The pictures and sounds inside a program. Names are matched without regard to case.
class recursos {
public:
    recursos(QString programa, reglas_recursos reglas, QString carpeta, escritorio& mesa);

    /// Writes the resource to the temporary file of its type, and returns that path; empty on failure.
    QString extrae_recurso(const QString& nombre, tipo_recurso tipo);
    /// A picture by way of `extrae_recurso`. Its text "nombre" tells which it is. See `decodifica_imagen`.
    QImage imagen(const QString& nombre, tipo_recurso tipo, QSize minima = {});
    /// The same picture, extracted now, with its message; what it returns reads it, on any thread.
    std::function<QImage()> imagen_por_leer(const QString& nombre, tipo_recurso tipo, QSize minima);
    /// The same picture without a message, for one prepared ahead of its showing: empty where `imagen`
    /// would have told a failure.
    QImage imagen_de_antemano(const QString& nombre, tipo_recurso tipo) const;

    // Button pictures and icons need no file.
    QImage mapa_de_bits(const QString& nombre) const;
    QImage icono(const QString& nombre) const;

    /// Where the temporary files go from now on.
    void pon_carpeta(QString nueva) { carpeta = std::move(nueva); }

private:
    QString ruta_interna(const QString& tipo, const QString& nombre) const;
    /// Writes the resource to its temporary file, and returns the file. Throws `fallo`.
    QString copia_temporal(const QString& nombre, tipo_recurso tipo) const;

    QString programa;
    reglas_recursos reglas;
    QString carpeta;
    escritorio& mesa;
};

} // namespace zempa
