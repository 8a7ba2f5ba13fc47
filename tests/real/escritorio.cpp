// What a program owes to the desktop it runs on.

#include "shell/plantilla.h"
#include "tests/real/usuario.h"
#include "tests/support/banco.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <sys/file.h>
#include <unistd.h>

namespace zempa {
namespace {

// Runs the programs of the suite as real processes and drives them from outside, with keys, clicks
// and window requests, as a person at the desktop would. A usuario holds the folder of the suite,
// the screen and the program under way; most tests start it, load or create a template, work in an
// activity, leave and then read the saved counts and the exit code. The cases cover the lock
// between programs, failed or conflicting saves, signals, broken sound and the look and size of
// windows. Windows are recognised by their titles, so waiting for a title is also what keeps each
// step in order.
constexpr QSize vga{800, 600};

// The first program stays up while others are tried from a copy of the folder. Each must show its
// refusal, end on Enter and leave nothing behind.
TEST(escritorio, solo_corre_un_programa_de_la_suite_desde_cualquier_carpeta_y_una_caida_no_deja_el_cerrojo)
{
    usuario u(zempa0(), vga);
    const QDir otra(u.pantalla.casa.filePath("otra"));
    std::filesystem::copy(u.carpeta.filesystemPath(), otra.filesystemPath(),
                          std::filesystem::copy_options::recursive);
    // Taken before anything has run from the copy, hidden files included, so that a lock or
    // working copy left by a refused program would show as a difference.
    const QStringList de_fabrica = otra.entryList(QDir::Files | QDir::Hidden);
    u.arranca();
    // The same program and another from another folder, also with a runtime folder of its own.
    QTemporaryDir de_otro_usuario;
    for (const auto& [tablas, ajeno] : {std::pair{zempa0(), false}, {zempa2(), false}, {juegos(), true}}) {
        SCOPED_TRACE(tablas.nombre.toStdString());
        QProcessEnvironment entorno = u.pantalla.entorno;
        if (ajeno)
            entorno.insert("XDG_RUNTIME_DIR", de_otro_usuario.path());
        proceso segundo(otra.filePath(tablas.nombre), {}, entorno);
        u.pantalla.espera_ventana(tablas.titulo);
        u.pantalla.tecla("Return");
        ASSERT_TRUE(segundo.waitForFinished());
        EXPECT_EQ(otra.entryList(QDir::Files | QDir::Hidden), de_fabrica);
    }

    // kill() gives the program no chance to tidy up, so the start that follows succeeds only if
    // the lock does not outlive its holder.
    u.en_marcha->kill();
    u.espera_fin();
    u.arranca();
    EXPECT_EQ(u.termina(), 0);
}

TEST(escritorio,
     de_dos_programas_lanzados_a_la_vez_corre_uno_y_nadie_arranca_mientras_esta_en_su_portada_o_su_aviso)
{
    // At this size the screen advice follows the splash.
    usuario u(zempa0(), {1024, 768});
    const QDir otra(u.pantalla.casa.filePath("otra"));
    std::filesystem::copy(u.carpeta.filesystemPath(), otra.filesystemPath(),
                          std::filesystem::copy_options::recursive);
    // As from a shell, where the runtime folder of a launcher is missing.
    QProcessEnvironment de_un_terminal = u.pantalla.entorno;
    de_un_terminal.remove("XDG_RUNTIME_DIR");
    // And another user, with a program folder and a home of their own, where the system lets the test be one.
    QTemporaryDir ajena;
    std::filesystem::copy(u.carpeta.filesystemPath(), ajena.filePath("suite").toStdString(),
                          std::filesystem::copy_options::recursive);
    // The capital X adds execution to folders and to what is already executable, so another user
    // can enter the copy, run its programs and write there.
    QProcess::execute("chmod", {"-R", "a+rwX", ajena.path()});
    QProcessEnvironment del_otro = de_un_terminal;
    del_otro.insert("HOME", ajena.path());
    // Starts one more program, waits for its refusal, closes that and expects a normal end with
    // code 0. Its window is awaited by the title of the refused program, so that title must not be
    // on the screen already.
    const auto rechaza = [&](const programa& tablas, bool de_otro_usuario) {
        SCOPED_TRACE(tablas.nombre.toStdString());
        const QString orden = (de_otro_usuario ? ajena.filePath("suite") : otra.path()) + "/" + tablas.nombre;
        std::optional<proceso> otro;
        // Only root can take another identity. Without it, the other user is imitated by a home
        // and a program folder of their own.
        if (de_otro_usuario && geteuid() == 0)
            otro.emplace("setpriv", QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", orden},
                         del_otro);
        else
            otro.emplace(orden, QStringList(), de_otro_usuario ? del_otro : de_un_terminal);
        espera_a("the refusal", [&] { return u.pantalla.hay_ventana(tablas.titulo); });
        u.pantalla.pide_cierre(tablas.titulo);
        EXPECT_TRUE(otro->waitForFinished());
        EXPECT_EQ(otro->exitCode(), 0);
    };

    const programa segundo = zempa2();
    u.lanza();
    // Started right behind the first without waiting for it, so either may win; what follows must
    // hold for both outcomes.
    proceso a_la_vez(otra.filePath(segundo.nombre), {}, de_un_terminal);
    // The splash of one and the refusal of the other, in either order.
    QString rechazo;
    // The refusal bears the title of the program refused, while the splash is titled "ZEMPA"
    // whichever program shows it. Both must be up at the same moment.
    espera_a("a splash and a refusal", [&] {
        for (const QString& titulo : {u.datos.titulo, segundo.titulo})
            if (u.pantalla.hay_ventana(titulo))
                rechazo = titulo;
        return !rechazo.isEmpty() && u.pantalla.hay_ventana("ZEMPA");
    });
    u.pantalla.pide_cierre(rechazo);
    // From here on the checks follow the roles, refused and admitted, and not the order of
    // starting.
    const bool cede_el_primero = rechazo == u.datos.titulo;
    QProcess& rechazado = cede_el_primero ? static_cast<QProcess&>(*u.en_marcha) : a_la_vez;
    QProcess& admitido = cede_el_primero ? static_cast<QProcess&>(a_la_vez) : *u.en_marcha;
    ASSERT_TRUE(rechazado.waitForFinished());
    EXPECT_EQ(rechazado.exitCode(), 0);

    // Tried while the winner is still at its splash; the next one waits until the winner is at its
    // screen advice.
    rechaza(juegos(), true);
    espera_a("the screen advice",
             [&] { return u.pantalla.hay_ventana(cede_el_primero ? segundo.titulo : u.datos.titulo); });
    rechaza(zempa3(), false);
    // Neither refusal may have disturbed the program that holds the lock.
    EXPECT_EQ(admitido.state(), QProcess::Running);
}

// Shows that a window's title is not taken as proof that a program of the suite is running.
TEST(escritorio, una_ventana_de_otra_aplicacion_con_el_titulo_de_un_programa_de_la_suite_no_lo_impide)
{
    usuario u(zempa1(), vga);
    // A file manager open on two folders so named, one of them minimised.
    u.pantalla.muestra_ventana_ajena("Gestor-ficheros", juegos().titulo_ventana);
    u.pantalla.muestra_ventana_ajena("Gestor-ficheros", zempa0().titulo_ventana);
    u.pantalla.minimiza(zempa0().titulo_ventana);
    u.arranca();
    EXPECT_EQ(u.termina(), 0);
}

TEST(escritorio, sin_un_modulo_de_sonido_sano_sigue_mudo_y_dice_por_que)
{
    usuario u(zempa0(), vga);
    const QString modulo = u.carpeta.filePath("modulos/zempa_sonido.so");
    // Read before the first case spoils the module, since each case is made from these bytes or
    // replaces them.
    const QByteArray sano = lee_fichero(modulo);
    // A missing value means no file at all, which is a different case from a file with no bytes.
    const std::vector<std::pair<const char*, std::optional<QByteArray>>> casos{
        {"cut in half", sano.left(sano.size() / 2)},
        {"without its last byte", sano.chopped(1)},
        {"empty", QByteArray()},
        {"not a library", "#!/bin/sh\n"},
        {"missing", std::nullopt}};
    for (const auto& [defecto, contenido] : casos) {
        SCOPED_TRACE(defecto);
        QFile::remove(modulo);
        if (contenido)
            escribe_fichero(modulo, *contenido);
        // Its one notice is the installation's.
        u.arranca(1);
        EXPECT_EQ(u.termina(), 0);
        // The output is read once the program has ended, so that all it wrote is there.
        EXPECT_THAT(u.en_marcha->readAllStandardError().toStdString(),
                    testing::HasSubstr("zempa_sonido.so cannot be used"));
    }
}

TEST(escritorio, arranca_y_acaba_en_un_escritorio_sin_servidor_x)
{
    const QTemporaryDir casa;
    const QString carpeta = casa.filePath("suite");
    std::filesystem::copy(ZEMPA_SUITE, carpeta.toStdString(), std::filesystem::copy_options::recursive);
    // Built empty and not copied from the test's own environment, so no DISPLAY reaches the
    // program.
    QProcessEnvironment entorno;
    entorno.insert("HOME", casa.path());
    entorno.insert("QT_QPA_PLATFORM", "offscreen");
    proceso programa(carpeta + "/zempa0", {}, entorno);
    // Past its checks, and waiting at its splash or the advice after it.
    EXPECT_FALSE(programa.waitForFinished(1500));
    programa.envia(SIGTERM);
    ASSERT_TRUE(programa.waitForFinished());
    EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programa.exitCode(), 0);
}

// The end comes at an awkward moment, with a result not yet copied back and the help window open.
// Both ways of ending must save that result and leave the folder as it was, but for the lock.
TEST(escritorio, una_señal_de_fin_o_una_orden_de_cierre_guardan_los_resultados_y_limpian)
{
    for (const bool con_señal : {true, false}) {
        SCOPED_TRACE(con_señal);
        usuario u(zempa0(), vga);
        const QStringList de_fabrica = u.ficheros();
        u.arranca();
        u.graba_en_cambio();
        u.acierta_en_cambio();
        u.pantalla.tecla("F1");
        u.pantalla.clic(u.boton_barra(7, 9));
        u.pantalla.espera_ventana("Ayuda de ZEMPA");

        if (con_señal)
            u.en_marcha->envia(SIGTERM);
        else
            u.pantalla.pide_cierre(u.datos.titulo_ventana);
        EXPECT_EQ(u.espera_fin(), 0);
        // The one trial made, which was a hit.
        EXPECT_EQ(u.guardada(3).cuentas[0], (cuenta{1, 1}));
        EXPECT_EQ(u.ficheros(), usuario::y_su_cerrojo(de_fabrica));
    }
}

TEST(escritorio, la_caja_de_cierre_pregunta_solo_por_el_trabajo_sin_guardar_y_acaba_en_el_acto)
{
    // Three states at the time of closing: work already in its file, work whose copy back failed,
    // and a new template that has no file yet and an activity above it. Only the first may close
    // without a question.
    enum class trabajo { guardado, sin_copiar, nuevo_bajo_una_actividad };
    for (const trabajo caso : {trabajo::guardado, trabajo::sin_copiar, trabajo::nuevo_bajo_una_actividad}) {
        SCOPED_TRACE(static_cast<int>(caso));
        usuario u(zempa0(), vga);
        const QStringList de_fabrica = u.ficheros();
        u.arranca();
        u.elige(3);
        if (caso == trabajo::nuevo_bajo_una_actividad)
            u.crea_plantilla();
        else
            u.carga_plantilla();
        u.sale();
        // Nothing is pending here, so the request must end the program at once; a question would
        // leave espera_fin waiting.
        if (caso == trabajo::guardado) {
            u.pantalla.pide_cierre(u.datos.titulo_ventana);
            EXPECT_EQ(u.espera_fin(), 0);
            EXPECT_EQ(u.ficheros(), usuario::y_su_cerrojo(de_fabrica));
            continue;
        }

        u.empieza();
        if (caso == trabajo::sin_copiar) {
            // A folder in the place of the file: the copy back fails, as on a disk that turned read-only.
            const QString fichero = u.pantalla.casa.filePath("ana.zempa");
            QFile::remove(fichero);
            QDir().mkdir(fichero);
            u.pantalla.tecla("Escape");
            u.pantalla.espera_ventana(u.datos.titulo);
            // No: not again.
            u.pantalla.tecla("Escape");
            u.pantalla.espera_ventana(u.datos.titulo_ventana);
        }
        // With the new template an activity covers the main window: the request closes it first, as Esc
        // would.
        u.pantalla.pide_cierre(u.datos.titulo_ventana);
        u.pantalla.espera_ventana(u.datos.titulo);
        // Esc at the question calls the closing off, and the program must still be alive
        // afterwards. The second request below is answered with Enter, which lets it end without
        // saving.
        u.pantalla.tecla("Escape");
        u.pantalla.espera_ventana(u.datos.titulo_ventana);
        EXPECT_EQ(u.en_marcha->state(), QProcess::Running);

        u.pantalla.pide_cierre(u.datos.titulo_ventana);
        u.pantalla.espera_ventana(u.datos.titulo);
        u.pantalla.tecla("Return");
        EXPECT_EQ(u.espera_fin(), 0);
        EXPECT_EQ(u.ficheros(), usuario::y_su_cerrojo(de_fabrica));
    }
}

// A save that failed leaves the work in the program alone, so whatever would replace it has to ask
// first. The folder that blocks the file stays in place until the last attempt.
TEST(escritorio, tras_un_guardado_fallido_cargar_pregunta_antes_y_el_guardado_se_puede_repetir)
{
    usuario u(zempa0(), vga);
    u.arranca();
    u.graba_en_cambio();
    u.acierta_en_cambio();
    // A folder in the place of the file: the copy back fails, as on a stick that is write-protected.
    const QString fichero = u.pantalla.casa.filePath("ana.zempa");
    QFile::remove(fichero);
    QDir().mkdir(fichero);
    u.pantalla.tecla("Escape");
    u.pantalla.espera_ventana(u.datos.titulo);
    // Declines the retry, which leaves the visit's work unsaved for the questions below.
    u.pantalla.tecla("Escape");
    u.pantalla.espera_ventana(u.datos.titulo_ventana);

    // CARGAR asks before the visit's work goes; Cancelar keeps it, and so does Enter at NUEVO's question.
    u.pantalla.clic(u.centro_de(casilla::fila::superior, 0));
    u.espera_tecnico();
    u.boton_tecnico(1);
    u.pantalla.espera_ventana(u.datos.titulo);
    u.pantalla.tecla("Escape");
    u.espera_tecnico();
    u.boton_tecnico(0);
    u.pantalla.espera_ventana(u.datos.titulo);
    u.pantalla.tecla("Return");
    u.espera_tecnico();

    // The next save-back fails too; once the stick can be written, Sí tries again.
    u.edita();
    u.pantalla.tecla("Escape");
    u.pantalla.espera_ventana(u.datos.titulo);
    // The way is cleared while the question is still open, so the answer that follows is the first
    // attempt that can succeed.
    QDir().rmdir(fichero);
    u.pantalla.tecla("Return");
    espera_a("the counts", [&] {
        // The file is looked for first, so the counts are not read from a template that is not
        // there yet.
        return QFileInfo(fichero).isFile() && u.guardada(3).cuentas[0] == cuenta{1, 1};
    });
    u.espera_tecnico();
    u.sale();
    u.sale();
    EXPECT_EQ(u.termina(), 0);
}

TEST(escritorio, una_plantilla_cambiada_desde_fuera_no_se_sobrescribe_y_lo_hecho_se_guarda_con_otro_nombre)
{
    usuario u(zempa0(), vga);
    u.arranca();
    u.graba_en_cambio();
    u.acierta_en_cambio();
    // Meanwhile someone has recorded in the same file. A program of another computer that was killed has
    // left its mark; 150 others, on other computers, hold theirs, here by the test.
    base_datos(u.fichero(), clave_de_fabrica).ejecuta("UPDATE cambio SET n2 = 7");
    const QString prefijo = u.pantalla.casa.filePath(prefijo_oculto("ana.zempa"));
    // Written and closed without a lock, which is how the mark of a dead program differs from
    // those held below.
    escribe_fichero(prefijo + "bea@aula-2.4242.abierta", {});
    std::vector<std::unique_ptr<QFile>> retenidas;
    for (int i = 1; i <= 150; ++i) {
        // The number is padded to three digits: 7 gives t007@aula-007.4242.abierta.
        retenidas.push_back(
            std::make_unique<QFile>(prefijo + QString("t%1@aula-%1.4242.abierta").arg(i, 3, 10, QChar('0'))));
        ASSERT_TRUE(retenidas.back()->open(QIODevice::WriteOnly));
        // The lock lasts while the file is open, which is why the files are kept in the vector
        // until the test ends.
        ASSERT_EQ(flock(retenidas.back()->handle(), LOCK_EX | LOCK_NB), 0);
    }

    u.pantalla.tecla("Escape");
    // The question and its buttons on the screen.
    EXPECT_TRUE(QRect({}, vga).contains(u.pantalla.espera_ventana(u.datos.titulo)));
    // Three holders are named and the rest counted: 3 and 147 make the 150 locked marks. Bea is
    // not among them, as nobody holds her mark, and the next check finds it removed.
    EXPECT_EQ(u.pantalla.copia(),
              "No se ha guardado la plantilla en «" + u.fichero() +
                  "»: desde que se abrió aquí, alguien ha guardado en ella desde otro programa"
                  " o desde otro equipo, y guardar encima borraría su trabajo. Ahora la tienen"
                  " abierta t001, en el equipo aula-001; t002, en el equipo aula-002; t003, en"
                  " el equipo aula-003, y otros 147.\nLo hecho aquí sigue sin guardar."
                  " ¿Desea guardarlo ahora con otro nombre?");
    EXPECT_FALSE(QFile::exists(prefijo + "bea@aula-2.4242.abierta"));
    u.pantalla.tecla("Return");
    u.pantalla.espera_ventana("GUARDAR PLANTILLA COMO...");
    u.pantalla.escribe("ana 2.zempa");
    u.pantalla.tecla("Return");
    u.pantalla.espera_ventana(u.datos.titulo_ventana);

    const QString otra = u.pantalla.casa.filePath("ana 2.zempa");
    // Until the new file exists there is nothing to open, so its absence just means another round
    // of waiting.
    espera_a("the visit's work under the other name", [&] {
        if (!QFile::exists(otra))
            return false;
        base_datos nueva(otra, clave_de_fabrica);
        return sesiones(nueva, tabla_llamada("cambio"), otra).busca_sesion(1).cuentas[0] == cuenta{1, 1};
    });
    // The original keeps what the other person recorded and gains nothing from this visit.
    EXPECT_EQ(u.guardada(3).cuentas[0], cuenta{});
    EXPECT_EQ(u.guardada(3).cuentas[1], (cuenta{0, 7}));
    u.sale();
    EXPECT_EQ(u.termina(), 0);
}

TEST(escritorio, una_ventana_minimizada_vuelve_con_su_actividad)
{
    usuario u(zempa3(), vga);
    u.ajusta(3, {{"dificultad", 2}});
    u.arranca();
    u.elige(3);
    u.carga_plantilla();
    u.sale();
    u.empieza();
    u.pantalla.tecla("F2");
    u.pantalla.espera_ventana("modelo");
    u.pantalla.minimiza("modelo");
    // Minimising must not leave the user without a way back: the window has to reappear by itself,
    // and closing it must lead to the activity again.
    u.pantalla.espera_ventana("modelo");
    u.pantalla.pide_cierre("modelo");
    u.pantalla.espera_ventana(u.titulo_actividad());
    u.sale();
    u.sale();
    EXPECT_EQ(u.termina(), 0);
}

TEST(escritorio, la_portada_tiene_el_borde_fijo_de_un_dialogo_y_un_clic_en_el_la_cierra)
{
    usuario u(zempa0(), vga);
    u.lanza();
    const QRect portada = u.pantalla.espera_ventana("ZEMPA");
    // The window may be up before its picture is drawn, so the colours are read once its centre is
    // no longer black.
    espera_a("the splash", [&] { return u.pantalla.pixel(portada.center()) != color_negro; });
    // The frame, from the outside in: light grey at the corner, then white one pixel inside at the
    // top left and dark grey one pixel inside at the bottom right.
    EXPECT_EQ(u.pantalla.pixel(portada.topLeft()), qRgb(192, 192, 192));
    EXPECT_EQ(u.pantalla.pixel(portada.topLeft() + QPoint(1, 1)), qRgb(255, 255, 255));
    EXPECT_EQ(u.pantalla.pixel(portada.bottomRight() - QPoint(1, 1)), qRgb(128, 128, 128));
    const auto clic = cronometro::now();
    // The corner belongs to the frame and not to the picture, and a click there must count too.
    u.pantalla.clic(portada.topLeft());
    u.pantalla.espera_ventana(u.datos.titulo_ventana);
    EXPECT_LT(cronometro::now() - clic, 3s);
    EXPECT_EQ(u.termina(), 0);
}

TEST(escritorio, una_copia_de_trabajo_borrada_a_media_actividad_se_rehace_con_los_resultados)
{
    usuario u(zempa0(), vga);
    u.arranca();
    u.graba_en_cambio();
    u.acierta_en_cambio();
    // Removed while the activity is open, so the result can no longer reach the template by way of
    // this file and has to come from what the program remembers.
    QFile::remove(u.carpeta.filePath(nombre_copia_trabajo));
    u.sale();
    espera_a("the counts", [&] { return u.guardada(3).cuentas[0] == cuenta{1, 1}; });

    // The next visit finds its session and adds to it: a click on either shape is a trial.
    u.empieza();
    u.pantalla.tecla("F1");
    u.pantalla.clic(u.boton_barra(5, 9));
    u.pantalla.tecla("F1");
    QPoint forma;
    // Samples the screen every 10 pixels, from (5, 5), and stops at the first one that is not
    // black. The comma stores the point and then returns true to end the wait.
    espera_a("a shape", [&] {
        const QImage vista = u.pantalla.captura();
        for (int y = 5; y < vista.height(); y += 10)
            for (int x = 5; x < vista.width(); x += 10)
                if (vista.pixel(x, y) != color_negro)
                    return forma = {x, y}, true;
        return false;
    });
    u.pantalla.clic(forma);
    u.sale();
    // Two trials in the first session show that the visit was added to it. Hits are not checked,
    // since the shape clicked may be the wrong one.
    espera_a("the second visit's counts", [&] { return u.guardada(3).cuentas[0].ensayos == 2; });
    u.sale();
    EXPECT_EQ(u.termina(), 0);
}

TEST(escritorio, una_copia_de_trabajo_sustituida_a_media_actividad_por_la_plantilla_de_otro_niño_no_se_usa)
{
    usuario u(zempa0(), vga);
    // Bea's template has a session more, and counts that ana's has not.
    const QString de_bea = u.pantalla.casa.filePath("bea.zempa");
    QFile::copy(u.fichero(), de_bea);
    {
        base_datos base(de_bea, clave_de_fabrica);
        sesiones filas(base, tabla_llamada("cambio"), de_bea);
        filas.guarda_sesion(1, {{1, {21, 22}}});
        filas.añade();
    }
    const QByteArray suyo = lee_fichero(de_bea);
    u.arranca();
    u.graba_en_cambio();
    u.acierta_en_cambio();
    // Renamed over the working copy by someone who keeps it under its own name too.
    const QString copia = u.carpeta.filePath(nombre_copia_trabajo);
    // A hard link followed by a rename puts Bea's own file in the place of the working copy, while
    // bea.zempa still names the same file. Anything written to the copy would therefore change her
    // template, which the comparison of bytes would reveal.
    ASSERT_EQ(link(QFile::encodeName(de_bea), QFile::encodeName(copia + ".bea")), 0);
    ASSERT_EQ(rename(QFile::encodeName(copia + ".bea"), QFile::encodeName(copia)), 0);

    // The notice, where the window would close at once.
    u.pantalla.tecla("Escape");
    u.pantalla.espera_ventana(u.datos.titulo);
    u.pantalla.tecla("Return");
    u.pantalla.espera_ventana(u.datos.titulo_ventana);
    espera_a("the counts", [&] { return u.guardada(3).cuentas[0] == cuenta{1, 1}; });
    // Ana's template still has one session; two would mean that Bea's rows had been copied over
    // hers.
    u.con_tabla(3, [](sesiones filas) { EXPECT_EQ(filas.todas().size(), 1U); });
    EXPECT_EQ(lee_fichero(de_bea), suyo);
    u.sale();
    EXPECT_EQ(u.termina(), 0);
}

TEST(escritorio, un_nombre_con_comillas_es_uno_y_un_aviso_con_un_nombre_muy_largo_cabe_en_la_pantalla)
{
    usuario u(zempa0(), vga);
    u.arranca();
    u.elige(3);
    u.carga_plantilla();
    u.boton_tecnico(2);
    u.pantalla.espera_ventana("GUARDAR PLANTILLA COMO...");
    const QString con_comillas = u.pantalla.casa.filePath("Ana \"Peque\" Lopez.ZEMPA");
    u.pantalla.escribe(QFileInfo(con_comillas).fileName());
    u.pantalla.tecla("Return");
    // The main window's title carries the full path, so it tells which template is loaded.
    u.pantalla.espera_ventana("[Plantilla: " + con_comillas + "]");
    EXPECT_TRUE(QFile::exists(con_comillas));

    // 255 bytes, the most that a name may have; what it holds is no template.
    const QString largo = QString(249, 'a') + ".zempa";
    escribe_fichero(u.pantalla.casa.filePath(largo), "Querida Ana:");
    u.boton_tecnico(1);
    u.pantalla.espera_ventana("ABRIR PLANTILLA");
    u.pantalla.escribe(largo);
    u.pantalla.tecla("Return");
    EXPECT_LE(u.pantalla.espera_ventana(u.datos.titulo).width(), vga.width());
    u.pantalla.tecla("Return");
    // The failed opening must leave the earlier template loaded.
    u.pantalla.espera_ventana("[Plantilla: " + con_comillas + "]");

    // The dialogs have kept no history of folders.
    EXPECT_FALSE(QFile::exists(u.pantalla.casa.filePath(".config/QtProject.conf")));
}

TEST(escritorio, se_oyen_los_sonidos_y_la_musica)
{
    for (const auto& [tablas, actividad] : {std::pair{zempa0(), 2}, {zempa3(), 1}}) {
        usuario u(tablas, vga);
        // Listening begins before the program does, so the silence checked before the activity
        // covers the start as well.
        const auto grabadora = u.pantalla.escucha();
        u.arranca();
        u.elige(actividad);
        u.carga_plantilla();
        u.sale();
        EXPECT_FALSE(pantalla_x::suena(*grabadora));
        u.empieza();
        espera_a("a sound", [&] { return pantalla_x::suena(*grabadora); });
    }
}

TEST(escritorio, sigue_y_acaba_con_el_servidor_de_sonido_muerto_o_congelado)
{
    // SIGKILL ends the sound server, while SIGSTOP leaves it in place but answering nothing, so a
    // program that waited for its reply would hang.
    for (const int señal : {SIGKILL, SIGSTOP}) {
        for (const bool desde_el_principio : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "signal " << señal << ", before the start " << desde_el_principio);
            usuario u(zempa0(), vga);
            if (desde_el_principio)
                u.pantalla.servidor_sonido->envia(señal);
            // A server that is out of order from the beginning earns one notice; one that fails
            // later must not add any at the start.
            u.arranca(desde_el_principio ? 1 : 0);
            u.graba_en_cambio();
            u.pantalla.servidor_sonido->envia(señal);
            u.acierta_en_cambio();
            u.sale();
            u.sale();
            EXPECT_EQ(u.termina(), 0);
            // The trial made after the server failed has to be saved as usual.
            EXPECT_EQ(u.guardada(3).cuentas[0], (cuenta{1, 1}));
        }
    }
}

} // namespace
} // namespace zempa
