/*
 * Checks locks, private folders and file writing when several users share a machine. The tests
 * hand files and folders to other user ids and act as one of them in a child process, so they have
 * to run as root. Most build a folder with a given owner and mode, plant something in it, call the
 * code under test and then look at the result, at the type and mode left on disk and at the
 * contents. Process-wide state, such as the umask and the environment, is put back by guards,
 * because later tests run in the same process.
 */
#include "tests/shell/despacho.h"

#include <QScopeGuard>
#include <QSysInfo>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zempa {
namespace {

constexpr uid_t otro_usuario = 12345;

/// Runs `accion` in a child process under another user id, and returns what it returns.
std::string como_otro_usuario(const std::function<std::string()>& accion)
{
    int tubo[2];
    if (pipe(tubo) != 0)
        return "no pipe";
    const pid_t hijo = fork();
    if (hijo == 0) {
        // The child only writes, so it closes the reading end.
        close(tubo[0]);
        // The group goes first: once the user id has changed, the process may no longer change its
        // group. If either call fails, the text no user comes back and the caller's comparison
        // fails.
        const std::string dicho =
            setgid(otro_usuario) == 0 && setuid(otro_usuario) == 0 ? accion() : "no user";
        // _exit ends the child without running the exit handlers and static destructors copied
        // from the test program.
        _exit(write(tubo[1], dicho.data(), dicho.size()) == ssize_t(dicho.size()) ? EXIT_SUCCESS
                                                                                  : EXIT_FAILURE);
    }
    // The parent must close its own writing end, or read would wait for ever for the end of the
    // data.
    close(tubo[1]);
    std::string leido;
    char trozo[256];
    // Data may come in pieces and has no closing zero, so each piece is added with its length.
    // Zero or an error ends the loop.
    for (ssize_t n = 0; (n = read(tubo[0], trozo, sizeof trozo)) > 0;)
        leido.append(trozo, n);
    close(tubo[0]);
    // The wait comes after reading, since a child with much to say would block on a full pipe. It
    // also keeps the ended child from staying as a zombie.
    waitpid(hijo, nullptr, 0);
    return leido;
}

/// A folder that the other user may write in.
struct carpeta_compartida {
    // There is no sticky bit, so any user may also remove or rename what others left here.
    carpeta_compartida() { chmod(QFile::encodeName(carpeta.path()), 0777); }
    QString ruta(const QString& nombre) const { return carpeta.filePath(nombre); }
    QTemporaryDir carpeta;
};

mode_t modo_de(const QString& ruta)
{
    // The structure starts at zero, so a path that does not exist gives mode 0, which matches none
    // of the expected modes.
    struct stat datos {};
    // lstat describes a link itself and not its target, which lets the tests tell whether a link
    // was replaced.
    lstat(QFile::encodeName(ruta), &datos);
    return datos.st_mode;
}

TEST(cerrojo, only_a_living_holder_keeps_it_and_its_file_is_for_its_owner_alone)
{
    // With a umask of 0 the mode 0600 can only come from the code that makes the file.
    const mode_t anterior = umask(0);
    const auto repone = qScopeGuard([&] { umask(anterior); });
    const carpeta_compartida c;
    const QString ruta = c.ruta("zempa.lock");
    {
        cerrojo primero(ruta);
        ASSERT_EQ(primero.toma(), cerrojo::resultado::tomado);
        EXPECT_EQ(modo_de(ruta), S_IFREG | 0600);
        // A second object in this same process finds the lock held too, so it is not the process
        // that counts as holder.
        EXPECT_EQ(cerrojo(ruta).toma(), cerrojo::resultado::ocupado);
        // Another user cannot read it, and finds it held by a program that is not hers: she goes elsewhere.
        EXPECT_EQ(como_otro_usuario([&] { return std::to_string(static_cast<int>(cerrojo(ruta).toma())); }),
                  std::to_string(static_cast<int>(cerrojo::resultado::imposible)));
    }
    // Nobody removes a lock that another could hold: it stays, for the next to take.
    EXPECT_EQ(modo_de(ruta), S_IFREG | 0600);
    // The lock is free again because primero went out of scope. This temporary also lets go at the
    // end of the statement.
    EXPECT_EQ(cerrojo(ruta).toma(), cerrojo::resultado::tomado);

    // What a crash leaves: this user's is taken where it is; another's, outside her own folder, may be held
    // by a program of that user's, and is left to it.
    for (const bool ajeno : {false, true}) {
        // The owner is 12345, the user who tries, in the first pass, and 12346 in the second.
        ASSERT_EQ(chown(QFile::encodeName(ruta), ajeno ? otro_usuario + 1 : otro_usuario, otro_usuario), 0);
        EXPECT_EQ(como_otro_usuario([&] { return std::to_string(static_cast<int>(cerrojo(ruta).toma())); }),
                  std::to_string(
                      static_cast<int>(ajeno ? cerrojo::resultado::imposible : cerrojo::resultado::tomado)));
        // The owner is unchanged in both passes: the lock was taken in the file that was there,
        // not in a new one.
        EXPECT_EQ(QFileInfo(ruta).ownerId(), ajeno ? otro_usuario + 1 : otro_usuario);
    }
}

TEST(cerrojo, another_users_lock_is_removed_from_the_users_own_folder_and_elsewhere_keeps_her_out)
{
    using enum cerrojo::resultado;
    const struct {
        uid_t dueño;
        mode_t modo;
        cerrojo::resultado hallado;
    } casos[] = {
        {otro_usuario, 0700, tomado},
        {otro_usuario, 0755, tomado},
        // A group folder of hers, where a colleague may have the working copy in use.
        {otro_usuario, 0770, imposible},
        {0, 0777, imposible},
    };
    // Only a folder that the user owns and nobody else may write in lets her replace the lock. The
    // 0770 folder is hers, but its group may write.
    for (const auto& [dueño, modo, hallado] : casos) {
        SCOPED_TRACE(testing::Message() << std::oct << modo << " of " << dueño);
        const carpeta_compartida c;
        const QString ruta = c.ruta("zempa.lock");
        // Planted while the folder was open to all.
        const cerrojo_ajeno de_otra(ruta, otro_usuario + 1);
        ASSERT_TRUE(de_otra.tomado);
        ASSERT_EQ(chown(QFile::encodeName(c.carpeta.path()), dueño, 0), 0);
        ASSERT_EQ(chmod(QFile::encodeName(c.carpeta.path()), modo), 0);
        EXPECT_EQ(como_otro_usuario([&] {
                      // The lock is still held when the file is examined, so the owner read is
                      // that of the file in use.
                      cerrojo suyo(ruta);
                      const auto hecho = suyo.toma();
                      struct stat datos {};
                      lstat(QFile::encodeName(ruta), &datos);
                      // The result and the owner travel as one text. A lock that was taken belongs
                      // to 12345, a new file; one that was refused still belongs to 12346.
                      return std::to_string(static_cast<int>(hecho)) + " " + std::to_string(datos.st_uid);
                  }),
                  std::to_string(static_cast<int>(hallado)) + " " +
                      std::to_string(hallado == tomado ? otro_usuario : otro_usuario + 1));
    }
}

TEST(cerrojo,
     a_link_or_pipe_in_its_place_is_replaced_in_the_users_own_folder_and_a_folder_makes_it_impossible)
{
    const QTemporaryDir suya;
    const carpeta_compartida c;
    const QString victima = c.ruta("ana.ZEMPA");
    escribe_fichero(victima, "Ana");
    // The user running the test owns both folders. What sets them apart is that others may write
    // in the second.
    for (const QString& carpeta : {suya.path(), c.carpeta.path()}) {
        const bool propia = carpeta == suya.path();
        SCOPED_TRACE(propia ? "her own folder" : "a folder that others may write in");
        const QString ruta = carpeta + "/zempa.lock";
        for (int caso = 0; caso < 2; ++caso) {
            // The first case plants a link to the victim, the second a pipe.
            ASSERT_TRUE(caso == 0 ? QFile::link(victima, ruta) : mkfifo(QFile::encodeName(ruta), 0600) == 0);
            cerrojo tomado(ruta);
            EXPECT_EQ(tomado.toma(), propia ? cerrojo::resultado::tomado : cerrojo::resultado::imposible);
            // In her own folder a regular file has taken the place of either. In the shared one
            // the link or pipe stays as it was; Linux reports 0777 for links.
            EXPECT_EQ(modo_de(ruta), propia ? S_IFREG | 0600 : caso == 0 ? S_IFLNK | 0777 : S_IFIFO | 0600);
            // The lock must not write or truncate through the link.
            EXPECT_EQ(lee_fichero(victima), "Ana");
            // This removes the link, pipe or new file itself, so that the next case can use the
            // same name.
            QFile::remove(ruta);
        }
    }
    const QString ruta = suya.filePath("zempa.lock");
    QDir().mkdir(ruta);
    // A folder is not replaced, even in the user's own folder.
    EXPECT_EQ(cerrojo(ruta).toma(), cerrojo::resultado::imposible);
    EXPECT_TRUE(QFileInfo(ruta).isDir());
    EXPECT_EQ(cerrojo("").toma(), cerrojo::resultado::imposible);
}

TEST(ficheros, the_folders_made_for_the_users_data_or_a_lock_are_hers_alone_whatever_the_umask)
{
    // With no umask to help, 0700 has to be asked for at every level made.
    const mode_t anterior = umask(0);
    const auto repone = qScopeGuard([&] { umask(anterior); });
    const QTemporaryDir casa;
    chmod(QFile::encodeName(casa.path()), 0755);
    prepara_carpeta_propia(casa.filePath(".local/share/zempa"));
    for (const char* hecha : {".local", ".local/share", ".local/share/zempa"})
        EXPECT_EQ(modo_de(casa.filePath(hecha)), S_IFDIR | 0700) << hecha;
    // The folder that existed before keeps its mode; only the new ones are closed.
    EXPECT_EQ(modo_de(casa.path()), S_IFDIR | 0755);
}

TEST(ficheros,
     the_session_lock_lives_in_the_runtime_folder_and_one_that_another_user_made_first_keeps_nobody_out)
{
    const QTemporaryDir datos;
    const QTemporaryDir en_ejecucion;
    const QByteArray la_de_antes = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_DATA_HOME", QFile::encodeName(datos.path()));
    const auto repone = qScopeGuard([&] {
        qunsetenv("XDG_DATA_HOME");
        qputenv("XDG_RUNTIME_DIR", la_de_antes);
    });
    // The process number in the name keeps runs at the same time from meeting in /tmp.
    const QString escritorio = QString("prueba-%1").arg(getpid());
    const QString en_tmp = QString("/tmp/zempa-%1-%2").arg(geteuid()).arg(escritorio);
    // This path lies outside the temporary folders, so it needs its own clean-up.
    const auto quita = qScopeGuard([&] { QDir(en_tmp).removeRecursively(); });
    const QString en_casa = datos.filePath("zempa/sesion-" + QSysInfo::machineHostName() + "-" + escritorio);
    // The order of choice is the runtime folder, then one in /tmp, and last the data folder, whose
    // name also carries the host. The data folder serves when another user already owns the name
    // in /tmp.
    const struct {
        bool con_carpeta_de_ejecucion;
        bool ajena_en_tmp;
        QString hallada;
    } casos[] = {
        {true, true, en_ejecucion.filePath("zempa-" + escritorio)},
        {false, false, en_tmp},
        {false, true, en_casa},
    };
    for (const auto& [con_carpeta_de_ejecucion, ajena_en_tmp, hallada] : casos) {
        SCOPED_TRACE(hallada.toStdString());
        if (con_carpeta_de_ejecucion)
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(en_ejecucion.path()));
        else
            qunsetenv("XDG_RUNTIME_DIR");
        // The first case leaves a folder of another user here, which would upset the second.
        QDir(en_tmp).removeRecursively();
        if (ajena_en_tmp) {
            ASSERT_TRUE(QDir().mkdir(en_tmp));
            ASSERT_EQ(chown(QFile::encodeName(en_tmp), otro_usuario, otro_usuario), 0);
        }
        const carpetas rutas = busca_carpetas(datos.path(), escritorio);
        EXPECT_EQ(rutas.sesion_usuario, hallada);
        EXPECT_EQ(modo_de(hallada), S_IFDIR | 0700);
        EXPECT_EQ(cerrojo(rutas.sesion_usuario + "/zempa.lock").toma(), cerrojo::resultado::tomado);
    }
}

