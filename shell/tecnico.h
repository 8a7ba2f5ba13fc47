#pragma once

#include "shell/botonera.h"
#include "shell/estado.h"

namespace zempa {

/// The technician window, where templates are created, opened, saved and edited.
class tecnico : public ventana {
public:
    /// EDITAR shows the sessions of `forma`.
    tecnico(estado_programa& estado, const tabla& forma);

    /// NUEVO has failed, so insisting on a template could trap the user.
    bool nuevo_imposible() const { return fallo_nuevo; }

private:
    void al_teclear(tecla pulsada) override;

    void crea_plantilla();
    void carga_plantilla();
    void graba_plantilla();
    void edita();
    void estrena_plantilla();
    /// True when nothing unsaved would be lost, or the user lets it go.
    bool puede_dejar(const QString& pregunta) const;

    estado_programa& estado;
    const reglas_plantillas& reglas;
    const tabla& forma;
    botonera barra{*this};
    bool fallo_nuevo = false;
};

} // namespace zempa
