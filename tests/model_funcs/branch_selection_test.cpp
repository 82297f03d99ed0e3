/* Loop-closure branch selection and the event-free maximum. */
#include "funcs_test_support.h"

/* The test executable is linked with --wrap for qel_atan2_function (by
 * its C++ name): every angle a branch selector computes is recorded. */
static std::vector<double> g_angles;
// Under --wrap the linker sends undefined references to the symbol to its __wrap_ name, and
// __real_ reaches the true definition. The mangled part encodes the parameters (const char*,
// double, double, const char*), so a change of signature must be carried into both names. extern
// "C" stops these names from being mangled a second time.
extern "C" double __real__Z18qel_atan2_functionPKcddS0_(const char* f, double y, double x,
                                                         const char* msg);
// The angle is passed back unchanged, so recording it does not alter which branch is chosen.
// Angles are appended in call order and pile up across calls, so a test that reads g_angles has to
// clear it first.
extern "C" double __wrap__Z18qel_atan2_functionPKcddS0_(const char* f, double y, double x,
                                                         const char* msg) {
    const double angle = __real__Z18qel_atan2_functionPKcddS0_(f, y, x, msg);
    g_angles.push_back(angle);
    return angle;
}

namespace funcs_test {
namespace {

typedef double (*select_branch_exp_fn)(qel_t*, double, qel_array_t*, double, qel_array_t*, qel_array_t*);

// Pairs a selector with the full dotted name it must quote in its warnings.
struct BranchFunction {
    select_branch_exp_fn fn;
    const char* dotted;
};

// Pastes path and number into the function's symbol, while the adjacent string literals join into
// one name such as "Zolmar5.vehicle.(...).motion.selectBranch". The underscored path and the
// dotted text are separate arguments, so they must be kept in step by hand.
#define BRANCH(path, number, dotted) {func_Zolmar5_##path##_selectBranch_exp##number, "Zolmar5." dotted ".selectBranch"}

const BranchFunction kBranchFunctions[] = {
    BRANCH(vehicle_chassis_frontSuspension_leftLinkage_steerAndUpperJoints_upperInnerJoints_motion, 74,
           "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperInnerJoints.motion"),
    BRANCH(vehicle_chassis_frontSuspension_leftLinkage_steerAndUpperJoints_kingPin_motion2, 77,
           "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion2"),
    BRANCH(vehicle_chassis_frontSuspension_rightLinkage_steerAndUpperJoints_upperInnerJoints_motion, 78,
           "vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperInnerJoints.motion"),
    BRANCH(vehicle_chassis_frontSuspension_rightLinkage_steerAndUpperJoints_kingPin_motion2, 79,
           "vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion2"),
    BRANCH(vehicle_chassis_frontSuspension_stabilizer_leftLinkage_revolute_motion, 83,
           "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion"),
    BRANCH(vehicle_chassis_frontSuspension_stabilizer_rightLinkage_revolute_motion, 84,
           "vehicle.chassis.frontSuspension.stabilizer.rightLinkage.revolute.motion"),
    BRANCH(vehicle_chassis_rearSuspension_leftLinkage_steerAndUpperJoints_upperInnerJoints_motion, 85,
           "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperInnerJoints.motion"),
    BRANCH(vehicle_chassis_rearSuspension_leftLinkage_steerAndUpperJoints_kingPin_motion2, 86,
           "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion2"),
    BRANCH(vehicle_chassis_rearSuspension_rightLinkage_steerAndUpperJoints_upperInnerJoints_motion, 87,
           "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperInnerJoints.motion"),
    BRANCH(vehicle_chassis_rearSuspension_rightLinkage_steerAndUpperJoints_kingPin_motion2, 88,
           "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion2"),
    BRANCH(vehicle_chassis_rearSuspension_stabilizer_leftLinkage_revolute_motion, 89,
           "vehicle.chassis.rearSuspension.stabilizer.leftLinkage.revolute.motion"),
    BRANCH(vehicle_chassis_rearSuspension_stabilizer_rightLinkage_revolute_motion, 90,
           "vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion"),
};

class BranchSelectionTest : public FuncsTest {
protected:
    // Runs one selector through the fixture's Call and returns its verdict: 1.0 for the first
    // solution, 0.0 for the second. The start value -1 matches neither, so a call that never
    // assigns a result cannot pass for a valid answer. EXPECT is used because ASSERT macros need a
    // function returning void.
    double Select(select_branch_exp_fn fn, double L_c, std::vector<double> e, double guess, std::vector<double> p_a,
                  std::vector<double> p_b) {
        Arr ea({3}, e), pa({3}, p_a), pb({3}, p_b);
        double first = -1;
        EXPECT_EQ(0, Call([&] { first = fn(qel(), L_c, ea.get(), guess, pa.get(), pb.get()); }));
        return first;
    }
};

struct BranchCase {
    const char* label;
    double L_c;
    double guess;
    double expected;
};

/* Joint about z with p_a = (1, 0.2, 0.3) and p_b = (0.5, 1, -0.1): the two
 * solutions are about 0.20220 and -2.02170. */
TEST_F(BranchSelectionTest, ChoosesSolutionNearestGuess) {
    // Guess 0 is about 0.202 from the first solution and 2.022 from the second, so the first wins;
    // guess -2 is only about 0.022 from the second. Length 100 is out of reach, since these points
    // are never more than about 2.2 apart, yet a verdict is still expected. With a NaN guess every
    // ordered comparison is false, which leads to 0.0.
    const BranchCase cases[] = {
        {"near first", 1.2, 0.0, 1.0},
        {"near second", 1.2, -2.0, 0.0},
        {"unreachable length still decides", 100.0, 0.0, 1.0},
        {"NaN guess", 1.2, NAN, 0.0},
    };
    for (const BranchCase& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.expected, Select(kBranchFunctions[0].fn, c.L_c, {0, 0, 1}, c.guess, {1, 0.2, 0.3}, {0.5, 1, -0.1}));
    }
    // One check after the loop covers all four calls: neither the unreachable length nor the NaN
    // guess may log such a warning.
    EXPECT_EQ(0, Count("InFunc"));
}

/* p_b - R(phi) p_a for the planar rotation R(phi) about the unit axis e
 * that takes coordinates in the first frame to the second. */
double LoopLength(const double e[3], const double p_a[3], const double p_b[3], double phi) {
    // Splits p_a into a part along e, which the rotation leaves alone, and a part across it, which
    // turns. This holds only for a unit axis e. The result is the length of the difference vector,
    // to be compared with L_c.
    const double along = e[0] * p_a[0] + e[1] * p_a[1] + e[2] * p_a[2];
    const double cross[3] = {e[1] * p_a[2] - e[2] * p_a[1], e[2] * p_a[0] - e[0] * p_a[2],
                             e[0] * p_a[1] - e[1] * p_a[0]};
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
        // The sine term is subtracted because coordinates are changed to a turned frame, which is
        // the inverse of turning the vector. With e = z, p_a = (1, 0, 0) and phi = pi/2, cross is
        // (0, 1, 0) and turned is (0, -1, 0).
        const double turned = along * e[i] + cos(phi) * (p_a[i] - along * e[i]) - sin(phi) * cross[i];
        sum += (p_b[i] - turned) * (p_b[i] - turned);
    }
    return sqrt(sum);
}

