/*
 * Lets the user paint on a canvas that fills the window, in the mode given by `dificultad`:
 * freely, after a model, or over an outline. Mouse events reach pinta_punto, which draws with the
 * current width and colour, while the corner controls and the menu change those or wipe the
 * canvas. The canvas is prepared on activation, and again when F2 changes the outline. The flags
 * ha_pintado and ha_borrado record what has been done so far, which alters later margins and
 * sounds.
 */
#include "spatial/dibujo.h"

#include "activity/disposicion.h"
#include "spatial/ventana_dibujo.h"

#include <array>

namespace zempa {

namespace {

// Names of the template's colour columns, in palette order. Entries count from 1, so the initial
// stroke colour 1 is `blanco` and the initial background 6 is `negro`.
constexpr std::array columnas_paleta{"blanco", "rojo", "verde", "azul", "amarillo", "negro"};
constexpr std::array tabla_modelos{"triangle", "square", "star",    "star",    "sol",    "cara",    "pie",
                                   "casa",     "rostro", "rostro2", "conejo2", "payaso", "pirata1", "siesta"};

} // namespace

dibujo::dibujo(const apertura& datos) : ventana_actividad(datos), modo(static_cast<tarea>(dificultad))
{
    // The toolbar is hidden first so that it does not stay over the model.
    const auto aumenta = [this] {
        muestra_barra(false);
        muestra_modelo();
    };
    menu.pon_botones({
        boton_inerte("tamano", "TAMAÑO", QString::number(fila["tamaño"])),
        boton_inerte("dificultad", "DIFICULTAD", QString::number(dificultad)),
        boton_inerte("apariencia", "TIPO DE DIBUJO"),
        {"color", "COLOR", [this] { return rotulo_fondo; }, [this] { cambia_fondo(); }, modo == tarea::libre},
        boton_pausa(),
        {"grabar", "GRABAR", [] { return si_no(false); }, [this] { guarda_dibujo(); }},
        {"zoom", "AUMENTO", [] { return si_no(false); }, aumenta, modo == tarea::copia},
        boton_ayuda(),
        boton_inerte("aplicar", "APLICAR"),
    });
    lienzo.rect = interior();
    lienzo.visible = true;
    lienzo.al_mover = [this](const raton& evento) { pinta_punto(evento); };
    coloca_botones();
}

void dibujo::coloca_botones()
{
    const auto coloca = [this](control& boton, int celda, const char* pista, std::function<void()> accion) {
        boton.rect = en_rejilla(tamaño_interior(), {1000, 1000}, celda);
        boton.pista = pista;
        boton.al_clic = si_atiende(std::move(accion));
        boton.visible = true;
    };
    coloca(boton_mas, 0, "TRAZO MÁS GRUESO", [this] { cambia_ancho(+20); });
    coloca(boton_menos, 2, "TRAZO MAS FINO", [this] { cambia_ancho(-20); });
    coloca(boton_color, 6, "COLOR DEL TRAZO", [this] { cambia_color(); });
    coloca(boton_borrar, 8, "BORRAR EL DIBUJO", [this] { borra_dibujo(); });
    boton_mas.icono = medios.mapa_de_bits("mas");
    boton_menos.icono = medios.mapa_de_bits("menos");
    boton_borrar.icono = medios.mapa_de_bits("borrar");
    boton_color.relleno = tinta(color_trazo);
    boton_color.borde = 6; // Or the button would vanish on a canvas of its own colour.
    boton_color.color_borde = qRgb(128, 128, 128);
}

void dibujo::al_activar()
{
    prepara_lienzo();
    if (modo == tarea::libre)
        sistema.mesa.pita();
}

void dibujo::al_teclear(tecla pulsada)
{
    ventana_actividad::al_teclear(pulsada);
    // Free painting has no model to change. In the other modes F2 moves on: copying shows the new
    // model, while filling in puts the new outline on a cleared canvas.
    if (pulsada != tecla::f2 || modo == tarea::libre)
        return;
    avanza(modelo_actual, tabla_modelos.size());
    if (modo == tarea::copia)
        muestra_modelo();
    else
        prepara_lienzo();
}

/// Entry 1..6 of the template's palette, whose colours have red in the low byte.
QRgb dibujo::tinta(int entrada) const
{
    // A stored 255 is pure red. qBlue reads the low byte, so it returns 255, which then goes into
    // the red place of the result.
    const auto color = static_cast<QRgb>(fila[columnas_paleta.at(entrada - 1)]);
    return qRgb(qBlue(color), qGreen(color), qRed(color));
}

QImage dibujo::modelo()
{
    return medios.imagen(tabla_modelos.at(modelo_actual - 1), tipo_recurso::pcx);
}

void dibujo::prepara_lienzo()
{
    // In the other modes `contorno` stays null and the canvas is cleared without an outline.
    if (modo == tarea::relleno) {
        // The outlines that follow the child's first stroke have a wider margin.
        const twips margen = ha_pintado ? 100 * twips_por_pixel : 100;
        // Sizes are in twips and escala() turns them into pixels. Before any stroke the margin is
        // 100 twips; afterwards it is 100 pixels, or 1500 twips at 15 per pixel.
        const QSizeF hueco = (tamaño_interior() - QSizeF(margen, margen)) * escala();
        contorno = modelo().scaled(hueco.toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    limpia_lienzo();
}

void dibujo::limpia_lienzo()
{
    // An outline is laid on white, whatever background colour is set.
    lienzo.limpia(modo == tarea::relleno ? color_blanco : tinta(color_fondo), contorno);
}

void dibujo::muestra_modelo()
{
    confirma(); // The toolbar must not linger behind the model.
    ventana_dibujo muestra(sistema, modelo());
    sistema.mesa.muestra(muestra);
}

void dibujo::pinta_punto(const raton& evento)
{
    // Points are dropped while the activity is not attending, or when the left button is not the
    // only one held.
    if (!atiende() || !evento.solo_izquierdo)
        return;
    ha_pintado = true;
    // The width is kept in pixels: the initial 50 reaches the canvas as 750 twips.
    lienzo.punto(evento.punto, ancho_trazo * twips_por_pixel, tinta(color_trazo));
}

void dibujo::cambia_ancho(int pixeles)
{
    // The limits can shift the steps: from 490, thicker stops at 500, and thinner then gives 480.
    ancho_trazo = std::clamp(ancho_trazo + pixeles, 10, 500);
}

void dibujo::cambia_color()
{
    // The button shows the colour of the next strokes; what is already painted keeps its own.
    boton_color.relleno = tinta(avanza(color_trazo, columnas_paleta.size()));
}

void dibujo::borra_dibujo()
{
    // Set before the sound is requested, so that the first erasure is already heard.
    ha_borrado = true;
    repite_sonido();
    limpia_lienzo();
}

void dibujo::cambia_fondo()
{
    repite_sonido();
    rotulo_fondo = QString::number(avanza(color_fondo, columnas_paleta.size()));
    // The background is applied by clearing, so changing it also discards the painting.
    limpia_lienzo();
}

void dibujo::guarda_dibujo()
{
    const auto ruta = sistema.mesa.elige_fichero({dialogo_fichero::uso::guardar,
                                                  "Guardar dibujo",
                                                  "Mapa de bits|*.bmp",
                                                  {estado.datos.fichero_ayuda, ficha.contexto_ayuda}});
    if (!ruta)
        return;
    // Both steps share one attempt: if protege throws, the picture is not written over that file.
    const bool guardado = estado.intenta([&] {
        estado.plantilla_actual.protege(*ruta);
        guarda_bmp(lienzo.imagen(), *ruta);
    });
    // Called whether or not the picture was saved, but not when the dialog was cancelled.
    estado.devuelve_plantilla();
    if (guardado)
        repite_sonido();
}

/// The window's only sound is the eraser's; once it has been heard, COLOR and GRABAR play it too.
void dibujo::repite_sonido()
{
    if (ha_borrado)
        activa_sonido("Desapa");
}

} // namespace zempa
