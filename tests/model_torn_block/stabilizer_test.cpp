/* The stabilizers inside the torn block, checked against the mechanics
 * they stand for rather than against the block's own Jacobian: the bar's
 * compliance torque pushes the right drop link with +tau and the left one
 * with -tau, an arm hanging at rest loads its drop link with its weight's
 * moment alone, and the bar joins its two sides only in its sums.
 *
 * The front stabilizer's two chains (drop link lower end to arm centre of
 * mass, drop-link force and its load on the lower arm) run in the block's
 * assignment functions that hold them, called on their own here, with
 * every operand the chains read set by the test. */
#include <gtest/gtest.h>

#include <math.h>

#include <initializer_list>
#include <string>

#include "torn_block_fixture.h"

namespace {

using torn_block_test::TornBlockModel;

/* One operand of the front stabilizer's chains: its entries on the left
 * and on the right side. */
struct Operand {
    const char* what;
    int left, right, size;
};

/* Everything the two chains read that the block does not compute in them,
 * except what both sides share (the chassis' motion, the front mount
 * point, translations T1 and T2 and the bar's torque). */
const Operand kSideOperands[] = {
    {"lower arm rows", 23957, 25149, 9},
    {"lower arm angular velocity", 22910, 24108, 3},
    {"lower arm angular acceleration", 22847, 24045, 3},
    {"lower arm frame point acceleration 1", 32650, 32910, 1},
    {"lower arm frame point acceleration 2", 32654, 32918, 1},
    {"lower arm frame point acceleration 3", 32658, 32926, 1},
    {"lower arm offset to the drop link", 13079, 15128, 3},
    {"its velocity terms v", 35170, 35221, 3},
    {"its velocity terms u", 35191, 35236, 3},
    {"drop link lower end offset", 17141, 17227, 3},
    {"its velocity terms v", 35182, 35233, 3},
    {"its velocity terms u", 35200, 35245, 3},
    {"pivot offset", 17081, 17167, 3},
    {"its velocity terms v", 35179, 35230, 3},
    {"its velocity terms u", 35197, 35242, 3},
    {"pivot q", 37038, 37077, 3},
    {"pivot p", 35194, 35239, 3},
    {"pivot s", 37053, 37092, 3},
    {"pivot r", 25622, 25809, 3},
    {"pivot r'", 33284, 33348, 3},
    {"pivot axis", 17071, 17156, 3},
    {"pivot constraint vector", 17134, 17220, 3},
    {"pivot axis times constraint vector", 18564, 18606, 1},
    {"pivot k1, k2, k3", 25640, 25827, 3},
    {"pivot k1', k2', k3'", 33289, 33353, 3},
    {"pivot k1a", 25645, 25832, 1},
    {"pivot S", 25644, 25831, 1},
    {"pivot root S2", 37709, 37712, 1},
    {"pivot S'", 33293, 33357, 1},
    {"pivot k1b'", 33295, 33359, 1},
    {"pivot cosine and sine terms", 25647, 25834, 2},
    {"their rates", 33296, 33360, 2},
    {"pivot branch flag", 21913, 21914, 1},
    {"arm relative rotation", 25626, 25813, 9},
    {"arm x", 37035, 37074, 3},
    {"arm y", 25635, 25822, 3},
    {"arm rows", 25613, 25800, 9},
    {"arm angular velocity", 25689, 25876, 3},
    {"arm point offset", 17105, 17191, 3},
    {"its velocity terms v", 35209, 35248, 3},
    {"its velocity terms u", 35215, 35254, 3},
    {"arm centre of mass lever", 18554, 18596, 3},
    {"its velocity terms v", 35212, 35251, 3},
    {"its velocity terms u", 35218, 35257, 3},
    {"arm gravity component", 10042, 10043, 1},
    {"arm mass", 18553, 18595, 1},
    {"arm inertia", 21234, 21243, 9},
    {"drop link direction e", 18529, 18571, 3},
    {"drop link divisor aux2", 25735, 25922, 1},
};

/* What the chains compute, per side. */
struct Side {
    int body_force, drop_link_torque, drop_link_force;
};
constexpr Side kLeft = {25731, 25749, 25736};
constexpr Side kRight = {25918, 25936, 25923};
constexpr int kBarTorque = 26016; /* the compliance torque tau */

/* The block's assignment functions that hold positions 2617 to 2975, the
 * front stabilizer's two chains up to the load on each lower arm, in
 * order. */
int front_stabilizer_chains(qel_t* qel, qel_real_t*, qel_real_t*, int) {
    for (int f = 0; f < torn_block_0_n_assign_functions; ++f) {
        const int first = torn_block_0_assign_first[f];
        const int last = f + 1 < torn_block_0_n_assign_functions ? torn_block_0_assign_first[f + 1] - 1
                                                                 : torn_block_0_n_torn;
        if (last >= 2617 && first <= 2975) torn_block_0_assign[f](qel);
    }
    return 0;
}

class FrontStabilizer : public ::testing::Test {
protected:
    void SetUp() override { model.randomize(17); }

