/*
 * Turns a source written as prefix:name into bytes. lee_fuente answers the built-in prefixes
 * itself and looks any other up in the package table, whose version completes the download
 * folder's name. The table and the parsed icon collections are kept for the life of the process,
 * and locks let recipes on several threads share them. An error raised on the way is thrown again
 * with the source in front.
 */
#include "media/tool/fuentes.h"

#include "media/tool/ficheros.h"
#include "media/tool/partitura.h"
#include "media/tool/rutas.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QResource>
#include <map>
#include <mutex>

namespace media {
namespace {

QJsonObject coleccion_de_iconos(const QString& ruta)
{
    static std::mutex cerrojo;
    static std::map<QString, QJsonObject> leidas;
    // The lock is held while parsing, so two threads that want the same collection don't both
    // parse it.
    const std::lock_guard guardia(cerrojo);
    // The right side is evaluated before the entry is made, so a read that throws leaves no empty
    // collection behind.
    if (!leidas.contains(ruta))
        leidas[ruta] = QJsonDocument::fromJson(lee(ruta)).object();
    return leidas[ruta];
}

QByteArray lee_icono(const QString& ruta, const QString& nombre)
{
    const QJsonObject coleccion = coleccion_de_iconos(ruta);
    const QJsonValue icono = coleccion["icons"][nombre];
    // An alias is refused, not followed; the error gives the icon to name instead.
    if (icono.isUndefined()) {
        const QString original = coleccion["aliases"][nombre]["parent"].toString();
        throw error("no such icon" + (original.isEmpty() ? "" : "; it is an alias of " + original));
    }
    // An icon's own measure wins over the collection's: with a collection of 32 by 32, an icon
    // that states just a width of 48 is 48 by 32.
    const auto medida = [&](const char* clave) { return icono[clave].toDouble(coleccion[clave].toDouble()); };
    // The body goes in last, so a percent sign and digit inside it cannot be taken for a
    // placeholder.
    return QString(R"(<svg viewBox="0 0 %1 %2">%3</svg>)")
        .arg(medida("width"))
        .arg(medida("height"))
        .arg(icono["body"].toString())
        .toUtf8();
}

// GCompris keeps each activity's files in a Qt resource bundle.
QByteArray lee_de_gcompris(const QString& carpeta, const QString& actividad, const QString& entrada)
{
    static std::mutex cerrojo;
    const std::lock_guard guardia(cerrojo);
    const QString ruta = QString(":/gcompris/src/activities/%1/resource/%2").arg(actividad, entrada);
    // A bundle is registered the first time one of its entries is missing. If that doesn't help,
    // the read below throws.
    if (!QFile::exists(ruta))
        QResource::registerResource(carpeta + actividad + ".rcc");
    return lee(ruta);
}

QByteArray pronuncia(const QString& texto)
{
    QProcess voz;
    voz.start("espeak-ng", {"-v", "es", "-s", "130", "-b", "1", "--stdout"});
    voz.write(texto.toUtf8() + '\n');
    // End of input tells the program that the text is complete; without it both sides would wait
    // for ever.
    voz.closeWriteChannel();
    if (!voz.waitForFinished(-1) || voz.exitStatus() != QProcess::NormalExit || voz.exitCode() != 0)
        throw error("espeak-ng did not run");
    return voz.readAllStandardOutput();
}

material lee_de_paquete(const QString& prefijo, const QString& nombre)
{
    const auto p = std::ranges::find(paquetes(), prefijo, &paquete::prefijo);
    if (p == paquetes().end())
        throw error("unknown prefix");
    const QString carpeta = rutas::descargas + '/' + prefijo + '-' + p->version + '/';
    if (p->nombre.startsWith("@iconify-json/"))
        return {lee_icono(carpeta + "icons.json", nombre), true};
    // For gcompris the name splits at its first slash: a/b/c.svg is entry b/c.svg of activity a.
    return {prefijo == "gcompris"
                ? lee_de_gcompris(carpeta, nombre.section('/', 0, 0), nombre.section('/', 1))
                : lee(carpeta + nombre),
            nombre.endsWith(".svg")};
}

} // namespace

const std::vector<paquete>& paquetes()
{
    // Built on the first call, once even if several threads arrive together. Lines without exactly
    // eight fields, such as blanks and comments, are passed over.
    static const auto tabla = [] {
        std::vector<paquete> filas;
        for (const QString& linea : lee_lineas(rutas::proyecto + "/media/sources.txt"))
            if (const QStringList c = linea.split(" | "); c.size() == 8)
                filas.push_back({c[0], c[2], c[3], c[6], c[7]});
        return filas;
    }();
    return tabla;
}

material lee_fuente(const QString& fuente)
{
    const QString prefijo = fuente.section(':', 0, 0);
    // Later colons stay in the name, so "say:uno: dos" speaks "uno: dos".
    const QString nombre = fuente.section(':', 1);
    try {
        if (prefijo == "art")
            return {lee(rutas::proyecto + "/media/art/" + nombre + ".svg"), true};
        if (prefijo == "solids")
            return {lee(rutas::proyecto + "/media/art/solids/" + nombre + ".txt"), false};
        if (prefijo == "score")
            return {midi_de_partitura(nombre)};
        if (prefijo == "say")
            return {pronuncia(nombre)};
        material m = lee_de_paquete(prefijo, nombre);
        // Packaged sources alone are recorded for the credits; the built-in prefixes leave the
        // list empty.
        m.fuentes = {fuente};
        return m;
    } catch (const error& e) {
        throw error("source " + fuente + ": " + e.what());
    }
}

} // namespace media
