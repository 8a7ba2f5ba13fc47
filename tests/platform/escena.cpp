/*
 * Checks windows and their controls: scaling, mouse events, outlines, transitions and work done on
 * another thread. Small windows defined here hold the controls, and the bench opens them, moves
 * the pointer, advances the clock and captures the screen. Positions are in design units, while
 * captures are in pixels. Changes to a control are confirmed before a still picture is captured or
 * painted, and the transition test calls revela directly on images without any window.
 */
#include "platform/control_boton.h"
#include "platform/control_forma.h"
#include "platform/control_imagen.h"
#include "platform/control_rotulo.h"
#include "tests/support/banco.h"

#include <QPainter>
#include <QPainterPath>

namespace zempa {
namespace {

using testing::ElementsAre;

/// A bare window with two overlapping shapes, which notes their events.
struct lienzo : ventana {
    explicit lienzo(const apertura& datos) : ventana(datos.estado.sistema)
    {
        // The rectangles share the square from 1500 to 3000, so a point such as (1600, 1600) lies
        // in both.
        prepara(abajo, "abajo", {0, 0, 3000, 3000});
        prepara(arriba, "arriba", {1500, 1500, 3000, 3000});
    }

    void prepara(control_forma& forma, const QString& nombre, const QRectF& rect)
    {
        forma.rect = rect;
        forma.visible = true;
        // The lambdas copy the name, because the parameter is gone when an event arrives, and
        // reach sucesos through this.
        forma.al_clic = [=, this] { sucesos << "clic " + nombre; };
        forma.al_mover = [=, this](const raton&) { sucesos << "mueve " + nombre; };
    }

