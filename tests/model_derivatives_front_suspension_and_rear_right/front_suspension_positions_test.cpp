/* Derivative piece 1: the front suspension's kinematics and the steering
 * shaft. */
#include <gtest/gtest.h>
#include <math.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "derivative_state.h"
#include "derivatives_front_suspension_positions.h"
#include "wrapped_calls.h"
#include "zolmar5_model.h"

namespace zolmar5_test {
namespace {

using zolmar5_trace::Event;

// Returns the position of the first match, or -1 when x is absent. The tests use both meanings: a
// result of at least 0 proves that an entry is written, and a -1 among group starts breaks the
// ascending order that RunsItsGroupsInOrderWithTheStatedSizes demands, since its first start must
// be 0.
int index_of(const std::vector<int>& v, int x) {
    auto it = std::find(v.begin(), v.end(), x);
    return it == v.end() ? -1 : (int)(it - v.begin());
}

// Adds 1 for each line whose category is logWarning, the comparison counting as 0 or 1. Callers
// clear the log just before the run they judge, so that lines from earlier set-up runs are not
// counted.
int warnings(const Zolmar5Model& model) {
    int n = 0;
    for (const LogLine& line : model.lines()) n += line.category == logWarning;
    return n;
}

// Keeps the second member (the expression text) of each call whose first member is fn. The order
// of the calls survives the filter, so the result can be compared with an ordered list.
std::vector<std::string> texts(const std::vector<Event>& events, const std::string& fn) {
    std::vector<std::string> out;
    for (const auto& c : calls(events)) {
        if (c.first == fn) out.push_back(c.second);
    }
    return out;
}

// GoogleTest builds a new fixture for each test, so entries that one test overwrites do not reach
// the next.
class Piece1 : public ::testing::Test {
protected:
    // Must stay declared before state: members are initialised in declaration order, and the
    // state's constructor takes this model by reference and works on it.
    Zolmar5Model model{3};
    DerivativeState state{model};
};

/* ---- Write set, order, reads. ---- */

TEST_F(Piece1, WritesItsThousandEntriesOnceEachWithoutReadingAheadAndReturnsZero) {
    // Only apply is used, not run, so that the traced call below is the first execution of piece 1
    // on piece 0's values.
    state.apply(0.0);
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(model_ode_derivatives_1, &events), 0);
    const std::vector<int> w = writes(events);
    // The two sizes work together. 1000 writes alone could hide one entry written twice and
    // another left out; 1000 distinct indices among 1000 writes rule that out.
    EXPECT_EQ(w.size(), 1000u);
    EXPECT_EQ(std::set<int>(w.begin(), w.end()).size(), 1000u);
    EXPECT_GE(index_of(w, 21929), 0);
    EXPECT_GE(index_of(w, 21931), 0);
    EXPECT_TRUE(reads_before_write(events).empty());
    // One call to the free function, and as the last call of all: nothing that the trace records
    // as a call may follow it.
    EXPECT_EQ(count_calls(events, "qel_dynamic_function_free"), 1);
    EXPECT_EQ(calls(events).back().first, "qel_dynamic_function_free");

