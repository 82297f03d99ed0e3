/* Derivative piece 15: what it writes and calls, in order; the rear
 * stabilizer's guarded unit vectors, signed axial forces and the alikeness
 * of its two linkages; the wheel summaries' held quotient, signs and
 * floors; the rear suspension summary; the grouping of its sums. */
#include <gtest/gtest.h>

#include <math.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "summaries_expectations.h"
#include "summaries_support.h"

namespace {

using piece_test::compiled_calls;
using piece_test::prepare;
using zolmar5_test::Zolmar5Model;

// Unrolls the tables of runs into single indices, in table order: a run with first 100 and count 3
// gives 100, 101, 102, and a run with count 0 adds nothing. The order matters, since the result is
// compared as a sequence.
std::vector<int> expand(const piece_test::Run* runs, size_t n) {
    std::vector<int> out;
    for (size_t k = 0; k < n; ++k) {
        for (int i = 0; i < runs[k].count; ++i) out.push_back(runs[k].first + i);
    }
    return out;
}

// googletest builds a new fixture object for each test, so entries changed in one test never reach
// another. SetUp gives the model its starting values first; a test then overwrites just the
// entries its case depends on.
class Piece15 : public ::testing::Test {
protected:
    void SetUp() override { prepare(model); }
    // Untraced run of the piece on the current entries. The model keeps its entries between calls,
    // so a test may change one input and run again.
    int run() { return model.run(model_ode_derivatives_15); }
    Zolmar5Model model{3};
};

// The sequence is compared with the table first; the length and the set then check the table
// itself. An index listed twice in the table and written twice would pass the first comparison but
// make the set smaller than the vector.
TEST_F(Piece15, WritesItsEntriesOnceEachInOrder) {
    std::vector<zolmar5_trace::Event> events;
    ASSERT_EQ(model.run_traced(model_ode_derivatives_15, &events), 0);
    const std::vector<int> written = zolmar5_test::writes(events);
    EXPECT_EQ(written, expand(piece_test::kPiece15Writes, std::size(piece_test::kPiece15Writes)));
    // The same 610 is the sum of the counts in kGroups: 84 + 105 + 71 + 120 + 120 + 110. A change
    // in the number of writes has to be carried into the runs table, this number and the groups
    // together.
    EXPECT_EQ(written.size(), 610u);
    EXPECT_EQ(std::set<int>(written.begin(), written.end()).size(), written.size());
}

/* The piece's groups: entries written, first and last entry. */
struct Group {
    const char* name;
    // first and last are meant in order of writing, not as the smallest and largest index: the
    // left linkage starts at 34518 and ends at 28652.
    int count, first, last;
};
// Consecutive slices of the write sequence, so their order here is part of the expectation. The
// wheel groups are offset by 712 entries from one wheel to the next: 28945, 29657, 30369.
const Group kGroups[] = {
    {"left stabilizer linkage", 84, 34518, 28652},   {"right stabilizer linkage", 105, 28659, 28839},
    {"rear suspension summary", 71, 28869, 28935},   {"wheel_1", 120, 28945, 29641},
    {"wheel_2", 120, 29657, 30353},                  {"wheel_3, first part", 110, 30369, 31037},
};

TEST_F(Piece15, RunsItsGroupsInOrder) {
    std::vector<zolmar5_trace::Event> events;
    model.run_traced(model_ode_derivatives_15, &events);
    const std::vector<int> written = zolmar5_test::writes(events);
    // Position in the write sequence where the current group starts; it advances by each group's
    // count, giving 0, 84, 189, 260, 380, 500 and finally 610.
    size_t at = 0;
    for (const Group& g : kGroups) {
        // Has to be an ASSERT: it ends the test before the two lookups below could index past the
        // end of a sequence that came out too short.
        ASSERT_LE(at + g.count, written.size()) << g.name;
        EXPECT_EQ(written[at], g.first) << g.name;
        EXPECT_EQ(written[at + g.count - 1], g.last) << g.name;
        at += g.count;
    }
    // Catches writes after the last group, which the loop alone would not notice.
    EXPECT_EQ(at, written.size());
}

/* Only the held quotients read their previous values. */
TEST_F(Piece15, ReadsBeforeWritingOnlyTheHeldQuotients) {
    std::vector<zolmar5_trace::Event> events;
    model.run_traced(model_ode_derivatives_15, &events);
    // One entry for each wheel, 712 apart: 29026, 29738, 30450. Another entry of the piece showing
    // up here would mean that its result depends on the previous evaluation.
    EXPECT_EQ(zolmar5_test::reads_before_write(events), (std::vector<int>{29026, 29738, 30450}));
}

// Compares function names and texts pairwise and in order, so a changed text fails just as a
// missing or swapped call does.
TEST_F(Piece15, ChecksItsMathsWithTheModelsTextsInOrder) {
    std::vector<zolmar5_trace::Event> events;
    model.run_traced(model_ode_derivatives_15, &events);
    std::vector<std::pair<std::string, std::string>> expected;
    for (const piece_test::Call& c : piece_test::kPiece15Calls) expected.emplace_back(c.function, c.text);
    // The table holds the checked maths calls only; the one closing call, which carries no text,
    // is added by hand and must come last.
    expected.emplace_back("qel_dynamic_function_free", "");
    EXPECT_EQ(zolmar5_test::calls(events), expected);
    // The piece is meant to be purely explicit: it solves no equation block and turns no switch.
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_solve_block_residual"), 0);
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_turn_switch"), 0);
}

/* Texts the model gives in full. */
const char* const kQuotedTexts[] = {
    "sqrt(vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.fJ1[1] * vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.fJ1[1] + vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.fJ1[2] * vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.fJ1[2] + vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.fJ1[3] * vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.fJ1[3])",
    "sqrt((- vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.fJ1[1]) * (- vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.fJ1[1]) + (- vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.fJ1[2]) * (- vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.fJ1[2]) + (- vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.fJ1[3]) * (- vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.fJ1[3]))",
    "vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link1.n1_axial_vector[1] / sqrt(vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link1.n1_axial_vector[1] * vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link1.n1_axial_vector[1] + vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link1.n1_axial_vector[2] * vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link1.n1_axial_vector[2] + vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link1.n1_axial_vector[3] * vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link1.n1_axial_vector[3])",
    "(- vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link1.n1_axial_vector[1]) / sqrt((- vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link1.n1_axial_vector[1]) * (- vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link1.n1_axial_vector[1]) + (- vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link1.n1_axial_vector[2]) * (- vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link1.n1_axial_vector[2]) + (- vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link1.n1_axial_vector[3]) * (- vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link1.n1_axial_vector[3]))",
    "vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rRod_0[1] / sqrt(vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rRod_0[1] * vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rRod_0[1] + vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rRod_0[2] * vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rRod_0[2] + vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rRod_0[3] * vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rRod_0[3])",
    "(- vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rRod_0[1]) / sqrt((- vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rRod_0[1]) * (- vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rRod_0[1]) + (- vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rRod_0[2]) * (- vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rRod_0[2]) + (- vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rRod_0[3]) * (- vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.motion.rRod_0[3]))",
    "sqrt((- vehicle.chassis.rearSuspension.rightLinkage.stabilizerFrame.f[1]) * (- vehicle.chassis.rearSuspension.rightLinkage.stabilizerFrame.f[1]) + (- vehicle.chassis.rearSuspension.rightLinkage.stabilizerFrame.f[2]) * (- vehicle.chassis.rearSuspension.rightLinkage.stabilizerFrame.f[2]) + (- vehicle.chassis.rearSuspension.rightLinkage.stabilizerFrame.f[3]) * (- vehicle.chassis.rearSuspension.rightLinkage.stabilizerFrame.f[3]))",
    "sqrt(vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.fJ1_axial_vector[1] * vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.fJ1_axial_vector[1] + vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.fJ1_axial_vector[2] * vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.fJ1_axial_vector[2] + vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.fJ1_axial_vector[3] * vehicle.chassis.rearSuspension.stabilizer.rightLinkage.link2.fJ1_axial_vector[3])",
    "atan(vehicle.chassis.wheel_2.forces.patchForces.Bt * vehicle.chassis.wheel_2.forces.patchForces.alphat)",
    "atan(vehicle.chassis.wheel_2.forces.patchForces.Bt * vehicle.chassis.wheel_2.forces.patchForces.alphat - vehicle.chassis.wheel_2.forces.patchForces.Et * (vehicle.chassis.wheel_2.forces.patchForces.Bt * vehicle.chassis.wheel_2.forces.patchForces.alphat - atan(vehicle.chassis.wheel_2.forces.patchForces.Bt * vehicle.chassis.wheel_2.forces.patchForces.alphat)))",
    "cos(vehicle.chassis.wheel_2.forces.QCZ1 * atan(vehicle.chassis.wheel_2.forces.patchForces.Bt * vehicle.chassis.wheel_2.forces.patchForces.alphat - vehicle.chassis.wheel_2.forces.patchForces.Et * (vehicle.chassis.wheel_2.forces.patchForces.Bt * vehicle.chassis.wheel_2.forces.patchForces.alphat - atan(vehicle.chassis.wheel_2.forces.patchForces.Bt * vehicle.chassis.wheel_2.forces.patchForces.alphat))))",
    "atan(vehicle.chassis.wheel_2.forces.patchForces.Br * vehicle.chassis.wheel_2.forces.patchForces.alphar)",
    "cos(atan(vehicle.chassis.wheel_2.forces.patchForces.Br * vehicle.chassis.wheel_2.forces.patchForces.alphar))",
    "(- vehicle.chassis.wheel_2.forces.fz_nonplanar) / (- vehicle.chassis.wheel_2.forces.CZ)",
    "asin(max(-1, min(1, vehicle.chassis.wheel_1.contact.generic.eW_z[1] * vehicle.chassis.wheel_1.contact.generic.eC_y[1] + vehicle.chassis.wheel_1.contact.generic.eW_z[2] * vehicle.chassis.wheel_1.contact.generic.eC_y[2] + vehicle.chassis.wheel_1.contact.generic.eW_z[3] * vehicle.chassis.wheel_1.contact.generic.eC_y[3])))",
    "vehicle.chassis.wheel_1.summary_tW_y / max(5, vehicle.chassis.wheel_1.forces.fz_nonplanar)",
    "vehicle.chassis.wheel_1.summary_tW_x / max(5, vehicle.chassis.wheel_1.forces.fz_nonplanar)",
    "((- vehicle.chassis.wheel_1.contact.generic.eW_z[1]) * (vehicle.chassis.wheel_1.contact.hubFrame._der_r[1] + (vehicle.chassis.wheel_1.contact.generic.wH[2] * (vehicle.chassis.wheel_1.contact.generic.rW[3] - vehicle.chassis.wheel_1.contact.hubFrame.r[3]) - vehicle.chassis.wheel_1.contact.generic.wH[3] * (vehicle.chassis.wheel_1.contact.generic.rW[2] - vehicle.chassis.wheel_1.contact.hubFrame.r[2]))) + (- vehicle.chassis.wheel_1.contact.generic.eW_z[2]) * (vehicle.chassis.wheel_1.contact.hubFrame._der_r[2] + (vehicle.chassis.wheel_1.contact.generic.wH[3] * (vehicle.chassis.wheel_1.contact.generic.rW[1] - vehicle.chassis.wheel_1.contact.hubFrame.r[1]) - vehicle.chassis.wheel_1.contact.generic.wH[1] * (vehicle.chassis.wheel_1.contact.generic.rW[3] - vehicle.chassis.wheel_1.contact.hubFrame.r[3]))) + (- vehicle.chassis.wheel_1.contact.generic.eW_z[3]) * (vehicle.chassis.wheel_1.contact.hubFrame._der_r[3] + (vehicle.chassis.wheel_1.contact.generic.wH[1] * (vehicle.chassis.wheel_1.contact.generic.rW[2] - vehicle.chassis.wheel_1.contact.hubFrame.r[2]) - vehicle.chassis.wheel_1.contact.generic.wH[2] * (vehicle.chassis.wheel_1.contact.generic.rW[1] - vehicle.chassis.wheel_1.contact.hubFrame.r[1])))) / (vehicle.chassis.wheel_1.contact.generic.eW_z[1] * vehicle.chassis.wheel_1.contact.generic.eC_z[1] + vehicle.chassis.wheel_1.contact.generic.eW_z[2] * vehicle.chassis.wheel_1.contact.generic.eC_z[2] + vehicle.chassis.wheel_1.contact.generic.eW_z[3] * vehicle.chassis.wheel_1.contact.generic.eC_z[3])",
};

// Complements the comparison with the table: the texts are spelled out here in full, so an error
// shared by the table and the piece would still show. Only presence is tested; order and
// repetition are covered by the test of the call sequence.
TEST_F(Piece15, UsesTheModelsTextsOfItsNormsQuotientsAndAngles) {
    std::vector<zolmar5_trace::Event> events;
    model.run_traced(model_ode_derivatives_15, &events);
    std::set<std::string> texts;
    // A set, because one text may be passed by several calls; count() can then only be 0 or 1.
    for (const auto& c : zolmar5_test::calls(events)) texts.insert(c.second);
    for (const char* t : kQuotedTexts) EXPECT_EQ(texts.count(t), 1u) << t;
}

/* Compiled functions: how often, in which order, with records of their
 * own shape; the projections' direction and the angles' sequence. */
TEST_F(Piece15, CallsItsCompiledFunctionsWithRecordsOfTheirShape) {
    ASSERT_EQ(run(), 0);
    // The counts add up to 29 (7 + 3 + 2 + 2 + 5 times 3), the total required below. Together the
    // two checks leave no room for a call to a function that is not listed.
    const std::vector<std::pair<const char*, int>> counts = {
        {"projectOntoVector", 7}, {"projectOntoPlane", 3},    {"transformTorquesLocation", 2},
        {"axesRotationsAngles", 2}, {"uv2xyz", 3},            {"weightedMeanValues1", 3},
        {"differenceX", 3},       {"differenceY", 3},         {"from_nxy", 3},
    };
    for (const auto& c : counts) EXPECT_EQ(piece_test::count_compiled(c.first), c.second) << c.first;
    EXPECT_EQ(compiled_calls().size(), 29u);
    // Extents of the records: a vector of three, a 3 by 3 matrix and the contact grid of 1 by 4 by
    // 2, that is eight points.
    const std::vector<int> v3 = {3}, m33 = {3, 3}, grid = {1, 4, 2};
    // Counts the uv2xyz calls met so far. Each wheel makes one, in wheel order, so the counter
    // doubles as the wheel number.
    int wheel = 0;
    for (const piece_test::CompiledCall& c : compiled_calls()) {
        if (c.function == "projectOntoVector" || c.function == "projectOntoPlane") {
            EXPECT_EQ(c.extents, (std::vector<std::vector<int>>{v3, v3, v3}));
        } else if (c.function == "transformTorquesLocation") {
            EXPECT_EQ(c.extents, (std::vector<std::vector<int>>{m33, v3, m33, v3, v3, v3, v3, v3, v3}));
        } else if (c.function == "axesRotationsAngles") {
            EXPECT_EQ(c.extents, (std::vector<std::vector<int>>{m33, v3, v3, v3}));
            // The third record is an input and holds the axis sequence on entry: 3, then 1, then
            // 2. Another sequence would give other angles with the same extents, so the shape
            // check alone is not enough.
            EXPECT_EQ(c.before[2], (std::vector<double>{3.0, 1.0, 2.0}));
        } else if (c.function == "uv2xyz") {
            ++wheel;
            EXPECT_EQ(c.scalars[0], (double)wheel);
            // The two scalars are read back from the model at the wheel's own entries: 29527 and
            // 29528 for wheel 1, 30239 and 30240 for wheel 2. A call made with another wheel's
            // entries would fail here.
            EXPECT_EQ(c.scalars[1], model.at(29527 + 712 * (wheel - 1)));
            EXPECT_EQ(c.scalars[2], model.at(29528 + 712 * (wheel - 1)));
        } else if (c.function == "weightedMeanValues1") {
            EXPECT_EQ(c.extents, (std::vector<std::vector<int>>{grid, grid, {1}, {1}}));
            // Value of the third record when the function is called; the fourth, also of one
            // element, is the output.
            EXPECT_EQ(c.before[2], std::vector<double>{0.0001});
        } else if (c.function == "differenceX") {
            // Differences between neighbours leave one element fewer along the dimension they run
            // over: 4 becomes 3 here, and 2 becomes 1 for differenceY.
            EXPECT_EQ(c.extents, (std::vector<std::vector<int>>{grid, {1, 3, 2}}));
        } else if (c.function == "differenceY") {
            EXPECT_EQ(c.extents, (std::vector<std::vector<int>>{grid, {1, 4, 1}}));
        } else if (c.function == "from_nxy") {
            EXPECT_EQ(c.extents, (std::vector<std::vector<int>>{v3, v3, m33}));
        }
    }
}

/* Each call of the piece starts from zeroed records: an output record
 * holds zeros when its function is called, at every call. */
TEST_F(Piece15, GivesEveryCallZeroedOutputRecords) {
    // Two passes are needed: the first leaves results behind, and only the second shows whether
    // they would leak into the next evaluation's records.
    for (int pass = 0; pass < 2; ++pass) {
        // Emptied before each run so that a failure is reported under the pass it belongs to.
        compiled_calls().clear();
        ASSERT_EQ(run(), 0);
        for (const piece_test::CompiledCall& c : compiled_calls()) {
            // before holds the records as they were on entry, and the output is the last of them,
            // hence back().
            for (double x : c.before.back()) EXPECT_EQ(x, 0.0) << c.function << " pass " << pass;
        }
    }
}

// The pool's position and trailing memory are noted before the run and compared after it. Whatever
// the piece might take has to be given back by the time it returns, or repeated evaluations would
// use up the pool.
TEST_F(Piece15, ReturnsZeroAndTakesNothingFromThePool) {
    qel_dynamic_function_memory_t* pool = model.qel()->dyn_fcn_mem;
    char* position = pool->cur_pos;
    const size_t trailing = pool->cur_trailing_memory;
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(pool->cur_pos, position);
    EXPECT_EQ(pool->cur_trailing_memory, trailing);
}

/* ---- Rear stabilizer ---- */

/* Unit vectors of the left arm vector p (V[28584..28586]) and of -p, with
 * their stored lengths V[37800] and V[37801]. */
struct ArmCase {
    const char* name;
    // Written to V[28584..28586] before the run; the other two arrays and the length are
    // expectations.
    double p[3];
    double unit[3];
    double length;
};
// Does not derive from Piece15, so the test body builds and prepares a model of its own for every
// case.
class ArmDirection : public ::testing::TestWithParam<ArmCase> {};

// The divisor is the length or 1e-13, whichever the guard selects. {0, 3, 4} has length 5 and
// gives {0, 0.6, 0.8}; {3e-14, 0, 4e-14} is divided by 1e-13 and gives {0.3, 0, 0.4}, a vector of
// length 0.5. The stored length stays the true one, 5e-14.
TEST_P(ArmDirection, IsGuardedAgainstAVanishingLength) {
    Zolmar5Model model(3);
    prepare(model);
    const ArmCase& c = GetParam();
    for (int i = 0; i < 3; ++i) model.at(28584 + i) = c.p[i];
    ASSERT_EQ(model.run(model_ode_derivatives_15), 0);
    EXPECT_EQ(model.at(37800), c.length);
    EXPECT_EQ(model.at(37801), c.length);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(model.at(28587 + i), c.unit[i]) << i;
        // The reversed vector must be the exact negation, with no tolerance. For the zero vector
        // this still holds, as 0.0 and -0.0 compare equal.
        EXPECT_EQ(model.at(28590 + i), -model.at(28587 + i)) << i;
    }
    // Holds for the zero vector too: its components are divided by 1e-13 and never by the length
    // of 0.
    EXPECT_FALSE(model.logged("DivideByZero"));
}

