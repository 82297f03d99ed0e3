/* Each of pieces 6 to 11 writes exactly its own entries, once each and in
 * ascending order (its integers and booleans at their places among the
 * reals), and reads only entries that earlier pieces or earlier statements
 * of its own have written. */
#include <gtest/gtest.h>

#include <vector>

#include "dependent_inputs.h"

namespace {

using zolmar5_test::range;

std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct PieceWrites {
    int piece;
    std::vector<int> writes;
};

std::vector<PieceWrites> expected_writes() {
    return {
        {6, range(11739, 12457) + range(21721, 21732) + range(12458, 12460) + range(21733, 21736) +
                range(12461, 12461) + range(21737, 21740) + range(12462, 12463) + range(21741, 21741) +
                range(12464, 12467) + range(21742, 21742) + range(12468, 12468) +
                range(21743, 21746) + range(12469, 12590)},
        {7, range(12591, 13272)},
        {8, range(13273, 13898)},
        {9, range(13899, 14463)},
        {10, range(14464, 14622) + range(21894, 21894) + range(14623, 14641) +
                 range(21895, 21908) + range(14642, 15168)},
        {11, range(15169, 15931)},
    };
}

void PrintTo(const PieceWrites& p, std::ostream* os) { *os << "piece " << p.piece; }

class PieceWriteSet : public ::testing::TestWithParam<PieceWrites> {};

TEST_P(PieceWriteSet, WritesItsEntriesOnceInOrderAndReadsOnlyEarlierOnes) {
    const PieceWrites& p = GetParam();
    zolmar5_test::Zolmar5Model model;
    dependent_test::prepare_inputs(model);
    ASSERT_EQ(dependent_test::run_pieces(model, 6, p.piece - 1), 0) << model.text();
    std::vector<zolmar5_trace::Event> events;
    ASSERT_EQ(model.run_traced(dependent_test::piece(p.piece), &events), 0) << model.text();
    EXPECT_EQ(zolmar5_test::writes(events), p.writes);
    EXPECT_TRUE(zolmar5_test::reads_before_write(events).empty());
    /* Everything read from outside the piece lies before its first real
     * entry (parameters and earlier pieces), or is an integer or boolean
     * parameter that no later piece writes. */
    const int first = p.writes.front();
    for (int index : zolmar5_test::inputs(events)) {
        const bool earlier_real = index < first;
        const bool discrete = index >= 21495 && index <= 21920 && !(index >= 21894 && index <= 21908);
        EXPECT_TRUE(earlier_real || discrete) << "piece " << p.piece << " reads " << index;
    }
    /* The pieces release their memory mark once, at the end. */
    const auto calls = zolmar5_test::calls(events);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().first, "qel_dynamic_function_free");
    EXPECT_EQ(zolmar5_test::count_calls(events, "qel_dynamic_function_free"), 1);
}

INSTANTIATE_TEST_SUITE_P(Pieces6To11, PieceWriteSet, ::testing::ValuesIn(expected_writes()),
                         [](const ::testing::TestParamInfo<PieceWrites>& info) {
                             return "Piece" + std::to_string(info.param.piece);
                         });

TEST(DependentPieces, TwoRunsWithUnchangedInputsGiveBitIdenticalParameters) {
    zolmar5_test::Zolmar5Model model;
    dependent_test::prepare_inputs(model);
    ASSERT_EQ(dependent_test::run_pieces(model, 6, 11), 0) << model.text();
    const std::vector<double> first(model.z() + 11739, model.z() + 15932);
    model.poison(11739, 15931);
    ASSERT_EQ(dependent_test::run_pieces(model, 6, 11), 0) << model.text();
    const std::vector<double> second(model.z() + 11739, model.z() + 15932);
    ASSERT_EQ(first.size(), second.size());
    EXPECT_EQ(0, memcmp(first.data(), second.data(), first.size() * sizeof(double)));
}

}  // namespace
