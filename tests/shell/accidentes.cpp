// Full disks, kills and damaged files.

#include "tests/shell/averia.h"
#include "tests/shell/despacho.h"

#include <QThread>
#include <csignal>
#include <future>
#include <grp.h>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>

namespace zempa {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using enum averia::duracion;

/// Runs the action once for each of its calls to the disk, with that call failing, and at last unharmed.
/// `comprueba` gets the text of the failure, or none if the action claimed to work.
void falla_cada_paso(averia::duracion cuanto, const std::function<void()>& accion,
                     const std::function<void(const std::string&)>& comprueba, int salto = 1)
{
    int fallos = 0;
    bool ocurrida = true;
    for (int paso = 1; ocurrida && !testing::Test::HasFailure(); paso += salto) {
        SCOPED_TRACE(testing::Message() << "step " << paso);
        std::string error;
        {
            const averia disco(paso, cuanto);
            error = fallo_de(accion);
            ocurrida = disco.ocurrida();
        }
        EXPECT_TRUE(ocurrida || error.empty()) << error;
        // The user never chose the working copy nor the files beside it, and cannot tell them apart.
        for (const char* interno : {"lurdo", ".prueba", ".guardando", "-journal"})
            EXPECT_THAT(error, testing::Not(HasSubstr(interno)));
        fallos += error.empty() ? 0 : 1;
        comprueba(error);
    }
    EXPECT_GE(fallos, 3) << "the faults are not reaching the code";
}

class disco_averiado : public testing::TestWithParam<averia::duracion> {};
INSTANTIATE_TEST_SUITE_P(, disco_averiado, testing::Values(pasajera, permanente));

TEST_P(disco_averiado, a_save_back_leaves_the_old_file_or_the_new_one)
{
    despacho d;
    const QString ana = d.guarda_nueva("ana", 1);
    QByteArray anterior = lee_fichero(ana);
    d.pon_marca(2);
    falla_cada_paso(
        GetParam(), [&] { d.trabajo.devuelve(); },
        [&](const std::string& error) {
            EXPECT_TRUE(lee_fichero(ana) == (error.empty() ? lee_fichero(d.copia) : anterior));
            EXPECT_EQ(d.trabajo.sin_guardar(), !error.empty());
            EXPECT_THAT(error, AnyOf("", HasSubstr("no queda espacio")));
            anterior = lee_fichero(ana);
            d.pon_marca(d.marca() + 1);
        });
    EXPECT_THAT(ficheros_de(d.usuario), ElementsAre(marca_de(ana), "ana"));
}

TEST_P(disco_averiado, a_failed_save_as_names_nothing)
{
    despacho d;
    d.trabajo.crea_plantilla();
    const QString ana = d.usuario.filePath("ana");
    falla_cada_paso(
        GetParam(), [&] { d.trabajo.graba_plantilla(ana); },
        [&](const std::string& error) {
            EXPECT_EQ(QFile::remove(ana), error.empty());
            EXPECT_EQ(d.trabajo.titulo(), "[Plantilla: " + (error.empty() ? ana : "sin nombre") + "]");
            if (error.empty())
                d.trabajo.crea_plantilla();
        });
}

TEST_P(disco_averiado, a_failed_load_never_pairs_one_childs_data_with_anothers_file)
{
    despacho d;
    const std::array rutas{d.guarda_nueva("ana", 0), d.guarda_nueva("luis", 1)};
    int en_uso = 1;
    falla_cada_paso(
        GetParam(), [&] { d.trabajo.carga_plantilla(rutas.at(1 - en_uso)); },
        [&](const std::string& error) {
            if (error.empty())
                en_uso = 1 - en_uso;
            EXPECT_EQ(d.trabajo.titulo(), "[Plantilla: " + rutas.at(en_uso) + "]");
            EXPECT_EQ(d.marca(), en_uso);
        });
}

TEST_P(disco_averiado, a_new_template_under_another_password_is_whole_or_changes_nothing)
{
    despacho d("otra");
    const QString ana = d.guarda_nueva("ana", 5);
    falla_cada_paso(
        GetParam(), [&] { d.trabajo.crea_plantilla(); },
        [&](const std::string& error) {
            EXPECT_EQ(d.trabajo.sin_guardar(), error.empty());
            // The default template is sound: the fault is the disk's.
            EXPECT_THAT(error, Not(HasSubstr("dañad")));
            EXPECT_EQ(d.marca(), error.empty() ? 0 : 5);
            if (error.empty())
                d.trabajo.carga_plantilla(ana);
        },
        a_fondo() ? 1 : 9);
}

TEST_P(disco_averiado, a_row_is_stored_whole_or_reported)
{
    despacho d;
    const QString ana = d.guarda_nueva("ana", 0);
    int guardada = 0;
    falla_cada_paso(
        GetParam(), [&] { d.pon_marca(guardada + 1); },
        [&](const std::string& error) {
            guardada += error.empty() ? 1 : 0;
            d.trabajo.devuelve();
            EXPECT_EQ(base_datos(ana, clave_de_fabrica).ejecuta("SELECT n1 FROM cambio")[0][0].toInt(),
                      guardada);
        });
}

/// Stores and saves ever higher marks, and writes a byte to `aviso` when ready and after each save.
[[noreturn]] void guarda_sin_parar(despacho& d, const QString& ruta, int aviso)
{
    fallo_de([&] {
        d.trabajo.carga_plantilla(ruta);
        for (int marca = d.marca(); write(aviso, "", 1) == 1;) {
            d.pon_marca(++marca);
            d.trabajo.devuelve();
        }
    });
    _exit(EXIT_FAILURE);
}

TEST(accidentes, a_program_killed_while_saving_leaves_the_old_template_or_the_new_one)
{
    const QTemporaryDir carpeta;
    const QString ana = carpeta.filePath("ana");
    despacho d;
    QFile::copy(d.inicial, ana);
    std::mt19937 suerte(1);
    int marca = 0;
    int a_medias = 0;
    for (int vuelta = repeticiones(12, 500); vuelta > 0; --vuelta) {
        std::array<int, 2> tuberia{};
        ASSERT_EQ(pipe(tuberia.data()), 0);
        const pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        // Every child takes over the folder as the last one left it.
        if (hijo == 0)
            guarda_sin_parar(d, ana, tuberia[1]);
        close(tuberia[1]);
        char octeto = 0;
        EXPECT_EQ(read(tuberia[0], &octeto, 1), 1);
        QThread::usleep(suerte() % 30000);
        kill(hijo, SIGKILL);
        int final = 0;
        waitpid(hijo, &final, 0);
        ASSERT_TRUE(WIFSIGNALED(final));
        while (read(tuberia[0], &octeto, 1) == 1)
            ++marca;
        close(tuberia[0]);
        // A mark of who has the file open is left too, and goes once it is found to be a dead program's.
        a_medias +=
            !ficheros_de(carpeta).filter(".guardando").empty() || QFile::exists(d.copia + "-journal") ? 1 : 0;

        base_datos guardada(ana, clave_de_fabrica);
        guardada.comprueba_integridad();
        const int hallada = sesiones(guardada, d.cambio, ana).busca_sesion(1).cuentas[0].ensayos;
        ASSERT_THAT(hallada, AnyOf(marca, marca + 1));
        marca = hallada;
    }
    std::cout << marca << " saves; " << a_medias << " kills left a journal or an unfinished file\n";
}

/// Records in the template, or in a new one that GRABAR then saves over it with `graba`; once `salida` is
/// closed, saves it back, with those calls slowed, and writes to `informe` the text of the failure, none if
/// it was saved. A byte to `informe` says that it is ready.
[[noreturn]] void guarda_a_la_señal(despacho& d, const QString& ruta, int marca, bool graba,
                                    const std::vector<llamada>& lentas, int salida, int informe)
{
    const std::string dicho = fallo_de([&] {
        if (graba)
            d.trabajo.crea_plantilla();
        else
            d.trabajo.carga_plantilla(ruta);
        d.pon_marca(marca);
        char octeto = 0;
        if (write(informe, "", 1) != 1 || read(salida, &octeto, 1) != 0)
            _exit(EXIT_FAILURE);
        const pausa lenta(std::chrono::milliseconds(20), lentas);
        if (graba)
            d.trabajo.graba_plantilla(ruta);
        else
            d.trabajo.devuelve();
    });
    _exit(write(informe, dicho.data(), dicho.size()) == static_cast<ssize_t>(dicho.size()) ? EXIT_SUCCESS
                                                                                           : EXIT_FAILURE);
}

TEST(accidentes, saves_of_one_template_at_the_same_instant_leave_one_visit_whole_and_tell_the_others)
{
    const QTemporaryDir carpeta;
    const QString ana = carpeta.filePath("ana");
    std::array<despacho, 4> programas;
    QFile::copy(programas[0].inicial, ana);
    std::mt19937 suerte(1);
    int marca = 0;
    for (int vuelta = repeticiones(6, 300); vuelta > 0; --vuelta) {
        const int cuantos = 2 + static_cast<int>(suerte() % 3);
        // Then the first saves a new template over it, which is what its user asked for.
        const bool graba = suerte() % 3 == 0;
        // Every other time each step of replacing the file is slowed too, not only making and removing one;
        // and every fourth time in the last program alone, which then finds the others' saves done while it
        // waits.
        const std::vector<llamada> lentas =
            vuelta % 2 == 0 ? std::vector{llamada::crea, llamada::borra}
                            : std::vector{llamada::crea, llamada::borra, llamada::renombra, llamada::enlaza,
                                          llamada::bloquea};
        const bool solo_el_ultimo = vuelta % 4 == 1;
        std::array<int, 2> salida{};
        ASSERT_EQ(pipe(salida.data()), 0);
        std::vector<std::pair<pid_t, int>> hijos;
        for (int hijo = 0; hijo < cuantos; ++hijo) {
            std::array<int, 2> informe{};
            ASSERT_EQ(pipe(informe.data()), 0);
            const pid_t proceso = fork();
            ASSERT_GE(proceso, 0);
            if (proceso == 0) {
                close(salida[1]);
                close(informe[0]);
                guarda_a_la_señal(programas.at(hijo), ana, marca + hijo + 1, graba && hijo == 0,
                                  !solo_el_ultimo || hijo == cuantos - 1 ? lentas : std::vector<llamada>{},
                                  salida[0], informe[1]);
            }
            close(informe[1]);
            hijos.emplace_back(proceso, informe[0]);
        }
        close(salida[0]);
        char octeto = 0;
        for (const auto& [proceso, informe] : hijos)
            ASSERT_EQ(read(informe, &octeto, 1), 1);
        // All at once.
        close(salida[1]);
        std::vector<std::string> dichos;
        for (const auto& [proceso, informe] : hijos) {
            std::string dicho;
            char trozo[512];
            for (ssize_t leidos = 0; (leidos = read(informe, trozo, sizeof trozo)) > 0;)
                dicho.append(trozo, leidos);
            close(informe);
            int final = 0;
            waitpid(proceso, &final, 0);
            EXPECT_TRUE(WIFEXITED(final) && WEXITSTATUS(final) == EXIT_SUCCESS);
            dichos.push_back(dicho);
        }

        base_datos en_disco(ana, clave_de_fabrica);
        en_disco.comprueba_integridad();
        const int hallada = sesiones(en_disco, programas[0].cambio, ana).busca_sesion(1).cuentas[0].ensayos;
        SCOPED_TRACE(testing::Message() << cuantos << " programs" << (graba ? ", the first with GRABAR" : "")
                                        << (lentas.size() > 2 ? ", every step slowed" : "")
                                        << (solo_el_ultimo ? " in the last alone" : "")
                                        << "; the file holds the visit of " << hallada - marca);
        for (const std::string& dicho : dichos)
            EXPECT_THAT(dicho, AnyOf("", HasSubstr("alguien ha guardado en ella")));
        // A save-back may come before GRABAR, which then replaces it.
        if (graba) {
            EXPECT_EQ(dichos[0], "");
            EXPECT_EQ(hallada, marca + 1);
        } else {
            EXPECT_EQ(std::ranges::count(dichos, std::string()), 1);
            EXPECT_EQ(dichos.at(hallada - marca - 1), "");
        }
        ASSERT_FALSE(testing::Test::HasFailure());
        marca = hallada;
    }
}

/// Two users of one group.
constexpr uid_t ana = 12345;
constexpr uid_t bea = 12346;
constexpr gid_t terapeutas = 12350;

/// Starts `accion` in a child process under that user id, in the group; the child writes the text of its
/// failure, none if it worked, to the returned pipe.
std::pair<pid_t, int> lanza_como(uid_t usuario, const std::function<void()>& accion)
{
    std::array<int, 2> tubo{};
    if (pipe(tubo.data()) != 0)
        return {-1, -1};
    const pid_t hijo = fork();
    if (hijo == 0) {
        close(tubo[0]);
        const gid_t grupo = terapeutas;
        const std::string dicho = setgroups(1, &grupo) == 0 && setgid(terapeutas) == 0 && setuid(usuario) == 0
                                      ? fallo_de(accion)
                                      : "no user";
        _exit(write(tubo[1], dicho.data(), dicho.size()) == static_cast<ssize_t>(dicho.size())
                  ? EXIT_SUCCESS
                  : EXIT_FAILURE);
    }
    close(tubo[1]);
    return {hijo, tubo[0]};
}

/// Waits for what the child writes, and for its end.
std::string espera_a(const std::pair<pid_t, int>& lanzado)
{
    std::string dicho;
    char trozo[512];
    for (ssize_t leidos = 0; (leidos = read(lanzado.second, trozo, sizeof trozo)) > 0;)
        dicho.append(trozo, leidos);
    close(lanzado.second);
    waitpid(lanzado.first, nullptr, 0);
    return dicho;
}

std::string como(uid_t usuario, const std::function<void()>& accion)
{
    return espera_a(lanza_como(usuario, accion));
}

TEST(accidentes, a_save_killed_in_a_group_folder_with_the_sticky_bit_never_stops_another_users_save)
{
    const QTemporaryDir carpeta;
    ASSERT_EQ(chown(QFile::encodeName(carpeta.path()), 0, terapeutas), 0);
    ASSERT_EQ(chmod(QFile::encodeName(carpeta.path()), 03770), 0);
    // Bea's child's file, which only she may replace there; Ana, of her group, may write it.
    const QString luis = carpeta.filePath("luis.ZEMPA");
    EXPECT_EQ(como(bea,
                   [&] {
                       escribe_fichero(luis, "de bea");
                       QFile::setPermissions(luis, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                                       QFile::WriteGroup);
                   }),
              "");

    // Ana's program is killed once it has made its temporary file, before that would take the old one's
    // place.
    const auto guardando = lanza_como(ana, [&] {
        const pausa lenta(std::chrono::minutes(1));
        escribe_fichero(luis, "de ana");
    });
    const auto restos = [&] {
        return QDir(carpeta.path()).entryInfoList({"*.guardando"}, QDir::Files | QDir::Hidden);
    };
    for (int vez = 0; vez < 2000 && restos().isEmpty(); ++vez)
        QThread::msleep(5);
    kill(guardando.first, SIGKILL);
    espera_a(guardando);
    ASSERT_EQ(restos().size(), 1);
    EXPECT_EQ(restos()[0].ownerId(), ana);

    // Bea cannot remove it, nor needs to.
    for (const char* suyo : {"de bea, otra vez", "de bea, y otra"}) {
        EXPECT_EQ(como(bea, [&] { escribe_fichero(luis, suyo); }), "");
        EXPECT_EQ(lee_fichero(luis), suyo);
    }
    EXPECT_EQ(restos().size(), 1);
}

/// Loads spoilt copies of a template, and returns how many were accepted.
int carga_estropeadas(unsigned semilla, int cuantas)
{
    despacho d;
    const QString ruta = d.guarda_nueva("ana", 5);
    // Deleted sessions leave free pages, where damage does no harm.
    for (const char* sentencia : {"WITH RECURSIVE n(i) AS (SELECT 2 UNION SELECT i + 1 FROM n LIMIT 400) "
                                  "INSERT INTO cambio (sesion, n2)"
                                  " SELECT i, i FROM n",
                                  "DELETE FROM cambio WHERE sesion > 200"})
        base_datos(ruta, clave_de_fabrica).ejecuta(sentencia);
    const auto contenido = [&] {
        base_datos base(d.copia, clave_de_fabrica);
        base_datos::filas todo;
        for (const tabla& forma : esquema())
            todo << base.ejecuta("SELECT * FROM " + forma.nombre);
        return todo;
    };
    const QByteArray buena = lee_fichero(ruta);
    d.trabajo.carga_plantilla(ruta);
    const auto original = contenido();

    std::mt19937 suerte(semilla);
    const auto hasta = [&](qsizetype tope) { return static_cast<qsizetype>(suerte() % tope); };
    int aceptadas = 0;
    for (int vuelta = 0; vuelta < cuantas; ++vuelta) {
        QByteArray mala = buena;
        if (vuelta % 3 == 0) {
            const qsizetype corte = hasta(mala.size());
            mala.truncate(vuelta % 2 == 0 ? corte : corte / 1024 * 1024);
        } else {
            for (qsizetype bits = vuelta % 3 == 1 ? 1 : 2 + hasta(7); bits > 0; --bits) {
                char& octeto = mala[hasta(mala.size())];
                octeto = static_cast<char>(octeto ^ (1 << hasta(8)));
            }
        }
        escribe_fichero(ruta, mala);
        SCOPED_TRACE(testing::Message() << "seed " << semilla << ", file " << vuelta);
        if (const std::string error = fallo_de([&] { d.trabajo.carga_plantilla(ruta); }); error.empty()) {
            ++aceptadas;
            EXPECT_TRUE(contenido() == original);
            EXPECT_EQ(fallo_de([&] { d.trabajo.devuelve(); }), "");
        } else {
            EXPECT_THAT(error, HasSubstr(ruta.toStdString()));
            EXPECT_THAT(error, AnyOf(HasSubstr("dañad"), HasSubstr("vacío")));
        }
    }
    return aceptadas;
}

TEST(accidentes, a_cut_or_bit_flipped_template_is_refused_or_sound)
{
    constexpr int hilos = 4;
    const int cuantas = repeticiones(120, 10000);
    std::vector<std::future<int>> tareas;
    for (int semilla = 1; semilla <= hilos; ++semilla)
        tareas.push_back(std::async(std::launch::async, carga_estropeadas, semilla, cuantas / hilos));
    int aceptadas = 0;
    for (auto& tarea : tareas)
        aceptadas += tarea.get();
    std::cout << cuantas << " files; " << aceptadas << " accepted with all their rows intact\n";
}

} // namespace
} // namespace zempa
