#include "platform/recursos.h"

#include "platform/imagenes.h"

#include <QFile>
#include <QFileInfo>
#include <array>

namespace zempa {

namespace {

QString nombre_de(tipo_recurso tipo)
{
    constexpr std::array nombres{"PCX", "JPG", "GIF", "ICON", "WAV", "MDI"};
    return nombres.at(static_cast<size_t>(tipo));
}

QImage con_nombre(QImage imagen, const QString& nombre)
{
    imagen.setText("nombre", nombre.toLower());
    return imagen;
}

void copia_recurso(const QString& origen, const QString& nombre, tipo_recurso tipo, const QString& ruta)
{
    QFile recurso(origen);
    if (!recurso.open(QIODevice::ReadOnly))
        throw fallo(QString("No se encuentra el recurso «%1».").arg(nombre));
    const QByteArray datos = recurso.readAll();
    // Cut after writing: emptying the file first would make some file systems flush it every time.
    QFile temporal(ruta);
    try {
        abre_propio(temporal, QIODevice::WriteOnly | QIODevice::Unbuffered);
        if (temporal.write(datos) != datos.size() || !temporal.resize(datos.size()))
            throw fallo(causa_del_sistema());
    } catch (const fallo& error) {
        // The file is ours alone; its folder, or what stands in its place, is what the user can mend.
        const bool sonido = tipo == tipo_recurso::wav || tipo == tipo_recurso::mdi;
        const bool ocupado = identidad_de(ruta) && !es_fichero_regular(ruta);
        throw fallo(
            QString("No se puede %1 «%2»: ZEMPA no puede escribir en %3 (%4).")
                .arg(sonido ? "oír" : "mostrar", nombre,
                     ocupado ? entre_comillas(ruta) : "la carpeta " + entre_comillas(QFileInfo(ruta).path()),
                     error.causa()));
    }
}

} // namespace

recursos::recursos(QString programa, reglas_recursos reglas, QString carpeta, escritorio& mesa)
    : programa(std::move(programa)), reglas(std::move(reglas)), carpeta(std::move(carpeta)), mesa(mesa)
{
}

QString recursos::ruta_interna(const QString& tipo, const QString& nombre) const
{
    return ":/" + programa + "/" + tipo + "/" + nombre.toLower();
}

QString recursos::extrae_recurso(const QString& nombre, tipo_recurso tipo)
{
    if (!reglas.temporales.contains(tipo)) {
        mesa.avisa({"Tipo incorrecto"});
        return {};
    }
    try {
        return copia_temporal(nombre, tipo);
    } catch (const fallo& error) {
        if (!reglas.calla_fallos)
            mesa.avisa({error.texto()});
        return {};
    }
}

QString recursos::copia_temporal(const QString& nombre, tipo_recurso tipo) const
{
    const auto temporal = reglas.temporales.find(tipo);
    if (temporal == reglas.temporales.end())
        throw fallo("Tipo incorrecto");
    QString ruta = carpeta + "/" + temporal->second;
    copia_recurso(ruta_interna(nombre_de(tipo), nombre), nombre, tipo, ruta);
    return ruta;
}

QImage recursos::imagen(const QString& nombre, tipo_recurso tipo, QSize minima)
{
    return con_nombre(lee_imagen(extrae_recurso(nombre, tipo), minima), nombre);
}

std::function<QImage()> recursos::imagen_por_leer(const QString& nombre, tipo_recurso tipo, QSize minima)
{
    // The same bytes as the temporary file's, which a later extraction may replace before they are read.
    QString ruta = extrae_recurso(nombre, tipo).isEmpty() ? QString() : ruta_interna(nombre_de(tipo), nombre);
    return [ruta = std::move(ruta), nombre, minima] { return con_nombre(lee_imagen(ruta, minima), nombre); };
}

QImage recursos::imagen_de_antemano(const QString& nombre, tipo_recurso tipo) const
{
    // By way of its temporary file too, so that a folder that cannot take it is told at the showing.
    try {
        return con_nombre(lee_imagen(copia_temporal(nombre, tipo)), nombre);
    } catch (const fallo&) {
        return {};
    }
}

QImage recursos::mapa_de_bits(const QString& nombre) const
{
    return con_nombre(lee_imagen(ruta_interna("BITMAP", nombre)), nombre);
}

QImage recursos::icono(const QString& nombre) const
{
    return con_nombre(QImage(ruta_interna("ICON", nombre), "ico"), nombre);
}

} // namespace zempa
