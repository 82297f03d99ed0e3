/* Dependent-parameter pieces 0 and 1 as pieces of the sequence: what they
 * write and in which order, what they read, the runtime calls they make,
 * and that instances of one family in different linkages are the same form
 * over their own indexes. */
#include <gtest/gtest.h>

#include <math.h>

#include <set>
#include <string>
#include <vector>

#include "linkage_blocks_support.h"

namespace {

using dependent_test::Events;
using dependent_test::run_traced;
using zolmar5_test::range;
using zolmar5_test::Zolmar5Model;

// Takes its left operand by value and appends to that copy, so chained sums keep the written order
// and leave the operands alone. Ranges and single indexes can thus be spelled out as one sequence.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(DependentPiece0, WritesItsRealAndIntegerEntriesOnceInModelOrder) {
    Zolmar5Model model;
    Events events = run_traced(model, model_init_eval_dependent_parameters_0);
    /* The integers stand among the driver's real values at their places in
     * the model's order. */
    std::vector<int> expected = range(6148, 6192) + range(21674, 21678) + range(6193, 6198) +
                                std::vector<int>{21679, 6199, 6200, 21680} + range(6201, 7140);
    // Both sides are ordered lists, so a missing, repeated or misplaced store fails here, not just
    // a wrong set of indexes.
    EXPECT_EQ(zolmar5_test::writes(events), expected);
    EXPECT_EQ(zolmar5_test::reads_before_write(events), std::vector<int>{});
}

TEST(DependentPiece0, ReadsIndependentParametersOnly) {
    Zolmar5Model model;
    Events events = run_traced(model, model_init_eval_dependent_parameters_0);
    for (int i : zolmar5_test::inputs(events)) {
        const bool real = i >= 131 && i <= 1532;
        const bool integer = i >= 21509 && i <= 21518;
        const bool boolean = i >= 21767 && i <= 21770;
        EXPECT_TRUE(real || integer || boolean) << "reads z[" << i << "]";
    }
}

TEST(DependentPiece1, WritesItsRealEntriesOnceInAscendingOrder) {
    Zolmar5Model model;
    Events events = run_traced(model, model_init_eval_dependent_parameters_1);
    EXPECT_EQ(zolmar5_test::writes(events), range(7141, 8091));
    EXPECT_EQ(zolmar5_test::reads_before_write(events), std::vector<int>{});
}

TEST(DependentPiece1, Reads795IndependentParameters) {
    Zolmar5Model model;
    Events events = run_traced(model, model_init_eval_dependent_parameters_1);
    std::vector<int> in = zolmar5_test::inputs(events);
    EXPECT_EQ(in.size(), 795u);
    EXPECT_EQ(in.front(), 1552);
    EXPECT_EQ(in.back(), 5928);
}

// Expected counts for one piece. Two roots and one division per normalised element, plus the other
// checked divisions, give the numbers: 2 * 420 = 840 and 420 + 3 = 423 for piece 0, 2 * 333 = 666
// and 333 + 5 = 338 for piece 1.
struct CallCounts {
    const char* piece;
    model_piece_t run;
    int square_roots, divisions;
};

/* With the start values every normalised row is long enough, so each
 * normalised element takes two roots and one division; piece 0 has 420 of
 * them and 3 other checked divisions, piece 1 333 and 5. */
const CallCounts kCallCounts[] = {
    {"piece0", model_init_eval_dependent_parameters_0, 840, 423},
    {"piece1", model_init_eval_dependent_parameters_1, 666, 338},
};

class DependentPieceCalls : public ::testing::TestWithParam<CallCounts> {};

TEST_P(DependentPieceCalls, MakesTheStatedCheckedCallsAndReleasesItsMarkLast) {
    Zolmar5Model model;
    // Emptied before the run, so that the line count at the end covers this run's messages alone.
    model.clear_log();
    Events events = run_traced(model, GetParam().run);
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_sqrt_equation"), GetParam().square_roots);
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_divide_equation"), GetParam().divisions);
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_dynamic_function_free"), 1);
    // Has to abort the test on failure, because back() on an empty vector is undefined.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, zolmar5_trace::Kind::Call);
    EXPECT_STREQ(events.back().name, "qel_dynamic_function_free");
    EXPECT_EQ(model.lines().size(), 0u) << model.text();
}

INSTANTIATE_TEST_SUITE_P(Zolmar5, DependentPieceCalls, ::testing::ValuesIn(kCallCounts),
                         [](const ::testing::TestParamInfo<CallCounts>& info) {
                             return std::string(info.param.piece);
                         });

/* Two instances of one family: the second's targets and sources are the
 * first's shifted, and its texts name its own component. */
