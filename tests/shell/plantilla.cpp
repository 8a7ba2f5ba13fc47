/*
 * Exercises the life of a template file: it is loaded into a working copy, counts are recorded
 * there, and the result is brought back to the named file. Most tests build a despacho, store a
 * template with guarda_nueva, change it with pon_marca and call devuelve, then look at what
 * reached the disk. Because marca reads the working copy, a test that wants proof about the saved
 * file loads that file again first, or opens it apart. Failures are compared as text through
 * fallo_de, where an empty string means that nothing failed. Much of the rest plays the outside
 * world: other programs, planted links, locks, full disks and damage.
 */
#include "platform/imagenes.h"
#include "tests/shell/averia.h"
#include "tests/shell/despacho.h"

#include <QScopeGuard>
#include <QSysInfo>
#include <filesystem>
#include <future>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace zempa {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(plantilla, the_sqlcipher_command_opens_the_default_template)
{
    const despacho d;
    // The sqlcipher shell joins columns with a bar, so the row reads as 21 schema entries, session
    // 1, difficulty 1, size 1, then 3.0, 2, 0.0 and 0. The decimals matter: they show that
    // estimulos and p4 are stored as reals, while n4 is an integer.
    EXPECT_EQ(
        con_sqlcipher(d.inicial, "trube",
                      "SELECT (SELECT count(*) FROM sqlite_master), sesion, dificultad, tamaño, estimulos,"
                      " categorias, p4, n4 FROM categorizaciones;"),
        "21|1|1|1|3.0|2|0.0|0");
    // A wrong password yields no row at all, so an empty result here shows that the file is really
    // encrypted.
    EXPECT_EQ(con_sqlcipher(d.inicial, "otra", "SELECT sesion FROM cambio;"), "");
}

TEST(plantilla, a_connection_tells_whether_it_works_on_the_file_that_a_descriptor_has_open)
{
    const despacho d;
    const QTemporaryDir carpeta;
    const QString una = carpeta.filePath("una");
    const QString otra = carpeta.filePath("otra");
    // Both files get identical bytes, so only the identity of the open file can tell them apart,
    // not the contents.
    escribe_fichero(una, lee_fichero(d.inicial));
    escribe_fichero(otra, lee_fichero(d.inicial));
    base_datos abierta(una, clave_de_fabrica);
    EXPECT_TRUE(abierta.lee_de(*fichero_retenido(una).fichero()));
    EXPECT_FALSE(abierta.lee_de(*fichero_retenido(otra).fichero()));
    // Whatever the name leads to now.
    ASSERT_TRUE(QFile::remove(una) && QFile::rename(otra, una));
    // The connection still holds the removed file, while the name now leads to the one that used
    // to be otra. A comparison by path would answer true here.
    EXPECT_FALSE(abierta.lee_de(*fichero_retenido(una).fichero()));
}

// Follows one object through a named template, an unnamed one and back. The values 5, 6 and 7 are
// all different so that a count which ends up in the wrong file shows at once.
TEST(plantilla, only_a_named_template_is_saved_back_and_the_end_leaves_nothing)
{
    despacho d;
    EXPECT_EQ(d.trabajo.titulo(), "[Sin plantilla]");
    const QString ana = d.guarda_nueva("Ana O'Neil; año 2", 5);
    EXPECT_EQ(d.trabajo.titulo(), "[Plantilla: " + ana + "]");
    d.pon_marca(6);
    d.trabajo.devuelve();

    d.trabajo.crea_plantilla();
    EXPECT_EQ(d.trabajo.titulo(), "[Plantilla: sin nombre]");
    EXPECT_EQ(d.marca(), 0);
    d.pon_marca(7);
    // The new template has no file yet, so the 7 has nowhere to go: the call must leave it marked
    // as unsaved and must not fall back on the default template or on ana.
    d.trabajo.devuelve();
    EXPECT_TRUE(d.trabajo.sin_guardar());
    EXPECT_EQ(lee_fichero(d.inicial), lee_fichero(ZEMPA_SUITE "/plant123.xtr"));

    d.trabajo.carga_plantilla(ana);
    // Reads 6, the value brought back before the new template was made; a 7 would mean that the
    // unnamed work had leaked into ana.
    EXPECT_EQ(d.marca(), 6);
    EXPECT_FALSE(d.trabajo.sin_guardar());
    // While a template is open its mark stands beside it, so the user's folder holds two entries
    // and no leftover of the save.
    EXPECT_THAT(ficheros_de(d.usuario), ElementsAre(marca_de(ana), "Ana O'Neil; año 2"));
    // The temporary object is destroyed at the end of this statement, and it works in the program
    // folder. Only the default template may be left there afterwards.
    plantilla({d.programa.path(), d.programa.path()}, {}).crea_plantilla();
    EXPECT_THAT(ficheros_de(d.programa), ElementsAre("plant123.xtr"));
}

