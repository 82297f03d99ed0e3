/* The rates of pieces 1 and 2 against their positions, differenced over a
 * small step of a moving vehicle (see derivative_state.h). */
#include <gtest/gtest.h>
#include <math.h>

#include <functional>
#include <string>

#include "derivative_state.h"
#include "derivatives_front_suspension_positions.h"
#include "wrapped_calls.h"
#include "zolmar5_model.h"

namespace zolmar5_test {
namespace {

// The central difference's own error shrinks with kH squared (1e-10 here), while rounding in the
// two positions grows with 1 / kH, to roughly 1e-11 of the position's size. A much smaller or
// larger step would push one of the two towards the tolerances below.
constexpr double kT = 0.2, kH = 1e-5;

struct RateCheck {
    std::string name;
    int rate;                       /* element holding the rate */
    // Called anew after each run, so it must read the model at call time. It may also combine
    // several elements when the position is not stored as one.
    std::function<double()> value;  /* the position it is the rate of */
};

// Tests collect pairs of a rate and its position and hand them to expect_rates. The member order
// matters: state is built from model, so model has to be declared first.
class Rates : public ::testing::Test {
protected:
    Zolmar5Model model{3};
    DerivativeState state{model};
    // Held for the fixture's whole life, so the evaluations at kT, kT + kH and kT - kH all meet
    // the same flat road.
    CompiledCalls road{Road::Flat};
    // Brings the model to time t and returns 0 on success. It is a replaceable member because the
    // steering shaft test needs its own sequence, which expect_rates then uses unchanged.
    std::function<int(double)> run = [this](double t) { return state.run(t); };

    double at(int i) { return model.at(i); }
    // Returns a reader, not a number: the element is looked up on each call, so one RateCheck
    // yields the values at kT, ahead and behind.
    std::function<double()> z(int i) {
        return [this, i] { return model.at(i); };
    }

