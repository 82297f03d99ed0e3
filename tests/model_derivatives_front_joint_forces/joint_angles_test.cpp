/* The rod angles of the king pins and steering links: the negated arc
 * tangent of sin_phi and cos_phi and its rate through the quotient
 * sin_phi / cos_phi, which a zero cos_phi leaves not a number. */
#include <gtest/gtest.h>

#include <math.h>

#include "front_forces_fixture.h"

namespace {

using zolmar5_test::Zolmar5Model;

/* sin_phi, cos_phi, der_sin_phi, der_cos_phi, angle and rate from s on. */
struct Angle {
    const char* name;
    model_piece_t piece;
    int s;
};

const Angle kAngles[] = {
    {"LeftKingPin", model_ode_derivatives_11, 23449},
    {"RightKingPin", model_ode_derivatives_12, 24647},
    {"LeftSteerLink", model_ode_derivatives_11, 23704},
    {"RightSteerLink", model_ode_derivatives_12, 24896},
};

class JointAngles : public ::testing::TestWithParam<Angle> {};

TEST_P(JointAngles, AreTheNegatedArcTangentAndItsRate) {
    const Angle& a = GetParam();
    Zolmar5Model m;
    front_forces_test::prepare_inputs(m);
    ASSERT_EQ(m.run(a.piece), 0);
    const double s = m.at(a.s), c = m.at(a.s + 1), ds = m.at(a.s + 2), dc = m.at(a.s + 3);
    ASSERT_NE(c, 0.0);
    EXPECT_EQ(m.at(a.s + 4), -atan2(s, c));
    const double q = s / c;
    EXPECT_EQ(m.at(a.s + 5), ((c * ds - dc * s) * (-1.0 / (q * q + 1.0))) / (c * c));
    EXPECT_NEAR(m.at(a.s + 5), -(c * ds - s * dc) / (s * s + c * c), 1e-12 * fabs(m.at(a.s + 5)) + 1e-15);
}

INSTANTIATE_TEST_SUITE_P(Joints, JointAngles, ::testing::ValuesIn(kAngles),
                         [](const ::testing::TestParamInfo<Angle>& info) {
                             return std::string(info.param.name);
                         });

const char* const kKingPinQuotient =
    "(vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.sin_phi / "
    "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion.cos_phi)";

TEST(KingPinAngle, ZeroCosineLogsThreeDivisionsByZeroAndStoresANotANumberRate) {
    Zolmar5Model m;
    front_forces_test::prepare_inputs(m);
    /* The left king pin's cosine reference vector is a parameter. */
    front_forces_test::set_vector(m, 16736, 0.0, 0.0, 0.0);
    m.clear_log();
    ASSERT_EQ(m.run(model_ode_derivatives_11), 0);
    EXPECT_EQ(m.at(23450), 0.0);
    ASSERT_NE(m.at(23449), 0.0);
    EXPECT_EQ(m.at(23453), m.at(23449) > 0 ? -M_PI / 2 : M_PI / 2);
    EXPECT_TRUE(isnan(m.at(23454)));
    EXPECT_EQ(m.count("DivideByZero"), 3) << m.text();
    EXPECT_EQ(m.count(kKingPinQuotient), 3) << m.text(); /* twice alone, once in the rate */
    EXPECT_EQ(m.count("IllegalAtan2Input"), 0);
}

TEST(KingPinAngle, NoRodDirectionAlsoReportsTheArcTangentsInput) {
    Zolmar5Model m;
    front_forces_test::prepare_inputs(m);
    front_forces_test::set_vector(m, 23404, 0.0, 0.0, 0.0);
    m.clear_log();
    ASSERT_EQ(m.run(model_ode_derivatives_11), 0);
    EXPECT_EQ(m.at(23449), 0.0);
    EXPECT_EQ(m.at(23450), 0.0);
    EXPECT_EQ(m.at(23453), 0.0);
    EXPECT_TRUE(isnan(m.at(23454)));
    EXPECT_EQ(m.count("IllegalAtan2Input"), 1) << m.text();
    EXPECT_EQ(m.count("DivideByZero"), 3) << m.text();
}

}  // namespace
