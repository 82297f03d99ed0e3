/* The rear linkages' joint loads: the lower pivot load split by the force
 * pair, the normalisation guard, the line geometry of a collapsed spring,
 * the right steer link as the mirror image of the left, and the values the
 * right linkage holds as numbers. */
#include <gtest/gtest.h>

#include <math.h>

#include <map>
#include <set>

#include "Zolmar5_equ/derivatives_rear_linkage_instances.h"
#include "joint_forces_fixture.h"

namespace {

using joint_forces_test::prepare_inputs;
using joint_forces_test::run_both;
using joint_forces_test::set_vector;
using zolmar5::joint_forces::right_twin;
using zolmar5_test::Zolmar5Model;

// Each test gets a model of its own, so entries overwritten in one test do not reach the next.
class RearLinkage : public ::testing::Test {
protected:
    void SetUp() override { prepare_inputs(model); }
    double norm(int v) { return sqrt(model.at(v) * model.at(v) + model.at(v + 1) * model.at(v + 1) + model.at(v + 2) * model.at(v + 2)); }
    Zolmar5Model model{3};
};

/* ---- Force pair of the lower inner joints ---- */

struct Vec {
    double x, y, z;
};
// Right-handed: x cross y gives z. The result is perpendicular to both arguments, which the test
// below relies on to build a torque across the pivot axis.
Vec cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// Feeds a force and a torque to piece 13 and reads back the two joint forces. Their sum has to
// equal the applied force in each case. A torque along the axis adds nothing to them and leaves f
// / 2 each, while a torque across it turns into two opposite forces.
TEST_F(RearLinkage, LowerPivotLoadIsSharedByTheTwoJointsAsAForcePair) {
    const Vec a1 = {model.at(11376), model.at(11377), model.at(11378)};
    const Vec a2 = {model.at(11379), model.at(11380), model.at(11381)};
    const Vec axis = {a2.x - a1.x, a2.y - a1.y, a2.z - a1.z};
    const double span = sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    // The joint distance is the lever arm of the couple and the divisor below, so it must be
    // clearly above zero.
    ASSERT_GT(span, 0.05);
    /* A torque across the axis. */
    const Vec across = cross(axis, {0.3, -0.2, 0.9});
    struct Case {
        const char* name;
        Vec f, t;
        bool halves; /* each joint takes f / 2 */
        bool couple; /* the joints take -c and c */
    };
    const Case cases[] = {
        {"any load", {120.0, -340.0, 2500.0}, {15.0, -7.0, 22.0}, false, false},
        {"torque along the axis", {120.0, -340.0, 2500.0}, {3.0 * axis.x, 3.0 * axis.y, 3.0 * axis.z}, true, false},
        {"torque across the axis alone", {0.0, 0.0, 0.0}, across, false, true},
    };
    for (const Case& c : cases) {
        set_vector(model, 26115, c.f.x, c.f.y, c.f.z);
        set_vector(model, 26095, c.t.x, c.t.y, c.t.z);
        ASSERT_EQ(model.run(model_ode_derivatives_13), 0);
        const double f1[3] = {model.at(26101), model.at(26102), model.at(26103)};
        const double f2[3] = {model.at(26107), model.at(26108), model.at(26109)};
        const double f[3] = {c.f.x, c.f.y, c.f.z};
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(f1[k] + f2[k], f[k], 1e-9) << c.name;
        if (c.halves) {
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(f1[k], f[k] / 2.0, 1e-9) << c.name;
                EXPECT_NEAR(f2[k], f[k] / 2.0, 1e-9) << c.name;
            }
        }
        if (c.couple) {
            const double tau = sqrt(c.t.x * c.t.x + c.t.y * c.t.y + c.t.z * c.t.z);
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(f1[k], -f2[k], 1e-9);
            // Two opposite forces F at a distance span make the torque F * span, so each has the
            // magnitude tau / span. A torque of 10 over a span of 0.5 would give 20 at both
            // joints. The tolerance scales with that load.
            EXPECT_NEAR(model.at(26113), tau / span, 1e-9 * tau / span);
            EXPECT_NEAR(model.at(26114), tau / span, 1e-9 * tau / span);
        }
    }
}

TEST_F(RearLinkage, CoincidingLowerJointsFailTheEvaluationAtTheForcePair) {
    for (int k = 0; k < 3; ++k) model.at(11379 + k) = model.at(11376 + k);
    // A marker in the first component of joint 1's force: finding 7 again after the run shows that
    // the failed evaluation did not get as far as writing it.
    model.at(26101) = 7.0;
    EXPECT_EQ(model.run(model_ode_derivatives_13), -1);
    EXPECT_TRUE(model.logged("Points in a force pair calculation cannot be at the same location")) << model.text();
    /* The angular acceleration before the call is written, nothing after. */
    EXPECT_EQ(model.at(26069), model.at(21934));
    EXPECT_EQ(model.at(26101), 7.0);
}

