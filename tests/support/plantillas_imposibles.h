#pragma once

#include <QProcess>
#include <QString>
#include <vector>

namespace zempa {

/// Runs the statements on that file with the sqlcipher command; returns the last line it printed.
inline QString con_sqlcipher(const QString& ruta, const QString& clave, const QString& sentencias)
{
    QProcess orden;
    orden.start("sqlcipher",
                {ruta, "PRAGMA key = '" + clave + "'; PRAGMA cipher_compatibility = 3; " + sentencias});
    orden.waitForFinished(-1);
    return QString(orden.readAllStandardOutput()).trimmed().section('\n', -1);
}

/// A template that no use of the programs leaves, made from a sound one by another program.
struct plantilla_imposible {
    /// Where it is tried: every case at the template's own CARGAR, the wider ones at each program's too,
    /// and the widest on a real desktop as well.
    enum class alcance { plantilla, cada_programa, escritorio };

    QString sentencias; ///< For the sqlcipher command; %1 stands for a table with four levels of counters.
    QString causa;      ///< What the refusal says after the file's name; %1 stands for the activity's title.
    alcance donde = alcance::plantilla;

    QString sentencias_en(const QString& tabla) const { return QString(sentencias).replace("%1", tabla); }
    QString causa_en(const QString& actividad) const { return QString(causa).replace("%1", actividad); }
};

inline const std::vector<plantilla_imposible>& plantillas_imposibles()
{
    using enum plantilla_imposible::alcance;
    // A copy of the table without its key, which would refuse such numbers itself.
    const QString sin_clave =
        "CREATE TABLE copia AS SELECT * FROM %1; DROP TABLE %1; ALTER TABLE copia RENAME TO %1; ";
    const QString dañado = "el fichero está dañado, porque ";
    const QString fuera = ", y solo puede haber de la 1 a la 32767";
    const QString nivel = dañado + "la sesión 1 de %1 dice que el nivel ";
    const QString ajenos = "otro programa le ha añadido vistas o disparadores";
    static const std::vector<plantilla_imposible> casos{
        {sin_clave + "INSERT INTO %1 SELECT * FROM %1;", dañado + "%1 tiene dos sesiones número 1",
         cada_programa},
        {sin_clave + "INSERT INTO %1 (sesion) VALUES (NULL);", dañado + "%1 tiene una sesión sin número"},
        {sin_clave + "UPDATE %1 SET sesion = 1.5;", dañado + "%1 tiene una sesión número 1,5" + fuera},
        {"UPDATE %1 SET sesion = 2000000000;", dañado + "%1 tiene una sesión número 2000000000" + fuera,
         cada_programa},
        {"UPDATE %1 SET sesion = 9223372036854775807;",
         dañado + "%1 tiene una sesión número 9223372036854775807" + fuera},
        {"INSERT INTO %1 (sesion) VALUES (0);", dañado + "%1 tiene una sesión número 0" + fuera},
        // Also when it is the table's only session.
        {"UPDATE %1 SET sesion = 0;", dañado + "%1 tiene una sesión número 0" + fuera},
        {"UPDATE %1 SET sesion = -3;", dañado + "%1 tiene una sesión número -3" + fuera},
        {"INSERT INTO %1 (sesion) VALUES (32768);", dañado + "%1 tiene una sesión número 32768" + fuera},
        {"INSERT INTO %1 (sesion) VALUES (3);", dañado + "a %1 le falta la sesión 2"},
        {"UPDATE %1 SET sesion = 2;", dañado + "a %1 le falta la sesión 1"},
        {"UPDATE %1 SET p1 = -5, n1 = -3;", nivel + "1 tuvo -3 ensayos, lo que no puede ser", cada_programa},
        {"UPDATE %1 SET p2 = -1, n2 = 3;", nivel + "2 tuvo -1 aciertos, lo que no puede ser"},
        {"UPDATE %1 SET p2 = 5, n2 = 3;", nivel + "2 tuvo más aciertos (5) que ensayos (3)"},
        {"UPDATE %1 SET p1 = 900000000, n1 = 1;", nivel + "1 tuvo más aciertos (900000000) que ensayos (1)",
         escritorio},
        {"UPDATE %1 SET p3 = 1, n3 = NULL;", nivel + "3 tuvo más aciertos (1) que ensayos (0)"},
        {"UPDATE %1 SET n3 = 32768;", nivel + "3 tuvo 32768 ensayos, lo que no puede ser"},
        {"UPDATE %1 SET n4 = 9223372036854775807;", nivel + "4 tuvo 9223372036854775807 ensayos"},
        {"UPDATE %1 SET p4 = 1.5, n4 = 2;", nivel + "4 tuvo 1,5 aciertos"},
        {"UPDATE %1 SET n2 = 'x';", nivel + "2 tuvo «x» ensayos"},
        {"INSERT INTO %1 (sesion, n2) VALUES (2, 40000);",
         dañado + "la sesión 2 de %1 dice que el nivel 2 tuvo 40000 ensayos"},
        {"CREATE VIEW resultados_%1 AS SELECT sesion, p1 FROM %1;", ajenos, escritorio},
        {"CREATE TRIGGER borra_%1 AFTER UPDATE ON %1 BEGIN UPDATE %1 SET n1 = 0; END;", ajenos},
    };
    return casos;
}

} // namespace zempa