    /* Inputs: parameters, four states, the state derivative z[21927] and 86
     * results of piece 0. */
    int states = 0, from_piece_0 = 0;
    // Sorts the inputs by index: 21983 to 22038 are states, and 22039 upwards are results of piece
    // 0. Lower indices, which include the parameters and 21927, fall through both tests and are
    // not counted.
    for (int i : inputs(events)) {
        if (i >= 21983 && i <= 22038) ++states;
        else if (i >= 22039) ++from_piece_0;
    }
    EXPECT_EQ(states, 4);
    EXPECT_EQ(from_piece_0, 86);
}

// Finds each group by where its first entry lies in the write sequence, then checks sizes as
// differences between neighbouring starts. Moving an assignment across a group border, or
// reordering within the listed stretches, fails here even when the numerical results stay the
// same.
TEST_F(Piece1, RunsItsGroupsInOrderWithTheStatedSizes) {
    state.apply(0.0);
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(model_ode_derivatives_1, &events), 0);
    const std::vector<int> w = writes(events);
    /* The first element of each group. */
    const int firsts[] = {24623, 23926, 23407, 25146, 25085, 31801, 25316, 32607, 25083, 34719};
    std::vector<int> at;
    for (int f : firsts) at.push_back(index_of(w, f));
    EXPECT_EQ(at[0], 0);
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()));
    EXPECT_EQ(at[7] - at[6], 274);  /* the shared group of shaft, rods and rotations */
    EXPECT_EQ(at[8] - at[7], 70);   /* shaft rates */
    EXPECT_EQ(at[9] - at[8], 4);    /* front-right mount moments */
    // The last group has no successor, so its size is taken against the total of 1000 writes.
    // Counting back through the sizes, the starts are 952, 948, 878 and, for the shared group,
    // 604.
    EXPECT_EQ(1000 - at[9], 48);    /* front-left upper joint's rate */

    /* The shared group's positions of the steer links and of the shaft. */
    const int g7 = at[6];
    // Positions count from 1 while w counts from 0, hence the -1 at the lookup. With the group
    // starting at 604, position 1 is w[604] and position 274 is w[877], the last entry before the
    // shaft rates.
    const std::vector<std::pair<int, int>> positions = {
        {1, 25316}, {2, 25330}, {3, 25331}, {4, 25332}, {13, 28137}, {14, 26945},
        {33, 28132}, {34, 28149}, {35, 28134}, {36, 28133}, {37, 28148}, {38, 28150},
        {39, 28151}, {40, 37732}, {41, 28152}, {42, 28154}, {43, 28153}, {44, 28155},
        {45, 28157}, {46, 28166}, {47, 28169}, {48, 26940}, {62, 26977}, {63, 31803},
        {64, 24852}, {65, 24856}, {66, 24853}, {67, 24868}, {68, 24867}, {69, 24851},
        {70, 24869}, {71, 24870}, {72, 37691}, {73, 24871}, {77, 24876}, {78, 24885},
        {79, 24888}, {80, 24891}, {81, 23660}, {97, 23699}, {98, 25814}, {104, 25627},
        {122, 31799}, {123, 31805}, {124, 22777}, {125, 34654}, {130, 34652},
        {139, 28156}, {140, 28165}, {141, 28168}, {142, 26964}, {145, 31802},
        {146, 24875}, {147, 24884}, {148, 24887}, {149, 24890}, {150, 23683}, {153, 23698},
        {154, 25511}, {155, 25510}, {159, 21931}, {160, 32476}, {161, 32481},
        {162, 34392}, {174, 25341}, {192, 37700}, {217, 25403}, {262, 35956},
        {263, 25483}, {274, 34257}};
    for (const auto& p : positions) {
        // EXPECT rather than ASSERT, so that one shifted assignment shows every position it
        // displaced instead of just the first.
        EXPECT_EQ(w[g7 + p.first - 1], p.second) << "position " << p.first;
    }

    /* The shaft rates and the upper joint's rate in their stated orders. */
    const std::vector<int> shaft = {
        32607, 32613, 35085, 25456, 35086, 36978, 25457, 36979, 25458, 36980, 36982, 36981, 33179,
        35078, 36983, 33177, 32605, 32611, 35076, 33178, 32606, 32612, 35077, 33176, 35087, 35088,
        36984, 36985, 36986, 36989, 36988, 33188, 36987, 33190, 33198, 33175, 33189, 33199, 35079,
        33174, 33197, 35080, 35081, 33185, 33187, 35083, 33186, 35082, 35084, 33195, 33196, 33182,
        33161, 33162, 33181, 35073, 33180, 35074, 35075, 33191, 33194, 33183, 33192, 33184, 33193,
        37828, 33200, 32477, 25196, 25195};
    // The end iterator is the next group's start and is itself excluded. Comparing whole vectors
    // checks length, membership and order at once.
    EXPECT_EQ(std::vector<int>(w.begin() + at[7], w.begin() + at[8]), shaft);
    EXPECT_EQ(std::vector<int>(w.begin() + at[8], w.begin() + at[9]),
              (std::vector<int>{25083, 25113, 25032, 25107}));
    const std::vector<int> upper = {
        34719, 34720, 34721, 32681, 34722, 34723, 34724, 32704, 34737, 34738, 34739, 32684,
        34731, 34732, 34733, 32701, 34728, 32682, 32705, 32685, 32702, 34729, 32683, 32706,
        32686, 32703, 34730, 34725, 34726, 34727, 36710, 36709, 32687, 36708, 32688, 32689,
        32691, 32694, 32693, 32692, 32695, 32697, 32698, 32696, 32700, 32699, 32690, 32409};
    EXPECT_EQ(std::vector<int>(w.begin() + at[9], w.end()), upper);
}

