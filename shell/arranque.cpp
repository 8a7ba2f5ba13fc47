#include "shell/arranque.h"

#include "platform/qt/altavoz_diferido.h"
#include "platform/qt/escritorio_qt.h"
#include "shell/menu_principal.h"
#include "shell/portada.h"

namespace zempa {

namespace {

/// The main windows of the suite: one of them on the desktop means that a program of it runs.
const QStringList titulos_suite{"Estimulación básica", "Estrategias de exploración y búsqueda",
                                "Reconocimiento de objetos", "Manipulaciones espaciales", "Juegos de repaso"};

QString cerrojo_en(const QString& carpeta)
{
    return carpeta.isEmpty() ? QString() : carpeta + "/zempa.lock";
}

/// Takes the lock if it can. A folder in which none can be made does not stop the program.
bool lo_tiene_otro(cerrojo& de_la_sesion)
{
    return de_la_sesion.toma() == cerrojo::resultado::ocupado;
}

/// Takes the work folder's lock; false when a living program holds it. Where none can be had there, not even
/// by removing what a crash has left, the run moves to the user's own folder.
bool toma_carpeta(std::optional<cerrojo>& de_la_carpeta, entorno& sistema)
{
    carpetas& rutas = sistema.rutas;
    const auto hecho = de_la_carpeta.emplace(cerrojo_en(rutas.trabajo)).toma();
    if (hecho != cerrojo::resultado::imposible || rutas.propia.isEmpty() ||
        mismo_fichero(rutas.trabajo, rutas.propia))
        return hecho != cerrojo::resultado::ocupado;
    prepara_carpeta_propia(rutas.propia);
    rutas.trabajo = rutas.propia;
    sistema.medios.pon_carpeta(rutas.trabajo);
    return de_la_carpeta.emplace(cerrojo_en(rutas.trabajo)).toma() != cerrojo::resultado::ocupado;
}

void comprueba_pantalla(const estado_programa& estado)
{
    escritorio& mesa = estado.sistema.mesa;
    if (mesa.pantalla().width() == 800 && mesa.bits_de_color() > 8)
        return;
    if (estado.avisa(
            "La calidad gráfica de su equipo es diferente a la recomendada para el trabajo con ZEMPA."
            " Se recomienda trabajar con una resolución de 800x600 píxeles y color de alta densidad 16 bits."
            "¿Desea cambiar ahora la configuración gráfica de su equipo?.",
            mensaje::icono::critico, mensaje::botones::si_no))
        mesa.abre_ajustes_pantalla();
}

} // namespace

void ejecuta(const programa& datos, entorno& sistema)
{
    // One program of the suite at a time on this desktop, from whatever folder, also of another user's; and
    // one on each working copy, which the five programs share, and users may too.
    cerrojo de_la_sesion(cerrojo_en(sistema.rutas.sesion_usuario));
    std::optional<cerrojo> de_la_carpeta;
    if (lo_tiene_otro(de_la_sesion) || sistema.mesa.hay_ventana(titulos_suite) ||
        !toma_carpeta(de_la_carpeta, sistema)) {
        sistema.mesa.avisa({datos.aviso_copia, datos.titulo, mensaje::icono::informacion});
        sistema.mesa.pita();
        return;
    }

    estado_programa estado(datos, sistema);
    {
        portada presentacion(sistema, datos.revision);
        sistema.mesa.muestra(presentacion);
    }
    sistema.mesa.pon_icono(sistema.medios.icono("101"));
    if (!sistema.audio.hay_salida())
        estado.avisa("No hay dispositivo de sonido instalado ó funciona mal", mensaje::icono::informacion);
    comprueba_pantalla(estado);
    menu_principal menu(estado);
    sistema.mesa.muestra(menu);
}

int ejecuta(const programa& datos, int argc, char** argv)
{
    escritorio_qt mesa(argc, argv, datos.titulo);
    altavoz_diferido audio;
    azar suerte;
    const carpetas rutas = busca_carpetas(escritorio_qt::carpeta_programa());
    recursos medios(datos.nombre, datos.extraccion, rutas.trabajo, mesa);
    entorno sistema{mesa.tiempo(), suerte, audio, mesa, medios, rutas};
    ejecuta(datos, sistema);
    return EXIT_SUCCESS;
}

} // namespace zempa
