/*
 * Checks what the activities have in common: their toolbar, help and Escape key, their silence
 * while stopped, and the fit of their figures on several screens. Tables give the values that
 * differ between activities, and one fixture opens them in turn, which closes the window before.
 * Activities are addressed by consecutive numbers from the catalogue.
 */
#include "tests/stimulation/estimulacion.h"

namespace zempa::prueba {

TEST(ventanas, cada_una_tiene_su_barra_su_ayuda_y_su_escape)
{
    const struct {
        int actividad;
        std::map<QString, int> ajustes;
        // The hints of the visible buttons in the order they are listed, so moving a button fails
        // the comparison too.
        QString botones;
        int niveles, ayuda;
        bool anuncia;
    } casos[] = {
        {conciencia, {}, "TAMAÑO DIFICULTAD CONTORNO PAUSA GRABAR AUMENTO AYUDA APLICAR", 4, 70, false},
        {fijacion, {}, "TAMAÑO DIFICULTAD CONTORNO PAUSA GRABAR AUMENTO AYUDA APLICAR", 3, 80, false},
        {cambio, {}, "TAMAÑO DIFICULTAD CONTORNO PAUSA AUMENTO AYUDA APLICAR ENSAYOS", 3, 90, false},
        {localiza, {}, "TAMAÑO DIFICULTAD PAUSA GRABAR AUMENTO AYUDA APLICAR ENSAYOS", 6, 100, true},
        {horizontal,
         {},
         "TAMAÑO DIFICULTAD CONTORNO PAUSA GRABAR AUMENTO AYUDA APLICAR ENSAYOS",
         5,
         110,
         true},
        {barras, {}, "TAMAÑO DIFICULTAD CONTORNO PAUSA GRABAR AUMENTO AYUDA APLICAR", 3, 120, false},
        {pelota,
         {},
         "TAMAÑO DIFICULTAD FORMA COLOR PAUSA GRABAR AUMENTO AYUDA APLICAR ENSAYOS",
         3,
         130,
         true},
        {designa, {}, "TAMAÑO DIFICULTAD CONTORNO PAUSA GRABAR AUMENTO AYUDA APLICAR ENSAYOS", 3, 140, true},
        {empareja,
         {{"estimulos", 24}},
         "DIFICULTAD CONTORNO PAUSA GRABAR AUMENTO AYUDA APLICAR ENSAYOS",
         4,
         150,
         true},
    };
    estimulacion b;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.actividad);
        b.abre(caso.actividad, caso.ajustes);
        b.teclea(tecla::f1);
        QStringList pistas;
        for (const control_boton* boton : b.visibles<control_boton>())
            pistas << boton->pista;
        EXPECT_EQ(pistas.join(' '), caso.botones);

        // The button is pressed after each check, and one extra round shows the wrap: three levels
        // read 1, 2, 3, 1.
        for (int nivel = 1; nivel <= caso.niveles + 1; ++nivel, b.boton("DIFICULTAD"))
            EXPECT_EQ(b.rotulo("DIFICULTAD").toInt(), (nivel - 1) % caso.niveles + 1);
        b.sonidos();
        // With its default settings the third activity has no such button, and pressing one that
        // is absent would fail the test.
        if (b.busca("GRABAR"))
            b.boton("GRABAR");
        EXPECT_EQ(b.sonidos().contains("grabando"), caso.anuncia);
        b.boton("AYUDA");
        EXPECT_EQ(b.mesa.ayudas.back().contexto, caso.ayuda);
        b.teclea(tecla::escape);
        // Escape leaves only the first activity open; opening the next one closes it.
        EXPECT_EQ(b.abierta(), caso.actividad == conciencia);
    }
}

TEST(ventanas, con_la_barra_o_la_pausa_un_clic_no_es_una_respuesta)
{
    estimulacion b;
    for (int actividad = conciencia; actividad <= empareja; ++actividad) {
        SCOPED_TRACE(actividad);
        b.abre(actividad);
        b.espera(10s);
        b.sonidos();
        std::vector<QPointF> estimulos;
        // The points are copied while the stimuli are in view, so the same places can be clicked
        // whatever is shown later.
        for (const control* estimulo : b.visibles<control>())
            estimulos.push_back(estimulo->rect.center());
        const QImage antes = b.captura();
        const auto pulsa_todos = [&] {
            for (const QPointF punto : estimulos)
                b.clic(punto);
            b.espera(5s);
        };

        b.teclea(tecla::f1);
        pulsa_todos();
        b.boton("PAUSA");
        // Hides the toolbar with the pause still on, so the second round tests the pause alone.
        b.teclea(tecla::f1);
        pulsa_todos();
        EXPECT_THAT(b.sonidos(), IsEmpty());
        // Equal pictures show that the toolbar is gone and that no click or timer changed the
        // stimuli.
        EXPECT_EQ(b.captura(), antes);
    }
}

TEST(ventanas, los_estimulos_caben_en_cualquier_pantalla_sin_pisarse)
{
    const std::map<int, std::vector<int>> cantidades{
        {cambio, {1, 2}}, {localiza, {2, 3, 4, 5, 6, 9}}, {empareja, {3, 4, 5, 6, 9, 24, 48, 108}}};
    for (const QSize pantalla : {QSize(800, 600), QSize(1280, 1024), QSize(1920, 1080), QSize(3440, 1440)}) {
        estimulacion b(pantalla);
        const auto comprueba = [&](int actividad, const std::map<QString, int>& ajustes) {
            // One twip of slack on each side absorbs rounding when figures are scaled to the
            // screen.
            const QRectF ventana = b.abre(actividad, ajustes).interior().adjusted(-1, -1, 1, 1);
            std::vector<QRectF> vistos;
            for (const control_forma* forma : b.formas()) {
                EXPECT_TRUE(ventana.contains(forma->rect)) << actividad << " at " << pantalla.width();
                // Figures that merely share an edge do not intersect, so they may touch.
                for (const QRectF& otro : vistos)
                    EXPECT_FALSE(otro.intersects(forma->rect)) << actividad << " at " << pantalla.width();
                vistos.push_back(forma->rect);
            }
            // The signed size compares with the int counts without a sign mismatch.
            return std::ssize(vistos);
        };
        // This activity is checked apart because it shows two figures without a setting for their
        // number.
        EXPECT_EQ(comprueba(designa, {{"dificultad", 2}}), 2);
        for (const auto& [actividad, lista] : cantidades)
            for (const int estimulos : lista)
                EXPECT_EQ(comprueba(actividad, {{"estimulos", estimulos}}), estimulos);
    }
}

} // namespace zempa::prueba