// The order of checked operations matters as well as their texts, because a log line identifies a
// failing operation by its text. The test compares the atan2 calls of the whole piece first and
// then every checked text in the shared group.
TEST_F(Piece1, CallsTheCheckedMathsAndTheMaximumWithTheirTextsInOrder) {
    state.apply(0.0);
    CompiledCalls compiled;
    std::vector<Event> events;
    ASSERT_EQ(model.run_traced(model_ode_derivatives_1, &events), 0);
    /* Five floored discriminants, one rate of a floor. */
    EXPECT_EQ(compiled.count("maxWithoutEvent"), 5);
    // The rate of the floor must also be the last of the recorded names, so it comes after all
    // five floors.
    EXPECT_EQ(compiled.count("maxWithoutEvent_d"), 1);
    EXPECT_EQ(compiled.names().back(), "maxWithoutEvent_d");

    // One atan2 for each loop closure, in the same sequence as the rows of kClosures. The sine
    // coefficient is the first argument and the cosine coefficient the second.
    const std::vector<std::string> atan2s = texts(events, "qel_atan2_equation");
    const std::string fr = "vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion2";
    const std::string fl_uij =
        "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperInnerJoints.motion";
    const std::string fl = "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion2";
    const std::string sr = "vehicle.chassis.frontSuspension.stabilizer.rightLinkage.revolute.motion";
    const std::string sl = "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion";
    auto atan2_text = [](const std::string& p) {
        return "atan2(" + p + ".ksin_angle, " + p + ".kcos_angle)";
    };
    EXPECT_EQ(atan2s, (std::vector<std::string>{atan2_text(fr), atan2_text(fl_uij), atan2_text(fl),
                                                atan2_text(sr), atan2_text(sl)}));

    /* The steer links' checked operations in the shared group, and the
     * shaft's, in the order of their positions. */
    std::vector<std::string> group7;
    // Collects a window of the call texts. The flag is set before the push, so the opening square
    // root is included; the break comes before the push, so the text that ends the window is left
    // out.
    bool in = false;
    for (const auto& c : calls(events)) {
        if (c.second.rfind("sqrt(vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab", 0) == 0) in = true;
        if (c.second.rfind("((vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab", 0) == 0) break;
        if (in) group7.push_back(c.second);
    }
    // Builds the seven texts of one steer link: three quotients of rRod_a, the root for the length
    // of n2_a, and three quotients of n2_a. Front links take the rRod_a components in the order 2,
    // 3, 1 and rear links in the order 1, 3, 2. L0 is passed as a string because its digits must
    // match the text exactly.
    auto link_texts = [](const std::string& side, const std::string& L0, bool front) {
        const std::string p = "vehicle.chassis." + side + ".steerAndUpperJoints.steerLink.motion";
        auto e = [&](int i) {
            return p + ".rRod_a[" + std::to_string(i) + "] / (" + L0 + " + " + p + ".s)";
        };
        auto e2 = [&](int i) {
            return p + ".n2_a[" + std::to_string(i) + "] / " + p + ".length_n2_a";
        };
        std::vector<std::string> t = front ? std::vector<std::string>{e(2), e(3), e(1)}
                                           : std::vector<std::string>{e(1), e(3), e(2)};
        t.push_back("sqrt(" + p + ".length2_n2_a)");
        for (int i : {2, 1, 3}) t.push_back(e2(i));
        return t;
    };
    // Filled strictly in call order, because the comparison below goes by index. The complete
    // texts come first: 1 for the shaft's length, 3 for its axis and 4 times 7 for the links, 32
    // in all. The 21 fragments that follow are matched as substrings.
    std::vector<std::string> expected;
    const std::string shaft = "vehicle.chassis.frontSuspension.steering.steeringShaft";
    expected.push_back("sqrt(" + shaft + ".r_rel_ab[1] * " + shaft + ".r_rel_ab[1] + " + shaft +
                       ".r_rel_ab[2] * " + shaft + ".r_rel_ab[2] + " + shaft + ".r_rel_ab[3] * " +
                       shaft + ".r_rel_ab[3])");
    for (int i = 1; i <= 3; ++i) {
        expected.push_back("(" + shaft + ".r_rel_ab[" + std::to_string(i) + "] / " + shaft + ".s)");
    }
    for (const auto& t : {link_texts("rearSuspension.rightLinkage", "0.3340134727821619", false),
                          link_texts("rearSuspension.leftLinkage", "0.3340134727821619", false),
                          link_texts("frontSuspension.rightLinkage", "0.31136794953880526", true),
                          link_texts("frontSuspension.leftLinkage", "0.31136794953880526", true)}) {
        expected.insert(expected.end(), t.begin(), t.end());
    }
    for (const char* t :
         {"temp_00008128 / temp_00123673", "T_2[1,2] / temp_00123673", "sqrt((- ",
          "n_12[1] / temp_00123674", "n_12[2]) / temp_00123674", "sqrt(temp_00008209 * temp_00008209",
          "temp_00008209 / temp_00123676", "sqrt(temp_00008404", "temp_00008406 / temp_00123681",
          "temp_00008405 / temp_00123681", "temp_00008404 / temp_00123681", "sqrt(temp_00008431",
          "temp_00008431 / temp_00123682", "temp_00008433 / temp_00123682",
          "temp_00008432 / temp_00123682", "sqrt(temp_00008458", "temp_00008459 / temp_00123683",
          "temp_00008460 / temp_00123683", "temp_00008210 / temp_00123676",
          "temp_00008458 / temp_00123683", "temp_00008211 / temp_00123676"}) {
        expected.push_back(t);
    }
    /* The shaft's length and axis and the four links' texts whole; then the
     * shaft's bisector (checked by its start) and the rest of the shaft's
     * texts by their distinctive part. */
    ASSERT_EQ(group7.size(), expected.size() + 1);
    // 32 is the number of complete texts, so adding or removing one before the fragments means
    // changing this bound and the two uses of 32 below.
    for (size_t i = 0; i < 32; ++i) EXPECT_EQ(group7[i], expected[i]) << i;
    EXPECT_EQ(group7[32].rfind("sqrt(temp_00008128 * temp_00008128 + " + shaft + ".T_2[1,2]", 0), 0u);
    // The bisector's root takes slot 32 of group7 but has no entry in expected, so from here on
    // the two lists are offset by one: expected[32] is looked for in group7[33].
    for (size_t i = 32; i < expected.size(); ++i) {
        EXPECT_NE(group7[i + 1].find(expected[i]), std::string::npos) << i << ": " << group7[i + 1];
    }
}

