#pragma once

#include "activity/cuadros_eleccion.h"
#include "activity/ventana_actividad.h"

namespace zempa {

struct reglas_eleccion {
    reglas_ventana ventana;
    enmarcado marcos;
    QString pista_zoom;
    QStringList sonidos_fallo;
    QStringList sonidos_acierto;
};

/// The frame of the activities in which the child chooses among pictures: their common settings and
/// toolbar, the zoom mode, and what follows an answer.
class ventana_eleccion : public ventana_actividad {
protected:
    ventana_eleccion(const apertura& datos, const reglas_eleccion& reglas);

    /// The child has clicked picture `i`, outside the zoom mode.
    virtual void al_elegir(int i) = 0;
    virtual QStringList sonidos_acierto() const { return reglas.sonidos_acierto; }

    /// Counts the answer and plays its sound; with feedback, a wrong picture is crossed out.
    void responde(int i, bool acierto);

    /// The toolbar: the size, then the window's own buttons, then those that all have.
    void pon_botones(std::vector<boton_barra> propios);
    /// Steps the level, which brings one category more, unless the choices could not show them all.
    boton_barra boton_categorias(QString pista, int& categorias, const int& mostrado);

    const int estimulos = fila["estimulos"]; ///< The model included.
    const bool feedback = fila["feedback"] == 1;
    int tamaño = fila["tamaño"];
    cuadros_eleccion diana;

private:
    void alterna_zoom();

    const reglas_eleccion reglas;
    bool zoom_activo = false;
};

} // namespace zempa
