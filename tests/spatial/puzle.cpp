/*
 * Plays the puzzle activity from the model to the shuffled pieces and on to the next model,
 * clicking on the pictures found on screen. The number of pictures tells the stage: one is the
 * model, four or nine are the pieces. Level 1 is solved by turning the pieces, level 2 by swapping
 * them and level 3 by both, with a button that changes between the two modes. The sound that
 * follows an answer gives the verdict, so the helpers clear older sounds before they ask for one.
 */
#include "platform/control_imagen.h"
#include "tests/support/banco.h"

using namespace zempa;
using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int puzle = 1;
const auto sonido_de_acierto = ElementsAre(AnyOf("ray", "tambor", "s_8"));
const auto sonido_de_fallo = ElementsAre(AnyOf("seconfunde", "ohoh", "sound25"));

struct mesa_puzle : banco {
    explicit mesa_puzle(QSize pantalla = {800, 600}) : banco(zempa3(), pantalla) {}

    /// The model, or the pieces from the picture's top-left one.
    std::vector<control_imagen*> piezas() const
    {
        // Some buttons are pictures too, such as the one that changes the mode, but they carry a
        // hint and the pieces do not. Without this filter they would be counted as pieces.
        auto halladas = visibles<control_imagen>();
        std::erase_if(halladas, [](const control* c) { return !c->pista.isEmpty(); });
        return halladas;
    }

    // Gives "none" while pieces are laid out, so a test that expects a model's name also checks
    // the stage.
    QString modelo() const { return piezas().size() == 1 ? nombre_de(piezas()[0]->contenido) : "none"; }
    void pulsa_centro() { clic(actual().interior().center()); }

    QRectF tablero() const
    {
        // Uniting with a null rectangle yields the other one, so the first piece sets the start
        // and no pieces give a null board.
        QRectF zona;
        for (const control* p : piezas())
            zona |= p->rect;
        return zona;
    }

    // Needs the turning mode, where a click adds a quarter turn. The count is copied before the
    // clicks change it: a piece with giros 1 gets three clicks (1, 2, 3), one with 4 gets none.
    void endereza()
    {
        for (const control_imagen* p : piezas())
            for (int i = p->giros; i % 4 != 0; ++i)
                clic(*p);
    }

    // Needs the moving mode, square pieces and the list in picture order. Each piece is swapped
    // into its own cell, which no piece placed earlier occupies, so one pass is enough. A piece
    // already at home is selected and released by the same two clicks.
    void ordena()
    {
        const int n = piezas().size() == 4 ? 2 : 3;
        for (int k = 0; const control* p : piezas()) {
            // The row has to be worked out before k moves on in the next statement. For k = 5 and
            // n = 3 the cell is row 1, column 2, and its centre lies 2.5 and 1.5 piece widths from
            // the corner.
            const int fila = k / n;
            const QPointF casa = tablero().topLeft() + QPointF(k++ % n + 0.5, fila + 0.5) * p->rect.width();
            clic(*p);
            clic(casa);
        }
    }

    QStringList responde()
    {
        sonidos();
        boton("RESPONDE");
        return sonidos();
    }
};

/// The pixels that differ, apart from the pieces' frames and the picture's see-through parts.
int diferencias(const QImage& vista, const QImage& modelo)
{
    // Both images must have the same size, as they are read at the same coordinates.
    int total = 0;
    for (int y = 0; y < vista.height(); ++y)
        for (int x = 0; x < vista.width(); ++x)
            if (vista.pixel(x, y) != qRgb(255, 255, 0) && qAlpha(modelo.pixel(x, y)) == 255)
                total += vista.pixel(x, y) != modelo.pixel(x, y);
    return total;
}