/* ---- Normalisation guard ---- */

TEST_F(RearLinkage, KingPinAxisUnitVectorsFollowTheGuard) {
    // Below a length of 1e-13 the vector is divided by 1e-13 itself instead of its length, so
    // 5e-14 gives 0.5 rather than a unit vector. At exactly 1e-13 the checked division is taken,
    // three times for the plain and three times for the negated vector.
    struct Case {
        const char* name;
        double x;
        double unit, minus_unit; /* first components */
        int divisions;
    };
    const Case cases[] = {
        {"zero", 0.0, 0.0, -0.0, 0},
        {"below 1e-13", 5e-14, 0.5, -0.5, 0},
        {"exactly 1e-13", 1e-13, 1.0, -1.0, 6},
        {"not a number", NAN, NAN, NAN, 0},
    };
    for (const Case& c : cases) {
        set_vector(model, 26860, c.x, 0.0, 0.0);
        std::vector<zolmar5_trace::Event> events;
        ASSERT_EQ(model.run_traced(model_ode_derivatives_13, &events), 0);
        int divisions = 0;
        for (const auto& call : zolmar5_test::calls(events)) {
            divisions += call.first == "qel_divide_equation" && call.second.find("kingPin.n1_axial_vector") != std::string::npos;
        }
        EXPECT_EQ(divisions, c.divisions) << c.name;
        // NaN compares unequal to itself, so the equality checks below would fail. It fails the
        // guard's comparison too, which explains the zero divisions, and must come through into
        // both vectors.
        if (isnan(c.x)) {
            EXPECT_TRUE(isnan(model.at(37784)) && isnan(model.at(26863)) && isnan(model.at(26866))) << c.name;
            continue;
        }
        if (c.x == 1e-13) {
            ASSERT_EQ(model.at(37784), 1e-13);
        }
        EXPECT_EQ(model.at(26863), c.unit) << c.name;
        EXPECT_EQ(model.at(26866), c.minus_unit) << c.name;
        // Needed beside the equality check, because -0.0 == 0.0 holds and would hide a lost sign
        // in the zero case.
        EXPECT_EQ(signbit(model.at(26866)), signbit(c.minus_unit)) << c.name;
        EXPECT_EQ(model.at(37785), model.at(37784)) << c.name;
        for (int k = 1; k < 3; ++k) EXPECT_EQ(model.at(26863 + k), 0.0) << c.name;
        EXPECT_TRUE(model.lines().empty()) << model.text();
    }
}

/* ---- Line geometry ---- */

TEST_F(RearLinkage, CoincidentSpringAttachmentsGiveTheFloorLengthAndANegativeZeroDirection) {
    set_vector(model, 27076, 0.0, 0.0, 0.0);
    // Both pieces run because the left spring's line geometry belongs to the part of the left
    // linkage that piece 14 computes.
    ASSERT_EQ(run_both(model), 0);
    // With no distance between the attachments the length stops at this floor, so the direction is
    // -0.0 / 1e-06 = -0.0 and not NaN.
    EXPECT_EQ(model.at(27104), 1e-06);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(model.at(27105 + k), 0.0);
        EXPECT_TRUE(signbit(model.at(27105 + k))) << k;
    }
    EXPECT_TRUE(model.lines().empty()) << model.text();
}

/* ---- Mirror image ---- */

/* M R M with M = diag(1, -1, 1). */
void mirror_matrix(Zolmar5Model& m, int from, int to) {
    // An entry changes sign when exactly one of its indices is the lateral one: offsets 1, 3, 5
    // and 7. The result is still a proper rotation, and since each entry depends on itself alone,
    // from and to may be the same matrix.
    const double s[3] = {1.0, -1.0, 1.0};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) m.at(to + 3 * r + c) = s[r] * s[c] * m.at(from + 3 * r + c);
    }
}
// Flips the lateral component; from and to may coincide here too.
void mirror_vector(Zolmar5Model& m, int from, int to) {
    m.at(to) = m.at(from);
    m.at(to + 1) = -m.at(from + 1);
    m.at(to + 2) = m.at(from + 2);
}

