#pragma once

#include "platform/fallo.h"

#include <QByteArray>
#include <QFile>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <vector>

namespace zempa {

struct carpetas {
    QString programa; ///< Holds the program and the files that come with it.
    QString trabajo;  ///< Where the program writes: `programa`, or the user's data folder if it cannot.
    /// The user's folder for this desktop, the same for every program started on it. Its lock makes it.
    QString sesion_usuario;
    QString propia; ///< The user's own data folder, where the program writes when `programa` is not for it.
};

/// An installed copy, or one in a folder that is another user's or that others may write in, writes nothing
/// into its own folder.
carpetas busca_carpetas(const QString& programa, const QString& sesion);
/// Makes the user's own data folder, for the user alone, if it is missing.
void prepara_carpeta_propia(const QString& carpeta);

/// The start of a hidden name that the programs give a file of their own beside the file so named:
/// ".zempa-<12 hex digits>.". It is short, as the file's own name may already be as long as a name can be.
QString prefijo_oculto(const QString& nombre);
/// "«<ruta>»", as messages name a file that the user chose.
QString entre_comillas(const QString& ruta);
/// "No se puede <verbo> «<ruta>»: <causa>."
fallo fallo_de_fichero(const QString& verbo, const QString& ruta, const QString& causa,
                       bool remediable = true);
/// "No se puede <verbo> <que>: <causa>.", where `que` says what, in the message's own words.
fallo fallo_con(const QString& verbo, const QString& que, const fallo& causa);
/// The cause of the system call that has just failed, in Spanish.
QString causa_del_sistema();

/// The mode of every file that the programs create: they hold a child's data.
constexpr QFile::Permissions solo_el_dueño = QFile::ReadOwner | QFile::WriteOwner;

/// Throws `fallo`.
QByteArray lee_fichero(const QString& ruta);
/// The whole of a file that has just been opened for reading; `ruta` names it in the failure. Throws `fallo`.
QByteArray lee_fichero(QFile& abierto, const QString& ruta);
/// Who has a file that is replaced.
enum class destino {
    /// One that the user chose: it is written through a link, and keeps its mode, its group and, where the
    /// user may set it, its owner.
    elegido,
    /// One of the programs' own: a link, pipe or device in its place is replaced, never followed, and the
    /// file is `solo_el_dueño`.
    propio,
};
/// A look at the file that a save is about to replace, while no other program of the suite can replace it:
/// `actual` is that file, open for reading, or null when there is none. False leaves it as it is.
using antes_de_guardar = std::function<bool(QFile* actual)>;
/// Atomic and flushed: whatever happens, the file is the old one or the new one. A new file is
/// `solo_el_dueño`. Saves of one file by programs of the suite, on this computer or on others that share its
/// folder, go one after another, each from its `mira` to its replacing of the file; none waits on a name
/// that a crash has left. Throws `fallo`.
void escribe_fichero(const QString& ruta, const QByteArray& contenido, destino de = destino::elegido,
                     const antes_de_guardar& mira = {});
/// Creates a new file for its owner alone, whatever the umask, holding `contenido`. False, and nothing done,
/// when anything has that name already: a link is never followed. Throws `fallo` for other failures.
bool crea_fichero_propio(const QString& ruta, const QByteArray& contenido);
/// Opens one of the programs' own files for writing, creating it `solo_el_dueño` if it is missing: never
/// through a link, nor into a pipe, device or folder. Such a thing in its place, or another user's file, is
/// removed first, but a folder stays. Throws `fallo`, which says what is there.
void abre_propio(QFile& fichero, QIODevice::OpenMode modo);

/// True also through links, and for a file that does not exist yet.
bool mismo_fichero(const QString& una, const QString& otra);
/// Tells whether a path still leads to the file that was found there: a file that is deleted or replaced
/// from outside the program gets another, and so does a link put in its place. Empty when nothing is there.
std::optional<QString> identidad_de(const QString& ruta);
/// True when a plain file has that name: not a link, folder, pipe or device.
bool es_fichero_regular(const QString& ruta);

/// A plain file held open, so that what it holds can still be read once its name has been removed or given
/// to another file.
class fichero_retenido {
public:
    /// The plain file that has that name now, never through a link. Throws `fallo`, with the cause alone.
    explicit fichero_retenido(const QString& ruta);
    fichero_retenido(const fichero_retenido&) = delete;
    fichero_retenido& operator=(const fichero_retenido&) = delete;
    ~fichero_retenido();

    /// What `identidad_de` gives for its name, while the name is the file's.
    const QString& identidad() const { return su_identidad; }
    /// All that it holds now. Throws `fallo`, with the cause alone.
    QByteArray lee() const;

private:
    const int descriptor;
    QString su_identidad;
};

/// The file, or folder, lies in that folder or in one below it, also through links.
bool dentro_de(const QString& ruta, const QString& carpeta);

/// The processes of this computer that hold a `cerrojo` on that file, also another user's: those of other
/// computers are not known. Unknown when the system does not tell.
std::optional<std::vector<qint64>> retenedores(const QString& ruta);

/// A lock that only a living process holds: the system lets it go when its process ends, however it ends,
/// and one that is left behind is removed. Its file is for its owner alone, and is held before it has the
/// lock's name, so that of programs that take it at the same instant one alone has it.
class cerrojo {
public:
    enum class resultado {
        tomado,
        /// A living program of this user holds it.
        ocupado,
        /// It cannot be had there: it cannot be made, what has its name cannot be removed, or another user's
        /// program holds it.
        imposible,
    };
    /// A folder of the lock's own is made for the user alone when it is missing, and goes with the last
    /// program that leaves it.
    enum class carpeta { ajena, suya };

    explicit cerrojo(QString ruta, carpeta de = carpeta::ajena) : ruta(std::move(ruta)), de(de) {}
    cerrojo(const cerrojo&) = delete;
    cerrojo& operator=(const cerrojo&) = delete;
    /// Removes the file, if it is held.
    ~cerrojo();

    resultado toma();
    /// Before `toma`: whoever may read `fichero` may read the lock's file too, and so tell whether it is
    /// held, also from another computer. For a lock whose file holds nothing but who holds it.
    void legible_como(const QString& fichero);

private:
    /// Empty when its folder has gone in the meantime.
    std::optional<resultado> un_intento();
    /// On a disk without links the file stays at the lock's name, and is taken there.
    resultado toma_en_su_sitio();

    QString ruta;
    carpeta de;
    int descriptor = -1;
    bool en_su_sitio = false;
    mode_t modo = S_IRUSR | S_IWUSR;
    gid_t grupo = static_cast<gid_t>(-1);
};

} // namespace zempa
