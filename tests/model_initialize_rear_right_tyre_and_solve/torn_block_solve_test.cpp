/* Initialization piece 10: it hands the initialization system's block 0
 * (the torn multibody block) to the block solver once and returns the
 * solver's status unchanged. The solver is replaced at link time. */
#include <gtest/gtest.h>

#include <string>

#include "zolmar5_model.h"

namespace {

int g_status = 0;
int g_solves = 0;
qel_block_residual_t* g_block = nullptr;

}  // namespace

extern "C" int __wrap__Z24qel_solve_block_residualP20qel_block_residual_t(qel_block_residual_t* block);
extern "C" int __wrap__Z24qel_solve_block_residualP20qel_block_residual_t(qel_block_residual_t* block) {
    ++g_solves;
    g_block = block;
    return g_status;
}

namespace zolmar5_test {
namespace {

class Piece10 : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        g_solves = 0;
        g_block = nullptr;
        ASSERT_NE(model.qel()->dae_init_block_residuals, nullptr);
    }
    Zolmar5Model model{3};
};

TEST_P(Piece10, PassesTheSolversStatusOfBlockZeroThrough) {
    g_status = GetParam();
    std::vector<zolmar5_trace::Event> events;
    EXPECT_EQ(model.run_traced(model_ode_initialize_10, &events), GetParam());
    EXPECT_EQ(g_solves, 1);
    EXPECT_EQ(g_block, model.qel()->dae_init_block_residuals[0]);
    EXPECT_TRUE(writes(events).empty());
    const auto c = calls(events);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].first, "qel_solve_block_residual");
    EXPECT_EQ(c[1].first, "qel_dynamic_function_free");
}

/* Named by the status: Status0, StatusMinus1, Status1. */
INSTANTIATE_TEST_SUITE_P(SolverStatuses, Piece10, ::testing::Values(0, -1, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param < 0 ? "StatusMinus" + std::to_string(-info.param)
                                                   : "Status" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace zolmar5_test
