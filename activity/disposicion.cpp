/*
 * Works out the places and sizes of the pictures of a choice. The number of pictures selects cells
 * of a grid, and each cell becomes a rectangle; the order of the cells matters, because picture i
 * takes the cell at position i.
 */
#include "activity/disposicion.h"

#include <array>

namespace zempa {

namespace {

std::vector<int> celdas_para(int estimulos, azar& suerte)
{
    switch (estimulos) {
    case 2: return {0, 8};
    case 3: return suerte.entero(2) == 1 ? std::vector{0, 2, 8} : std::vector{0, 8, 6};
    case 4: return {0, 2, 8, 6};
    case 5: return {0, 2, 8, 6, 4};
    case 6: return {0, 1, 2, 6, 7, 8};
    default: return {0, 1, 2, 3, 4, 5, 6, 7, 8};
    }
}

} // namespace

QRectF en_rejilla(QSizeF ventana, QSizeF medida, int celda)
{
    // The step is half of the space left over by one picture. In a height of 900, pictures of 300
    // start at 0, 300 and 600, and the last ends exactly on the edge.
    const QSizeF paso = (ventana - medida) / 2;
    const int fila = celda / 3;
    return {{celda % 3 * paso.width(), fila * paso.height()}, medida};
}

std::vector<QRectF> disposicion(QSizeF ventana, QSizeF medida, int estimulos, azar& suerte)
{
    std::vector<QRectF> lugares;
    for (const int celda : celdas_para(estimulos, suerte))
        lugares.push_back(en_rejilla(ventana, medida, celda));
    return lugares;
}

double factor_tamaño(int tamaño)
{
    // A step outside 1..4 throws, through at().
    return std::array{1.0, 0.875, 0.75, 0.5}.at(tamaño - 1);
}

QSizeF medida_imagenes(QSizeF ventana, int estimulos, int tamaño)
{
    const twips alto = ventana.height() * factor_tamaño(tamaño);
    if (estimulos == 2)
        return {ventana.width() / 2.5, alto};
    // Three full rows would touch one another.
    const double por_nueve = tamaño == 1 ? 3.1 : 3;
    // In a height of 900 at step 1, four pictures measure 450, six 360 and nine about 290.
    const twips lado = alto / (estimulos <= 4 ? 2 : estimulos == 5 ? 3 : estimulos == 6 ? 2.5 : por_nueve);
    return {lado, lado};
}

} // namespace zempa
