/*
 * Checks the small numeric helpers of the runtime against tables of inputs and exact expected
 * results. The array scan, sign, minimum, maximum, absolute value and rounding run without a
 * runtime instance. The scaled remainder and the sampling operator need one, because they read the
 * epsilon, the time or the event flags from it. A test therefore puts those fields into a bare
 * instance before it calls the operator.
 */
#include <gtest/gtest.h>
#include <math.h>

#include <vector>

#include "bare_instance.h"
#include "qel_math.h"

namespace {

struct NanScanCase {
    std::vector<double> values;
    int expected_status;
    int expected_index;
};

TEST(CheckNan, ReportsTheFirstNonFiniteValue) {
    // The row with both NAN and HUGE_VAL shows that the scan stops at the first hit, index 1.
    // 1e308 is huge but still finite, so it passes.
    const NanScanCase cases[] = {
        {{}, 0, -7},
        {{1.0, -2.0, 1e308}, 0, -7},
        {{1.0, NAN, HUGE_VAL}, -1, 1},
        {{1.0, 2.0, -HUGE_VAL}, -1, 2},
        {{HUGE_VAL}, -1, 0},
    };
    for (const NanScanCase& c : cases) {
        // -7 is a marker no scan can produce: rows without a bad value must leave the index
        // unwritten.
        int index = -7;
        EXPECT_EQ(qel_check_nan(NULL, c.values.data(), c.values.size(), &index),
                  c.expected_status);
        EXPECT_EQ(index, c.expected_index);
    }
}

TEST(SmallOperations, SignMinMaxAndAbsFollowTheirComparisons) {
    EXPECT_EQ(qel_sign(3.5), 1.0);
    EXPECT_EQ(qel_sign(-0.1), -1.0);
    EXPECT_EQ(qel_sign(-0.0), 0.0);
    // NaN is neither above nor below zero, so both comparisons fail and the sign is 0.
    EXPECT_EQ(qel_sign(NAN), 0.0);
    EXPECT_EQ(qel_abs(-2.5), 2.5);
    EXPECT_EQ(qel_abs(2.5), 2.5);
    EXPECT_EQ(qel_min(1, 2), 1);
    EXPECT_EQ(qel_max(1, 2), 2);
    /* With a NaN operand both give the second operand. */
    EXPECT_EQ(qel_min(NAN, 2), 2);
    // NaN never compares equal to itself, so this result needs isnan instead of EXPECT_EQ.
    EXPECT_TRUE(isnan(qel_min(2, NAN)));
    EXPECT_EQ(qel_max(NAN, 2), 2);
    EXPECT_TRUE(isnan(qel_max(2, NAN)));
}

TEST(SmallOperations, DroundTakesHalvesAwayFromZero) {
    const double cases[][2] = {{2.3, 2},   {2.5, 3},   {2.7, 3},   {0, 0},
                               {-2.3, -2}, {-2.5, -3}, {-2.7, -3}, {-0.4, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(qel_dround(c[0]), c[1]) << c[0];
    }
}

TEST(ScaledRemainder, RemainderJustShortOfAPeriodCountsAsNextPeriod) {
    qel_test::BareInstance instance;
    qel_t* qel = instance.qel();
    /* fmod(0.3, 0.1) is 0.1 minus a few ulps: within the tolerance. */
    double r = qel_dremainder(qel, 0.3, 0.1);
    EXPECT_LE(r, 0.0);
    EXPECT_LT(fabs(r), qel->time_events_epsilon);
    /* An ordinary remainder, scaled by max(1, x, y). */
    EXPECT_EQ(qel_dremainder(qel, 0.35, 0.1), fmod(0.35, 0.1));
    // 25 mod 10 is 5, divided by max(1, 25, 10) = 25, giving 0.2. In the line before, both
    // operands are below 1, so the scale is 1.
    EXPECT_EQ(qel_dremainder(qel, 25.0, 10.0), 5.0 / 25.0);
}

struct SampleCase {
    double t;
    double at_event;
    double at_initial;
    double expected;
};

TEST(Sample, FiresOnlyAtEventsOfTheGridOutsideInitialization) {
    const SampleCase cases[] = {
        {0.3, 1, 0, 1.0},  {0.0, 1, 0, 1.0},  {0.35, 1, 0, 0.0},
        {0.3, 0, 0, 0.0},  {0.3, 1, 1, 0.0},  {-0.1, 1, 0, 0.0},
    };
    for (const SampleCase& c : cases) {
        qel_test::BareInstance instance;
        instance.with_vector(4);
        qel_t* qel = instance.qel();
        // Time sits in element 2 of the four, so the operator has to find it through offs_t rather
        // than at the front.
        qel->offs_t = 2;
        (*qel->z)[2] = c.t;
        qel->atEvent = c.at_event;
        qel->atInitial = c.at_initial;
        EXPECT_EQ(qel_sample(qel, 0.0, 0.1), c.expected)
            << "t " << c.t << " atEvent " << c.at_event << " atInitial " << c.at_initial;
    }
}

}  // namespace
