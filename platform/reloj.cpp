/*
 * Keeps the running timers in one list and fires them by due time. Starting a timer sets its due
 * time and lists it, stopping undoes both, and `da_tic` serves the earliest, so a timer has a due
 * time exactly while it is listed.
 */
#include "platform/reloj.h"

#include "platform/escena.h"

namespace zempa {

std::vector<temporizador*>::const_iterator reloj::primero() const
{
    return std::ranges::min_element(en_marcha, {}, &temporizador::vencimiento);
}

std::optional<instante> reloj::proximo_tic() const
{
    return en_marcha.empty() ? std::nullopt : (*primero())->vencimiento;
}

void reloj::da_tic()
{
    temporizador& vencido = **primero();
    if (vencido.cadencia == una_vez) {
        vencido.para();
    } else {
        // Keep the pace without drifting, but never make up for lost ticks with a burst.
        const instante siguiente = *vencido.vencimiento + vencido.intervalo;
        // With a 100 ms interval due at 1000, a tick served at 1030 leaves the next at 1100; one
        // served at 1250 puts it at 1350.
        vencido.vencimiento = siguiente > ahora() ? siguiente : ahora() + vencido.intervalo;
    }
    // The timer is already stopped or re-armed here, so the handler may restart or stop it and
    // that stands.
    vencido.al_tic();
    vencido.dueña.confirma();
}

temporizador::temporizador(escena& dueña, milisegundos intervalo, ritmo cadencia,
                           std::function<void()> al_tic)
    : dueña(dueña), tiempo(dueña.tiempo), intervalo(intervalo), cadencia(cadencia), al_tic(std::move(al_tic))
{
}

temporizador::~temporizador()
{
    para();
}

void temporizador::activa()
{
    if (activo())
        return;
    vencimiento = tiempo.ahora() + intervalo;
    tiempo.en_marcha.push_back(this);
    tiempo.cola_cambiada();
}

void temporizador::para()
{
    if (!activo())
        return;
    vencimiento.reset();
    std::erase(tiempo.en_marcha, this);
    tiempo.cola_cambiada();
}

void temporizador::cambia_intervalo(milisegundos nuevo)
{
    intervalo = nuevo;
    if (activo()) {
        para();
        activa();
    }
}

} // namespace zempa
