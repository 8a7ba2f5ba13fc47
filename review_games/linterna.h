#pragma once

#include "activity/ventana_actividad.h"
#include "platform/control_imagen.h"
#include "shell/resultados.h"

namespace zempa {

/// The child sweeps a dark screen with a beam until it encloses a hidden target, and clicks to catch it.
/// It has no toolbar, and its pictures and music are files beside the program. No menu entry opens it.
class linterna : public ventana_actividad {
public:
    explicit linterna(const apertura& datos);

    void al_cerrar() override;

private:
    void al_activar() override;
    void al_teclear(tecla pulsada) override;

    QString ruta(const QString& fichero) const { return sistema.rutas.programa + "/" + fichero; }
    QString hora() const { return tiempo.fecha().toString("HH:mm:ss"); }
    void toca_musica();
    void actualiza_controles();
    void posicion_azar();
    bool dentro_foco() const;
    void mueve_foco(QPointF puntero);
    void atrapa();

    const QImage figura_iluminada = lee_imagen(ruta("media/devil.jpg"));
    const QImage figura_a_oscuras = lee_imagen(ruta("negro.bmp"));
    bool arrastrando = false; ///< From the first press on the beam, for good.
    std::optional<fichero_resultados> resultados;
    QString hora_inicio;

    control_imagen imagen{*this};
    control_imagen foco{*this};
};

} // namespace zempa
