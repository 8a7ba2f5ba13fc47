#pragma once

#include "programs/programas.h"
#include "shell/sesiones.h"
#include "tests/real/pantalla_x.h"

#include <QDir>
#include <algorithm>

namespace zempa {

/// Works one real program from outside, in a copy of the program folder, as a therapist would.
class usuario {
public:
    usuario(programa tablas, QSize medida);

    const programa datos;
    pantalla_x pantalla;
    const QDir carpeta;
    std::optional<proceso> en_marcha;
    /// A command that the program is started through, such as one that sets its user id.
    QStringList por_medio_de;

    /// A table of the child's file, which starts as a copy of the default template.
    void con_tabla(int actividad, const std::function<void(sesiones)>& accion) const;
    void ajusta(int actividad, const std::map<QString, int>& ajustes) const;
    sesion guardada(int actividad, int numero = 1) const;
    /// The child's file.
    QString fichero() const { return su_fichero; }
    /// Moves the child's file into that folder, a folder of the home, where the program finds it from now on.
    void muda_fichero(const QString& carpeta);

    void lanza();
    /// From the launch to the main menu, accepting that many notices on the way.
    void arranca(int avisos = 0);
    void elige(int actividad);
    /// From the sub-menu, CONFIGURAR and CARGAR with the child's file; the technician window stays open.
    void carga_plantilla();
    /// The same with NUEVO.
    void crea_plantilla();
    /// From the sub-menu, CONFIGURAR before any template; returns the technician window's area.
    QRect abre_tecnico();
    /// CARGAR in the open technician window, and the child's file chosen.
    void pide_plantilla();
    void boton_tecnico(int indice);
    /// EDITAR; returns the editor's area.
    QRect edita();
    void espera_tecnico();
    /// zempa0, from the main menu: CAMBIO DE MIRADA, two shapes, with the child's file and recording on.
    void graba_en_cambio();
    /// One hit, seen to have been taken: the left shape leaves its corner.
    void acierta_en_cambio();
    /// From the sub-menu; returns the summary's area.
    QRect abre_resumen();
    void empieza();
    /// Esc, and back to the main window.
    void sale();
    /// From the main menu: TERMINAR and Aceptar. Returns the exit status.
    int termina();
    int espera_fin();

    QPoint centro_de(casilla::fila renglon, int columna, double filas = 8);
    /// Of the `total` buttons of an activity's toolbar, counted from 1.
    QPoint boton_barra(int numero, int total) const;
    /// A point of the activity window, in pixels.
    QPoint en(QPointF twips) const;
    QStringList ficheros() const { return QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden); }
    /// What `ficheros()` finds once a program has run there: what came with it, and the lock's file, which
    /// stays.
    static QStringList y_su_cerrojo(QStringList de_fabrica)
    {
        de_fabrica << "zempa.lock";
        std::ranges::sort(de_fabrica, [](const QString& una, const QString& otra) {
            return una.compare(otra, Qt::CaseInsensitive) < 0;
        });
        return de_fabrica;
    }
    QString titulo_plantilla() const;
    QString titulo_actividad() const { return datos.catalogo.at(elegida - 1).titulo; }

private:
    QString su_fichero;
    int elegida = 0;
    QRect tecnico;
};

} // namespace zempa
