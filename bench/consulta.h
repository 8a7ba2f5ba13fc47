#pragma once

#include "bench/sondas.h"
#include "tests/real/usuario.h"

#include <thread>

namespace zempa {

constexpr QSize alta_definicion{1920, 1080};
constexpr double demora_aplicar = 1500;

/// The medians of the bare window, measured again before each group of every round.
inline struct cifras_suelo {
    double arranque = 0;
    double clic = 0;
    double memoria = 0;
} suelo;

inline vara de_clic(double limite = 16)
{
    return {"ms", limite, suelo.clic};
}

/// A program at the sub-menu of an activity, with the child's file loaded.
struct consulta : usuario {
    consulta(const programa& tablas, int actividad, const std::map<QString, int>& ajustes = {},
             int sesiones_mas = 0)
        : usuario(tablas, alta_definicion)
    {
        ajusta(actividad, ajustes);
        if (sesiones_mas > 0)
            con_tabla(actividad, [&](sesiones filas) {
                for (int i = 0; i < sesiones_mas; ++i) {
                    filas.añade();
                    filas.guarda_sesion(i + 2, {{1, {i % 20, 20}}});
                }
            });
        arranca();
        elige(actividad);
        if (datos.plantillas) {
            carga_plantilla();
            sale();
        }
        reposa(pantalla);
    }

    consulta& en_juego()
    {
        empieza();
        reposa(pantalla);
        return *this;
    }

    double clic_a_pixel(QPointF punto) { return hasta_dibujo(pantalla, prepara_clic(pantalla, en(punto))); }

    double tecla_a_pixel(const QString& nombre)
    {
        reposa(pantalla);
        return hasta_dibujo(pantalla, [&] { pantalla.tecla(nombre); });
    }

    accion prepara_aplicar(int boton, int total)
    {
        pantalla.tecla("F1");
        return prepara_clic(pantalla, boton_barra(boton, total));
    }

    /// The time that the trial after APLICAR takes beyond its fixed delay.
    double ensayo_tras_aplicar(int boton, int total)
    {
        const accion aplica = prepara_aplicar(boton, total);
        return hasta_dibujo(pantalla,
                            [&] {
                                aplica();
                                std::this_thread::sleep_for(1s);
                                pantalla.vigila();
                            }) -
               demora_aplicar;
    }

    void informa_memoria(const QString& que, double limite)
    {
        informa(que, {memoria_residente(*en_marcha)}, {"MB", limite, suelo.memoria});
    }

    /// Two hundred trials brought by F2, with the memory half way and at the end.
    void informa_ensayos(const QString& que)
    {
        muestras tiempos;
        for (const int total : {100, 200}) {
            while (std::ssize(tiempos) < total)
                tiempos.push_back(tecla_a_pixel("F2"));
            informa_memoria(QString("%1, resident after %2 trials").arg(que).arg(total), 100);
        }
        informa(que + ", new trial of nine", tiempos, de_clic(50));
    }

    /// The button is held; each move must bring a drawing.
    muestras arrastra(QPoint desde)
    {
        return repite(100, [&, paso = 0]() mutable {
            reposa(pantalla, 10ms);
            return hasta_dibujo(pantalla, [&] { pantalla.mueve(desde + QPoint(++paso % 10 * 3, 0)); });
        });
    }
};

} // namespace zempa
