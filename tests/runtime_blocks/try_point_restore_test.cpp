/* A throw lands at the innermost try point with the block nesting level
 * and the function memory pool as they stood when that try point was
 * opened: the frames it leaves (a block solve, generated functions holding
 * pool memory) release neither themselves. */
#include <gtest/gtest.h>

#include "block_test_support.h"
#include "qel_dyn_mem.h"
#include "qel_try.h"

namespace qel_test {
namespace {

/* Fails the way a generated function does while a block is being solved:
 * inside the solve's level, holding pool memory. */
int fails_inside_a_solve(qel_t* qel) {
    qel_local_dynamic_function_memory_t mark = {nullptr, nullptr, 0};
    qel->block_level++;
    qel_dynamic_function_pool_alloc(&mark, 4096, 1);
    qel_assert_failed("quantity above limit", QEL_ASSERT_ERROR);
    qel->block_level--;
    qel_dynamic_function_free(&mark);
    return 0;
}

/* A piece that holds pool memory and nests in a block around a guarded
 * call that fails. */
int piece_around_a_failure(qel_t* qel) {
    qel_local_dynamic_function_memory_t mark = {nullptr, nullptr, 0};
    qel_dynamic_function_pool_alloc(&mark, 100, 1);
    qel->block_level++;
    char* held = qel->dyn_fcn_mem->cur_pos;
    const int failed = qel_generic_func(qel, fails_inside_a_solve);
    /* the catching try point gives back its own state, not an earlier one */
    const bool kept = qel->block_level == 1 && qel->dyn_fcn_mem->cur_pos == held;
    qel->block_level--;
    qel_dynamic_function_free(&mark);
    return failed == -1 && kept ? 7 : -7;
}

TEST(TryPointRestore, AThrowRestoresTheBlockLevelAndThePool) {
    BareInstance bare;
    qel_t* qel = bare.qel();
    char* before = qel->dyn_fcn_mem->cur_pos;
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(qel_generic_func(qel, fails_inside_a_solve), -1);
        EXPECT_EQ(qel->block_level, 0) << round;
        EXPECT_EQ(qel->dyn_fcn_mem->cur_pos, before) << round;
    }
    EXPECT_TRUE(bare.contains("quantity above limit"));
}

TEST(TryPointRestore, AnInnerTryPointKeepsWhatItsCallerHolds) {
    BareInstance bare;
    qel_t* qel = bare.qel();
    char* before = qel->dyn_fcn_mem->cur_pos;
    EXPECT_EQ(qel_generic_func(qel, piece_around_a_failure), 7);
    EXPECT_EQ(qel->block_level, 0);
    EXPECT_EQ(qel->dyn_fcn_mem->cur_pos, before);
}

/* A block that fails at its discrete update: the update reports the
 * failure, and the solve leaves level and pool as it found them. */
int failing_event_block(qel_t*, double* x, double*, int mode) {
    qel_local_dynamic_function_memory_t mark = {nullptr, nullptr, 0};
    if (mode & (QEL_BLOCK_MODE_RESIDUAL | QEL_BLOCK_MODE_WRITE_BACK)) {
        qel_dynamic_function_pool_alloc(&mark, 4096, 1);
        if (mode & QEL_BLOCK_MODE_DISCRETE) {
            qel_assert_failed("quantity above limit", QEL_ASSERT_ERROR);
        }
    } else if (mode == QEL_BLOCK_MODE_SOLVED_NON_REAL_VALUE_REFERENCE) {
        x[0] = integer_vref(kIntegerD);
    }
    qel_dynamic_function_free(&mark);
    return 0;
}

qel_block_residual_t* g_block = nullptr;
int solve_block(qel_t*) { return qel_solve_block_residual(g_block); }

TEST(TryPointRestore, ABlockFailingAtItsDiscreteUpdateFailsTheSolve) {
    BlockInstance instance;
    qel_t* qel = instance.qel();
    ASSERT_EQ(qel_dae_add_equation_block(qel, failing_event_block, nullptr, nullptr, nullptr, 0, 0,
                                         0, 1, 0, 0, 0, 0, 0, QEL_CONTINUOUS_VARIABILITY, 0,
                                         QEL_LINEAR_SOLVER, 0, "monitor", -1),
              0);
    g_block = qel->dae_block_residuals[0];
    qel->atEvent = 1.0;
    char* before = qel->dyn_fcn_mem->cur_pos;
    EXPECT_NE(qel_generic_func(qel, solve_block), 0);
    EXPECT_EQ(qel->block_level, 0);
    EXPECT_EQ(qel->dyn_fcn_mem->cur_pos, before);
    EXPECT_TRUE(instance.has("AssertionError", "quantity above limit"));
}

}  // namespace
}  // namespace qel_test