TEST(puzle, a_solved_puzzle_is_the_model_and_is_judged_right)
{
    // 1050 lines do not divide into whole pieces.
    for (const QSize pantalla : {QSize(800, 600), QSize(1680, 1050)}) {
        for (const int estimulos : {4, 9}) {
            for (int tamaño = 1; tamaño <= 4; ++tamaño) {
                SCOPED_TRACE(testing::Message() << pantalla.height() << ' ' << estimulos << ' ' << tamaño);
                mesa_puzle b(pantalla);
                b.abre(puzle, {{"dificultad", 3}, {"estimulos", estimulos}, {"tamaño", tamaño}});
                // Copied now, because the click that follows replaces the model with the pieces.
                const aspecto_imagen modelo = *b.piezas()[0];
                b.pulsa_centro();
                ASSERT_EQ(b.piezas().size(), estimulos);
                // Size 1 gives a board of 9000 units and each further size takes off 2250, down to
                // 2250 at size 4. The margin of 30 leaves room for rounding to whole pixels.
                EXPECT_NEAR(b.tablero().width(), 2250 * (5 - tamaño), 30);
                EXPECT_LT((b.tablero().center() - b.actual().interior().center()).manhattanLength(), 30);

                b.endereza();
                // At level 3 upright pieces are not enough: they are still out of place, so the
                // answer is wrong until they are moved too.
                EXPECT_THAT(b.responde(), sonido_de_fallo);
                b.boton("GIRA");
                b.ordena();
                EXPECT_THAT(b.responde(), sonido_de_acierto);
                const QImage vista = b.captura().copy(b.actual().en_pixeles(b.tablero()));
                EXPECT_EQ(diferencias(vista, modelo.captura(vista.size())), 0);
            }
        }
    }
}

TEST(puzle, goes_from_model_to_pieces_to_the_next_model)
{
    mesa_puzle b;
    // Fixes the pieces' turns at 1, 2, 3 and 4, which take 3, 2, 1 and 0 clicks to undo; hence the
    // six key sounds expected below.
    for (const int giro : {1, 2, 3, 4})
        b.suerte.saca(giro, 4);
    b.abre(puzle);
    EXPECT_EQ(b.modelo(), "gafas_puzle");
    EXPECT_EQ(b.audio.actual, "reggae");
    EXPECT_FALSE(b.busca("RESPONDE"));

    b.pulsa_centro();
    EXPECT_EQ(b.audio.actual, "");
    EXPECT_EQ(b.busca("RESPONDE")->rect, QRectF(10600, 3800, 1400, 1400));
    EXPECT_FALSE(b.busca("GIRA"));
    EXPECT_THAT(b.responde(), sonido_de_fallo);
    b.endereza();
    EXPECT_EQ(b.sonidos(), QStringList(3 + 2 + 1, "tecla"));
    EXPECT_THAT(b.responde(), sonido_de_acierto);
    EXPECT_FALSE(b.busca("RESPONDE"));

    // Once the puzzle is solved, a click on a piece leads to the next model.
    b.clic(*b.piezas()[2]);
    EXPECT_EQ(b.modelo(), "cerdo_puzle");
    EXPECT_EQ(b.audio.actual, "reggae");
    b.teclea(tecla::f1);
    EXPECT_EQ(b.audio.actual, "");
}

TEST(puzle, apply_steps_through_every_picture_of_every_set)
{
    mesa_puzle b;
    b.abre(puzle);
    std::set<QString> vistas;
    // Three sets and seven pictures, stepped together, meet in every pair.
    for (int i = 0; i < 21; ++i) {
        vistas.insert(b.modelo());
        b.con_barra({"TIPO DE DIBUJO", "APLICAR"});
        b.espera(1500ms);
    }
    EXPECT_EQ(vistas.size(), 21);
    EXPECT_EQ(b.modelo(), "gafas_puzle");
}

TEST(puzle, a_selection_is_marked_and_ends_with_a_second_click)
{
    mesa_puzle b;
    b.abre(puzle, {{"dificultad", 2}});
    b.pulsa_centro();
    b.sonidos();
    const auto piezas = b.piezas();
    const QImage antes = b.captura();
    b.clic(*piezas[1]);
    EXPECT_EQ(piezas[1]->marco.ancho, 10);
    b.clic(*piezas[1]);
    EXPECT_EQ(b.captura(), antes);
    EXPECT_THAT(b.sonidos(), IsEmpty());

    // The places are copied before the swap, while the pointers go on following the same pieces,
    // so the pairs must match crosswise.
    const std::pair lugares{piezas[0]->rect, piezas[1]->rect};
    b.clic(*piezas[0]);
    b.clic(*piezas[1]);
    EXPECT_EQ(std::pair(piezas[1]->rect, piezas[0]->rect), lugares);
    EXPECT_EQ(piezas[0]->marco.ancho, 1);
    EXPECT_THAT(b.sonidos(), ElementsAre("tecla"));
}

