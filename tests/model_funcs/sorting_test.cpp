/* Ascending sort with permutation: exact permutations for vectors with ties
 * (the quicksort is not stable), the insertion merge, and order and
 * permutation checks on longer vectors that take the recursive paths. */
#include <algorithm>

#include "funcs_test_support.h"

namespace funcs_test {
namespace {

class SortingTest : public FuncsTest {
protected:
    /* Runs sort on values; returns the indices and fills sorted. */
    std::vector<double> Sort(const std::vector<double>& values, std::vector<double>* sorted = nullptr) {
        const int n = (int)values.size();
        Arr v({n}, values);
        Arr s({n}), idx({n});
        EXPECT_EQ(0, Call([&] { func_Quorvel_Math_RealVectors_sort_def8(qel(), v.get(), s.get(), idx.get()); }));
        if (sorted != nullptr) *sorted = s.values();
        return idx.values();
    }
};

struct SortCase {
    std::vector<double> v;
    std::vector<double> indices;
};

TEST_F(SortingTest, PermutationOfVectorsWithTies) {
    const SortCase cases[] = {
        {{}, {}},
        {{7}, {1}},
        {{3, 1, 2}, {2, 3, 1}},
        {{1, 1}, {2, 1}},
        {{5, 4, 3, 2, 1}, {5, 4, 3, 2, 1}},
        {{2, 2, 2}, {3, 2, 1}},
        /* the magnitude vectors of the orthogonal-vector function */
        {{1, 1, 0}, {3, 2, 1}},
        {{1, 0, 1}, {2, 3, 1}},
        {{0, 0, 1}, {2, 1, 3}},
        {{0, 1, 1}, {1, 2, 3}},
        /* Eighteen values with ties: the order among equal values shows
         * which part went to the quicksort and which to the insertion sort,
         * chosen by where the left cursor stopped (left part when it stopped
         * past 10, right part when more than 10 before the end). */
        {{0, 0, 0, 2, 2, 0, 0, 0, 0, 0, 3, 3, 2, 1, 1, 1, 0, 3},
         {17, 10, 9, 8, 7, 6, 3, 2, 1, 16, 14, 15, 5, 4, 13, 18, 12, 11}},
        {{0, 2, 3, 0, 1, 2, 2, 3, 0, 0, 1, 0, 3, 2, 3, 2, 3, 2},
         {12, 10, 9, 4, 1, 11, 5, 2, 6, 7, 14, 16, 18, 8, 3, 13, 15, 17}},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.v));
        std::vector<double> sorted;
        EXPECT_EQ(c.indices, Sort(c.v, &sorted));
        std::vector<double> expected = c.v;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, sorted);
    }
}

TEST_F(SortingTest, InsertionSortKeepsEqualValuesInOrder) {
    Arr v = Arr::vec({1, 1}), idx = Arr::vec({1, 2}), out({2});
    ASSERT_EQ(0, Call([&] { func_Quorvel_Math_RealVectors_Internal_iSort_def10(qel(), v.get(), idx.get(), out.get()); }));
    EXPECT_EQ((std::vector<double>{1, 2}), out.values());
}

TEST_F(SortingTest, InsertMergesIntoSortedVector) {
    Arr x = Arr::vec({2}), y = Arr::vec({1, 3}), merged({3}), pos({3});
    ASSERT_EQ(0, Call([&] {
        func_Quorvel_Math_RealVectors_Internal_insert_def11(qel(), x.get(), y.get(), merged.get(), pos.get());
    }));
    EXPECT_EQ((std::vector<double>{1, 2, 3}), merged.values());
    EXPECT_EQ((std::vector<double>{1, 3, 2}), pos.values());
}

/* Long vectors reach the recursive quicksort on both sides; whatever the
 * split, the result is ascending and the indices are a permutation. */
TEST_F(SortingTest, LongVectorsAreSortedByAPermutation) {
    const std::vector<std::vector<double>> inputs = {
        {9, 3, 7, 1, 8, 2, 6, 4, 5, 0, 19, 13, 17, 11, 18, 12, 16, 14, 15, 10, 29, 23, 27, 21, 28},
        {3, 3, 1, 1, 2, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2},
        {30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
    };
    for (const auto& v : inputs) {
        SCOPED_TRACE(testing::PrintToString(v));
        std::vector<double> sorted;
        std::vector<double> idx = Sort(v, &sorted);
        EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
        std::vector<double> seen = idx;
        std::sort(seen.begin(), seen.end());
        for (size_t i = 0; i < seen.size(); ++i) ASSERT_EQ((double)(i + 1), seen[i]);
        for (size_t i = 0; i < idx.size(); ++i) EXPECT_EQ(v[(int)idx[i] - 1], sorted[i]);
    }
}

TEST_F(SortingTest, NaNGivesPermutationWithoutFailing) {
    std::vector<double> idx = Sort({2, NAN, 1, 3});
    std::sort(idx.begin(), idx.end());
    EXPECT_EQ((std::vector<double>{1, 2, 3, 4}), idx);
}

TEST_F(SortingTest, NullOutputsAreAllowed) {
    Arr v = Arr::vec({3, 1, 2});
    EXPECT_EQ(0, Call([&] { func_Quorvel_Math_RealVectors_sort_def8(qel(), v.get(), nullptr, nullptr); }));
}

}  // namespace
}  // namespace funcs_test