/* ---- Loop closures: both branches, a loop that cannot close, atan2 of
 * two zeros. ---- */

struct ClosureCase {
    // One row per loop. The integers are indices into the model's variable vector, not values. The
    // two functions are plain pointers, so the lambdas in the table capture nothing and take
    // everything from the model they are given.
    const char* name;
    int length;  /* the loop's length parameter */
    int flag;    /* its branch selector */
    int root;    /* square root of the floored discriminant */
    int angle;
    /* |R·ρ − d| − L (or its stabilizer form) from the vector after a run. */
    double (*residual)(Zolmar5Model&);
    /* The closing length for the relative position that the run found. */
    double (*closing)(Zolmar5Model&);
};

/* |Rot(n, φ)·ρ − d| with the joint convention. */
double lever_distance(const Vec& n, double phi, const Vec& rho, const Vec& d) {
    // Turning ρ about n leaves its part along n unchanged and swings the rest. Subtracting the
    // loop length from this distance therefore gives zero exactly when phi closes the loop.
    return norm(sub(mul(joint_rotation(n, phi), rho), d));
}
/* The length at which k3 is half of sqrt(k1² + k2²). */
double closing_for(const Vec& n, const Vec& d, double e, const Vec& rho) {
    // Expanding |R·ρ − d|² gives ρ² + d² − 2e(ρ·n) + k1·sin φ + k2·cos φ, where n must be a unit
    // vector and e must equal n·d. The trigonometric part swings between ±hypot(k1, k2). Taking
    // half that amplitude off the constant part gives an L² well inside the range, so two distinct
    // angles close the loop. With k1 = 3 and k2 = 4 the amplitude is 5 and k3 is 2.5 in size,
    // which leaves 25 − 6.25 = 18.75 for the discriminant.
    const double k2 = -2.0 * (dotv(rho, d) - e * dotv(rho, n));
    const double k1 = 2.0 * dotv(d, crossv(n, rho));
    return sqrt(dotv(rho, rho) + dotv(d, d) - 2.0 * e * dotv(rho, n) - 0.5 * hypot(k1, k2));
}
// The front-right king pin's unit axis and fixed lever. Its row uses these constants where the
// other rows read axis and lever from the vector.
const Vec kFrN = {0.063344165329726, -0.10557360888287652, -0.9923919234990406};
const Vec kFrD = {-0.12200000000000001, 0, 0.08};