// Runs each kind of unusable file past carga_plantilla while a good template is open. A refusal
// must name the file and the cause, leave its bytes alone and keep the earlier template in force.
TEST(plantilla, a_file_that_cannot_serve_is_refused_untouched)
{
    despacho d;
    const QString ana = d.guarda_nueva("ana", 5);
    const QByteArray buena = lee_fichero(ana);
    const QString mala = d.usuario.filePath("mala");
    // The inner lambda captures by value because it runs later, from the table of cases, when the
    // parameter of the outer one is gone.
    const auto con = [&](const QByteArray& contenido) { return [=] { escribe_fichero(mala, contenido); }; };
    // Starts again from the good bytes each time, so that the statements of one case do not pile
    // up on those of another. Only the pointer to the statements is captured, which is enough for
    // string literals.
    const auto tras = [&](const char* sentencias) {
        return [=] {
            escribe_fichero(mala, buena);
            con_sqlcipher(mala, "trube", sentencias);
        };
    };
    // Pairs a preparation with a fragment of the expected message. Cutting 1024 bytes off shortens
    // the file, while replacing the last 500 keeps its length, so damage has to be noticed in both
    // forms. The rekey case leaves a sound database that the usual password does not open.
    const std::vector<std::pair<std::function<void()>, std::string>> casos{
        {con({}), "vacío"},
        {con("Querida Ana:"), "no es una plantilla"},
        {con(buena.chopped(1024)), "dañad"},
        {con(buena.chopped(500) + QByteArray(500, 'x')), "dañad"},
        {tras("PRAGMA rekey = 'otra';"), "contraseña"},
        {tras("DROP TABLE pelota;"), "la tabla no existe"},
        {tras("DROP TABLE pelota; CREATE TABLE pelota (sesion, dificultad);"), "falta la columna tamaño"},
        {tras("DELETE FROM pelota;"), "ninguna sesión"},
    };
    for (const auto& [prepara, causa] : casos) {
        prepara();
        // Has to be read after the preparation, which rewrites the file, and before the load,
        // whose effect is being measured.
        const QByteArray antes = lee_fichero(mala);
        EXPECT_THAT(fallo_de([&] { d.trabajo.carga_plantilla(mala); }),
                    AllOf(HasSubstr(mala.toStdString()), HasSubstr(causa)));
        // Had the refused file become the current one, this save would write into it, and the next
        // comparison would show it.
        d.trabajo.devuelve();
        EXPECT_EQ(lee_fichero(mala), antes) << causa;
    }
    EXPECT_THAT(fallo_de([&] { d.trabajo.carga_plantilla(mala + "2"); }), HasSubstr("no existe"));
    EXPECT_THAT(fallo_de([&] { d.trabajo.carga_plantilla(d.usuario.path()); }),
                HasSubstr("no es un fichero"));
    // Grows the file to 1 GiB, 1073741824 bytes, without writing that much data, so the size alone
    // has to cause the refusal.
    QFile::resize(mala, qint64{1} << 30);
    EXPECT_THAT(fallo_de([&] { d.trabajo.carga_plantilla(mala); }), HasSubstr("demasiado grande"));

    // After all the refusals the first template must still be the current one, with its count, and
    // the program folder must hold no remains of the attempts.
    EXPECT_EQ(d.trabajo.titulo(), "[Plantilla: " + ana + "]");
    EXPECT_EQ(d.marca(), 5);
    EXPECT_THAT(ficheros_de(d.programa), ElementsAre("lurdo.dat", "plant123.xtr"));
}

// Applies statements that leave a readable database with impossible contents, and compares the
// message from its opening words through the cause, along with the advice that goes with it.
TEST(plantilla, a_template_that_no_use_could_have_left_is_refused_with_what_is_wrong)
{
    std::vector<std::pair<QString, QString>> casos;
    for (const plantilla_imposible& caso : plantillas_imposibles())
        casos.emplace_back(caso.sentencias_en("cambio"), caso.causa_en("CAMBIO DE MIRADA"));
    // Every table that the program uses is checked, not only the first.
    casos.emplace_back(
        "INSERT INTO cambio (sesion) VALUES (2); UPDATE pelota SET n3 = -1;",
        "el fichero está dañado, porque la sesión 1 de SEGUIMIENTOS TRAYECTORIA LIBRE dice que el"
        " nivel 3 tuvo -1 ensayos");
    // Deriving a key is slow, so the cases are shared out among runs of their own.
    constexpr size_t hilos = 4;
    // Each run takes every fourth case from its own start: run 1 does cases 1, 5, 9 and so on, so
    // no case is done twice or skipped. A run has its own despacho and files, and the shared list
    // is only read.
    const auto corre = [&](size_t primero) {
        despacho d;
        const QString ana = d.guarda_nueva("ana", 5);
        const QByteArray buena = lee_fichero(ana);
        const QString mala = d.usuario.filePath("mala");
        for (size_t caso = primero; caso < casos.size(); caso += hilos) {
            const auto& [sentencias, causa] = casos[caso];
            escribe_fichero(mala, buena);
            con_sqlcipher(mala, "trube", sentencias);
            const QByteArray antes = lee_fichero(mala);
            EXPECT_THAT(fallo_de([&] { d.trabajo.carga_plantilla(mala); }),
                        AllOf(HasSubstr(("No se puede usar «" + mala + "»: " + causa).toStdString()),
                              HasSubstr("Cargue otra plantilla")))
                << sentencias.toStdString();
            EXPECT_EQ(lee_fichero(mala), antes);
        }
        // Checked once per run, after its last case, since a single refused load that displaced
        // the good template would still show here.
        EXPECT_EQ(d.trabajo.titulo(), "[Plantilla: " + ana + "]");
        EXPECT_EQ(d.marca(), 5);
    };
    // The async policy forces real threads; with the default one the library may defer the work
    // and run it in sequence. Waiting on each future keeps the list of cases alive while the runs
    // use it, and get rethrows what a run threw.
    std::vector<std::future<void>> tareas;
    for (size_t primero = 0; primero < hilos; ++primero)
        tareas.push_back(std::async(std::launch::async, corre, primero));
    for (auto& tarea : tareas)
        tarea.get();
}

// The counterpart of the refusals: contents that look odd but are legitimate must load and be
// saved back without complaint. The recursive statement adds sessions 2 to 32767 to the one
// already there, which fills the table to its limit.
TEST(plantilla, every_template_that_the_programs_can_leave_is_accepted)
{
    despacho d;
    const QString ana = d.guarda_nueva("ana", 5);
    const QByteArray buena = lee_fichero(ana);
    // Counters that a template leaves empty, settings outside their lists (the editor shows them blank),
    // full levels, other tables, indexes, and a fault in a table that this program does not use.
    for (const char* sentencias :
         {"UPDATE cambio SET p1 = NULL, n1 = NULL, dificultad = 9, forma = 'x';",
          "UPDATE cambio SET p2 = 32767, n2 = 32767, p3 = 0.0, n3 = 32767; INSERT INTO cambio (sesion) "
          "VALUES (2);",
          "CREATE TABLE notas (texto); CREATE INDEX por_ensayos ON cambio (n1);",
          "UPDATE designaciones SET p1 = 900000000, n1 = 1;",
          "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 32767)"
          " INSERT INTO pelota (sesion) SELECT i FROM n;"}) {
        // Every case starts from the good bytes, so a failure belongs to its own statements and
        // not to those before.
        escribe_fichero(ana, buena);
        con_sqlcipher(ana, "trube", sentencias);
        EXPECT_EQ(fallo_de([&] { d.trabajo.carga_plantilla(ana); }), "") << sentencias;
        EXPECT_EQ(fallo_de([&] { d.trabajo.devuelve(); }), "") << sentencias;
    }
    // Relies on the last case still being loaded: its table has 32767 sessions, so one more must
    // be refused.
    EXPECT_THAT(fallo_de([&] { d.trabajo.abre_tabla(tabla_llamada("pelota")).añade(); }),
                HasSubstr("no caben más de 32767 sesiones"));
}

