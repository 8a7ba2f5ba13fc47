#include "shell/arranque.h"

#include "platform/cerrojo_vivo.h"
#include "platform/qt/altavoz_diferido.h"
#include "platform/qt/escritorio_qt.h"
#include "shell/menu_principal.h"
#include "shell/portada.h"

#include <QLockFile>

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

/// One program of the suite at a time for each user, and on each desktop, whoever runs it.
bool corre_otro(entorno& sistema, const cerrojo_vivo& del_usuario)
{
    return del_usuario.situacion() == cerrojo_vivo::estado::de_otro ||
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

/// Takes the lock if it can. A folder in which none can be made does not stop the program.
bool lo_tiene_otro(QLockFile& cerrojo)
{
    if (cerrojo.tryLock())
        return false;
    // The system refuses this only while the owner lives, so it also clears what a power cut has left.
    cerrojo.removeStaleLockFile();
    return !cerrojo.tryLock() && cerrojo.error() == QLockFile::LockFailedError;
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
    const cerrojo_vivo del_usuario(cerrojo_en(sistema.rutas.sesion_usuario));
    QLockFile de_la_carpeta(cerrojo_en(sistema.rutas.trabajo));
    if (corre_otro(sistema, del_usuario) || lo_tiene_otro(de_la_carpeta)) {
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
    carpetas rutas = busca_carpetas(escritorio_qt::carpeta_programa());
    rutas.sesion_usuario = escritorio_qt::carpeta_del_usuario();
    recursos medios(datos.nombre, datos.extraccion, rutas.trabajo, mesa);
    entorno sistema{mesa.tiempo(), suerte, audio, mesa, medios, rutas};
    ejecuta(datos, sistema);
    return EXIT_SUCCESS;
}

} // namespace zempa
