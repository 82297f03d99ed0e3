/* The steering shaft: rates vanish at rest, the joints' bending angles take
 * clamped arguments, and zero lengths only warn. */
#include <gtest/gtest.h>

#include <math.h>

#include "front_forces_fixture.h"

namespace {

using front_forces_test::set_vector;
using zolmar5_test::Zolmar5Model;

// Text under which the first checked acos call appears in the trace and in the log. It is compared
// character by character, so a change in how the model writes the expression must be carried over
// here.
const char* const kPinionAngle =
    "acos(max(-1, min(1, vehicle.chassis.frontSuspension.steering.steeringShaft.T_2[1,1])))";
// The argument is the dot product of T_3's first row with n_4, so this angle depends on more
// entries than the one above.
const char* const kColumnAngle =
    "acos(max(-1, min(1, vehicle.chassis.frontSuspension.steering.steeringShaft.T_3[1,1] * "
    "vehicle.chassis.frontSuspension.steering.steeringShaft.n_4[1] + "
    "vehicle.chassis.frontSuspension.steering.steeringShaft.T_3[1,2] * "
    "vehicle.chassis.frontSuspension.steering.steeringShaft.n_4[2] + "
    "vehicle.chassis.frontSuspension.steering.steeringShaft.T_3[1,3] * "
    "vehicle.chassis.frontSuspension.steering.steeringShaft.n_4[3])))";

// Each comparison adds 0 or 1, so n counts only the lines of category logWarning.
int warnings(const Zolmar5Model& m) {
    int n = 0;
    for (const zolmar5_test::LogLine& line : m.lines()) n += line.category == logWarning;
    return n;
}

TEST(SteeringShaft, AtRestEveryRateAndRelativeAngularVelocityIsZero) {
    Zolmar5Model m;
    front_forces_test::prepare_inputs(m);
    /* chassis, frame a and frame b at rest, no shaft or column speed, no
     * rates from the kinematic pieces, no pinion speed */
    for (int at : {22743, 25483, 25209, 32605, 33188, 33174, 32611}) set_vector(m, at, 0, 0, 0);
    for (int at : {32481, 32477, 33161, 33162, 32476}) m.at(at) = 0.0;
    ASSERT_EQ(m.run(model_ode_derivatives_12), 0);

    const int zero[] = {25179, 33163, 33164, 33168, 33169, 33159, 33160, 33173};
    // A comparison with 0.0 also holds for -0.0, which a zero rate times a negative factor gives;
    // NaN fails it.
    for (int i : zero) EXPECT_EQ(m.at(i), 0.0) << i;
    const int vectors[] = {35067, 33170, 33165, 35070, 32602, 25348, 25297, 35095, 36990, 33206,
                           35089, 33209, 33203, 35092, 33201, 32608, 25351, 25312, 25434};
    // Each number is the first of three consecutive entries: 33170 stands for 33170 to 33172.
    for (int v : vectors) {
        for (int k = 0; k < 3; ++k) EXPECT_EQ(m.at(v + k), 0.0) << v + k;
    }
    EXPECT_EQ(m.at(33212), 0.0);
    EXPECT_EQ(warnings(m), 0) << m.text();
}

// x goes into both entries that feed the angles; nan_result says whether the acos results are
// expected to be NaN and logged as range errors.
struct Clamp {
    const char* name;
    double x;
    bool nan_result;
};

class BendingAngle : public ::testing::TestWithParam<Clamp> {};

TEST_P(BendingAngle, TakesItsArgumentClampedIntoMinusOneToOne) {
    const Clamp& c = GetParam();
    Zolmar5Model m;
    front_forces_test::prepare_inputs(m);
    /* T_2[1,1] reaches the first element of T_3's first row too */
    m.at(25330) = c.x;
    m.at(25339) = c.x;
    // Drops what was logged before, so that the counts below cover this run alone.
    m.clear_log();
    std::vector<zolmar5_trace::Event> events;
    ASSERT_EQ(m.run_traced(model_ode_derivatives_12, &events), 0);
    std::vector<std::string> acos_texts;
    for (const auto& call : zolmar5_test::calls(events)) {
        if (call.first == "qel_acos_equation") acos_texts.push_back(call.second);
    }
    // Comparing whole lists fixes both the number and the order of the acos calls: pinion first,
    // then column.
    EXPECT_EQ(acos_texts, std::vector<std::string>({kPinionAngle, kColumnAngle}));
    // NaN passes through max and min to acos, which logs one range error per angle while the run
    // still returns 0.
    if (c.nan_result) {
        EXPECT_TRUE(isnan(m.at(25317)));
        EXPECT_TRUE(isnan(m.at(25318)));
        EXPECT_EQ(m.count("RangeError"), 2) << m.text();
        EXPECT_EQ(m.count(kPinionAngle), 1);
        EXPECT_EQ(m.count(kColumnAngle), 1);
    } else {
        // The value just above 1 is cut back to 1, and acos(1) is exactly 0. The column angle is
        // not compared with a number, because its argument also takes in the rest of T_3's row and
        // n_4.
        EXPECT_EQ(m.at(25317), 0.0);
        EXPECT_EQ(warnings(m), 0) << m.text();
    }
}

INSTANTIATE_TEST_SUITE_P(Arguments, BendingAngle,
                         ::testing::Values(Clamp{"One", 1.0, false},
                                           Clamp{"JustAboveOne", nextafter(1.0, 2.0), false},
                                           Clamp{"NotANumber", NAN, true}),
                         [](const ::testing::TestParamInfo<Clamp>& info) {
                             return std::string(info.param.name);
                         });

TEST(SteeringShaft, ColumnSideRowsOfZeroLengthOnlyWarn) {
    Zolmar5Model m;
    front_forces_test::prepare_inputs(m);
    /* e_3 along g_3: their cross product, T_3's unnormalised third row, is 0 */
    set_vector(m, 25339, 0.6, 0.8, 0.0);
    // With equal components, products such as 0.6 * 0.8 - 0.8 * 0.6 cancel exactly, so the length
    // is 0 and not a small rounding remainder.
    set_vector(m, 25367, 0.6, 0.8, 0.0);
    m.clear_log();
    ASSERT_EQ(m.run(model_ode_derivatives_12), 0);
    EXPECT_EQ(m.at(37706), 0.0);
    EXPECT_EQ(m.count("temp_00008627 / temp_00123687"), 1);
    EXPECT_EQ(m.count("DivideByZero"), 3 + 6) << m.text();
    // isfinite rejects infinity and NaN alike, so either may come out of the division; 33201 shows
    // that the value spreads into later results.
    for (int k = 0; k < 3; ++k) EXPECT_FALSE(isfinite(m.at(25345 + k))) << k;
    EXPECT_FALSE(isfinite(m.at(33201)));
}

TEST(SteeringShaft, CopiesAndConstantsAreExact) {
    Zolmar5Model m;
    front_forces_test::prepare_inputs(m);
    // Non-zero presets, so that the zeros checked below must have been written by the run.
    m.at(25486) = m.at(25592) = m.at(33164) = 7.0;
    ASSERT_EQ(m.run(model_ode_derivatives_12), 0);
    EXPECT_EQ(m.at(25176), m.at(32476));
    EXPECT_EQ(m.at(25188), m.at(32477));
    EXPECT_EQ(m.at(25591), m.at(32477));
    EXPECT_EQ(m.at(25498), m.at(21932));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(m.at(25203 + k), m.at(32478 + k));
        EXPECT_EQ(m.at(25541 + k), m.at(32482 + k));
    }
    EXPECT_EQ(m.at(25486), 0.0);
    EXPECT_EQ(m.at(25592), 0.0);
    EXPECT_EQ(m.at(33164), 0.0);
    /* the viscous friction dissipates d w^2 */
    EXPECT_EQ(m.at(25179), (-m.at(25178)) * m.at(32476));
}

}  // namespace
