/*
 * Follows a target that crosses the window between four corner figures, and drags it to the
 * corners to change the scene. A scene takes four draws and a new crossing two, all to be scripted
 * before the step that uses them. The places checked come from the speed: 300 twips every 500 ms
 * at the first difficulty, 500 every 100 ms at the second.
 */
#include "tests/review_games/juego.h"

namespace zempa {
namespace {

using testing::ElementsAre;

struct espacio : juego {
    /// Scripts the axis and the side of the next target.
    void saca_travesia(int eje, int lado)
    {
        // Axis 1 is vertical and 2 horizontal; side 1 starts at the top or the left, 2 at the
        // bottom or the right.
        suerte.saca(eje, 2);
        suerte.saca(lado, 2);
    }
    // The draws are used in this order: background, arrangement, axis and side. The first two
    // count from 0 here, so background 2 is scripted as 3 out of 7 and shows "space2".
    void saca_escena(int fondo, int disposicion, int eje = 1, int lado = 1)
    {
        suerte.saca(fondo + 1, 7);
        suerte.saca(disposicion + 1, 4);
        saca_travesia(eje, lado);
    }
    control_imagen& blanco() const { return *imagenes().back(); }
    QPointF lugar() const { return blanco().rect.topLeft(); }
    void lleva(QPointF esquina)
    {
        const QPointF meta = esquina + blanco().rect.center() - lugar();
        // Pressed in the middle of the part inside the window, since a target on its way out may
        // have its centre beyond the edge.
        pulsa(blanco().rect.intersected(actual().interior()).center());
        mueve(meta);
        suelta(meta);
    }
};

TEST_F(espacio, el_blanco_es_de_la_disposicion_mostrada_y_aplicar_cambia_las_figuras)
{
    const QStringList escenas[]{{"space0", "ovni_g", "ovni_y", "ovni_b", "ovni_r", "marci_g"},
                                {"space2", "ovni_r", "ovni_b", "ovni_g", "ovni_y", "marci_y"},
                                {"space4", "ovni_y", "ovni_g", "ovni_r", "ovni_b", "marci_b"},
                                {"space6", "ovni_b", "ovni_r", "ovni_y", "ovni_g", "marci_r"}};
    for (int i = 0; i < 4; ++i) {
        saca_escena(2 * i, i);
        abre(juego_marcianos);
        EXPECT_EQ(nombres(), escenas[i]);
    }
    con_barra({"TAMAÑO", "APARIENCIA", "APLICAR"});
    // Scripted after the bar is used and before the wait, because the new scene is drawn during
    // it.
    saca_escena(1, 1);
    espera(1500ms);
    EXPECT_THAT(nombres(), ElementsAre("space1", "nave3", "nave2", "ovni_g", "nave1", "nave1"));
    EXPECT_EQ(imagenes()[2]->rect, QRectF(0, 7000, 2000, 2000));
    EXPECT_EQ(imagenes()[3]->rect, QRectF(10000, 0, 2000, 2000));
    EXPECT_EQ(blanco().rect, QRectF(5500, 0, 1000, 1000));
}

TEST_F(espacio, el_blanco_mira_adelante_y_si_escapa_sale_otro_en_la_misma_escena)
{
    const struct {
        int eje, lado, giros;
        bool espejo;
        QPointF principio, fin;
        int pasos;
    } travesias[]{{1, 1, 1, false, {5250, 0}, {5250, 9000}, 30},
                  {1, 2, 3, false, {5250, 7500}, {5250, 0}, 25},
                  {2, 1, 0, true, {0, 3750}, {12000, 3750}, 40},
                  {2, 2, 0, false, {10500, 3750}, {0, 3750}, 35}};
    saca_escena(0, 2);
    abre(juego_marcianos);
    const QStringList escena = nombres();
    // Thirty steps of 300 take the first target to 9000, the lower edge. The next step brings
    // another, so its crossing is scripted just before.
    espera(30 * 500ms);
    for (const auto& caso : travesias) {
        saca_travesia(caso.eje, caso.lado);
        espera(500ms);
        EXPECT_EQ(lugar(), caso.principio);
        EXPECT_EQ(blanco().giros, caso.giros);
        EXPECT_EQ(blanco().espejo, caso.espejo);
        // Going down or right it has to leave the window whole, 12000 / 300 = 40 steps. Going up
        // or left it ends on reaching 0, 10500 / 300 = 35 steps.
        espera(caso.pasos * 500ms);
        EXPECT_EQ(lugar(), caso.fin);
    }
    EXPECT_EQ(nombres(), escena);
    espera(5min);
    EXPECT_THAT(sonidos(), ElementsAre("fondo"));
}

TEST_F(espacio, cualquier_esquina_cambia_la_escena_y_fuera_de_ellas_el_blanco_se_queda)
{
    saca_escena(0, 0);
    abre(juego_marcianos);
    // Corners are reached from 1 to 750 and from 9750 across, or 6750 down, and both coordinates
    // must fit. Each place here misses by one twip or lies on the border itself.
    for (const QPointF fuera :
         {QPointF(0, 1), {1, 0}, {751, 750}, {750, 751}, {9749, 6750}, {9750, 6749}, {5000, 1}}) {
        lleva(fuera);
        // Four steps would have moved it 1200 twips if it still travelled.
        espera(2s);
        EXPECT_EQ(lugar(), fuera);
    }
    int fondo = 0;
    for (const QPointF dentro : {QPointF(750, 750), {1, 6750}, {9750, 1}, {11999, 8999}}) {
        saca_escena(++fondo, 0);
        lleva(dentro);
        espera(500ms);
        EXPECT_EQ(nombres().front(), QString("space%1").arg(fondo));
        // One step of 300 down from (5250, 0), where the new scene starts it.
        EXPECT_EQ(lugar(), QPointF(5250, 300));
    }
    EXPECT_THAT(sonidos(), ElementsAre("fondo"));
}

TEST_F(espacio, un_tamano_sin_aplicar_mide_ya_las_zonas_y_las_figuras_en_la_escena_siguiente)
{
    saca_escena(0, 0);
    abre(juego_marcianos);
    con_barra({"TAMAÑO", "TAMAÑO", "TAMAÑO"});
    lleva({750, 750});
    EXPECT_EQ(lugar(), QPointF(750, 750))
        << "within the zone of the large pictures shown, not of the new size";
    EXPECT_EQ(blanco().rect.width(), 1500);

    saca_escena(1, 0);
    // A quarter of the new corner figures, 500 / 4, as 750 is of those 3000 wide.
    lleva({125, 125});
    EXPECT_EQ(nombres().front(), "space1");
    EXPECT_EQ(imagenes()[1]->rect, QRectF(0, 0, 500, 500));
    EXPECT_EQ(blanco().rect.width(), 250);
}

TEST_F(espacio, la_barra_detiene_el_blanco_y_ocultarla_con_f1_arma_el_arrastre)
{
    saca_escena(0, 0);
    abre(juego_marcianos);
    teclea(tecla::f1);
    boton("DIFICULTAD");
    espera(2s);
    teclea(tecla::f1);
    espera(300ms);
    // Three steps of 500: the new difficulty counts without being applied, and the two seconds
    // with the bar shown do not.
    EXPECT_EQ(lugar(), QPointF(5250, 1500));
    // No press is needed after F1. The target is centred on the pointer, so 6100 - 750 = 5350, and
    // 1234.5 down comes out as 1234.
    mueve({6100, 1984.5});
    EXPECT_EQ(lugar(), QPointF(5350, 1234));

    con_barra({"PAUSA", "APLICAR"});
    saca_escena(0, 0);
    espera(1500ms);
    lleva({3000, 3000});
    espera(100ms);
    EXPECT_EQ(lugar(), QPointF(5250, 500)) << "in a pause it travels, and cannot be caught";
}

} // namespace
} // namespace zempa