// angle_1 and angle_2 must be given together or both left NaN, since the test looks only at
// angle_1 to decide whether to compare them.
struct ClosureCase {
    const char* label;
    double e[3], p_a[3], p_b[3];
    double L_c;
    double angle_1, angle_2; /* NaN: not stated */
};

/* Both solutions close the loop, and the first is the one the result
 * names when the guess lies next to it. */
TEST_F(BranchSelectionTest, BothSolutionsCloseTheLoop) {
    // Makes the tilted axis (1/3, 2/3, 2/3) a unit vector: 1/9 + 4/9 + 4/9 = 1.
    const double t = 1.0 / 3.0;
    const ClosureCase cases[] = {
        {"joint about z", {0, 0, 1}, {1, 0.2, 0.3}, {0.5, 1, -0.1}, 1.2, 0.20220, -2.02170},
        {"tilted joint", {t, 2 * t, 2 * t}, {0.4, -0.7, 0.2}, {0.9, 0.1, 0.3}, 0.8, NAN, NAN},
    };
    for (const ClosureCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Drops the angles of the previous case and of its extra Select calls, so that the entries
        // 0 and 1 below belong to this case.
        g_angles.clear();
        Select(kBranchFunctions[0].fn, c.L_c, {c.e[0], c.e[1], c.e[2]}, 0.0,
               {c.p_a[0], c.p_a[1], c.p_a[2]}, {c.p_b[0], c.p_b[1], c.p_b[2]});
        // One angle per solution is expected, the first solution first. This has to be an ASSERT
        // because the following lines index both entries.
        ASSERT_EQ(2u, g_angles.size());
        if (!std::isnan(c.angle_1)) {
            EXPECT_NEAR(c.angle_1, g_angles[0], 5e-6);
            EXPECT_NEAR(c.angle_2, g_angles[1], 5e-6);
        }
        // Checks each angle against geometry computed independently of the selector, so it also
        // covers the tilted joint, for which no angles are stated.
        for (double phi : g_angles) EXPECT_NEAR(c.L_c, LoopLength(c.e, c.p_a, c.p_b, phi), 1e-12) << phi;
        // If the two solutions coincided, the check beside each of them could not tell which one
        // was named.
        EXPECT_GT(fabs(g_angles[0] - g_angles[1]), 1e-3);
        /* Just beside each solution, the result names it. */
        for (int k = 0; k < 2; ++k) {
            // Moves the guess 1e-3 towards zero, so it stays clear of the ends of the atan2 range:
            // 0.2022 becomes 0.2012 and -2.0217 becomes -2.0207. The Select call below appends
            // more angles, but entries 0 and 1 keep their values.
            const double guess = g_angles[k] + (g_angles[k] > 0 ? -1e-3 : 1e-3);
            EXPECT_EQ(k == 0 ? 1.0 : 0.0,
                      Select(kBranchFunctions[0].fn, c.L_c, {c.e[0], c.e[1], c.e[2]}, guess,
                             {c.p_a[0], c.p_a[1], c.p_a[2]}, {c.p_b[0], c.p_b[1], c.p_b[2]}));
        }
    }
}

