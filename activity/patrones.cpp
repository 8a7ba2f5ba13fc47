/*
 * Holds the common patterns and turns one drawn at random into a category and a mirror flag for
 * each choice. A common pattern has one mark fewer than the pictures of its key, because picture 0
 * is the model and takes none. Marks are separated by spaces, and the extra spaces that align the
 * table are skipped.
 */
#include "activity/patrones.h"

namespace zempa {

namespace {

// clang-format off
const tabla_patrones comunes{
    {{3, 2}, {"1 2", "2 1"}},
    {{5, 4}, {"1 2 3 4", "2 4 1 3", "3 1 4 2", "4 3 2 1"}},
    {{6, 2}, {"1  2  2m 1m 1m",  "2m 1  2  2m 1m",  "2m 1m 2m 1  2 ",  "1m 2  2m 1  2m",
              "1m 2  2m 1  1m",  "1m 2m 1  1m 2 ",  "1  2m 2  1m 1m",  "2  1m 2m 1  1m",
              "2  2m 1m 2m 1 ",  "1m 2m 1  2  2m",  "2m 2  2m 1m 1 "}},
    {{6, 3}, {"1  2  3  1m 3m",  "2  1m 2m 1  3 ",  "1m 1  2  3  3m",  "3  2  2m 1m 1 ",
              "2m 3m 2  1  3 "}},
    {{6, 4}, {"1  2  3  4  3m",  "3  1  4  2  1m",  "2  4  1  3  2m",  "4  3  2  1  4m",
              "4  3  2  4m 1 ",  "3  4  1m 1  2 ",  "1  2  2m 4  3 ",  "1m 1  3  2  4 "}},
    {{9, 2}, {"1  2  2m 1m 2m 1m 2m 1m",  "1m 2m 1m 2m 1m 2m 1  2 ",  "2m 1m 2  2m 1m 2m 1m 1 ",
              "2m 1m 1  2  1m 2m 1m 2m",  "2  2m 1m 2m 1m 1  1m 2m",  "2m 1  1m 2  2m 1m 1m 2m",
              "2m 2m 1m 1m 1  2  1m 2m",  "1m 2m 1m 2m 2  1m 2m 1 ",  "2m 1m 1  2m 1m 1m 2  2m"}},
    {{9, 3}, {"1  2  3  1m 2m 3m 1m 2m",  "2m 3m 2m 1  2  3  1m 1m",  "3m 3m 3  1m 1m 2m 1  2 ",
              "3  2m 2m 2  1m 1  1m 1m",  "1m 2  2m 3m 1  1m 2m 3 ",  "2m 1m 1  2m 3m 2  3  2m"}},
    {{9, 4}, {"1  2  3  4  3m 4m 2m 1m",  "3m 4m 2m 1m 1  2  3  4 ",  "2  3m 4m 1  3  1m 4  2m",
              "4m 4  1  3m 1m 3  2m 2 "}},
};
// clang-format on

} // namespace

// With 6 pictures and 3 categories the key is {6, 3}. If "2m 3m 2  1  3 " is drawn, it splits into
// five marks, and the first gives category 2, mirrored. The category is read from the first
// character alone, so it must be a single digit.
std::vector<casilla_patron> sortea_patron(const tabla_patrones& propios, int estimulos, int categorias,
                                          azar& suerte)
{
    // Two choices show the first two categories, however many are in play.
    const std::pair clave{estimulos, estimulos == 3 ? 2 : categorias};
    // The window's table takes over key by key: where it has an entry, the common patterns for
    // that key are not mixed in.
    const tabla_patrones& patrones = propios.contains(clave) ? propios : comunes;
    std::vector<casilla_patron> patron;
    if (patrones.contains(clave))
        for (const QString& casilla : suerte.elige(patrones.at(clave)).split(' ', Qt::SkipEmptyParts))
            patron.push_back({casilla.front().digitValue(), casilla.endsWith('m')});
    return patron;
}

} // namespace zempa
