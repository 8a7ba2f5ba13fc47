/*
 * Prints the benchmark's table and remembers it for a summary of all rounds. Each report is
 * reduced to its median and 95th percentile, printed at once, and added to a list held for the
 * life of the process, where the row's name is the key. The summary goes through that list and
 * prints each row again from its joined samples.
 */
#include "bench/informe.h"

#include <QStringList>
#include <algorithm>
#include <iostream>

namespace zempa {

namespace {

void imprime(const QString& que, const QStringList& celdas)
{
    QString fila = que.leftJustified(58);
    for (const QString& celda : celdas)
        fila += celda.rightJustified(9);
    std::cout << fila.toStdString() << std::endl;
}

QString cifra(std::optional<double> valor)
{
    return valor ? QString::number(*valor, 'f', 1) : QString();
}

// The unit, limit and floor in medida are those of the first report under this name; later ones
// add only samples and ratios.
struct fila_informe {
    QString que;
    vara medida;
    muestras valores; ///< Of every round.
    muestras razones; ///< One for each round.
};

/// In the order of their first report.
std::vector<fila_informe>& filas()
{
    static std::vector<fila_informe> todas;
    return todas;
}

void imprime_fila(const QString& que, const muestras& valores, const vara& medida,
                  std::optional<double> razon)
{
    const double peor = percentil(valores, 95);
    imprime(que,
            {QString::number(valores.size()), cifra(percentil(valores, 50)), cifra(peor), medida.unidad,
             cifra(razon), cifra(medida.limite), medida.limite && peor > *medida.limite ? "MISSED" : ""});
}

} // namespace

double percentil(muestras valores, int tanto_por_ciento)
{
    std::ranges::sort(valores);
    // Rounds the rank up: 20 samples give (1900 + 99) / 100 = 19, the 19th in order. An empty list
    // makes at() throw.
    return valores.at((valores.size() * tanto_por_ciento + 99) / 100 - 1);
}

void imprime_cabecera(const QString& titulo)
{
    imprime(titulo, {"n", "median", "95th", "unit", "x floor", "target"});
}

void informa(const QString& que, const muestras& valores, const vara& medida)
{
    // Stays empty without a floor, which leaves the cell blank and adds no ratio.
    std::optional<double> razon;
    if (medida.suelo)
        razon = percentil(valores, 50) / *medida.suelo;
    imprime_fila(que, valores, medida, razon);

    auto fila = std::ranges::find(filas(), que, &fila_informe::que);
    if (fila == filas().end())
        fila = filas().insert(fila, {que, medida, {}, {}});
    fila->valores.insert(fila->valores.end(), valores.begin(), valores.end());
    if (razon)
        fila->razones.push_back(*razon);
}

void informa_rondas(int rondas)
{
    imprime_cabecera(QString("All %1 rounds; x floor is the median of the rounds' ratios").arg(rondas));
    for (const fila_informe& fila : filas())
        imprime_fila(fila.que, fila.valores, fila.medida,
                     fila.razones.empty() ? std::nullopt : std::optional(percentil(fila.razones, 50)));
}

} // namespace zempa