INSTANTIATE_TEST_SUITE_P(
    Zolmar5, ArmDirection,
    ::testing::Values(ArmCase{"zero", {0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}, 0.0},
                      ArmCase{"unit", {0.0, 3.0, 4.0}, {0.0, 0.6, 0.8}, 5.0},
                      /* shorter than 1e-13: scaled by 1e13, not normalised */
                      ArmCase{"tiny", {3e-14, 0.0, 4e-14}, {0.3, 0.0, 0.4}, 5e-14}),
    [](const ::testing::TestParamInfo<ArmCase>& info) { return std::string(info.param.name); });

/* A NaN in the rod vector makes its length NaN, which takes the plain
 * division, without a warning. */
TEST_F(Piece15, ANotANumberRodTakesThePlainDivision) {
    // Only the first component is spoilt. Every comparison with a NaN is false, so the length
    // never counts as large enough and the guard falls to the division by 1e-13.
    model.at(28599) = NAN;
    ASSERT_EQ(run(), 0);
    EXPECT_TRUE(isnan(model.at(37802)));
    EXPECT_TRUE(isnan(model.at(28641)));
    // The other two components stay finite, which proves the branch: dividing by the NaN length
    // would have made all three NaN.
    EXPECT_EQ(model.at(28642), model.at(28600) / 1e-13);
    EXPECT_EQ(model.at(28643), model.at(28601) / 1e-13);
    EXPECT_EQ(model.at(28645), -model.at(28600) / 1e-13);
    EXPECT_FALSE(model.logged("RangeError"));
    EXPECT_FALSE(model.logged("DivideByZero"));
}

