/* The initialization sequence with its pieces replaced by stubs: a failed
 * block solve in one piece does not stop the later ones, statuses combine by
 * OR, and a thrown error ends the run at once. */
#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include "qel_event.h"
#include "qel_try.h"
#include "zolmar5_model.h"

namespace {

std::vector<int> g_order;
int g_status[N_initialization_pieces];
int g_throw_at = -1;

template <int N>
int stub(qel_t*) {
    g_order.push_back(N);
    if (N == g_throw_at) qel_assert_failed("stub assertion", QEL_ASSERT_ERROR);
    return g_status[N];
}

template <int... N>
struct Stubs {
    static constexpr model_piece_t table[] = {stub<N>...};
};
using Eighteen = Stubs<0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17>;
static_assert(N_initialization_pieces == 18, "the initialization runs eighteen pieces");

class InitializationSequence : public ::testing::Test {
protected:
    void SetUp() override {
        saved.assign(model_ode_initialize_pieces, model_ode_initialize_pieces + N_initialization_pieces);
        for (int i = 0; i < N_initialization_pieces; ++i) model_ode_initialize_pieces[i] = Eighteen::table[i];
        g_order.clear();
        for (int& s : g_status) s = 0;
        g_throw_at = -1;
    }
    void TearDown() override {
        for (int i = 0; i < N_initialization_pieces; ++i) model_ode_initialize_pieces[i] = saved[i];
    }
    std::vector<model_piece_t> saved;
    zolmar5_test::Zolmar5Model model{3};
};

TEST_F(InitializationSequence, FailedBlockInPieceTenStillRunsTheRest) {
    g_status[10] = -1;
    EXPECT_EQ(model.run(model_ode_initialize), -1);
    EXPECT_EQ(g_order, zolmar5_test::range(0, 17));
}

TEST_F(InitializationSequence, TwoFailuresCombineByOr) {
    g_status[11] = 2;
    g_status[14] = 8;
    EXPECT_EQ(model.run(model_ode_initialize), 10);
    EXPECT_EQ(g_order, zolmar5_test::range(0, 17));
}

TEST_F(InitializationSequence, AssertionInPieceThirteenEndsTheRun) {
    g_throw_at = 13;
    EXPECT_EQ(model.run(model_ode_initialize), -1);
    EXPECT_EQ(g_order, zolmar5_test::range(0, 13));
    EXPECT_TRUE(model.logged("stub assertion"));
}

TEST_F(InitializationSequence, TheRuntimeReportsAFailedRun) {
    g_status[10] = -1;
    EXPECT_EQ(qel_initialize(model.qel()), -1);
    EXPECT_TRUE(model.logged("Initialization failed."));
    EXPECT_EQ(model.qel()->is_initialized, 0);
}

/* With the last piece real, its pre values set during the run are replaced
 * by the runtime: after success every pre value equals its current value. */
TEST_F(InitializationSequence, AfterSuccessEveryPreValueEqualsItsCurrentValue) {
    model_ode_initialize_pieces[17] = model_ode_initialize_17;
    qel_t* qel = model.qel();
    model.at(37835) = 3.5; /* the start time the piece writes into a pre value */
    model.at(qel->offs_real_d) = 1.5;
    ASSERT_EQ(qel_initialize(qel), 0) << model.text();
    const int continuous = qel->n_real_dx + qel->n_real_x + qel->n_real_u + qel->n_real_w;
    for (int k = 0; k < continuous; ++k) {
        ASSERT_EQ(memcmp(&model.at(qel->offs_real_dx + k), &model.at(qel->offs_pre_real_dx + k),
                         sizeof(double)),
                  0)
            << k;
    }
    const int discrete = qel->offs_boolean_u + qel->n_boolean_u - qel->offs_real_d;
    for (int k = 0; k < discrete; ++k) {
        ASSERT_EQ(model.at(qel->offs_real_d + k), model.at(qel->offs_pre_real_d + k)) << k;
    }
    EXPECT_EQ(model.at(qel->offs_pre_real_d), 1.5);
}

/* The whole vehicle from its start values: every piece in, the torn block
 * solved, and nothing that is not finite left behind. */
TEST(VehicleInitialization, RunsFromTheStartValues) {
    zolmar5_test::Zolmar5Model model{3};
    EXPECT_EQ(qel_initialize(model.qel()), 0) << model.text();
    EXPECT_EQ(qel_check_initial_values(model.qel()), 0) << model.text();
}

}  // namespace
