/*
 * Plays runs of the suite's programs from splash to exit on a test bench, and checks the start,
 * the locks, the menus and the saving of templates. Control is turned inside out: `ejecuta` runs
 * the program, which shows its modal windows, and `ejecucion` answers each with the steps that the
 * test gave for its kind. A test's steps therefore run inside `corre`, while checks written after
 * it see what the finished run left behind. Presses for the technician window must be queued
 * before the button that opens it.
 */
#include "platform/control_imagen.h"
#include "platform/control_rotulo.h"
#include "shell/arranque.h"
#include "shell/menu_principal.h"
#include "shell/portada.h"
#include "shell/tecnico.h"
#include "tests/shell/despacho.h"

#include <QPainter>
#include <filesystem>
#include <sys/stat.h>

namespace zempa {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const QString sin_plantilla = "NO HAY CARGADA NINGUNA PLANTILLA";
const QString salida = "¿Realmente quiere salir del programa?";
const QString salida_sin_guardar =
    "No ha guardado la plantilla de trabajo, ¿Desea salir del programa de todas formas?";

/// Whole runs of a program, in which the test plays each modal window.
struct ejecucion : banco {
    // The tables are taken by value, since the activities in them are replaced before the bench
    // gets them.
    explicit ejecucion(programa tablas) : banco(con_actividades_de_prueba(std::move(tablas)))
    {
        // The bench comes with a working copy in its folder. Without this the run would not start
        // as one with no template.
        QFile::remove(carpeta.filePath(nombre_copia_trabajo));
    }

    void corre(const std::function<void()>& en_menu)
    {
        // Called for each window shown, with the window already the current one. Whatever is
        // neither splash, menu nor technician window is an activity, of which only the title is
        // noted.
        mesa.al_mostrar = [&](ventana& modal) {
            if (dynamic_cast<portada*>(&modal)) {
                en_portada();
            } else if (dynamic_cast<menu_principal*>(&modal)) {
                en_menu();
            } else if (dynamic_cast<tecnico*>(&modal)) {
                ASSERT_FALSE(visitas.empty()) << "the technician window opened once too often";
                // `takeFirst` removes the entry before its first button is pressed, so each
                // opening uses up one entry, even an empty one.
                for (const QString& pista : visitas.takeFirst())
                    boton(pista);
                // Read after the presses, so it shows the template that they left loaded.
                titulo_tecnico = modal.marco.titulo;
            } else {
                jugadas << modal.marco.titulo;
            }
        };
        ejecuta(datos, sistema);
        // An entry left over means that a technician window the test counted on did not open.
        EXPECT_THAT(visitas, IsEmpty());
    }

    /// Opens the technician window from a sub-menu and presses those buttons.
    void configura(const QStringList& pistas)
    {
        // Queued first, because the press below shows the window and plays it before it returns.
        visitas << pistas;
        boton("CONFIGURAR");
    }
    QString titulo() const { return visibles<control_rotulo>().at(0)->texto; }
    // Called from a sub-menu: Escape goes back to the main menu, TERMINAR asks, and the last press
    // enters the first activity's sub-menu again, so the question must have been answered No.
    // Joining the messages makes a second, unexpected one show up in the comparison.
    QString pregunta_de_salida()
    {
        teclea(tecla::escape);
        boton("TERMINAR");
        boton(datos.catalogo[0].pista);
        return mensajes().join("|");
    }

