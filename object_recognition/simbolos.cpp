#include "object_recognition/simbolos.h"

#include "object_recognition/reglas_reconocimiento.h"

#include <array>

namespace zempa {

namespace {

constexpr int primer_conjunto = 2;

/// The colour modes: the solids' own colours, or a ramp from black to one colour.
constexpr std::array<std::optional<QRgb>, 6> tintes{std::nullopt,    color_blanco,    qRgb(255, 0, 0),
                                                    qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};

/// By the number of pictures. A small letter is that solid of the set; a capital is a distractor made from
/// it, and always comes with its small letter, so every solid shown is there unmirrored exactly once.
const std::map<int, QStringList> patrones_solidos{
    {3, {"ab", "ac", "ad", "bc", "bd", "dc", "Aa", "cC", "dD", "Bb"}},
    {4, {"abc", "dab", "cda", "bcd", "Ddb", "dAa", "acC", "cBb"}},
    {5, {"abcd", "bcda", "cdab", "dabc", "Bbcd", "bDda", "cdaC", "baAc"}},
    {6, {"Abcda", "bCdac", "cdaBb", "baDcd", "abcdA", "bcdaC", "cdabB", "badcD"}},
    {9, {"abcdABCD", "CDBAcdba", "BbDdAaCc", "dDcCbBaA"}},
};

} // namespace

simbolos::simbolos(const apertura& datos) : eleccion_unica(datos, reglas_reconocimiento(enmarcado::todas))
{
    pon_botones({
        boton_categorias("Categorías", categorias, dificultad),
        boton_inerte("apariencia", "APARIENCIA"),
        boton_ciclico("color", "COLOR", ruido, tintes.size()),
    });
}

void simbolos::al_aplicar()
{
    diana.oculta_zoom();
    coloca_estimulos();
}

void simbolos::al_elegir(int i)
{
    if (i == 0 || respuesta_bloqueada || (i == imagen_objetivo && imagen_acertada))
        return;
    imagen_acertada |= i == imagen_objetivo;
    juzga(i);
}

void simbolos::tras_acierto()
{
    respuesta_bloqueada = false;
    coloca_estimulos();
}

void simbolos::coloca_estimulos()
{
    if (pausa_activa)
        return;
    diana.dispone(tamaño);
    const std::vector<solido> opciones = sortea_opciones();
    solido buscado = suerte.elige(opciones);
    buscado.espejo = false;
    for (int i = 1; const solido& opcion : opciones) {
        diana[i] = imagen_de(opcion);
        if (opcion == buscado)
            imagen_objetivo = i;
        ++i;
    }
    diana[0] = diana[imagen_objetivo];
    diana.muestra_imagenes();
    imagen_acertada = false;

    // Every solid that the set can bring.
    std::vector<fuente_lamina> posibles;
    for (int conjunto = categorias; conjunto >= std::max(primer_conjunto, categorias - 1); --conjunto)
        for (const QChar letra : QString("abcd"))
            posibles.push_back(imagen_de({conjunto, letra}).fuente);
    diana.anticipa(std::move(posibles));
}

std::vector<simbolos::solido> simbolos::sortea_opciones()
{
    QStringList patrones = patrones_solidos.at(estimulos);
    // With four or five pictures, the first set is played without distractors.
    if (categorias == primer_conjunto && (estimulos == 4 || estimulos == 5))
        patrones.removeIf([](const QString& patron) { return !patron.isLower(); });

    const bool solo_espejos = categorias == primer_conjunto || estimulos == 3;
    std::vector<solido> opciones;
    for (const QChar letra : suerte.elige(patrones)) {
        if (letra.isLower())
            opciones.push_back({categorias, letra});
        else if (solo_espejos || suerte.entero(2) == 1)
            opciones.push_back({categorias, letra.toLower(), true});
        else
            opciones.push_back({categorias - 1, letra.toLower()});
    }
    return opciones;
}

lamina simbolos::imagen_de(const solido& figura) const
{
    lamina imagen = lamina::dibujo(QString("simb%1%2").arg(figura.conjunto).arg(figura.letra));
    imagen.fuente.suelo = gris_de_fondo;
    imagen.espejo = figura.espejo;
    if (const auto tinte = tintes.at(ruido - 1))
        imagen.fuente.colores = paleta_rampa(*tinte);
    return imagen;
}

} // namespace zempa
