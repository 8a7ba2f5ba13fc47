/*
 * Shows the sessions of one activity as a bar chart, a level at a time, in a modal window. The
 * rows are read once, when the window is made; the buttons change the level, the measure or the
 * relief and have the chart built again from those rows. The chart can be saved as a bitmap.
 */
#include "shell/resumen.h"

#include "platform/imagenes.h"
#include "platform/qt/dialogos.h"
#include "shell/dialogo_barra.h"
#include "shell/grafico.h"

#include <QButtonGroup>
#include <QScreen>

namespace zempa {

namespace {

constexpr int contexto_resumen = 40;

class resumen : public dialogo_barra {
public:
    /// Throws `fallo` when the table cannot be read.
    resumen(estado_programa& estado, const actividad& ficha);

private:
    struct memoria {
        bool ver_porcentaje = false;
    };

    void dibuja_grafico();
    void guarda_grafico();

    const reglas_plantillas& reglas;
    const actividad& ficha;
    const tabla& forma;
    // Read through `forma`, which must therefore stay declared before it.
    const std::vector<sesion> filas;
    // Refers to memory held by `estado`, so the choice outlasts this window; the level and the
    // relief start afresh.
    bool& ver_porcentaje = estado.memoria<memoria>().ver_porcentaje;
    int nivel_actual = 1;
    bool en_relieve = false;

    QButtonGroup niveles;
    grafico* lienzo = new grafico(this);
};

// Needs a program with `plantillas`, or value() throws, and a template for abre_tabla.
resumen::resumen(estado_programa& estado, const actividad& ficha)
    // The window system would put a name of its own in an empty caption.
    : dialogo_barra(estado, " ", contexto_resumen), reglas(estado.datos.plantillas.value()), ficha(ficha),
      forma(tabla_llamada(ficha.nombre_tabla)), filas(estado.plantilla_actual.abre_tabla(forma).todas())
{
    for (int nivel = 1; nivel <= forma.niveles; ++nivel) {
        QToolButton& boton =
            añade_boton(QString("nivel%1").arg(nivel), QString("NIVEL %1").arg(nivel), [this, nivel] {
                nivel_actual = nivel;
                dibuja_grafico();
            });
        boton.setCheckable(true);
        // The level serves as the button's id, by which dibuja_grafico finds it.
        niveles.addButton(&boton, nivel);
    }
    añade_hueco();
    añade_boton("empezar_boton", "ENSAYOS/ACIERTOS", [this] {
        ver_porcentaje = !ver_porcentaje;
        dibuja_grafico();
    });
    añade_boton("grafico_boton", reglas.pista_aspecto, [this] {
        en_relieve = !en_relieve;
        dibuja_grafico();
    });
    añade_boton("grabar_boton", "GRABAR RESULTADOS", [this] { guarda_grafico(); });

    lienzo->muestra(
        {.titulo = ficha.titulo, .subtitulo = "Pulse el botón de un nivel para ver sus resultados"});
    cuerpo.addWidget(lienzo, 1);
    setGeometry(screen()->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

void resumen::dibuja_grafico()
{
    datos_grafico datos{.titulo = ficha.titulo,
                        .subtitulo = QString("Nivel %1").arg(nivel_actual),
                        .titulo_eje = ver_porcentaje ? "Porcentaje de aciertos" : "Número de ensayos",
                        .porcentaje = ver_porcentaje,
                        .en_relieve = en_relieve};
    for (const sesion& fila : filas) {
        const auto [aciertos, ensayos] = fila.cuentas.at(nivel_actual - 1);
        datos_grafico::barra& barra = datos.barras.emplace_back(datos_grafico::barra{fila.numero});
        // A session without trials keeps its bar but gets no value, which also avoids dividing by
        // zero. With 7 hits in 20 trials the bar is 35 or 20; 100.0 comes first to keep the
        // division from being an integer one.
        if (ensayos > 0)
            barra.valor = ver_porcentaje ? 100.0 * aciertos / ensayos : ensayos;
    }
    lienzo->muestra(std::move(datos));
    // The other buttons can draw level 1 before any level has been pressed, so its button is
    // checked here.
    niveles.button(nivel_actual)->setChecked(true);
}

void resumen::guarda_grafico()
{
    const auto ruta = estado.sistema.mesa.elige_fichero({dialogo_fichero::uso::guardar,
                                                         "Guardar grafico",
                                                         reglas.filtro_grafico,
                                                         {ayuda_general, contexto_resumen}});
    if (ruta)
        estado.intenta([&] {
            // Must come before the write: it throws for a reserved name, and guarda_bmp is then
            // not reached.
            estado.plantilla_actual.protege(*ruta);
            guarda_bmp(lienzo->grab().toImage(), *ruta);
        });
}

} // namespace

void abre_resumen(estado_programa& estado, const actividad& ficha)
{
    // The constructor reads the table and may throw, so it too runs inside intenta.
    estado.intenta([&] { resumen(estado, ficha).exec(); });
}

} // namespace zempa
