#pragma once

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zempa {

using cronometro = std::chrono::steady_clock;

/// Waits until the condition holds, however slow the machine; throws if it never does.
void espera_a(const QString& que, const std::function<bool()>& condicion);

/// A child process that never outlives its owner.
class proceso : public QProcess {
public:
    proceso(const QString& orden, const QStringList& argumentos, const QProcessEnvironment& entorno);
    ~proceso() override;

    void envia(int señal);
};

/// A desktop of one's own: an X server, a window manager and a sound server with a null sink.
/// It is worked from outside, with the real mouse and keyboard.
class pantalla_x {
public:
    struct fotograma {
        cronometro::time_point cuando;
        QRect zona;
    };

    explicit pantalla_x(QSize medida);
    ~pantalla_x();

    const QSize medida;
    QTemporaryDir casa;
    QProcessEnvironment entorno;
    std::optional<proceso> servidor_sonido;

    /// Waits until a window with that title has the focus; returns its inner area.
    QRect espera_ventana(const QString& titulo);
    /// True when the window manager has a window with that title, whether it has the focus or not.
    bool hay_ventana(const QString& titulo) const;

    /// Shows a window of another application, of that class and with that title, as the test's own.
    void muestra_ventana_ajena(const QString& clase, const QString& titulo);

    /// As the task bar would, for the window with that title.
    void pide_cierre(const QString& titulo);
    /// As its minimise box would, whatever the window asked of the window manager.
    void minimiza(const QString& titulo);

    void mueve(QPoint punto);
    void pulsa();
    void suelta();
    void clic(QPoint punto);
    /// By its X name, such as "Escape".
    void tecla(const QString& nombre, bool mayusculas = false);
    /// Letters, digits, spaces, full stops and double quotes.
    void escribe(const QString& texto);
    /// Ctrl+C in the window with the focus; returns the text that it has put on the clipboard.
    QString copia();

    QImage captura(const QRect& zona);
    QImage captura() { return captura({{}, medida}); }
    QRgb pixel(QPoint punto) { return captura({punto, QSize(1, 1)}).pixel(0, 0); }

    /// Forgets what has been drawn so far, and reports each drawing from now on.
    void vigila();
    /// The server tells what was drawn, but only once it has done with the program's requests, which can
    /// be milliseconds later; so for a short wait the time is when the screen itself was seen to change.
    std::optional<fotograma> proximo_fotograma(std::chrono::milliseconds plazo);

    /// Starts recording what the null sink plays, and returns when samples flow.
    std::unique_ptr<proceso> escucha();
    /// Reads what has been recorded since the last call; true when it is not silence.
    static bool suena(proceso& grabadora);

private:
    struct conexion;
    class memoria_de_pantalla;

    /// Sends the window manager that request about each window, as a pager would.
    void pide(const std::vector<unsigned long>& ventanas, const char* peticion, long dato);

    std::optional<proceso> servidor_x;
    std::optional<proceso> gestor;
    std::unique_ptr<conexion> x;
    QTemporaryDir carpeta_pantalla; ///< Where the server keeps the screen.
    std::unique_ptr<memoria_de_pantalla> memoria;
    bool copia_vieja = false; ///< The copy of the screen's memory is older than the last drawing reported.
    QPoint puntero;
    cronometro::time_point ultima_tecla;
};

} // namespace zempa
