#pragma once

#include "platform/cerrojo.h"
#include "tests/support/banco.h"
#include "tests/support/plantillas_imposibles.h"

#include <QDir>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zempa {

/// The text of the `fallo` that the action throws; empty if it works.
inline std::string fallo_de(const std::function<void()>& accion)
{
    try {
        accion();
        return {};
    } catch (const fallo& error) {
        return error.what();
    }
}

/// A program folder with the default template, a folder of the user's, and the template of a run.
struct despacho {
    explicit despacho(const QString& clave = clave_de_fabrica)
        : trabajo(
              {programa.path(), programa.path()},
              {{&cambio, "CAMBIO DE MIRADA"}, {&tabla_llamada("pelota"), "SEGUIMIENTOS TRAYECTORIA LIBRE"}},
              clave)
    {
        QFile::copy(ZEMPA_SUITE "/plant123.xtr", inicial);
    }

    /// Templates are told apart by the trials of one level.
    int marca() { return trabajo.abre_tabla(cambio).busca_sesion(1).cuentas[0].ensayos; }
    void pon_marca(int ensayos) { trabajo.abre_tabla(cambio).guarda_sesion(1, {{1, {0, ensayos}}}); }
    /// Leaves a new template with that mark in use, saved under that name.
    QString guarda_nueva(const QString& nombre, int ensayos)
    {
        trabajo.crea_plantilla();
        pon_marca(ensayos);
        trabajo.graba_plantilla(usuario.filePath(nombre));
        return usuario.filePath(nombre);
    }

    QTemporaryDir programa;
    QTemporaryDir usuario;
    const QString inicial = programa.filePath(nombre_plantilla_inicial);
    const QString copia = programa.filePath(nombre_copia_trabajo);
    const tabla& cambio = tabla_llamada("cambio");
    plantilla trabajo;
};

/// The name of the mark that tells others this program has the file open.
inline QString marca_de(const QString& fichero)
{
    return QFileInfo(marca_de_uso::ruta_para(fichero)).fileName();
}

/// A lock that a process of another user holds on a file of hers, until it goes.
class cerrojo_ajeno {
public:
    cerrojo_ajeno(const QString& ruta, uid_t dueño)
    {
        int listo[2];
        if (pipe(listo) != 0 || pipe(fin) != 0)
            return;
        hijo = fork();
        if (hijo == 0) {
            close(fin[1]);
            const int propio = setgid(dueño) == 0 && setuid(dueño) == 0
                                   ? open(QFile::encodeName(ruta), O_RDWR | O_CREAT, 0600)
                                   : -1;
            char nada = 0;
            if (propio >= 0 && flock(propio, LOCK_EX) == 0 && write(listo[1], &nada, 1) == 1)
                // Until the lock's holder is told to let it go, or dies.
                std::ignore = read(fin[0], &nada, 1);
            _exit(EXIT_SUCCESS);
        }
        close(listo[1]);
        char nada = 0;
        tomado = read(listo[0], &nada, 1) == 1;
        close(listo[0]);
    }
    ~cerrojo_ajeno()
    {
        close(fin[1]);
        waitpid(hijo, nullptr, 0);
    }

    bool tomado = false;

private:
    int fin[2]{-1, -1};
    pid_t hijo = -1;
};

inline QStringList ficheros_de(const QTemporaryDir& carpeta)
{
    return QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden);
}

} // namespace zempa
