/*
 * Keeps the pictures of a choice on screen: it places them, fills them from descriptions, marks
 * them, and swaps them for one enlarged picture. The descriptions must be written between dispone,
 * which empties them, and muestra_imagenes, which turns them into pixels. Rendered pictures pass
 * through a list ordered by latest use and bounded in bytes. A timer fills that same list ahead of
 * time, so the next trial mostly finds its pictures ready if it keeps the same size.
 */
#include "activity/cuadros_eleccion.h"

#include "activity/aspa.h"
#include "activity/disposicion.h"

#include <QLocale>

namespace zempa {

namespace {

constexpr marco_imagen marco_fino{1, qRgb(255, 0, 0)};
constexpr marco_imagen marco_seleccion{10, color_blanco};
constexpr int ancho_marco_modelo = 2;
/// Enough for the pictures of two trials on a large screen.
constexpr qsizetype octetos_guardados = qsizetype{10} << 20;

} // namespace

cuadros_eleccion::cuadros_eleccion(ventana& dueña, int estimulos, enmarcado marcos)
    : dueña(dueña), marcos(marcos), anticipo(dueña, 0ms, repetido, [this] {
          // One at a time, so that a click or a key need not wait for them all.
          if (!por_anticipar.empty()) {
              // The size is part of the search key, so a picture prepared here is found later only
              // if it is shown at this same size. The last picture can stand for the others
              // because dispone gives them one common size.
              carga_guardada(por_anticipar.back(), pixeles_de(diana.back()), true);
              por_anticipar.pop_back();
          }
          if (por_anticipar.empty())
              anticipo.para();
      })
{
    for (int i = 0; i < estimulos; ++i)
        diana.emplace_back(dueña).al_clic = [this, i] { al_clic(i); };
    borra_marcos();

    zoom.rect = dueña.centrado({dueña.alto(), dueña.alto()});
    zoom.al_clic = [this] { al_clic_en_zoom(); };
    poder_ampliacion.rect = {zoom.rect.topLeft(), QSizeF(zoom.rect.width(), 600)};
    poder_ampliacion.letra = 360;
    poder_ampliacion.color = qRgb(255, 255, 0);
    poder_ampliacion.alineacion = Qt::AlignLeft | Qt::AlignTop;
}

void cuadros_eleccion::dispone(int tamaño)
{
    const int estimulos = static_cast<int>(diana.size());
    const QSizeF interior = dueña.tamaño_interior();
    const auto lugares =
        disposicion(interior, medida_imagenes(interior, estimulos, tamaño), estimulos, dueña.sistema.suerte);
    for (int i = 0; i < estimulos; ++i)
        diana[i].rect = lugares[i];
    // Fresh descriptions keep the mirroring, turns and strokes of the last trial from carrying
    // over. A picture that is not filled in afterwards has an empty name and shows nothing.
    laminas.assign(estimulos, {});
}

QImage cuadros_eleccion::carga(const fuente_lamina& fuente, QSize pixeles, bool de_antemano) const
{
    if (fuente.nombre.isEmpty())
        return {};
    recursos& medios = dueña.sistema.medios;
    const aspecto_imagen original{de_antemano ? medios.imagen_de_antemano(fuente.nombre, fuente.tipo)
                                              : medios.imagen(fuente.nombre, fuente.tipo),
                                  fuente.suelo, fuente.colores};
    return original.captura(pixeles);
}

QImage cuadros_eleccion::carga_guardada(const fuente_lamina& fuente, QSize pixeles, bool de_antemano)
{
    const auto hallada = std::ranges::find_if(
        preparadas, [&](const preparada& p) { return p.pixeles == pixeles && p.fuente == fuente; });
    if (hallada != preparadas.end()) {
        // Splicing relinks the entry at the front without copying it and leaves the iterator
        // valid, so it can still be read on the next line.
        preparadas.splice(preparadas.begin(), preparadas, hallada);
        return hallada->imagen;
    }
    QImage nueva = carga(fuente, pixeles, de_antemano);
    // A picture that could not be read is tried again, with its message, at its next showing.
    if (nueva.isNull())
        return nueva;
    preparadas.push_front({fuente, pixeles, nueva});
    qsizetype ocupado = 0;
    // Adds up sizes from the newest entry and cuts the list where the sum first passes the limit.
    // With pictures of 4 MB two stay, since the third brings the sum to 12. A single picture above
    // the limit is not kept at all, but the caller still receives it.
    for (auto p = preparadas.begin(); p != preparadas.end(); ++p)
        if ((ocupado += p->imagen.sizeInBytes()) > octetos_guardados) {
            preparadas.erase(p, preparadas.end());
            break;
        }
    return nueva;
}

void cuadros_eleccion::muestra_imagenes()
{
    for (size_t i = 0; i < laminas.size(); ++i) {
        const lamina& nueva = laminas[i];
        // A picture that repeats is loaded once.
        const size_t primera = std::ranges::find(laminas, nueva.fuente, &lamina::fuente) - laminas.begin();
        // The search ends at i itself when no earlier picture has the same source. With sources A,
        // B, A, the third picture finds index 0 and reuses the content that this loop has already
        // set there. Mirroring, turns and strokes come from its own description, so equal sources
        // may still look different.
        diana[i].aspecto() = {.contenido = primera < i ? diana[primera].contenido
                                                       : carga_guardada(nueva.fuente, pixeles_de(diana[i])),
                              .espejo = nueva.espejo,
                              .invertida = nueva.invertida,
                              .giros = nueva.giros,
                              .trazos = nueva.trazos};
    }
    // Among framed pictures the model needs more than a frame to stand out.
    if (marcos == enmarcado::todas)
        diana[0].marco.ancho = ancho_marco_modelo;
    // This also makes the pictures visible again, which a trial needs if it begins while the
    // enlarged view is up.
    oculta_zoom();
}

void cuadros_eleccion::anticipa(std::vector<fuente_lamina> fuentes)
{
    // Whatever was still waiting from the trial before is dropped. The order is reversed because
    // the timer takes from the back, so the first source given is still the first prepared.
    por_anticipar = std::move(fuentes);
    std::ranges::reverse(por_anticipar);
    if (!por_anticipar.empty())
        anticipo.activa();
}

void cuadros_eleccion::copia_modelo(int i)
{
    // The description is copied along with the look, because enlarging the picture later loads it
    // from its description.
    laminas.at(i) = laminas[0];
    diana.at(i).aspecto() = diana[0].aspecto();
}

void cuadros_eleccion::marca_seleccion(int i)
{
    diana.at(i).marco = marco_seleccion;
}

void cuadros_eleccion::borra_marcos()
{
    for (control_imagen& imagen : diana)
        imagen.marco = marcos == enmarcado::todas ? marco_fino : marco_imagen{};
    if (marcos == enmarcado::modelo)
        diana[0].marco = marco_fino;
}

void cuadros_eleccion::marca_error(int i)
{
    tacha(diana.at(i));
}

void cuadros_eleccion::selecciona_o_amplia(int i)
{
    control_imagen& imagen = diana.at(i);
    // A selected picture has a frame 10 wide and is enlarged. When all are framed, the model also
    // passes this test after muestra_imagenes, with its width of 2, until borra_marcos sets it
    // back to 1.
    if (imagen.marco.ancho <= marco_fino.ancho) {
        borra_marcos();
        marca_seleccion(i);
        return;
    }
    zoom.aspecto() = imagen.aspecto();
    // The content is rendered again at the enlarged size instead of stretching the small one. It
    // bypasses the kept pictures, so a large view does not push out those of the coming trials.
    zoom.contenido = carga(laminas.at(i).fuente, pixeles_de(zoom));
    // A picture half as tall as the enlarged view reads "x 2".
    poder_ampliacion.texto = "x " + QLocale().toString(zoom.rect.height() / imagen.rect.height(), 'g', 7);
    muestra_zoom(true);
}

void cuadros_eleccion::oculta_zoom()
{
    zoom.aspecto() = {};
    muestra_zoom(false);
}

void cuadros_eleccion::muestra_zoom(bool visible)
{
    zoom.visible = poder_ampliacion.visible = visible;
    for (control_imagen& imagen : diana)
        imagen.visible = !visible;
}

} // namespace zempa
