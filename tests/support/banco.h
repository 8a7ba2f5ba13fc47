#pragma once

#include "platform/control_boton.h"
#include "programs/programas.h"
#include "shell/estado.h"
#include "tests/support/dobles.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

void PrintTo(const QString& texto, std::ostream* salida);
void PrintTo(const QRectF& rect, std::ostream* salida);

namespace zempa {

void PrintTo(const cuenta& total, std::ostream* salida);

/// A run of a program in virtual time, with a new template. A test plays a window through clicks and keys,
/// and looks at the scene, the sounds asked for and the stored row. A message that the test has not taken
/// with `mensajes()` fails it.
class banco {
public:
    explicit banco(programa tablas, QSize pantalla = {800, 600}, unsigned semilla = 1);
    ~banco();

    const programa datos;
    QTemporaryDir carpeta;        ///< Where the program writes.
    QTemporaryDir carpeta_sesion; ///< The user's folder for this login.
    reloj_virtual tiempo;
    azar_guionado suerte;
    altavoz_mudo audio;
    escritorio_falso mesa;
    recursos medios;
    entorno sistema;
    estado_programa estado;

    // The template, by the activity's number in the catalogue.
    sesiones tabla_de(int actividad);
    void ajusta(int actividad, const std::map<QString, int>& ajustes, int numero_sesion = 1);
    cuenta guardado(int actividad, int nivel, int numero_sesion = 1);

    /// Opens an activity, after storing those settings in session 1. An open one is closed first.
    ventana& abre(int actividad, const std::map<QString, int>& ajustes = {});
    ventana& abre(const zempa::actividad& ficha);
    /// As the window system would, whatever the window's state.
    void cierra();
    bool abierta() const { return mesa.superior != nullptr; }
    /// The window in front.
    ventana& actual() const;

    void teclea(tecla pulsada);
    void espera(milisegundos tiempo_virtual);
    void pulsa(QPointF punto);
    void mueve(QPointF punto);
    void suelta(QPointF punto);
    void clic(QPointF punto);
    void clic(const control& objeto) { clic(objeto.rect.center()); }
    /// Clicks the visible control with that tooltip.
    void boton(const QString& pista);
    /// F1, a click on each of those buttons, and F1 again if the toolbar still shows.
    void con_barra(const QStringList& pistas);

    /// The visible control with that tooltip, if any.
    control* busca(const QString& pista) const;
    /// The caption of the visible button with that tooltip.
    QString rotulo(const QString& pista) const;
    /// The visible controls of that kind, back to front.
    template <class control_t>
    std::vector<control_t*> visibles() const
    {
        std::vector<control_t*> hallados;
        for (control* c : actual().controles())
            if (auto* de_ese_tipo = dynamic_cast<control_t*>(c); de_ese_tipo && c->visible)
                hallados.push_back(de_ese_tipo);
        return hallados;
    }
    /// The window as it would be painted.
    QImage captura() const;
    /// Each returns those since the last call.
    QStringList sonidos() { return std::exchange(audio.tocados, {}); }
    QStringList mensajes() { return std::exchange(mesa.mensajes, {}); }

private:
    void recoge();

    std::unique_ptr<ventana> propia;
    bool pulsado = false;
};

/// Long runs are asked for with the environment variable ZEMPA_A_FONDO.
inline bool a_fondo()
{
    return qEnvironmentVariableIsSet("ZEMPA_A_FONDO");
}

/// How often a seeded test repeats: briefly, or at length.
inline int repeticiones(int pocas, int muchas)
{
    return a_fondo() ? muchas : pocas;
}

/// The resource that a picture came from, in lower case.
inline QString nombre_de(const QImage& imagen)
{
    return imagen.text("nombre");
}

} // namespace zempa
