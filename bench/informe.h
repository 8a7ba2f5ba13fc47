#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace zempa {

using muestras = std::vector<double>;

double percentil(muestras valores, int tanto_por_ciento);

struct vara {
    QString unidad = "ms";
    std::optional<double> limite; ///< For the 95th percentile.
    std::optional<double> suelo;  ///< The bare window's median.
};

void imprime_cabecera();
/// One row: the median, the 95th percentile, the ratio to the floor, and whether the target is met.
void informa(const QString& que, const muestras& valores, const vara& medida);

} // namespace zempa
