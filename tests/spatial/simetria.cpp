/*
 * Plays the symmetry activity, in which a click on the half changes its state and a click on the
 * model gives the answer. The tests compare the two captured pictures to know whether the state is
 * right, without asking the program. A right answer brings the next figure; a wrong one shows the
 * correct half or leaves a cross, depending on the feedback setting. Layout settings changed
 * midway apply from the next layout on.
 */
#include "platform/control_imagen.h"
#include "tests/support/banco.h"

using namespace zempa;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int simetria = 2;

struct mesa_simetria : banco {
    explicit mesa_simetria(QSize pantalla = {800, 600}) : banco(zempa3(), pantalla) {}

    // Looked up again at each call, so that after a new layout the tests read the pictures now on
    // screen.
    control_imagen& modelo() const { return *visibles<control_imagen>().at(1); }
    control_imagen& mitad() const { return *visibles<control_imagen>().at(2); }
    QString figura() const { return nombre_de(modelo().contenido); }
    QImage vista(const control& c) const { return captura().copy(actual().en_pixeles(c.rect)); }

    /// Judged by the pixels, as the child would.
    bool se_ve_simetrica() const
    {
        // Equal tops mean that the halves stand side by side and mirror left to right; otherwise
        // one is above the other and they mirror top to bottom.
        const bool lado_a_lado = modelo().rect.top() == mitad().rect.top();
        return vista(modelo()) == vista(mitad()).mirrored(lado_a_lado, !lado_a_lado);
    }

    void resuelve()
    {
        // Seven of the eight states are wrong, so seven clicks reach the right one from any start.
        // The answer is given even if none matched.
        for (int i = 0; i < 7 && !se_ve_simetrica(); ++i)
            clic(mitad());
        clic(modelo());
    }
};

TEST(simetria, only_the_state_that_looks_symmetric_is_right_and_the_others_are_reflected)
{
    for (const int orientacion : {1, 2}) {
        SCOPED_TRACE(orientacion);
        mesa_simetria b;
        // Starts at the first of the seven wrong states, so that the loop meets them all in order.
        b.suerte.saca(1, 7);
        b.abre(simetria, {{"orientacion", orientacion}, {"feedback", 2}});
        b.con_barra({"GRABAR"});
        const QImage modelo = b.vista(b.modelo());
        for (int estado = 1; estado <= 7; ++estado) {
            EXPECT_FALSE(b.se_ve_simetrica());
            b.sonidos();
            b.clic(b.modelo());
            // The wrong answer has put the correct half on show; the click on the half then moves
            // on to the next wrong state.
            EXPECT_TRUE(b.se_ve_simetrica());
            b.clic(b.mitad());
            EXPECT_THAT(b.sonidos(), ElementsAre(AnyOf("seconfunde", "ohoh", "sound25"), "tecla"));
            EXPECT_EQ(b.vista(b.modelo()), modelo);
        }
        EXPECT_TRUE(b.se_ve_simetrica());
        b.clic(b.modelo());
        EXPECT_THAT(b.sonidos(), ElementsAre(AnyOf("ray", "tambor", "s_8")));
        EXPECT_EQ(b.figura(), "gorra");
        b.teclea(tecla::escape);
        // Seven wrong answers and the final right one.
        EXPECT_EQ(b.guardado(simetria, 1), (cuenta{1, 8}));
    }
}

TEST(simetria, both_sets_come_round_and_never_start_solved)
{
    for (const int dificultad : {1, 2}) {
        mesa_simetria b;
        b.abre(simetria, {{"dificultad", dificultad}, {"orientacion", dificultad}});
        const QString primera = b.figura();
        std::set<QString> vistas;
        for (int i = 0; i < 10; ++i) {
            vistas.insert(b.figura());
            EXPECT_FALSE(b.se_ve_simetrica());
            EXPECT_EQ(b.vista(b.modelo()).pixel(0, 0), color_negro);
            b.resuelve();
        }
        EXPECT_EQ(vistas.size(), 10);
        EXPECT_EQ(b.figura(), primera);
    }
}

TEST(simetria, wrong_answers_leave_a_cross_and_are_stored_without_a_click_on_the_half)
{
    mesa_simetria b;
    b.abre(simetria, {{"dificultad", 2}, {"orientacion", 2}, {"tamaño", 4}});
    const auto tachada = [&] { return b.vista(b.mitad()).pixel(5, 5) == qRgb(0, 255, 0); };
    // Recording is on but so is the pause, so the next two clicks must be silent and uncounted.
    // The total of 2 comes from the two answers given after the pause.
    b.con_barra({"GRABAR", "PAUSA"});
    b.sonidos();
    b.clic(b.modelo());
    b.clic(b.mitad());
    EXPECT_THAT(b.sonidos(), IsEmpty());

    b.con_barra({"PAUSA"});
    b.clic(b.modelo());
    b.clic(b.modelo());
    EXPECT_TRUE(tachada());
    EXPECT_NE(b.vista(b.mitad()).pixel(36, 5), qRgb(0, 255, 0)) << "the cross fills the smallest half";
    b.con_barra({"GRABAR"});
    b.clic(b.mitad());
    EXPECT_FALSE(tachada());
    b.teclea(tecla::escape);
    EXPECT_EQ(b.guardado(simetria, 2), (cuenta{0, 2}));
}

TEST(simetria, a_new_orientation_waits_for_the_next_layout)
{
    mesa_simetria b;
    b.abre(simetria);
    // Two halves and a gap of 300 fill the width: 5850 + 300 + 5850 = 12000. One above the other
    // they share the height instead, (9000 - 300) / 2 = 4350, and the lower one starts at 4650.
    EXPECT_EQ(b.modelo().rect, QRectF(0, 1575, 5850, 5850));
    b.con_barra({"HORIZONTAL"});
    b.resuelve();
    EXPECT_EQ(b.figura(), "gorra");
    EXPECT_EQ(b.mitad().rect, QRectF(3825, 4650, 4350, 4350));

    b.con_barra({"TAMAÑO", "TAMAÑO", "DIFICULTAD", "APLICAR"});
    b.espera(1500ms);
    EXPECT_EQ(b.figura(), "simb2b");
    // Two steps up from size 1 give size 3, which is two quarters of the full 4350.
    EXPECT_EQ(b.mitad().rect.width(), 2175);
}

TEST(simetria, the_halves_fit_a_very_wide_screen)
{
    mesa_simetria b({2560, 1080});
    b.abre(simetria);
    // Here the height is the limit, not the width, so a half takes all 9000 units; size 2 then
    // keeps three quarters, 6750.
    EXPECT_EQ(b.mitad().rect.size(), QSizeF(9000, 9000));
    b.con_barra({"TAMAÑO", "APLICAR"});
    b.espera(1500ms);
    EXPECT_EQ(b.mitad().rect.size(), QSizeF(6750, 6750));
}

} // namespace