/* Joint 1's force -fS split along the rod resolved in the stabilizer frame
 * (S d); the axial load is negative when the axial part points along d. */
TEST_F(Piece15, SignsTheRodsAxialForceAgainstTheRodVector) {
    // Starts of the left linkage's entries: the 3 by 3 matrix S, the rod vector d and the force
    // fS.
    const int S = 27244, d = 28599, fS = 27253;
    // In a 3 by 3 matrix stored as nine entries the diagonal sits at 0, 4 and 8, so this is the
    // identity and S d equals d. The rod then lies along y with length 0.3 and its unit vector is
    // {0, 1, 0}.
    for (int k = 0; k < 9; ++k) model.at(S + k) = (k % 4 == 0) ? 1.0 : 0.0;
    model.at(d) = 0.0;
    model.at(d + 1) = 0.3;
    model.at(d + 2) = 0.0;
    struct Case {
        // fy is the y component given to fS; axial_y and signed_load are expected. For fy = -50
        // the force -fS is {-10, 50, 0}: its axial part 50 points along the rod, so the load is
        // -50. For fy = 50 both signs turn.
        double fy, axial_y, signed_load;
    };
    for (const Case& c : {Case{-50.0, 50.0, -50.0}, Case{50.0, -50.0, 50.0}, Case{0.0, 0.0, 0.0}}) {
        model.at(fS) = 10.0;
        model.at(fS + 1) = c.fy;
        model.at(fS + 2) = 0.0;
        ASSERT_EQ(run(), 0);
        EXPECT_DOUBLE_EQ(model.at(28630), c.axial_y) << c.fy;
        EXPECT_DOUBLE_EQ(model.at(28624), c.signed_load) << c.fy;
        EXPECT_DOUBLE_EQ(model.at(28632), -10.0) << c.fy; /* perpendicular: -fS - axial */
        EXPECT_DOUBLE_EQ(model.at(28625), 10.0) << c.fy;
        // Magnitude of the whole force, which takes no sign: about 50.99 for fy = 50 and for fy =
        // -50, and 10 when there is no axial part.
        EXPECT_DOUBLE_EQ(model.at(28623), hypot(10.0, c.fy)) << c.fy;
    }
}