TEST(ficheros, an_own_file_is_opened_past_a_link_or_pipe_and_refused_for_a_folder)
{
    const carpeta_compartida c;
    const QString ruta = c.ruta("21_12_26.1e2");
    const QString victima = c.ruta("ana.ZEMPA");
    escribe_fichero(victima, "Ana");
    // Each call opens the file anew, so whatever stands at the path is examined again. Without a
    // buffer the line reaches the file at once.
    const auto añade = [&](const QByteArray& linea) {
        QFile fichero(ruta);
        abre_propio(fichero, QIODevice::Append | QIODevice::Unbuffered);
        fichero.write(linea);
    };
    QFile::link(victima, ruta);
    añade("uno\n");
    mkfifo(QFile::encodeName(c.ruta("tubo")), 0600);
    // QFile::rename does not overwrite, so the name must be free first. The line uno goes with the
    // removed file.
    QFile::remove(ruta);
    QFile::rename(c.ruta("tubo"), ruta);
    // A plain opening for writing would wait on a pipe that nobody reads. Here a regular file
    // takes its place, and tres is then added to that file.
    añade("dos\n");
    añade("tres\n");
    EXPECT_EQ(lee_fichero(ruta), "dos\ntres\n");
    EXPECT_EQ(modo_de(ruta), S_IFREG | 0600);
    EXPECT_EQ(lee_fichero(victima), "Ana");

    // Another user's file, left in a shared folder, is not written into either.
    ASSERT_EQ(chown(QFile::encodeName(ruta), otro_usuario + 1, otro_usuario + 1), 0);
    EXPECT_EQ(como_otro_usuario([&] { return fallo_de([&] { añade("cuatro\n"); }); }), "");
    // Only the new line is there: the file of 12346 was replaced, not added to.
    EXPECT_EQ(lee_fichero(ruta), "cuatro\n");

    QFile::remove(ruta);
    QDir().mkdir(ruta);
    EXPECT_EQ(fallo_de([&] { añade("cinco\n"); }),
              "No se puede escribir en «" + ruta.toStdString() + "»: hay una carpeta en su lugar.");
}

