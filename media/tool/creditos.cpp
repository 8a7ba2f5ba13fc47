#include "media/tool/creditos.h"

#include "media/tool/ficheros.h"
#include "media/tool/fuentes.h"
#include "media/tool/rutas.h"

#include <QRegularExpression>
#include <map>
#include <set>

namespace media {
namespace {

const QString presentacion =
    "Las obras siguientes se han recortado, recoloreado, combinado o convertido para ZEMPA.\n"
    "Todo lo que no figura aquí se ha dibujado o compuesto para ZEMPA.\n\n"
    "Las palabras se han sintetizado con eSpeak NG (Jonathan Duddington, Reece H. Dunn y otros;\n"
    "GPL-3.0-or-later), y las melodías con los instrumentos de TimGM6mb (Tim Brechbill y\n"
    "David Bolton; GPL-2.0).\n";

/// Who holds a work, and under which licence (as sources.txt and the credits name it) it may be shared.
using titular = std::pair<QString, QString>;

struct obra {
    const paquete* origen;
    QString fichero; ///< As its package names it.
    QString credito; ///< "author, licence", where a package's works each have their own.

    bool operator<(const obra& otra) const
    {
        return std::tie(origen, fichero, credito) < std::tie(otra.origen, otra.fichero, otra.credito);
    }

