/*
 * Keeps a row of picture buttons with one keyboard focus among them. Mouse clicks and keys both
 * end in a button's `al_clic`, which moves the focus before it runs the action, so `foco` and the
 * `enfocado` flags stay in step.
 */
#include "shell/botonera.h"

#include "platform/imagenes.h"

namespace zempa {

namespace {

/// A menu's pictures stay in memory behind every activity, so they keep no more pixels than a column shows.
QImage a_medida(const QImage& imagen, QSize pantalla)
{
    // On a screen 800 wide a column is 266; narrower pictures are kept as they are.
    const int columna = pantalla.width() / 3;
    if (imagen.width() <= columna)
        return imagen;
    return prepara_imagen(imagen, color_blanco).scaledToWidth(columna, Qt::SmoothTransformation);
}

} // namespace

control_boton& botonera::añade(const QString& imagen, const QString& pista, std::function<void()> accion)
{
    // The deque keeps this reference valid when more buttons are added at its end.
    control_boton& boton = botones.emplace_back(dueña);
    boton.habilitado = accion != nullptr;
    // The first button starts with the focus, to match `foco` = 0.
    boton.enfocado = botones.size() == 1;
    boton.pista = pista;
    if (!imagen.isEmpty())
        boton.icono = a_medida(dueña.sistema.medios.mapa_de_bits(imagen), dueña.sistema.mesa.pantalla());
    boton.al_clic = [this, indice = botones.size() - 1, accion = std::move(accion)] {
        enfoca(indice);
        accion();
    };
    return boton;
}

void botonera::muestra(bool visible)
{
    for (control_boton& boton : botones)
        boton.visible = visible;
}

void botonera::prepara()
{
    for (control_boton& boton : botones)
        dueña.prepara(boton);
}

void botonera::enfoca(size_t nuevo)
{
    botones[foco].enfocado = false;
    foco = nuevo;
    botones[foco].enfocado = true;
}

void botonera::teclea(tecla pulsada)
{
    // `muestra` switches all the buttons together, so the focused one answers for the row. There
    // must be at least one button.
    if (!botones[foco].visible)
        return;
    if (pulsada == tecla::intro || pulsada == tecla::espacio) {
        botones[foco].al_clic();
    } else if (pulsada == tecla::siguiente || pulsada == tecla::anterior) {
        // Going back adds size - 1 to avoid a negative unsigned value: with four buttons, 0 goes
        // to (0 + 3) % 4 = 3.
        const size_t paso = pulsada == tecla::siguiente ? 1 : botones.size() - 1;
        // Disabled buttons are passed over, so at least one has to be enabled for the loop to end.
        do
            enfoca((foco + paso) % botones.size());
        while (!botones[foco].habilitado);
    }
}

} // namespace zempa
