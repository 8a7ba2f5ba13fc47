/*
 * Puts off loading the sound library until a call needs it, then forwards to the speaker that its
 * factory makes. The first call to real() checks the library's ELF headers against the file's
 * size, resolves the factory and keeps the result in `cargado` for later calls. A failed check or
 * load puts a silent speaker there instead, and a message for the user in `averia`.
 */
#include "platform/qt/altavoz_diferido.h"

#include "platform/ficheros.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <cstring>
#include <elf.h>
#include <type_traits>

namespace zempa {

namespace {

// Fills `cargado` after a failure, so that callers need no null test and the load is not tried
// again.
class sin_altavoz : public altavoz {
public:
    bool hay_salida() override { return false; }
    void toca(const pista& /*sonido*/) override {}
    void calla() override {}
};

using cabecera = std::conditional_t<sizeof(void*) == 8, Elf64_Ehdr, Elf32_Ehdr>;
using segmento = std::conditional_t<sizeof(void*) == 8, Elf64_Phdr, Elf32_Phdr>;
constexpr unsigned char clase_propia = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char orden_propio = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB;

// Copies the bytes into a value of its own, so `donde` needs no alignment; a failed seek or a
// short read gives none.
template <class dato_t>
std::optional<dato_t> lee(QFile& fichero, quint64 donde)
{
    dato_t dato{};
    if (!fichero.seek(static_cast<qint64>(donde)) ||
        fichero.read(reinterpret_cast<char*>(&dato), sizeof(dato)) != sizeof(dato))
        return {};
    return dato;
}

/// The loader maps the file's pieces into memory, and reading a piece the file no longer holds kills the
/// program: every piece that the headers name must lie inside the file.
std::optional<QString> defecto_elf(QFile& fichero)
{
    const auto tamaño = static_cast<quint64>(fichero.size());
    const auto inicio = lee<cabecera>(fichero, 0);
    if (!inicio || std::memcmp(inicio->e_ident, ELFMAG, SELFMAG) != 0)
        return "it is not a library";
    // The loop below steps by sizeof(segmento), so the entry size that the file states must be the
    // same.
    if (inicio->e_ident[EI_CLASS] != clase_propia || inicio->e_ident[EI_DATA] != orden_propio ||
        inicio->e_type != ET_DYN || inicio->e_phentsize != sizeof(segmento))
        return "it is a library for another kind of computer";
    // Nine entries of 56 bytes from offset 64 end at 64 + 9 × 56 = 568: a file of 500 bytes is
    // refused, one of 568 passes.
    const auto fin_de = [](quint64 desde, quint64 cuantos, quint64 cada) { return desde + cuantos * cada; };
    if (fin_de(inicio->e_phoff, inicio->e_phnum, inicio->e_phentsize) > tamaño ||
        fin_de(inicio->e_shoff, inicio->e_shnum, inicio->e_shentsize) > tamaño)
        return QString("it is cut short at %1 bytes, before its headers end").arg(tamaño);
    for (quint64 i = 0; i < inicio->e_phnum; ++i) {
        const auto pieza = lee<segmento>(fichero, inicio->e_phoff + i * sizeof(segmento));
        if (!pieza)
            return QString("its header %1 cannot be read").arg(i);
        // Only PT_LOAD pieces are mapped. What counts is p_filesz, not p_memsz, whose excess is
        // zeroed memory that the file does not hold.
        if (pieza->p_type == PT_LOAD && fin_de(pieza->p_offset, 1, pieza->p_filesz) > tamaño)
            return QString("it is cut short at %1 bytes, before the %2 of its contents")
                .arg(tamaño)
                .arg(fin_de(pieza->p_offset, 1, pieza->p_filesz));
    }
    return {};
}

QString ruta_del_modulo()
{
    return QCoreApplication::applicationDirPath() + "/modulos/zempa_sonido.so";
}

} // namespace

std::optional<QString> defecto_del_modulo(const QString& ruta)
{
    const QFileInfo hallado(ruta);
    if (!hallado.exists())
        return "it is missing";
    if (!hallado.isFile())
        return "it is not a file";
    if (hallado.size() == 0)
        return "it is empty";
    QFile fichero(ruta);
    if (!fichero.open(QIODevice::ReadOnly))
        return "it cannot be read: " + fichero.errorString();
    return defecto_elf(fichero);
}

void altavoz_diferido::calla()
{
    // Does not go through real(): with nothing loaded there is no sound to stop.
    if (cargado)
        cargado->calla();
}

QString altavoz_diferido::averia_de_instalacion()
{
    // The attempt to load is what fills `averia`, so it comes first; the text stays empty if the
    // module loads.
    real();
    return averia;
}

altavoz& altavoz_diferido::real()
{
    if (cargado)
        return *cargado;
    const QString ruta = ruta_del_modulo();
    std::optional<QString> defecto = defecto_del_modulo(ruta);
    if (!defecto) {
        // The module stays loaded to the end of the program.
        QLibrary modulo(ruta);
        using fabrica = altavoz* (*)();
        // resolve() loads the library first, so null means a failed load or a missing symbol, and
        // errorString() tells which.
        if (const auto crea = reinterpret_cast<fabrica>(modulo.resolve("zempa_crea_altavoz")))
            cargado.reset(crea());
        else
            defecto = modulo.errorString();
    }
    if (defecto) {
        qWarning("The sound module %s cannot be used: %s.", qUtf8Printable(ruta), qUtf8Printable(*defecto));
        averia = QString(QFileInfo::exists(ruta)
                             ? "La instalación está incompleta: el módulo de sonido %1 está dañado."
                             : "La instalación está incompleta: falta el módulo de sonido %1.")
                     .arg(entre_comillas(ruta)) +
                 " El programa funcionará sin sonido.";
        cargado = std::make_unique<sin_altavoz>();
    }
    return *cargado;
}

} // namespace zempa