/* Inputs of the left linkage and where the right one holds them. */
struct Counterpart {
    // count consecutive entries starting at left correspond to those starting at right. The
    // distance is not constant (187 for many runs, 1192 for the matrix at 27244, 1 for the entry
    // at 10166), so each run has to be listed.
    int left, right, count;
};
// What the left linkage's results depend on. If an input is missing here the right side keeps its
// own value and the comparison of results can fail although the formulas agree.
const Counterpart kLinkageInputs[] = {
    {28475, 28662, 9}, {28551, 28738, 3}, {28532, 28719, 3}, {28584, 28771, 3}, {28578, 28765, 3},
    {28599, 28786, 3}, {28617, 28804, 3}, {28581, 28768, 3}, {28605, 28792, 3}, {27244, 28436, 9},
    {26193, 27395, 3}, {27241, 28433, 3}, {27253, 28445, 3}, {27256, 28448, 3}, {14186, 14204, 3},
    {8840, 8892, 9},   {4314, 4404, 3},   {18952, 18994, 3}, {18955, 18997, 3}, {10166, 10167, 1},
    {17785, 17871, 1}, {33978, 34042, 3}, {35734, 35773, 3}, {35737, 35776, 3},
};
// The counts add up to 84, the size of the left linkage's group, so each of its writes is
// compared. The right group has 105 writes; the 21 beyond these have no partner in the table.
const Counterpart kLinkageResults[] = {
    {28540, 28727, 2},  {34518, 34530, 6},  {28542, 28729, 3},  {34015, 34070, 1}, {34017, 34072, 1},
    {34019, 34074, 1},  {32579, 32583, 3},  {28545, 28732, 3},  {28557, 28744, 15}, {37800, 37804, 4},
    {28587, 28774, 6},  {28608, 28795, 3},  {28623, 28810, 6},  {28629, 28816, 12}, {28641, 28828, 6},
    {36595, 36598, 3},  {28647, 28834, 3},  {34337, 34340, 3},  {28650, 28837, 3},
};