// Templates made from the same default file must not share a salt, yet must hold the same schema
// and rows as that file.
TEST(plantilla, every_new_template_has_a_salt_of_its_own)
{
    despacho d;
    // SQLCipher keeps the salt in the clear in the first 16 bytes of the database file, so it can
    // be compared without the password.
    const auto sal = [](const QString& ruta) { return lee_fichero(ruta).left(16); };
    d.trabajo.crea_plantilla();
    // Kept before the second template is made, because that one is written at the same path.
    const QByteArray primera = sal(d.copia);
    d.trabajo.crea_plantilla();
    EXPECT_NE(primera, sal(d.inicial));
    EXPECT_NE(sal(d.copia), primera);
    EXPECT_NE(sal(d.copia), sal(d.inicial));

    const QString todo = "SELECT group_concat(sql, ' ') FROM sqlite_master;";
    // Different salts make the bytes incomparable, so the schema and the rows are compared after
    // decryption.
    EXPECT_EQ(con_sqlcipher(d.copia, "trube", todo), con_sqlcipher(d.inicial, "trube", todo));
    const QString filas = "SELECT * FROM categorizaciones;";
    EXPECT_EQ(con_sqlcipher(d.copia, "trube", filas), con_sqlcipher(d.inicial, "trube", filas));
    const QString ana = d.guarda_nueva("ana", 5);
    // The stored file carries the salt of the working copy that it came from: the salt changes
    // when a template is made, not when it is saved.
    EXPECT_EQ(sal(ana), sal(d.copia));
    EXPECT_EQ(con_sqlcipher(ana, "trube", "SELECT n1 FROM cambio;"), "5");
}

// Tries the program's files by their plain path, through links, through a path with a dot in it,
// and by names at which nothing exists yet. Loading, saving and protege must all refuse them,
// whether or not there is a file to find.
TEST(plantilla, the_programs_own_files_are_refused_by_any_name)
{
    despacho d;
    d.trabajo.crea_plantilla();
    const QString enlace = d.usuario.filePath("enlace.ZEMPA");
    QFile::link(d.copia, enlace);
    const QString ayuda = d.programa.filePath("general.hlp");
    escribe_fichero(ayuda, "ayuda");
    QDir(d.programa.path()).mkdir("media");
    escribe_fichero(d.programa.filePath("media/fondo.mid"), "música");
    QFile::link(ayuda, d.usuario.filePath("ayuda.ZEMPA"));
    for (const QString& ruta : {d.copia, d.inicial, enlace, d.programa.filePath("./plant123.xtr"),
                                d.copia + "-journal", d.programa.filePath("zempa.tmp"), ayuda,
                                d.programa.filePath("media/fondo.mid"), d.usuario.filePath("ayuda.ZEMPA")}) {
        EXPECT_THAT(fallo_de([&] { d.trabajo.carga_plantilla(ruta); }), HasSubstr("interno"));
        EXPECT_THAT(fallo_de([&] { d.trabajo.graba_plantilla(ruta); }), HasSubstr("interno"));
        EXPECT_THAT(fallo_de([&] { d.trabajo.protege(ruta); }), HasSubstr("interno"));
    }
    // One of the refused names was a link to this file, so its contents show that no save went
    // through the link.
    EXPECT_EQ(lee_fichero(ayuda), "ayuda");
    EXPECT_TRUE(d.trabajo.sin_guardar());
    // Templates that a user keeps in the program folder are saved back, and new files may go there.
    d.trabajo.graba_plantilla(d.programa.filePath("ana.ZEMPA"));
    // The second save finds the file that the first one made, so both creating and replacing are
    // covered in the program folder. None of these calls is expected to throw.
    d.trabajo.graba_plantilla(d.programa.filePath("ana.ZEMPA"));
    d.trabajo.protege(d.programa.filePath("grafico.bmp"));
}