    /* The right side's operands equal to the left side's. */
    void same_operands_on_both_sides() {
        for (const Operand& o : kSideOperands) {
            for (int k = 0; k < o.size; ++k) model.at(o.right + k) = model.at(o.left + k);
        }
    }
    void set(int first, std::initializer_list<double> values) {
        for (double v : values) model.at(first++) = v;
    }
    int run() { return model.call(front_stabilizer_chains, nullptr, nullptr, 0); }
    double at(int i) { return model.at(i); }

    TornBlockModel model;
};

/* With the same operands the two sides' chains give the same arm loads,
 * and the drop-link forces differ only by the bar's torque: the right
 * side's exceeds the left side's by 2 tau / aux2. */
TEST_F(FrontStabilizer, RightDropLinkForceExceedsTheLeftByTwiceTheBarTorqueOverAux2) {
    same_operands_on_both_sides();
    for (double tau : {35.0, -12.5}) {
        model.at(kBarTorque) = tau;
        ASSERT_EQ(run(), 0) << model.text();
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(at(kRight.body_force + k), at(kLeft.body_force + k)) << k;
            EXPECT_EQ(at(kRight.drop_link_torque + k), at(kLeft.drop_link_torque + k)) << k;
        }
        const double aux2 = at(25735);
        const double right = at(kRight.drop_link_force), left = at(kLeft.drop_link_force);
        const double scale = fabs(right) + fabs(left) + fabs(2.0 * tau / aux2);
        EXPECT_NEAR(right - left, 2.0 * tau / aux2, 1e-13 * scale) << "tau " << tau;
    }
}

/* Everything at rest (no angular velocity or acceleration anywhere, no
 * velocity term, the pivot's rates zero, both ends of the drop link
 * without acceleration): the arm carries its weight only. Its force is
 * f = -m R (a - g) with a - g = (0, 0, -g3), its torque about the drop
 * link t = r_CM x f, and the drop-link force f_L = (+-tau - e.t) / aux2,
 * + on the right side, - on the left. */