TEST_F(BranchSelectionTest, GuessHalfwayBetweenSymmetricSolutionsTakesFirst) {
    /* p_a = (1, 0, 0), p_b = (2, 0, 0), L_c = 2: the solutions are +phi and
     * -phi exactly, so guess 0 is a tie. */
    EXPECT_EQ(1.0, Select(kBranchFunctions[0].fn, 2.0, {0, 0, 1}, 0.0, {1, 0, 0}, {2, 0, 0}));
    // Here 5 - 4 cos(phi) = 4, so phi is about 1.318. A guess of 1e-3 is nearer to +phi and still
    // gives 1, while -1e-3 gives 0, which shows that the first solution is the positive one.
    EXPECT_EQ(1.0, Select(kBranchFunctions[0].fn, 2.0, {0, 0, 1}, 1e-3, {1, 0, 0}, {2, 0, 0}));
    EXPECT_EQ(0.0, Select(kBranchFunctions[0].fn, 2.0, {0, 0, 1}, -1e-3, {1, 0, 0}, {2, 0, 0}));
}

// The numeric tests above use only the first table entry. This one runs every entry, so a selector
// wired to another joint's name shows up here.
TEST_F(BranchSelectionTest, EveryJointFunctionWarnsUnderItsOwnName) {
    /* All points at the joint: both atan2 calls get two zeros. */
    for (const BranchFunction& b : kBranchFunctions) {
        SCOPED_TRACE(b.dotted);
        // The counts below are per function, so lines logged by the previous entry must go first.
        inst_.clear_lines();
        EXPECT_EQ(1.0, Select(b.fn, 0.0, {0, 0, 1}, 0.0, {0, 0, 0}, {0, 0, 0}));
        EXPECT_EQ(2, Count("IllegalAtan2InputInFunc"));
        // The surrounding quotes make the match cover the whole name, once for each of the two
        // warnings.
        EXPECT_EQ(2, Count(std::string("\"") + b.dotted + "\""));
    }
}

struct MaxCase {
    double u1, u2, d1, d2;
    double max, max_d;
};

TEST_F(BranchSelectionTest, MaxWithoutEventAndItsDerivative) {
    // The first argument is taken only if it is strictly greater, even when the gap is as small as
    // 1e-12. On a tie the derivative comes from the second argument (7, not 5), and a NaN in u1
    // fails the comparison, so u2 and d2 are used.
    const MaxCase cases[] = {
        {1e-13, 1e-12, 5, 0, 1e-12, 0},
        {2e-12, 1e-12, 5, 0, 2e-12, 5},
        {1e-12, 1e-12, 5, 7, 1e-12, 7},
        {NAN, 1e-12, 5, 0, 1e-12, 0},
    };
    for (const MaxCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.u1 << " " << c.u2);
        // -1 is not an expected value in any case, so a result left unassigned fails.
        double m = -1, md = -1;
        ASSERT_EQ(0, Call([&] {
            m = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75(qel(), c.u1, c.u2);
            md = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_exp76(qel(), c.u1, c.u2, c.d1, c.d2);
        }));
        EXPECT_EQ(c.max, m);
        EXPECT_EQ(c.max_d, md);
    }
}

}  // namespace
}  // namespace funcs_test
