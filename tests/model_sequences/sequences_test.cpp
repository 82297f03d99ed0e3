/* The three sequences of generated pieces: every piece runs, in order, and
 * the statuses combine by OR; a piece that throws ends the sequence. */
#include <gtest/gtest.h>

#include <vector>

#include "qel_try.h"
#include "zolmar5_model.h"

namespace {

// A piece receives only the instance, so the stubs and the tests share the call order, the
// statuses and the throwing position through these globals, which SetUp resets for each test.
std::vector<int> g_order;
int g_status[19];
int g_throw_at = -1;

template <int N>
int stub(qel_t*) {
    // Recorded before the throw, so a piece that throws still appears in the order.
    g_order.push_back(N);
    if (N == g_throw_at) qel_throw();
    return g_status[N];
}

template <int... N>
struct Stubs {
    static constexpr model_piece_t table[] = {stub<N>...};
};
using Nineteen = Stubs<0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18>;

struct Sequence {
    const char* name;
    model_piece_t* pieces;
    int n;
    model_piece_t run;
};

int dependent_parameters(qel_t* qel) { return model_init_eval_dependent_parameters(qel); }
int derivatives(qel_t* qel) { return model_ode_derivatives(qel); }
int initialization(qel_t* qel) { return model_ode_initialize(qel); }

const Sequence kSequences[] = {
    {"dependent parameters", model_init_eval_dependent_parameters_pieces,
     N_dependent_parameter_pieces, dependent_parameters},
    {"derivatives", model_ode_derivatives_pieces, N_derivative_pieces, derivatives},
    {"initialization", model_ode_initialize_pieces, N_initialization_pieces, initialization},
};

// SetUp puts stubs into the model's own piece table, which outlives the test. TearDown restores
// the saved pieces, otherwise later tests in the same process would run stubs.
class SequenceTest : public ::testing::TestWithParam<Sequence> {
protected:
    void SetUp() override {
        const Sequence& s = GetParam();
        saved.assign(s.pieces, s.pieces + s.n);
        // A sequence may have at most 19 pieces, the length of the stub table and of g_status.
        for (int i = 0; i < s.n; ++i) s.pieces[i] = Nineteen::table[i];
        g_order.clear();
        for (int& st : g_status) st = 0;
        g_throw_at = -1;
    }
    void TearDown() override {
        const Sequence& s = GetParam();
        for (int i = 0; i < s.n; ++i) s.pieces[i] = saved[i];
    }
    std::vector<model_piece_t> saved;
    zolmar5_test::Zolmar5Model model;
};

TEST_P(SequenceTest, RunsEveryPieceInOrderAndOrsTheirStatuses) {
    const Sequence& s = GetParam();
    // Different bits in two pieces show an OR: 1 | 4 gives 5, while keeping only the last status
    // would give 4. This needs more than two pieces, so that both statuses stay set.
    g_status[1] = 1;
    g_status[s.n - 1] = 4;
    EXPECT_EQ(model.run(s.run), 5);
    EXPECT_EQ(g_order, zolmar5_test::range(0, s.n - 1));
}

TEST_P(SequenceTest, AllPiecesSucceedingGivesZero) {
    EXPECT_EQ(model.run(GetParam().run), 0);
    EXPECT_EQ((int)g_order.size(), GetParam().n);
}

TEST_P(SequenceTest, APieceThatThrowsEndsTheSequence) {
    g_throw_at = 3;
    EXPECT_EQ(model.run(GetParam().run), -1);
    EXPECT_EQ(g_order, zolmar5_test::range(0, 3));
}

INSTANTIATE_TEST_SUITE_P(Zolmar5, SequenceTest, ::testing::ValuesIn(kSequences),
                         [](const ::testing::TestParamInfo<Sequence>& info) {
                             std::string name = info.param.name;
                             // Test names may not contain spaces, so "dependent parameters"
                             // becomes "dependent_parameters".
                             for (char& c : name) if (c == ' ') c = '_';
                             return name;
                         });

}  // namespace
