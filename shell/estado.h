#pragma once

#include "shell/plantilla.h"
#include "shell/programa.h"

#include <any>
#include <typeindex>

namespace zempa {

/// All that lasts for one run of a program. Its end deletes the temporary files and the working copy.
class estado_programa {
public:
    estado_programa(const programa& datos, entorno& sistema);
    ~estado_programa();

    const programa& datos;
    entorno& sistema;
    plantilla plantilla_actual;
    /// The session that the editor showed last; 0 until then, which means the first.
    int sesion_actual = 0;
    bool mostrar_puntero = false;

    /// What a kind of window keeps between its openings; it starts with its default values.
    template <class memoria_t>
    memoria_t& memoria()
    {
        return std::any_cast<memoria_t&>(memorias.try_emplace(typeid(memoria_t), memoria_t{}).first->second);
    }

    /// A message box with the program's title. True for Aceptar and Sí.
    bool avisa(const QString& texto, mensaje::icono señal = mensaje::icono::exclamacion,
               mensaje::botones respuestas = mensaje::botones::aceptar) const;
    /// Runs the action and reports its `fallo`, if any. True when it worked.
    bool intenta(const std::function<void()>& accion) const;
    /// True with a template; else it says that there is none.
    bool exige_plantilla() const;
    /// Brings the file of a named template up to date. A failure is reported, with the offer to try again
    /// where that can help, or to save the work under another name where the file has changed.
    void devuelve_plantilla();

    /// The open or save dialog of templates.
    std::optional<QString> pide_plantilla(dialogo_fichero::uso proposito, const QString& titulo) const;
    /// GRABAR: the work goes to the file that the user chooses. True when it was saved.
    bool graba_como();

    /// Shows the activity's window until it closes, then saves its results in the template file.
    void empieza_actividad(const actividad& ficha);

private:
    std::map<std::type_index, std::any> memorias;
};

} // namespace zempa
