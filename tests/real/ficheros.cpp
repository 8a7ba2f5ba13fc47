// The files that the programs write, in folders that users and installations share.

#include "shell/plantilla.h"
#include "tests/real/disco.h"
#include "tests/real/usuario.h"
#include "tests/support/banco.h"

#include <QScopeGuard>
#include <QSysInfo>
#include <array>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>

namespace zempa {
namespace {

constexpr QSize vga{800, 600};
/// Another user, and a group that she shares with a colleague.
constexpr uid_t ana = 12345;
constexpr uid_t bea = 12346;
constexpr gid_t terapeutas = 12350;

struct stat estado_de(const QString& ruta)
{
    struct stat datos {};
    lstat(QFile::encodeName(ruta), &datos);
    return datos;
}

/// Gives the folder and what it holds to `dueño`, but for what is in `salvo`.
void da_a(const QDir& carpeta, uid_t dueño, const QStringList& salvo = {})
{
    EXPECT_EQ(lchown(QFile::encodeName(carpeta.path()), dueño, dueño), 0);
    for (const auto& entrada : std::filesystem::recursive_directory_iterator(carpeta.filesystemPath()))
        if (!salvo.contains(QString::fromStdString(entrada.path().filename().string()))) {
            EXPECT_EQ(lchown(entrada.path().c_str(), dueño, dueño), 0);
        }
}

/// From now on the program runs as that user, in the desktop's home, with a session folder of her own.
void como(usuario& u, uid_t quien, const QString& grupos)
{
    const QString sesion = u.pantalla.casa.filePath(QString("sesion_%1").arg(quien));
    QDir().mkdir(sesion);
    EXPECT_EQ(chown(QFile::encodeName(sesion), quien, quien), 0);
    u.pantalla.entorno.insert("XDG_RUNTIME_DIR", sesion);
    u.por_medio_de = {"setpriv", "--reuid=" + QString::number(quien), "--regid=" + QString::number(quien),
                      grupos.isEmpty() ? "--clear-groups" : "--groups=" + grupos, "--"};
}

void como_ana(usuario& u, const QString& grupos)
{
    como(u, ana, grupos);
}

TEST(ficheros,
     un_cerrojo_ajeno_que_dejo_una_caida_no_impide_empezar_y_una_copia_instalada_no_escribe_en_su_carpeta)
{
    usuario u(zempa0(), vga);
    const QStringList de_fabrica = u.ficheros();
    chmod(QFile::encodeName(u.pantalla.casa.path()), 0755);
    // Root's program dies, and leaves its lock, for root alone, in a folder that is then given to ana.
    u.arranca();
    u.en_marcha->kill();
    u.espera_fin();
    const QString cerrojo = u.carpeta.filePath("zempa.lock");
    ASSERT_EQ(estado_de(cerrojo).st_uid, 0U);
    QStringList restos = u.ficheros();
    for (const QString& nombre : de_fabrica)
        restos.removeOne(nombre);
    da_a(u.carpeta, ana, restos);
    ASSERT_EQ(chown(QFile::encodeName(u.pantalla.casa.path()), ana, ana), 0);

    como_ana(u, "");
    u.arranca();
    EXPECT_EQ(estado_de(cerrojo).st_uid, ana);
    EXPECT_EQ(u.termina(), 0);
    EXPECT_EQ(u.ficheros(), usuario::y_su_cerrojo(de_fabrica));

    // Root, in a folder that is not root's, writes there nothing: not even its working copy.
    u.por_medio_de.clear();
    u.pantalla.entorno.insert("XDG_RUNTIME_DIR", u.pantalla.casa.path());
    u.arranca();
    u.elige(2);
    u.crea_plantilla();
    EXPECT_EQ(u.ficheros(), usuario::y_su_cerrojo(de_fabrica));
    EXPECT_TRUE(
        QFileInfo(u.pantalla.casa.filePath(".local/share/zempa/" + QString(nombre_copia_trabajo))).isFile());
    u.sale();
    u.sale();
    EXPECT_EQ(u.termina(), 0);
    EXPECT_EQ(u.ficheros(), usuario::y_su_cerrojo(de_fabrica));
}

TEST(ficheros,
     dos_usuarias_cuya_carpeta_de_datos_puede_escribir_el_grupo_trabajan_cada_una_en_una_carpeta_suya)
{
    // Two therapists at a display each, with a program folder and a data folder that their group may write
    // in.
    const QTemporaryDir datos;
    const QString de_las_dos = datos.filePath("zempa");
    ASSERT_TRUE(QDir().mkdir(de_las_dos));
    for (const QString& carpeta : {datos.path(), de_las_dos}) {
        ASSERT_EQ(chown(QFile::encodeName(carpeta), ana, terapeutas), 0);
        ASSERT_EQ(chmod(QFile::encodeName(carpeta), 02770), 0);
    }
    usuario una(zempa0(), vga);
    usuario otra(zempa0(), vga);
    for (const auto& [u, quien] : {std::pair{&una, ana}, {&otra, bea}}) {
        ASSERT_EQ(chown(QFile::encodeName(u->pantalla.casa.path()), quien, quien), 0);
        da_a(u->carpeta, quien);
        ASSERT_EQ(chmod(QFile::encodeName(u->carpeta.path()), 0775), 0);
        como(*u, quien, QString::number(terapeutas));
        u->pantalla.entorno.insert("XDG_DATA_HOME", datos.path());
    }
    const auto aparte = [](const usuario& u) {
        const QDir sesion(u.pantalla.entorno.value("XDG_RUNTIME_DIR"));
        return sesion.entryList({"zempa-trabajo-*"}, QDir::Dirs);
    };
    for (usuario* u : {&una, &otra}) {
        u->arranca();
        u->elige(2);
        u->crea_plantilla();
    }
    // Neither works in the folders that the other could write in, nor in the other's.
    EXPECT_THAT(QDir(de_las_dos).entryList(QDir::Files | QDir::Hidden), testing::IsEmpty());
    for (usuario* u : {&una, &otra}) {
        EXPECT_FALSE(u->ficheros().contains(nombre_copia_trabajo));
        ASSERT_EQ(aparte(*u).size(), 1);
        const QString copia = QDir(u->pantalla.entorno.value("XDG_RUNTIME_DIR"))
                                  .filePath(aparte(*u)[0] + "/" + nombre_copia_trabajo);
        EXPECT_EQ(estado_de(copia).st_uid, u == &una ? ana : bea) << copia.toStdString();
    }
    for (usuario* u : {&una, &otra}) {
        u->sale();
        u->sale();
        EXPECT_EQ(u->termina(), 0);
        // Its own folder goes with it.
        EXPECT_THAT(aparte(*u), testing::IsEmpty());
    }
}

/// A process of bea's, in the group, that holds a lock on that file, made by her if it is missing.
std::unique_ptr<proceso> cerrojo_de_bea(const QString& fichero, const QProcessEnvironment& entorno)
{
    auto de_bea = std::make_unique<proceso>(
        "setpriv",
        QStringList{"--reuid=" + QString::number(bea), "--regid=" + QString::number(bea),
                    "--groups=" + QString::number(terapeutas), "--", "sh", "-c",
                    R"(exec 9>>"$0" && flock 9 && exec sleep 600)", fichero},
        entorno);
    espera_a("bea's lock", [&] {
        const int abierto = open(QFile::encodeName(fichero), O_RDONLY | O_CLOEXEC);
        const bool tomado = abierto >= 0 && flock(abierto, LOCK_EX | LOCK_NB) != 0;
        if (abierto >= 0)
            close(abierto);
        return tomado;
    });
    return de_bea;
}

TEST(ficheros,
     el_cerrojo_vivo_de_otra_usuaria_no_impide_empezar_ni_en_la_carpeta_de_ana_en_tmp_ni_en_la_del_grupo)
{
    usuario u(zempa0(), vga);
    const QString casa = u.pantalla.casa.path();
    // ana's home, and in it her program folder, which her group may write in.
    ASSERT_EQ(chown(QFile::encodeName(casa), ana, ana), 0);
    ASSERT_EQ(chmod(QFile::encodeName(casa), 0755), 0);
    da_a(u.carpeta, ana);
    ASSERT_EQ(chown(QFile::encodeName(u.carpeta.path()), ana, terapeutas), 0);
    ASSERT_EQ(chmod(QFile::encodeName(u.carpeta.path()), 02775), 0);
    como_ana(u, "");
    // As from a shell, where the runtime folder of a launcher is missing. Her folder for this desktop was
    // once left open to all, and bea planted a lock in it.
    u.pantalla.entorno.remove("XDG_RUNTIME_DIR");
    const QString del_escritorio =
        QString("/tmp/zempa-%1-xcb-%2").arg(ana).arg(u.pantalla.entorno.value("DISPLAY"));
    QDir().mkdir(del_escritorio);
    ASSERT_EQ(chmod(QFile::encodeName(del_escritorio), 0777), 0);
    const auto quita = qScopeGuard([&] { QDir(del_escritorio).removeRecursively(); });
    const auto en_tmp = cerrojo_de_bea(del_escritorio + "/zempa.lock", u.pantalla.entorno);
    ASSERT_EQ(chown(QFile::encodeName(del_escritorio), ana, ana), 0);
    ASSERT_EQ(chmod(QFile::encodeName(del_escritorio), 0700), 0);
    const auto en_el_grupo = cerrojo_de_bea(u.carpeta.filePath("zempa.lock"), u.pantalla.entorno);
    const QStringList de_fabrica = u.ficheros();

    // Neither is refused: the first is not ana's and is removed, the second sends her to her own folder.
    u.arranca();
    EXPECT_EQ(estado_de(del_escritorio + "/zempa.lock").st_uid, ana);
    u.elige(2);
    u.crea_plantilla();
    EXPECT_EQ(estado_de(u.carpeta.filePath("zempa.lock")).st_uid, bea);
    EXPECT_EQ(u.ficheros(), de_fabrica);
    EXPECT_TRUE(QFileInfo(casa + "/.local/share/zempa/" + nombre_copia_trabajo).isFile());
    // Made as the base-directory rules ask.
    for (const char* hecha : {"/.local", "/.local/share", "/.local/share/zempa"})
        EXPECT_EQ(estado_de(casa + hecha).st_mode & 07777, 0700U) << hecha;
    u.sale();
    u.sale();
    EXPECT_EQ(u.termina(), 0);
    // Her lock stays there, for the next program.
    EXPECT_EQ(estado_de(del_escritorio + "/zempa.lock").st_uid, ana);
}

/// The files below the folder, by path, as `ls -R` would find them.
QStringList ficheros_bajo(const QString& carpeta)
{
    QStringList hallados;
    for (const auto& entrada : std::filesystem::recursive_directory_iterator(carpeta.toStdString()))
        if (!entrada.is_directory())
            hallados << QString::fromStdString(entrada.path().string());
    return hallados;
}

TEST(ficheros, todo_lo_que_deja_en_sus_carpetas_es_solo_de_su_dueño_sea_cual_sea_la_umask)
{
    usuario u(zempa0(), vga);
    // The desktop's home is the session folder too; the program folder lies in it.
    const QStringList antes = ficheros_bajo(u.pantalla.casa.path());
    u.por_medio_de = {"sh", "-c", "umask 0 && exec \"$0\""};
    const auto nuevos = [&] {
        QStringList hallados = ficheros_bajo(u.pantalla.casa.path());
        for (const QString& ruta : antes)
            hallados.removeOne(ruta);
        return hallados;
    };
    const auto del_dueño = [&](const QStringList& rutas) {
        for (const QString& ruta : rutas)
            EXPECT_EQ(estado_de(ruta).st_mode & 07777, 0600U) << ruta.toStdString();
    };

    u.arranca();
    u.elige(2);
    u.crea_plantilla();
    u.sale();
    u.empieza();
    u.pantalla.tecla("F1");
    u.pantalla.clic(u.boton_barra(5, 8));
    u.pantalla.tecla("F1");
    const QStringList en_marcha = nuevos();
    for (const char* nombre : {"zempa.lock", "lurdo.dat", "zempa.tmp"})
        EXPECT_TRUE(en_marcha.contains(u.carpeta.filePath(nombre))) << nombre;
    // The user's lock, which every program started on this desktop takes, in her runtime folder.
    const QString del_usuario =
        u.pantalla.casa.filePath("zempa-xcb-" + u.pantalla.entorno.value("DISPLAY") + "/zempa.lock");
    EXPECT_TRUE(QFileInfo(del_usuario).isFile());
    del_dueño(en_marcha + QStringList{del_usuario});

    u.sale();
    u.sale();
    u.sale();
    EXPECT_EQ(u.termina(), 0);
    // What stays is the fixation log, and the two locks.
    QStringList despues = nuevos();
    despues.sort();
    ASSERT_EQ(despues.size(), 3) << despues.join(" ").toStdString();
    EXPECT_TRUE(despues[0].endsWith(".1e2"));
    EXPECT_EQ(despues.mid(1), (QStringList{u.carpeta.filePath("zempa.lock"), del_usuario}));
    del_dueño(despues);
}

TEST(ficheros, una_plantilla_de_un_grupo_sigue_siendo_del_grupo_al_guardarla)
{
    usuario u(zempa0(), vga);
    // The home is the group's folder, and the child's file is bea's.
    ASSERT_EQ(chown(QFile::encodeName(u.pantalla.casa.path()), 0, terapeutas), 0);
    chmod(QFile::encodeName(u.pantalla.casa.path()), 0770);
    const QString fichero = u.pantalla.casa.filePath("ana.zempa");
    ASSERT_EQ(chown(QFile::encodeName(fichero), bea, terapeutas), 0);
    chmod(QFile::encodeName(fichero), 0660);
    como_ana(u, QString::number(terapeutas));

    u.arranca();
    // A visit that records something, so that it is saved back.
    u.graba_en_cambio();
    u.acierta_en_cambio();
    u.sale();
    espera_a("the counts", [&] { return u.guardada(3).cuentas[0] == cuenta{1, 1}; });
    const struct stat guardada = estado_de(fichero);
    EXPECT_EQ(guardada.st_uid, ana);
    EXPECT_EQ(guardada.st_gid, terapeutas);
    EXPECT_EQ(guardada.st_mode & 07777, 0660U);
    u.sale();
    EXPECT_EQ(u.termina(), 0);
}

/// A mark beside the template, of `dueño` and the template's group, which that many may read.
std::unique_ptr<QFile> marca(const QString& ruta, uid_t dueño, mode_t modo, bool retenida)
{
    auto hecha = std::make_unique<QFile>(ruta);
    EXPECT_TRUE(hecha->open(QIODevice::ReadWrite));
    EXPECT_EQ(fchown(hecha->handle(), dueño, terapeutas), 0);
    EXPECT_EQ(fchmod(hecha->handle(), modo), 0);
    if (retenida)
        EXPECT_EQ(flock(hecha->handle(), LOCK_EX | LOCK_NB), 0);
    else
        hecha.reset();
    return hecha;
}

/// ana, in the group, finds that bea and root have recorded in her file, which lies in a group folder of the
/// home, or on a disk of that kind of its own.
void nombra_a_quienes_la_tienen(const QString& tipo)
{
    usuario u(zempa0(), vga);
    ASSERT_EQ(chown(QFile::encodeName(u.pantalla.casa.path()), 0, terapeutas), 0);
    ASSERT_EQ(chmod(QFile::encodeName(u.pantalla.casa.path()), 03770), 0);
    // The group's folder is a disk of its own, of a kind whose locks the system numbers otherwise than stat
    // does its files.
    const QString equipo = u.pantalla.casa.filePath("equipo");
    ASSERT_TRUE(QDir().mkdir(equipo));
    std::optional<disco> propio;
    if (!tipo.isEmpty() && !propio.emplace(tipo, equipo).falta.isEmpty()) {
        std::cout << "No " << tipo.toStdString() << " disk can be mounted here, for want of "
                  << propio->falta.toStdString() << "\n";
        return;
    }
    ASSERT_EQ(chown(QFile::encodeName(equipo), 0, terapeutas), 0);
    ASSERT_EQ(chmod(QFile::encodeName(equipo), 03770), 0);
    u.muda_fichero(equipo);
    ASSERT_EQ(chown(QFile::encodeName(u.fichero()), bea, terapeutas), 0);
    ASSERT_EQ(chmod(QFile::encodeName(u.fichero()), 0660), 0);
    como_ana(u, QString::number(terapeutas));
    u.arranca();
    u.graba_en_cambio();
    u.acierta_en_cambio();

    // Meanwhile bea has recorded in it, from a program of this computer, here the test, that holds its mark;
    // root from another computer too. Their marks are for them and the template's group to read, as the
    // programs make them. Two programs have ended and hold theirs no more: one the group may read, and one
    // that ana cannot open.
    base_datos(u.fichero(), clave_de_fabrica).ejecuta("UPDATE cambio SET n2 = 7");
    const QString prefijo = QDir(equipo).filePath(prefijo_oculto("ana.zempa"));
    const QString de_bea = QString("%1@%2.%3").arg(bea).arg(QSysInfo::machineHostName()).arg(getpid());
    const std::array retenidas{
        marca(prefijo + de_bea + ".abierta", bea, 0640, true),
        marca(prefijo + "root@sala1.4242.abierta", 0, 0640, true),
        marca(prefijo + "root@sala2.4243.abierta", 0, 0640, false),
        marca(prefijo + "root@sala3.4244.abierta", 0, 0600, false),
    };

    u.pantalla.tecla("Escape");
    u.pantalla.espera_ventana(u.datos.titulo);
    EXPECT_THAT(
        u.pantalla.copia().toStdString(),
        testing::HasSubstr(QString("guardar encima borraría su trabajo. Ahora la tienen abierta %1, en este"
                                   " equipo y root, en el equipo sala1.\n")
                               .arg(bea)
                               .toStdString()));
    u.pantalla.tecla("Escape");
    u.pantalla.espera_ventana(u.datos.titulo_ventana);
    u.sale();
    EXPECT_EQ(u.termina(), 0);
}

TEST(ficheros, los_programas_de_otros_usuarios_que_retienen_su_marca_se_nombran_tambien_en_un_disco_btrfs)
{
    for (const QString tipo : {"", "btrfs"}) {
        SCOPED_TRACE(tipo.toStdString());
        nombra_a_quienes_la_tienen(tipo);
    }
}

TEST(ficheros, dos_programas_que_guardan_una_plantilla_a_la_vez_dejan_en_ella_una_visita_y_el_otro_lo_dice)
{
    // Two therapists, each at a display of her own, with one child's file, on a share where saving is slow.
    usuario una(zempa0(), vga);
    usuario otra(zempa0(), vga);
    QFile::remove(otra.fichero());
    ASSERT_TRUE(QFile::link(una.fichero(), otra.fichero()));
    una.ajusta(3, {{"estimulos", 2}});
    for (usuario* u : {&una, &otra}) {
        u->pantalla.entorno.insert("LD_PRELOAD", ZEMPA_LENTA);
        u->arranca();
        u->elige(3);
        u->carga_plantilla();
        u->sale();
        u->empieza();
        u->pantalla.tecla("F1");
        u->pantalla.clic(u->boton_barra(5, 9));
        u->pantalla.tecla("F1");
        u->acierta_en_cambio();
    }
    // Both end their visit at the same instant.
    una.pantalla.tecla("Escape");
    otra.pantalla.tecla("Escape");
    usuario* avisada = nullptr;
    espera_a("one program's message", [&] {
        for (usuario* u : {&una, &otra})
            if (u->pantalla.hay_ventana(u->datos.titulo))
                avisada = u;
        return avisada != nullptr;
    });
    usuario& guardo = avisada == &una ? otra : una;
    guardo.pantalla.espera_ventana(guardo.datos.titulo_ventana);
    EXPECT_FALSE(guardo.pantalla.hay_ventana(guardo.datos.titulo));
    // Each working copy holds its own visit, told apart by the bytes that the engine writes anew.
    const auto visita_de = [](const usuario& u) {
        return lee_fichero(u.carpeta.filePath(nombre_copia_trabajo));
    };
    EXPECT_TRUE(lee_fichero(una.fichero()) == visita_de(guardo));
    EXPECT_FALSE(lee_fichero(una.fichero()) == visita_de(*avisada));
    EXPECT_EQ(una.guardada(3).cuentas[0], (cuenta{1, 1}));

    // The other visit goes under another name.
    avisada->pantalla.espera_ventana(avisada->datos.titulo);
    avisada->pantalla.tecla("Return");
    avisada->pantalla.espera_ventana("GUARDAR PLANTILLA COMO...");
    avisada->pantalla.escribe("ana 2.zempa");
    avisada->pantalla.tecla("Return");
    avisada->pantalla.espera_ventana(avisada->datos.titulo_ventana);
    const QString aparte = avisada->pantalla.casa.filePath("ana 2.zempa");
    espera_a("the other visit under another name",
             [&] { return QFile::exists(aparte) && lee_fichero(aparte) == visita_de(*avisada); });
    for (usuario* u : {&una, &otra}) {
        u->sale();
        EXPECT_EQ(u->termina(), 0);
    }
}

} // namespace
} // namespace zempa
