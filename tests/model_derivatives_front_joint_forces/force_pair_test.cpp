/* The lower inner joints share the pair's force and torque between their
 * two joints through the force pair; coincident joints end the evaluation. */
#include <gtest/gtest.h>

#include <math.h>

#include "front_forces_fixture.h"

namespace {

using front_forces_test::set_vector;
using zolmar5_test::Zolmar5Model;

struct V {
    double x, y, z;
};

struct PairCase {
    const char* name;
    V j1, j2, f, t;
    V fJ1, fJ2; /* expected, within 1e-12 relative; NAN: only the sum is checked */
};

class ForcePair : public ::testing::TestWithParam<PairCase> {};

/* Left linkage: force 22832, torque 22812, joints 10362 and 10365. */
TEST_P(ForcePair, SplitsTheForceBetweenTheTwoJoints) {
    const PairCase& c = GetParam();
    Zolmar5Model m;
    front_forces_test::prepare_inputs(m);
    set_vector(m, 10362, c.j1.x, c.j1.y, c.j1.z);
    set_vector(m, 10365, c.j2.x, c.j2.y, c.j2.z);
    set_vector(m, 22832, c.f.x, c.f.y, c.f.z);
    set_vector(m, 22812, c.t.x, c.t.y, c.t.z);
    ASSERT_EQ(m.run(model_ode_derivatives_11), 0) << m.text();
    const double f[3] = {c.f.x, c.f.y, c.f.z};
    const double e1[3] = {c.fJ1.x, c.fJ1.y, c.fJ1.z};
    const double e2[3] = {c.fJ2.x, c.fJ2.y, c.fJ2.z};
    double n1 = 0.0, n2 = 0.0;
    for (int k = 0; k < 3; ++k) {
        const double a = m.at(22818 + k), b = m.at(22824 + k);
        EXPECT_NEAR(a + b, f[k], 1e-12 * 100.0) << k;
        if (!isnan(e1[k])) {
            EXPECT_NEAR(a, e1[k], 1e-12 * 100.0) << k;
            EXPECT_NEAR(b, e2[k], 1e-12 * 100.0) << k;
        }
        n1 += a * a;
        n2 += b * b;
    }
    EXPECT_NEAR(m.at(22830), sqrt(n1), 1e-12);
    EXPECT_NEAR(m.at(22831), sqrt(n2), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Joints, ForcePair,
    ::testing::Values(
        PairCase{"Symmetric", {0.1, 0.2, 0.3}, {-0.1, -0.2, -0.3}, {100, -50, 30}, {0, 0, 0},
                 {50, -25, 15}, {50, -25, 15}},
        PairCase{"FirstAtTheCentre", {0, 0, 0}, {0.2, -0.1, 0.05}, {100, -50, 30}, {0, 0, 0},
                 {100, -50, 30}, {0, 0, 0}},
        PairCase{"AnyTorque", {0.1, 0.2, -0.05}, {-0.15, 0.05, 0.1}, {100, -50, 30}, {5, -3, 2},
                 {NAN, NAN, NAN}, {NAN, NAN, NAN}}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

TEST(ForcePair, CoincidentJointsFailTheEvaluationAfterTheChassisOutputs) {
    Zolmar5Model m;
    front_forces_test::prepare_inputs(m);
    set_vector(m, 10362, 0.1, 0.2, 0.3);
    set_vector(m, 10365, 0.1, 0.2, 0.3);
    const int stored[] = {22760, 22766, 22767, 22768, 22772, 22786};
    for (int i : stored) m.at(i) = NAN;
    for (int i = 22818; i <= 22831; ++i) m.at(i) = NAN;
    m.clear_log();
    EXPECT_EQ(m.run(model_ode_derivatives_11), -1);
    EXPECT_TRUE(m.logged("Points in a force pair calculation cannot be at the same location"))
        << m.text();
    for (int i : stored) EXPECT_FALSE(isnan(m.at(i))) << i;
    EXPECT_EQ(m.at(22786), m.at(21928));
    /* fJ1 and everything after it keep what they held. */
    for (int i = 22818; i <= 22831; ++i) EXPECT_TRUE(isnan(m.at(i))) << i;
}

}  // namespace
