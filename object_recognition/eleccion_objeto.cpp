/*
 * Plays trials whose picture 0 is a reduced form of one of the choices. Activation, al_aplicar
 * and, by default, a hit lead to siguiente_ensayo, which moves objeto_actual on and lets
 * coloca_estimulos lay out the objects after it, with the derived class's modelo() drawing picture
 * 0.
 */
#include "object_recognition/eleccion_objeto.h"

#include "object_recognition/reglas_reconocimiento.h"

namespace zempa {

namespace {

constexpr QRgb gris_modelo = qRgb(200, 200, 200);

} // namespace

eleccion_objeto::eleccion_objeto(const apertura& datos, const tabla_objetos& objetos, int& objeto_actual)
    : eleccion_unica(datos, reglas_reconocimiento(enmarcado::ninguna)), objetos(objetos),
      objeto_actual(objeto_actual)
{
}

void eleccion_objeto::al_aplicar()
{
    diana.oculta_zoom();
    siguiente_ensayo();
}

void eleccion_objeto::al_elegir(int i)
{
    if (i != 0)
        juzga(i);
}

void eleccion_objeto::siguiente_ensayo()
{
    avanza(objeto_actual, numero_objetos);
    // During a pause the counter still moves on, but the pictures stay.
    if (!pausa_activa)
        coloca_estimulos();
    respuesta_bloqueada = false;
}

void eleccion_objeto::coloca_estimulos()
{
    diana.dispone(tamaño);
    const int opciones = estimulos - 1;
    int lugar = suerte.entero(opciones);
    imagen_objetivo = suerte.entero(opciones);
    // The copy leaves objeto_actual alone. With four pictures, objeto_actual 19 and lugar drawn as
    // 2, objects 20, 1 and 2 go to places 3, 1 and 2.
    for (int n = 0, numero = objeto_actual; n < opciones; ++n) {
        const QString objeto = objetos.at(avanza(numero, numero_objetos) - 1);
        diana[avanza(lugar, opciones)] = lamina::dibujo(objeto + "_on");
        if (lugar == imagen_objetivo)
            diana[0] = modelo(objeto);
    }
    diana.muestra_imagenes();
}

lamina eleccion_objeto::contorno(const QString& objeto)
{
    lamina imagen = lamina::dibujo(objeto + "_off");
    // Only the black lines, at entry 0, show: the shading goes with the ground.
    imagen.fuente.colores = paleta_lisa(qRgba(0, 0, 0, 0));
    imagen.fuente.colores[0] = gris_modelo;
    return imagen;
}

lamina eleccion_objeto::silueta(const QString& objeto)
{
    lamina imagen = lamina::dibujo(objeto + "_on");
    // One grey for every entry merges the inner lines and colours into a single shape.
    imagen.fuente.colores = paleta_lisa(gris_modelo);
    return imagen;
}

} // namespace zempa