const ClosureCase kClosures[] = {
    {"front-right king pin", 10149, 21912, 37690, 24700,
     [](Zolmar5Model& m) { return lever_distance(kFrN, m.at(24700), vec_at(m, 24683), kFrD) - m.at(10149); },
     [](Zolmar5Model& m) { return closing_for(kFrN, kFrD, dotv(kFrN, kFrD), vec_at(m, 24683)); }},
    {"front-left upper inner joints", 10141, 21909, 37675, 23196,
     [](Zolmar5Model& m) {
         return lever_distance(vec_at(m, 14868), m.at(23196), vec_at(m, 23179), vec_at(m, 14991)) - m.at(10141);
     },
     [](Zolmar5Model& m) { return closing_for(vec_at(m, 14868), vec_at(m, 14991), m.at(16732), vec_at(m, 23179)); }},
    {"front-left king pin", 10143, 21910, 37679, 23502,
     [](Zolmar5Model& m) {
         return lever_distance(vec_at(m, 10645), m.at(23502), vec_at(m, 23485), vec_at(m, 10096)) - m.at(10143);
     },
     [](Zolmar5Model& m) { return closing_for(vec_at(m, 10645), vec_at(m, 10096), m.at(12995), vec_at(m, 23485)); }},
    {"front stabilizer, right", 17241, 21914, 37712, 25825,
     [](Zolmar5Model& m) {
         /* |a − b(φ)| with b(φ) = ε·e + cos φ·(b − ε·e) + sin φ·(e × b). */
         const Vec e = vec_at(m, 17156), b = vec_at(m, 17220), a = vec_at(m, 25809);
         // ε plays the part of e·b, so ε·e is the share of b along the axis, which the rotation
         // leaves alone.
         const double eps = m.at(18606);
         // Cosine and sine are read from the vector instead of being computed from the angle, so
         // the residual tests these two results directly. With cosine 1 and sine 0 the expression
         // gives back b.
         const Vec bphi = add(add(scale(eps, e), scale(m.at(37710), sub(b, scale(eps, e)))),
                              scale(m.at(37711), crossv(e, b)));
         return norm(sub(a, bphi)) - m.at(17241);
     },
     [](Zolmar5Model& m) {
         /* The same condition with the roles of b and a: n = e, d = b, ρ = a. */
         return closing_for(vec_at(m, 17156), vec_at(m, 17220), m.at(18606), vec_at(m, 25809));
     }},
    {"front stabilizer, left", 17155, 21913, 37709, 25638,
     [](Zolmar5Model& m) {
         const Vec e = vec_at(m, 17071), b = vec_at(m, 17134), a = vec_at(m, 25622);
         const double eps = m.at(18564);
         const Vec bphi = add(add(scale(eps, e), scale(m.at(37707), sub(b, scale(eps, e)))),
                              scale(m.at(37708), crossv(e, b)));
         return norm(sub(a, bphi)) - m.at(17155);
     },
     [](Zolmar5Model& m) {
         // Exchanging the turned and the fixed vector reverses only the sign of k1. The formula
         // uses k1 through hypot, so the closing length stays the same.
         return closing_for(vec_at(m, 17071), vec_at(m, 17134), m.at(18564), vec_at(m, 25622));
     }},
};