// Equal inputs are copied to the right side, one run computes both linkages, and the results are
// compared exactly. Equality without a tolerance also demands the same grouping of sums and the
// same guards on both sides.
TEST_F(Piece15, TheRightLinkageRepeatsTheLeftOneOnItsOwnEntries) {
    for (const Counterpart& c : kLinkageInputs) {
        for (int i = 0; i < c.count; ++i) model.at(c.right + i) = model.at(c.left + i);
    }
    ASSERT_EQ(run(), 0);
    for (const Counterpart& c : kLinkageResults) {
        for (int i = 0; i < c.count; ++i) EXPECT_EQ(model.at(c.right + i), model.at(c.left + i)) << c.left + i;
    }
}

/* ---- Wheel summaries ---- */

/* V[29026] = (-fz) / (-CZ), held when both are zero. */
TEST_F(Piece15, TheVerticalDeflectionKeepsItsValueWhenLoadAndStiffnessVanish) {
    // Load 29025 and stiffness 8946 are both zero, so the quotient is 0/0 and has no value of its
    // own. The preset 0.0123 must survive, yet the case is still logged with the model's text.
    model.at(29025) = 0.0;
    model.at(8946) = 0.0;
    model.at(29026) = 0.0123;
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(model.at(29026), 0.0123);
    EXPECT_TRUE(model.logged("ZeroDividedByZero"));
    EXPECT_TRUE(model.logged("(- vehicle.chassis.wheel_1.forces.fz_nonplanar) / (- vehicle.chassis.wheel_1.forces.CZ)"));

    // With a stiffness the quotient is defined again: a zero load gives a true 0 that replaces the
    // held 0.0123, and 4000 / 200000 gives 0.02.
    model.at(8946) = 200000.0;
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(model.at(29026), 0.0);
    model.at(29025) = 4000.0;
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(model.at(29026), 0.02);
}

