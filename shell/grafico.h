#pragma once

#include <QWidget>
#include <optional>
#include <vector>

namespace zempa {

struct datos_grafico {
    struct barra {
        int sesion = 0;
        std::optional<double> valor; ///< None for a session without trials.
    };

    QString titulo;
    QString subtitulo;
    QString titulo_eje;
    bool porcentaje = false;
    bool en_relieve = false; ///< 3-D bars.
    std::vector<barra> barras;
};

/// A bar chart with one bar per session. Its letters and lines grow with its size.
class grafico : public QWidget {
public:
    using QWidget::QWidget;

    void muestra(datos_grafico nuevos);
    const datos_grafico& datos() const { return mostrados; }

private:
    void paintEvent(QPaintEvent* evento) override;

    datos_grafico mostrados;
};

} // namespace zempa
