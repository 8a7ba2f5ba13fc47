// Programs that start at the same instant.

#include "tests/shell/averia.h"
#include "tests/shell/despacho.h"

#include <numeric>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>

namespace zempa {
namespace {

/// Runs the action in that many processes, released together once all are ready, and returns the exit status
/// of each: what the action returned.
std::vector<int> a_la_vez(int procesos, const std::function<int()>& accion)
{
    int listos[2];
    int salida[2];
    if (pipe(listos) != 0 || pipe(salida) != 0)
        return {};
    std::vector<pid_t> hijos;
    for (int i = 0; i < procesos; ++i)
        if (const pid_t hijo = fork(); hijo == 0) {
            close(salida[1]);
            char nada = 0;
            const bool listo = write(listos[1], &nada, 1) == 1 && read(salida[0], &nada, 1) == 0;
            _exit(listo ? accion() : 255);
        } else {
            hijos.push_back(hijo);
        }
    char nada = 0;
    for (int i = 0; i < procesos && read(listos[0], &nada, 1) == 1; ++i) {
    }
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

/// Counted across processes: how many hold the lock, and how often one took it while another held it.
struct cuenta {
    std::atomic<int> dentro;
    std::atomic<int> dobles;
};

/// One round of programs that take one lock at once.
struct ronda_de_cerrojo {
    /// The steps between creating a file and locking it, and before removing one, are slowed.
    bool lenta;
    /// One left behind by a crash is there.
    bool dejado;
    int procesos;

    explicit ronda_de_cerrojo(int ronda)
        : lenta(ronda % 2 == 0), dejado(ronda % 4 >= 2), procesos(2 + ronda % 3)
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
    for (int ronda = 0; ronda < repeticiones(12, 600) && !testing::Test::HasFailure(); ++ronda) {
        const ronda_de_cerrojo r(ronda);
        SCOPED_TRACE(testing::Message() << "round " << ronda << (r.lenta ? ", slowed" : "")
                                        << (r.dejado ? ", with one left behind" : "") << ", " << r.procesos);
        if (r.dejado)
            escribe_fichero(ruta, "1\nsala1\n", destino::propio);
        else
            QFile::remove(ruta);
        std::optional<pausa> lento;
        if (r.lenta)
            lento.emplace(paso);
        const std::vector<int> hechos = a_la_vez(r.procesos, [&] { return toma_y_cuenta(ruta, *juntos); });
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
                    if (link(QFile::encodeName(bea), planta) == 0)
                        rename(planta, QFile::encodeName(d.copia));
                    std::this_thread::sleep_for(std::chrono::microseconds(50));
                }
                return 0;
            }
            d.trabajo.carga_plantilla(ana);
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

} // namespace
} // namespace zempa
