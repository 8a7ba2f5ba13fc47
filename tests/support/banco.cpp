/*
 * Runs one window of a program without a real screen, clock or sound, so that tests can act as its
 * user. Opening stores the settings, closes any earlier window and builds the new one; input then
 * goes to the top window. After a key, a release or a wait, a window that has closed is collected
 * and destroyed. Sounds, draws and messages are kept in the fixture for the tests to inspect.
 */
#include "tests/support/banco.h"

#include <QPainter>

// GoogleTest finds these printers through the namespace of the argument, so those for Qt types
// must stay in the global one.
void PrintTo(const QString& texto, std::ostream* salida)
{
    *salida << '"' << texto.toStdString() << '"';
}

void PrintTo(const QRectF& rect, std::ostream* salida)
{
    *salida << '(' << rect.x() << ", " << rect.y() << ") " << rect.width() << " x " << rect.height();
}

namespace zempa {

void PrintTo(const cuenta& total, std::ostream* salida)
{
    *salida << total.aciertos << " of " << total.ensayos;
}

// Members are initialised in the order of their declaration, not of this list; datos has to come
// before medios, which reads its name.
banco::banco(programa tablas, QSize pantalla, unsigned semilla)
    : datos(std::move(tablas)), suerte(semilla), medios(datos.nombre, datos.extraccion, carpeta.path(), mesa),
      sistema{tiempo, suerte, audio, mesa, medios, {ZEMPA_SUITE, carpeta.path(), carpeta_sesion.path()}},
      estado(datos, sistema)
{
    mesa.pixeles = pantalla;
    if (datos.plantillas)
        estado.plantilla_actual.crea_plantilla();
}

banco::~banco()
{
    // A message still on the desk fails the test, so a test that expects one has to take it out.
    EXPECT_THAT(mesa.mensajes, testing::IsEmpty());
}

sesiones banco::tabla_de(int actividad)
{
    // Activities count from 1 and the catalogue from 0; at() throws for a number out of range.
    return estado.plantilla_actual.abre_tabla(tabla_llamada(datos.catalogo.at(actividad - 1).nombre_tabla));
}

void banco::ajusta(int actividad, const std::map<QString, int>& ajustes, int numero_sesion)
{
    for (const auto& [nombre, valor] : ajustes)
        tabla_de(actividad).escribe_ajuste(numero_sesion, nombre, valor);
}

cuenta banco::guardado(int actividad, int nivel, int numero_sesion)
{
    return tabla_de(actividad).busca_sesion(numero_sesion).cuentas.at(nivel - 1);
}

ventana& banco::abre(int actividad, const std::map<QString, int>& ajustes)
{
    // The settings are stored first, so that they are in place when the window is built.
    ajusta(actividad, ajustes);
    return abre(datos.catalogo.at(actividad - 1));
}

ventana& banco::abre(const zempa::actividad& ficha)
{
    cierra();
    propia = ficha.fabrica({estado, ficha});
    // The window is on top before it is activated, so activation already finds it there.
    mesa.superior = propia.get();
    propia->activa();
    return *propia;
}

void banco::cierra()
{
    if (propia)
        propia->cierra();
    recoge();
}

void banco::recoge()
{
    if (!propia || !propia->cerrada())
        return;
    // The pointer is cleared before the window is destroyed, so it never points to a dead one.
    mesa.superior = nullptr;
    propia->al_cerrar();
    propia.reset();
}

ventana& banco::actual() const
{
    if (!mesa.superior)
        throw std::logic_error("no window is open");
    return *mesa.superior;
}

void banco::teclea(tecla pulsada)
{
    actual().teclea(pulsada);
    recoge();
}

void banco::espera(milisegundos tiempo_virtual)
{
    tiempo.avanza(tiempo_virtual);
    recoge();
}

void banco::pulsa(QPointF punto)
{
    // Remembered so that later moves report the button as held. The window is not collected until
    // the release, so a click can always deliver both halves.
    pulsado = true;
    actual().pulsa({punto, boton_raton::izquierdo, true});
}

void banco::mueve(QPointF punto)
{
    actual().mueve({punto, boton_raton::ninguno, pulsado});
}

void banco::suelta(QPointF punto)
{
    pulsado = false;
    actual().suelta({punto, boton_raton::izquierdo, false});
    recoge();
}

void banco::clic(QPointF punto)
{
    pulsa(punto);
    suelta(punto);
}

control* banco::busca(const QString& pista) const
{
    const auto todos = visibles<control>();
    const auto hallado = std::ranges::find(todos, pista, &control::pista);
    return hallado == todos.end() ? nullptr : *hallado;
}

void banco::boton(const QString& pista)
{
    if (const control* hallado = busca(pista))
        clic(*hallado);
    else
        ADD_FAILURE() << "no button " << pista.toStdString();
}

void banco::con_barra(const QStringList& pistas)
{
    teclea(tecla::f1);
    for (const QString& pista : pistas)
        boton(pista);
    // Some buttons may hide the toolbar themselves, and a second F1 would then bring it back. The
    // pause button serves as the sign that it is still open.
    if (busca("PAUSA"))
        teclea(tecla::f1);
}

QString banco::rotulo(const QString& pista) const
{
    // The cast gives null both for a hint not found and for a control that is not a button, so one
    // check covers both.
    const auto* hallado = dynamic_cast<control_boton*>(busca(pista));
    if (!hallado)
        throw std::logic_error("no button " + pista.toStdString());
    return hallado->rotulo ? hallado->rotulo() : QString();
}

QImage banco::captura() const
{
    // A new QImage holds undefined pixels, so comparing captures relies on pinta filling the whole
    // rectangle.
    QImage imagen(actual().en_pixeles(actual().interior()).size(), QImage::Format_RGB32);
    QPainter pintor(&imagen);
    actual().pinta(pintor, imagen.rect());
    return imagen;
}

} // namespace zempa
