// A busy machine, for tests whose programs ask the system about locks: processes that each hold many locks
// and take and drop more all the time, as the other programs of a shared computer do.
//
//   carga [--segundos N] [ORDEN ARGUMENTOS...]
//
// With an order, runs it under the load and ends with its exit status; without one, loads the machine until
// it is stopped. Either way the load ends after N seconds (1800 unless said), and when this program's
// parent goes.

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int procesos = 8;
constexpr int retenidos = 150;
constexpr int pasajeros = 50;

volatile std::sig_atomic_t parar = 0;

void al_parar(int)
{
    parar = 1;
}

/// One process of the load: holds its locks, and takes and drops the others, until it is told to end or its
/// parent goes.
[[noreturn]] void carga(const std::filesystem::path& carpeta, int numero, pid_t padre, int listo)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != padre)
        _exit(EXIT_SUCCESS);
    std::vector<int> ficheros;
    for (int i = 0; i < retenidos + pasajeros; ++i) {
        std::array<char, 32> propio{};
        std::snprintf(propio.data(), propio.size(), "%d.%d", numero, i);
        const std::string nombre = (carpeta / propio.data()).string();
        const int abierto = open(nombre.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (abierto < 0) {
            std::perror(nombre.c_str());
            _exit(EXIT_FAILURE);
        }
        ficheros.push_back(abierto);
    }
    for (int i = 0; i < retenidos; ++i)
        flock(ficheros[i], LOCK_EX);
    const char nada = 0;
    if (write(listo, &nada, 1) != 1)
        _exit(EXIT_FAILURE);
    close(listo);
    while (parar == 0) {
        for (int i = retenidos; i < retenidos + pasajeros; ++i)
            flock(ficheros[i], LOCK_EX);
        for (int i = retenidos; i < retenidos + pasajeros; ++i)
            flock(ficheros[i], LOCK_UN);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    _exit(EXIT_SUCCESS);
}

/// Starts the processes of the load in that folder, and returns once every one holds its locks.
std::vector<pid_t> arranca(const std::filesystem::path& carpeta)
{
    const pid_t yo = getpid();
    int listos[2];
    if (pipe(listos) != 0) {
        std::perror("pipe");
        std::exit(EXIT_FAILURE);
    }
    std::vector<pid_t> hijos;
    for (int numero = 0; numero < procesos; ++numero)
        if (const pid_t hijo = fork(); hijo == 0)
            carga(carpeta, numero, yo, listos[1]);
        else if (hijo > 0)
            hijos.push_back(hijo);
    close(listos[1]);
    char nada = 0;
    for (std::size_t i = 0; i < hijos.size() && read(listos[0], &nada, 1) == 1; ++i) {
    }
    close(listos[0]);
    return hijos;
}

} // namespace

int main(int argc, char** argv)
{
    int segundos = 1800;
    int primero = 1;
    if (argc > 2 && std::strcmp(argv[1], "--segundos") == 0) {
        segundos = std::atoi(argv[2]);
        primero = 3;
    }
    std::signal(SIGTERM, al_parar);
    std::signal(SIGINT, al_parar);
    std::signal(SIGHUP, al_parar);

    const char* temporal = std::getenv("TMPDIR");
    std::string plantilla =
        (std::filesystem::path(temporal && *temporal ? temporal : "/tmp") / "carga-XXXXXX").string();
    if (!mkdtemp(plantilla.data())) {
        std::perror("mkdtemp");
        return EXIT_FAILURE;
    }
    const std::filesystem::path carpeta = plantilla;
    const pid_t padre = getppid();
    // The order starts once every process holds its locks.
    const std::vector<pid_t> hijos = arranca(carpeta);

    pid_t orden = -1;
    if (primero < argc) {
        orden = fork();
        if (orden == 0) {
            execvp(argv[primero], argv + primero);
            std::perror(argv[primero]);
            _exit(127);
        }
    }
    int salida = EXIT_SUCCESS;
    const auto hasta = std::chrono::steady_clock::now() + std::chrono::seconds(segundos);
    while (orden > 0 || primero >= argc) {
        int estado = 0;
        if (orden > 0 && waitpid(orden, &estado, WNOHANG) == orden) {
            orden = -1;
            salida = WIFEXITED(estado) ? WEXITSTATUS(estado) : EXIT_FAILURE;
        } else if (parar != 0 || getppid() != padre || std::chrono::steady_clock::now() >= hasta) {
            break;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    if (orden > 0) {
        std::fprintf(stderr, "carga: %s stopped before its end\n", argv[primero]);
        kill(orden, SIGTERM);
        waitpid(orden, nullptr, 0);
        salida = EXIT_FAILURE;
    }
    for (const pid_t hijo : hijos)
        kill(hijo, SIGTERM);
    for (const pid_t hijo : hijos)
        waitpid(hijo, nullptr, 0);
    std::error_code error;
    std::filesystem::remove_all(carpeta, error);
    return salida;
}