TEST(puzle, keeps_the_level_it_was_laid_out_with)
{
    mesa_puzle b;
    // Leaves a piece turned, so that the first answer cannot be right by chance.
    b.suerte.saca(2, 4);
    b.abre(puzle, {{"dificultad", 1}});
    // The level goes up to 2 with the model already on screen, but this puzzle must still be
    // solved by turning alone and be stored under level 1.
    b.con_barra({"GRABAR", "DIFICULTAD"});
    b.pulsa_centro();
    EXPECT_THAT(b.responde(), sonido_de_fallo);
    b.endereza();
    EXPECT_THAT(b.responde(), sonido_de_acierto);

    // Level 2 leaves the move mode on, and at level 3 the button must say so.
    b.pulsa_centro();
    // Two clicks are needed: the first leaves the solved puzzle for the next model, the second
    // lays out its pieces.
    b.pulsa_centro();
    b.con_barra({"DIFICULTAD"});
    b.ordena();
    EXPECT_THAT(b.responde(), sonido_de_acierto);
    b.pulsa_centro();
    b.pulsa_centro();
    ASSERT_TRUE(b.busca("MUEVE"));
    EXPECT_EQ(nombre_de(dynamic_cast<control_imagen&>(*b.busca("MUEVE")).contenido), "mueve");

    b.teclea(tecla::escape);
    // The counts are right answers, then all answers. Level 1 had one wrong and one right; level 3
    // was laid out but never answered.
    EXPECT_EQ(b.guardado(puzle, 1), (cuenta{1, 2}));
    EXPECT_EQ(b.guardado(puzle, 2), (cuenta{1, 1}));
    EXPECT_EQ(b.guardado(puzle, 3), cuenta{});
}

TEST(puzle, recorded_answers_add_up_even_if_no_piece_was_clicked)
{
    mesa_puzle b;
    for (int visita = 0; visita < 2; ++visita) {
        b.abre(puzle, {{"dificultad", 2}});
        b.pulsa_centro();
        b.responde();
        // Recording starts here, so the answer before it is left out: two visits with one recorded
        // answer each make 2, not 4.
        b.con_barra({"GRABAR"});
        b.responde();
        b.teclea(tecla::escape);
    }
    EXPECT_EQ(b.guardado(puzle, 2), (cuenta{0, 2}));
}

TEST(puzle, the_model_and_the_pause_leave_the_pieces_as_they_were)
{
    mesa_puzle b;
    b.abre(puzle, {{"dificultad", 3}});
    b.pulsa_centro();
    const QImage antes = b.captura();
    b.con_barra({"AUMENTO"});
    EXPECT_EQ(b.modelo(), "gafas_puzle");
    b.con_barra({"PAUSA"});
    b.pulsa_centro();
    EXPECT_EQ(b.modelo(), "gafas_puzle");
    // The pause is still on: the model can be put away, but the click, the mode button and the
    // answer that follow must change nothing.
    b.con_barra({"AUMENTO"});
    b.pulsa_centro();
    b.boton("GIRA");
    EXPECT_THAT(b.responde(), IsEmpty());
    EXPECT_EQ(b.captura(), antes);
}

TEST(puzle, an_upright_or_a_very_wide_screen_has_room_for_the_buttons)
{
    for (const QSize pantalla : {QSize(600, 800), QSize(3840, 1080)}) {
        SCOPED_TRACE(pantalla.width());
        mesa_puzle b(pantalla);
        b.abre(puzle);
        b.pulsa_centro();
        const QRectF boton = b.busca("RESPONDE")->rect;
        EXPECT_GT(boton.width(), 1000);
        EXPECT_GT(boton.left(), b.tablero().right());
        EXPECT_TRUE(b.actual().interior().contains(boton));
    }
}

} // namespace
