/* The traced build records what a piece does with the variable vector. */
#include <gtest/gtest.h>

#include <math.h>

#include "Zolmar5_zvec.h"
#include "qel_try.h"
#include "zolmar5_model.h"

namespace {

using zolmar5_test::Zolmar5Model;

/* A small piece written the way the generated pieces are. */
int small_piece(qel_t* qel) {
    zolmar5::zvec z(qel);
    z[40000] = z[131] * 2.0;
    z[40001] = qel_divide_equation(qel, z[40000], z[40002], "a / b");
    z.copy(40003, 40000, 2);
    z[40002] = 1.0;
    return 0;
}

TEST(Zolmar5Trace, RecordsWritesReadsAndCallsInOrder) {
    Zolmar5Model model;
    model.at(131) = 3.0;
    model.at(40002) = 0.0;
    std::vector<zolmar5_trace::Event> events;
    ASSERT_EQ(model.run_traced(small_piece, &events), 0);
    EXPECT_EQ(zolmar5_test::writes(events), (std::vector<int>{40000, 40001, 40003, 40004, 40002}));
    EXPECT_EQ(zolmar5_test::reads_before_write(events), (std::vector<int>{40002}));
    EXPECT_EQ(zolmar5_test::inputs(events), (std::vector<int>{131}));
    ASSERT_EQ(zolmar5_test::calls(events).size(), 1u);
    EXPECT_EQ(zolmar5_test::calls(events)[0].first, "qel_divide_equation");
    EXPECT_EQ(zolmar5_test::calls(events)[0].second, "a / b");
    EXPECT_TRUE(isinf(model.at(40001)));
    EXPECT_EQ(model.count("DivideByZero"), 1);
}

/* Reports that a part of the model is not there and returns to the
 * innermost try point (or returns -1 when none is open): what a test's
 * stand-in for a piece does. */
int model_part_unavailable(qel_t* qel, const char* part) {
    qel_log_node(qel->log, logError, "ModelPartUnavailable",
                 "<part:%s> of the model is not built into this unit yet", part);
    qel_throw();
    return -1;
}

int stand_in(qel_t* qel) { return model_part_unavailable(qel, "Some piece"); }

TEST(Zolmar5Trace, AStandInFailsWithTheNameOfItsPart) {
    Zolmar5Model model;
    EXPECT_EQ(model.run(stand_in), -1);
    EXPECT_TRUE(model.logged("ModelPartUnavailable"));
    EXPECT_TRUE(model.logged("Some piece"));
}

}  // namespace