// For each loop the test first runs piece 1 to get the relative position, derives a length that
// closes, and then runs every combination of closable or open length with the three selector
// values. A new model for each row keeps one loop's altered length out of the next.
TEST(Piece1Closures, CloseOnEitherBranchFloorWhenTheyCannotAndNaNTakesTheSecondBranch) {
    for (const ClosureCase& c : kClosures) {
        SCOPED_TRACE(c.name);
        Zolmar5Model model(3);
        DerivativeState state(model, false);
        // This run has to come before closing is called, which reads the relative position that
        // the run leaves in the vector.
        ASSERT_EQ(model.run(model_ode_derivatives_1), 0);
        const double closing = c.closing(model);
        // Written as a comparison so that NaN, from a square root of a negative number, also stops
        // the test here.
        ASSERT_TRUE(closing > 0.0);
        for (bool closable : {true, false}) {
            // 10.0 is far longer than the linkage can reach, so the discriminant falls to its
            // floor. The root must then be 1e-6, the square root of 1e-12, with the angle still
            // finite and no warning logged.
            model.at(c.length) = closable ? closing : 10.0;
            // Starts as NaN, which compares unequal to everything, so an angle that was never
            // stored cannot pass the comparison below.
            double angle[2] = {NAN, NAN};
            // The order matters: 0.0 has to run before NaN, because the NaN run is compared with
            // the angle stored for 0.0.
            for (double flag : {0.0, 1.0, (double)NAN}) {
                SCOPED_TRACE(::testing::Message() << "flag " << flag << (closable ? ", closable" : ", open"));
                model.at(c.flag) = flag;
                model.clear_log();
                ASSERT_EQ(model.run(model_ode_derivatives_1), 0);
                EXPECT_EQ(warnings(model), 0) << model.text();
                if (closable) {
                    EXPECT_NEAR(c.residual(model), 0.0, 1e-12);
                    EXPECT_GT(model.at(c.root), 1e-6);
                } else {
                    EXPECT_DOUBLE_EQ(model.at(c.root), 1e-6);
                    EXPECT_TRUE(std::isfinite(model.at(c.angle)));
                }
                if (flag == 0.0) angle[0] = model.at(c.angle);
                if (flag == 1.0) angle[1] = model.at(c.angle);
                /* Only exactly 1.0 selects the first branch. */
                if (std::isnan(flag)) {
                    EXPECT_EQ(model.at(c.angle), angle[0]);
                }
            }
            if (closable) {
                // With k3 at half the amplitude the two solutions lie 120° apart, modulo a full
                // turn, so equal angles would mean that the selector had no effect. Open loops are
                // left out, since the floored root separates their branches by next to nothing.
                EXPECT_GT(fabs(angle[1] - angle[0]), 1e-6);
            }
        }
    }
}

TEST(Piece1Closures, AnArmAlongTheAxisLogsOneIllegalAtan2AndGoesOn) {
    Zolmar5Model model(3);
    DerivativeState state(model, false);
    /* No arm: k1 = k2 = 0 for the right stabilizer linkage. */
    for (int i = 17220; i <= 17222; ++i) model.at(i) = 0.0;
    // Goes to zero together with the arm, since this entry is the arm's projection on the axis.
    // Leaving it nonzero would keep k2 from vanishing, and the atan2 would no longer receive two
    // zeros.
    model.at(18606) = 0.0;
    model.clear_log();
    EXPECT_EQ(model.run(model_ode_derivatives_1), 0);
    EXPECT_EQ(model.count("IllegalAtan2Input"), 1) << model.text();
    EXPECT_TRUE(model.logged(
        "atan2(vehicle.chassis.frontSuspension.stabilizer.rightLinkage.revolute.motion.ksin_angle"));
    // With k1 = k2 = 0 the discriminant cannot be positive, so the floor applies. The angle must
    // still come out as a number after the logged atan2.
    EXPECT_EQ(model.at(37712), 1e-6);
    EXPECT_FALSE(std::isnan(model.at(25825)));
}

/* ---- Air resistance. ---- */

TEST(Piece1Air, TenMetresPerSecondAlongTheChassisGiveMinus51Point3Newtons) {
    Zolmar5Model model(3);
    DerivativeState state(model, false);
    // Pins the inputs behind the literal below: half of 0.38 · 2.7 · 10² is 51.3. If a parameter
    // changes, the test stops here and not at an unexplained force.
    ASSERT_EQ(model.at(459), 0.38);
    ASSERT_EQ(model.at(460), 2.7);
    ASSERT_EQ(model.at(10016), 1.0);
    put(model, 32361, Vec{10.0, 0.0, 0.0});
    ASSERT_EQ(model.run(model_ode_derivatives_1), 0);
    EXPECT_EQ(model.at(22773), 10.0);
    EXPECT_DOUBLE_EQ(model.at(22775), -51.3);
    EXPECT_EQ(model.at(22776), 0.0);
    EXPECT_EQ(model.at(22779), model.at(22775) * model.at(462) - 0.0 * model.at(466));
    /* Doubling the speed quadruples the force; reversing it turns it. */
    put(model, 32361, Vec{-20.0, 0.0, 0.0});
    model.run(model_ode_derivatives_1);
    // A plain square of the speed would lose the direction. At -20 the force must be four times as
    // large and positive, that is 205.2, so that it again opposes the motion.
    EXPECT_DOUBLE_EQ(model.at(22775), 4 * 51.3);
}

/* ---- The steering shaft's axis and cross pins. ---- */