struct ShiftedInstance {
    const char* name;
    model_piece_t first_piece;
    // Both ends are inclusive. The second instance's targets are lo + target_shift to hi +
    // target_shift, so 6501 to 6608 shifted by 1305 becomes 7806 to 7913.
    int lo, hi; /* targets of the first instance */
    model_piece_t second_piece;
    int target_shift, source_shift;
    const char* path_from;
    const char* path_to;
    // Inclusive as well, in the first instance's indexes. The pair 0, -1 matches no target, so
    // nothing is skipped. The skip concerns the value comparison; sources and calls are still
    // compared over the whole range.
    int skip_lo, skip_hi; /* first-instance targets whose literals differ */
};

// Each range must lie within the targets its piece writes, before and after the shift. That is why
// the rear upper arm stops after 57 targets: 6786 + 1305 = 8091 is the last entry of piece 1. A
// row may name the same piece twice when both instances are in it.
const ShiftedInstance kShiftedInstances[] = {
    {"RearLeftLowerArm", model_init_eval_dependent_parameters_0, 6501, 6608,
     model_init_eval_dependent_parameters_1, 1305, 2116, "frontSuspension", "rearSuspension",
     6597, 6599},
    {"RearLeftUpright", model_init_eval_dependent_parameters_0, 6609, 6729,
     model_init_eval_dependent_parameters_1, 1305, 2116, "frontSuspension", "rearSuspension", 0, -1},
    {"RearLeftUpperArmFirst57", model_init_eval_dependent_parameters_0, 6730, 6786,
     model_init_eval_dependent_parameters_1, 1305, 2116, "frontSuspension", "rearSuspension", 0, -1},
    {"FrontRightUpperArm", model_init_eval_dependent_parameters_0, 6730, 6828,
     model_init_eval_dependent_parameters_1, 523, 835, "leftLinkage", "rightLinkage", 0, -1},
    {"FrontRightLowerArmBodiesAndVectors", model_init_eval_dependent_parameters_0, 6501, 6593,
     model_init_eval_dependent_parameters_0, 538, 841, "leftLinkage", "rightLinkage", 0, -1},
    {"StabilizerRightLinkage", model_init_eval_dependent_parameters_1, 7668, 7719,
     model_init_eval_dependent_parameters_1, 52, 90, "leftLinkage", "rightLinkage", 0, -1},
};

class ShiftedInstances : public ::testing::TestWithParam<ShiftedInstance> {};

// Compares structure, not results: the set of entries read, then the runtime calls in order with
// their texts. Sources are compared as sets, so the order and number of reads of an entry do not
// matter.
TEST_P(ShiftedInstances, ReadShiftedSourcesAndNameTheirOwnComponent) {
    const ShiftedInstance& s = GetParam();
    Zolmar5Model model;
    Events first = run_traced(model, s.first_piece);
    Events second = run_traced(model, s.second_piece);
    std::set<int> expected;
    for (int i : dependent_test::sources_of(first, s.lo, s.hi)) expected.insert(i + s.source_shift);
    EXPECT_EQ(dependent_test::sources_of(second, s.lo + s.target_shift, s.hi + s.target_shift),
              expected);
    auto first_calls = dependent_test::calls_of(first, s.lo, s.hi);
    auto second_calls =
        dependent_test::calls_of(second, s.lo + s.target_shift, s.hi + s.target_shift);
    // Must stop the test on a mismatch, since the loop below indexes both lists by the first one's
    // size.
    ASSERT_EQ(first_calls.size(), second_calls.size());
    for (size_t i = 0; i < first_calls.size(); ++i) {
        EXPECT_EQ(second_calls[i].first, first_calls[i].first);
        // A text without path_from comes back unchanged and so has to be identical in both
        // instances.
        EXPECT_EQ(second_calls[i].second,
                  dependent_test::replaced(first_calls[i].second, s.path_from, s.path_to));
    }
}

TEST_P(ShiftedInstances, ComputeTheSameValuesFromTheSameData) {
    const ShiftedInstance& s = GetParam();
    Zolmar5Model model;
    // This traced run serves to find the source entries; the values compared below come from the
    // two runs after the sources are overwritten.
    Events first = run_traced(model, s.first_piece);
    /* Give the second instance the first one's source values, with values
     * that exercise every operation, then compare the results bitwise. */
    int n = 0;
    // The values cycle through 0.25, 0.375 up to 1.0, so none is zero and neighbouring sources
    // differ. A shifted index must not itself be a source of the first instance, or a later pass
    // would overwrite it and the two instances would no longer start from equal data.
    for (int i : dependent_test::sources_of(first, s.lo, s.hi)) {
        const double v = 0.25 + 0.125 * (n++ % 7);
        model.at(i) = v;
        model.at(i + s.source_shift) = v;
    }
    // Both runs work on one model, so the two target ranges can be compared side by side in the
    // same array.
    ASSERT_EQ(model.run(s.first_piece), 0);
    ASSERT_EQ(model.run(s.second_piece), 0);
    for (int t = s.lo; t <= s.hi; ++t) {
        if (t >= s.skip_lo && t <= s.skip_hi) continue;
        EXPECT_TRUE(dependent_test::same(model.at(t), model.at(t + s.target_shift)))
            << "z[" << t << "] = " << model.at(t) << ", z[" << t + s.target_shift
            << "] = " << model.at(t + s.target_shift);
    }
}

