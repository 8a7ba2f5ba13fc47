#pragma once

#include "object_recognition/eleccion_objeto.h"

namespace zempa {

/// The child recognises an object from its line drawing, partly hidden behind a grille.
class rasgos : public eleccion_objeto {
public:
    explicit rasgos(const apertura& datos);

private:
    struct memoria {
        int objeto_actual = 0;
    };
    static const tabla_objetos repertorio;

    lamina modelo(const QString& objeto) const override;
};

} // namespace zempa
