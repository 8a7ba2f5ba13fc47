// Programs that start at the same instant.

#include "tests/shell/averia.h"
#include "tests/shell/despacho.h"

#include <iostream>
#include <numeric>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

namespace zempa {
namespace {

/// How processes that start at the same instant are made ready.
struct salida {
    int procesos;
    /// In each process, with its number from 0, before the start. False ends the process.
    std::function<bool(int numero)> prepara;
    /// Here, once all are ready, before they are let go.
    std::function<void()> antes;
};

/// Runs the action in each process, with its number, released together once all are ready, and returns the
/// exit status of each: what the action returned, or 254 when it was not made ready.
std::vector<int> a_la_vez(const salida& como, const std::function<int(int numero)>& accion)
{
    int listos[2];
    int salida[2];
    if (pipe(listos) != 0 || pipe(salida) != 0)
        return {};
    std::vector<pid_t> hijos;
    for (int i = 0; i < como.procesos; ++i)
        if (const pid_t hijo = fork(); hijo == 0) {
            close(salida[1]);
            const bool preparado = !como.prepara || como.prepara(i);
            char nada = 0;
            const bool listo = write(listos[1], &nada, 1) == 1 && read(salida[0], &nada, 1) == 0;
            _exit(!preparado ? 254 : listo ? accion(i) : 255);
        } else {
            hijos.push_back(hijo);
        }
    char nada = 0;
    for (int i = 0; i < como.procesos && read(listos[0], &nada, 1) == 1; ++i) {
    }
    if (como.antes)
        como.antes();
    // The end of the pipe wakes them all.
    close(salida[1]);
    std::vector<int> estados;
    for (const pid_t hijo : hijos) {
        int estado = 0;
        waitpid(hijo, &estado, 0);
        estados.push_back(WIFEXITED(estado) ? WEXITSTATUS(estado) : -1);
    }
    for (const int extremo : {listos[0], listos[1], salida[0]})
        close(extremo);
    return estados;
}

/// Runs the action in that many processes, released together once all are ready, and returns the exit status
/// of each: what the action returned.
std::vector<int> a_la_vez(int procesos, const std::function<int()>& accion)
{
    return a_la_vez({procesos, {}, {}}, [&](int) { return accion(); });
}

/// Counted across processes: how many hold the lock, and how often one took it while another held it.
struct cuenta {
    std::atomic<int> dentro;
    std::atomic<int> dobles;
};

/// The calls slowed in a round, by turns: none, each step of replacing a file alone, and all of them.
const std::vector<std::vector<llamada>> lentitudes = {
    {},
    {llamada::renombra},
    {llamada::enlaza},
    {llamada::bloquea},
    {llamada::crea, llamada::borra, llamada::renombra, llamada::enlaza, llamada::bloquea},
};

std::string nombres_de(const std::vector<llamada>& llamadas)
{
    static const std::map<llamada, std::string> nombres = {
        {llamada::crea, "create"}, {llamada::borra, "unlink"},  {llamada::renombra, "rename"},
        {llamada::enlaza, "link"}, {llamada::bloquea, "flock"},
    };
    std::string dichas;
    for (const llamada cual : llamadas)
        dichas += " " + nombres.at(cual);
    return llamadas.empty() ? " nothing" : dichas;
}

/// One round of programs that take one lock at once.
struct ronda_de_cerrojo {
    /// The calls slowed, in all the programs or in one alone.
    const std::vector<llamada>& lentas;
    bool solo_uno;
    /// One left behind by a crash is there.
    bool dejado;
    int procesos;