TEST_F(RearLinkage, RightSteerLinkFedTheLeftsMirrorImageReproducesItsLoadsAndAngle) {
    // The right linkage holds this vector as numbers, so the two sides mirror each other only
    // while the left's parameters have these values.
    ASSERT_EQ(model.at(3296), 0.15000000000000036);
    ASSERT_EQ(model.at(3297), -0.03699999999999992);
    ASSERT_EQ(model.at(3298), 0.13);
    set_vector(model, 26967, 0.02, -0.05, 0.03); /* the rod direction's rate */
    ASSERT_EQ(run_both(model), 0);
    std::map<int, double> left;
    const int compared[] = {26878, 26879, 26880, 27042, 27043, 27044, 27045, 27046, 27047,
                            26982, 26983, 26984, 26985, 26986, 26987};
    for (int i : compared) left[i] = model.at(i);

    /* The right linkage's inputs: the left's, mirrored in the lateral
     * direction; the chassis frame is shared, so it is mirrored in place. */
    for (int v : {27036, 27210, 27213, 26940, 26967, 26911, 27060, 26821, 35464, 27033, 35476, 27039, 27207,
                  26312, 27000}) {
        mirror_vector(model, v, right_twin(v));
    }
    // These scalars are the same on both sides, while the pair in the next loop changes sign under
    // the mirroring.
    for (int i : {33428, 33430, 33502, 33503}) model.at(right_twin(i)) = model.at(i);
    for (int i : {33482, 33483}) model.at(right_twin(i)) = -model.at(i);
    model.at(right_twin(26946)) = model.at(26946);
    mirror_matrix(model, 27232, right_twin(27232));
    mirror_matrix(model, 27024, right_twin(27024));
    mirror_matrix(model, 22238, 22238);
    mirror_vector(model, 22743, 22743);
    ASSERT_EQ(model.run(model_ode_derivatives_14), 0);

    for (int i : compared) {
        // Relative for large values and absolute near zero: a load of 1000 may differ by about
        // 1e-9.
        EXPECT_NEAR(model.at(right_twin(i)), left[i], 1e-12 * (1.0 + fabs(left[i]))) << i;
    }
    // Guards against an empty success in which both sides are zero.
    EXPECT_NE(left[27043], 0.0);
    EXPECT_NE(left[26986], 0.0);
}

/* ---- Values the right linkage holds as numbers ---- */

class LeftOnlyParameters : public RearLinkage {
protected:
    /* Changes the independent parameters at `first`, evaluates the
     * dependent ones again and restores the earlier pieces' results. */
    void change(int first, std::initializer_list<double> values) {
        std::map<int, double> kept;
        // Evaluating the parameters may overwrite this range, so it is saved whole and put back.
        // That leaves the changed parameters as the difference between the two runs.
        for (int i = 21921; i < 37900; ++i) kept[i] = model.at(i);
        int k = 0;
        for (double v : values) model.at(first + k++) = v;
        ASSERT_EQ(model.evaluate_parameters(), 0);
        for (const auto& [i, v] : kept) model.at(i) = v;
    }
    // Reads the model as it stands, keyed by entry, so it belongs after run_both.
    std::map<int, double> outputs() {
        std::map<int, double> out;
        for (int i : joint_forces_test::piece13_writes()) out[i] = model.at(i);
        for (int i : joint_forces_test::piece14_writes()) out[i] = model.at(i);
        return out;
    }
};

TEST_F(LeftOnlyParameters, ChangeOnlyTheLeftLinkage) {
    // The values go to consecutive entries starting at first: 3263 to 3265, 3296 to 3298, and 3401
    // alone.
    struct Case {
        const char* name;
        int first;
        std::initializer_list<double> values;
        int changed; /* a left entry that must change */
    };
    const Case cases[] = {
        {"kingPin.r0J2", 3263, {0.01, -0.03, 0.27}, 36547},
        {"lever vector", 3296, {0.12, -0.05, 0.11}, 26876},
        {"damper reference length", 3401, {0.41}, 28871},
    };
    /* The left linkage's entries follow the front groups (175 entries) of
     * piece 13 and open piece 14 (99 entries); the right writes their twins
     * and steerLink.external_torque[1]. */
    const std::vector<int> p13 = joint_forces_test::piece13_writes();
    const std::vector<int> p14 = joint_forces_test::piece14_writes();
    std::vector<int> left(p13.begin() + 175, p13.end());
    left.insert(left.end(), p14.begin(), p14.begin() + 99);
    // 28213 is added by hand because it has no counterpart among the left's entries. Being a set,
    // it counts a repeated twin once, so the 625 below are distinct entries.
    std::set<int> right = {28213};
    for (int i : left) right.insert(right_twin(i));
    ASSERT_EQ(right.size(), 625u);
    for (const Case& c : cases) {
        // Refills the inputs for each case. The comparison is between two runs within the same
        // case, not with an earlier one.
        SetUp();
        ASSERT_EQ(run_both(model), 0);
        const std::map<int, double> before = outputs();
        change(c.first, c.values);
        ASSERT_EQ(run_both(model), 0);
        const std::map<int, double> after = outputs();
        // Shows that the new value reaches the left linkage at all; without it, unchanged right
        // entries would prove nothing.
        EXPECT_NE(after.at(c.changed), before.at(c.changed)) << c.name;
        // Exact equality is meant: a right entry that read the changed parameter could differ in
        // its last digits.
        for (int i : right) EXPECT_EQ(after.at(i), before.at(i)) << c.name << ": right entry " << i;
    }
}

}  // namespace