TEST(ficheros, a_save_that_the_folder_refuses_says_so)
{
    const carpeta_compartida c;
    const QString ruta = c.ruta("ana.ZEMPA");
    escribe_fichero(ruta, "Ana");
    // The file itself is open to everybody, so the refusal can only come from the folder, where
    // the other user may not write.
    chmod(QFile::encodeName(ruta), 0666);
    chmod(QFile::encodeName(c.carpeta.path()), 0755);
    EXPECT_EQ(como_otro_usuario([&] { return fallo_de([&] { escribe_fichero(ruta, "Bea"); }); }),
              "No se puede guardar «" + ruta.toStdString() +
                  "»: no hay permiso para escribir en su carpeta, «" + c.carpeta.path().toStdString() + "».");
    // A refused save leaves the old contents whole.
    EXPECT_EQ(lee_fichero(ruta), "Ana");
}

TEST(ficheros, a_program_folder_that_others_may_write_in_is_not_where_the_run_works)
{
    const QTemporaryDir datos;
    qputenv("XDG_DATA_HOME", QFile::encodeName(datos.path()));
    const auto repone = qScopeGuard([] { qunsetenv("XDG_DATA_HOME"); });
    const QTemporaryDir programa;
    // Write permission for the group or for others is enough to rule the folder out. In 03770 the
    // sticky bit makes no difference.
    for (const auto& [modo, suya] : {std::pair{0755, true}, {0775, false}, {0757, false}, {03770, false}}) {
        chmod(QFile::encodeName(programa.path()), modo);
        const carpetas rutas = busca_carpetas(programa.path(), "");
        // The work moves to the data folder, while programa keeps naming the program folder.
        EXPECT_EQ(rutas.trabajo, suya ? programa.path() : datos.filePath("zempa")) << std::oct << modo;
        EXPECT_EQ(rutas.programa, programa.path());
    }
    EXPECT_EQ(modo_de(datos.filePath("zempa")), S_IFDIR | 0700);

    // Nor is a data folder that others may write in.
    chmod(QFile::encodeName(datos.filePath("zempa")), 0770);
    // The program folder still has mode 03770 from the last pass, so neither folder will do and
    // both paths come back empty.
    const carpetas rutas = busca_carpetas(programa.path(), "");
    EXPECT_EQ(rutas.trabajo, "");
    EXPECT_EQ(rutas.propia, "");
}

} // namespace
} // namespace zempa
