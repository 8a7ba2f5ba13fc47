#pragma once

#include "platform/carpetas.h"
#include "platform/en_uso.h"
#include "platform/guardado.h"
#include "shell/sesiones.h"

#include <memory>
#include <optional>

namespace zempa {

enum class estado_plantilla { sin_plantilla, plantilla_sin_nombre, plantilla_con_nombre };

constexpr auto nombre_plantilla_inicial = "plant123.xtr";
constexpr auto nombre_copia_trabajo = "lurdo.dat";
/// Of the files of the open and save dialogs.
constexpr auto extension_plantillas = "ZEMPA";
/// The password of the default template, and of an installation that sets none.
constexpr auto clave_de_fabrica = "trube";

/// The installation's password: the environment variable ZEMPA_CLAVE_PLANTILLA, if it is not empty.
QString clave_plantilla();

/// A table that a file must hold, and the activity that works with it, by its title.
struct tabla_exigida {
    const tabla* forma;
    QString actividad;
};

/// The failure of a save to the template file itself, while the working copy is sound.
class fallo_al_guardar : public fallo {
public:
    explicit fallo_al_guardar(const fallo& causa) : fallo(causa.texto(), causa) {}
};

/// A save-back refused because the template's file is no longer the one this program opened or saved:
/// someone else has saved in it since. Trying again cannot help.
class plantilla_cambiada : public fallo {
public:
    explicit plantilla_cambiada(const QString& texto) : fallo(texto, false) {}
};

/// The template of the run. All work is done on a working copy, which is deleted with this object.
/// An operation that fails throws `fallo` and changes nothing.
class plantilla {
public:
    /// A file must hold `tablas`, as a use of the programs leaves them, to be accepted.
    plantilla(const carpetas& rutas, std::vector<tabla_exigida> tablas, QString clave = clave_plantilla());
    plantilla(const plantilla&) = delete;
    plantilla& operator=(const plantilla&) = delete;
    ~plantilla();

    estado_plantilla estado() const { return situacion; }
    bool cargada() const { return situacion != estado_plantilla::sin_plantilla; }
    /// The working copy holds work that no file has.
    bool sin_guardar() const { return situacion == estado_plantilla::plantilla_sin_nombre || atrasada; }
    /// The caption of the technician window and of the editor.
    QString titulo() const;

    void crea_plantilla();
    void carga_plantilla(const QString& ruta);
    void graba_plantilla(const QString& ruta);
    /// Brings the file of a named template up to date, unless it has changed on the disk since it was opened
    /// or saved here (`plantilla_cambiada`): what someone else saved there is not overwritten.
    void devuelve();

    /// Refuses a picture's file name that would destroy the template or one of the program's own.
    void protege(const QString& ruta) const;

    /// Only with a template; valid until the next one is created or loaded.
    sesiones abre_tabla(const tabla& forma);
    /// The next use opens the working copy afresh.
    void reabre() { conexion.reset(); }

    /// Told when another file had taken the place of the working copy, or when the copy had vanished and work
    /// has been lost.
    std::function<void(const QString&)> al_rehacer;

private:
    void examina(base_datos& candidata, const QString& nombre) const;
    /// The file `prueba`, as the file `nombre` would be.
    void examina(const QString& prueba, const QString& nombre) const;
    /// Returns what the file held.
    QByteArray adopta(const QString& origen);
    /// Makes the working copy of what `prepara` leaves in the trial copy `prueba`, which starts with
    /// `contenido`, and holds it. `que` says what fails.
    void instala(const QString& que, const QByteArray& contenido,
                 const std::function<void(const QString& prueba)>& prepara);
    /// A new file takes the group and the group's bits of `modelo`, if one is given.
    void guarda_en(const QString& ruta, bool de_vuelta, const QString& modelo);
    enum class estado_fichero { intacto, cambiado, ausente };
    /// The template's file, open or null when missing, against what this program last read or wrote there.
    estado_fichero como_esta(QFile* actual) const;
    /// Names whoever else has the file open.
    plantilla_cambiada cambiada() const;
    void recuerda(const QByteArray& contenido);
    void rechaza_reservados(const QString& verbo, const QString& ruta) const;
    /// Makes the working copy again, when it has gone or another file has taken its name: of what it held, or
    /// else of the template's file. Nothing of another file is used.
    void repone(bool sustituida);
    base_datos& base();
    /// How messages name the working copy, which the user never chose.
    QString la_copia() const;

    QString copia_trabajo;
    QString carpeta_programa;
    QString plantilla_inicial;
    std::vector<tabla_exigida> tablas;
    QString clave;

    estado_plantilla situacion = estado_plantilla::sin_plantilla;
    QString ruta_plantilla;
    bool atrasada = false; ///< The last save-back failed.
    /// What the template's file held when it was last read or written here, to tell a change from outside.
    qint64 tamaño_conocido = -1;
    QByteArray huella_conocida;
    std::optional<marca_de_uso> en_uso;
    std::optional<base_datos> conexion;
    /// The working copy as this program made it, which `conexion` has open.
    std::unique_ptr<fichero_retenido> retenida;
};

} // namespace zempa
