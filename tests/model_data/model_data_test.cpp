/* The vehicle's data is physically consistent: evaluated as the runtime
 * evaluates it before any equation runs, the parameters put the suspension
 * at its design position with every loop closed, keep the spring stops and
 * the battery within the model's own checks, and raise no warning.
 *
 * The suspension loops are checked with derivative piece 0, which builds
 * the rear linkages, the rear stabilizer and the front-right linkage from
 * the body at rest; the front-left linkage is held to the front-right one
 * by mirror symmetry. At the start pose (the first initialization pieces,
 * then one evaluation of the derivatives) the wheels stand on their axles
 * at the half-track and the car rests on its four tyres. */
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

/* The front-left joints that close its loops, selected the same way once
 * the derivative pieces up to the front-left corner have run. */
const ClosingJoint kFrontLeftJoints[] = {
    {"front-left upper inner joint", 21909, 23196, 0, 0, 0},
    {"front-left king pin second motion", 21910, 23502, 0, 0, 0},
    {"front-left steering link joint", 21912, 24700, 0, 0, 0},
};

/* The car at its start pose: states at their start values (with what the
 * first initialization pieces set), every closing
 * joint on the branch of the design position, then one evaluation of the
 * derivatives (the torn multibody block solved at rest). */
class StartPose : public ModelData {
protected:
    void SetUp() override {
        ModelData::SetUp();
        /* the steering shaft's geometry and the front corners' start state */
        for (model_piece_t piece : {model_ode_initialize_0, model_ode_initialize_1,
                                    model_ode_initialize_2, model_ode_initialize_3}) {
            ASSERT_EQ(m.run(piece), 0);
        }
        run_derivatives(8); /* up to the last corner's kinematics */
        auto select = [this](const ClosingJoint& j) {
            if (std::fabs(z(j.angle)) > 1e-6) {
                m.at(j.flag) = 1.0 - z(j.flag);
                run_derivatives(8);
            }
        };
        for (const ClosingJoint& j : kClosingJoints) select(j);
        for (const ClosingJoint& j : kFrontLeftJoints) select(j);
        m.clear_log();
        run_derivatives(N_derivative_pieces);
    }
    void run_derivatives(int n) {
        for (int i = 0; i < n; ++i) ASSERT_EQ(m.run(model_ode_derivatives_pieces[i]), 0) << i;
    }
};

/* Wheels 1 to 4: front left, front right, rear left, rear right. The
 * entries of a wheel lie 712 apart, its independent parameters 195 apart. */
const char* const kWheel[] = {"front left", "front right", "rear left", "rear right"};

TEST_F(StartPose, WheelCentresSitOnTheirAxlesAtTheHalfTrack) {
    const double u = z(5890), height = z(5893);
    const double x[] = {u, u, u - 2.7, u - 2.7}, y[] = {0.75, -0.75, 0.75, -0.75};
    for (int w = 0; w < 4; ++w) {
        SCOPED_TRACE(kWheel[w]);
        const int hub = 29531 + 712 * w;
        EXPECT_NEAR(z(hub), x[w], 1e-9);
        EXPECT_NEAR(z(hub + 1), y[w], 1e-9);
        EXPECT_NEAR(z(hub + 2), height, 1e-9);
    }
}

TEST_F(StartPose, EveryTyreTouchesTheRoadWithASmallCompression) {
    for (int w = 0; w < 4; ++w) {
        SCOPED_TRACE(kWheel[w]);
        const double rho = z(28942 + 712 * w), fz = z(29025 + 712 * w);
        EXPECT_GT(rho, 0.0);
        EXPECT_LT(rho, z(4657 + 195 * w)); /* within the deflection limit */
        EXPECT_GT(fz, 0.0);
        /* the ground is level under every tyre: left and right carry alike */
        if (w % 2 == 1) {
            EXPECT_NEAR(fz, z(29025 + 712 * (w - 1)), 0.01 * fz);
        }
    }
}

TEST_F(StartPose, TheCarStandsAtRestOnItsFourTyres) {
    /* Each tyre carries what its spring and unsprung mass put on it, so the
     * lower arms start without angular acceleration (wrong tyre loads give
     * tens to hundreds of rad/s^2), and the body barely moves. */
    const int kLowerArmRates[] = {21928, 21930, 21934, 21936};
    for (int w = 0; w < 4; ++w) {
        SCOPED_TRACE(kWheel[w]);
        EXPECT_LT(std::fabs(z(kLowerArmRates[w])), 5.0);
    }
    /* No tyre pushes the car along or spins its wheel up at rest. */
    for (int w = 0; w < 4; ++w) {
        SCOPED_TRACE(kWheel[w]);
        EXPECT_LT(std::fabs(z(22497 + 4 * w)), 0.01 * z(29025 + 712 * w));
        EXPECT_LT(std::fabs(z(21940 + 4 * w)), 5.0);
    }
    /* the body's longitudinal and vertical accelerations, below 0.05 g */
    EXPECT_LT(std::fabs(z(21956)), 0.05 * 9.80665);
    EXPECT_LT(std::fabs(z(21958)), 0.05 * 9.80665);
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

/* The pack feeds the four motors at their power limits at its nominal
 * voltage: the current its resistance allows over the cells' minimum
 * voltage, capped by the controller's discharge ratings, as the motors'
 * limits compute it. (A resistance scaled by the temperature itself, not
 * by its distance from the reference, once left each motor 1.7 kW.) */
TEST_F(ModelData, BatteryPackFeedsTheFourMotorsAtTheirPowerLimits) {
    const double series = z(21726), v_cell_min = z(5360);
    const double v = series * z(5337); /* cells in series times the nominal cell voltage */
    const double resistance = z(20235);
    /* at the start temperature the resistance is its nominal value */
    EXPECT_EQ((z(9710) - z(9699)) * z(9700) + 1.0, 1.0);
    const double headroom = std::fmin(v / 2.0, std::fmax(0.0, v - series * v_cell_min));
    const double voltage_current = headroom / std::fmax(1e-15, resistance);
    const double pack_power =
        std::fmin(z(12464), voltage_current * std::fmax(v / 2.0, series * v_cell_min));
    const double motor_current = std::fmin(z(12466), voltage_current);
    const struct {
        int share, power_limit;
    } kMotors[] = {{5471, 5474}, {5583, 5586}, {5695, 5698}, {5807, 5810}};
    for (const auto& motor : kMotors) {
        EXPECT_GE(pack_power * z(motor.share), z(motor.power_limit))
            << "pack power " << pack_power << " W at " << v << " V, resistance " << resistance;
        EXPECT_GE(v * motor_current, z(motor.power_limit)) << "current " << motor_current << " A";
    }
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