TEST(plantilla, what_it_writes_is_for_its_owner_alone_and_a_name_as_long_as_can_be_is_saved)
{
    // With a mask of 0 the system removes no permission bits, so whatever restriction is found
    // afterwards comes from the program itself.
    const mode_t anterior = umask(0);
    // The mask belongs to the whole process; the guard restores it even when an exception ends the
    // test early.
    const auto repone = qScopeGuard([&] { umask(anterior); });
    despacho d;
    // 255 bytes, the most that a name may have.
    const QString ana = d.guarda_nueva(QString(249, 'a') + ".ZEMPA", 5);
    guarda_bmp(QImage(2, 2, QImage::Format_RGB32), d.usuario.filePath("grafico.bmp"));
    for (const QString& ruta : {d.copia, ana, d.usuario.filePath("grafico.bmp")}) {
        using std::filesystem::perms;
        EXPECT_EQ(std::filesystem::status(ruta.toStdString()).permissions(),
                  perms::owner_read | perms::owner_write)
            << ruta.toStdString();
    }
    d.pon_marca(6);
    d.trabajo.devuelve();
    d.trabajo.carga_plantilla(ana);
    EXPECT_EQ(d.marca(), 6);
    // The mark exists even though the template's name already has the maximum length, so the
    // mark's name cannot simply be the template's with something added. The same holds for any
    // temporary file of the save.
    EXPECT_THAT(ficheros_de(d.usuario), ElementsAre(marca_de(ana), QFileInfo(ana).fileName(), "grafico.bmp"));

    // The mark beside the template too, also where a link was planted in its place.
    const QString luis = d.usuario.filePath("luis.ZEMPA");
    const QString marca = d.usuario.filePath(marca_de(luis));
    // If writing the mark followed this link, it would empty or alter ana, which is why ana is
    // loaded and read again further down.
    QFile::link(ana, marca);
    d.trabajo.graba_plantilla(luis);
    // Has to be checked apart from the permissions, because status follows links and would
    // describe the target instead.
    EXPECT_FALSE(QFileInfo(marca).isSymLink());
    EXPECT_EQ(std::filesystem::status(marca.toStdString()).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    d.trabajo.carga_plantilla(ana);
    EXPECT_EQ(d.marca(), 6);
    d.trabajo.crea_plantilla();
    // Making a new template lets go of the file that was open, so its mark disappears and only the
    // user's three files remain.
    EXPECT_THAT(ficheros_de(d.usuario), ElementsAre(QFileInfo(ana).fileName(), "grafico.bmp", "luis.ZEMPA"));
}

// Sets two programs on one file. The second saves first; from then on the first may not bring its
// own change back to that name, and its message must list those who hold a mark there.
TEST(plantilla, a_save_back_never_overwrites_what_someone_else_saved_and_names_who_has_it_open)
{
    despacho d;
    const QString ana = d.guarda_nueva("ana.ZEMPA", 5);
    // Another program, another user's or on another computer, records in it too.
    despacho otro;
    otro.trabajo.carga_plantilla(ana);
    otro.pon_marca(9);
    otro.trabajo.devuelve();
    // This is the other program's saved state, and each refused save below is compared with it.
    const QByteArray suya = lee_fichero(ana);

    // A visit that changed nothing has nothing to bring back.
    EXPECT_EQ(fallo_de([&] { d.trabajo.devuelve(); }), "");
    EXPECT_FALSE(d.trabajo.sin_guardar());

    // Marks beside it: of a program on another computer that holds it, here by the test, and of one there
    // that was killed; of one on this computer that has ended, and one that names a process that lives but
    // holds no mark. Whatever their names say, those that nobody holds go.
    const QString prefijo = d.usuario.filePath(prefijo_oculto(QFileInfo(ana).fileName()));
    const QString este_equipo = QSysInfo::machineHostName();
    std::vector<std::unique_ptr<QFile>> retenidas;
    // Creates a mark and keeps it locked. The lock lives as long as the open file, so the QFile is
    // kept in the vector, and dropping it from there plays a program that lets go. QFile cannot be
    // moved, hence the pointers.
    const auto retiene = [&](const QString& quien) {
        QString ruta = prefijo + quien + ".abierta";
        retenidas.push_back(std::make_unique<QFile>(ruta));
        EXPECT_TRUE(retenidas.back()->open(QIODevice::WriteOnly));
        EXPECT_EQ(flock(retenidas.back()->handle(), LOCK_EX | LOCK_NB), 0);
        return ruta;
    };
    const QString ajena = retiene("bea@aula-2.escuela.4242");
    const QString matada = prefijo + "ana@sala1.4243.abierta";
    const QString acabada = prefijo + "luis@" + este_equipo + ".999999999.abierta";
    const QString falsa = prefijo + "root@" + este_equipo + ".1.abierta";
    // These three are written and closed, so no lock holds them, whatever program and computer
    // their names claim.
    for (const QString& suelta : {matada, acabada, falsa})
        escribe_fichero(suelta, {});
    d.pon_marca(6);
    const QString no_guardada = "No se ha guardado la plantilla en «" + ana +
                                "»: desde que se abrió aquí, alguien ha guardado en ella desde otro"
                                " programa o desde otro equipo, y guardar encima borraría su trabajo.";
    // Expects the save to be refused and returns its message. Each time it also checks that the
    // file is as the other program left it and that the work in hand still counts as unsaved.
    const auto devuelve = [&] {
        try {
            d.trabajo.devuelve();
            ADD_FAILURE() << "saved over it";
        } catch (const plantilla_cambiada& error) {
            EXPECT_FALSE(error.remediable);
            EXPECT_TRUE(lee_fichero(ana) == suya);
            EXPECT_TRUE(d.trabajo.sin_guardar());
            return error.texto();
        }
        return QString();
    };
    // The refusal must not wear off: a second attempt that took the file's new state as its own
    // would overwrite it.
    for (int vez = 1; vez <= 2; ++vez)
        EXPECT_EQ(devuelve(), no_guardada + " Ahora la tiene abierta bea, en el equipo aula-2.escuela.");
    EXPECT_TRUE(QFile::exists(ajena));
    EXPECT_FALSE(QFile::exists(matada));
    EXPECT_FALSE(QFile::exists(acabada));
    EXPECT_FALSE(QFile::exists(falsa));

    // A few are named, and how many more: one of another user on this computer, whose program holds its
    // mark, counts; one of this computer's held by another user than the one that it names does not.
    for (const QString quien : {"carla@aula-3.4244", "dani@aula-4.4245", "eva@aula-5.4246"})
        retiene(quien);
    // Names this computer and a live process, and the next line gives the file to another user so
    // that its owner agrees with the name. This one must be counted.
    const QString de_otro_usuario = retiene(QString("nobody@%1.%2").arg(este_equipo).arg(getpid()));
    ASSERT_EQ(chown(QFile::encodeName(de_otro_usuario), 65534, 65534), 0);
    // The name says luis, but the file belongs to whoever runs the test, so this mark is left out
    // of the count.
    retiene(QString("luis@%1.%2").arg(este_equipo).arg(getppid()));
    // Five marks count: bea, carla, dani, eva and nobody. Three are named, which leaves 2 for the
    // tail of the sentence.
    EXPECT_EQ(devuelve(), no_guardada +
                              " Ahora la tienen abierta bea, en el equipo aula-2.escuela; carla, en el"
                              " equipo aula-3; dani, en el equipo aula-4, y otros 2.");
    // Lets go of the last two retained, the rejected one and that of nobody. Four are left, so
    // three are named and the tail turns singular.
    retenidas.pop_back();
    retenidas.pop_back();
    EXPECT_EQ(devuelve(), no_guardada +
                              " Ahora la tienen abierta bea, en el equipo aula-2.escuela; carla, en el"
                              " equipo aula-3; dani, en el equipo aula-4, y otro más.");
    // Keeps the first two, bea and carla, so the sentence needs neither a semicolon nor a tail.
    retenidas.resize(2);
    EXPECT_EQ(devuelve(), no_guardada +
                              " Ahora la tienen abierta bea, en el equipo aula-2.escuela y carla, en el"
                              " equipo aula-3.");
    retenidas.clear();

    // Under another name the visit's work is kept, and the save-backs go there; a file deleted from outside
    // is put back.
    const QString otra = d.usuario.filePath("ana 2.ZEMPA");
    d.trabajo.graba_plantilla(otra);
    EXPECT_FALSE(d.trabajo.sin_guardar());
    QFile::remove(otra);
    // Nothing has changed since the last save, yet the file is gone, so this call must write it
    // all the same.
    d.trabajo.devuelve();
    EXPECT_TRUE(QFile::exists(otra));
    d.pon_marca(7);
    d.trabajo.devuelve();
    otro.trabajo.carga_plantilla(otra);
    EXPECT_EQ(otro.marca(), 7);
    // The original file still holds the 9 of the other program: saving under another name left it
    // alone.
    otro.trabajo.carga_plantilla(ana);
    EXPECT_EQ(otro.marca(), 9);
}

/// Damages the working copy where it is, as a failing disk would.
void estropea(const QString& copia)
{
    QFile fichero(copia);
    ASSERT_TRUE(fichero.open(QIODevice::ReadWrite));
    // Overwrites ten bytes near the end and keeps the length, so only a check of the contents can
    // notice it. The file must have more than 500 bytes for the seek to make sense.
    ASSERT_TRUE(fichero.seek(fichero.size() - 500) && fichero.write("estropicio") > 0);
}

// Removes the working copy in several states and checks where the new one comes from: first from
// what the lost copy held, then from the file saved last, then from the default template. Only the
// last of these loses work here, so only that one may raise a notice.
TEST(plantilla, a_working_copy_that_vanished_is_made_again_of_what_it_held_and_takes_the_counts_in_hand)
{
    despacho d;
    const QString ana = d.guarda_nueva("ana", 5);
    QStringList avisos;
    d.trabajo.al_rehacer = [&](const QString& texto) { avisos << texto; };
    // This object stays in use across the deletions and the changes of template below, so it must
    // keep working on whatever copy is current.
    sesiones filas = d.trabajo.abre_tabla(d.cambio);
    filas.busca_sesion(1);

    // Deleted while a window has its table open: the template takes the visit's counts.
    QFile::remove(d.copia);
    // Sets level 2 to 1 and 3 and names no other level. The file must then hold the 5 that level 1
    // already had together with the new pair.
    filas.guarda_sesion(1, {{2, {1, 3}}});
    d.trabajo.devuelve();
    {
        base_datos guardada(ana, clave_de_fabrica);
        EXPECT_THAT(sesiones(guardada, d.cambio, ana).busca_sesion(1).cuentas,
                    ElementsAre(cuenta{0, 5}, cuenta{1, 3}, cuenta{}, cuenta{}));
    }

    // Its folder may go with it.
    const QString trabajo = d.usuario.filePath("trabajo");
    QDir().mkdir(trabajo);
    // Uses a working folder apart from the program folder, so that the whole folder can be deleted
    // without taking the default template along.
    plantilla aparte({d.programa.path(), trabajo}, {{&d.cambio, "CAMBIO DE MIRADA"}});
    aparte.carga_plantilla(ana);
    QDir(trabajo).removeRecursively();
    aparte.abre_tabla(d.cambio).guarda_sesion(1, {{1, {0, 8}}});
    aparte.devuelve();
    d.trabajo.carga_plantilla(ana);
    // Reads 8 and not 13: a saved count replaces the earlier 5 and is not added to it.
    EXPECT_EQ(d.marca(), 8);

    // What no file has yet is kept too, also through a full disk, which may be freed.
    d.trabajo.crea_plantilla();
    d.pon_marca(4);
    QFile::remove(d.copia);
    {
        // The simulated full disk lasts until the end of this block, so the next reading outside
        // it is a second try with space available.
        const averia disco(1, averia::duracion::permanente);
        EXPECT_EQ(fallo_de([&] { d.marca(); }),
                  ("La copia de trabajo de la plantilla ha desaparecido de «" + d.programa.path() +
                   "», y no se puede rehacer: no queda espacio en el disco.")
                      .toStdString());
    }
    // The failed attempt must not have thrown away the only source of the 4, which is in no saved
    // file.
    EXPECT_EQ(d.marca(), 4);
    EXPECT_TRUE(avisos.isEmpty());

    // Damaged as well, it is made again from the file saved last; without that file either, the message
    // tells so, and a later try works once it is back.
    d.trabajo.carga_plantilla(ana);
    // The damage comes before the deletion so that the contents of the lost copy are of no use
    // either, and the saved file has to serve.
    estropea(d.copia);
    QFile::remove(d.copia);
    QFile::rename(ana, ana + ".fuera");
    try {
        filas.guarda_sesion(1, {{1, {0, 7}}});
        ADD_FAILURE() << "no failure";
    } catch (const fallo& error) {
        EXPECT_EQ(error.texto(), "La copia de trabajo de la plantilla ha desaparecido de «" +
                                     d.programa.path() + "», y no se puede rehacer a partir de «" + ana +
                                     "»: no existe el fichero o su carpeta.");
        EXPECT_TRUE(error.remediable);
    }
    QFile::rename(ana + ".fuera", ana);
    // The same call as the one that failed, now with the saved file back in its place; the object
    // must not be left broken by the first failure.
    filas.guarda_sesion(1, {{1, {0, 7}}});
    EXPECT_EQ(d.marca(), 7);
    EXPECT_TRUE(avisos.isEmpty());

    // A new template is made again from the default one, and the work done since is told lost.
    d.trabajo.crea_plantilla();
    // This 4 is in no file and the copy is then spoiled, so the count falls back to the 0 of the
    // default template.
    d.pon_marca(4);
    estropea(d.copia);
    QFile::remove(d.copia);
    EXPECT_EQ(d.marca(), 0);
    EXPECT_THAT(avisos, ElementsAre("La copia de trabajo de la plantilla había desaparecido de «" +
                                    d.programa.path() +
                                    "», y se ha rehecho a partir de la plantilla inicial: lo que no se había"
                                    " guardado en un fichero se ha perdido."));
}

/// What may stand, from outside, where the programs keep a file of their own.
enum class plantado { enlace, tuberia, carpeta };

// Clears the place first, because creating a link, a pipe or a folder fails where something
// exists. Only a file or a link is cleared, not a folder. The victim matters only for the link,
// which points to it.
void planta(plantado que, const QString& ruta, const QString& victima)
{
    QFile::remove(ruta);
    if (que == plantado::enlace)
        ASSERT_TRUE(QFile::link(victima, ruta));
    else if (que == plantado::tuberia)
        ASSERT_EQ(mkfifo(QFile::encodeName(ruta), 0600), 0);
    else
        ASSERT_TRUE(QDir().mkdir(ruta));
}

TEST(plantilla, its_own_files_are_never_written_through_a_link_or_into_a_pipe_and_a_folder_is_named)
{
    // Three names by three kinds give nine cases, each with a despacho of its own. With the empty
    // suffix what is planted takes the place of the working copy itself.
    for (const char* sufijo : {"", ".prueba", "-journal"}) {
        for (const plantado que : {plantado::enlace, plantado::tuberia, plantado::carpeta}) {
            SCOPED_TRACE(testing::Message() << sufijo << " " << static_cast<int>(que));
            despacho d;
            const QString bea = d.guarda_nueva("bea", 3);
            const QString ana = d.guarda_nueva("ana", 5);
            const QByteArray de_bea = lee_fichero(bea);
            // Planted while a template is already open, so the load that follows is the first to
            // meet it. A link leads to the template of bea, where a stray write would show.
            planta(que, d.copia + sufijo, bea);

            const std::string error = fallo_de([&] { d.trabajo.carga_plantilla(ana); });
            if (que == plantado::carpeta) {
                // The wording depends on the suffix: the journal's begins with a hyphen and gets
                // its own message. The empty suffix is fine here, since its first character is the
                // terminating zero.
                EXPECT_THAT(error, AllOf(HasSubstr(entre_comillas(d.copia + sufijo).toStdString()),
                                         HasSubstr(*sufijo == '-' ? "(es una carpeta)"
                                                                  : "hay una carpeta en el lugar")));
                // A folder stops the load, so there is no save to check in this case.
                continue;
            }
            // Links and pipes must be cleared away without an error. Opening a pipe for writing
            // would wait for a reader, so using it by mistake could hang the test.
            ASSERT_EQ(error, "");
            d.pon_marca(6);
            d.trabajo.devuelve();
            EXPECT_EQ(lee_fichero(bea), de_bea);
            EXPECT_TRUE(es_fichero_regular(d.copia));
            d.trabajo.carga_plantilla(ana);
            EXPECT_EQ(d.marca(), 6);
        }
    }
}

// Puts things with the name pattern of a save's temporary file beside the template. The save must
// remove only the abandoned regular file, and must pass over the link, the pipe, the folder and
// the file that someone has locked.
TEST(plantilla, what_has_a_name_like_a_saves_own_is_never_followed_and_what_a_killed_save_left_goes)
{
    despacho d;
    const QString bea = d.guarda_nueva("bea", 3);
    const QByteArray de_bea = lee_fichero(bea);
    const QString ana = d.guarda_nueva("ana", 5);
    const QString prefijo = d.usuario.filePath(prefijo_oculto("ana"));
    std::map<plantado, QString> plantados;
    for (const plantado que : {plantado::enlace, plantado::tuberia, plantado::carpeta}) {
        plantados[que] = prefijo + QString::number(static_cast<int>(que)) + ".guardando";
        planta(que, plantados[que], bea);
    }
    // Left by a killed save, and held by a living one.
    const QString muerta = prefijo + "muerta.guardando";
    const QString viva = prefijo + "viva.guardando";
    escribe_fichero(muerta, "a medias");
    escribe_fichero(viva, "a medias");
    QFile en_curso(viva);
    ASSERT_TRUE(en_curso.open(QIODevice::ReadWrite));
    // This lock is all that sets the living save apart from the dead one: both files have the same
    // contents and the same kind of name.
    ASSERT_EQ(flock(en_curso.handle(), LOCK_EX), 0);

    d.pon_marca(6);
    EXPECT_EQ(fallo_de([&] { d.trabajo.devuelve(); }), "");
    EXPECT_EQ(lee_fichero(bea), de_bea);
    EXPECT_FALSE(QFile::exists(muerta));
    EXPECT_EQ(lee_fichero(viva), "a medias");
    // The link must still be a link, and the template of bea that it leads to is unchanged, so it
    // was neither followed nor deleted.
    EXPECT_TRUE(QFileInfo(plantados[plantado::enlace]).isSymLink());
    EXPECT_TRUE(QFileInfo(plantados[plantado::carpeta]).isDir());
    EXPECT_TRUE(QFile::exists(plantados[plantado::tuberia]));
    d.trabajo.carga_plantilla(ana);
    EXPECT_EQ(d.marca(), 6);
}

TEST(plantilla, a_save_waits_while_another_program_saves_the_file_but_not_for_ever)
{
    despacho d;
    const QString ana = d.guarda_nueva("ana", 5);
    const QByteArray antes = lee_fichero(ana);
    QFile otro(ana);
    ASSERT_TRUE(otro.open(QIODevice::ReadOnly));
    // A flock belongs to the open file and not to the process, so this one also blocks a save made
    // from the same test through another descriptor.
    ASSERT_EQ(flock(otro.handle(), LOCK_EX), 0);
    // A visit that changed nothing waits for nobody.
    auto inicio = std::chrono::steady_clock::now();
    EXPECT_EQ(fallo_de([&] { d.trabajo.devuelve(); }), "");
    // Five seconds lie well below the ten or more that a blocked save waits, so this limit tells a
    // visit that skips the lock from one that waits for it.
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(5));

    d.pon_marca(6);
    inicio = std::chrono::steady_clock::now();
    try {
        d.trabajo.devuelve();
        ADD_FAILURE() << "saved while another program saves";
    } catch (const fallo_al_guardar& error) {
        EXPECT_EQ(error.texto(),
                  "No se puede guardar «" + ana + "»: otro programa está guardando en él y no termina.");
        EXPECT_TRUE(error.remediable);
    }
    EXPECT_GE(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(10));
    EXPECT_TRUE(lee_fichero(ana) == antes);
    EXPECT_TRUE(d.trabajo.sin_guardar());

    // Once it lets go, the save goes on.
    auto suelta = std::async(std::launch::async, [&] {
        // The short sleep makes it likely that the save is already waiting when the lock goes, and
        // it stays far below the time after which the save gives up.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        otro.close();
    });
    EXPECT_EQ(fallo_de([&] { d.trabajo.devuelve(); }), "");
    // Waits for the other thread to be done with the file object, and passes on anything that it
    // threw.
    suelta.get();
    EXPECT_FALSE(d.trabajo.sin_guardar());
    d.trabajo.carga_plantilla(ana);
    EXPECT_EQ(d.marca(), 6);
}