/* The lateral peak sum is signed by the slip angle, negated on the right
 * wheels; the longitudinal one by the slip. */
TEST_F(Piece15, RightWheelsSignTheLateralPeakByTheNegatedSlipAngle) {
    // All three wheels get the same inputs, so a difference in the results can come only from the
    // side of the vehicle. k = 1 is wheel_2, the right one.
    for (int k = 0; k < 3; ++k) {
        const int o = 712 * k;
        model.at(28946 + o) = 0.05; /* alpha */
        model.at(28965 + o) = 3000.0; /* Dy */
        model.at(28969 + o) = 100.0;  /* SVy */
        model.at(29027 + o) = 0.0;    /* kappa */
        model.at(28956 + o) = 3500.0; /* Dx */
    }
    ASSERT_EQ(run(), 0);
    // The shift of 100 adds to the peak of 3000 on wheels 1 and 3, giving 3100, and works against
    // it on wheel 2, giving 2900.
    EXPECT_EQ(model.at(28949), 3100.0);
    EXPECT_EQ(model.at(28949 + 712), 2900.0);
    EXPECT_EQ(model.at(28949 + 1424), 3100.0);
    // At zero slip the full 3500 still appears on every wheel; a zero slip must not wipe out the
    // longitudinal peak.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(model.at(28948 + 712 * k), 3500.0);
}

