#pragma once

#include <QColor>
#include <QStringList>
#include <vector>

namespace media {

// One step of a recipe: `name` or `name=value,value,...`.
struct paso {
    QString nombre;
    QString valor;

    QStringList lista() const { return valor.split(',', Qt::SkipEmptyParts); }
    double numero(int i) const;
    double numero(int i, double si_falta) const { return i < lista().size() ? numero(i) : si_falta; }
    QColor color(int i) const;

    // Says something about the resource and changes nothing in it.
    bool es_anotacion() const { return nombre == "rules" || nombre == "seconds" || nombre == "credit"; }
};

// One line of a recipe set: how one resource is made.
struct receta {
    QString conjunto;
    int linea = 0;
    QString tipo;
    QString nombre;
    QString fuente;
    std::vector<paso> pasos;

    const paso* busca(const QString& nombre_paso) const;
    QString valor(const QString& nombre_paso) const;
    QStringList reglas() const { return valor("rules").split(',', Qt::SkipEmptyParts); }

    QString extension() const;
    bool es_imagen() const { return extension() != "wav" && extension() != "mid"; }
    QString fichero() const; // <TYPE>/<name>.<extension>
    QString ruta() const;    // where the built file is kept
    QString lugar() const;   // for messages
};

QStringList nombres_de_conjuntos();
std::vector<receta> lee_conjunto(const QString& nombre);
std::vector<receta> lee_recetas();

} // namespace media
