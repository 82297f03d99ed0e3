/* The derivative callback and its sequence with the real pieces 8, 9 and
 * 10 among stand-ins for the others, and with stubbed block solves. */
#include <gtest/gtest.h>

#include <vector>

#include "derivative_support.h"
#include "qel_model_evaluation.h"
#include "qel_try.h"

namespace {

using derivative_test::prepare;
using derivative_test::solves;
using zolmar5_test::Zolmar5Model;

std::vector<int> g_order;

template <int N>
int stand_in(qel_t*) {
    g_order.push_back(N);
    return 0;
}
template <int N, model_piece_t Piece>
int real(qel_t* qel) {
    g_order.push_back(N);
    return Piece(qel);
}

const model_piece_t kPieces[N_derivative_pieces] = {
    stand_in<0>,  stand_in<1>,  stand_in<2>,  stand_in<3>,
    stand_in<4>,  stand_in<5>,  stand_in<6>,  stand_in<7>,
    real<8, model_ode_derivatives_8>, real<9, model_ode_derivatives_9>, real<10, model_ode_derivatives_10>,
    stand_in<11>, stand_in<12>, stand_in<13>, stand_in<14>, stand_in<15>, stand_in<16>,
};

class DerivativeSequence : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < N_derivative_pieces; ++i) {
            saved[i] = model_ode_derivatives_pieces[i];
            model_ode_derivatives_pieces[i] = kPieces[i];
        }
        prepare(model, model_ode_derivatives_8);
        for (int i : derivative_test::piece_inputs(model, model_ode_derivatives_10)) {
            if (i >= 21921 && i < model.qel()->offs_sw) model.at(i) = 0.2 + 1e-3 * (i % 89);
        }
        model.at(22165) = 20.0;
        model.at(22166) = 0.5;
        solves() = derivative_test::Solves();
        g_order.clear();
    }
    void TearDown() override {
        for (int i = 0; i < N_derivative_pieces; ++i) model_ode_derivatives_pieces[i] = saved[i];
    }
    /* As the runtime evaluates: block level 0, the callback under a try
     * point. */
    int evaluate() {
        qel_set_current(model.qel());
        return qel_ode_derivatives(model.qel());
    }
    model_piece_t saved[N_derivative_pieces];
    Zolmar5Model model{3};
};

TEST_F(DerivativeSequence, IsTheCallbackTheRuntimeCalls) {
    EXPECT_EQ(model.qel()->model->ode_derivatives, model_ode_derivatives);
}

TEST_F(DerivativeSequence, AllPiecesAndSolvesSucceedingGiveZero) {
    EXPECT_EQ(evaluate(), 0);
    EXPECT_EQ(g_order, zolmar5_test::range(0, 16));
    EXPECT_EQ(solves().solved, (std::vector<int>{0, 4, 19}));
}

TEST_F(DerivativeSequence, FailedSolvesCombineAndEveryPieceStillRuns) {
    solves().status = {{0, 1}, {19, 4}};
    EXPECT_EQ(evaluate(), 1 | 4);
    EXPECT_EQ(g_order, zolmar5_test::range(0, 16));
    EXPECT_EQ(solves().solved, (std::vector<int>{0, 4, 19}));
}

TEST_F(DerivativeSequence, PieceNineReturnsTheStatusOfTheTornBlock) {
    solves().status = {{0, 6}};
    EXPECT_EQ(model.run(model_ode_derivatives_9), 6);
    EXPECT_EQ(solves().solved, (std::vector<int>{0}));
}

/* A Modelica error inside piece 10 (a road query) leaves the sequence:
 * pieces 11 to 16 do not run and the evaluation fails. */
TEST_F(DerivativeSequence, AnErrorInPieceTenSkipsTheRestAndFailsTheEvaluation) {
    derivative_test::g_raise_in_path_position = true;
    EXPECT_EQ(evaluate(), -1);
    EXPECT_EQ(g_order, zolmar5_test::range(0, 10));
    EXPECT_TRUE(model.logged("path position query failed (test)"));
}

/* Outside initialization and events no switch moves, even where motor 2's
 * indicators have crossed; at an event they do. */
TEST_F(DerivativeSequence, NoSwitchMovesWhileNeitherInitializingNorAtAnEvent) {
    model.at(31992) = 900.0; /* power demand above its upper bound */
    model.at(31993) = 800.0;
    model.at(31995) = 850.0;
    model.at(22024) = 300.0;
    std::vector<double> before;
    for (int k = 0; k < model.qel()->n_sw; ++k) {
        derivative_test::switch_entry(model, k) = (k % 3 == 0) ? 1.0 : 0.0;
        before.push_back(derivative_test::switch_entry(model, k));
    }
    ASSERT_EQ(evaluate(), 0);
    for (int k = 0; k < model.qel()->n_sw; ++k) EXPECT_EQ(derivative_test::switch_entry(model, k), before[k]) << k;

    model.qel()->atEvent = 1.0;
    ASSERT_EQ(evaluate(), 0);
    EXPECT_EQ(derivative_test::switch_entry(model, 109), 1.0);
    EXPECT_EQ(derivative_test::switch_entry(model, 110), 1.0);
}

}  // namespace
