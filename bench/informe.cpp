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

} // namespace

double percentil(muestras valores, int tanto_por_ciento)
{
    std::ranges::sort(valores);
    return valores.at((valores.size() * tanto_por_ciento + 99) / 100 - 1);
}

void imprime_cabecera()
{
    imprime({}, {"n", "median", "95th", "unit", "x floor", "target"});
}

void informa(const QString& que, const muestras& valores, const vara& medida)
{
    const double mediana = percentil(valores, 50);
    const double peor = percentil(valores, 95);
    imprime(que, {QString::number(valores.size()), cifra(mediana), cifra(peor), medida.unidad,
                  medida.suelo ? cifra(mediana / *medida.suelo) : QString(), cifra(medida.limite),
                  medida.limite && peor > *medida.limite ? "MISSED" : ""});
}

} // namespace zempa