TEST_F(FrontStabilizer, ArmAtRestLoadsItsDropLinkWithTheMomentOfItsWeight) {
    const double g3 = -9.80665, m = 1.2, aux2 = 0.15, tau = 40.0;
    const double R[9] = {0.36, 0.48, -0.8, -0.8, 0.6, 0.0, 0.48, 0.64, 0.6}; /* arm rows */
    const double r_cm[3] = {0.05, -0.12, 0.02};
    const double e[3] = {0.3, -0.2, 0.9};
    const char* at_rest[] = {"lower arm angular velocity", "lower arm angular acceleration",
                             "lower arm frame point acceleration 1",
                             "lower arm frame point acceleration 2",
                             "lower arm frame point acceleration 3", "its velocity terms v",
                             "its velocity terms u", "pivot q", "pivot p", "pivot s", "pivot r'",
                             "pivot k1', k2', k3'", "pivot S'", "pivot k1b'", "their rates",
                             "arm x", "arm y", "arm angular velocity"};
    for (const Operand& o : kSideOperands) {
        for (const char* name : at_rest) {
            if (std::string(o.what) != name) continue;
            for (int k = 0; k < o.size; ++k) model.at(o.left + k) = model.at(o.right + k) = 0.0;
        }
    }
    /* the chassis, the front mount point and the shared translations */
    for (int first : {22743, 22746, 32710, 35188, 35206, 35185, 35203}) set(first, {0, 0, 0});
    model.at(kBarTorque) = tau;
    for (const bool left : {true, false}) {
        set(left ? 25613 : 25800, {R[0], R[1], R[2], R[3], R[4], R[5], R[6], R[7], R[8]});
        set(left ? 18554 : 18596, {r_cm[0], r_cm[1], r_cm[2]});
        set(left ? 18529 : 18571, {e[0], e[1], e[2]});
        model.at(left ? 10042 : 10043) = g3;
        model.at(left ? 18553 : 18595) = m;
        model.at(left ? 25735 : 25922) = aux2;
    }
    ASSERT_EQ(run(), 0) << model.text();

    const double f[3] = {m * g3 * R[2], m * g3 * R[5], m * g3 * R[8]};
    const double t[3] = {r_cm[1] * f[2] - r_cm[2] * f[1], r_cm[2] * f[0] - r_cm[0] * f[2],
                         r_cm[0] * f[1] - r_cm[1] * f[0]};
    const double et = e[0] * t[0] + e[1] * t[1] + e[2] * t[2];
    ASSERT_NE(et, 0.0);
    struct Expected {
        const char* side;
        const Side& s;
        double drop_link_force;
    };
    const Expected expected[] = {{"left", kLeft, (-tau - et) / aux2},
                                 {"right", kRight, (tau - et) / aux2}};
    for (const Expected& x : expected) {
        SCOPED_TRACE(x.side);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(at(x.s.body_force + k), f[k], 1e-14 * fabs(m * g3)) << k;
            EXPECT_NEAR(at(x.s.drop_link_torque + k), t[k], 1e-14 * fabs(m * g3)) << k;
        }
        EXPECT_NEAR(at(x.s.drop_link_force), x.drop_link_force, 1e-12 * fabs(x.drop_link_force));
    }
    EXPECT_NEAR(at(kRight.drop_link_force) - at(kLeft.drop_link_force), 2.0 * tau / aux2,
                1e-12 * tau / aux2);
}

/* A stabilizer's drop-link forces, as the whole block evaluates them:
 * (+-tau - e.t) / aux2 with the dot product e3 t3 + (e1 t1 + e2 t2). */
struct DropLink {
    const char* side;
    int force, tau;
    double sign;
    int torque, direction, aux2;
};
const DropLink kDropLinks[] = {
    {"rear right", 28785, 28878, 1.0, 28798, 18969, 28784},
    {"rear left", 28598, 28878, -1.0, 28611, 18927, 28597},
    {"front left", 25736, 26016, -1.0, 25749, 18529, 25735},
    {"front right", 25923, 26016, 1.0, 25936, 18571, 25922},
};

/* A bar's sums: the reaction force F_bar = F_a(right) + F_a(left) and the
 * torque -tau_m(left) - tau_m(right), per component. */
struct Bar {
    const char* axle;
    int force, torque;                   /* F_bar, the summed torque */
    int right_force, left_force;         /* F_a of each side's pivot */
    int left_torque, right_torque;       /* tau_m of each side */
};
const Bar kBars[] = {
    {"rear", 28851, 28846, 28653, 28466, 28469, 28656},
    {"front", 25989, 25984, 25791, 25604, 25607, 25794},
};

TEST(Stabilizers, DropLinkForcesAndBarSumsFollowTheirSides) {
    TornBlockModel model;
    model.randomize(23);
    for (double tau : {30.0, -7.0}) {
        model.at(28878) = tau;
        model.at(26016) = 0.5 * tau;
        ASSERT_EQ(model.call(dae_block_0, nullptr, nullptr, 20), 0);
        const double* z = model.z();
        for (const DropLink& d : kDropLinks) {
            const int t = d.torque, e = d.direction;
            const double dot = z[t + 2] * z[e + 2] + (z[e] * z[t] + z[t + 1] * z[e + 1]);
            const double expected = (d.sign * z[d.tau] - dot) / z[d.aux2];
            EXPECT_EQ(z[d.force], expected) << d.side << ", tau " << tau;
        }
        for (const Bar& b : kBars) {
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(z[b.force + k], z[b.right_force + k] + z[b.left_force + k])
                    << b.axle << " bar force " << k + 1;
                EXPECT_EQ(z[b.torque + k], (-z[b.left_torque + k]) - z[b.right_torque + k])
                    << b.axle << " bar torque " << k + 1;
            }
        }
    }
}

}  // namespace