/* The tyre torques per unit load divide by the load floored at 5. */
TEST_F(Piece15, TorquesPerLoadDivideByAtLeastFive) {
    // Set once before the loop, so both torques have to come through all four runs unchanged.
    model.at(28936) = 20.0; /* summary_tW_x */
    model.at(28937) = -10.0;
    // Loads below, at and above the floor: 0, 2 and 5 all divide by 5 and give 4 and -2, while 40
    // divides by itself and gives 0.5 and -0.25.
    for (double fz : {0.0, 2.0, 5.0, 40.0}) {
        model.at(29025) = fz;
        ASSERT_EQ(run(), 0);
        EXPECT_EQ(model.at(29641), 20.0 / fmax(5.0, fz)) << fz;
        EXPECT_EQ(model.at(29640), -10.0 / fmax(5.0, fz)) << fz;
    }
}

/* A camber product a rounding error beyond 1 is clamped: pi/2, no
 * warning. */
TEST_F(Piece15, TheCamberArgumentIsClampedToPlusMinusOne) {
    const int eWz = 29038, eCy = 29044;
    for (int i = 0; i < 3; ++i) {
        model.at(eWz + i) = 0.0;
        model.at(eCy + i) = 0.0;
    }
    // The next double above 1. The other components are zero, so the product is exactly this
    // value; without the clamp asin would leave its domain and return NaN.
    model.at(eWz + 2) = 1.0000000000000002;
    model.at(eCy + 2) = 1.0;
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(model.at(29067), asin(1.0));
    EXPECT_FALSE(model.logged("RangeError"));
}

/* A flat patch has no roughness; a patch without compressed volume has a
 * weighted mean of 0. */
TEST_F(Piece15, PatchStatisticsOfAFlatAndOfAnEmptyPatch) {
    // Eight values, one for each point of the 1 by 4 by 2 grid. Being equal, they leave only zero
    // differences between neighbours.
    model.fill(29452, 29459, 0.004);
    // The eight volumes serve as weights. With all of them zero a plain weighted mean would be
    // 0/0, and the result has to be 0 instead.
    model.fill(29460, 29467, 0.0);
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(model.at(29496), 0.0);
    EXPECT_EQ(model.at(29497), 0.0);
    EXPECT_EQ(model.at(29475), 0.0);
    EXPECT_EQ(model.at(29513), 0.0);
}

/* ---- Rear suspension summary ---- */

