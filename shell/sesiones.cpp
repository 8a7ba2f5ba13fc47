/*
 * Reads, writes and checks the rows of one activity table in a template, building its SQL from the
 * table's schema. The list of fields that campos_de derives feeds the SELECT, the CREATE TABLE and
 * the search for missing columns, so all three agree on names and order. Statements go through
 * ejecuta, which turns a database failure into one that names the table and the file. Ordinary
 * reading through lee repairs odd values in memory, while comprueba is strict and rejects the file
 * instead.
 */
#include "shell/sesiones.h"

#include "platform/ficheros.h"

#include <QLocale>
#include <cmath>

// Statements are put together from the schema's own names only; every value is bound.

namespace zempa {

namespace {

// One column as SQL needs it. The default is used by crea_tabla alone; for settings, lee takes its
// default from the schema.
struct campo {
    QString nombre;
    QString tipo;
    int defecto = 0;
};

/// All columns but `sesion`: the settings, then p1, n1, p2, n2...
std::vector<campo> campos_de(const tabla& forma)
{
    std::vector<campo> campos;
    campos.reserve(forma.columnas.size());
    for (const columna& c : forma.columnas)
        campos.push_back({c.nombre, c.nombre == "estimulos" ? "REAL" : "INTEGER", c.defecto});
    // With two counters this appends p1, n1, p2, n2. Readers walk the cells by position, so the
    // pairs must stay last and in this order.
    for (int nivel = 1; nivel <= forma.contadores; ++nivel) {
        campos.push_back({QString("p%1").arg(nivel), "REAL"});
        campos.push_back({QString("n%1").arg(nivel), "INTEGER"});
    }
    return campos;
}

// `sesion` goes first because lee takes the first cell as the session number.
QStringList nombres_de(const tabla& forma)
{
    QStringList nombres{"sesion"};
    for (const campo& c : campos_de(forma))
        nombres << c.nombre;
    return nombres;
}

// Lenient reading: text that spells a number is accepted and fractions are rounded, so 2.6 gives
// 3. The limit of 1e9 keeps qRound within the range of int, and NaN fails the comparison too.
std::optional<int> entero_de(const QVariant& valor)
{
    bool es_numero = false;
    const double numero = valor.toDouble(&es_numero);
    return es_numero && std::abs(numero) < 1e9 ? std::optional(qRound(numero)) : std::nullopt;
}

// Unreadable and negative counts both become 0.
int contador_de(const QVariant& valor)
{
    return std::max(0, entero_de(valor).value_or(0));
}

/// A stored number that is whole and within the bounds, read exactly.
std::optional<qint64> entero_entre(const QVariant& valor, qint64 minimo, qint64 maximo)
{
    if (valor.typeId() == QMetaType::LongLong) {
        const qint64 numero = valor.toLongLong();
        return numero >= minimo && numero <= maximo ? std::optional(numero) : std::nullopt;
    }
    // SQLite may hold a whole number as a real: 3.0 passes as 3, while 3.5 and NaN do not. Text
    // falls through to nullopt, even when it spells a number.
    if (valor.typeId() == QMetaType::Double) {
        const double numero = valor.toDouble();
        if (numero >= static_cast<double>(minimo) && numero <= static_cast<double>(maximo) &&
            numero == std::floor(numero))
            return static_cast<qint64>(numero);
    }
    return std::nullopt;
}

/// As a therapist would read it.
QString escrito(const QVariant& valor)
{
    if (valor.typeId() == QMetaType::Double) {
        QLocale español(QLocale::Spanish);
        español.setNumberOptions(QLocale::OmitGroupSeparator);
        return español.toString(valor.toDouble(), 'g', 12);
    }
    return valor.typeId() == QMetaType::QString ? "«" + valor.toString() + "»" : valor.toString();
}

/// What no visit could have left in the counts of a row (`sesion`, p1, n1, p2, n2...), level first.
std::optional<QString> cuenta_imposible(const QVariantList& fila, int contadores)
{
    for (int nivel = 1; nivel <= contadores; ++nivel) {
        // Cell 0 is the session number, so level 2 finds its hits in cell 3 and its trials in cell
        // 4.
        const QVariant& aciertos = fila[2 * nivel - 1];
        const QVariant& ensayos = fila[2 * nivel];
        // A row that a template made without counters has none yet.
        const auto n = ensayos.isNull() ? 0 : entero_entre(ensayos, 0, maximo_ensayos);
        if (!n)
            return QString("%1 tuvo %2 ensayos, lo que no puede ser").arg(nivel).arg(escrito(ensayos));
        // Up to 2^53 a double holds every whole number exactly. This bound only keeps the reading
        // exact; the comparison with the trials below sets the real limit.
        const auto p = aciertos.isNull() ? 0 : entero_entre(aciertos, 0, qint64{1} << 53);
        if (!p)
            return QString("%1 tuvo %2 aciertos, lo que no puede ser").arg(nivel).arg(escrito(aciertos));
        if (*p > *n)
            return QString("%1 tuvo más aciertos (%2) que ensayos (%3)").arg(nivel).arg(*p).arg(*n);
    }
    return std::nullopt;
}

/// `lugar` names the file, as "de …" does.
[[noreturn]] void rechaza_fichero(const QString& lugar, const QString& motivo)
{
    throw fallo_con("usar", lugar,
                    fallo("el fichero está dañado, porque " + motivo +
                              ". Cargue otra plantilla, o empiece una nueva con NUEVO",
                          false));
}

} // namespace

// The lambda holds a reference, so the connection must outlive this object.
sesiones::sesiones(base_datos& base, const tabla& forma, const QString& fichero)
    : sesiones([&base]() -> base_datos& { return base; }, forma, entre_comillas(fichero))
{
}

// `forma` is kept by reference and must outlive the object as well.
sesiones::sesiones(std::function<base_datos&()> base, const tabla& forma, QString lugar)
    : base(std::move(base)), forma(forma), lugar(std::move(lugar))
{
}

fallo sesiones::fallo_en(const QString& verbo, const fallo& causa) const
{
    return fallo_con(verbo + " la tabla " + forma.nombre + " de", lugar, causa);
}

base_datos::filas sesiones::ejecuta(const QString& verbo, const QString& sentencia,
                                    const QVariantList& valores)
{
    // Its own failures say what they are about.
    base_datos& conexion = base();
    try {
        return conexion.ejecuta(sentencia, valores);
    } catch (const fallo& causa) {
        // For a failure that is not remediable, a missing table or column explains more than the
        // database's own message. When the schema shows nothing missing, the original cause is
        // kept.
        throw fallo_en(verbo, causa.remediable ? causa : lo_que_falta(conexion).value_or(causa));
    }
}

std::optional<fallo> sesiones::lo_que_falta(base_datos& conexion) const
{
    QStringList tiene;
    try {
        tiene = conexion.columnas_de(forma.nombre);
    } catch (const fallo&) {
        // This runs while another failure is being handled. If the schema cannot be read either,
        // the caller reports that first failure.
        return std::nullopt;
    }
    if (tiene.isEmpty())
        return fallo("la tabla no existe", false);
    // SQLite ignores case in column names, so the comparison does too.
    for (const QString& nombre : nombres_de(forma))
        if (!tiene.contains(nombre, Qt::CaseInsensitive))
            return fallo("le falta la columna " + nombre, false);
    return std::nullopt;
}

// `resto` is appended after a WHERE clause, so it can hold an ordering, a limit or a further AND,
// but no WHERE of its own.
std::vector<sesion> sesiones::lee(const QString& resto, const QVariantList& valores)
{
    std::vector<sesion> leidas;
    const QString consulta =
        "SELECT " + nombres_de(forma).join(", ") + " FROM " + forma.nombre + " WHERE sesion >= 1 " + resto;
    for (const QVariantList& fila : ejecuta("leer", consulta, valores)) {
        auto celda = fila.begin();
        sesion& nueva = leidas.emplace_back(sesion{contador_de(*celda++)});
        for (const columna& c : forma.columnas) {
            // A setting that is empty, unreadable or not admitted gets the default in the returned
            // copy only; the stored cell is left alone.
            const auto valor = entero_de(*celda++);
            nueva.ajustes[c.nombre] = valor && c.admite(*valor) ? *valor : c.defecto;
        }
        // What remains after the settings is one pair of cells per level, so steps of two land
        // exactly on the end.
        for (; celda != fila.end(); celda += 2)
            nueva.cuentas.push_back({contador_de(celda[0]), contador_de(celda[1])});
    }
    // Callers rely on at least one row: busca_sesion takes the front without looking.
    if (leidas.empty())
        throw fallo_en("leer", fallo("no tiene ninguna sesión", false));
    return leidas;
}

std::vector<sesion> sesiones::todas()
{
    return lee("ORDER BY sesion");
}

sesion sesiones::busca_sesion(int numero)
{
    // The comparison yields 1 for the wanted row and 0 for the rest. With sessions 1, 2 and 3,
    // asking for 2 puts it first; asking for 9 ties them all, and the second key picks 1.
    return lee("ORDER BY sesion = ? DESC, sesion LIMIT 1", {numero}).front();
}

// `valores` must not be empty, or the SET clause would have no assignments. Names go into the
// statement as they are, so callers pass only names taken from the schema or built from a level.
void sesiones::modifica(int numero, const std::map<QString, QVariant>& valores)
{
    QStringList asignaciones;
    QVariantList enlazados;
    for (const auto& [nombre, valor] : valores) {
        asignaciones << nombre + " = ?";
        enlazados << valor;
    }
    // The number is bound last because its placeholder follows those of the assignments.
    enlazados << numero;
    ejecuta("escribir en", "UPDATE " + forma.nombre + " SET " + asignaciones.join(", ") + " WHERE sesion = ?",
            enlazados);
    // changes() tells how many rows the latest write on this connection touched, so no other write
    // may come between. An UPDATE that matches no row is no error in SQL, and this is what reveals
    // a missing session.
    if (ejecuta("escribir en", "SELECT changes()")[0][0].toInt() == 0)
        throw fallo_en("escribir en", fallo(QString("falta la sesión %1").arg(numero), false));
}

void sesiones::escribe_ajuste(int numero, const QString& ajuste, int valor)
{
    // The lookup keeps arbitrary text out of the statement. An unknown name is a programming
    // error, hence a logic_error and not a `fallo`.
    if (const columna* c = forma.busca(ajuste))
        modifica(numero, {{c->nombre, valor}});
    else
        throw std::logic_error("no such column: " + ajuste.toStdString());
}

void sesiones::guarda_sesion(int numero, const std::map<int, cuenta>& cuentas)
{
    std::map<QString, QVariant> valores;
    for (const auto& [nivel, total] : cuentas) {
        valores[QString("p%1").arg(nivel)] = total.aciertos;
        valores[QString("n%1").arg(nivel)] = total.ensayos;
    }
    // With no levels there is nothing to store, and the existence of the session is not checked
    // either.
    if (!valores.empty())
        modifica(numero, valores);
}

void sesiones::añade()
{
    // In an empty table max() is NULL, which reads as 0 and passes.
    if (ejecuta("leer", "SELECT max(sesion) FROM " + forma.nombre)[0][0].toLongLong() >= maximo_sesiones)
        throw fallo_en("escribir en",
                       fallo(QString("no caben más de %1 sesiones").arg(maximo_sesiones), false));
    // Only the number is given, so the other columns take the defaults declared in the file's own
    // table. After session 7 comes 8; an empty table starts at 1.
    ejecuta("escribir en",
            QString("INSERT INTO %1 (sesion) SELECT coalesce(max(sesion), 0) + 1 FROM %1").arg(forma.nombre));
}

void sesiones::elimina_ultima()
{
    // With a single row the highest number is also the lowest, so nothing matches and the row
    // stays, without an error.
    ejecuta("escribir en", QString("DELETE FROM %1 WHERE sesion = (SELECT max(sesion) FROM %1)"
                                   " AND sesion > (SELECT min(sesion) FROM %1)")
                               .arg(forma.nombre));
}

void sesiones::comprueba(const QString& actividad)
{
    // It always throws, so the code after a rejection can rely on the value just checked.
    const auto rechaza = [this](const QString& motivo) { rechaza_fichero(lugar, motivo); };
    // A missing column is named before any row is read.
    ejecuta("leer", "SELECT " + nombres_de(forma).join(", ") + " FROM " + forma.nombre + " LIMIT 0");
    QString nombres = "sesion";
    for (int nivel = 1; nivel <= forma.contadores; ++nivel)
        nombres += QString(", p%1, n%1").arg(nivel);
    // Rows without a number come first.
    qint64 esperada = 1;
    for (const QVariantList& fila :
         ejecuta("leer", "SELECT " + nombres + " FROM " + forma.nombre + " ORDER BY sesion")) {
        if (fila[0].isNull() || fila[0].typeId() == QMetaType::QString)
            rechaza(actividad + " tiene una sesión sin número");
        const auto numero = entero_entre(fila[0], 1, maximo_sesiones);
        if (!numero)
            rechaza(QString("%1 tiene una sesión número %2, y solo puede haber de la 1 a la %3")
                        .arg(actividad, escrito(fila[0]))
                        .arg(maximo_sesiones));
        // Rows arrive in ascending order, so a number below the expected one repeats an earlier
        // row: with 1, 2, 2 the third row finds 3 expected.
        if (*numero < esperada)
            rechaza(QString("%1 tiene dos sesiones número %2").arg(actividad).arg(*numero));
        // With 1, 3 the second row finds 2 expected, and 2 is the number reported as missing.
        if (*numero > esperada)
            rechaza(QString("a %1 le falta la sesión %2").arg(actividad).arg(esperada));
        ++esperada;

        // The reason begins with the level's number, which completes the phrase built here.
        if (const auto motivo = cuenta_imposible(fila, forma.contadores))
            rechaza(QString("la sesión %1 de %2 dice que el nivel ").arg(*numero).arg(actividad) + *motivo);
    }
}

void sesiones::crea_tabla()
{
    // As INTEGER PRIMARY KEY the number is SQLite's own row key, hence whole and unique.
    QString definicion = "sesion INTEGER PRIMARY KEY";
    for (const campo& c : campos_de(forma))
        definicion += QString(", %1 %2 DEFAULT %3").arg(c.nombre, c.tipo).arg(c.defecto);
    ejecuta("crear", "CREATE TABLE " + forma.nombre + " (" + definicion + ")");
    // lee throws on a table without sessions, so the first one is added at once.
    añade();
}

} // namespace zempa
