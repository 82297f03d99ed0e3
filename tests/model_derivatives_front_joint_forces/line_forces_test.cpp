/* Spring and damper geometry: lengths held at 1e-6 or more, end points
 * moved along the axis, and the damper's length less its offset, which the
 * right linkage takes from model data. */
#include <gtest/gtest.h>

#include <math.h>

#include "front_forces_fixture.h"

namespace {

using front_forces_test::set_vector;
using zolmar5_test::Zolmar5Model;

TEST(LineForces, HoldTheElementLengthAtOneMicrometre) {
    Zolmar5Model m;
    front_forces_test::prepare_inputs(m);
    set_vector(m, 23795, 1e-7, -2e-7, 0.0); /* left spring r_rel_0 */
    set_vector(m, 23846, NAN, 0.3, 0.4);    /* left damper r_rel_0 */
    ASSERT_EQ(m.run(model_ode_derivatives_11), 0);
    EXPECT_EQ(m.at(23823), 1e-6);
    EXPECT_EQ(m.at(23824), -1e-7 / 1e-6);
    EXPECT_EQ(m.at(23825), 2e-7 / 1e-6);
    EXPECT_EQ(m.at(23826), -0.0);
    EXPECT_EQ(m.at(23874), 1e-6);
    EXPECT_TRUE(isnan(m.at(23875)));
    EXPECT_EQ(m.at(23876), -0.3 / 1e-6);
    EXPECT_EQ(m.at(23877), -0.4 / 1e-6);
}

TEST(LineForces, HoldTheDrawnLengthAtOneMicrometreForCoincidentEnds) {
    Zolmar5Model m;
    front_forces_test::prepare_inputs(m);
    /* Left damper: no offsets and no insets, chassis point on the arm point. */
    set_vector(m, 1289, 0.0, 0.0, 0.0);
    set_vector(m, 1286, 0.0, 0.0, 0.0);
    m.at(6990) = 0.0;
    m.at(1292) = 0.0;
    for (int k = 0; k < 3; ++k) m.at(23858 + k) = m.at(23893 + k);
    ASSERT_EQ(m.run(model_ode_derivatives_11), 0);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(m.at(23871 + k), m.at(23858 + k)); /* E_a = r_a */
        EXPECT_EQ(m.at(23868 + k), m.at(23893 + k)); /* E_b = r_b */
        EXPECT_EQ(m.at(36111 + k), 0.0);
        EXPECT_EQ(m.at(23865 + k), 0.0);
        EXPECT_EQ(m.at(23862 + k), 0.0);
    }
    EXPECT_EQ(m.at(23861), 1e-6);
}

TEST(LineForces, RightDamperLengthDifferenceUsesItsOwnOffsetWhateverTheParameter) {
    Zolmar5Model m;
    front_forces_test::prepare_inputs(m);
    m.at(1285) = 123.0;
    m.at(23845) = 0.61;
    m.at(25037) = 0.58;
    ASSERT_EQ(m.run(model_ode_derivatives_11), 0);
    ASSERT_EQ(m.run(model_ode_derivatives_12), 0);
    EXPECT_EQ(m.at(26009), 0.61 - 123.0);
    EXPECT_EQ(m.at(26014), 0.58 - 0.5399305510896749);
    /* The second axis point moves along the unit vector by that difference. */
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(m.at(25047 + k), m.at(25050 + k) + m.at(26014) * m.at(25041 + k));
        EXPECT_EQ(m.at(25044 + k), m.at(25041 + k) * m.at(10151) + m.at(25050 + k));
    }
}

TEST(LineForces, EndPointsAreMovedAlongTheAxisByTheirInsets) {
    Zolmar5Model m;
    front_forces_test::prepare_inputs(m);
    ASSERT_EQ(m.run(model_ode_derivatives_12), 0);
    /* right spring: T_c 22238, T_s 25149, r_a 24999, r_b 25085 */
    const double* z = m.z();
    for (int i = 1; i <= 3; ++i) {
        const int k = i - 1;
        const double u = -z[24987 + k] / z[25015];
        EXPECT_EQ(z[25016 + k], u);
        const double g_a = -u * z[7491];
        const double E_a = (z[22238 + 3 + k] * z[2103] + z[22238 + 6 + k] * z[2104]) +
                           ((z[24999 + k] + g_a) + z[22238 + k] * z[2102]);
        EXPECT_EQ(z[25012 + k], E_a);
        const double g_b = u * z[2105];
        const double E_b = (z[25149 + 3 + k] * z[2100] + z[25149 + 6 + k] * z[2101]) +
                           ((z[25085 + k] + g_b) + z[25149 + k] * z[2099]);
        EXPECT_EQ(z[25009 + k], E_b);
        EXPECT_EQ(z[36171 + k], E_a - E_b);
    }
    for (int i = 0; i < 3; ++i) {
        const double r = (z[25149 + 3 * i] * z[36171] + z[25149 + 3 * i + 1] * z[36172]) +
                         z[25149 + 3 * i + 2] * z[36173];
        EXPECT_EQ(z[25006 + i], r);
        EXPECT_EQ(z[25003 + i], r / z[25002]);
    }
}

}  // namespace
