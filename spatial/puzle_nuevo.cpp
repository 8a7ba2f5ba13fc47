/*
 * Runs a jigsaw of square pieces that the user must move, turn or both, as `dificultad` says.
 * monta_puzle cuts the picture, scrambles the pieces and shows the whole model; a click on the
 * model reveals the pieces. Clicks on pieces then turn or swap them according to modo_mover, and
 * RESPONDE checks and counts the answer. Once the puzzle is solved, a click on a piece brings the
 * next picture.
 */
#include "spatial/puzle_nuevo.h"

#include "spatial/repertorio.h"

#include <array>

namespace zempa {

namespace {

// clang-format off
/// By `tipo_dibujo`.
const std::array<coleccion, 3> tabla_imagenes{{
    {tipo_recurso::pcx, color_blanco, {"gafas_puzle", "cerdo_puzle", "tortuga_puzle", "vaquero_puzle",
                                       "siesta_puzle", "piraguista_puzle", "escarabajo_puzle"}},
    {tipo_recurso::jpg, {}, {"patito", "objeto4", "objeto3", "nino", "persona6", "leon", "epi_blas"}},
    {tipo_recurso::jpg, {}, {"SIMB2A", "SIMB2B", "SIMB2C", "SIMB2D", "SIMB3A", "SIMB3B", "SIMB3C"}},
}};
// clang-format on

constexpr QRgb amarillo = qRgb(255, 255, 0);
constexpr marco_imagen marco_normal{1, amarillo};
// The thick frame marks the piece chosen first for a swap.
constexpr marco_imagen marco_elegida{10, amarillo, true};

} // namespace

// Four stimuli give a 2 by 2 puzzle; any other number gives 3 by 3.
puzle_nuevo::puzle_nuevo(const apertura& datos)
    : ventana_actividad(datos), por_lado(fila["estimulos"] == 4 ? 2 : 3), tamaño(fila["tamaño"]),
      tipo_dibujo(fila["tipo_dibujo"])
{
    menu.pon_botones({
        boton_tamaño(tamaño),
        boton_dificultad(3),
        boton_ciclico("apariencia", "TIPO DE DIBUJO", tipo_dibujo, 3),
        boton_inerte("color", "COLOR"),
        boton_pausa(),
        boton_grabar(),
        {"zoom", "AUMENTO", [this] { return si_no(modelo.visible); }, [this] { alterna_modelo(); }},
        boton_ayuda(),
        boton_aplicar(),
        boton_ensayos(),
    });

    // The model has the size of step 1 whatever `tamaño` says. coloca_botones measures the side
    // space from this rectangle, so it must be set before that call.
    modelo.rect = tablero(1);
    modelo.al_clic = si_atiende([this] { oculta_modelo(); });
    for (int k = 0; k < por_lado * por_lado; ++k) {
        // The click handler keeps a reference to the piece, and primera_pieza later keeps a
        // pointer, so the container must not move its elements as it grows.
        pieza& nueva = piezas.emplace_back(*this);
        nueva.marco = marco_normal;
        nueva.al_clic = si_atiende([this, &nueva] { pulsa_pieza(nueva); });
    }
    coloca_botones();
}

/// The square that the pieces cover at that size step. It is cut at whole pixels, so that they touch.
QRectF puzle_nuevo::tablero(int paso) const
{
    // A screen narrower than 5:4 must still leave room for the buttons.
    const twips mayor = std::min(alto(), 0.8 * ancho());
    // The integer division drops the remainder: 1000 pixels with 3 pieces per side become 3 times
    // 333, or 999.
    const int lado = por_lado * (qRound(mayor * fraccion_tamaño(paso) * escala()) / por_lado);
    const QSize pantalla = en_pixeles(interior()).size();
    const QPoint esquina((pantalla.width() - lado) / 2, (pantalla.height() - lado) / 2);
    // The layout is computed in whole pixels and only then turned back into twips.
    return {QPointF(esquina) / escala(), QSizeF(lado, lado) / escala()};
}

void puzle_nuevo::coloca_botones()
{
    // A very wide screen leaves room for buttons higher than itself.
    const twips lado = std::min((ancho() - modelo.rect.width()) / 2 - 100, alto());
    boton_modo.rect = {0, (alto() - lado) / 2, lado, lado};
    boton_modo.al_clic = si_atiende([this] { pon_modo(!modo_mover); });
    pon_modo(false);

    boton_responde.rect = boton_modo.rect.translated(ancho() - lado, 0);
    boton_responde.pista = "RESPONDE";
    boton_responde.carga(medios.imagen("responde", tipo_recurso::pcx));
    boton_responde.al_clic = si_atiende([this] { comprueba_respuesta(); });
}

void puzle_nuevo::al_alternar_barra()
{
    if (menu.visible())
        sonido.calla();
}

void puzle_nuevo::siguiente_imagen()
{
    avanza(imagen_actual, tabla_imagenes.at(tipo_dibujo - 1).total());
    monta_puzle();
}

void puzle_nuevo::monta_puzle()
{
    // The level is fixed when the puzzle is built. The answer is counted under this value, even if
    // `dificultad` has changed since.
    nivel = static_cast<desorden>(dificultad);
    puzle_resuelto = false;

    const coleccion& imagenes = tabla_imagenes.at(tipo_dibujo - 1);
    modelo.carga(imagenes.imagen(medios, imagen_actual, en_pixeles(modelo.rect).size()));
    const QRect zona = en_pixeles(tablero(tamaño));
    // The pieces are cut from the model as captured at the board's size, so they match what the
    // user was shown.
    const QImage entera = modelo.captura(zona.size());
    const int lado = zona.width() / por_lado;
    for (int k = 0; pieza & p : piezas) {
        // Pieces go row by row: with 3 per side, piece 5 lies in column 2 of row 1.
        const QRect celda(k % por_lado * lado, k / por_lado * lado, lado, lado);
        p.carga(entera.copy(celda));
        p.rect = {QPointF(zona.topLeft() + celda.topLeft()) / escala(), QSizeF(celda.size()) / escala()};
        // Each piece starts in its own square, so `casilla` equals its index until the swaps
        // below.
        p.casilla = k++;
        p.marco.ancho = marco_normal.ancho;
        p.giros = nivel == desorden::posiciones ? 0 : suerte.entero(4) - 1;
    }

    // When only turning is practised, the pieces stay in their squares. The other levels swap each
    // piece in turn with a drawn one.
    if (nivel == desorden::giros) {
        pon_modo(false);
    } else {
        // Piece 0 is never drawn, so it never returns home and the puzzle never starts solved.
        for (pieza& p : piezas)
            intercambia(p, piezas[suerte.entero(por_lado * por_lado - 1)]);
    }
    muestra_modelo();
}

void puzle_nuevo::muestra_modelo()
{
    muestra_piezas(false);
    sonido.toca("REGGAE", tipo_recurso::mdi);
}

void puzle_nuevo::oculta_modelo()
{
    sonido.calla();
    muestra_piezas(true);
    // Levels with a single action force the matching mode. With both, the mode last chosen
    // remains.
    if (nivel != desorden::ambos)
        pon_modo(nivel == desorden::posiciones);
}

void puzle_nuevo::muestra_piezas(bool visibles)
{
    modelo.visible = !visibles;
    for (pieza& p : piezas)
        p.visible = visibles;
    boton_responde.visible = visibles;
    // The mode button is of use only where pieces can be both moved and turned.
    boton_modo.visible = visibles && nivel == desorden::ambos;
}

void puzle_nuevo::alterna_modelo()
{
    menu.muestra(false); // The professional's pointer stays.
    if (modelo.visible)
        oculta_modelo();
    else
        muestra_modelo();
}

void puzle_nuevo::pon_modo(bool mover)
{
    modo_mover = mover;
    const QString nombre = mover ? "MUEVE" : "GIRA";
    // The hint doubles as a record of the picture loaded, so the picture is read again only when
    // the mode really changes.
    if (std::exchange(boton_modo.pista, nombre) != nombre)
        boton_modo.carga(medios.imagen(nombre, tipo_recurso::pcx));
}

void puzle_nuevo::pulsa_pieza(pieza& pulsada)
{
    if (puzle_resuelto)
        siguiente_imagen();
    else if (modo_mover)
        mueve_pieza(pulsada);
    else
        gira_pieza(pulsada);
}

void puzle_nuevo::gira_pieza(pieza& pulsada)
{
    activa_sonido("tecla");
    // Quarter turns wrap around: after 3 comes 0, which is upright.
    pulsada.giros = (pulsada.giros + 1) % 4;
}

void puzle_nuevo::mueve_pieza(pieza& pulsada)
{
    // The first click only selects. The second swaps the two pieces, or just cancels the choice if
    // it falls on the same piece, with no sound.
    if (!primera_pieza) {
        primera_pieza = &pulsada;
        pulsada.marco = marco_elegida;
        return;
    }
    if (primera_pieza != &pulsada) {
        activa_sonido("tecla");
        intercambia(*primera_pieza, pulsada);
    }
    primera_pieza->marco = marco_normal;
    primera_pieza = nullptr;
}

void puzle_nuevo::intercambia(pieza& una, pieza& otra)
{
    // `casilla` and `rect` must change together, since one is checked and the other is seen. The
    // image and the turns stay with the piece.
    std::swap(una.casilla, otra.casilla);
    std::swap(una.rect, otra.rect);
}

bool puzle_nuevo::completo() const
{
    // The squares are a permutation of the indices, so ascending order means every piece is home:
    // 0, 2, 1, 3 is not. Each piece must be upright too.
    return std::ranges::is_sorted(piezas, {}, &pieza::casilla) &&
           std::ranges::all_of(piezas, [](const pieza& p) { return p.giros == 0; });
}

void puzle_nuevo::comprueba_respuesta()
{
    puzle_resuelto = completo();
    contadores.anota(static_cast<int>(nivel), puzle_resuelto);
    activa_sonido(sonidos_respuesta(puzle_resuelto));
    // Without RESPONDE a solved puzzle cannot be counted twice; the pieces stay visible because a
    // click on one leads on.
    if (puzle_resuelto)
        boton_responde.visible = boton_modo.visible = false;
}

} // namespace zempa
