/*
 * Drives one program through its windows, and reads and writes its file directly between steps. A
 * step clicks or types and, as a rule, then waits for the caption, area or pixel that shows it has
 * worked, so the next input reaches the right window. Order matters: `elige` sets the number that
 * `titulo_actividad` needs, and `abre_tecnico` keeps the area that `boton_tecnico`, `edita` and
 * `espera_tecnico` rely on.
 */
#include "tests/real/usuario.h"

#include "shell/plantilla.h"

#include <filesystem>

namespace zempa {

namespace {

const QString nombre_fichero = "ana.zempa";

} // namespace

// `pantalla` is declared before `carpeta` and `su_fichero`, so its temporary home exists when
// their paths are built.
usuario::usuario(programa tablas, QSize medida)
    : datos(std::move(tablas)), pantalla(medida), carpeta(pantalla.casa.filePath("suite")),
      su_fichero(pantalla.casa.filePath(nombre_fichero))
{
    std::filesystem::copy(ZEMPA_SUITE, carpeta.filesystemPath(), std::filesystem::copy_options::recursive);
    // The user's own, whatever the umask of the build: a folder that others may write in is not worked in.
    std::filesystem::permissions(carpeta.filesystemPath(), std::filesystem::perms(0755));
    // Comes after the folder's copy, which is where the template is taken from.
    QFile::copy(carpeta.filePath(nombre_plantilla_inicial), fichero());
}

// The parameter hides the member `carpeta`. `su_fichero` changes last, so a copy that throws
// leaves the old path in force.
void usuario::muda_fichero(const QString& carpeta)
{
    const QString mudado = QDir(carpeta).filePath(nombre_fichero);
    std::filesystem::copy_file(su_fichero.toStdString(), mudado.toStdString());
    std::filesystem::remove(su_fichero.toStdString());
    su_fichero = mudado;
}

QString usuario::titulo_plantilla() const
{
    return "[Plantilla: " + fichero() + "]";
}

// The database is open only while `accion` runs; results must be copied out, as `guardada` does.
void usuario::con_tabla(int actividad, const std::function<void(sesiones)>& accion) const
{
    base_datos base(fichero(), clave_de_fabrica);
    accion({base, tabla_llamada(datos.catalogo.at(actividad - 1).nombre_tabla), fichero()});
}

void usuario::ajusta(int actividad, const std::map<QString, int>& ajustes) const
{
    // With nothing to set, the file is not even opened.
    if (ajustes.empty())
        return;
    con_tabla(actividad, [&](sesiones filas) {
        for (const auto& [nombre, valor] : ajustes)
            filas.escribe_ajuste(1, nombre, valor);
    });
}

sesion usuario::guardada(int actividad, int numero) const
{
    sesion leida;
    con_tabla(actividad, [&](sesiones filas) { leida = filas.busca_sesion(numero); });
    return leida;
}

void usuario::lanza()
{
    // The first word is the command, the rest its arguments, and the program's path goes last.
    if (por_medio_de.isEmpty())
        en_marcha.emplace(carpeta.filePath(datos.nombre), QStringList(), pantalla.entorno);
    else
        en_marcha.emplace(por_medio_de.first(), por_medio_de.mid(1) << carpeta.filePath(datos.nombre),
                          pantalla.entorno);
}

// At a width of 800 exactly `avisos` notices are awaited; at another width the count starts at -1,
// for the screen advice as well.
void usuario::arranca(int avisos)
{
    lanza();
    pantalla.espera_ventana("ZEMPA");
    pantalla.tecla("a");
    // Esc accepts a notice, and declines the screen advice.
    for (int i = pantalla.medida.width() == 800 ? 0 : -1; i < avisos; ++i) {
        pantalla.espera_ventana(datos.titulo);
        pantalla.tecla("Escape");
    }
    pantalla.espera_ventana(datos.titulo_ventana);
}

QPoint usuario::centro_de(casilla::fila renglon, int columna, double filas)
{
    const QRect menu = pantalla.espera_ventana(datos.titulo_ventana);
    const int indice = static_cast<int>(renglon);
    // Rows 0 and 1 count from the top, the others from the bottom: with 8 rows, index 3 gives 8 -
    // 4 + 3 + 0.5 = 7.5, the middle of the last.
    const double fila = (indice < 2 ? indice : filas - 4 + indice) + 0.5;
    return menu.topLeft() +
           QPointF((columna + 0.5) * menu.width() / 3, fila * menu.height() / filas).toPoint();
}

void usuario::elige(int actividad)
{
    // The activity must be in the menu, as the result of the search is used unchecked.
    const casilla& boton = *std::ranges::find(datos.menu, actividad, &casilla::destino);
    pantalla.clic(centro_de(boton.renglon, boton.columna, datos.filas_menu));
    elegida = actividad;
}

void usuario::boton_tecnico(int indice)
{
    // The middle of one of six equal buttons, counted from 0: in a width of 1200, index 3 lies 700
    // from the left.
    pantalla.clic({tecnico.left() + (2 * indice + 1) * tecnico.width() / 12, tecnico.center().y()});
}

void usuario::carga_plantilla()
{
    abre_tecnico();
    pide_plantilla();
    pantalla.espera_ventana(titulo_plantilla());
}

QRect usuario::abre_tecnico()
{
    pantalla.clic(centro_de(casilla::fila::superior, 0));
    return tecnico = pantalla.espera_ventana("[Sin plantilla]");
}

void usuario::pide_plantilla()
{
    boton_tecnico(1);
    pantalla.espera_ventana("ABRIR PLANTILLA");
    // The dialog opens in the home.
    pantalla.escribe(QDir(pantalla.casa.path()).relativeFilePath(su_fichero));
    pantalla.tecla("Return");
}

void usuario::crea_plantilla()
{
    abre_tecnico();
    boton_tecnico(0);
    pantalla.espera_ventana("[Plantilla: sin nombre]");
}

// The editor has the technician window's caption.
QRect usuario::edita()
{
    boton_tecnico(3);
    QRect editor;
    // The caption alone cannot tell the two windows apart, so the wait goes on until the area
    // differs.
    espera_a("the editor", [&] { return (editor = pantalla.espera_ventana(titulo_plantilla())) != tecnico; });
    return editor;
}

void usuario::graba_en_cambio()
{
    // Written before the activity is opened.
    ajusta(3, {{"estimulos", 2}});
    elige(3);
    carga_plantilla();
    sale();
    empieza();
    pantalla.tecla("F1");
    pantalla.clic(boton_barra(5, 9));
    pantalla.tecla("F1");
}

void usuario::acierta_en_cambio()
{
    espera_a("the shape", [&] { return pantalla.pixel({100, 100}) != color_negro; });
    pantalla.clic({100, 100});
    // Black again at that point means the shape has left, so the hit was taken.
    espera_a("the shape to move", [&] { return pantalla.pixel({100, 100}) == color_negro; });
}

void usuario::espera_tecnico()
{
    espera_a("the technician window", [&] { return pantalla.espera_ventana(titulo_plantilla()) == tecnico; });
}

QRect usuario::abre_resumen()
{
    pantalla.clic(centro_de(casilla::fila::superior, 2));
    return pantalla.espera_ventana(" ");
}

void usuario::empieza()
{
    // The same square is TERMINAR in the main menu, so this must be called from the sub-menu.
    pantalla.clic(centro_de(casilla::fila::inferior, 2));
    pantalla.espera_ventana(titulo_actividad());
}

void usuario::sale()
{
    pantalla.tecla("Escape");
    pantalla.espera_ventana(datos.titulo_ventana);
}

int usuario::termina()
{
    pantalla.clic(centro_de(casilla::fila::inferior, 2));
    pantalla.espera_ventana(datos.titulo);
    pantalla.tecla("Return");
    return espera_fin();
}

int usuario::espera_fin()
{
    // `waitForFinished` returns false for a process that has already ended, hence the look at the
    // state too.
    espera_a("the program's end",
             [&] { return en_marcha->waitForFinished(100) || en_marcha->state() == QProcess::NotRunning; });
    // A crash gives -1 instead of an exit code.
    return en_marcha->exitStatus() == QProcess::NormalExit ? en_marcha->exitCode() : -1;
}

QPoint usuario::boton_barra(int numero, int total) const
{
    // The middle of the button, near the bottom edge: number 5 of 9 at 800 × 600 is (400, 570).
    return {(2 * numero - 1) * pantalla.medida.width() / (2 * total), pantalla.medida.height() * 19 / 20};
}

QPoint usuario::en(QPointF twips) const
{
    return (twips * escala_de(pantalla.medida)).toPoint();
}

} // namespace zempa
