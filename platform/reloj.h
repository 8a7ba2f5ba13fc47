#pragma once

#include <QDateTime>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace zempa {

using namespace std::chrono_literals;
using milisegundos = std::chrono::milliseconds;
using instante = std::chrono::microseconds;

class escena;
class temporizador;

/// The source of time, and the queue of running timers. Tests put virtual time in its place.
class reloj {
public:
    virtual ~reloj() = default;
    virtual instante ahora() const = 0;
    virtual QDateTime fecha() const = 0;

protected:
    std::optional<instante> proximo_tic() const;
    /// Runs the timer that is due first.
    void da_tic();
    virtual void cola_cambiada() {}

private:
    friend class temporizador;
    std::vector<temporizador*>::const_iterator primero() const;

    std::vector<temporizador*> en_marcha;
};

/// A timer of a window. It starts off, and what its handler changes shows in the next frame.
class temporizador {
public:
    enum class ritmo { una_vez, repetido };

    temporizador(escena& dueña, milisegundos intervalo, ritmo cadencia, std::function<void()> al_tic);
    temporizador(const temporizador&) = delete;
    temporizador& operator=(const temporizador&) = delete;
    ~temporizador();

    /// A timer that is already running goes on undisturbed.
    void activa();
    void para();
    bool activo() const { return vencimiento.has_value(); }
    /// A running timer starts the new interval now.
    void cambia_intervalo(milisegundos nuevo);

private:
    friend class reloj;

    escena& dueña;
    reloj& tiempo;
    milisegundos intervalo;
    ritmo cadencia;
    std::function<void()> al_tic;
    std::optional<instante> vencimiento;
};

constexpr auto una_vez = temporizador::ritmo::una_vez;
constexpr auto repetido = temporizador::ritmo::repetido;

} // namespace zempa
