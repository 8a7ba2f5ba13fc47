#include "media/tool/creditos.h"

#include "media/tool/ficheros.h"
#include "media/tool/fuentes.h"
#include "media/tool/rutas.h"

#include <map>

namespace media {
namespace {

const QString presentacion =
    "Las obras siguientes se han recortado, recoloreado, combinado o convertido para ZEMPA.\n"
    "Todo lo que no figura aquí se ha dibujado o compuesto para ZEMPA.\n\n"
    "Las palabras se han sintetizado con eSpeak NG (Jonathan Duddington, Reece H. Dunn y otros;\n"
    "GPL-3.0-or-later), y las melodías con los instrumentos de TimGM6mb (Tim Brechbill y\n"
    "David Bolton; GPL-2.0).\n";

struct obra {
    QString fichero; ///< As its package names it.
    QString credito; ///< "author, licence", where a package's works each have their own.

    bool operator<(const obra& otra) const
    {
        return std::tie(fichero, credito) < std::tie(otra.fichero, otra.credito);
    }
};

/// What one package gave: each work, and the resources made from it.
struct aporte {
    const paquete* origen;
    std::map<obra, QStringList> usos;
};

std::vector<aporte> aportes(const std::vector<receta>& recetas, const std::vector<QStringList>& fuentes)
{
    std::vector<aporte> todos;
    for (const paquete& p : paquetes()) {
        aporte a{&p, {}};
        for (size_t i = 0; i < recetas.size(); ++i)
            for (const QString& fuente : fuentes[i])
                if (fuente.startsWith(p.prefijo + ':'))
                    a.usos[{fuente.section(':', -1), recetas[i].valor("credit")}] += recetas[i].nombre;
        for (auto& [que, nombres] : a.usos)
            nombres.removeDuplicates();
        todos.push_back(std::move(a));
    }
    return todos;
}

QString creditos(const std::vector<aporte>& aportes)
{
    QString texto = "ZEMPA: procedencia de las imágenes y los sonidos\n\n" + presentacion;
    for (const auto& [p, usos] : aportes) {
        texto += QString("\nPaquete:  %1 %2\nAutor:    %3\nLicencia: %4\n")
                     .arg(p->nombre, p->version, p->autor, p->licencia);
        for (const auto& [que, nombres] : usos)
            texto += "  " + que.fichero + (que.credito.isEmpty() ? "" : " (" + que.credito + ')') + ": " +
                     nombres.join(", ") + '\n';
    }
    return texto;
}

/// A field of a control file: every line after the first starts with a space, and an empty one is " .".
QString campo(const QString& nombre, const QString& valor)
{
    QStringList lineas = valor.trimmed().split('\n');
    for (qsizetype i = 1; i < lineas.size(); ++i)
        lineas[i] = ' ' + (lineas[i].isEmpty() ? "." : lineas[i]);
    return nombre + ": " + lineas.join('\n') + '\n';
}

QString copyright(const std::vector<aporte>& aportes)
{
    const std::map<QString, QString> textos = licencias();
    const auto licencia_de = [&](const QString& nombre, const QString& de_que) {
        const auto licencia = textos.find(nombre);
        if (licencia == textos.end())
            throw error("the licence \"" + nombre + "\" of " + de_que + " is not in media/licences.txt");
        return licencia->second;
    };
    // The programs' own code, and all that the paragraphs after it do not name.
    const QString propia = licencia_de("GPL-3.0-or-later", "ZEMPA");
    const QString nombre_propia = propia.section('\n', 0, 0).section(": ", 1);
    QStringList usadas{propia};
    const QString guia =
        "Cada párrafo nombra las obras como las nombra el paquete del que vienen, y dice qué\n"
        "imágenes y sonidos de ZEMPA se han hecho con cada una.";
    const QString autores = "los autores de ZEMPA";
    QString texto = campo("Format", "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/");
    texto += campo("Upstream-Name", "ZEMPA") + campo("Copyright", autores) + campo("License", nombre_propia);
    texto += campo("Comment", presentacion + '\n' + guia) + '\n';
    texto += campo("Files", "*") + campo("Copyright", autores) + campo("License", nombre_propia);
    texto +=
        campo("Comment", "El código de los programas y su ayuda, y las imágenes y los sonidos dibujados o\n"
                         "compuestos para ZEMPA.");
    for (const auto& [p, usos] : aportes) {
        // Works that name their own author and licence have a paragraph of their own.
        std::map<std::pair<QString, QString>, std::vector<std::pair<obra, QStringList>>> por_titular;
        for (const auto& [que, nombres] : usos) {
            const qsizetype coma = que.credito.lastIndexOf(", ");
            if (!que.credito.isEmpty() && coma < 0)
                throw error("the credit of " + que.fichero + " is not written \"author, licence\"");
            por_titular[que.credito.isEmpty() ? std::pair(p->autor, p->licencia)
                                              : std::pair(que.credito.left(coma), que.credito.mid(coma + 2))]
                .emplace_back(que, nombres);
        }
        for (const auto& [titular, obras] : por_titular) {
            const QString licencia =
                licencia_de(titular.second, obras.front().first.fichero + " in " + p->nombre);
            const QString nombre_licencia = licencia.section('\n', 0, 0).section(": ", 1);
            if (!usadas.contains(licencia))
                usadas += licencia;
            QStringList ficheros;
            QString usos_texto = QString("Del paquete %1 %2.\n").arg(p->nombre, p->version);
            for (const auto& [que, nombres] : obras) {
                // A space would part a file name in two; "?" stands for any one character.
                ficheros += QString(que.fichero).replace(' ', '?');
                usos_texto += que.fichero + ": " + nombres.join(", ") + '\n';
            }
            texto += '\n' + campo("Files", ficheros.join('\n')) + campo("Copyright", titular.first) +
                     campo("License", nombre_licencia) + campo("Comment", usos_texto);
        }
    }
    for (const QString& licencia : usadas)
        texto += '\n' + licencia + '\n';
    return texto;
}

} // namespace

std::map<QString, QString> licencias()
{
    std::map<QString, QString> por_nombre;
    for (const QString& bloque :
         QString::fromUtf8(lee(rutas::proyecto + "/media/licences.txt")).split("\n\n"))
        if (const QString texto = bloque.trimmed(); !texto.isEmpty() && !texto.startsWith('#'))
            for (const QString& nombre : texto.section('\n', 0, 0).split(", "))
                por_nombre[nombre] = texto.section('\n', 1);
    return por_nombre;
}

void escribe_creditos(const std::vector<receta>& recetas, const std::vector<QStringList>& fuentes)
{
    const std::vector<aporte> todos = aportes(recetas, fuentes);
    escribe(rutas::suite + "/creditos.txt", creditos(todos).toUtf8());
    escribe(rutas::salida + "/copyright", copyright(todos).toUtf8());
}

} // namespace media
