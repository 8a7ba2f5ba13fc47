#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace zempa {

class ventana;

struct mensaje {
    enum class icono { ninguno, informacion, exclamacion, pregunta, critico };
    enum class botones { aceptar, aceptar_cancelar, si_no };

    QString texto;
    QString titulo;
    icono señal = icono::ninguno;
    botones respuestas = botones::aceptar;
    /// Enter answers Cancelar or No: where the other answer loses work.
    bool niega_por_defecto = false;
};

struct tema_ayuda {
    QString fichero; ///< Its name in the program folder, in any case.
    int contexto = 0;
    bool operator==(const tema_ayuda&) const = default;
};

/// A program's main window, as the desktop tells them apart: by the program that shows it and its title.
struct ventana_principal {
    QString programa;
    QString titulo;
    bool operator==(const ventana_principal&) const = default;
};

struct dialogo_fichero {
    enum class uso { abrir, guardar };

    uso proposito;
    QString titulo;
    QString filtro; ///< "Description|*.ext"
    tema_ayuda ayuda;
};

/// The window system: modal windows and the standard dialogs.
class escritorio {
public:
    virtual ~escritorio() = default;

    /// The real pixels of the screen in use.
    virtual QSize pantalla() const = 0;
    virtual int bits_de_color() const = 0;

    /// Shows the window modally: activates it once, and returns after its closing.
    virtual void muestra(ventana& modal) = 0;
    /// True for Aceptar and Sí.
    virtual bool avisa(const mensaje& aviso) = 0;
    /// The name is returned as typed. Empty when cancelled.
    virtual std::optional<QString> elige_fichero(const dialogo_fichero& dialogo) = 0;
    virtual void muestra_ayuda(const tema_ayuda& tema) = 0;
    virtual void abre_ajustes_pantalla() = 0;
    virtual void pita() = 0;
    /// True when a program of the suite already runs on this desktop, of any user: it holds the suite's mark
    /// on the desktop, or one of those windows shows. Otherwise this program holds the mark from now to its
    /// end.
    virtual bool corre_otro_de_la_suite(const std::vector<ventana_principal>& principales) = 0;
    /// For the windows shown from now on.
    virtual void pon_icono(const QImage& icono) = 0;

    /// True once the system has asked the program to end: windows close as soon as they open.
    virtual bool terminando() const = 0;
};

} // namespace zempa
