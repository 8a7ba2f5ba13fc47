#pragma once

#include "platform/ventana.h"

#include <algorithm>
#include <deque>

// What tests put in the place of time, chance, the speaker and the desktop.

namespace zempa {

class reloj_virtual : public reloj {
public:
    instante ahora() const override { return pasado; }
    QDateTime fecha() const override { return inicio.addMSecs(pasado / 1ms); }

    void avanza(milisegundos tiempo)
    {
        const instante meta = pasado + tiempo;
        for (auto tic = proximo_tic(); tic && *tic <= meta; tic = proximo_tic()) {
            pasado = *tic;
            da_tic();
        }
        pasado = meta;
    }

    QDateTime inicio{{2026, 12, 21}, {9, 15, 2}};

private:
    instante pasado{};
};

/// Gives the scripted draws first, then those of a fixed seed.
class azar_guionado : public azar {
public:
    using azar::azar;

    /// Scripts the next unscripted `entero(n)` to give `k`.
    void saca(int k, int n) { guion.push_back((k - 0.5) / n); }

    double uniforme() override
    {
        if (guion.empty())
            return azar::uniforme();
        const double valor = guion.front();
        guion.pop_front();
        return valor;
    }

    std::deque<double> guion;
};

class altavoz_mudo : public altavoz {
public:
    bool hay_salida() override { return conectado; }
    QString averia_de_instalacion() override { return averia; }
    void toca(const pista& sonido) override { tocados << (actual = sonido.nombre); }
    void calla() override { actual.clear(); }

    bool conectado = true;
    QString averia;
    QStringList tocados;
    QString actual; ///< The last sound, until it is cut off.
};

class escritorio_falso : public escritorio {
public:
    QSize pantalla() const override { return pixeles; }
    int bits_de_color() const override { return bits; }

    void muestra(ventana& modal) override
    {
        ventana* const debajo = std::exchange(superior, &modal);
        modal.activa();
        if (al_mostrar)
            al_mostrar(modal);
        modal.cierra();
        superior = debajo;
        modal.al_cerrar();
    }

    bool avisa(const mensaje& aviso) override
    {
        mensajes << aviso.texto;
        if (al_avisar)
            al_avisar(aviso);
        return aviso.respuestas == mensaje::botones::aceptar || afirma;
    }

    std::optional<QString> elige_fichero(const dialogo_fichero& /*dialogo*/) override { return fichero; }
    void muestra_ayuda(const tema_ayuda& tema) override { ayudas.push_back(tema); }
    void abre_ajustes_pantalla() override { ++ajustes_abiertos; }
    void pita() override { ++pitidos; }
    void pon_icono(const QImage& /*icono*/) override {}
    bool terminando() const override { return false; }
    bool corre_otro_de_la_suite(const std::vector<ventana_principal>& principales) override
    {
        return marca_tomada || std::ranges::any_of(ventanas_ajenas, [&](const ventana_principal& vista) {
                   return std::ranges::find(principales, vista) != principales.end();
               });
    }

    QSize pixeles{800, 600};
    int bits = 24;
    /// Plays a modal window while it shows; it closes afterwards.
    std::function<void(ventana&)> al_mostrar;
    /// Looks at what is on view while a message shows, and may change `afirma` for it.
    std::function<void(const mensaje&)> al_avisar;
    bool afirma = false;                            ///< The answer to every question.
    std::optional<QString> fichero;                 ///< The answer to every file dialog.
    std::vector<ventana_principal> ventanas_ajenas; ///< Other programs' windows.
    bool marca_tomada = false;                      ///< Another program holds the suite's mark.

    ventana* superior = nullptr;
    QStringList mensajes;
    std::vector<tema_ayuda> ayudas;
    int ajustes_abiertos = 0;
    int pitidos = 0;
};

} // namespace zempa
