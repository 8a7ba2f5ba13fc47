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
    std::optional<double> suelo;  ///< The bare window's median, measured in the same round.
};

void imprime_cabecera(const QString& titulo);
/// One row: the median, the 95th percentile, the ratio to the floor, and whether the target is met.
/// Each row is also kept for `informa_rondas`.
void informa(const QString& que, const muestras& valores, const vara& medida);
/// Each row over all the rounds: its samples together, and the median of its ratios, each to the floor of
/// its own round, so that a change of load between rounds does not move the ratio.
void informa_rondas(int rondas);

} // namespace zempa
