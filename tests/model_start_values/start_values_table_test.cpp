/* The start-value table itself: which entries receive a store, how many per
 * category, and in which order. */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Zolmar5_start_values.h"

namespace {

// One index range of the variable vector, both ends included. The stored count can be smaller than
// the range: 0 to 130 spans 131 entries, of which 128 receive a start value.
struct Category {
    const char* name;
    int first;
    int last;
    int stored;
};

/* Store order: categories in this order, entries ascending within each.
 * The real independent parameters hold five stores more than the model's
 * 2,383 (3,128 in all, not 3,123): the chosen centres of mass of the
 * steering rack, the king pins and the steering levers, which the model's
 * data leave at zero or at unit vectors, take more rows than before. */
const Category kCategories[] = {
    {"real constants", 0, 130, 128},
    {"integer constants", 21495, 21501, 6},
    {"boolean constants", 21752, 21753, 2},
    {"real independent parameters", 131, 5985, 2388},
    {"real structural parameters", 5986, 6099, 114},
    {"real final parameters", 6100, 6114, 15},
    {"real evaluated parameters", 6115, 6147, 33},
    {"integer independent parameters", 21502, 21628, 109},
    {"integer structural parameters", 21629, 21651, 23},
    {"integer evaluated parameters", 21652, 21673, 22},
    {"boolean independent parameters", 21754, 21871, 118},
    {"boolean dependent parameters", 21909, 21920, 12},
    {"algebraic reals", 23203, 32196, 79},
    {"discrete booleans", 37841, 37919, 79},
};
const int kCategoryCount = sizeof kCategories / sizeof kCategories[0];

// The result is also the category's rank in the store order, since it is the position in
// kCategories. An index between the ranges, such as 21700, gives -1.
int category_of(int index) {
    for (int c = 0; c < kCategoryCount; ++c) {
        if (index >= kCategories[c].first && index <= kCategories[c].last) return c;
    }
    return -1;
}

// Scans the whole table, so the count is right even if the rows are out of order.
int rows_between(int first, int last) {
    int n = 0;
    for (int r = 0; r < Zolmar5_start_values_count; ++r) {
        int i = Zolmar5_start_values[r].index;
        if (i >= first && i <= last) ++n;
    }
    return n;
}

// The expected counts add up to 3128 and the ranges do not overlap, so when every check passes no
// row can lie outside the categories. A changed count needs the total changed with it.
TEST(StartValueTable, HoldsTheStoreCountOfEveryCategory) {
    EXPECT_EQ(Zolmar5_start_values_count, 3128);
    for (const Category& c : kCategories) {
        EXPECT_EQ(rows_between(c.first, c.last), c.stored) << c.name;
    }
}

// Splits the 2388 rows of this category into 1258 + 0 + 1130; entries 4225 to 4232 in the middle
// must have no row.
TEST(StartValueTable, SplitsThePlainRealParametersAtTheFirstTwoPieces) {
    EXPECT_EQ(rows_between(131, 4224), 1258);
    EXPECT_EQ(rows_between(4225, 4232), 0);
    EXPECT_EQ(rows_between(4233, 5985), 1130);
}

TEST(StartValueTable, ListsEveryEntryOnceInStoreOrder) {
    std::set<int> seen;
    int previous_category = 0;
    int previous_index = -1;
    for (int r = 0; r < Zolmar5_start_values_count; ++r) {
        int index = Zolmar5_start_values[r].index;
        int category = category_of(index);
        // Stops the test here, so that a rank of -1 never becomes the previous category.
        ASSERT_GE(category, 0) << "entry " << index << " lies in no category that receives start values";
        EXPECT_TRUE(seen.insert(index).second) << "entry " << index << " stored twice";
        EXPECT_GE(category, previous_category) << "entry " << index << " out of store order";
        // Indexes ascend only inside a category. Across categories they may fall, as from the
        // boolean constants at 21753 back to the real parameters from 131.
        if (category == previous_category) {
            EXPECT_GT(index, previous_index) << "entry " << index << " out of ascending order";
        }
        previous_category = category;
        previous_index = index;
    }
}

TEST(StartValueTable, HoldsIntegralIntegersAndZeroOrOneBooleans) {
    for (int r = 0; r < Zolmar5_start_values_count; ++r) {
        int index = Zolmar5_start_values[r].index;
        double value = Zolmar5_start_values[r].value;
        ASSERT_TRUE(std::isfinite(value)) << "entry " << index;
        // One span is enough for the four integer categories because they adjoin, from 21495 to
        // 21673.
        bool is_integer = (index >= 21495 && index <= 21673);
        bool is_boolean = (index >= 21752 && index <= 21920) || (index >= 37841 && index <= 37919);
        if (is_integer) {
            EXPECT_EQ(value, std::trunc(value)) << "entry " << index;
        }
        if (is_boolean) {
            EXPECT_TRUE(value == 0.0 || value == 1.0) << "entry " << index;
        }
        // Covers the dependent and the discrete booleans; the latter are the last category, so no
        // upper bound is needed.
        bool starts_false = (index >= 21909 && index <= 21920) || index >= 37841;
        if (starts_false) {
            EXPECT_EQ(value, 0.0) << "entry " << index << " starts false";
        }
    }
}

TEST(StartValueTable, MarksEveryRowGivenOrChosen) {
    int given = 0;
    int chosen = 0;
    for (int r = 0; r < Zolmar5_start_values_count; ++r) {
        unsigned char origin = Zolmar5_start_values[r].origin;
        // Once this holds, the else branch below can only mean SV_CHOSEN.
        ASSERT_TRUE(origin == SV_GIVEN || origin == SV_CHOSEN);
        (origin == SV_GIVEN ? given : chosen) += 1;
    }
    EXPECT_EQ(given + chosen, Zolmar5_start_values_count);
    EXPECT_GT(given, 0);
}

// Index equal to row over 149 rows means strings 0 to 148 each appear exactly once.
TEST(StartValueTable, ListsTheStringParametersInOrder) {
    ASSERT_EQ(Zolmar5_start_strings_count, 149);
    for (int r = 0; r < Zolmar5_start_strings_count; ++r) {
        EXPECT_EQ(Zolmar5_start_strings[r].index, r);
        ASSERT_NE(Zolmar5_start_strings[r].text, nullptr);
    }
}

}  // namespace