class ShaftAxis : public ::testing::Test {
protected:
    Zolmar5Model model{3};
    DerivativeState state{model, false};
    /* The shaft group with r_rel_ab and σ1 chosen. */
    void run_with(const Vec& r) {
        // Three steps in a fixed order: the full run fills everything the shaft group reads, then
        // r replaces the computed vector, then the shaft group runs alone on the chosen value.
        model.at(21462) = 1.0;
        // A failed ASSERT leaves this helper but not the test that called it; that test goes on
        // with its own checks.
        ASSERT_EQ(model.run(model_ode_derivatives_1), 0);
        put(model, 25437, r);
        model.clear_log();
        // Wraps the group in a function that returns 0, the form in which run takes the whole
        // piece as well.
        model.run([](qel_t* qel) {
            zolmar5::derivatives_1_shaft_and_rods(qel);
            return 0;
        });
    }
};

// The axis is (0.4, 0, 0) / 0.4 = (1, 0, 0). Adding it to the frame's first axis gives 1 + 1 = 2
// with length 2, and normalising gives 1 and 0, the values expected below.
TEST_F(ShaftAxis, AlongFrameAsFirstAxisGivesSignedZeroCrossPin) {
    run_with({0.4, 0.0, 0.0});
    EXPECT_EQ(vec_at(model, 25330), (Vec{1.0, 0.0, 0.0}));
    EXPECT_EQ(model.at(34392), 2.0);
    EXPECT_EQ(model.at(37693), 2.0);
    EXPECT_EQ(model.at(25354), 1.0);
    EXPECT_EQ(model.at(25355), 0.0);
    EXPECT_EQ(model.at(37694), 1.0);
    EXPECT_EQ(model.at(25397), 1.0);
    EXPECT_EQ(model.at(25396), 0.0);
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign needs a check of its own.
    EXPECT_TRUE(std::signbit(model.at(25396)));
    for (int i : {34393, 34394, 25413, 25414}) {
        EXPECT_EQ(model.at(i), 0.0) << i;
        EXPECT_TRUE(std::signbit(model.at(i))) << i;
    }
    EXPECT_EQ(model.at(34395), 1.0);
    EXPECT_EQ(model.at(37695), 1.0);
    EXPECT_EQ(model.at(25415), 1.0);
    EXPECT_EQ(warnings(model), 0);
}

// Here the sum is 1 − 1 = 0 and its length is 0, so both quotients of the bisector are 0/0. That
// accounts for exactly two warnings, and the NaN spreads to one cross pin while the other must not
// depend on the bisector.
TEST_F(ShaftAxis, OppositeFrameAsFirstAxisWarnsTwiceAndLeavesTheOtherPinFinite) {
    run_with({-0.4, 0.0, 0.0});
    EXPECT_EQ(model.count("DivideByZero"), 2) << model.text();
    EXPECT_TRUE(model.logged("temp_00008128 / temp_00123673"));
    EXPECT_TRUE(model.logged(
        "vehicle.chassis.frontSuspension.steering.steeringShaft.T_2[1,2] / temp_00123673"));
    for (int i : {25354, 25355, 25396, 25397, 25413, 25414, 25415}) EXPECT_TRUE(std::isnan(model.at(i))) << i;
    for (int i : {25401, 25402, 25403}) EXPECT_TRUE(std::isfinite(model.at(i))) << i;
}

/* ---- The steering column's rate at and beyond the clamp. ---- */

struct ClampCase {
    // The prescribed product p·q. The clamp holds from a magnitude of 1 upwards, the limit
    // included. The NaN case is marked false but is tested for first, so it does not reach the
    // unclamped checks.
    double pq;
    bool clamped;
};

