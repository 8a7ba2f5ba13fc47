#pragma once

#include "shell/sesiones.h"

namespace zempa {

/// The trials and hits of a session, by level (from 1). They go on from the stored ones.
class contadores_nivel {
public:
    explicit contadores_nivel(std::vector<cuenta> guardadas) : guardadas(std::move(guardadas)) {}

    bool grabacion_activa = false;

    /// Counts an answer, if recording is on. A full level stops counting, hits included.
    void anota(int nivel, bool acierto)
    {
        const cuenta antes = total(nivel);
        if (grabacion_activa && antes.ensayos < maximo_ensayos)
            usados[nivel] = {antes.aciertos + (acierto ? 1 : 0), antes.ensayos + 1};
    }

    cuenta total(int nivel) const
    {
        return usados.contains(nivel) ? usados.at(nivel) : guardadas.at(nivel - 1);
    }
    /// The totals of the levels counted in this opening.
    const std::map<int, cuenta>& niveles_usados() const { return usados; }

private:
    std::vector<cuenta> guardadas;
    std::map<int, cuenta> usados;
};

} // namespace zempa
