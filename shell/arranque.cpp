#include "shell/arranque.h"

#include "platform/cerrojo.h"
#include "platform/qt/altavoz_diferido.h"
#include "platform/qt/escritorio_qt.h"
#include "shell/menu_principal.h"
#include "shell/portada.h"

#include <QDir>
#include <QScopeGuard>

namespace zempa {

namespace {

/// The main windows of the suite: one of them on the desktop means that a program of it runs.
std::vector<ventana_principal> ventanas_de_la_suite()
{
    std::vector<ventana_principal> principales;
    for (const auto& [nombre, titulo] : programas_de_la_suite)
        principales.push_back({QString::fromUtf8(nombre), QString::fromUtf8(titulo)});
    return principales;
}

/// One program of the suite at a time for each user, and on each desktop, whoever runs it. A lock that cannot
/// be had there does not stop the program.
bool corre_otro(entorno& sistema, cerrojo& del_usuario)
{
    return del_usuario.toma() == cerrojo::resultado::ocupado ||
           sistema.mesa.corre_otro_de_la_suite(ventanas_de_la_suite());
}

QString aviso_sin_sonido(altavoz& audio)
{
    const QString averia = audio.averia_de_instalacion();
    return averia.isEmpty() ? "No hay dispositivo de sonido instalado ó funciona mal" : averia;
}

QString cerrojo_en(const QString& carpeta)
{
    return carpeta.isEmpty() ? QString() : carpeta + "/zempa.lock";
}

/// Takes the lock of the folder where the run works; false when a living program holds it. Where none can be
/// had there, the run moves to the user's own folder, and where none can be had there either, to a folder of
/// its own that no other program uses; `rutas.trabajo` is empty when not even that can be made.
bool toma_carpeta(std::optional<cerrojo>& de_la_carpeta, entorno& sistema)
{
    carpetas& rutas = sistema.rutas;
    const auto trabaja_en = [&](const QString& carpeta) {
        rutas.trabajo = carpeta;
        sistema.medios.pon_carpeta(carpeta);
    };
    for (const QString& carpeta : {rutas.trabajo, rutas.propia}) {
        if (carpeta.isEmpty())
            continue;
        switch (de_la_carpeta.emplace(cerrojo_en(carpeta)).toma()) {
        case cerrojo::resultado::ocupado: return false;
        case cerrojo::resultado::tomado: trabaja_en(carpeta); return true;
        case cerrojo::resultado::imposible: break;
        }
    }
    de_la_carpeta.reset();
    trabaja_en(crea_carpeta_aparte());
    return true;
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
    // One program of the suite at a time, from whatever folder, also of another user's; and one on each
    // working copy, which the five programs share, and users may too.
    cerrojo del_usuario(cerrojo_en(sistema.rutas.sesion_usuario));
    std::optional<cerrojo> de_la_carpeta;
    if (corre_otro(sistema, del_usuario) || !toma_carpeta(de_la_carpeta, sistema)) {
        sistema.mesa.avisa({datos.aviso_copia, datos.titulo, mensaje::icono::informacion});
        sistema.mesa.pita();
        return;
    }
    if (sistema.rutas.trabajo.isEmpty()) {
        sistema.mesa.avisa(
            {"No se puede empezar: no hay ninguna carpeta en la que ZEMPA pueda trabajar sin que"
             " otro programa use su copia de trabajo, ni se puede crear una (" +
                 causa_del_sistema() + ").",
             datos.titulo, mensaje::icono::critico});
        return;
    }

    // A folder of the run's own goes with it, unless it holds the fixation log.
    const auto al_acabar = qScopeGuard([&] {
        if (!de_la_carpeta)
            QDir().rmdir(sistema.rutas.trabajo);
    });
    estado_programa estado(datos, sistema);
    {
        portada presentacion(sistema, datos.revision);
        sistema.mesa.muestra(presentacion);
    }
    sistema.mesa.pon_icono(sistema.medios.icono("101"));
    if (!sistema.audio.hay_salida())
        estado.avisa(aviso_sin_sonido(sistema.audio), mensaje::icono::informacion);
    comprueba_pantalla(estado);
    menu_principal menu(estado);
    sistema.mesa.muestra(menu);
}

int ejecuta(const programa& datos, int argc, char** argv)
{
    escritorio_qt mesa(argc, argv, datos.nombre, datos.titulo);
    altavoz_diferido audio;
    azar suerte;
    const carpetas rutas =
        busca_carpetas(escritorio_qt::carpeta_programa(), escritorio_qt::nombre_del_escritorio());
    recursos medios(datos.nombre, datos.extraccion, rutas.trabajo, mesa);
    entorno sistema{mesa.tiempo(), suerte, audio, mesa, medios, rutas};
    ejecuta(datos, sistema);
    return EXIT_SUCCESS;
}

} // namespace zempa
