// Full disks, kills and damaged files.

#include "tests/shell/averia.h"
#include "tests/shell/despacho.h"

#include <QThread>
#include <csignal>
#include <future>
#include <random>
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
            ficheros_de(carpeta).filter(".guardando").size() > 0 || QFile::exists(d.copia + "-journal") ? 1
                                                                                                        : 0;

        base_datos guardada(ana, clave_de_fabrica);
        guardada.comprueba_integridad();
        const int hallada = sesiones(guardada, d.cambio, ana).busca_sesion(1).cuentas[0].ensayos;
        ASSERT_THAT(hallada, AnyOf(marca, marca + 1));
        marca = hallada;
    }
    std::cout << marca << " saves; " << a_medias << " kills left a journal or an unfinished file\n";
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
