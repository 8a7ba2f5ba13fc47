#pragma once

#include "platform/control_imagen.h"
#include "tests/support/banco.h"

namespace zempa {

/// A bench for the windows in which the child chooses among pictures.
class banco_eleccion : public banco {
public:
    using banco::banco;

    control_imagen& imagen(int i) const { return *visibles<control_imagen>().at(i); }
    int total() const { return static_cast<int>(visibles<control_imagen>().size()); }
    void elige(int i) { clic(imagen(i)); }

    /// The picture's name, then "m" if mirrored, "i" if upside down and "x" if drawn over: "pato:mx".
    QString describe(int i) const
    {
        const control_imagen& c = imagen(i);
        const QString marcas =
            QString(c.espejo ? "m" : "") + (c.invertida ? "i" : "") + (c.trazos.empty() ? "" : "x");
        return nombre_de(c.contenido) + (marcas.isEmpty() ? "" : ":" + marcas);
    }
    QStringList descritas() const
    {
        QStringList todas;
        for (int i = 0; i < total(); ++i)
            todas << describe(i);
        return todas;
    }
    QString pantalla() const { return descritas().join(' '); }

    std::vector<int> marcos() const
    {
        std::vector<int> anchos;
        for (const control_imagen* c : visibles<control_imagen>())
            anchos.push_back(c->marco.ancho);
        return anchos;
    }

    /// The first choice that is described so.
    int donde(const QString& descripcion) const
    {
        return static_cast<int>(descritas().indexOf(descripcion, 1));
    }
};

} // namespace zempa
