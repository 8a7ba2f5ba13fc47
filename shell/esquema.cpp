/*
 * Declares the settings columns of every activity's table and converts between a value as stored
 * and its position in a drop-down list. The tables are built once, on first use, and callers find
 * them by name and then look up columns in them. `valor_de` sets the numbering; `posicion_de` and
 * `admite` build on it, so the three cannot disagree.
 */
#include "shell/esquema.h"

#include <algorithm>
#include <stdexcept>

namespace zempa {

namespace {

using enum columna::edicion;

// `admitidos` allows values beyond those the list offers; `admite` accepts either.
columna dificultad(QStringList lista, intervalo admitidos = {})
{
    return {"dificultad", std::move(lista), editable, admitidos};
}

columna estimulos(const QStringList& lista, intervalo admitidos = {})
{
    // The starting value is the first entry read as a number, so the list must not be empty and
    // its texts must be numerals.
    return {"estimulos", lista, editable, admitidos, lista.front().toInt()};
}

/// A column that no program writes; it starts at its lowest value.
columna de_plantilla(QString nombre, int minimo, int maximo)
{
    // With an empty list `posicion_de` finds nothing, so the range alone decides what `admite`
    // accepts.
    return {std::move(nombre), {}, oculta, {minimo, maximo}, minimo};
}

/// A colour of the drawing palette, with red in the low byte.
columna tinta(QString nombre, int rojo, int verde, int azul)
{
    // For (0, 180, 100) this gives 256 * (180 + 256 * 100) = 6599680, which is 0x64B400.
    return {std::move(nombre), {}, oculta, {0, 0xFFFFFF}, rojo + 256 * (verde + 256 * azul)};
}

std::vector<tabla> declara_tablas()
{
    // Columns that several tables share are declared once here and copied into each. A change to
    // one of them reaches every table that names it.
    const columna tamaño{"tamaño", {"Más grande", "Grande", "Pequeño", "Más pequeño"}};
    const columna contorno{"contorno", {"Sin contorno", "Con contorno"}};
    const columna forma{"forma", {"Cuadrado", "Circulo", "Triángulo", "Estrella"}};
    const columna feedback{"feedback", {"SI", "NO"}};
    // The same choices as `feedback`, but the editor shows them without letting them be changed.
    const columna feedback_fijo{"feedback", feedback.lista, solo_lectura};
    // 0 changes the colour or the shape at every presentation.
    const columna color_o_cambio = de_plantilla("color", 0, 5);
    const columna color_o_fondo = de_plantilla("color", 0, 6); // 6 is black.
    const columna forma_o_cambio = de_plantilla("forma", 0, 4);
    const columna categorias = de_plantilla("categorias", 2, 4);
    // Unlike the columns that `dificultad` makes, this one has no list, so the editor can show no
    // choices for it.
    const columna nivel_oculto = de_plantilla("dificultad", 1, 4);
    const columna imagenes = estimulos({"3", "4", "5", "6", "9"});
    // Offers the same numbers as `imagenes` and starts at 3 as well, but a stored 2 is accepted
    // too, though no entry shows it.
    const columna imagenes_o_dos = estimulos(imagenes.lista, {2, 2});
    // Three entries give the values 1 to 3; the range also lets 4 through, for which `posicion_de`
    // returns -1.
    const columna externas = dificultad({"por formas distintas", "por inversiones", "por simetrías"}, {1, 4});

    // clang-format off
    return {
        {"conciencia", 0, 0, {dificultad({"Toda la pantalla", "Mitad horizontal", "Mitad vertical", "1/4 de pantalla"}),
                              contorno, color_o_cambio}},
        {"fijacion", 0, 0, {dificultad({"Cambios de tamaño", "Cambios de color", "Cambios de forma"}),
                            tamaño, contorno, {"posicion", {"Fija", "Móvil"}, oculta}}},
        {"cambio", 4, 3, {dificultad({"Cambios de color", "Cambios de forma", "Forma y color"}, {1, 4}),
                          tamaño, contorno, estimulos({"1", "2"}), forma,
                          {"color", {"Blanco", "Amarillo", "Verde", "Rojo", "Azul"}}}},
        {"localizaciones", 6, 6, {dificultad({"Muy despacio", "Despacio", "Normal", "Rápido", "Muy rápido", "Extra rápido"}),
                                  tamaño, estimulos({"2", "3", "4", "5", "6", "9"}), color_o_fondo}},
        {"horizontal", 5, 5, {dificultad({"Muy despacio", "Despacio", "Normal", "Rápido", "Muy rápido"}),
                              tamaño, color_o_cambio, forma_o_cambio}},
        {"vertical", 0, 0, {dificultad({"Muy despacio", "Despacio", "Rápido", "Muy rápido"}), tamaño, color_o_cambio}},
        {"pelota", 4, 3, {dificultad({"Despacio", "Rápido", "Muy rápido"}, {1, 4}),
                          tamaño, forma, {"relleno", {"Liso", "Trama"}}}},
        {"designaciones", 4, 3, {dificultad({"Cambios de tamaño", "Cambios de color", "Cambios de forma"}), contorno}},
        {"emparejamientos", 4, 4, {dificultad({"Explora por colores", "Por formas", "Por formas y colores", "... con contornos"}),
                                   estimulos({"3", "4", "5", "6", "9", "24", "48", "108"}), color_o_fondo, forma_o_cambio,
                                   de_plantilla("feedback", 1, 2), de_plantilla("tamaño", 1, 4)}},

        {"dife_externas", 4, 3, {externas, tamaño, feedback, imagenes_o_dos}},
        {"dife_internas", 4, 4, {dificultad({"Aviones", "Helicopteros", "Coches", "Submarinos"}),
                                 tamaño, feedback, imagenes_o_dos}},
        {"SEME_externas", 4, 3, {externas, tamaño, feedback, imagenes}},
        {"SEME_internas", 4, 4, {dificultad({"Perros", "Piratas", "Enfermeras", "Brujas"}), tamaño, feedback, imagenes}},
        {"categorizaciones", 4, 3, {{"dificultad", {"Nivel 1", "Nivel 2", "Nivel 3"}, solo_lectura, {1, 4}}, tamaño,
                                    {"detalle", {"Dibujos", "Fotografías"}}, feedback, imagenes, categorias}},

        {"siluetas", 4, 3, {dificultad({"Sin cambio espacial", "Inversión", "Rotación"}, {1, 4}),
                            tamaño, {"presentacion", {"Silueta", "Contorno"}}, feedback, imagenes}},
        {"rasgos", 6, 6, {dificultad({"Poca distorsión", "Poca distorsión+inversión", "Poca distorsión+rotación",
                                      "Mucha distorsión", "Mucha distorsión+inversión", "Mucha distorsión+rotación"}),
                          tamaño, feedback, imagenes}},
        {"formas3d", 4, 3, {nivel_oculto, categorias, tamaño, feedback, imagenes,
                            {"ruido", {"Color", "Escala de grises", "Monocromo rojo", "Monocromo verde",
                                       "Monocromo azul", "Monocromo amarillo"}}}},
        {"expresiones", 4, 3, {nivel_oculto, categorias, tamaño, feedback, imagenes, {"ruido", {"Color", "Escala de grises"}}}},

        {"cierre", 4, 3, {dificultad({"Giros de piezas", "Cambios de posición", "Giros y posiciones"}),
                          {"tipo_dibujo", {"Dibujos", "Fotografías", "Formas 3D"}}, tamaño, estimulos({"4", "9"}), feedback_fijo}},
        {"simetria", 4, 2, {dificultad({"Dibujos simétricos", "Formas 3D simétricas"}),
                            {"orientacion", {"Horizontal", "Vertical"}}, tamaño, feedback_fijo}},
        {"dibujo", 0, 0, {dificultad({"Dibujo Libre", "Copia de modelos", "Relleno de formas"}),
                          de_plantilla("tamaño", 1, 4), de_plantilla("color", 1, 6),
                          tinta("blanco", 255, 255, 255), tinta("rojo", 255, 0, 0), tinta("verde", 0, 180, 100),
                          tinta("azul", 0, 0, 255), tinta("amarillo", 255, 255, 0), tinta("negro", 0, 0, 0)}},
    };
    // clang-format on
}

} // namespace

// Most columns store the position counted from 1, so "Pequeño", at position 2 of `tamaño`, is 3.
// The column named "estimulos" stores the number in the text instead: in the list 3, 4, 5, 6, 9,
// position 4 is 9. The position has to lie within the list.
int columna::valor_de(qsizetype posicion) const
{
    return nombre == "estimulos" ? lista.at(posicion).toInt() : static_cast<int>(posicion) + 1;
}

int columna::posicion_de(int valor) const
{
    // Searches through `valor_de` rather than undoing its arithmetic, so both kinds of column work
    // and the two stay inverse.
    for (int i = 0; i < lista.size(); ++i)
        if (valor_de(i) == valor)
            return i;
    // No entry has this value; `QComboBox` takes -1 as nothing picked.
    return -1;
}

bool columna::admite(int valor) const
{
    // The bounds of the range are included, so {2, 2} admits just 2.
    return posicion_de(valor) >= 0 || (valor >= admitidos.minimo && valor <= admitidos.maximo);
}

const columna* tabla::busca(const QString& nombre_columna) const
{
    // Column names must match exactly, case included, unlike table names in `tabla_llamada`. The
    // pointer leads into `columnas` and holds only as long as that vector is left alone.
    const auto hallada = std::ranges::find(columnas, nombre_columna, &columna::nombre);
    return hallada == columnas.end() ? nullptr : &*hallada;
}

const std::vector<tabla>& esquema()
{
    // Built at the first call and kept until the program ends, so references to its tables and
    // pointers to their columns stay good for the whole run.
    static const std::vector<tabla> tablas = declara_tablas();
    return tablas;
}

const tabla& tabla_llamada(const QString& nombre)
{
    // Case is ignored, so "seme_externas" finds "SEME_externas".
    for (const tabla& t : esquema())
        if (t.nombre.compare(nombre, Qt::CaseInsensitive) == 0)
            return t;
    // A name that is not in the schema counts as a programming error, hence `logic_error` and no
    // null result for callers to test.
    throw std::logic_error("no such table: " + nombre.toStdString());
}

} // namespace zempa
