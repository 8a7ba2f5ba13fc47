/*
 * Runs the main window, which switches between the catalogue's buttons and the sub-menu of one
 * activity. The constructor creates both sets of buttons once; afterwards they are only shown,
 * hidden and placed again. The pointer elegida tells which menu is in use: keys, help and Escape
 * depend on it, and the sub-menu's actions need it set. Starting an activity goes through empieza,
 * which first insists on a template if the program works with them.
 */
#include "shell/menu_principal.h"

#include "shell/resumen.h"
#include "shell/tecnico.h"

namespace zempa {

namespace {

using enum casilla::fila;

constexpr double filas_submenu = 8;
const tema_ayuda ayuda_menu{ayuda_general, 10};

} // namespace

menu_principal::menu_principal(estado_programa& estado)
    : ventana(estado.sistema, {marco_ventana::estilo::maximizada, estado.datos.titulo_ventana}),
      estado(estado)
{
    titulo.color = qRgb(255, 224, 0);
    titulo.letra = 900;
    titulo.visible = true;
    crea_menu();
    crea_submenu();
    // Last, because it places the buttons that the two calls above have listed in lugares. The
    // class is named since a virtual call in a constructor goes no further down than this class.
    menu_principal::al_redimensionar();
}

std::function<void()> menu_principal::con_pitido(std::function<void()> accion)
{
    return [this, accion = std::move(accion)] {
        sistema.mesa.pita();
        accion();
    };
}

void menu_principal::crea_menu()
{
    const auto boton_para = [this](int destino) -> control_boton& {
        switch (destino) {
        case casilla::vacia: return menu.añade({}, {}, {});
        case casilla::ayuda: return menu.añade("ayuda_sin", "AYUDA", con_pitido([this] { muestra_ayuda(); }));
        case casilla::terminar:
            return menu.añade("terminar", "TERMINAR", con_pitido([this] { confirma_salida(); }));
        default:
            // Catalogue entries are numbered from 1 in the menu, so 1 is the first activity; at()
            // throws for a number beyond the catalogue. The button keeps a reference to the entry,
            // which must outlive the window.
            const actividad& ficha = estado.datos.catalogo.at(destino - 1);
            return menu.añade(ficha.boton, ficha.pista,
                              con_pitido([this, &ficha] { muestra_submenu(ficha); }));
        }
    };
    for (const auto& [renglon, columna, destino] : estado.datos.menu) {
        control_boton& boton = boton_para(destino);
        boton.cara = estado.datos.cara_menu;
        // The list holds a reference to the button, so a button must not move in memory once it is
        // added.
        lugares.push_back({boton, renglon, columna, estado.datos.filas_menu});
    }
}

void menu_principal::crea_submenu()
{
    const auto añade = [this](casilla::fila renglon, int columna, const QString& imagen, const QString& pista,
                              std::function<void()> accion) {
        control_boton& boton = submenu.añade(imagen, pista, con_pitido(std::move(accion)));
        boton.cara = gris_claro;
        lugares.push_back({boton, renglon, columna, filas_submenu});
    };
    // Without template settings these two buttons do not exist, which is why muestra_resumen can
    // use plantillas unchecked.
    if (const auto& reglas = estado.datos.plantillas) {
        añade(superior, 0, "configurar", "CONFIGURAR", [this] { configura(); });
        añade(superior, 2, "resumen", reglas->pista_resumen, [this] { muestra_resumen(); });
    }
    añade(inferior, 0, "volver", estado.datos.pista_volver, [this] { muestra_menu(); });
    añade(inferior, 2, "empezar", "EMPEZAR", [this] { empieza(); });
    añade(inferior, 1, "ayuda_sin", "AYUDA", [this] { muestra_ayuda(); });
}

void menu_principal::al_redimensionar()
{
    // The band that every program's buttons leave free.
    titulo.rect = centrado({0.94 * ancho(), 0.36 * alto()});
    for (const auto& [boton, renglon, columna, filas] : lugares) {
        const QSizeF medida(ancho() / 3, alto() / filas);
        const int indice = static_cast<int>(renglon);
        // Rows before penultima count from the top, the others from the bottom, so that the lower
        // buttons stay at the edge however many rows there are. With 8 rows, a bottom index of 3
        // gives 8 - 4 + 3 = 7, the last row counting from 0.
        const double fila = renglon < penultima ? indice : filas - 4 + indice;
        boton.rect = {{columna * medida.width(), fila * medida.height()}, medida};
    }
}

void menu_principal::al_teclear(tecla pulsada)
{
    if (pulsada == tecla::f1)
        muestra_ayuda();
    else if (pulsada != tecla::escape)
        (elegida ? submenu : menu).teclea(pulsada);
    else if (elegida)
        muestra_menu();
    else
        confirma_salida();
}

void menu_principal::muestra_menu()
{
    elegida = nullptr;
    titulo.texto = estado.datos.titulo;
    // Once the effect is over the program waits for a click, and makes the other menu ready for it.
    titulo.anima(control_rotulo::entrada::crece, [this] { submenu.prepara(); });
    submenu.muestra(false);
    menu.muestra(true);
}

void menu_principal::muestra_submenu(const actividad& ficha)
{
    elegida = &ficha;
    titulo.texto = ficha.titulo;
    titulo.anima(control_rotulo::entrada::desde_los_bordes, [this] { menu.prepara(); });
    menu.muestra(false);
    submenu.muestra(true);
}

void menu_principal::muestra_ayuda()
{
    sistema.mesa.muestra_ayuda(elegida ? estado.datos.ayuda_submenu : ayuda_menu);
}

void menu_principal::muestra_resumen()
{
    const tabla& forma = tabla_llamada(elegida->nombre_tabla);
    // Checked before the template, so that nobody is asked to load one for an activity that has no
    // summary.
    if (forma.niveles == 0)
        estado.avisa(estado.datos.plantillas->sin_resumen);
    else if (estado.exige_plantilla())
        abre_resumen(estado, *elegida);
}

/// False when no new template can be made.
bool menu_principal::configura()
{
    submenu.muestra(false);
    titulo.rect.moveTop(0); // The technician window would cover the name of the activity that it edits.
    confirma();
    tecnico ventana_tecnico(estado, tabla_llamada(elegida->nombre_tabla));
    sistema.mesa.muestra(ventana_tecnico);
    // Undoes the title's move to the top.
    al_redimensionar();
    submenu.muestra(true);
    confirma();
    return !ventana_tecnico.nuevo_imposible();
}

void menu_principal::empieza()
{
    // exige_plantilla tells the user what is missing, and the technician window then opens to
    // supply it. Closing that window without a template brings the message back; the loop gives up
    // only when no new template can be made and none is loaded, or when the program is ending.
    while (estado.datos.plantillas && !estado.exige_plantilla()) {
        const bool hay_remedio = configura() || estado.plantilla_actual.cargada();
        if (!hay_remedio || sistema.mesa.terminando())
            return;
    }
    estado.empieza_actividad(*elegida);
}

bool menu_principal::quiere_salir() const
{
    const char* pregunta =
        estado.plantilla_actual.sin_guardar()
            ? "No ha guardado la plantilla de trabajo, ¿Desea salir del programa de todas formas?"
            : "¿Realmente quiere salir del programa?";
    return estado.avisa(pregunta, mensaje::icono::pregunta, mensaje::botones::aceptar_cancelar);
}

void menu_principal::confirma_salida()
{
    if (!quiere_salir())
        return;
    // Set before the animation, so that the close request at its end does not ask a second time.
    salida_confirmada = true;
    titulo.anima(control_rotulo::entrada::se_aleja, [this] { cierra(); });
    // Only the main menu can be showing: its button and Escape without a chosen activity are the
    // ways here.
    menu.muestra(false);
}

/// The close box ends the program at once, without the animation; only work that would be lost is worth a
/// question.
bool menu_principal::al_pedir_cierre()
{
    // The question comes last, so that the box appears only if no earlier condition already allows
    // closing.
    return salida_confirmada || sistema.mesa.terminando() || !estado.plantilla_actual.sin_guardar() ||
           quiere_salir();
}

} // namespace zempa
