#pragma once

#include "object_recognition/eleccion_objeto.h"

namespace zempa {

/// The child recognises an object from its silhouette or from its contour.
class siluetas : public eleccion_objeto {
public:
    explicit siluetas(const apertura& datos);

private:
    struct memoria {
        int objeto_actual = 0;
    };
    static const tabla_objetos repertorio;

    lamina modelo(const QString& objeto) const override;
    void tras_acierto() override;

    int presentacion = fila["presentacion"];
};

} // namespace zempa
