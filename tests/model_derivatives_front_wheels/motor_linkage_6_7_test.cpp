/* Motor 1's torque limit, and the velocity kinematics of the front
 * linkages and the front stabilizer. */
#include <math.h>

#include "derivatives_front_linkage_instances.h"
#include "derivatives_motor_limit_forms.h"
#include "derivatives_front_wheels.h"
#include "front_wheels_fixture.h"

namespace zolmar5_test {
namespace {

using namespace zolmar5::d67;

/* ---- Motor 1 ---- */

struct MotorInputs {
    // The cases below fill this by position, in the order demand, upper, lower, available, power,
    // speed, voltage, tau_demand. Reordering the fields would still compile and silently change
    // every case.
    double demand, upper, lower, available, power, speed, voltage, tau_demand;
};

// Writes the motor's inputs into the model's slots, runs the torque pieces and reads the results
// back from the same storage. Slots and switches keep their values between runs within a test, so
// a test that runs twice has to reset whatever must not carry over.
class Motor67 : public Pieces67 {
protected:
    // Returns a reference, so the same call presets a switch before a run and reads it afterwards.
    double& sw(int k) { return at(model.qel()->offs_sw + k); }
    void set(const MotorInputs& m) {
        const motor_limit& M = kMotor1;
        at(M.power_demand) = m.demand;
        at(M.power_upper) = m.upper;
        at(M.power_lower) = m.lower;
        at(M.power_available) = m.available;
        at(M.power) = m.power;
        at(M.speed) = m.speed;
        at(M.supply_voltage) = m.voltage;
        at(M.tau_demand) = m.tau_demand;
    }
    // torque_limit comes first because the expected drive torque is the limit it leaves in tau
    // times the multiplier.
    void run() {
        const zolmar5::zvec z(model.qel());
        torque_limit(model.qel(), z, kMotor1);
        drive_torque(z, kMotor1);
        damping_torque(z, kMotor1);
    }
    double limit() { return at(kMotor1.tau); }
    void set_switches(double value) {
        for (int k = 69; k <= 74; ++k) sw(k) = value;
    }
};

/* Demand above the upper bound with the available power above it too. */
const MotorInputs kAboveBand = {5000, 4000, -4000, 4500, 3000, 100, 400, 150};
/* Demand inside the band and within the available power. */
const MotorInputs kInsideBand = {1000, 4000, -4000, 4500, 3000, 100, 400, 150};

// The inputs ask for the region above the band, which at an event would set switches 69 and 70.
// Without an event the stored switches decide instead: all zero gives a limit of 0 although 400 V
// is present, and switch 74 alone brings back the full demand of 150.
TEST_F(Motor67, OutsideEventsTheSwitchesKeepTheirRegion) {
    set_switches(0.0);
    set(kAboveBand);
    run();
    for (int k = 69; k <= 74; ++k) EXPECT_EQ(sw(k), 0.0) << k;
    EXPECT_EQ(limit(), 0.0);
    sw(74) = 1.0; /* voltage seen at the last event */
    run();
    EXPECT_EQ(limit(), 150.0);
}

// Any flag that does not compare equal to zero counts as an event, NaN included. Switches 69 and
// 70 turn on, and the limit becomes power over speed, 3000 / 100 = 30, in place of the demanded
// 150. Switch 72 keeps its preset 1.0, which shows that the chain stops before evaluating it.
TEST_F(Motor67, AtAnEventThePowerLimitedRegionTakesPowerOverSpeed) {
    for (double flag : {1.0, (double)NAN}) {
        set_switches(0.0);
        sw(72) = 1.0; /* a later switch the chain must not reach */
        model.qel()->atEvent = flag;
        set(kAboveBand);
        run();
        EXPECT_EQ(sw(69), 1.0);
        EXPECT_EQ(sw(70), 1.0);
        EXPECT_EQ(sw(71), 0.0);
        EXPECT_EQ(sw(72), 1.0);
        EXPECT_EQ(sw(73), 0.0);
        EXPECT_EQ(sw(74), 0.0);
        EXPECT_EQ(limit(), 3000.0 / 100.0);
    }
    // With atEvent back at zero, a NaN in atInitial must be enough on its own to have the switches
    // evaluated again.
    model.qel()->atEvent = 0.0;
    model.qel()->atInitial = NAN;
    set_switches(0.0);
    set(kAboveBand);
    run();
    EXPECT_EQ(sw(69), 1.0);
}

TEST_F(Motor67, RegionsOfTheLimit) {
    struct Case {
        const char* what;
        MotorInputs in;
        double expected;
    };
    // Outside the band the limit is power over speed, so its sign follows both: 3000 / -100 = -30
    // and -3000 / 100 = -30. A speed of zero or NaN gives 0 instead of an infinite or NaN torque.
    // Inside the band it is tau_demand with the sign of the supply voltage, and 0 without voltage.
    const Case cases[] = {
        {"demand above the band", kAboveBand, 30.0},
        {"negative speed", {5000, 4000, -4000, 4500, 3000, -100, 400, 150}, -30.0},
        {"standstill", {5000, 4000, -4000, 4500, 3000, 0.0, 400, 150}, 0.0},
        {"speed not a number", {5000, 4000, -4000, 4500, 3000, NAN, 400, 150}, 0.0},
        {"available power below the upper bound", {5000, 4000, -4000, 3500, 3000, 100, 400, 150},
         30.0},
        {"demand below the band", {-5000, 4000, -4000, 4500, -3000, 100, 400, -150}, -30.0},
        {"inside the band", kInsideBand, 150.0},
        {"inside the band, negative voltage", {1000, 4000, -4000, 4500, 3000, 100, -400, 150},
         -150.0},
        {"inside the band, no voltage", {1000, 4000, -4000, 4500, 3000, 100, 0.0, 150}, 0.0},
    };
    model.qel()->atEvent = 1.0;
    for (const Case& c : cases) {
        // The chain leaves switches it does not reach untouched, so values from the previous case
        // would otherwise leak into this one.
        set_switches(0.0);
        set(c.in);
        run();
        EXPECT_EQ(limit(), c.expected) << c.what;
    }
}

// Damping opposes the hub spin and does not depend on the supply: without voltage the drive torque
// drops to 0 while the damping torque stays at -12 times its coefficient.
TEST_F(Motor67, DriveAndDampingTorques) {
    model.qel()->atEvent = 1.0;
    set_switches(0.0);
    set(kInsideBand);
    at(kMotor1.hub_spin) = 12.0;
    run();
    EXPECT_EQ(at(kMotor1.tau_drive), 150.0 * at(kMotor1.tau_multiplier));
    EXPECT_EQ(at(kMotor1.tau_damping), -12.0 * at(kMotor1.damping));
    set(MotorInputs{1000, 4000, -4000, 4500, 3000, 100, 0.0, 150});
    set_switches(0.0);
    run();
    EXPECT_EQ(at(kMotor1.tau_drive), 0.0);
    EXPECT_EQ(at(kMotor1.tau_damping), -12.0 * at(kMotor1.damping));
}

/* ---- Guarded denominators ---- */

TEST(GuardedDenominator67, KeepsAwayFromZeroWithoutAnEvent) {
    struct Case {
        double raw, guarded;
    };
    // Values closer to zero than 1e-10 are moved out to that distance on their own side, and
    // larger ones pass unchanged. Zero and NaN both go to the negative side, so the result can
    // always be divided by.
    const Case cases[] = {{0.0, -1e-10}, {5e-11, 1e-10}, {-5e-11, -1e-10},
                          {0.3, 0.3},    {-0.3, -0.3}, {NAN, -1e-10}};
    for (const Case& c : cases) EXPECT_EQ(away_from_zero(c.raw, 1e-10), c.guarded) << c.raw;
}

class Linkage67 : public Pieces67 {};

// Zero vectors make the raw denominator exactly 0, which has no sign to keep and so takes the
// negative floor. For the stabilizer the raw value stays visible in chi, and only aux2 holds the
// guarded one.
TEST_F(Linkage67, DegenerateGeometryGivesTheNegativeFloor) {
    const zolmar5::zvec z(model.qel());
    set3(kLeftSteerLinkDenominator.u, 0, 0, 0);
    guarded_denominator(z, kLeftSteerLinkDenominator);
    EXPECT_EQ(at(kLeftSteerLinkDenominator.aux2), -1e-10);
    set3(kStabilizerLeft.q, 0, 0, 0);
    pivot_determinant(z, kStabilizerLeft);
    EXPECT_EQ(at(kStabilizerLeft.chi), 0.0);
    EXPECT_EQ(at(kStabilizerLeft.aux2), -1e-10);
}

/* ---- Revolutes with a length constraint ---- */

double dot(const double* a, const double* b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
// c must not overlap a or b, since its first components are written before the inputs have been
// read for the last time.
void cross(const double* a, const double* b, double* c) {
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

/* The position level of a revolute joint closed by a length constraint. */
struct JointPosition {
    // Coefficients of Kc cos(x) + Ks sin(x) + K0 = 0, the condition that r_b, turned by x about
    // the axis, lies at distance L from r_a. Dk is the discriminant, Rk its floored root, and kcos
    // and ksin are the solution up to a common positive factor.
    double Kc, Ks, K0, Dk, Rk, kcos, ksin, angle;
};
// Expands |r_a - R(x) r_b|^2 = L^2 with the rotation about a, which holds only for a unit vector
// a. The equation has two solutions, and branch chooses between them through the sign of the Rk
// terms.
JointPosition joint_position(const double* a, const double* r_b, const double* r_a, double L,
                             bool branch) {
    JointPosition p;
    const double ab = dot(a, r_b), aa = dot(a, r_a);
    double x[3];
    cross(a, r_a, x);
    p.Kc = -2.0 * (dot(r_b, r_a) - ab * aa);
    p.Ks = 2.0 * dot(r_b, x);
    p.K0 = dot(r_a, r_a) + dot(r_b, r_b) - L * L - 2.0 * ab * aa;
    p.Dk = p.Kc * p.Kc + p.Ks * p.Ks - p.K0 * p.K0;
    // The floor keeps Rk at 1e-6 or more when the length cannot be reached. fmax returns the other
    // argument for a NaN, so a NaN discriminant ends at the floor too.
    p.Rk = sqrt(fmax(p.Dk, 1e-12));
    p.kcos = -p.Kc * p.K0 + (branch ? p.Ks : -p.Ks) * p.Rk;
    p.ksin = -p.Ks * p.K0 + (branch ? -p.Kc : p.Kc) * p.Rk;
    // The common factor Kc^2 + Ks^2 is never divided out, because atan2 depends only on the ratio
    // and signs of its arguments.
    p.angle = atan2(p.ksin, p.kcos);
    return p;
}

class ConstrainedJoint67 : public Pieces67 {
protected:
    /* Sets joint j at r_a moving with d; returns the differenced angle
     * rate. */
    double place(const constrained_revolute& j, const double* a, const double* r_b,
                 const double* r_a, const double* d, double L, bool branch) {
        const JointPosition p = joint_position(a, r_b, r_a, L, branch);
        // A negative axis index marks a joint without slots for its axis, r_b and their product,
        // so nothing may be written there.
        if (j.axis >= 0) {
            set3(j.axis, a[0], a[1], a[2]);
            set3(j.r_b, r_b[0], r_b[1], r_b[2]);
            at(j.a_dot_r_b) = dot(a, r_b);
        }
        set3(j.r_a, r_a[0], r_a[1], r_a[2]);
        set3(j.d, d[0], d[1], d[2]);
        // Kc, Ks and K0 occupy three consecutive slots, just as ksin follows directly after kcos
        // below.
        set3(j.Kc, p.Kc, p.Ks, p.K0);
        at(j.Dk) = p.Dk;
        at(j.Rk) = p.Rk;
        at(j.root_temp) = p.Rk;
        at(j.kcos) = p.kcos;
        at(j.kcos + 1) = p.ksin;
        at(j.branch) = branch ? 1.0 : 0.0;
        // Central difference along d: the truncation error shrinks with e squared, while a
        // rounding error near 1e-16 in the angle grows to about 1e-10 when divided by 2e-6. Both
        // samples must use the same branch and must not straddle the jump of atan2 at pi.
        const double e = 1e-6;
        double ahead[3], behind[3];
        for (int k = 0; k < 3; ++k) {
            ahead[k] = r_a[k] + e * d[k];
            behind[k] = r_a[k] - e * d[k];
        }
        return (joint_position(a, r_b, ahead, L, branch).angle -
                joint_position(a, r_b, behind, L, branch).angle) /
               (2 * e);
    }
};

// The axis has unit length (0.36 + 0.64 = 1) and Dk is about 0.016, far above the floor, so the
// root is smooth and both branches have a true derivative to compare with.
TEST_F(ConstrainedJoint67, UpperInnerJointRateMatchesTheDifferencedAngle) {
    const constrained_revolute& j = kRightUpperInnerJoint;
    const double a[3] = {0.6, 0.0, 0.8}, r_b[3] = {0.05, 0.3, -0.02};
    const double r_a[3] = {0.1, 0.25, 0.12}, d[3] = {0.3, -0.2, 0.5};
    for (bool branch : {false, true}) {
        const double expected = place(j, a, r_b, r_a, d, 0.3, branch);
        const zolmar5::zvec z(model.qel());
        constraint_coefficient_rates(z, j);
        constrained_angle_rate(model.qel(), z, j);
        EXPECT_NEAR(at(j.angle_rate), expected, 1e-6 * fabs(expected)) << branch;
        EXPECT_EQ(at(j.angle_rate_copy), at(j.angle_rate));
    }
}

TEST_F(ConstrainedJoint67, RightKingPinSecondJointRateMatchesTheDifferencedAngle) {
    const constrained_revolute& j = kRightKingPinMotion2;
    const double a[3] = {0.063344165329726, -0.10557360888287652, -0.9923919234990406};
    const double r_b[3] = {-0.12200000000000001, 0.0, 0.08};
    const double r_a[3] = {0.05, 0.12, 0.02}, d[3] = {-0.4, 0.3, 0.2};
    for (bool branch : {false, true}) {
        const double expected = place(j, a, r_b, r_a, d, 0.12, branch);
        const zolmar5::zvec z(model.qel());
        // This joint's coefficient rates come from a routine of its own that takes no index
        // record. The angle rate then goes through the same function as for the other joints.
        king_pin_motion2_right_coefficient_rates(z);
        constrained_angle_rate(model.qel(), z, j);
        EXPECT_NEAR(at(j.angle_rate), expected, 1e-6 * fabs(expected)) << branch;
    }
}

// At or below 1e-12 the root is held constant by its floor, so its rate must be 0 as well, and a
// NaN discriminant is treated alike. Just above the floor the rate of Dk passes through; here it
// is 2 (1*3 + 2*4 - 0.5*0.5) = 21.5.
TEST_F(ConstrainedJoint67, RootRateVanishesAtAndBelowTheDiscriminantFloor) {
    const constrained_revolute& j = kRightUpperInnerJoint;
    const zolmar5::zvec z(model.qel());
    set3(j.Kc, 1.0, 2.0, 0.5);
    at(j.Rk) = 1e-6;
    at(j.root_temp) = 1e-6;
    set3(j.Kc_rate, 0, 0, 0);
    at(j.Kc_rate) = 3.0;
    at(j.Ks_rate) = 4.0;
    at(j.K0_rate) = 0.5;
    at(j.kcos) = 1.0;
    at(j.kcos + 1) = 0.5;
    for (double Dk : {1e-12, 0.5e-12, (double)NAN}) {
        at(j.Dk) = Dk;
        constrained_angle_rate(model.qel(), z, j);
        EXPECT_EQ(at(j.k1b_rate), 0.0) << Dk;
        EXPECT_EQ(at(j.Rk_rate), 0.0) << Dk;
    }
    at(j.Dk) = 1.0000001e-12;
    constrained_angle_rate(model.qel(), z, j);
    EXPECT_EQ(at(j.k1b_rate), at(j.Dk_rate));
    EXPECT_NE(at(j.k1b_rate), 0.0);
}

TEST_F(ConstrainedJoint67, BranchFlagSetOnlyAtExactlyOneSignsTheRootTerms) {
    const constrained_revolute& j = kRightUpperInnerJoint;
    const zolmar5::zvec z(model.qel());
    set3(j.Kc, 1.0, 2.0, 0.0);
    at(j.Kc_rate) = 3.0;
    at(j.Ks_rate) = 4.0;
    at(j.K0_rate) = 0.0;
    // Dk only has to lie above the floor. It need not equal Rk squared, because both are stored
    // separately and the rate uses the stored 5.0.
    at(j.Dk) = 1.0;
    at(j.Rk) = 5.0;
    at(j.root_temp) = 5.0;
    at(j.kcos) = 1.0;
    at(j.kcos + 1) = 0.5;
    struct Case {
        double flag, ksin_rate, kcos_rate;
    };
    /* Root rate 22 / 10: -Kc, -Kc' and +Ks, +Ks' only for a flag of 1.0 */
    const Case cases[] = {{1.0, -17.2, 24.4}, {0.0, 17.2, -24.4}, {0.5, 17.2, -24.4},
                          {NAN, 17.2, -24.4}};
    // For a flag of 1.0, ksin' = -(Kc' Rk + Kc Rk') = -(3*5 + 1*2.2) = -17.2 and kcos' = Ks' Rk +
    // Ks Rk' = 4*5 + 2*2.2 = 24.4. K0 and its rate are zero, so nothing else contributes.
    for (const Case& c : cases) {
        at(j.branch) = c.flag;
        constrained_angle_rate(model.qel(), z, j);
        EXPECT_DOUBLE_EQ(at(j.Rk_rate), 2.2);
        EXPECT_DOUBLE_EQ(at(j.ksin_rate), c.ksin_rate) << c.flag;
        EXPECT_DOUBLE_EQ(at(j.kcos_rate), c.kcos_rate) << c.flag;
    }
}

/* ---- Front stabilizer ---- */

struct StabilizerPosition {
    double k1, k2, k3, u, h, ks, kc, angle;
};
// The same closure as joint_position: arm a turned about the unit axis n must end at distance Lc
// from r. The factor s carries the branch, and a set branch gives -k1 h in ks and +k2 h in kc, the
// same convention as for the revolute joints.
StabilizerPosition stabilizer_position(const double* n, const double* a, const double* r,
                                       double Lc, bool branch) {
    StabilizerPosition p;
    const double c = dot(a, n), m0 = dot(n, r);
    double x[3];
    cross(n, r, x);
    p.k1 = -2.0 * (dot(r, a) - m0 * c);
    p.k2 = 2.0 * dot(a, x);
    p.k3 = dot(r, r) + dot(a, a) - 2.0 * c * m0 - Lc * Lc;
    p.u = p.k1 * p.k1 + p.k2 * p.k2 - p.k3 * p.k3;
    p.h = sqrt(fmax(p.u, 1e-12));
    const double s = branch ? -1.0 : 1.0;
    p.ks = s * p.k1 * p.h - p.k3 * p.k2;
    p.kc = -s * p.k2 * p.h - p.k3 * p.k1;
    p.angle = atan2(p.ks, p.kc);
    return p;
}

class Stabilizer67 : public Pieces67 {
protected:
    // Stores a consistent position for one side and returns the angle rate by central difference.
    // Only a flag of exactly 1.0 selects the second branch, while the raw flag goes into the model
    // so that its own comparison is exercised.
    double place(const stabilizer_side& s, const double* n, const double* a, const double* r,
                 const double* v, double Lc, double flag) {
        const bool branch = flag == 1.0;
        const StabilizerPosition p = stabilizer_position(n, a, r, Lc, branch);
        set3(s.n, n[0], n[1], n[2]);
        set3(s.a, a[0], a[1], a[2]);
        at(s.c) = dot(a, n);
        set3(s.r, r[0], r[1], r[2]);
        set3(s.v, v[0], v[1], v[2]);
        set3(s.k1, p.k1, p.k2, p.k3);
        at(s.u) = p.u;
        at(s.h) = p.h;
        at(s.root_temp) = p.h;
        at(s.kc) = p.kc;
        at(s.kc + 1) = p.ks;
        at(s.branch) = flag;
        const double e = 1e-6;
        double ahead[3], behind[3];
        for (int k = 0; k < 3; ++k) {
            ahead[k] = r[k] + e * v[k];
            behind[k] = r[k] - e * v[k];
        }
        return (stabilizer_position(n, a, ahead, Lc, branch).angle -
                stabilizer_position(n, a, behind, Lc, branch).angle) /
               (2 * e);
    }
    void rate(const stabilizer_side& s) {
        stabilizer_angle_rate(model.qel(), zolmar5::zvec(model.qel()), s);
    }
};

TEST_F(Stabilizer67, AngleRateMatchesTheDifferencedAngleOnBothSides) {
    // These vectors give k1 = -0.06, k2 = -0.08 and k3 = 0.0409, hence u of about 0.0083, well
    // clear of the floor on both branches.
    const double n[3] = {0.0, 1.0, 0.0}, a[3] = {0.2, 0.05, 0.0};
    const double r[3] = {0.15, 0.08, -0.2}, v[3] = {0.3, -0.1, 0.6};
    for (const stabilizer_side* s : {&kStabilizerLeft, &kStabilizerRight}) {
        for (double flag : {0.0, 1.0}) {
            const double expected = place(*s, n, a, r, v, 0.25, flag);
            rate(*s);
            EXPECT_NEAR(at(s->angle_rate), expected, 1e-6 * fabs(expected)) << flag;
            EXPECT_EQ(at(s->joint_speed), at(s->angle_rate));
        }
    }
}

TEST_F(Stabilizer67, DiscriminantAtTheFloorStopsTheRootRate) {
    const stabilizer_side& s = kStabilizerLeft;
    const double n[3] = {0.0, 1.0, 0.0}, a[3] = {0.2, 0.05, 0.0};
    const double r[3] = {0.15, 0.08, -0.2}, v[3] = {0.3, -0.1, 0.6};
    place(s, n, a, r, v, 0.25, 0.0);
    for (double u : {1e-12, (double)NAN}) {
        // Only the discriminant is replaced; the coefficients and the stored root stay as placed,
        // so any change in the rates comes from the floor test alone.
        at(s.u) = u;
        rate(s);
        EXPECT_EQ(at(s.k1b_rate), 0.0) << u;
        EXPECT_EQ(at(s.root_rate), 0.0) << u;
    }
    at(s.u) = 1.0000001e-12;
    rate(s);
    EXPECT_EQ(at(s.k1b_rate), at(s.u_rate));
}

TEST_F(Stabilizer67, BranchFlagMirrorsTheRootTerms) {
    /* With k3 and its rate zero only the root terms remain, and the flag
     * changes their sign; any flag but 1.0 counts as not set. */
    const stabilizer_side& s = kStabilizerRight;
    const double n[3] = {0.0, 0.0, 1.0}, a[3] = {0.3, 0.1, 0.0};
    // v is perpendicular to both r and n, which makes the rate of k3 exactly 0.
    const double r[3] = {1.0, 0.0, 0.0}, v[3] = {0.0, 1.0, 0.0};
    place(s, n, a, r, v, 0.2, 0.0);
    // place computed k3 = 1 + 0.1 - 0.04 = 1.06, which has to be cleared to drop the terms without
    // the root. The stored u still comes from 1.06 and is negative, so h sits at 1e-6 and the
    // terms that flip are the rates of k1 and k2 times h.
    at(s.k1 + 2) = 0.0;
    double ksin[4], kcos[4];
    const double flags[4] = {1.0, 0.0, 2.0, NAN};
    for (int i = 0; i < 4; ++i) {
        at(s.branch) = flags[i];
        rate(s);
        EXPECT_EQ(at(s.k3_rate), 0.0);
        ksin[i] = at(s.ksin_rate);
        kcos[i] = at(s.kcos_rate);
    }
    EXPECT_NE(ksin[0], 0.0);
    EXPECT_EQ(ksin[0], -ksin[1]);
    EXPECT_EQ(kcos[0], -kcos[1]);
    for (int i = 2; i < 4; ++i) {
        EXPECT_EQ(ksin[i], ksin[1]);
        EXPECT_EQ(kcos[i], kcos[1]);
    }
}

// Each arm's twist counts from its own phi0, so arms at different rest angles still give zero
// twist. The torque is the offset plus stiffness times twist and angle offset: 3 + 0.02 * 500 = 13
// at rest, and 3 + 0.03 * 500 = 18 after the right arm turns by 0.01.
TEST_F(Stabilizer67, TorsionFromTheTwistOfBothArms) {
    const stabilizer_side& L = kStabilizerLeft;
    const stabilizer_side& R = kStabilizerRight;
    at(kStabilizerAngleOffset) = 0.02;
    at(kStabilizerTorqueOffset) = 3.0;
    at(kStabilizerStiffness) = 500.0;
    at(L.phi0) = 0.1;
    at(R.phi0) = -0.1;
    at(L.phi) = at(L.phi0);
    at(R.phi) = at(R.phi0);
    stabilizer_torsion(zolmar5::zvec(model.qel()), L, R);
    EXPECT_EQ(at(kStabilizerTwist), 0.0);
    EXPECT_EQ(at(kStabilizerTorque), 3.0 + 0.02 * 500.0);
    /* Twisting the right arm by 0.01 against the left */
    at(R.phi) = at(R.phi0) + 0.01;
    stabilizer_torsion(zolmar5::zvec(model.qel()), L, R);
    EXPECT_DOUBLE_EQ(at(kStabilizerTwist), 0.01);
    EXPECT_DOUBLE_EQ(at(kStabilizerTorque), 3.0 + (0.01 + 0.02) * 500.0);
}

// Identity rotations pass R0 through unchanged, and the length is 0.2 + 0.05 = 0.25, so the
// direction is (0.4, 0.8, 1.2) with the second component stored as -0.8. pivot_determinant has to
// undo that sign, hence the positive 0.8 in D.
TEST_F(Stabilizer67, StoredRodDirectionKeepsComponent2Negated) {
    const stabilizer_side& s = kStabilizerLeft;
    const zolmar5::zvec z(model.qel());
    static const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    set33(s.S, identity);
    set33(s.B, identity);
    set3(s.R0, 0.1, 0.2, 0.3);
    at(s.rod_length) = 0.2;
    at(s.s) = 0.05;
    for (int k = 0; k < 3; ++k) rod_direction(model.qel(), z, s, k);
    const double L = at(s.rod_length) + at(s.s);
    EXPECT_EQ(at(s.g1), 0.1 / L);
    EXPECT_EQ(at(s.g2_negated), -(0.2 / L));
    EXPECT_EQ(at(s.g3), 0.3 / L);
    pivot_determinant(z, s);
    EXPECT_EQ(at(s.D + 1), 0.2 / L);
}

/* ---- Both groups of piece 7 at rest ---- */

TEST_F(Linkage67, ZeroVelocitiesGiveZeroRates) {
    // This call comes before the zeroing below, so that nothing it writes can replace the zero
    // velocities.
    steady_front_linkages();
    /* No motion anywhere */
    for (int i : {22743, 22910, 24108, 32493, 32981, 32638, 32642, 32646, 32906, 32914, 32922,
                  33213, 33228, 33242}) {
        set3(i, 0, 0, 0);
    }
    piece7_stabilizer_linkage(model.qel());
    const int rates[] = {33287, 33351, 32485, 32489, 33295, 33359, 33296, 33297, 33360, 33361,
                         33293, 33357, 32450, 32466, 32964, 33087, 32972, 33095, 32460, 32461,
                         32462, 32470, 32471, 32472};
    // Equality with 0.0 also accepts -0.0, which is enough for these computed rates; the sign is
    // checked only for the last group.
    for (int i : rates) EXPECT_EQ(at(i), 0.0) << i;
    // Each index is the first of three consecutive components.
    const int vectors[] = {25635, 25689, 25822, 25876, 33284, 33348, 35176, 35227, 24502, 24735,
                           24227, 24911, 24629, 24632, 24878, 24881, 33110, 33113, 33116, 33121,
                           33124, 32961, 33084, 32955, 32978, 32975, 33101, 24391, 24644,
                           24697, 24893};
    for (int i : vectors) {
        for (int k = 0; k < 3; ++k) EXPECT_EQ(at(i + k), 0.0) << i + k;
    }
    /* The zero entries are +0.0 */
    for (int i : {35219, 35218, 35220, 35201, 35199, 35258, 35238, 35002, 34931}) {
        EXPECT_EQ(at(i), 0.0) << i;
        // Needed next to the equality check, because -0.0 == 0.0 holds and only the sign bit tells
        // them apart.
        EXPECT_FALSE(signbit(at(i))) << i;
    }
}

}  // namespace
}  // namespace zolmar5_test