TEST(Piece1ShaftRate, IsZeroWhileTheClampHoldsAndNaNOnlyForANaNProduct) {
    for (ClampCase c : {ClampCase{0.5, false}, ClampCase{1.0, true}, ClampCase{1.5, true},
                        ClampCase{-1.5, true}, ClampCase{(double)NAN, false}}) {
        SCOPED_TRACE(::testing::Message() << "p.q = " << c.pq);
        Zolmar5Model model(3);
        // A moving state on purpose: at rest the rate could be zero without the clamp having any
        // part in it.
        DerivativeState state(model);
        ASSERT_EQ(model.run(model_ode_derivatives_1), 0);
        /* p = (1, 0, 0), q with q[1] = p·q. */
        put(model, 25413, Vec{1.0, 0.0, 0.0});
        // Completes q to a unit vector where that is possible: for 0.5 the second component is
        // sqrt(0.75), about 0.866. From 1 upwards it is 0, and q[1] alone sets the product.
        const double q2 = fabs(c.pq) < 1.0 ? sqrt(1.0 - c.pq * c.pq) : 0.0;
        put(model, 25401, Vec{c.pq, q2, 0.0});
        model.clear_log();
        std::vector<Event> events;
        // Runs the rates group by itself. The whole piece would recompute p and q and discard the
        // values just put in.
        model.run_traced(
            [](qel_t* qel) {
                zolmar5::derivatives_1_rates(qel);
                return 0;
            },
            &events);
        const double root = model.at(37828), rate = model.at(33200);
        EXPECT_EQ(model.count("DivideByZero"), 0) << model.text();
        if (std::isnan(c.pq)) {
            EXPECT_TRUE(std::isnan(root));
            EXPECT_TRUE(std::isnan(rate));
        } else if (c.clamped) {
            EXPECT_EQ(root, 0.0);
            EXPECT_EQ(rate, 0.0);
            EXPECT_EQ(model.at(32477), model.at(32481));
            /* No division is made while the clamp holds. */
            for (const auto& call : calls(events)) EXPECT_NE(call.second.rfind("noEvent(", 0), 0u);
        } else {
            // Of the listed cases only 0.5 gets this far, hence the literal 0.25 for its square.
            EXPECT_EQ(root, sqrt(1.0 - 0.25));
            // The time derivative of p·q, with the zero components of p and q written as 0.0.
            // Divided by the root sqrt(1 − (p·q)²) it gives the rate of arccos(p·q) with its sign
            // reversed.
            const double num = ((model.at(25413) * model.at(33182) + model.at(33191) * c.pq) +
                                (0.0 * model.at(33183) + model.at(33192) * q2)) +
                               (0.0 * model.at(33184) + model.at(33193) * 0.0);
            EXPECT_DOUBLE_EQ(rate, num / root);
            EXPECT_EQ(model.at(32477), model.at(32481) - rate);
        }
    }
}

/* ---- A whole evaluation. ---- */

TEST_F(Piece1, AClosableMovingStateLogsNothingAndRepeatsBitForBit) {
    // Applied once for all three runs below. The later runs start from a vector that already holds
    // piece 1's own results, so a result that depended on an old output would show up as a
    // difference.
    state.apply(0.3);
    model.clear_log();
    ASSERT_EQ(model.run(model_ode_derivatives_1), 0);
    EXPECT_EQ(warnings(model), 0) << model.text();
    std::vector<Event> events;
    model.run_traced(model_ode_derivatives_1, &events);
    std::vector<double> first;
    for (int i : writes(events)) first.push_back(model.at(i));
    for (double v : first) EXPECT_TRUE(std::isfinite(v));
    model.run(model_ode_derivatives_1);
    // Walks through first in step with writes(events), the sequence in which the values were
    // stored.
    size_t k = 0;
    for (int i : writes(events)) {
        double a = first[k++], b = model.at(i);
        // Compares bytes because == would accept -0.0 in place of 0.0.
        EXPECT_EQ(memcmp(&a, &b, sizeof a), 0) << i;
    }
    /* The rack's rates and the right lower arm's state derivative. */
    EXPECT_EQ(model.at(21931), model.at(21988));
    EXPECT_EQ(model.at(32476), model.at(21931) * model.at(7604));
    EXPECT_EQ(model.at(21929), model.at(21986));
}

TEST_F(Piece1, AtRestEveryDamperVelocityIsZeroAndTheSpringForceFollowsItsCharacteristic) {
    // Builds its own still model, since the fixture's state is a moving one.
    Zolmar5Model rest(3);
    DerivativeState still(rest, false);
    ASSERT_EQ(rest.run(model_ode_derivatives_1), 0);
    for (int i : {26011, 26013, 26006, 26008}) EXPECT_EQ(rest.at(i), 0.0) << i;
    /* The spring's force against its deflection: f0 − F(s), F(s0) = 0 in
     * the linear range. */
    const double s = rest.at(26004), c = rest.at(2562), s0 = rest.at(2560);
    // The linear formula holds from the lower limit, included, to the upper, excluded; outside
    // that range the force is not compared. At s = s0 the expected force is just the value of
    // entry 2561.
    if (rest.at(7788) <= s && s < rest.at(7789)) {
        EXPECT_EQ(rest.at(26005), rest.at(2561) - (s - s0) * c);
    }
    EXPECT_EQ(rest.at(25124), rest.at(24986) - 0.5399305510896749);
}

}  // namespace
}  // namespace zolmar5_test
