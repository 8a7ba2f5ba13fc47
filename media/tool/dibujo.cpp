/*
 * Turns an SVG source and a variant into one drawing. abre parses a source, copies in its
 * neighbours' definitions, shows and hides parts, may keep a single element, inlines the images
 * and recolours the result; for an inlined SVG, incrusta calls abre again one level deeper. monta
 * then writes the tree out with sorted attributes. The nodes all belong to one QDomDocument, and
 * the sources read are noted on the way.
 */
#include "media/tool/dibujo.h"

#include "media/tool/ficheros.h"

#include <QColor>
#include <QDomDocument>
#include <QMap>
#include <QRectF>
#include <QRegularExpression>
#include <QXmlStreamWriter>

namespace media {
namespace {

constexpr int anidamiento_maximo = 12;

QStringList palabras(const QString& lista)
{
    return QString(lista).replace(',', ' ').simplified().split(' ', Qt::SkipEmptyParts);
}

// The element and all below it, in document order.
QList<QDomElement> elementos(const QDomElement& raiz)
{
    // The list is a snapshot of handles that share their nodes with the tree: a caller may change
    // or remove elements while looping over it.
    QList<QDomElement> todos{raiz};
    for (QDomElement hijo = raiz.firstChildElement(); !hijo.isNull(); hijo = hijo.nextSiblingElement())
        todos += elementos(hijo);
    return todos;
}

QList<QDomAttr> atributos(const QDomElement& e)
{
    QList<QDomAttr> todos;
    for (int i = 0; i < e.attributes().size(); ++i)
        todos += e.attributes().item(i).toAttr();
    std::ranges::sort(todos, {}, &QDomAttr::name);
    return todos;
}

QDomElement con_id(const QDomElement& raiz, const QString& id)
{
    for (const QDomElement& e : elementos(raiz))
        if (e.attribute("id") == id)
            return e;
    throw error("no element has the id " + id);
}

// Turns on every element of that class or, if there is none, the one with that id.
void muestra(const QDomElement& raiz, const QString& nombre)
{
    QList<QDomElement> elegidos = elementos(raiz);
    elegidos.removeIf([&](const QDomElement& e) { return !palabras(e.attribute("class")).contains(nombre); });
    if (elegidos.isEmpty())
        elegidos += con_id(raiz, nombre);
    // Only the element's own attribute goes; inside a hidden group it still disappears with the
    // group.
    for (QDomElement& e : elegidos)
        e.removeAttribute("display");
}

void cambia_colores(const QDomElement& raiz, const QString& lista)
{
    if (lista.isEmpty())
        return;
    QMap<QString, QString> cambios;
    // QColor brings different spellings to one key: with red=#00f, both "red" and "#F00" match
    // #ff0000 and become #00f.
    for (const QString& par : palabras(lista))
        cambios[QColor(par.section('=', 0, 0)).name()] = par.section('=', 1);
    // Each attribute is looked up once, so red=blue,blue=red swaps the two colours.
    for (QDomElement& e : elementos(raiz))
        for (const char* nombre : {"fill", "stroke", "stop-color", "color"})
            if (const QColor c(e.attribute(nombre)); c.isValid() && cambios.contains(c.name()))
                e.setAttribute(nombre, cambios[c.name()]);
}

// Keeps the ids of an inlined drawing apart from those of its host.
void antepone_a_ids(const QDomElement& raiz, const QString& prefijo)
{
    for (const QDomElement& e : elementos(raiz))
        for (QDomAttr& a : atributos(e)) {
            // With the prefix i1-, id a becomes i1-a, #a becomes #i1-a and url(#a) becomes
            // url(#i1-a), so links within the drawing still hold.
            if (a.name() == "id")
                a.setValue(prefijo + a.value());
            else if (a.name() == "xlink:href" && a.value().startsWith('#'))
                a.setValue(a.value().insert(1, prefijo));
            else if (a.value().contains("url(#"))
                a.setValue(a.value().replace("url(#", "url(#" + prefijo));
        }
}

// Centres the drawing's viewBox in the rectangle of an <image>. Without a width it keeps its own units.
QString encaje(const QDomElement& imagen, const QDomElement& svg)
{
    const auto numero = [&](const char* nombre) { return imagen.attribute(nombre).toDouble(); };
    if (!imagen.hasAttribute("width"))
        return QString("translate(%1 %2)").arg(numero("x")).arg(numero("y"));
    const QStringList v = palabras(svg.attribute("viewBox"));
    if (v.size() != 4)
        throw error("an inlined drawing needs a viewBox");
    const QRectF vista(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble());
    const double alto =
        imagen.hasAttribute("height") ? numero("height") : numero("width") * vista.height() / vista.width();
    const QRectF hueco(numero("x"), numero("y"), numero("width"), alto);
    // The smaller ratio keeps the proportions and fits the whole drawing. A viewBox of 0 0 100 50
    // in a 200 by 200 rectangle at 10, 20 gets scale 2 and translate(10 70).
    const double escala = std::min(hueco.width() / vista.width(), hueco.height() / vista.height());
    const QPointF origen = hueco.center() - vista.center() * escala;
    return QString("translate(%1 %2) scale(%3)").arg(origen.x()).arg(origen.y()).arg(escala);
}

// QDom writes attributes in an order that changes from run to run; the same drawing must give the same bytes.
void vuelca(QXmlStreamWriter& xml, const QDomElement& e)
{
    xml.writeStartElement(e.tagName());
    for (const QDomAttr& a : atributos(e))
        xml.writeAttribute(a.name(), a.value());
    for (QDomNode hijo = e.firstChild(); !hijo.isNull(); hijo = hijo.nextSibling()) {
        if (hijo.isElement())
            vuelca(xml, hijo.toElement());
        else if (hijo.isText())
            xml.writeCharacters(hijo.nodeValue());
    }
    xml.writeEndElement();
}

// Assembles one drawing and is used for a single call of monta, since the sources and the id
// counter pile up in its fields.
class montador {
public:
    material monta(const QString& fuente, const variante& v)
    {
        material m = lee_fuente(fuente.section('#', 0, 0));
        if (!m.es_svg)
            return m;
        QDomElement svg = abre(fuente, m, v, 0);
        svg.setAttribute("xmlns", "http://www.w3.org/2000/svg");
        // Inlining and the href renaming write xlink:href even where the source never declared the
        // prefix, so the root declares it here.
        svg.setAttribute("xmlns:xlink", "http://www.w3.org/1999/xlink");
        QByteArray bytes;
        QXmlStreamWriter xml(&bytes);
        vuelca(xml, svg);
        return {bytes, true, fuentes};
    }

private:
    QDomElement analiza(const QString& fuente, const material& m)
    {
        fuentes += m.fuentes;
        QDomDocument leido;
        QString motivo;
        int linea = 0;
        if (!leido.setContent(m.bytes, false, &motivo, &linea))
            throw error(QString("%1, line %2: %3").arg(fuente).arg(linea).arg(motivo));
        return documento.importNode(leido.documentElement(), true).toElement();
    }