/* Hubs at their nominal places in body axes: -2.7 along, +-0.75 across. */
TEST_F(Piece15, HubsAtTheirNominalPlacesReportNoOffset) {
    // Identity orientation, so body axes and world axes agree and the hub places can be read off
    // directly: 10.0 - 2.7 = 7.3 along and 0.75 on either side.
    for (int k = 0; k < 9; ++k) model.at(22238 + k) = (k % 4 == 0) ? 1.0 : 0.0;
    const double mount[3] = {10.0, 0.0, 0.3};
    for (int i = 0; i < 3; ++i) model.at(31842 + i) = mount[i];
    model.at(22407) = 7.3;
    model.at(22408) = 0.75;
    model.at(22409) = 0.3;
    model.at(22410) = 7.3;
    model.at(22411) = -0.75;
    model.at(22412) = 0.3;
    ASSERT_EQ(run(), 0);
    // These two get a tolerance because 7.3 and 2.7 have no exact binary form. 0.75 has one, so
    // the next two offsets and the 1.5 between the hubs are compared exactly.
    EXPECT_NEAR(model.at(28885), 0.0, 1e-15);
    EXPECT_NEAR(model.at(28886), 0.0, 1e-15);
    EXPECT_EQ(model.at(28887), 0.0);
    EXPECT_EQ(model.at(28888), 0.0);
    EXPECT_EQ(model.at(28895), 1.5);
}

/* The rear slip angle uses |vx| floored: backwards at the same lateral
 * speed gives the same angle. */
TEST_F(Piece15, TheRearSlipAngleIsTheSameDrivingBackwards) {
    for (int k = 0; k < 9; ++k) model.at(22238 + k) = (k % 4 == 0) ? 1.0 : 0.0;
    model.fill(22743, 22745, 0.0);
    // The floor for |vx| that the last check relies on.
    model.at(8943) = 0.25;
    model.at(8944) = 1.0;
    model.at(33487) = 0.4;
    model.at(33507) = 0.0;
    double angle[2];
    const double vx[2] = {8.0, -8.0};
    for (int k = 0; k < 2; ++k) {
        model.at(33434) = vx[k];
        ASSERT_EQ(run(), 0);
        angle[k] = model.at(28893);
    }
    EXPECT_EQ(angle[0], atan2(0.4, 8.0));
    // A plain atan2(0.4, -8.0) would be about 3.09 instead of 0.05, so this fails if the magnitude
    // is not taken.
    EXPECT_EQ(angle[1], angle[0]);
    // 0.1 is replaced by 0.25, which gives about 1.01; without the floor the angle would be about
    // 1.33.
    model.at(33434) = 0.1; /* below the floor */
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(model.at(28893), atan2(0.4, 0.25));
}

/* ---- Grouping of sums ---- */

/* Sums whose grouping shows in the result: a large base and three unit
 * terms give base + 2 when the two last terms are added first (or the
 * terms before the base), and base when added left to right. */
TEST_F(Piece15, GroupsItsSumsAsTheModelDoes) {
    /* Right bearing joint point 1: (t3 + t2) + (centre + t1) */
    for (int k = 0; k < 9; ++k) model.at(22238 + k) = 1.0;
    // Neighbouring doubles near 1e16 are 2 apart, so 1e16 + 1 rounds back to 1e16 while 1e16 + 2
    // is exact. A single unit term is lost and a pair added beforehand survives. The matrices and
    // vectors of ones make each product exactly 1.
    model.at(28716) = 1e16;
    model.fill(17815, 17817, 1.0);
    /* Wheel 1 body point: (rH + t1) + (t2 + t3) */
    model.at(29531) = 1e16;
    model.fill(12246, 12248, 1.0);
    model.fill(29537, 29545, 1.0);
    /* Left arm body's angular velocity: (t1 + t2) + (t3 + wC) */
    for (int k = 0; k < 9; ++k) model.at(8840 + k) = 1.0;
    // Here the large value enters through the first product instead of the last summand: (1e16 +
    // 1) + (1 + 1) gives 1e16 + 2, while adding from left to right would stay at 1e16.
    model.at(28551) = 1e16;
    model.at(28552) = 1.0;
    model.at(28553) = 1.0;
    model.at(4314) = 1.0;
    ASSERT_EQ(run(), 0);
    EXPECT_EQ(model.at(28707), 1e16 + 2.0);
    EXPECT_EQ(model.at(29595), 1e16 + 2.0);
    EXPECT_EQ(model.at(28566), 1e16 + 2.0);
}

}  // namespace
