#pragma once

#include "activity/lamina.h"
#include "platform/control_rotulo.h"
#include "platform/ventana.h"

#include <deque>
#include <list>

namespace zempa {

/// Which pictures have a thin red frame while they are not selected.
enum class enmarcado { ninguna, modelo, todas };

/// The pictures of a choice, with their marks and their enlarged view. Picture 0 stands top-left.
/// The window shows either the pictures or the enlarged view, never both.
class cuadros_eleccion {
public:
    cuadros_eleccion(ventana& dueña, int estimulos, enmarcado marcos);

    std::function<void(int)> al_clic;
    std::function<void()> al_clic_en_zoom;

    // A trial is built in three steps: lay out empty pictures for a size step, fill them, and show them.
    void dispone(int tamaño);
    lamina& operator[](int i) { return laminas.at(i); }
    void muestra_imagenes();

    /// Prepares pictures that the next trial may show, while the child looks at this one.
    void anticipa(std::vector<fuente_lamina> fuentes);

    /// Turns picture `i` into picture 0.
    void copia_modelo(int i);

    void marca_seleccion(int i);
    void borra_marcos();
    /// The cross stays until the picture is replaced.
    void marca_error(int i);

    /// A click in zoom mode: it enlarges a picture whose frame stands out, and selects any other.
    void selecciona_o_amplia(int i);
    /// Brings the pictures back.
    void oculta_zoom();

private:
    QSize pixeles_de(const control& c) const { return dueña.en_pixeles({{}, c.rect.size()}).size(); }
    /// Ahead of its showing, a picture that cannot be read waits for its showing to say so.
    QImage carga(const fuente_lamina& fuente, QSize pixeles, bool de_antemano = false) const;
    /// As `carga`, from the pictures kept for the trials that follow.
    QImage carga_guardada(const fuente_lamina& fuente, QSize pixeles, bool de_antemano = false);
    void muestra_zoom(bool visible);

    ventana& dueña;
    const enmarcado marcos;
    std::vector<lamina> laminas;
    /// They hold their pictures at the size shown: nine originals would take over 20 MB.
    std::deque<control_imagen> diana;
    /// Pictures as shown, the latest first: preparing one costs far more than showing it, and the same
    /// ones come back trial after trial.
    struct preparada {
        fuente_lamina fuente;
        QSize pixeles;
        QImage imagen;
    };
    std::list<preparada> preparadas;
    std::vector<fuente_lamina> por_anticipar;
    temporizador anticipo;
    control_imagen zoom{dueña};
    control_rotulo poder_ampliacion{dueña};
};

} // namespace zempa
