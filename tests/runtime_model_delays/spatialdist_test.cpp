/* Spatial distributions: transport in both directions, initial
 * discontinuities and their event indicator. */
#include <gtest/gtest.h>

#include <vector>

#include "delay_rig.h"
#include "qel_array_none.h"

namespace qel_test {
namespace {

/* An array record over a vector of values. */
struct Array {
    std::vector<double> values;
    int dims[1];
    qel_array_t record;
    explicit Array(std::vector<double> v) : values(std::move(v)) {
        dims[0] = (int)values.size();
        record = qel_array_t{dims, 1, dims[0], dims[0], values.data()};
    }
};

int init(DelayRig& rig, std::vector<double> x, std::vector<double> y, double x0 = 0.0) {
    Array xa(std::move(x));
    Array ya(std::move(y));
    return qel_spatialdist_init(rig.qel(), 0, 0, x0, &xa.record, &ya.record);
}

TEST(SpatialDistribution, InitialProfileMustSpanZeroToOne) {
    struct Case {
        std::vector<double> x, y;
        int result;
    };
    const Case cases[] = {
        {{0.0, 1.0}, {1.0, 2.0}, 0},
        {{0.0, 0.5, 0.5, 1.0}, {0.0, 0.0, 1.0, 1.0}, 0},
        {{0.1, 1.0}, {1.0, 2.0}, -1},
        {{0.0, 0.9}, {1.0, 2.0}, -1},
        {{0.0}, {1.0}, -1},
        {{0.0, 1.0}, {1.0}, -1},
        {{0.0, 0.7, 0.3, 1.0}, {0.0, 0.0, 0.0, 0.0}, -1},
    };
    for (const Case& c : cases) {
        DelayRig rig(0, 1);
        EXPECT_EQ(init(rig, c.x, c.y), c.result) << c.x.size();
    }
}

/* Drives the distance x over the given values with an inflow that is a
 * linear function of the distance at which it entered, and checks the
 * outflow at the other end. */
TEST(SpatialDistribution, TransportsInflowToTheOtherEndInBothDirections) {
    struct Case {
        bool positive;
        double step;
        double inflow_at_zero; /* inflow = inflow_at_zero + x */
        double outflow_at_end; /* expected outflow: outflow_at_end + x */
    };
    /* Forward, content entering at distance x_in reaches position 1 at
     * x_in + 1; backward, content entering at position 1 reaches 0 at
     * x_in - 1. */
    const Case cases[] = {{true, 0.05, 2.0, 1.0}, {false, -0.05, 3.0, 4.0}};
    for (const Case& c : cases) {
        DelayRig rig(0, 1);
        ASSERT_EQ(init(rig, {0.0, 1.0}, {0.0, 0.0}), 0);
        double x = 0.0;
        for (int i = 1; i <= 40; ++i) {
            x = i * c.step;
            const double inflow = c.inflow_at_zero + x;
            ASSERT_EQ(qel_spatialdist_record_sample(rig.qel(), 0, inflow, inflow, x, c.positive),
                      0);
        }
        EXPECT_LT(rig.spatial_buffer(0).size, 30);
        const double x_next = x + c.step / 2;
        const double inflow = c.inflow_at_zero + x_next;
        double out0 = 0, out1 = 0;
        double returned =
            qel_spatialdist_evaluate(rig.qel(), 0, &out0, &out1, inflow, inflow, x_next, c.positive);
        EXPECT_EQ(returned, out0);
        const double outflow = c.positive ? out1 : out0;
        const double passed = c.positive ? out0 : out1;
        EXPECT_NEAR(outflow, c.outflow_at_end + x_next, 1e-12) << c.positive;
        EXPECT_EQ(passed, inflow);
        EXPECT_EQ(qel_spatialdist_evaluate(rig.qel(), 0, nullptr, nullptr, inflow, inflow, x_next,
                                           c.positive),
                  out0);
    }
}

TEST(SpatialDistribution, InitialJumpReachesTheOutletThroughItsIndicator) {
    DelayRig rig(0, 1);
    ASSERT_EQ(init(rig, {0.0, 0.5, 0.5, 1.0}, {0.0, 0.0, 1.0, 1.0}), 0);
    double indicator = 0, out1 = 0;
    for (double x : {0.1, 0.3, 0.45}) {
        ASSERT_EQ(qel_spatialdist_record_sample(rig.qel(), 0, 0.0, 0.0, x, 1), 0);
        ASSERT_EQ(qel_spatialdist_event_indicator(rig.qel(), 0, x, 1, &indicator), 0);
        EXPECT_NEAR(indicator, 0.5 - x, 1e-15) << x;
        qel_spatialdist_evaluate(rig.qel(), 0, nullptr, &out1, 0.0, 0.0, x, 1);
        EXPECT_EQ(out1, 1.0) << x;
    }
    /* Outside events the reading keeps the old content past the jump. */
    const double x = 0.5000001;
    qel_spatialdist_evaluate(rig.qel(), 0, nullptr, &out1, 0.0, 0.0, x, 1);
    EXPECT_EQ(out1, 1.0);
    EXPECT_LT(qel_spatialdist_event_indicator_exp(rig.qel(), 0, x, 1), 0.0);
    /* At the event the reading passes to the content behind the jump. */
    rig.event(true);
    EXPECT_EQ(qel_spatialdist_event_indicator_exp(rig.qel(), 0, x, 1), 1.0);
    qel_spatialdist_evaluate(rig.qel(), 0, nullptr, &out1, 0.0, 0.0, x, 1);
    EXPECT_EQ(out1, 0.0);
    rig.event(false);
    qel_spatialdist_evaluate(rig.qel(), 0, nullptr, &out1, 0.0, 0.0, 0.7, 1);
    EXPECT_EQ(out1, 0.0);
}

TEST(SpatialDistribution, StandingContentIsSampledWithoutFailure) {
    DelayRig rig(0, 1);
    ASSERT_EQ(init(rig, {0.0, 1.0}, {5.0, 5.0}), 0);
    ASSERT_EQ(qel_spatialdist_record_sample(rig.qel(), 0, 5.0, 5.0, 0.2, 1), 0);
    const int size = rig.spatial_buffer(0).size;
    /* No movement over a step, in either velocity sign. */
    EXPECT_EQ(qel_spatialdist_record_sample(rig.qel(), 0, 5.0, 5.0, 0.2, 1), 0);
    EXPECT_EQ(qel_spatialdist_record_sample(rig.qel(), 0, 5.0, 5.0, 0.2, 0), 0);
    EXPECT_EQ(rig.spatial_buffer(0).size, size);
    /* At an event the inflow's jump is recorded at the same distance. */
    rig.event_mode(true);
    EXPECT_EQ(qel_spatialdist_record_sample(rig.qel(), 0, 9.0, 9.0, 0.2, 1), 0);
    rig.event_mode(false);
    EXPECT_EQ(rig.spatial_buffer(0).size, size + 1);
}

TEST(SpatialDistribution, IndexOutOfRangeAndNoEventAreRefused) {
    DelayRig rig(0, 1);
    Array x({0.0, 1.0});
    Array y({0.0, 0.0});
    ASSERT_EQ(qel_spatialdist_init(rig.qel(), 0, 1, 0.0, &x.record, &y.record), 0);
    double indicator = 7.0;
    EXPECT_EQ(qel_spatialdist_event_indicator(rig.qel(), 0, 0.1, 1, &indicator), -1);
    EXPECT_EQ(indicator, 7.0);
    EXPECT_EQ(qel_spatialdist_init(rig.qel(), 1, 0, 0.0, &x.record, &y.record), -1);
    EXPECT_EQ(qel_spatialdist_record_sample(rig.qel(), -1, 0, 0, 0, 1), -1);
    EXPECT_EQ(qel_spatialdist_new(rig.qel(), 1), -1);
    EXPECT_EQ(qel_spatialdist_delete(rig.qel(), 1), -1);
}

}  // namespace
}  // namespace qel_test