    // Both shapes are built with their window before the constructor body runs, so prepara can
    // already use them.
    control_forma abajo{*this};
    control_forma arriba{*this};
    QStringList sucesos;
};

struct escena_de_prueba : testing::Test {
    banco b{zempa0()};
    // The order of these members matters: v is bound to the window that b opens from ficha, so
    // both must exist first.
    const actividad ficha{.fabrica = abre<lienzo>()};
    lienzo& v = dynamic_cast<lienzo&>(b.abre(ficha));
};

TEST(escala, toda_pantalla_contiene_la_de_diseño_y_la_iguala_en_un_sentido)
{
    // One pixel stands for the larger of 12000 / width and 9000 / height units. At 1280 x 1024
    // that is 9.375, so the height becomes 9600; at 1080 x 1920 it is 11.11, and the height 64000
    // / 3.
    const std::pair<QSize, QSizeF> casos[] = {{{800, 600}, {12000, 9000}},
                                              {{1920, 1080}, {16000, 9000}},
                                              {{1280, 1024}, {12000, 9600}},
                                              {{1080, 1920}, {12000, 64000 / 3.0}}};
    for (const auto& [pixeles, medida] : casos) {
        banco b(zempa0(), pixeles);
        EXPECT_EQ(ventana(b.sistema).interior(), QRectF({}, medida));
    }
}

TEST_F(escena_de_prueba, un_clic_es_pulsar_y_soltar_dentro_del_mismo_control)
{
    v.arriba.tipo = figura::estrella;
    // This point is in a corner of the rectangle that a star leaves empty, yet arriba gets the
    // click: the rectangle decides, not the outline.
    b.clic({1600, 1600});
    b.pulsa({100, 100});
    // Press and release fall on different shapes, so neither notes a click.
    b.suelta({4000, 4000});
    v.arriba.habilitado = false;
    // With arriba disabled, abajo lies under the same point and can take the click.
    b.clic({1600, 1600});
    v.pulsa({{100, 100}, boton_raton::otro});
    v.suelta({{100, 100}, boton_raton::otro});
    EXPECT_THAT(v.sucesos, ElementsAre("clic arriba", "clic abajo"));
}

TEST_F(escena_de_prueba, el_control_pulsado_retiene_el_puntero_aunque_se_oculte)
{
    b.pulsa({100, 100});
    v.abajo.visible = false;
    // The press keeps abajo as the receiver, though it is hidden and the pointer is now over
    // arriba.
    b.mueve({4000, 4000});
    // The release ends the hold without a click, because abajo is hidden. The next move goes to
    // arriba.
    b.suelta({100, 100});
    b.mueve({4000, 4000});
    EXPECT_THAT(v.sucesos, ElementsAre("mueve abajo", "mueve arriba"));
}

TEST_F(escena_de_prueba, el_contorno_queda_dentro_del_rectangulo_y_deja_hueco)
{
    v.abajo.visible = false;
    v.arriba.borde = 50;
    v.arriba.relleno = qRgb(255, 0, 0);
    for (const figura tipo : {figura::cuadrado, figura::circulo, figura::triangulo, figura::estrella}) {
        v.arriba.tipo = tipo;
        v.confirma();
        const QImage imagen = b.captura();
        // At 15 units to the pixel the rectangle covers pixels 100 to 299. This point, just below
        // its centre, is filled in all four figures.
        EXPECT_EQ(imagen.pixel(200, 215), qRgb(255, 0, 0));
        QRect blanco;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 400; ++x)
                if (qBlue(imagen.pixel(x, y)) > 0)
                    blanco |= QRect(x, y, 1, 1);
        EXPECT_TRUE(QRect(100, 100, 200, 200).contains(blanco));
        EXPECT_GE(blanco.width(), 198);
    }
}

TEST_F(escena_de_prueba, una_transicion_dura_su_tiempo_y_no_impide_el_clic)
{
    v.abajo.relleno = qRgb(255, 0, 0);
    v.abajo.presenta(efecto::hacia_la_derecha, 10);
    // After 250 ms the left half of the 200 pixels is uncovered: pixel 50 is red and pixel 150
    // still white.
    b.espera(250ms);
    EXPECT_EQ(b.captura().pixel(50, 50), qRgb(255, 0, 0));
    EXPECT_EQ(b.captura().pixel(150, 50), color_blanco);
    b.clic({100, 100});
    // The waits add up to 490 ms, when the effect still runs, and then to 520 ms, when it is over.
    // The click in between does not cut it short.
    b.espera(240ms);
    EXPECT_THAT(v.sucesos, ElementsAre("clic abajo"));
    EXPECT_TRUE(v.abajo.efecto_en_curso());
    b.espera(30ms);
    EXPECT_FALSE(v.abajo.efecto_en_curso());
    EXPECT_EQ(b.captura().pixel(199, 50), qRgb(255, 0, 0));
}

/// Two like buttons side by side, both hidden.
struct pareja : ventana {
    explicit pareja(const apertura& datos) : ventana(datos.estado.sistema)
    {
        for (const int i : {0, 1}) {
            botones[i].icono = sistema.medios.mapa_de_bits("volver");
            // The buttons have the same size and stand 6000 units apart, so they do not touch and
            // differ only in place.
            botones[i].rect = {i * 6000.0, 0, 5000, 3000};
        }
    }

