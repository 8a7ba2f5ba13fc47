// Holds the package's copyright file to the machine-readable format, so that the system's tools find the
// author and the licence of every work that went into the programs.
#include "media/tool/ficheros.h"
#include "media/tool/rutas.h"

#include <gtest/gtest.h>
#include <map>
#include <span>

namespace {

using parrafo = std::map<QString, QString>;

// "Field: value" lines, each followed by the lines that continue it, which start with a space.
std::vector<parrafo> lee_parrafos(const QString& texto)
{
    std::vector<parrafo> parrafos;
    for (const QString& bloque : texto.split("\n\n")) {
        parrafo p;
        QString campo;
        for (const QString& linea : bloque.split('\n', Qt::SkipEmptyParts)) {
            SCOPED_TRACE(qPrintable(linea));
            if (linea.startsWith(' ')) {
                EXPECT_FALSE(campo.isEmpty()) << "continues no field";
                EXPECT_FALSE(linea.trimmed().isEmpty()) << "an empty line within a field is written \" .\"";
                p[campo] += '\n' + linea.mid(1);
                continue;
            }
            campo = linea.section(':', 0, 0);
            EXPECT_TRUE(linea.startsWith(campo + ": ") && !campo.contains(' ')) << "is not \"Field: value\"";
            EXPECT_FALSE(p.contains(campo)) << "repeats its field";
            p[campo] = linea.section(": ", 1);
        }
        EXPECT_FALSE(p.empty()) << "an empty paragraph";
        parrafos.push_back(p);
    }
    return parrafos;
}

TEST(creditos, el_fichero_de_derechos_da_autor_y_licencia_legibles_a_cada_obra)
{
    QString texto = QString::fromUtf8(media::lee(media::rutas::salida + "/copyright"));
    ASSERT_TRUE(texto.endsWith('\n'));
    texto.chop(1);
    const std::vector<parrafo> parrafos = lee_parrafos(texto);
    ASSERT_GT(parrafos.size(), 2);
    EXPECT_EQ(parrafos[0].at("Format"), "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/");

    std::map<QString, int> textos;
    std::vector<QString> pedidas;
    for (const parrafo& p : std::span(parrafos).subspan(1)) {
        const QString licencia = p.contains("License") ? p.at("License") : "";
        EXPECT_FALSE(licencia.isEmpty());
        if (!p.contains("Files")) {
            EXPECT_TRUE(licencia.contains('\n')) << qPrintable(licencia) << " has no text";
            ++textos[licencia.section('\n', 0, 0)];
            continue;
        }
        EXPECT_FALSE(p.at("Files").isEmpty());
        EXPECT_TRUE(p.contains("Copyright") && !p.at("Copyright").isEmpty()) << qPrintable(p.at("Files"));
        if (!licencia.contains('\n'))
            pedidas.push_back(licencia);
    }
    ASSERT_FALSE(pedidas.empty());
    for (const QString& licencia : pedidas)
        EXPECT_EQ(textos[licencia], 1) << qPrintable(licencia) << " is stated once";
}

} // namespace