    // QSvgRenderer follows no reference to another file: copies in the <defs> of the neighbours referred to.
    void trae_bibliotecas(QDomElement& svg, const QString& fuente)
    {
        static const QRegularExpression ajena(R"((\w+)\.svg#)");
        QStringList nombres;
        for (const QDomElement& e : elementos(svg))
            for (QDomAttr& a : atributos(e))
                if (const auto cita = ajena.match(a.value()); cita.hasMatch()) {
                    // A reference to lib.svg#a becomes #a, and lib is read from the folder of this
                    // source.
                    nombres += cita.captured(1);
                    a.setValue(a.value().replace(ajena, "#"));
                }
        nombres.removeDuplicates();
        const QDomNode principio = svg.firstChild();
        for (const QString& nombre : nombres) {
            const QString vecina = fuente.section('/', 0, -2) + '/' + nombre;
            svg.insertBefore(analiza(vecina, lee_fuente(vecina)).firstChildElement("defs"), principio);
        }
    }

    QDomElement abre(const QString& fuente, const material& m, const variante& v, int nivel)
    {
        // Level 0 is the drawing itself. A drawing that inlines itself would never end, so nesting
        // beyond 12 levels throws.
        if (nivel > anidamiento_maximo)
            throw error(fuente + " contains itself");
        QDomElement svg = analiza(fuente, m);

        // The libraries come first so that the ids named below may lie in them. Hiding follows
        // showing, so an element named in both lists ends up hidden.
        trae_bibliotecas(svg, fuente);
        for (const QString& nombre : palabras(v.mostrar))
            muestra(svg, nombre);
        for (const QString& id : palabras(v.ocultar))
            con_id(svg, id).setAttribute("display", "none");
        if (fuente.contains('#'))
            deja_solo(svg, fuente.section('#', 1));
        // Hidden images are removed before the inlining below, so they are neither read nor noted
        // as sources.
        for (QDomElement& e : elementos(svg)) {
            if (e.attribute("display") == "none")
                e.parentNode().removeChild(e);
            if (e.hasAttribute("href")) { // the only spelling that QSvgRenderer knows
                e.setAttribute("xlink:href", e.attribute("href"));
                e.removeAttribute("href");
            }
        }
        for (QDomElement& e : elementos(svg))
            if (e.tagName() == "image")
                incrusta(e, nivel);
        // Last, so that the host's colours also reach the drawings inlined in it.
        cambia_colores(svg, v.colores);
        return svg;
    }

