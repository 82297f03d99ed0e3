/* The torn multibody block of the initialization system solved by the real
 * block solver from what pieces 0 to 9 computed on the model's own data:
 * the whole chain up to the block runs without a domain warning and the
 * block's 22 iteration variables come out finite. */
#include <gtest/gtest.h>

#include <math.h>

#include "support.h"

namespace zolmar5_test {
namespace {

TEST(TornBlockAtInitialization, IsSolvedFromPieces0To9) {
    Zolmar5Model model{3};
    ASSERT_EQ(model.evaluate_parameters(), 0);
    /* As the runtime evaluates the initialization system. */
    model.qel()->atInitial = 1.0;
    model.qel()->atEvent = 1.0;
    model.qel()->events_epsilon = 0.0;
    const model_piece_t pieces[] = {model_ode_initialize_0, model_ode_initialize_1, model_ode_initialize_2,
                                    model_ode_initialize_3, model_ode_initialize_4, model_ode_initialize_5,
                                    model_ode_initialize_6, model_ode_initialize_7, model_ode_initialize_8,
                                    model_ode_initialize_9};
    model.clear_log();
    for (model_piece_t p : pieces) ASSERT_EQ(model.run(p), 0);
    EXPECT_EQ(model.run(model_ode_initialize_10), 0);
    EXPECT_FALSE(model.logged("DivideByZero"));
    EXPECT_FALSE(model.logged("RangeError"));
    for (int i : {25326, 32632, 22747, 22748, 22746, 22740, 22741, 36042, 33220, 33694, 33420, 32205, 32115,
                  32900, 32027, 31939, 25323, 25328, 25327, 25325, 25441, 22044}) {
        EXPECT_TRUE(isfinite(model.at(i))) << i;
    }
}

}  // namespace
}  // namespace zolmar5_test