    std::function<void()> en_portada = [] {};
    QList<QStringList> visitas; ///< The buttons to press at each opening of the technician window.
    QString titulo_tecnico;
    QStringList jugadas;

private:
    /// Each activity adds a trial to the current session, if it has counters.
    static programa con_actividades_de_prueba(programa tablas)
    {
        // A play of `cambio` adds one trial at level 1 of session 1 and sets its hits to 0, so the
        // trials count the plays. The other activities only show an empty window.
        for (actividad& ficha : tablas.catalogo)
            ficha.fabrica = [](const apertura& datos) {
                if (datos.ficha.nombre_tabla == "cambio") {
                    sesiones filas = datos.estado.plantilla_actual.abre_tabla(tabla_llamada("cambio"));
                    filas.guarda_sesion(1, {{1, {0, filas.busca_sesion(1).cuentas[0].ensayos + 1}}});
                }
                return std::make_unique<ventana>(datos.estado.sistema,
                                                 marco_ventana{.titulo = datos.ficha.titulo});
            };
        return tablas;
    }
};

int ensayos_en(const QString& ruta)
{
    // Opens the file by itself and not through the running program, so it tells what has reached
    // the disk.
    return base_datos(ruta, clave_de_fabrica).ejecuta("SELECT n1 FROM cambio")[0][0].toInt();
}

TEST(arranque, the_splash_lasts_four_seconds_or_until_a_key_or_a_click)
{
    ejecucion e(zempa2());
    e.en_portada = [&] {
        EXPECT_EQ(e.titulo(), " Versión 1.1.21");
        // Checks both sides of the limit: still open at 3999 ms, closed at 3999 + 1 = 4000.
        e.espera(3999ms);
        EXPECT_FALSE(e.actual().cerrada());
        e.espera(1ms);
        EXPECT_TRUE(e.actual().cerrada());
    };
    e.corre([] {});
    for (const bool con_raton : {false, true}) {
        e.en_portada = [&] {
            // A key with no meaning of its own is enough, and the click lands on a label, which
            // must not swallow it.
            con_raton ? e.clic(*e.visibles<control_rotulo>().at(0)) : e.teclea(tecla::otra);
            EXPECT_TRUE(e.actual().cerrada());
        };
        e.corre([] {});
    }
}

QImage pintada(ventana& v)
{
    v.confirma();
    // Both windows are painted into the same pixel format, so that a difference can only come from
    // what was drawn.
    QImage imagen(v.en_pixeles(v.interior()).size(), QImage::Format_RGB32);
    QPainter pintor(&imagen);
    v.pinta(pintor, imagen.rect());
    return imagen;
}

TEST(arranque, the_splash_made_on_other_threads_shows_every_pixel_as_when_its_own_thread_made_it)
{
    for (const QSize pantalla : {QSize(800, 600), QSize(1920, 1080), QSize(1366, 768), QSize(1080, 1920)}) {
        banco b(zempa0(), pantalla);
        portada presentacion(b.sistema, 35);
        // The same controls, with the picture read and the letters drawn here, at the painting.
        ventana aqui(b.sistema, presentacion.marco);
        // Declared after the window that its controls are made on, so it is destroyed before that
        // window.
        std::vector<std::unique_ptr<control>> copias;
        for (const control* original : presentacion.controles()) {
            if (const auto* rotulo = dynamic_cast<const control_rotulo*>(original)) {
                auto copia = std::make_unique<control_rotulo>(aqui);
                // Assigns only the look that both kinds of label share, such as the text, and not
                // the rest of the original control, so the letters must be drawn afresh.
                static_cast<aspecto_rotulo&>(*copia) = *rotulo;
                copias.push_back(std::move(copia));
            } else if (dynamic_cast<const control_imagen*>(original)) {
                auto copia = std::make_unique<control_imagen>(aqui);
                copia->carga(
                    b.medios.imagen("pelum", tipo_recurso::jpg, aqui.en_pixeles(aqui.interior()).size()));
                copias.push_back(std::move(copia));
            }
            copias.back()->rect = original->rect;
            copias.back()->visible = original->visible;
        }
        ASSERT_EQ(copias.size(), 3U);
        const QImage esperada = pintada(aqui);
        EXPECT_EQ(pintada(presentacion), esperada) << pantalla.width() << " x " << pantalla.height();
        // Not a blank against a blank.
        EXPECT_GT(QColor(esperada.pixel(esperada.rect().center())).saturation(), 100);
    }
}

TEST(arranque, sound_and_screen_give_advice_but_never_stop_the_program)
{
    struct caso {
        bool sonido;
        QString averia;
        int ancho;
        int bits;
        bool afirma;
        QString avisos; ///< Their first six letters.
    };
    ejecucion e(juegos());
    const QString averia = "La instalación está incompleta: falta el módulo de sonido «x».";
    // Each row is a separate start. The third has neither sound nor the right screen, so "No hay"
    // and "La cal" are joined in the order they came. The fourth has a broken sound module, and
    // its own message takes the place of the plain one about no sound.
    for (const caso& c :
         {caso{true, "", 800, 32, true, ""}, caso{true, "", 800, 8, false, "La cal"},
          caso{false, "", 1024, 24, true, "No hayLa cal"}, caso{false, averia, 800, 32, true, "La ins"}}) {
        e.audio.conectado = c.sonido;
        e.audio.averia = c.averia;
        e.mesa.pixeles.setWidth(c.ancho);
        e.mesa.bits = c.bits;
        e.mesa.afirma = c.afirma;
        // If the menu did not show, this text would stay and fail the comparison, even in the row
        // that expects no advice.
        QString avisos = "the menu never showed";
        e.corre([&] {
            avisos.clear();
            for (const QString& aviso : e.mensajes())
                avisos += aviso.left(6);
        });
        EXPECT_EQ(avisos, c.avisos);
    }
    // The screen advice came in rows two and three, and only row three answered Yes, so the
    // settings opened once in four runs.
    EXPECT_EQ(e.mesa.ajustes_abiertos, 1);
}

TEST(arranque, a_second_program_anywhere_on_the_desktop_ends_at_once_and_touches_nothing)
{
    enum class otro { en_la_carpeta, del_mismo_usuario, con_la_marca_del_escritorio, con_su_ventana };
    for (const otro donde : {otro::en_la_carpeta, otro::del_mismo_usuario, otro::con_la_marca_del_escritorio,
                             otro::con_su_ventana}) {
        SCOPED_TRACE(static_cast<int>(donde));
        ejecucion e(zempa0());
        // Each bench has folders of its own, so the two programs share only the one thing that the
        // case below gives them: the program folder, the user's lock, the desktop's mark or a
        // window on view.
        ejecucion segunda(juegos());
        if (donde == otro::en_la_carpeta)
            segunda.sistema.rutas = e.sistema.rutas;
        else if (donde == otro::del_mismo_usuario)
            segunda.sistema.rutas.sesion_usuario = e.sistema.rutas.sesion_usuario;
        else if (donde == otro::con_la_marca_del_escritorio)
            segunda.mesa.marca_tomada = true;
        else
            segunda.mesa.ventanas_ajenas.push_back({e.datos.nombre, e.datos.titulo_ventana});
        // The second program is started from inside the first one's menu, while the first still
        // holds its locks. The new template gives it files that the second could disturb.
        e.corre([&] {
            e.boton("FIJACIÓN");
            e.configura({"NUEVO"});
            const QStringList antes = ficheros_de(e.carpeta);
            segunda.en_portada = [] { ADD_FAILURE(); };
            ejecuta(juegos(), segunda.sistema);
            EXPECT_THAT(segunda.mensajes(), ElementsAre("NO SE PUEDE INICIAR MÁS DE UNA COPIA A LA VEZ"));
            EXPECT_EQ(segunda.mesa.pitidos, 1);
            EXPECT_EQ(ficheros_de(e.carpeta), antes);
            // The refusal must come before the second program makes anything in its own folder,
            // even a lock.
            EXPECT_THAT(ficheros_de(segunda.carpeta), IsEmpty());
        });
        // The lock's file stays, as no program removes what another could hold.
        EXPECT_THAT(ficheros_de(e.carpeta), ElementsAre("zempa.lock"));
    }
}

TEST(arranque, the_main_window_of_each_program_of_the_suite_stops_a_start_and_its_title_alone_does_not)
{
    const std::vector<programa> suite{zempa0(), zempa1(), zempa2(), zempa3(), juegos()};
    // The program started is the one after the open one, and the last is paired with the first, so
    // no program is tested against itself.
    for (size_t i = 0; i < suite.size(); ++i) {
        const programa& abierto = suite[i];
        SCOPED_TRACE(abierto.nombre.toStdString());
        for (const bool suyo : {true, false}) {
            ejecucion e(suite[(i + 1) % suite.size()]);
            // A window counts only if both its program's name and its title match. A file manager
            // that shows a folder with the same title must not stop the start.
            e.mesa.ventanas_ajenas.push_back(
                {suyo ? abierto.nombre : "gestor-de-ficheros", abierto.titulo_ventana});
            bool en_menu = false;
            e.corre([&] { en_menu = true; });
            EXPECT_NE(en_menu, suyo);
            EXPECT_EQ(e.mensajes().size(), suyo ? 1 : 0);
        }
    }
}

TEST(arranque, a_lock_left_by_a_power_cut_or_on_another_computer_is_taken_over)
{
    ejecucion e(juegos());
    for (const QTemporaryDir* carpeta : {&e.carpeta, &e.carpeta_sesion}) {
        // An empty file and one whose lines name another machine, tried in each of the two lock
        // folders. No live process holds either, so four starts must succeed without a word: what
        // counts is the lock held on the file, not the file or its text.
        for (const char* resto : {"", "1\nzempa0\notro-equipo\n0123\n4567\n"}) {
            QDir().mkpath(carpeta->path());
            escribe_fichero(carpeta->filePath("zempa.lock"), resto);
            e.corre([] {});
            EXPECT_THAT(e.mensajes(), IsEmpty());
        }
    }
}

TEST(arranque, where_no_lock_can_be_had_or_another_users_program_has_it_the_run_moves_to_the_users_own_folder)
{
    for (const bool de_otro_usuario : {false, true}) {
        SCOPED_TRACE(de_otro_usuario);
        ejecucion e(zempa0());
        const QTemporaryDir propia;
        e.sistema.rutas.propia = propia.path();
        const QString cerrojo = e.carpeta.filePath("zempa.lock");
        // Declared after the bench, so the other process lets go before the bench's folder is
        // removed. It stays empty in the case with no colleague.
        std::optional<cerrojo_ajeno> de_una_colega;
        // A colleague's program in a folder of the group's.
        if (de_otro_usuario) {
            // The other user's process has to create the lock file here, so the folder is opened
            // to everybody and narrowed again once the lock is held.
            chmod(QFile::encodeName(e.carpeta.path()), 0777);
            de_una_colega.emplace(cerrojo, 12345);
            // Becoming user 12345 takes root's rights. Without them the lock isn't taken and the
            // test fails here, instead of running with no rival.
            ASSERT_TRUE(de_una_colega->tomado);
            chmod(QFile::encodeName(e.carpeta.path()), 0770);
        } else {
            // A folder can't be opened for writing, even by root, so with one under the lock's
            // name no lock can be had.
            QDir().mkdir(cerrojo);
        }
        const QStringList antes = ficheros_de(e.carpeta);
        e.corre([&] {
            e.boton("FIJACIÓN");
            e.configura({"NUEVO"});
            // The shared folder must stay as it was, because another program may be at work in it.
            // The working copy, the lock and the temporary file all go to the user's own folder.
            EXPECT_EQ(ficheros_de(e.carpeta), antes);
            EXPECT_THAT(ficheros_de(propia), ElementsAre(nombre_copia_trabajo, "zempa.lock", "zempa.tmp"));
        });
        EXPECT_THAT(e.mensajes(), IsEmpty());
        // The working copy and the temporary file go with the run, and the lock's file stays.
        EXPECT_THAT(ficheros_de(propia), ElementsAre("zempa.lock"));
    }
}

TEST(arranque, where_no_folder_can_be_locked_the_run_works_in_a_folder_of_its_own_or_says_why_it_cannot_start)
{
    const QByteArray la_de_antes = qgetenv("XDG_RUNTIME_DIR");
    // Puts the variable back however the test ends, since later tests in this process read the
    // same environment.
    const auto repone = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", la_de_antes); });
    for (const bool se_puede_crear : {true, false}) {
        SCOPED_TRACE(se_puede_crear);
        const QTemporaryDir en_ejecucion;
        // Naming a folder that doesn't exist leaves the program nowhere to make its own, which
        // gives the second case.
        qputenv("XDG_RUNTIME_DIR",
                QFile::encodeName(se_puede_crear ? en_ejecucion.path() : en_ejecucion.filePath("falta")));
        // No lock can be had in the program folder, and the user has no data folder of her own alone.
        ejecucion e(zempa0());
        QDir().mkdir(e.carpeta.filePath("zempa.lock"));
        bool en_menu = false;
        e.corre([&] {
            en_menu = true;
            e.boton("FIJACIÓN");
            e.configura({"NUEVO"});
            const QStringList aparte = QDir(en_ejecucion.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            ASSERT_EQ(aparte.size(), 1);
            const QString suya = en_ejecucion.filePath(aparte[0]);
            // Qt reports the owner's rights twice, as Owner and as User, when the file belongs to
            // whoever asks. The equality also rules out rights for the group and others, so the
            // folder is 0700.
            EXPECT_EQ(QFile::permissions(suya), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                    QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
            EXPECT_TRUE(QFileInfo(suya + "/" + nombre_copia_trabajo).isFile());
        });
        EXPECT_EQ(en_menu, se_puede_crear);
        // Empty, it goes with the run.
        EXPECT_THAT(QDir(en_ejecucion.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), IsEmpty());
        EXPECT_EQ(e.mensajes(),
                  se_puede_crear
                      ? QStringList()
                      : QStringList{"No se puede empezar: no hay ninguna carpeta en la que ZEMPA pueda"
                                    " trabajar sin que otro programa use su copia de trabajo, ni se"
                                    " puede crear una (no existe el fichero o su carpeta)."});
        // `ficheros_de` lists files and not folders, so the folder named "zempa.lock" made above
        // doesn't count here.
        EXPECT_THAT(ficheros_de(e.carpeta), IsEmpty());
    }
}

TEST(arranque, the_users_lock_is_made_for_its_owner_alone_and_a_link_in_its_place_is_not_followed)
{
    using std::filesystem::perms;
    const auto modo = [](const QString& ruta) {
        return std::filesystem::status(ruta.toStdString()).permissions();
    };
    ejecucion e(juegos());
    const QString cerrojo = e.carpeta_sesion.filePath("zempa.lock");
    // With the mask off, the file gets exactly the rights that the program asks for. A usual mask
    // could hide a request that was too wide.
    const mode_t anterior = umask(0);
    e.corre([&] { EXPECT_EQ(modo(cerrojo), perms::owner_read | perms::owner_write); });
    umask(anterior);
    // The lock stays for the next program.
    EXPECT_EQ(modo(cerrojo), perms::owner_read | perms::owner_write);

    const QString ajeno = e.carpeta.filePath("de_otro.txt");
    escribe_fichero(ajeno, "sin tocar");
    // An unusual mode, 0404, is given to the target, so that a change of rights made through the
    // link would show as clearly as a change of text.
    std::filesystem::permissions(ajeno.toStdString(), perms::owner_read | perms::others_read);
    QFile::remove(cerrojo);
    QFile::link(ajeno, cerrojo);
    bool en_menu = false;
    e.corre([&] { en_menu = true; });
    // The link costs the program this lock but not its start.
    EXPECT_TRUE(en_menu);
    EXPECT_EQ(lee_fichero(ajeno), "sin tocar");
    EXPECT_EQ(modo(ajeno), perms::owner_read | perms::others_read);
}

TEST(menu, every_entry_of_every_program_leads_to_its_activity_and_back)
{
    for (const programa& tablas : {zempa0(), zempa1(), zempa2(), zempa3(), juegos()}) {
        ejecucion e(tablas);
        e.corre([&] {
            for (const actividad& ficha : tablas.catalogo) {
                EXPECT_EQ(e.titulo(), tablas.titulo);
                e.boton(ficha.pista);
                EXPECT_EQ(e.titulo(), ficha.titulo);
                // Only the first entry needs a new template, as the later ones go on with it. A
                // program without templates skips this.
                if (tablas.plantillas && e.jugadas.isEmpty())
                    e.configura({tablas.plantillas->pista_nuevo});
                e.boton("EMPEZAR");
                EXPECT_EQ(e.jugadas.back(), ficha.titulo);
                // Goes back to the main menu, which the title check at the top of the loop
                // confirms for the next entry.
                e.boton(tablas.pista_volver);
            }
        });
        EXPECT_EQ(e.jugadas.size(), tablas.catalogo.size());
    }
}

TEST(menu, keys_skip_the_empty_button_and_help_follows_the_view)
{
    ejecucion e(zempa3());
    e.corre([&] {
        for (const tecla pulsada : {tecla::siguiente, tecla::siguiente, tecla::siguiente, tecla::intro,
                                    tecla::anterior, tecla::espacio, tecla::f1})
            e.teclea(pulsada);
        EXPECT_EQ(e.titulo(), "DIBUJO");
        e.configura({"AYUDA"});
    });
    // F1 is the last key sent, so 19 is its topic. Topic 10 came earlier, from a button pressed by
    // key, and 870 comes from AYUDA in the technician window, so help changes with the view.
    EXPECT_THAT(e.mesa.ayudas, ElementsAre(tema_ayuda{"general.hlp", 10}, tema_ayuda{"general.hlp", 19},
                                           tema_ayuda{"general.hlp", 870}));
}

TEST(menu, what_needs_a_template_or_counters_is_refused)
{
    ejecucion e(zempa0());
    e.corre([&] {
        e.boton("CAMBIO DE MIRADA");
        e.boton("RESUMEN");
        e.configura({"GRABAR", "EDITAR", "CARGAR"});
        // Four presses give three refusals: CARGAR needs no template and, with no file chosen,
        // says nothing.
        EXPECT_THAT(e.mensajes(), ElementsAre(sin_plantilla, sin_plantilla, sin_plantilla));
        EXPECT_EQ(e.titulo_tecnico, "[Sin plantilla]");
        // These activities keep no counters. No template is loaded here either, yet the message is
        // about the counters, so that check comes before the one for a template.
        for (const int numero : {1, 2, 6}) {
            e.teclea(tecla::escape);
            e.boton(e.datos.catalogo[numero - 1].pista);
            e.boton("RESUMEN");
            EXPECT_THAT(e.mensajes(), ElementsAre("No existe la opción resumen para esta tarea"));
        }
    });
}

TEST(menu, start_insists_on_a_template_unless_none_can_be_made)
{
    ejecucion e(zempa0());
    // The first visit closes at once, the second cancels the file choice, and the third makes a
    // template. Each is preceded by the same notice, so there are three notices before the single
    // play.
    e.visitas = {{}, {"CARGAR"}, {"NUEVO"}};
    const auto empieza = [&] {
        e.boton("FIJACIÓN");
        e.boton("EMPEZAR");
    };
    e.corre(empieza);
    EXPECT_THAT(e.mensajes(), ElementsAre(sin_plantilla, sin_plantilla, sin_plantilla));
    EXPECT_EQ(e.jugadas.size(), 1);

    // Points the program at a folder without the default template, so NUEVO must fail. A single
    // visit is queued: if the program went on insisting, the next opening would fail the test. The
    // count of plays stays at 1.
    e.sistema.rutas.programa = e.carpeta.path();
    e.visitas = {{"NUEVO"}};
    e.corre(empieza);
    EXPECT_THAT(e.mensajes().join("|").toStdString(),
                HasSubstr("plantilla inicial que viene con ZEMPA no sirve (no existe"));
    EXPECT_EQ(e.jugadas.size(), 1);
}

TEST(menu, the_exit_prompt_warns_for_as_long_as_work_is_unsaved)
{
    const QTemporaryDir usuario;
    // This folder plays a stick that can be pulled out, by deleting it.
    const QString memoria_usb = usuario.filePath("usb");
    QDir().mkdir(memoria_usb);
    ejecucion e(zempa0());
    const auto juega = [&] {
        e.teclea(tecla::escape);
        e.boton("CAMBIO DE MIRADA");
        e.boton("EMPEZAR");
    };
    e.corre([&] {
        e.boton("FIJACIÓN");
        EXPECT_EQ(e.pregunta_de_salida(), salida);
        // No file has been chosen, so GRABAR is cancelled and the new template is still unsaved.
        e.configura({"NUEVO", "GRABAR"});
        EXPECT_EQ(e.pregunta_de_salida(), salida_sin_guardar);

        e.mesa.fichero = memoria_usb + "/ana";
        e.configura({"GRABAR"});
        juega();
        // The play itself saved its trial back to the named file, with no press of GRABAR, which
        // is why the plain question returns.
        EXPECT_EQ(ensayos_en(memoria_usb + "/ana"), 1);
        EXPECT_EQ(e.pregunta_de_salida(), salida);

        // The second play can't be saved back. The message must name the file and send the user to
        // GRABAR, while the trial stays in the working copy.
        QDir(memoria_usb).removeRecursively();
        juega();
        EXPECT_THAT(e.mensajes().join("").toStdString(),
                    testing::ContainsRegex("usb/ana.*no existe.*GRABAR"));
        // GRABAR fails, as the folder is still gone, and CARGAR asks about the unsaved work and
        // gets No: two messages, and nothing lost.
        e.configura({"GRABAR", "CARGAR"});
        EXPECT_EQ(e.mensajes().size(), 2);
        EXPECT_EQ(e.pregunta_de_salida(), salida_sin_guardar);

        e.mesa.fichero = usuario.filePath("ana");
        e.configura({"GRABAR"});
        EXPECT_EQ(e.titulo_tecnico, "[Plantilla: " + usuario.filePath("ana") + "]");
        // Both trials are there, including the one played while the stick was away.
        EXPECT_EQ(ensayos_en(usuario.filePath("ana")), 2);

        e.mesa.afirma = true;
        // The first Escape leaves the sub-menu and the second asks. After Yes the buttons go at
        // once, but the window stays for another second before it closes.
        e.teclea(tecla::escape);
        e.teclea(tecla::escape);
        EXPECT_THAT(e.mensajes(), ElementsAre(salida));
        EXPECT_THAT(e.visibles<control_boton>(), IsEmpty());
        EXPECT_FALSE(e.actual().cerrada());
        e.espera(1s);
        EXPECT_TRUE(e.actual().cerrada());
    });
}

TEST(menu, the_close_box_asks_only_for_unsaved_work_and_ends_at_once)
{
    const QTemporaryDir usuario;
    for (const bool guardada : {false, true}) {
        SCOPED_TRACE(guardada);
        ejecucion e(zempa0());
        e.corre([&] {
            e.boton("FIJACIÓN");
            e.mesa.fichero = usuario.filePath("ana");
            e.configura(guardada ? QStringList{"NUEVO", "GRABAR"} : QStringList{"NUEVO"});
            // Kept by reference, so that the same window can be asked after its close request has
            // been dealt with.
            ventana& menu = e.actual();
            if (!guardada) {
                // Answered No, so the window stays open. The second request below asks again and
                // gets Yes.
                menu.pide_cierre();
                EXPECT_THAT(e.mensajes(), ElementsAre(salida_sin_guardar));
                EXPECT_FALSE(menu.cerrada());
                e.mesa.afirma = true;
            }
            menu.pide_cierre();
            // Saved work closes without a question. In neither case is there the wait of the
            // normal exit: the window is closed as soon as the call returns.
            EXPECT_EQ(e.mensajes(), guardada ? QStringList() : QStringList{salida_sin_guardar});
            EXPECT_TRUE(menu.cerrada());
        });
        // The lock's file stays, as no program removes what another could hold.
        EXPECT_THAT(ficheros_de(e.carpeta), ElementsAre("zempa.lock"));
    }
}

TEST(tecnico, a_failed_save_back_offers_another_try_or_name_and_unsaved_work_never_goes_unasked)
{
    const QTemporaryDir usuario;
    const QString memoria_usb = usuario.filePath("usb");
    const QString ana = memoria_usb + "/ana.ZEMPA";
    const QString otra = usuario.filePath("ana 2.ZEMPA");
    QDir().mkdir(memoria_usb);
    const QString nuevo = "No ha guardado la plantilla de trabajo, ¿Desea empezar una nueva de todas formas?";
    const QString cargar = "No ha guardado la plantilla de trabajo, ¿Desea cargar otra de todas formas?";
    ejecucion e(zempa0());
    e.corre([&] {
        e.boton("CAMBIO DE MIRADA");
        e.mesa.fichero = ana;
        e.configura({"NUEVO", "GRABAR"});

        // Sí once the stick is back.
        QDir(memoria_usb).removeRecursively();
        // Runs while the notice is on view. `mkdir` is true when it makes the folder, so the
        // answer becomes Yes just as the stick returns. If the notice came again, `mkdir` would be
        // false for a folder already there, and the No would end the tries.
        e.mesa.al_avisar = [&](const mensaje&) { e.mesa.afirma = QDir().mkdir(memoria_usb); };
        e.boton("EMPEZAR");
        e.mesa.al_avisar = nullptr;
        e.mesa.afirma = false;
        const QStringList reintento = e.mensajes();
        ASSERT_EQ(reintento.size(), 1);
        EXPECT_THAT(reintento[0].toStdString(),
                    AllOf(testing::ContainsRegex("usb/ana.ZEMPA.*no existe.*GRABAR"),
                          testing::EndsWith("\n¿Desea intentarlo de nuevo?")));
        // The first play reached the file on the second try.
        EXPECT_EQ(ensayos_en(ana), 1);

        // Someone else saves in it: No keeps both works, and nothing unsaved is replaced unasked.
        con_sqlcipher(ana, clave_de_fabrica, "UPDATE cambio SET n1 = 40;");
        // The second play makes 2 trials in the working copy, while the file holds the other
        // person's 40. Saving back would wipe those out, so the program asks, and the No leaves
        // both as they are. NUEVO and CARGAR then ask one question each, which makes three.
        e.boton("EMPEZAR");
        e.configura({"NUEVO", "CARGAR"});
        const QStringList avisos = e.mensajes();
        ASSERT_EQ(avisos.size(), 3);
        EXPECT_THAT(
            avisos[0].toStdString(),
            AllOf(HasSubstr("desde que se abrió aquí, alguien ha guardado en ella"),
                  testing::EndsWith("\nLo hecho aquí sigue sin guardar. ¿Desea guardarlo ahora con otro"
                                    " nombre?")));
        EXPECT_THAT(avisos.mid(1), ElementsAre(nuevo, cargar));
        EXPECT_EQ(ensayos_en(ana), 40);
        EXPECT_EQ(ensayos_en(e.carpeta.filePath(nombre_copia_trabajo)), 2);

        // Sí saves this visit's work under the name chosen, where the next save-backs go.
        e.mesa.afirma = true;
        e.mesa.fichero = otra;
        // The third play. The Yes to another name stores its 3 trials in `otra`, and from then on
        // that is the template's file.
        e.boton("EMPEZAR");
        EXPECT_THAT(e.mensajes().join("").toStdString(), HasSubstr("alguien ha guardado en ella"));
        e.boton("EMPEZAR");
        // The fourth play was saved to `otra` without a word, so nothing is unsaved and NUEVO has
        // no question to ask. That gives 4 trials there, and still 40 in `ana`.
        e.configura({"NUEVO"});
        EXPECT_THAT(e.mensajes(), IsEmpty());
        EXPECT_EQ(ensayos_en(otra), 4);
        EXPECT_EQ(ensayos_en(ana), 40);
    });
}

TEST(tecnico, only_zempa2_forgets_the_current_session_with_a_new_template)
{
    // The second number is the session that stays current after NUEVO: zempa1 keeps the 3 set
    // below, and zempa2 goes back to 0.
    for (const auto& [tablas, queda] : {std::pair{zempa1(), 3}, std::pair{zempa2(), 0}}) {
        banco b(tablas);
        b.estado.sesion_actual = 3;
        // The bench's own template is unsaved, so NUEVO asks first and needs a Yes to go on.
        b.mesa.afirma = true;
        b.mesa.al_mostrar = [&](ventana&) { b.boton("NUEVO"); };
        tecnico ventana_tecnico(b.estado, esquema().front());
        b.mesa.muestra(ventana_tecnico);
        EXPECT_EQ(b.estado.sesion_actual, queda);
        EXPECT_THAT(b.mensajes().join("").toStdString(),
                    HasSubstr("¿Desea empezar una nueva de todas formas?"));
    }
}

TEST(tecnico, every_program_refuses_at_cargar_a_template_that_no_use_could_have_left)
{
    // Each file has the fault in a table of every program.
    std::vector<std::unique_ptr<banco>> bancos;
    for (const programa& tablas : {zempa0(), zempa1(), zempa2(), zempa3()})
        bancos.push_back(std::make_unique<banco>(tablas));
    // The first activity of a program whose table has counters, which the faults need to have
    // something to spoil.
    const auto con_contadores = [](const banco& b) -> const actividad& {
        return *std::ranges::find_if(b.datos.catalogo, [](const actividad& f) {
            return tabla_llamada(f.nombre_tabla).contadores > 0;
        });
    };
    const QString mala = bancos[0]->carpeta.filePath("mala.ZEMPA");
    for (const plantilla_imposible& caso : plantillas_imposibles()) {
        // A fault of the template as a whole belongs to no single table, so it can't be put once
        // into each program's.
        if (caso.donde == plantilla_imposible::alcance::plantilla)
            continue;
        // Each case starts from a fresh copy of the default template, so that faults don't add up
        // from one case to the next.
        escribe_fichero(mala, lee_fichero(ZEMPA_SUITE "/plant123.xtr"));
        QString todas;
        // The statements for the four programs' tables are joined and run on one file, which each
        // program then tries to load and must refuse for the fault in its own table.
        for (const auto& b : bancos)
            todas += caso.sentencias_en(con_contadores(*b).nombre_tabla);
        con_sqlcipher(mala, clave_de_fabrica, todas);
        for (const auto& b : bancos) {
            const actividad& ficha = con_contadores(*b);
            b->mesa.fichero = mala;
            // Its new template is unsaved work, which CARGAR asks to let go.
            b->mesa.afirma = true;
            b->mesa.al_mostrar = [&](ventana&) { b->boton("CARGAR"); };
            tecnico ventana_tecnico(b->estado, tabla_llamada(ficha.nombre_tabla));
            b->mesa.muestra(ventana_tecnico);
            const QStringList avisos = b->mensajes();
            // The question about unsaved work comes first and the refusal second. More or fewer
            // would mean that a step was skipped or repeated.
            ASSERT_EQ(avisos.size(), 2) << b->datos.nombre.toStdString();
            EXPECT_THAT(avisos[0].toStdString(), HasSubstr("¿Desea cargar otra de todas formas?"));
            EXPECT_THAT(
                avisos[1].toStdString(),
                AllOf(HasSubstr(
                          ("No se puede usar «" + mala + "»: " + caso.causa_en(ficha.titulo)).toStdString()),
                      HasSubstr("Cargue otra plantilla")));
            // The refused file leaves the template in use as it was, still without a name, so the
            // next case finds the bench in the same state.
            EXPECT_EQ(b->estado.plantilla_actual.titulo(), "[Plantilla: sin nombre]");
        }
    }
}

} // namespace
} // namespace zempa
