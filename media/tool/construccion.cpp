/*
 * Brings resources up to date, writes their credits and then fills each program's folder.
 * construye passes every recipe through pon_al_dia, which makes a file again only when it is
 * missing or its fingerprint differs, and hands the sources it returns to the credits. reune comes
 * last because it copies the finished files, and it writes the .qrc that lists them.
 */
#include "media/tool/construccion.h"

#include "media/tool/creditos.h"
#include "media/tool/formatos.h"
#include "media/tool/imagen.h"
#include "media/tool/paralelo.h"
#include "media/tool/rutas.h"
#include "media/tool/sonido.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QSet>

namespace media {
namespace {

QByteArray huella(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
}

// Changes whenever the tool, the recipe or its material does.
QByteArray huella(const receta& r, const material& m)
{
    // Static, so the executable is read and hashed once per run, not once per recipe.
    static const QByteArray herramienta = huella(lee(QCoreApplication::applicationFilePath()));
    QByteArray todo = herramienta + m.bytes;
    for (const paso& p : r.pasos)
        todo += (' ' + p.nombre + '=' + p.valor).toUtf8();
    return huella(todo);
}

// Returns the sources that went into the resource.
QStringList pon_al_dia(const receta& r)
{
    const material m = r.es_imagen() ? material_de_imagen(r) : lee_fuente(r.fuente);
    const QString testigo = r.ruta() + ".huella";
    const QByteArray actual = huella(r, m);
    if (!QFile::exists(r.ruta()) || !QFile::exists(testigo) || lee(testigo) != actual) {
        // The old fingerprint goes first and the new one is written last, so a run that stops in
        // between leaves none and the resource is made again next time.
        QFile::remove(testigo);
        escribe(r.ruta(), r.es_imagen() ? codifica(pinta(r, m), r.extension()) : graba(r, m));
        escribe(testigo, actual);
    }
    // Returned even when nothing was made, since the credits need the sources of up-to-date
    // resources too.
    return m.fuentes;
}

QStringList conjuntos_de(const QString& programa)
{
    QStringList conjuntos = lee_lineas(rutas::proyecto + "/programs/" + programa + "/recursos.txt");
    conjuntos.removeAll(QString());
    return conjuntos;
}

std::vector<receta> recetas_de(const QString& programa)
{
    std::vector<receta> recetas;
    for (const QString& conjunto : conjuntos_de(programa))
        std::ranges::move(lee_conjunto(conjunto), std::back_inserter(recetas));
    return recetas;
}

void reune(const QString& programa)
{
    const QString carpeta = rutas::salida + '/' + programa + '/';
    // icono.png comes from no recipe of its own, so it is entered here to survive the clean-up
    // below.
    QSet<QString> vigentes{carpeta + "icono.png"};
    QString lista;
    for (const receta& r : recetas_de(programa)) {
        if (vigentes.contains(carpeta + r.fichero()))
            throw error(r.lugar() + ": " + programa + " already has this resource");
        vigentes += carpeta + r.fichero();
        const QByteArray bytes = lee(r.ruta());
        escribe(carpeta + r.fichero(), bytes);
        // A FILE is also written to the suite folder under its own name, and stays out of the
        // .qrc.
        if (r.tipo == "FILE")
            escribe(rutas::suite + '/' + r.nombre, bytes);
        else // the fingerprint makes the list change, and rcc run, when a file does
            lista += QString("<file alias=\"%1/%2\">%3/%4</file> <!-- %5 -->\n")
                         .arg(r.tipo, r.nombre, programa, r.fichero(), huella(bytes));
        if (r.tipo == "ICON" && r.nombre == "101")
            escribe(carpeta + "icono.png", codifica(QImage::fromData(bytes, "ico"), "png"));
    }
    // Removes what no recipe accounts for any more. The iterator's paths must be spelled like
    // those in vigentes, or current files would go too.
    for (QDirIterator i(carpeta.chopped(1), QDir::Files, QDirIterator::Subdirectories); i.hasNext();)
        if (!vigentes.contains(i.next()))
            QFile::remove(i.filePath());
    escribe(rutas::salida + '/' + programa + ".qrc",
            QString("<RCC><qresource prefix=\"/%1\">\n%2</qresource></RCC>\n").arg(programa, lista).toUtf8());
}

} // namespace

void construye(const QStringList& programas)
{
    const std::vector<receta> recetas = lee_recetas();
    std::map<QString, QStringList> programas_de;
    for (const QString& programa : programas)
        for (const QString& conjunto : conjuntos_de(programa))
            programas_de[conjunto] += programa;
    escribe_creditos(recetas, en_paralelo(recetas, pon_al_dia), programas_de);
    for (const QString& programa : programas)
        reune(programa);
}

} // namespace media
