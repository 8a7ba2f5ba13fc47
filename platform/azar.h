#pragma once

#include <random>

namespace zempa {

/// The source of chance. Tests put scripted draws in its place.
class azar {
public:
    explicit azar(unsigned semilla = std::random_device{}()) : generador(semilla) {}
    virtual ~azar() = default;

    /// Uniform in [0, 1).
    virtual double uniforme() { return static_cast<double>(generador()) / (std::mt19937::max() + 1.0); }

    /// A whole number in 1..n.
    int entero(int n) { return static_cast<int>(n * uniforme()) + 1; }

    /// One element of a list. A list of one takes no draw.
    template <class lista_t>
    const auto& elige(const lista_t& lista)
    {
        const int n = static_cast<int>(std::size(lista));
        return std::data(lista)[n == 1 ? 0 : entero(n) - 1];
    }

private:
    std::mt19937 generador;
};

} // namespace zempa