// Puts a foreign file in place of the working copy while the program has it open. The program must
// notice, leave the foreign file alone and carry on from what its own copy held, with one notice
// for each replacement.
TEST(plantilla, a_working_copy_replaced_from_outside_is_never_used_and_is_made_again_of_what_it_held)
{
    despacho d;
    const QString bea = d.guarda_nueva("bea", 3);
    const QByteArray de_bea = lee_fichero(bea);
    const QString ana = d.guarda_nueva("ana", 5);
    QStringList avisos;
    d.trabajo.al_rehacer = [&](const QString& texto) { avisos << texto; };
    const QString aviso =
        "Alguien había puesto otro fichero en el lugar de la copia de trabajo de la plantilla,"
        " en «" +
        d.programa.path() + "». No se ha usado, y la copia se ha rehecho";

    // A link to another child's file, bytes that are no template, and another child's file renamed over it
    // by someone who keeps a link to it: none is read or written.
    const QString suya = d.usuario.filePath("bea.suya");
    // The last case makes a second hard link and renames it over the copy, so the copy's path and
    // suya lead to the same file. A single write through that path would show in suya.
    const std::vector<std::function<void()>> sustituciones{
        [&] { planta(plantado::enlace, d.copia, bea); },
        [&] { escribe_fichero(d.copia, QByteArray(4096, 'x'), destino::propio); },
        [&] {
            ASSERT_TRUE(QFile::copy(bea, suya));
            ASSERT_EQ(link(QFile::encodeName(suya), QFile::encodeName(d.copia + ".suya")), 0);
            ASSERT_EQ(rename(QFile::encodeName(d.copia + ".suya"), QFile::encodeName(d.copia)), 0);
        },
    };
    // Rises to 6, 7 and 8, one for each replacement, so a value left from an earlier round cannot
    // pass for the new one.
    int marca = 5;
    for (const auto& sustituye : sustituciones) {
        sustituye();
        d.pon_marca(++marca);
        EXPECT_TRUE(es_fichero_regular(d.copia));
        d.trabajo.devuelve();
        EXPECT_EQ(d.marca(), marca);
    }
    EXPECT_EQ(lee_fichero(bea), de_bea);
    EXPECT_EQ(lee_fichero(suya), de_bea);
    {
        base_datos guardada(ana, clave_de_fabrica);
        EXPECT_EQ(sesiones(guardada, d.cambio, ana).busca_sesion(1).cuentas[0], (cuenta{0, 8}));
    }

    // What no file has yet is kept.
    d.trabajo.crea_plantilla();
    d.pon_marca(4);
    QFile::remove(d.copia);
    // QFile::copy does not overwrite, so the working copy has to be removed before this line.
    QFile::copy(bea, d.copia);
    EXPECT_EQ(d.marca(), 4);
    EXPECT_TRUE(d.trabajo.sin_guardar());
    EXPECT_THAT(avisos, testing::Each(aviso + " con lo que tenía: no se ha perdido nada."));
    // Three replacements in the loop and one after it give four notices, all with the same text.
    EXPECT_EQ(avisos.size(), 4);

    // A copy that was damaged as well is made again from the template's file.
    avisos.clear();
    d.trabajo.carga_plantilla(ana);
    // Now the program's own copy is spoiled before it is replaced, so the count of 8 can only come
    // from the saved file, and the notice must name that file.
    estropea(d.copia);
    QFile::remove(d.copia);
    QFile::copy(bea, d.copia);
    EXPECT_EQ(d.marca(), 8);
    EXPECT_THAT(avisos, ElementsAre(aviso + " a partir de «" + ana + "»."));
}