    explicit ronda_de_cerrojo(int ronda)
        : lentas(lentitudes.at(ronda % lentitudes.size())), solo_uno(ronda / lentitudes.size() % 2 == 1),
          dejado(ronda / 2 % 2 == 1), procesos(2 + ronda % 3)
    {
    }
};

constexpr std::chrono::milliseconds paso{20};

/// What one program does in a round: how many times it took the lock, or -1 when told it cannot be had.
int toma_y_cuenta(const QString& ruta, cuenta& juntos)
{
    cerrojo propio(ruta);
    const cerrojo::resultado hecho = propio.toma();
    if (hecho == cerrojo::resultado::imposible)
        return -1;
    if (hecho != cerrojo::resultado::tomado)
        return 0;
    if (++juntos.dentro > 1)
        ++juntos.dobles;
    std::this_thread::sleep_for(paso * 5);
    --juntos.dentro;
    return 1;
}

TEST(a_la_vez, of_programs_that_take_one_lock_at_the_same_instant_only_one_has_it)
{
    void* memoria = mmap(nullptr, sizeof(cuenta), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memoria, MAP_FAILED);
    auto* juntos = new (memoria) cuenta{};
    const QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("zempa.lock");
    // Each slowing, in all the programs and in one alone.
    const int tandas = static_cast<int>(lentitudes.size()) * 2;
    for (int ronda = 0; ronda < repeticiones(2 * tandas, 60 * tandas) && !testing::Test::HasFailure();
         ++ronda) {
        const ronda_de_cerrojo r(ronda);
        SCOPED_TRACE(testing::Message() << "round " << ronda << ", slowed" << (r.solo_uno ? " in one:" : ":")
                                        << nombres_de(r.lentas) << (r.dejado ? ", with one left behind" : "")
                                        << ", " << r.procesos);
        if (r.dejado)
            escribe_fichero(ruta, "1\nsala1\n", destino::propio);
        else
            QFile::remove(ruta);
        const std::vector<int> hechos = a_la_vez({r.procesos, {}, {}}, [&](int numero) {
            const pausa lenta(paso, r.solo_uno && numero > 0 ? std::vector<llamada>{} : r.lentas);
            return toma_y_cuenta(ruta, *juntos);
        });
        EXPECT_EQ(juntos->dobles, 0);
        // Nobody is told it cannot be had, and someone has it.
        EXPECT_THAT(hechos, testing::Each(testing::Ge(0)));
        EXPECT_GE(std::accumulate(hechos.begin(), hechos.end(), 0), 1);
        // Its file stays, and nothing else.
        EXPECT_THAT(QDir(carpeta.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                    testing::ElementsAre("zempa.lock"));
    }
    munmap(memoria, sizeof(cuenta));
}

/// Shared by the processes of a round: which role each takes, and whether the template has loaded.
struct turnos {
    std::atomic<int> llegados;
    std::atomic<bool> cargada;
};

TEST(a_la_vez,
     a_second_name_of_another_childs_file_put_again_and_again_where_the_working_copy_goes_is_never_used)
{
    void* memoria = mmap(nullptr, sizeof(turnos), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memoria, MAP_FAILED);
    auto* juntos = new (memoria) turnos{};
    despacho d;
    const QString ana = d.guarda_nueva("ana.ZEMPA", 5);
    const QString bea = d.guarda_nueva("bea.ZEMPA", 8);
    const QByteArray de_bea = lee_fichero(bea);
    const QByteArray planta = QFile::encodeName(d.programa.filePath("planta"));
    for (int ronda = 0; ronda < repeticiones(6, 100) && !testing::Test::HasFailure(); ++ronda) {
        SCOPED_TRACE(ronda);
        juntos->llegados = 0;
        juntos->cargada = false;
        // One loads ana's file, records in it and saves it back, and is told when its copy had been replaced;
        // the other puts a name of bea's file in the copy's place until the load is done, and once after.
        const std::vector<int> hechos = a_la_vez(2, [&] {
            if (juntos->llegados++ == 0) {
                for (bool ultima = false; !ultima;) {
                    ultima = juntos->cargada;
                    // A rename between two names of one file leaves both.
                    unlink(planta);
                    if (link(QFile::encodeName(bea), planta) == 0)
                        rename(planta, QFile::encodeName(d.copia));
                    std::this_thread::sleep_for(std::chrono::microseconds(50));
                }
                return 0;
            }
            {
                // Each file that a save has put in its place is let go of slowly.
                const pausa lenta(paso, {llamada::bloquea});
                d.trabajo.carga_plantilla(ana);
            }
            juntos->cargada = true;
            std::this_thread::sleep_for(paso);
            d.pon_marca(100 + ronda);
            d.trabajo.devuelve();
            return 0;
        });
        EXPECT_THAT(hechos, testing::ElementsAre(0, 0));
        EXPECT_TRUE(lee_fichero(bea) == de_bea);
        d.trabajo.carga_plantilla(ana);
        EXPECT_EQ(d.marca(), 100 + ronda);
        QFile::remove(d.copia);
    }
    munmap(memoria, sizeof(turnos));
}

/// What a program's save-back came to.
enum devuelta : int { guardada, avisada, fallida };

TEST(a_la_vez, of_programs_that_save_back_a_template_that_has_gone_one_puts_it_back_and_the_others_are_told)
{
    const QTemporaryDir carpeta;
    const QString ana = carpeta.filePath("ana.ZEMPA");
    // What the working copy of the program that saved held.
    const QTemporaryDir visitas;
    for (int ronda = 0; ronda < repeticiones(10, 300) && !testing::Test::HasFailure(); ++ronda) {
        const std::vector<llamada>& lentas = lentitudes.at(ronda % lentitudes.size());
        const int procesos = 4 - ronda % 3;
        // A save slowed alone is overtaken by the others, and meets them at each of its steps.
        const bool solo_uno = ronda % 2 == 1;
        // Half the rounds on a disk that makes no second names, as FAT.
        const bool sin_enlace = ronda / lentitudes.size() % 2 == 1;
        SCOPED_TRACE(testing::Message()
                     << "round " << ronda << ", " << procesos << ", slowed" << (solo_uno ? " in one:" : ":")
                     << nombres_de(lentas) << (sin_enlace ? ", without links" : ""));
        ASSERT_TRUE(QFile::copy(ZEMPA_SUITE "/plant123.xtr", ana));
        // Each program has loaded it, and recorded a visit of its own, when the file is deleted from outside.
        std::optional<despacho> propio;
        const salida cargadas{
            procesos,
            [&](int numero) {
                propio.emplace();
                return fallo_de([&] {
                           propio->trabajo.carga_plantilla(ana);
                           propio->pon_marca(10 + numero);
                       })
                    .empty();
            },
            [&] { QFile::remove(ana); },
        };
        std::optional<sin_enlaces> como_fat;
        if (sin_enlace)
            como_fat.emplace();
        const std::vector<int> hechos = a_la_vez(cargadas, [&](int numero) {
            devuelta hecho = fallida;
            const std::string dicho = fallo_de([&] {
                const pausa lenta(paso, solo_uno && numero > 0 ? std::vector<llamada>{} : lentas);
                try {
                    propio->trabajo.devuelve();
                    hecho = guardada;
                } catch (const plantilla_cambiada&) {
                    hecho = avisada;
                }
            });
            if (hecho == guardada)
                escribe_fichero(visitas.filePath(QString::number(numero)), lee_fichero(propio->copia));
            else if (hecho == fallida)
                std::cerr << "program " << numero << ": " << dicho << "\n";
            propio.reset();
            return static_cast<int>(hecho);
        });
        como_fat.reset();

        // One has put its visit back, whole, and each other is told, as when the file was there.
        std::vector<int> esperados(procesos, avisada);
        esperados[0] = guardada;
        ASSERT_THAT(hechos, testing::UnorderedElementsAreArray(esperados));
        const auto puesta = std::find(hechos.begin(), hechos.end(), guardada) - hechos.begin();
        EXPECT_TRUE(lee_fichero(ana) == lee_fichero(visitas.filePath(QString::number(puesta))));
        despacho otro;
        otro.trabajo.carga_plantilla(ana);
        EXPECT_EQ(otro.marca(), 10 + puesta);
        otro.trabajo.crea_plantilla();
        EXPECT_THAT(QDir(carpeta.path()).entryList({"*.guardando"}, QDir::AllEntries | QDir::Hidden),
                    testing::IsEmpty());
        QFile::remove(ana);
        QFile::remove(visitas.filePath(QString::number(puesta)));
    }
}

/// What takes the place of a lock's file in a folder of the user's own.
enum class plantado { enlace, enlace_perdido, tuberia, ajeno };
const std::map<plantado, std::string> plantados_en_ingles = {
    {plantado::enlace, "a link"},
    {plantado::enlace_perdido, "a link to nothing"},
    {plantado::tuberia, "a pipe"},
    {plantado::ajeno, "another user's file"},
};

/// Counted across processes: how many have tried to take the lock.
struct intentos {
    std::atomic<int> hechos;
};

TEST(a_la_vez,
     of_programs_that_take_a_lock_whose_name_another_thing_has_one_has_it_and_nothing_else_is_touched)
{
    void* memoria =
        mmap(nullptr, sizeof(intentos), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(memoria, MAP_FAILED);
    auto* probados = new (memoria) intentos{};
    const QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath("zempa.lock");
    const QTemporaryDir fuera;
    const QString victima = fuera.filePath("de otro");
    const QString perdida = fuera.filePath("nada");
    escribe_fichero(victima, "no se toca");
    ASSERT_EQ(chmod(QFile::encodeName(victima), 0644), 0);
    // Only root can give a file to another user.
    const std::vector<plantado> plantados =
        geteuid() == 0
            ? std::vector{plantado::enlace, plantado::enlace_perdido, plantado::tuberia, plantado::ajeno}
            : std::vector{plantado::enlace, plantado::enlace_perdido, plantado::tuberia};
    // Each thing, with each slowing, in all the programs and in one alone.
    const int tandas = static_cast<int>(plantados.size() * lentitudes.size()) * 2;
    for (int ronda = 0; ronda < repeticiones(tandas, 20 * tandas) && !testing::Test::HasFailure(); ++ronda) {
        const plantado que = plantados.at(ronda % plantados.size());
        const std::size_t tanda = ronda / plantados.size();
        const std::vector<llamada>& lentas = lentitudes.at(tanda % lentitudes.size());
        const bool solo_uno = tanda / lentitudes.size() % 2 == 1;
        const int procesos = 2 + ronda % 3;
        SCOPED_TRACE(testing::Message()
                     << "round " << ronda << ", " << plantados_en_ingles.at(que) << ", " << procesos
                     << ", slowed" << (solo_uno ? " in one:" : ":") << nombres_de(lentas));
        switch (que) {
        case plantado::enlace: ASSERT_TRUE(QFile::link(victima, ruta)); break;
        case plantado::enlace_perdido: ASSERT_TRUE(QFile::link(perdida, ruta)); break;
        case plantado::tuberia: ASSERT_EQ(mkfifo(QFile::encodeName(ruta), 0600), 0); break;
        case plantado::ajeno:
            escribe_fichero(ruta, "de nobody");
            ASSERT_EQ(chown(QFile::encodeName(ruta), 65534, 65534), 0);
            break;
        }
        probados->hechos = 0;
        const std::vector<int> hechos = a_la_vez({procesos, {}, {}}, [&](int numero) {
            const pausa lenta(paso, solo_uno && numero > 0 ? std::vector<llamada>{} : lentas);
            cerrojo propio(ruta);
            const cerrojo::resultado hecho = propio.toma();
            ++probados->hechos;
            // Held until every other has tried.
            for (int vez = 0;
                 hecho == cerrojo::resultado::tomado && vez < 1000 && probados->hechos < procesos; ++vez)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return static_cast<int>(hecho);
        });

        std::vector<int> esperados(procesos, static_cast<int>(cerrojo::resultado::ocupado));
        esperados[0] = static_cast<int>(cerrojo::resultado::tomado);
        EXPECT_THAT(hechos, testing::UnorderedElementsAreArray(esperados));
        EXPECT_EQ(lee_fichero(victima), "no se toca");
        struct stat suya {};
        ASSERT_EQ(stat(QFile::encodeName(victima), &suya), 0);
        EXPECT_EQ(suya.st_mode & 07777, 0644U);
        EXPECT_FALSE(QFileInfo::exists(perdida));
        struct stat hay {};
        ASSERT_EQ(lstat(QFile::encodeName(ruta), &hay), 0);
        EXPECT_TRUE(S_ISREG(hay.st_mode));
        EXPECT_EQ(hay.st_uid, geteuid());
        QFile::remove(ruta);
    }
    munmap(memoria, sizeof(intentos));
}

} // namespace
} // namespace zempa