    titular de_quien() const
    {
        if (credito.isEmpty())
            return {origen->autor, origen->licencia};
        const qsizetype coma = credito.lastIndexOf(", ");
        if (coma < 0)
            throw error("the credit of " + fichero + " is not written \"author, licence\"");
        return {credito.left(coma), credito.mid(coma + 2)};
    }
};

/// Every work, and the resources made from it, each as the build's media folder holds it for each program
/// that carries it: "<program>/<TYPE>/<name>.<ext>".
using cuenta = std::map<obra, QStringList>;

cuenta cuenta_de(const std::vector<receta>& recetas, const std::vector<QStringList>& fuentes,
                 const std::map<QString, QStringList>& programas_de)
{
    cuenta usos;
    for (size_t i = 0; i < recetas.size(); ++i) {
        const auto programas = programas_de.find(recetas[i].conjunto);
        if (programas == programas_de.end())
            continue; // made, but carried by no program
        for (const QString& fuente : fuentes[i])
            for (const paquete& p : paquetes())
                if (fuente.startsWith(p.prefijo + ':'))
                    for (const QString& programa : programas->second)
                        usos[{&p, fuente.section(':', 1), recetas[i].valor("credit")}] +=
                            programa + '/' + recetas[i].fichero();
    }
    for (auto& [que, recursos] : usos) {
        recursos.removeDuplicates();
        recursos.sort();
    }
    return usos;
}

QString creditos(const cuenta& usos)
{
    QString texto = "ZEMPA: procedencia de las imágenes y los sonidos\n\n" + presentacion +
                    "\nCada obra va seguida de lo que se ha hecho con ella en cada programa, como\n"
                    "programa/TIPO/nombre.\n";
    const paquete* anterior = nullptr;
    for (const auto& [que, recursos] : usos) {
        const paquete& p = *que.origen;
        if (&p != anterior)
            texto += QString("\nPaquete:  %1 %2\nAutor:    %3\nLicencia: %4\n")
                         .arg(p.nombre, p.version, p.autor, p.licencia);
        anterior = &p;
        texto += "  " + que.fichero + (que.credito.isEmpty() ? "" : " (" + que.credito + ')') + ": " +
                 recursos.join(", ") + '\n';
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

/// The licences of a copyright file: each named one's paragraph, once, and the names they go by there.
class licencias_usadas {
public:
    /// The copyright file's name for a licence, or for a choice of licences ("A OR B").
    QString nombre(const QString& licencia, const QString& de_que)
    {
        QStringList nombres;
        for (const QString& una : licencia.split(" OR ")) {
            const auto texto = textos.find(una);
            if (texto == textos.end())
                throw error("the licence \"" + una + "\" of " + de_que + " is not in media/licences.txt");
            if (!parrafos.contains(texto->second))
                parrafos += texto->second;
            nombres += texto->second.section('\n', 0, 0).section(": ", 1);
        }
        return nombres.join(" or ");
    }

    QStringList parrafos;

private:
    const std::map<QString, QString> textos = licencias();
};

QString copyright(const cuenta& usos)
{
    licencias_usadas usadas;
    // The programs' own code, and all that the paragraphs after it do not name.
    const QString propia = usadas.nombre("GPL-3.0-or-later", "ZEMPA");
    const QString guia =
        "Cada párrafo nombra los recursos que se han hecho con obras ajenas como los guarda la\n"
        "carpeta media de la construcción, media/programa/TIPO/nombre, y dice con qué obras\n"
        "se ha hecho cada uno.";
    const QString autores = "los autores de ZEMPA";
    QString texto = campo("Format", "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/");
    texto += campo("Upstream-Name", "ZEMPA") + campo("Copyright", autores) + campo("License", propia);
    texto += campo("Comment", presentacion + '\n' + guia) + '\n';
    texto += campo("Files", "*") + campo("Copyright", autores) + campo("License", propia);
    texto +=
        campo("Comment", "El código de los programas y su ayuda, y las imágenes y los sonidos dibujados o\n"
                         "compuestos para ZEMPA.");

    // A resource made of several works has every one's holder, so each resource stands in one paragraph,
    // that of all its holders.
    std::map<QString, std::set<titular>> titulares;
    std::map<QString, std::set<obra>> obras;
    for (const auto& [que, recursos] : usos)
        for (const QString& recurso : recursos) {
            titulares[recurso].insert(que.de_quien());
            obras[recurso].insert(que);
        }
    std::map<std::set<titular>, QStringList> por_titulares;
    for (const auto& [recurso, suyos] : titulares)
        por_titulares[suyos] += recurso;

    for (const auto& [suyos, recursos] : por_titulares) {
        QStringList autores_obra, licencias_obra, ficheros, procedencia;
        for (const auto& [autor, licencia] : suyos) {
            autores_obra += autor;
            const QString nombre = usadas.nombre(licencia, autor + " in " + recursos.front());
            // "and" joins tighter than "or"; a comma parts a choice from what follows.
            licencias_obra += nombre.contains(" or ") ? nombre + ',' : nombre;
        }
        licencias_obra.removeDuplicates();
        licencias_obra.last().remove(QRegularExpression(",$"));
        for (const QString& recurso : recursos) {
            // A space would part a file name in two; "?" stands for any one character.
            ficheros += QString("media/" + recurso).replace(' ', '?');
            QStringList de_donde;
            for (const obra& que : obras[recurso])
                de_donde += QString("%1 (%2 %3)").arg(que.fichero, que.origen->nombre, que.origen->version);
            procedencia += recurso + ": " + de_donde.join(", ");
        }
        autores_obra.removeDuplicates();
        texto += '\n' + campo("Files", ficheros.join('\n')) + campo("Copyright", autores_obra.join('\n')) +
                 campo("License", licencias_obra.join(" and ")) + campo("Comment", procedencia.join('\n'));
    }
    for (const QString& licencia : usadas.parrafos)
        texto += '\n' + licencia + '\n';
    return texto;
}

/// The paragraph of a licence in a package's copyright file, whole: "License: <name>" and its text.
QString parrafo_de(const QString& nombre, const QString& fuente)
{
    const auto p = std::ranges::find(paquetes(), fuente.section(':', 0, 0), &paquete::prefijo);
    if (p == paquetes().end())
        throw error("media/licences.txt: " + fuente + " is in no package of sources.txt");
    const QString ruta =
        rutas::descargas + '/' + p->prefijo + '-' + p->version + '/' + fuente.section(':', 1);
    for (const QString& parrafo : QString::fromUtf8(lee(ruta)).split(QRegularExpression("\n[ \t]*\n")))
        if (parrafo.trimmed().startsWith("License: " + nombre + '\n'))
            return parrafo.trimmed();
    throw error("media/licences.txt: " + fuente + " has no paragraph \"License: " + nombre + "\"");
}

} // namespace

std::map<QString, QString> licencias()
{
    std::map<QString, QString> por_nombre;
    for (const QString& bloque :
         QString::fromUtf8(lee(rutas::proyecto + "/media/licences.txt")).split("\n\n"))
        if (const QString texto = bloque.trimmed(); !texto.isEmpty() && !texto.startsWith('#')) {
            QString parrafo = texto.section('\n', 1);
            // A licence whose text a package's copyright file gives whole is copied from there.
            if (const QStringList lineas = parrafo.split('\n');
                lineas.size() == 2 && lineas[1].startsWith("from "))
                parrafo = parrafo_de(lineas[0].section(": ", 1), lineas[1].section(' ', 1));
            for (const QString& nombre : texto.section('\n', 0, 0).split(", "))
                por_nombre[nombre] = parrafo;
        }
    return por_nombre;
}

void escribe_creditos(const std::vector<receta>& recetas, const std::vector<QStringList>& fuentes,
                      const std::map<QString, QStringList>& programas_de)
{
    const cuenta usos = cuenta_de(recetas, fuentes, programas_de);
    escribe(rutas::suite + "/creditos.txt", creditos(usos).toUtf8());
    escribe(rutas::salida + "/copyright", copyright(usos).toUtf8());
}

} // namespace media
