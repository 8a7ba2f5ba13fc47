/*
 * Reads the recipe sets, one text file each, and answers questions about single recipes.
 * lee_recetas goes through the files and lee_conjunto through their lines, splitting each into
 * type, name, source and steps and adding the steps shared by a preceding "with" line. A bad line
 * throws, so no partial set is returned.
 */
#include "media/tool/receta.h"

#include "media/tool/ficheros.h"
#include "media/tool/rutas.h"

#include <QDir>
#include <QMap>
#include <QProcess>

namespace media {
namespace {

const QMap<QString, QString> extensiones = {{"PCX", "pcx"},  {"JPG", "jpg"}, {"BITMAP", "bmp"},
                                            {"ICON", "ico"}, {"WAV", "wav"}, {"MDI", "mid"}};

std::vector<paso> lee_pasos(const QStringList& palabras)
{
    std::vector<paso> pasos;
    for (const QString& palabra : palabras)
        pasos.push_back({palabra.section('=', 0, 0), palabra.section('=', 1)});
    return pasos;
}

} // namespace

double paso::numero(int i) const
{
    bool valido = false;
    // Past the end of the list value(i) is an empty string, which fails the conversion, so a
    // missing value is reported like a bad one.
    const double n = lista().value(i).toDouble(&valido);
    if (!valido)
        throw error(QString("value %1 of %2 must be a number").arg(i + 1).arg(nombre));
    return n;
}

QColor paso::color(int i) const
{
    const QColor c(lista().value(i));
    if (!c.isValid())
        throw error(QString("value %1 of %2 must be a colour").arg(i + 1).arg(nombre));
    return c;
}

// The pointer leads into pasos and holds only until that vector changes; null means no such step.
const paso* receta::busca(const QString& nombre_paso) const
{
    const auto hallado = std::ranges::find(pasos, nombre_paso, &paso::nombre);
    return hallado == pasos.end() ? nullptr : &*hallado;
}

QString receta::valor(const QString& nombre_paso) const
{
    const paso* p = busca(nombre_paso);
    return p ? p->valor : QString();
}

QString receta::extension() const
{
    return tipo == "FILE" ? nombre.section('.', -1) : extensiones[tipo];
}

QString receta::fichero() const
{
    return tipo + '/' + nombre + (tipo == "FILE" ? QString() : '.' + extension());
}

QString receta::ruta() const
{
    return rutas::salida + "/sets/" + conjunto + '/' + fichero();
}

QString receta::lugar() const
{
    return QString("media/recipes/%1.txt:%2: %3").arg(conjunto).arg(linea).arg(nombre);
}

QStringList nombres_de_conjuntos()
{
    return QDir(rutas::proyecto + "/media/recipes").entryList({"*.txt"}).replaceInStrings(".txt", "");
}

std::vector<receta> lee_conjunto(const QString& nombre)
{
    std::vector<receta> recetas;
    std::vector<paso> comunes;
    int numero = 0;
    for (const QString& linea : lee_lineas(rutas::proyecto + "/media/recipes/" + nombre + ".txt")) {
        // Counted before blank lines are skipped, so that lugar() names the real line.
        ++numero;
        const QStringList palabras = QProcess::splitCommand(linea);
        if (palabras.isEmpty())
            continue;
        if (palabras[0] == "with") {
            // Replaces the earlier shared steps instead of adding to them; a bare "with" clears
            // them.
            comunes = lee_pasos(palabras.mid(1));
            continue;
        }
        // Built before it is checked, because the messages take their place from r; value() copes
        // with lines that are too short.
        receta r{
            nombre, numero, palabras[0], palabras.value(1), palabras.value(2), lee_pasos(palabras.mid(3))};
        if (palabras.size() < 3 || r.nombre != r.nombre.toLower() ||
            (r.tipo != "FILE" && !extensiones.contains(r.tipo)))
            throw error(r.lugar() + ": expected TYPE, a name in lower case and a source");
        if (std::ranges::count(recetas, r.fichero(), &receta::fichero))
            throw error(r.lugar() + ": already in this set");
        // Keeps the steps as the line gives them, which win over shared ones. Checked against the
        // growing r, a step that the "with" line holds twice would be added only once.
        const receta propia = r;
        std::ranges::copy_if(comunes, std::back_inserter(r.pasos),
                             [&](const paso& p) { return !propia.busca(p.nombre); });
        recetas.push_back(r);
    }
    return recetas;
}

std::vector<receta> lee_recetas()
{
    std::vector<receta> todas;
    for (const QString& nombre : nombres_de_conjuntos())
        std::ranges::move(lee_conjunto(nombre), std::back_inserter(todas));
    return todas;
}

} // namespace media