TEST(plantilla, a_replaced_template_keeps_its_owner_group_and_mode)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may give a file away";
    despacho d;
    const QString ana = d.guarda_nueva("ana", 5);
    // The owner and group are unlike those of the process, so a save that replaced the file
    // without carrying them over would show the process's own.
    ASSERT_EQ(chown(QFile::encodeName(ana), 12345, 12346), 0);
    ASSERT_EQ(chmod(QFile::encodeName(ana), 0660), 0);
    d.pon_marca(6);
    d.trabajo.devuelve();
    struct stat datos {};
    ASSERT_EQ(stat(QFile::encodeName(ana), &datos), 0);
    EXPECT_EQ(datos.st_uid, 12345U);
    EXPECT_EQ(datos.st_gid, 12346U);
    EXPECT_EQ(datos.st_mode & 07777, 0660U);
    d.trabajo.carga_plantilla(ana);
    EXPECT_EQ(d.marca(), 6);
    // Those who share it may read its mark, and so tell by its lock whether it is held.
    ASSERT_EQ(stat(QFile::encodeName(d.usuario.filePath(marca_de(ana))), &datos), 0);
    EXPECT_EQ(datos.st_gid, 12346U);
    // The template's 0660 becomes 0640 for the mark: the group may read it but not write it, and
    // others get nothing.
    EXPECT_EQ(datos.st_mode & 07777, 0640U);
}