INSTANTIATE_TEST_SUITE_P(Zolmar5, ShiftedInstances, ::testing::ValuesIn(kShiftedInstances),
                         [](const ::testing::TestParamInfo<ShiftedInstance>& info) {
                             return std::string(info.param.name);
                         });

// Runs piece 1 on a fresh model and on one where piece 0 ran first. A read of anything piece 0
// stores could show up as a difference between the two.
TEST(DependentPiece1, DoesNotDependOnPiece0) {
    Zolmar5Model alone;
    Zolmar5Model after;
    ASSERT_EQ(alone.run(model_init_eval_dependent_parameters_1), 0);
    ASSERT_EQ(after.run(model_init_eval_dependent_parameters_0), 0);
    ASSERT_EQ(after.run(model_init_eval_dependent_parameters_1), 0);
    for (int t = 7141; t <= 8091; ++t) {
        EXPECT_TRUE(dependent_test::same(alone.at(t), after.at(t))) << "z[" << t << "]";
    }
}

TEST(DependentPieces, ASecondRunStoresBitIdenticalValues) {
    Zolmar5Model model;
    ASSERT_EQ(model.run_dependent_pieces(1), 0);
    // The end pointer is one past the last real target, 8091, giving 8092 - 6148 = 1944 values;
    // z[t] is therefore at before[t - 6148]. The integer targets from 21674 on are outside this
    // copy.
    std::vector<double> before(model.z() + 6148, model.z() + 8092);
    ASSERT_EQ(model.run_dependent_pieces(1), 0);
    for (int t = 6148; t <= 8091; ++t) {
        EXPECT_TRUE(dependent_test::same(model.at(t), before[t - 6148])) << "z[" << t << "]";
    }
}

/* Bad parameter values show only as values and warnings: the pieces
 * always return 0. */
TEST(DependentPieces, ReturnZeroWhateverTheParameters) {
    // A new model for each value keeps one case's results and log out of the next. The first two
    // filled ranges end right before the first real target, 6148, and the first integer target,
    // 21674.
    for (double bad : {0.0, (double)INFINITY, (double)-INFINITY, (double)NAN}) {
        Zolmar5Model model;
        model.fill(131, 6147, bad);
        model.fill(21502, 21673, bad);
        model.fill(21754, 21871, bad);
        EXPECT_EQ(model.run(model_init_eval_dependent_parameters_0), 0) << bad;
        EXPECT_EQ(model.run(model_init_eval_dependent_parameters_1), 0) << bad;
        EXPECT_FALSE(model.logged("ModelicaError")) << bad;
    }
}

/* The sequence runs the built pieces 0 and 1 from its table, then every
 * later piece (here stand-ins that succeed). */
std::vector<int> g_later_pieces;
// The table holds plain function pointers, which cannot carry data, so the tag is a template
// argument and each N gives a separate function.
template <int N>
int later_piece(qel_t*) {
    g_later_pieces.push_back(N);
    return 0;
}

TEST(DependentSequence, RunsPieces0And1ThenTheLaterPieces) {
    model_piece_t saved[N_dependent_parameter_pieces];
    for (int i = 0; i < N_dependent_parameter_pieces; ++i) {
        saved[i] = model_init_eval_dependent_parameters_pieces[i];
    }
    EXPECT_EQ(saved[0], &model_init_eval_dependent_parameters_0);
    EXPECT_EQ(saved[1], &model_init_eval_dependent_parameters_1);
    model_init_eval_dependent_parameters_pieces[2] = later_piece<2>;
    model_init_eval_dependent_parameters_pieces[18] = later_piece<18>;
    // Tag 0 marks the 15 middle pieces, 3 to 17. With tags 2 and 18 at the ends, a full run
    // records 1 + 15 + 1 = 17 entries.
    for (int i = 3; i < 18; ++i) model_init_eval_dependent_parameters_pieces[i] = later_piece<0>;
    g_later_pieces.clear();
    Zolmar5Model model;
    // Makes the isnan check at the end meaningful: an entry that pieces 0 and 1 did not store
    // would still be poisoned.
    model.poison(6148, 8091);
    EXPECT_EQ(model.run(model_init_eval_dependent_parameters), 0);
    for (int i = 0; i < N_dependent_parameter_pieces; ++i) {
        model_init_eval_dependent_parameters_pieces[i] = saved[i];
    }
    EXPECT_EQ(g_later_pieces.size(), 17u);
    EXPECT_EQ(g_later_pieces.front(), 2);
    EXPECT_EQ(g_later_pieces.back(), 18);
    for (int t = 6148; t <= 8091; ++t) EXPECT_FALSE(isnan(model.at(t))) << "z[" << t << "]";
}

}  // namespace
