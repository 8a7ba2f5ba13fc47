#pragma once

#include "activity/lamina.h"
#include "platform/control_rotulo.h"
#include "platform/ventana.h"

#include <deque>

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
    QImage carga(const fuente_lamina& fuente, QSizeF medida) const;
    void muestra_zoom(bool visible);

    ventana& dueña;
    const enmarcado marcos;
    std::vector<lamina> laminas;
    /// They hold their pictures at the size shown: nine originals would take over 20 MB.
    std::deque<control_imagen> diana;
    control_imagen zoom{dueña};
    control_rotulo poder_ampliacion{dueña};
};

} // namespace zempa