TEST(plantilla, a_template_saved_under_another_name_beside_a_shared_one_is_shared_with_its_group_alone)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to any group";
    despacho d;
    const QTemporaryDir otra_carpeta;
    const QString ana = d.guarda_nueva("ana.ZEMPA", 5);
    ASSERT_EQ(chown(QFile::encodeName(ana), 12345, 12346), 0);
    ASSERT_EQ(chmod(QFile::encodeName(ana), 0664), 0);
    // Starting from mode 0664 and group 12346, a new file in the same folder keeps the group but
    // loses the reading by others, so 0660. In another folder nothing is inherited: group 0 and
    // mode 0600.
    const struct {
        QString nueva;
        gid_t grupo;
        mode_t modo;
    } casos[] = {
        {d.usuario.filePath("ana 2.ZEMPA"), 12346, 0660},
        {otra_carpeta.filePath("ana.ZEMPA"), 0, 0600},
    };
    for (const auto& [nueva, grupo, modo] : casos) {
        SCOPED_TRACE(nueva.toStdString());
        d.trabajo.carga_plantilla(ana);
        d.trabajo.graba_plantilla(nueva);
        struct stat datos {};
        ASSERT_EQ(stat(QFile::encodeName(nueva), &datos), 0);
        // The owner is not carried over to a new name: it is whoever saves, while the group
        // depends on the folder.
        EXPECT_EQ(datos.st_uid, geteuid());
        EXPECT_EQ(datos.st_gid, grupo);
        EXPECT_EQ(datos.st_mode & 07777, modo);
    }
}

