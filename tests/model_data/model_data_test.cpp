/* The vehicle's data is physically consistent: evaluated as the runtime
 * evaluates it before any equation runs, the parameters put the suspension
 * at its design position with every loop closed, keep the spring stops and
 * the battery within the model's own checks, and raise no warning.
 *
 * The suspension loops are checked with derivative piece 0, which builds
 * the rear linkages, the rear stabilizer and the front-right linkage from
 * the body at rest; the front-left linkage is held to the front-right one
 * by mirror symmetry. */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "zolmar5_model.h"

using zolmar5_test::Zolmar5Model;

namespace {

/* Lines that the table and road libraries log when their objects are
 * built; anything else during parameter evaluation is a warning. */
bool is_library_message(const std::string& line) {
    return line.rfind("<ModelicaMessage", 0) == 0;
}

std::string unexpected_lines(const Zolmar5Model& m) {
    std::string out;
    for (const auto& line : m.lines()) {
        if (!is_library_message(line.text)) out += line.text + "\n";
    }
    return out;
}

class ModelData : public ::testing::Test {
protected:
    void SetUp() override {
        m.clear_log();
        ASSERT_EQ(m.evaluate_parameters(), 0);
        ASSERT_EQ(unexpected_lines(m), "");
    }
    double z(int i) { return m.at(i); }
    Zolmar5Model m{3};
};

TEST_F(ModelData, EvaluatesTheParametersWithoutWarnings) {
    /* SetUp has evaluated them; a second evaluation of the same data must
     * stay quiet too (the external objects are rebuilt). */
    m.clear_log();
    ASSERT_EQ(m.evaluate_parameters(), 0);
    EXPECT_EQ(unexpected_lines(m), "");
}

/* A revolute joint whose angle closes a loop through a fixed length: its
 * branch flag, angle, the constraint's coefficients alpha and gamma (at
 * angle 0 it reads alpha + gamma = 0) and the discriminant D. */
struct ClosingJoint {
    const char* name;
    int flag, angle, alpha, gamma, D;
};

/* Upper joints first: the king pins' second motions hang on them. */
const ClosingJoint kClosingJoints[] = {
    {"rear-right upper inner joint", 21917, 27681, 27683, 27685, 27688},
    {"rear-left upper inner joint", 21915, 26479, 26481, 26483, 26486},
    {"front-right upper inner joint", 21911, 24394, 24396, 24398, 24401},
    {"rear stabilizer right revolute", 21920, 28687, 28689, 28691, 28694},
    {"rear stabilizer left revolute", 21919, 28500, 28502, 28504, 28507},
    {"rear-right king pin second motion", 21918, 27981, 27983, 27985, 27988},
    {"rear-left king pin second motion", 21916, 26783, 26785, 26787, 26790},
};

TEST_F(ModelData, SuspensionLoopsCloseAtTheDesignPosition) {
    /* As initialization does, pick for each joint the branch that holds
     * the design position (all joint states zero, body at rest). */
    ASSERT_EQ(m.run(model_ode_derivatives_0), 0);
    for (const ClosingJoint& j : kClosingJoints) {
        if (std::fabs(z(j.angle)) > 1e-6) {
            m.at(j.flag) = 1.0 - z(j.flag);
            ASSERT_EQ(m.run(model_ode_derivatives_0), 0);
        }
    }
    for (const ClosingJoint& j : kClosingJoints) {
        SCOPED_TRACE(j.name);
        EXPECT_NEAR(z(j.angle), 0.0, 1e-9);
        EXPECT_NEAR(z(j.alpha) + z(j.gamma), 0.0, 1e-12);
        /* two distinct solutions: the loop is not at the end of its reach */
        EXPECT_GT(z(j.D), 1e-4);
    }
    EXPECT_EQ(unexpected_lines(m), "");
}

TEST_F(ModelData, RearSpringsAndDampersSitAtTheirNominalLength) {
    ASSERT_EQ(m.run(model_ode_derivatives_0), 0);
    const double nominal = 0.44401126111845407; /* the right spring's reference length */
    EXPECT_NEAR(z(28267), nominal, 1e-12);      /* right spring */
    EXPECT_NEAR(z(27075), nominal, 1e-12);      /* left spring */
    EXPECT_NEAR(z(28318), nominal, 1e-12);      /* right damper */
    EXPECT_NEAR(z(27126), nominal, 1e-12);      /* left damper */
    EXPECT_DOUBLE_EQ(z(3389), nominal);         /* the left spring's reference length */
}

/* Second copies of the six body-mount translations of a linkage, seven
 * entries apart: upper mount, upper-arm mount, spring, damper, inner
 * steer link, lower arm. */
TEST_F(ModelData, LeftLinkageMountsMirrorTheRightOnes) {
    struct Pair { const char* name; int left, right; };
    const Pair kPairs[] = {{"front", 10759, 11109}, {"rear", 11773, 12123}};
    for (const Pair& p : kPairs) {
        for (int k = 0; k < 6; ++k) {
            const int l = p.left + 7 * k, r = p.right + 7 * k;
            SCOPED_TRACE(std::string(p.name) + " mount " + std::to_string(k));
            EXPECT_EQ(z(l), z(r));
            EXPECT_EQ(z(l + 1), -z(r + 1));
            EXPECT_EQ(z(l + 2), z(r + 2));
        }
    }
}

TEST_F(ModelData, StabilizerHardPointsAreMirroredAndTheDropLinksHaveLength) {
    /* left joint 1 of link2, far end of link1, revolute joint 1; then right */
    const int kLeftRight[][2] = {{2337, 2346}, {4262, 4271}};
    for (const auto& lr : kLeftRight) {
        for (int i = 0; i < 9; i += 3) {
            EXPECT_EQ(z(lr[0] + i), z(lr[1] + i)) << lr[0] + i;
            EXPECT_EQ(z(lr[0] + i + 1), -z(lr[1] + i + 1)) << lr[0] + i;
            EXPECT_EQ(z(lr[0] + i + 2), z(lr[1] + i + 2)) << lr[0] + i;
        }
    }
    /* drop-link lengths: front left, front right, rear left, rear right */
    for (int i : {17144, 17230, 17796, 17882}) EXPECT_GT(z(i), 0.05) << i;
}

TEST_F(ModelData, SpringStopsAndTransitionWidthsPassTheModelChecks) {
    struct Stops { const char* spring; int s1, s2, w1, w2; };
    const Stops kSprings[] = {
        {"front left", 2555, 2557, 2558, 2559},
        {"front right", 2564, 2566, 2567, 2568},
        {"rear left", 4480, 4482, 4483, 4484},
        {"rear right", 4489, 4491, 4492, 4493},
    };
    for (const Stops& s : kSprings) {
        SCOPED_TRACE(s.spring);
        EXPECT_GT(z(s.s2), z(s.s1));                               /* "both bump stops engaged" */
        EXPECT_GT(z(s.s2) - z(s.s1), 0.5 * (z(s.w2) + z(s.w1)));  /* "transition regions overlapping" */
        EXPECT_GT(z(s.w1), 0.0);
        EXPECT_GT(z(s.w2), 0.0);
    }
}

TEST_F(ModelData, BatteryRatingsCapacityAndChargeAreInRange) {
    const double vNom = z(5337), vCellMax = z(5359), vCellMin = z(5360);
    const double iCellMaxDch = z(5361), pCellMaxDch = z(5363), iNom = z(12454);
    const double ocv = z(19260);
    EXPECT_LE(ocv, vCellMax);
    EXPECT_GE(ocv, vCellMin);
    EXPECT_LE(vNom, vCellMax);
    EXPECT_GE(vNom, vCellMin);
    EXPECT_LE(iNom, iCellMaxDch);
    EXPECT_LE(iNom, pCellMaxDch / std::fmax(1e-15, vCellMin));
    /* the resistance model's temperature factor */
    EXPECT_GE((z(9710) - z(9699)) * z(9700) + 1.0, 1e-15);
    /* cells in series, as the model counts them */
    for (int i : {21683, 21692, 21694, 21564}) {
        EXPECT_GE(z(i), 1.0) << i;
        EXPECT_EQ(z(i), std::floor(z(i))) << i;
    }
    /* summary.Q_cap divides the charge into the state of charge; the
     * charge starts at half the pack's nominal capacity */
    const double q_cap = z(16487);
    ASSERT_GT(q_cap, 0.0);
    const double soc = z(16488) / q_cap;
    EXPECT_GT(soc, 0.0);
    EXPECT_LE(soc, 1.0);
}

TEST_F(ModelData, TemperaturesStartWithinTheirMonitoredLimits) {
    /* the parameter monitors' violation flags of the battery and motors 2 to 4 */
    for (int flag = 21895; flag <= 21908; ++flag) EXPECT_EQ(z(flag), 0.0) << flag;
    /* every temperature display unit is one of Kelvin, Celsius, Fahrenheit */
    for (int unit = 21747; unit <= 21751; ++unit) {
        EXPECT_GE(z(unit), 1.0) << unit;
        EXPECT_LE(z(unit), 3.0) << unit;
    }
}

}  // namespace