    control_boton botones[2]{control_boton(*this), control_boton(*this)};
};

TEST(escena, un_control_preparado_mientras_se_oculta_se_ve_como_el_pintado_al_mostrarse)
{
    banco b(zempa0());
    auto& v = dynamic_cast<pareja&>(b.abre(actividad{.fabrica = abre<pareja>()}));
    // Only the first button is prepared, and while still hidden. The second is drawn when shown,
    // which gives the picture to compare with.
    v.prepara(v.botones[0]);
    for (control_boton& boton : v.botones)
        boton.visible = true;
    v.confirma();
    const QImage vista = b.captura();
    const QRect preparado = v.en_pixeles(v.botones[0].rect);
    const QRect pintado = v.en_pixeles(v.botones[1].rect);
    // Images of different sizes are never equal, so this tells a rounding difference in the
    // rectangles from a difference in the drawing.
    ASSERT_EQ(preparado.size(), pintado.size());
    EXPECT_EQ(vista.copy(preparado), vista.copy(pintado));
}

TEST(escena, lo_hecho_en_otro_hilo_cede_a_lo_cambiado_antes_de_pintarse)
{
    banco b(zempa0());
    const auto pinta = [](ventana& v) {
        v.confirma();
        // A new QImage has undefined contents, so the comparison relies on the window painting the
        // whole rectangle.
        QImage imagen(v.en_pixeles(v.interior()).size(), QImage::Format_RGB32);
        QPainter pintor(&imagen);
        v.pinta(pintor, imagen.rect());
        return imagen;
    };
    // The first change does nothing and so compares the plain result. The others change what is
    // shown, the size and the picture itself.
    const std::function<void(control_rotulo&, control_imagen&)> cambios[] = {
        [](control_rotulo&, control_imagen&) {},
        [](control_rotulo& r, control_imagen& i) {
            r.texto = "Otro texto";
            i.espejo = true;
        },
        [](control_rotulo& r, control_imagen& i) {
            r.rect.setWidth(2000);
            i.rect.setWidth(3000);
        },
        // A picture given after one still to come takes its place.
        [&](control_rotulo&, control_imagen& i) { i.carga(b.medios.mapa_de_bits("volver")); },
    };
    for (const auto& cambia : cambios) {
        ventana aparte(b.sistema);
        ventana aqui(b.sistema);
        control_rotulo rotulos[] = {control_rotulo(aparte), control_rotulo(aqui)};
        control_imagen imagenes[] = {control_imagen(aparte), control_imagen(aqui)};
        for (int i = 0; i < 2; ++i) {
            rotulos[i].texto = "Versión 1.1.35";
            rotulos[i].rect = {600, 600, 6000, 900};
            imagenes[i].rect = {0, 3000, 6000, 4500};
            rotulos[i].visible = imagenes[i].visible = true;
        }
        // The first window starts its work apart and the second does the same directly. The change
        // must come after both starts, since the test is about what replaces work already asked
        // for.
        rotulos[0].dibuja_aparte();
        imagenes[0].carga_aparte(b.medios.imagen_por_leer("pelum", tipo_recurso::jpg, {}));
        imagenes[1].carga(b.medios.imagen("pelum", tipo_recurso::jpg));
        for (int i = 0; i < 2; ++i)
            cambia(rotulos[i], imagenes[i]);
        EXPECT_EQ(pinta(aparte), pinta(aqui));
    }
}

TEST(transiciones, todas_avanzan_hasta_el_final_sin_que_un_pixel_vuelva_atras)
{
    QImage destino(160, 120, QImage::Format_ARGB32_Premultiplied);
    destino.fill(Qt::white);
    QPainterPath silueta;
    silueta.addRoundedRect(destino.rect(), 20, 20);
    const int total = destino.width() * destino.height();

    for (int numero = 0; numero < numero_de_efectos; ++numero) {
        SCOPED_TRACE(numero);
        QImage cuadro = destino.copy();
        cuadro.fill(Qt::transparent);
        // One count of fully white pixels is kept for each step, so index 4 is the step at one
        // half.
        std::vector<int> descubiertos;
        for (int paso = 1; paso <= 10; ++paso) {
            const QImage antes = cuadro.copy();
            revela(cuadro, destino, static_cast<efecto>(numero), paso / 10.0, silueta);
            // emplace_back adds a zero and returns a reference to it. The next one may move the
            // elements, so the reference must not outlive this pass.
            int& blancos = descubiertos.emplace_back();
            for (int i = 0; i < total; ++i) {
                const QPoint punto(i % cuadro.width(), i / cuadro.width());
                // Pixels compare as whole numbers with alpha in the top byte, so going from
                // transparent to white can only raise them.
                ASSERT_GE(cuadro.pixel(punto), antes.pixel(punto));
                blancos += cuadro.pixel(punto) == color_blanco ? 1 : 0;
            }
        }
        // The rounded corners leave out about 343 of the 19200 pixels, and 0.97 leaves room for
        // them.
        EXPECT_GT(descubiertos.back(), 0.97 * total);
        // Halfway, between 1920 and 17280 pixels must be white. Effects 0 and 51 are held only to
        // the other checks.
        if (numero != 0 && numero != 51) {
            EXPECT_GT(descubiertos[4], 0.1 * total);
            EXPECT_LT(descubiertos[4], 0.9 * total);
        }
    }
}

} // namespace
} // namespace zempa
