// Holds the package's copyright file to the machine-readable format, so that the system's tools find the
// author and the licence of every work that went into the programs, and the metainfo to the same licences.
#include "media/tool/creditos.h"
#include "media/tool/ficheros.h"
#include "media/tool/rutas.h"

#include <QRegularExpression>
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

// The licences that a License field joins with "and", each a licence or a choice of licences ("A or B").
QStringList conjuntas(const QString& licencias)
{
    return licencias.split(QRegularExpression(",? and "));
}

std::vector<parrafo> lee_copyright()
{
    QString texto = QString::fromUtf8(media::lee(media::rutas::salida + "/copyright"));
    EXPECT_TRUE(texto.endsWith('\n'));
    texto.chop(1);
    return lee_parrafos(texto);
}

TEST(creditos, el_fichero_de_derechos_da_autor_y_licencia_legibles_a_cada_obra)
{
    const std::vector<parrafo> parrafos = lee_copyright();
    ASSERT_GT(parrafos.size(), 2);
    EXPECT_EQ(parrafos[0].at("Format"), "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/");
    // The programs' own licence is the package's, and that of every file that no later paragraph names.
    ASSERT_TRUE(parrafos[0].contains("License") && parrafos[1].contains("Files") &&
                parrafos[1].contains("License"));
    EXPECT_EQ(parrafos[0].at("License"), "GPL-3+");
    EXPECT_EQ(parrafos[1].at("Files"), "*");
    EXPECT_EQ(parrafos[1].at("License"), "GPL-3+");

    std::map<QString, int> textos;
    std::vector<QString> pedidas{parrafos[0].at("License")};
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
            for (const QString& conjunta : conjuntas(licencia))
                for (const QString& una : conjunta.split(" or "))
                    pedidas.push_back(una);
    }
    ASSERT_FALSE(pedidas.empty());
    for (const QString& licencia : pedidas)
        EXPECT_EQ(textos[licencia], 1) << qPrintable(licencia) << " is stated once";
}

// Software centres show the licences that the metainfo gives: every one that the copyright file gives a file,
// and no other.
TEST(creditos, la_ficha_de_los_centros_de_software_da_las_licencias_del_fichero_de_derechos)
{
    QStringList del_fichero;
    for (const parrafo& p : lee_copyright())
        if (p.contains("Files"))
            for (const QString& conjunta : conjuntas(p.at("License")))
                if (!del_fichero.contains(conjunta))
                    del_fichero += conjunta;

    const QString ficha =
        QString::fromUtf8(media::lee(media::rutas::proyecto + "/packaging/zempa.metainfo.xml.in"));
    const QRegularExpressionMatch expresion =
        QRegularExpression("<project_license>([^<]*)</project_license>").match(ficha);
    ASSERT_TRUE(expresion.hasMatch());
    const std::map<QString, QString> licencias = media::licencias();
    QStringList de_la_ficha;
    for (const QString& conjunta : expresion.captured(1).split(" AND ")) {
        QStringList eleccion;
        for (const QString& nombre :
             QString(conjunta).remove(QRegularExpression("^\\(|\\)$")).split(" OR ")) {
            const auto licencia = licencias.find(nombre);
            eleccion += licencia == licencias.end() ? nombre + " (not in media/licences.txt)"
                                                    : licencia->second.section('\n', 0, 0).section(": ", 1);
        }
        de_la_ficha += eleccion.join(" or ");
    }
    del_fichero.sort();
    de_la_ficha.sort();
    EXPECT_EQ(de_la_ficha.join(", ").toStdString(), del_fichero.join(", ").toStdString());
}

} // namespace