TEST(plantilla, saving_follows_a_link_and_keeps_the_permissions)
{
    despacho d;
    const QString ana = d.guarda_nueva("ana", 5);
    QFile::setPermissions(ana, QFile::ReadOwner | QFile::WriteOwner);
    const auto permisos = QFile::permissions(ana);
    QFile::link(ana, ana + ".enlace");
    d.pon_marca(6);
    // Saves through the link; the bytes must arrive in the file that it leads to, whose
    // permissions must stay as they were.
    d.trabajo.graba_plantilla(ana + ".enlace");
    EXPECT_EQ(lee_fichero(ana), lee_fichero(d.copia));
    EXPECT_EQ(QFile::permissions(ana), permisos);
}

TEST(plantilla, a_damaged_working_copy_never_replaces_a_sound_file)
{
    // Covers two kinds of damage: bytes overwritten with the length kept, and a file emptied
    // altogether, which might otherwise be taken for a new database.
    for (const bool vaciada : {false, true}) {
        despacho d;
        const QString ana = d.guarda_nueva("ana", 5);
        const QByteArray buena = lee_fichero(ana);
        QFile copia(d.copia);
        ASSERT_TRUE(copia.open(QIODevice::ReadWrite));
        ASSERT_TRUE(vaciada ? copia.resize(0)
                            : copia.seek(buena.size() - 500) && copia.write("estropicio") > 0);
        // QFile buffers its writes, so the damage reaches the disk for certain only once the file
        // is closed.
        copia.close();

        EXPECT_THAT(
            fallo_de([&] { d.trabajo.devuelve(); }),
            AllOf(HasSubstr("su copia de trabajo"), HasSubstr("Vuelva a abrir la plantilla con CARGAR")));
        EXPECT_TRUE(lee_fichero(ana) == buena);
        EXPECT_TRUE(d.trabajo.sin_guardar());
    }
}

TEST(plantilla, a_new_template_takes_the_installations_password)
{
    // The variable belongs to the process and would change the password of the tests that run
    // later, so it is removed however this one ends.
    const auto repone = qScopeGuard([] { qunsetenv("ZEMPA_CLAVE_PLANTILLA"); });
    EXPECT_EQ(clave_plantilla(), "trube");
    qputenv("ZEMPA_CLAVE_PLANTILLA", "l'año; 2");
    // Built after the variable is set, because the password is read when its argument is
    // evaluated.
    despacho d(clave_plantilla());
    const QString ana = d.guarda_nueva("ana", 5);
    // The quote is doubled because the helper needs the password as it stands inside an SQL string
    // literal; the program itself takes it undoubled.
    EXPECT_EQ(con_sqlcipher(ana, "l''año; 2", "SELECT n1 FROM cambio;"), "5");
    d.trabajo.carga_plantilla(ana);
    // A despacho with its usual password cannot open this file, which shows that the new password
    // was really applied.
    EXPECT_THAT(fallo_de([&] { despacho().trabajo.carga_plantilla(ana); }), HasSubstr("contraseña"));
}

TEST(plantilla, a_stale_journal_never_reaches_the_next_template)
{
    despacho d;
    const QString ana = d.guarda_nueva("ana", 5);
    const QString luis = d.guarda_nueva("luis", 9);
    // A journal as a kill would leave it, which holds Luis's page.
    base_datos interrumpida(luis, clave_de_fabrica);
    // The transaction is left open on purpose: its journal stays on the disk while it lasts and
    // can be copied as a killed program would leave it.
    for (const char* sentencia : {"PRAGMA synchronous = OFF", "BEGIN", "UPDATE cambio SET n1 = 10"})
        interrumpida.ejecuta(sentencia);
    // SQLite plays back a journal that it finds beside a database. These copies would therefore
    // put pages of luis into the template of ana unless they are removed before the file is
    // opened.
    for (const QString& base : {d.copia, d.copia + ".prueba"})
        ASSERT_TRUE(QFile::copy(luis + "-journal", base + "-journal"));
    d.trabajo.carga_plantilla(ana);
    EXPECT_EQ(d.marca(), 5);

    // One that cannot be deleted stops the change.
    QDir().mkdir(d.copia + "-journal");
    // A folder now holds the journal's name and cannot be deleted as a file, so making the
    // template must fail and not go on beside it.
    EXPECT_THAT(fallo_de([&] { d.trabajo.crea_plantilla(); }), HasSubstr("lo que dejó una interrupción"));
}

TEST(sesiones, odd_values_read_as_defaults_and_a_missing_session_as_the_first)
{
    despacho d;
    d.trabajo.crea_plantilla();
    // A template with such counts is refused, but a disk can still spoil the working copy.
    con_sqlcipher(d.copia, "trube",
                  "INSERT INTO cambio (sesion, dificultad, tamaño, contorno, estimulos, forma, p1, n1, n2)"
                  " VALUES (2, 4, 5, NULL, 2.0, 'x', NULL, -3, 7);");
    // Opened after the statements ran, so the odd row is there when the table is first read.
    sesiones filas = d.trabajo.abre_tabla(d.cambio);
    const sesion segunda = filas.busca_sesion(2);
    // Size 5, an empty contour and a text for forma all read as 1, while 4 is accepted and the
    // real 2.0 becomes the integer 2. The row gave no color, which reads as 1.
    EXPECT_EQ(segunda.ajustes, (std::map<QString, int>{{"dificultad", 4},
                                                       {"tamaño", 1},
                                                       {"contorno", 1},
                                                       {"estimulos", 2},
                                                       {"forma", 1},
                                                       {"color", 1}}));
    // Level 1 has a null and a -3, so the pair reads as empty; level 2 keeps its valid 7. One bad
    // level does not spoil the others.
    EXPECT_THAT(segunda.cuentas, ElementsAre(cuenta{}, cuenta{0, 7}, cuenta{}, cuenta{}));
    EXPECT_EQ(filas.busca_sesion(0).numero, 1);
    // Neither 0 nor 3 exists, and reading falls back to session 1. Writing does not: the next line
    // expects an error, since counts recorded in another session would be wrong without anyone
    // noticing.
    EXPECT_EQ(filas.busca_sesion(3).numero, 1);
    EXPECT_THAT(fallo_de([&] { filas.guarda_sesion(3, {{1, {1, 1}}}); }), HasSubstr("falta la sesión 3"));
}

} // namespace
} // namespace zempa
