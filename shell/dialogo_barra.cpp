/*
 * Builds a dialog whose first row is a toolbar, and handles its keys. `puestos` is the index in
 * the bar where the next button or gap goes: the constructor first uses it to fill the right end,
 * then sets it back so that derived classes fill the left.
 */
#include "shell/dialogo_barra.h"

#include "platform/imagenes.h"
#include "platform/qt/dialogos.h"

#include <QKeyEvent>

namespace zempa {

dialogo_barra::dialogo_barra(estado_programa& estado, const QString& titulo, int contexto_ayuda)
    : QDialog(ventana_superior(), Qt::Dialog | solo_titulo_y_cierre), estado(estado),
      contexto_ayuda(contexto_ayuda)
{
    setWindowTitle(titulo);
    cuerpo.setContentsMargins({});
    cuerpo.setSpacing(0);

    auto* franja = new QWidget(this);
    franja->setBackgroundRole(QPalette::Button);
    franja->setAutoFillBackground(true);
    cuerpo.addWidget(franja);
    barra = new QHBoxLayout(franja);
    barra->setContentsMargins(QMargins() + a_escala(6));
    barra->setSpacing(a_escala(4));

    barra->addStretch();
    // The stretch is item 0, so the gap and the two buttons go in at 1, 2 and 3, to its right.
    puestos = barra->count();
    añade_hueco();
    añade_boton("ayuda_boton", "AYUDA", [this] { muestra_ayuda(); });
    añade_boton("aceptar", "ACABAR", [this] { accept(); });
    // From here on, insertions come before the stretch, which pushes the closing group to the
    // right edge.
    puestos = 0;
}

QToolButton& dialogo_barra::añade_boton(const QString& imagen, const QString& pista,
                                        std::function<void()> accion)
{
    auto* boton = new QToolButton(this);
    boton->setIcon(
        QPixmap::fromImage(prepara_imagen(estado.sistema.medios.mapa_de_bits(imagen), color_blanco)));
    boton->setIconSize({a_escala(40), a_escala(40)});
    boton->setFixedSize(a_escala(54), a_escala(50));
    boton->setToolTip(pista);
    boton->setAccessibleName(pista);
    connect(boton, &QToolButton::clicked, std::move(accion));
    // The layout hands the button over to `franja`, which deletes it along with the bar.
    barra->insertWidget(puestos++, boton);
    return *boton;
}

void dialogo_barra::añade_hueco()
{
    barra->insertSpacing(puestos++, a_escala(14));
}

void dialogo_barra::keyPressEvent(QKeyEvent* evento)
{
    // A held Esc must not close one window after another.
    if (evento->isAutoRepeat())
        return;
    // Esc falls through to `QDialog`, which closes the dialog.
    if (evento->key() == Qt::Key_F1)
        muestra_ayuda();
    else
        QDialog::keyPressEvent(evento);
}

void dialogo_barra::muestra_ayuda() const
{
    estado.sistema.mesa.muestra_ayuda({ayuda_general, contexto_ayuda});
}

} // namespace zempa