    /* Each rate at kT against the central difference of its position. */
    void expect_rates(const std::vector<RateCheck>& checks) {
        for (const RateCheck& c : checks) {
            // Each check runs the model three times, since the previous one left it at kT - kH. A
            // failed run leaves this helper at once and skips the remaining checks.
            ASSERT_EQ(run(kT), 0);
            // The rate and the position's size belong to kT and have to be taken before the next
            // run overwrites them.
            const double rate = model.at(c.rate);
            const double scale = fabs(c.value());
            ASSERT_EQ(run(kT + kH), 0);
            const double ahead = c.value();
            ASSERT_EQ(run(kT - kH), 0);
            const double behind = c.value();
            const double diff = (ahead - behind) / (2 * kH);
            // The first term is relative for large rates and absolute near zero; the second allows
            // for rounding in large positions. A rate of 2 on a position of size 1 may be off by
            // 3e-6 + 1e-9.
            EXPECT_NEAR(rate, diff, 1e-6 * (1.0 + fabs(diff)) + 1e-9 * scale)
                << c.name << " (z[" << c.rate << "])";
        }
    }
    /* The three components of a vector's rate. */
    void add_vector(std::vector<RateCheck>& checks, const std::string& name, int rate, int value) {
        // Rate and position must each occupy three consecutive elements. For "dr" with 34728 and
        // 36054, k = 2 gives "dr[3]", comparing 34730 with 36056.
        for (int k = 0; k < 3; ++k) checks.push_back({name + "[" + std::to_string(k + 1) + "]", rate + k, z(value + k)});
    }
};

TEST_F(Rates, FrontLeftUpperInnerJointFollowsItsLoopClosure) {
    std::vector<RateCheck> checks;
    add_vector(checks, "dr", 34728, 36054);
    add_vector(checks, "d rho", 32687, 23179);
    checks.push_back({"d rho.n", 32691, z(23197)});
    checks.push_back({"dk1", 32693, z(23199)});
    checks.push_back({"dk2", 32692, z(23198)});
    checks.push_back({"dk3", 32694, z(23200)});
    checks.push_back({"dk1a", 32695, z(23201)});
    checks.push_back({"d disc", 32697, z(23203)});
    checks.push_back({"d k1b", 32698, z(23204)});
    checks.push_back({"d root", 32696, z(37675)});
    checks.push_back({"d ksin", 32700, z(23206)});
    checks.push_back({"d kcos", 32699, z(23205)});
    checks.push_back({"d angle", 32690, z(23196)});
    // A second element carrying the same rate, so it is compared with the same position as the
    // line above.
    checks.push_back({"d angle copy", 32409, z(23196)});
    /* The dampers' length rates on both sides. */
    checks.push_back({"right damper", 26011, z(25037)});
    checks.push_back({"left damper", 26006, z(23845)});
    expect_rates(checks);
}

TEST_F(Rates, SteeringShaftFollowsItsAxisAndCrossPins) {
    /* The shaft's relative position moves in frame a at a constant rate;
     * the chassis turns meanwhile. */
    ASSERT_EQ(state.run(0.0), 0);
    // The starting point of the prescribed motion, read while the model still stands at t = 0.
    const Vec r0 = vec_at(model, 25437);
    const Vec rdot = {0.01, -0.02, 0.015};
    // Captures r0 and rdot by value, because the fixture's run member outlives these locals.
    run = [this, r0, rdot](double t) {
        state.apply(t);
        int status = model.run(model_ode_derivatives_1);
        // Put in after piece 1 and before the shaft group runs again, so the group works from the
        // moved position. At kT the offset is 0.2 * rdot = (0.002, -0.004, 0.003).
        put(model, 25437, add(r0, scale(t, rdot)));
        status |= model.run([](qel_t* qel) {
            zolmar5::derivatives_1_shaft_and_rods(qel);
            return 0;
        });
        // The exact time derivative of the position set above, stored before the rates group runs.
        // If the two disagreed, the differences would no longer match the rates.
        put(model, 34256, rdot);
        status |= model.run([](qel_t* qel) {
            zolmar5::derivatives_1_rates(qel);
            return 0;
        });
        // The statuses are joined with OR, so a failure in any of the three runs gives a nonzero
        // result and stops expect_rates.
        return status;
    };
    std::vector<RateCheck> checks;
    add_vector(checks, "du", 32605, 25330);
    add_vector(checks, "dv", 32611, 25339);
    add_vector(checks, "db1", 36978, 25450);
    add_vector(checks, "db2", 36984, 25453);
    add_vector(checks, "dn4", 33177, 25360);
    add_vector(checks, "dm2", 33188, 25407);
    add_vector(checks, "dG", 35076, 34402);
    add_vector(checks, "dg", 33174, 25357);
    add_vector(checks, "dm3", 33197, 25422);
    add_vector(checks, "dK", 35079, 34405);
    add_vector(checks, "dk", 33185, 25404);
    add_vector(checks, "dJ", 35082, 34408);
    add_vector(checks, "dj", 33194, 25416);
    add_vector(checks, "dq", 33182, 25401);
    add_vector(checks, "dF", 35073, 34393);
    add_vector(checks, "dp", 33191, 25413);
    checks.push_back({"dn12[1]", 33161, z(25354)});
    checks.push_back({"dn12[2]", 33162, z(25355)});
    checks.push_back({"dh[1]", 33180, z(25396)});
    checks.push_back({"dh[2]", 33181, z(25397)});
    // The angle is rebuilt from the two vectors checked above as p and q. Rounding can take the
    // product of unit vectors just past 1, where asin gives NaN, hence the limits.
    checks.push_back({"d asin(p.q)", 33200, [this] {
                          const double pq = dotv(vec_at(model, 25413), vec_at(model, 25401));
                          return asin(std::min(1.0, std::max(-1.0, pq)));
                      }});
    expect_rates(checks);
}

TEST_F(Rates, RearRightUpperJointAndKingPinRodFollowTheirPositions) {
    std::vector<RateCheck> checks;
    add_vector(checks, "d", 35563, 36309);
    add_vector(checks, "r dot", 33755, 27664);
    // The same position serves two elements that both hold this rate.
    add_vector(checks, "r dot again", 35581, 27664);
    checks.push_back({"d e.r", 33759, [this] { return dotv(vec_at(model, 17523), vec_at(model, 27664)); }});
    checks.push_back({"dk2", 33760, z(27683)});
    checks.push_back({"dk1", 33761, z(27684)});
    checks.push_back({"dk3", 33762, z(27685)});
    // Rebuilt from the two elements just checked as k2 and k1, so the expected rate is 2 * (k2 *
    // dk2 + k1 * dk1).
    checks.push_back({"dk1a", 33763, [this] { return at(27683) * at(27683) + at(27684) * at(27684); }});
    checks.push_back({"d disc", 33765, z(27688)});
    // The position is the discriminant kept at 1e-12 or above. Over that floor its rate equals the
    // one in the line before; under it the difference is zero.
    checks.push_back({"d k1b", 33766, [this] { return std::max(at(27688), 1e-12); }});
    checks.push_back({"d root", 33764, z(27687)});
    checks.push_back({"d ksin", 33768, z(27691)});
    checks.push_back({"d kcos", 33767, z(27690)});
    checks.push_back({"d angle", 33758, [this] { return state.upper_joint_angle(); }});
    add_vector(checks, "h dot", 32562, 28052);
    checks.push_back({"d rRod[3]", 33843, z(27894)});
    checks.push_back({"d rRod[2]", 33842, z(27893)});
    checks.push_back({"d e1[3]", 33840, z(27891)});
    checks.push_back({"d e1[2]", 33839, z(27890)});
    // Further rates of e1, compared with the same positions as the first form. The matching first
    // component is checked with the steering revolute.
    checks.push_back({"d e1[2], second form", 27915, z(27890)});
    checks.push_back({"d e1[3], second form", 27916, z(27891)});
    checks.push_back({"d n2[2]", 33844, z(27905)});
    checks.push_back({"d n2[3]", 33845, z(27906)});
    // The squared length uses components 2 and 3 only, the two of n2 whose rates are checked
    // above.
    checks.push_back({"d length2", 33846, [this] { return at(27905) * at(27905) + at(27906) * at(27906); }});
    checks.push_back({"d length", 33847, z(27908)});
    checks.push_back({"d e2[2]", 33848, z(27909)});
    checks.push_back({"d e2[3]", 33849, z(27910)});
    expect_rates(checks);
}

/* The angular velocity of a frame in its own coordinates, from its world
 * axes (rows at `rows`) at kT ± h: w1 = ė2·e3, w2 = ė3·e1, w3 = ė1·e2. */
void expect_angular_velocity(Zolmar5Model& model, DerivativeState& state, const char* name, int rows,
                             const int w[3]) {
    // This calls state.run directly, not the fixture's run member. A failed run leaves only this
    // helper, so the caller goes on to its next frame.
    ASSERT_EQ(state.run(kT), 0);
    // The axes and the rates are both read at kT; the axes serve as the fixed side of the dot
    // products.
    const Mat e = mat_at(model, rows);
    const double rate[3] = {model.at(w[0]), model.at(w[1]), model.at(w[2])};
    ASSERT_EQ(state.run(kT + kH), 0);
    const Mat ahead = mat_at(model, rows);
    ASSERT_EQ(state.run(kT - kH), 0);
    const Mat behind = mat_at(model, rows);
    for (int i = 0; i < 3; ++i) {
        // The cyclic successors of i: 0 gives 1 and 2, 1 gives 2 and 0, 2 gives 0 and 1. Swapping
        // j and k would flip the sign, because the axes stay perpendicular.
        const int j = (i + 1) % 3, k = (i + 2) % 3;
        const double diff = dotv(scale(1.0 / (2 * kH), sub(ahead[j], behind[j])), e[k]);
        // No term for the position's size is needed here, as components of unit axes never exceed
        // 1.
        EXPECT_NEAR(rate[i], diff, 1e-6 * (1.0 + fabs(diff))) << name << " w" << i + 1;
    }
}

TEST_F(Rates, RearRightFramesTurnWithTheirAngularVelocities) {
    const int upper_arm[3] = {27789, 27790, 27791};
    expect_angular_velocity(model, state, "upper arm", 27646, upper_arm);
    const int rod_frame[3] = {28016, 28017, 28018};
    expect_angular_velocity(model, state, "king pin rod frame", 28007, rod_frame);
    const int upright[3] = {27514, 27515, 27516};
    expect_angular_velocity(model, state, "upright", 28424, upright);
    const int arm[3] = {28738, 28739, 28740};
    expect_angular_velocity(model, state, "stabilizer arm", 28662, arm);
    const int steer_rod[3] = {28192, 28193, 28194};
    expect_angular_velocity(model, state, "steer-link rod frame", 28216, steer_rod);
    // A front-left frame among the rear-right ones: its three rates are among the first entries
    // that piece 2 writes.
    const int front_left_upper[3] = {23304, 23305, 23306};
    expect_angular_velocity(model, state, "front-left upper arm", 23161, front_left_upper);
}

TEST_F(Rates, RearRightSteeringRevoluteAndStabilizerFollowTheirLoops) {
    std::vector<RateCheck> checks;
    // Completes e1, whose components 2 and 3 are compared in the upper joint test.
    checks.push_back({"d e1[1]", 27914, z(27889)});
    add_vector(checks, "d2", 35656, 36334);
    add_vector(checks, "rho dot", 33874, 27965);
    checks.push_back({"dk3", 33881, z(27985)});
    checks.push_back({"dk1", 33880, z(27984)});
    checks.push_back({"dk2", 33879, z(27983)});
    checks.push_back({"d disc", 33884, z(27988)});
    checks.push_back({"d root", 33883, z(27987)});
    checks.push_back({"d ksin", 33887, z(27991)});
    checks.push_back({"d kcos", 33886, z(27990)});
    // The angle comes from a helper of the state, evaluated afresh after each run like the element
    // readers.
    checks.push_back({"d angle", 33877, [this] { return state.kingpin_angle(); }});
    add_vector(checks, "steer link", 32572, 28252);
    /* The rear stabilizer's right linkage. */
    add_vector(checks, "stabilizer d", 35752, 36377);
    add_vector(checks, "stabilizer r dot", 34028, 28671);
    add_vector(checks, "stabilizer r dot again", 35764, 28671);
    checks.push_back({"stabilizer dk2", 34033, z(28689)});
    checks.push_back({"stabilizer dk1", 34034, z(28690)});
    checks.push_back({"stabilizer dk3", 34035, z(28691)});
    checks.push_back({"stabilizer d disc", 34038, z(28694)});
    checks.push_back({"stabilizer d root", 34037, z(28693)});
    checks.push_back({"stabilizer d ksin", 34041, z(28697)});
    checks.push_back({"stabilizer d kcos", 34040, z(28696)});
    checks.push_back({"stabilizer d angle", 34031, [this] { return state.stabilizer_angle(); }});
    expect_rates(checks);
}

TEST_F(Rates, RearRightSteerLinkRodFollowsItsDirection) {
    std::vector<RateCheck> checks;
    add_vector(checks, "d e", 28159, 28132);
    // Both forms of the direction's rate must agree with the one stored direction.
    add_vector(checks, "d e, second form", 33900, 28132);
    add_vector(checks, "d rRod", 33903, 28135);
    // Unlike the king pin rod, this rod has all three components of n2 checked, and its squared
    // length is read from an element of its own.
    add_vector(checks, "d n2", 33906, 28148);
    checks.push_back({"d length2", 33909, z(28151)});
    checks.push_back({"d length", 33910, z(28152)});
    add_vector(checks, "d e2", 33911, 28153);
    add_vector(checks, "d e3", 33914, 28156);
    expect_rates(checks);
}

}  // namespace
}  // namespace zolmar5_test