    // Keeps one element, and whatever it refers to as definitions.
    void deja_solo(QDomElement& svg, const QString& id)
    {
        static const QRegularExpression referencia(R"(^(?:url\()?#([^)]+))");
        QList<QDomElement> necesarios{con_id(svg, id)};
        necesarios[0].removeAttribute("display");
        // The list grows while it is walked, which follows references of references; the contains
        // check ends the cycles.
        for (int i = 0; i < necesarios.size(); ++i)
            for (const QDomElement& e : elementos(necesarios[i]))
                for (const QDomAttr& a : atributos(e)) {
                    const auto cita = referencia.match(a.value());
                    // A colour such as #fff also fits the pattern, so only href attributes and
                    // url(...) values count as references.
                    if (!cita.hasMatch() || !(a.name().endsWith("href") || a.value().startsWith("url")))
                        continue;
                    if (const QDomElement citado = con_id(svg, cita.captured(1));
                        !necesarios.contains(citado))
                        necesarios += citado;
                }
        QDomElement definiciones = documento.createElement("defs");
        // Index 0 is the chosen element itself. Clones, because one needed element may lie inside
        // another.
        for (int i = necesarios.size() - 1; i > 0; --i)
            definiciones.appendChild(necesarios[i].cloneNode());
        while (svg.hasChildNodes())
            svg.removeChild(svg.firstChild());
        svg.appendChild(definiciones);
        // It now hangs directly from the root, without the transform or paint of its former
        // groups.
        svg.appendChild(necesarios[0].cloneNode());
    }

    void incrusta(QDomElement& imagen, int nivel)
    {
        const QString fuente = imagen.attribute("xlink:href");
        const material m = lee_fuente(fuente.section('#', 0, 0));
        if (!m.es_svg) {
            // analiza notes the sources of an SVG; this path does not go through it.
            fuentes += m.fuentes;
            imagen.setAttribute("xlink:href", "data:image;base64," + m.bytes.toBase64());
            return;
        }
        const variante v{imagen.attribute("data-show"), imagen.attribute("data-hide"),
                         imagen.attribute("data-recolor")};
        QDomElement svg = abre(fuente, m, v, nivel + 1);
        // Only after abre, whose lists name the drawing's own ids. The counter keeps two copies of
        // one drawing apart, and deeper ids gain a prefix per level, as in i2-i1-a.
        antepone_a_ids(svg, QString("i%1-").arg(++incrustados));
        // Placement goes on the inner group, because the outer one, until now the image element,
        // keeps any transform of its own.
        svg.setAttribute("transform", encaje(imagen, svg));
        svg.setTagName("g");
        imagen.setTagName("g");
        imagen.removeAttribute("xlink:href");
        // Like any image, it does not take the paint of the group around it.
        imagen.setAttribute("fill", imagen.attribute("fill", "#000"));
        imagen.setAttribute("stroke", imagen.attribute("stroke", "none"));
        imagen.appendChild(svg);
    }

    QDomDocument documento{"svg"};
    QStringList fuentes;
    int incrustados = 0;
};

} // namespace

material lee_dibujo(const QString& fuente, const variante& v)
{
    return montador().monta(fuente, v);
}

} // namespace media
