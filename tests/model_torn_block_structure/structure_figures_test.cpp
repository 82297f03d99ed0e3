/* What the parts derived from the block's description must show: the
 * shape of L (column and row lengths, pointers, telling columns, distances
 * below the diagonal, repetitions of the vehicle's corners) and of A12 (the
 * chassis angular acceleration read by most torn assignments), each
 * computed from the arrays that the structure callback answers. */
#include <algorithm>
#include <map>
#include <set>

#include "structure_fixture.h"

namespace {

using namespace torn_structure_test;

// Takes the arrays of the simulation registration; the structure answers test shows that the
// initialization gives the same ones.
const Part& part(int p) { return simulation_parts()[p]; }

/* How many columns (or rows) have each number of entries. */
std::map<int, int> histogram(const std::vector<int>& lengths) {
    // A length that does not occur gets no key, so comparing with an expected map also proves that
    // no other length exists.
    std::map<int, int> h;
    for (int n : lengths) ++h[n];
    return h;
}

std::vector<int> column_lengths(const Part& p) {
    std::vector<int> out;
    for (int c = 0; c < p.columns(); ++c) out.push_back(p.length(c));
    return out;
}

/* Entries of each row of a part. */
std::vector<int> row_lengths(const Part& p) {
    // Starts with a zero for each row, so that rows without entries are counted too; A12 has many
    // of them.
    std::vector<int> out(p.rows(), 0);
    for (int r : p.row) ++out[r];
    return out;
}

/* Columns of each row of a part, ascending. */
std::vector<std::vector<int>> rows_of(const Part& p) {
    // Turns the column storage into row lists. Columns are visited in ascending order, which is
    // what leaves each row's list sorted.
    std::vector<std::vector<int>> out(p.rows());
    for (int c = 0; c < p.columns(); ++c)
        for (int r : p.column(c)) out[r].push_back(c);
    return out;
}

// Drops the first entry on the understanding that it is the diagonal, so it fits L only and needs
// a column that is not empty. The first test below checks both conditions.
std::vector<int> below_diagonal(const Part& l, int j) {
    std::vector<int> rows = l.column(j);
    rows.erase(rows.begin());
    return rows;
}

TEST(TornStructureFigures, LIsLowerTriangularWithItsDiagonalFirst) {
    const Part& l = part(L);
    ASSERT_EQ(l.col.front(), 0);
    ASSERT_EQ(l.col.back(), 13553);
    int below = 0;
    for (int j = 0; j < 3670; ++j) {
        // Stops the test on an empty column, since the next line would then read the first entry
        // of another column as this one's.
        ASSERT_LT(l.col[j], l.col[j + 1]) << j;
        EXPECT_EQ(l.row[l.col[j]], j) << j;
        for (int k = l.col[j] + 1; k < l.col[j + 1]; ++k) {
            // The comparison starts from the diagonal entry, so strictly ascending rows also mean
            // that each further entry lies below the diagonal and none is repeated.
            EXPECT_GT(l.row[k], l.row[k - 1]) << j;
            EXPECT_LT(l.row[k], 3670) << j;
            ++below;
        }
    }
    // 13553 entries less 3670 on the diagonal.
    EXPECT_EQ(below, 9883);
}

TEST(TornStructureFigures, LColumnLengths) {
    // The counts add up to 3670 columns. Nothing lies between 11 and 28 entries, and the 36
    // columns from 28 upwards are the ones listed in LLongColumns.
    EXPECT_EQ(histogram(column_lengths(part(L))),
              (std::map<int, int>{{1, 42},
                                  {2, 1489},
                                  {3, 189},
                                  {4, 1455},
                                  {5, 86},
                                  {6, 240},
                                  {7, 30},
                                  {8, 59},
                                  {9, 19},
                                  {10, 22},
                                  {11, 3},
                                  {28, 6},
                                  {30, 7},
                                  {31, 4},
                                  {32, 7},
                                  {37, 12}}));
    /* Torn variables that no later torn assignment reads. */
    std::vector<int> single;
    for (int j = 0; j < 3670; ++j)
        if (part(L).length(j) == 1) single.push_back(j);
    // These are the 42 columns of length 1, which hold nothing but their diagonal. The loop after
    // this shows that each still matters, because A21 has an entry for it.
    EXPECT_EQ(single, (std::vector<int>{209,  219,  229,  239,  249,  259,  269,  3379, 3380,
                                        3381, 3382, 3383, 3384, 3385, 3386, 3387, 3482, 3483,
                                        3484, 3485, 3486, 3487, 3488, 3489, 3574, 3576, 3578,
                                        3580, 3606, 3646, 3647, 3649, 3650, 3651, 3653, 3663,
                                        3664, 3665, 3666, 3667, 3668, 3669}));
    /* ... and each of them is read by a residual. */
    for (int j : single) EXPECT_GT(part(A21).length(j), 0) << j;
}

TEST(TornStructureFigures, LColumnPointers) {
    const std::vector<int>& col = part(L).col;
    // The pointers 14 and 25 at indices 4 and 5 give column 4 its eleven entries.
    EXPECT_EQ(std::vector<int>(col.begin(), col.begin() + 16),
              (std::vector<int>{0, 2, 6, 10, 14, 25, 29, 33, 37, 45, 49, 53, 57, 59, 63, 67}));
    // The steps of 2 end at index 3663: columns 3660 to 3662 hold two entries, and the last seven
    // hold one each.
    EXPECT_EQ(std::vector<int>(col.begin() + 3660, col.end()),
              (std::vector<int>{13540, 13542, 13544, 13546, 13547, 13548, 13549, 13550, 13551,
                                13552, 13553}));
    // An entry gained or lost in one column shifts the pointers after it, so the first sample that
    // fails narrows the change to a stretch of 250 columns.
    const int every_250th[] = {0,    1082, 2211,  3252,  4127,  5044,  6029, 6852,
                               7986, 8945, 9835, 10754, 11706, 12541, 13107};
    for (int k = 0; k < 15; ++k) EXPECT_EQ(col[250 * k], every_250th[k]) << 250 * k;
    /* The three columns of eleven entries. */
    const std::pair<int, int> eleven[] = {{4, 14}, {47, 287}, {59, 339}};
    for (const auto& c : eleven) {
        EXPECT_EQ(col[c.first], c.second) << c.first;
        EXPECT_EQ(part(L).length(c.first), 11) << c.first;
    }
}

/* The longest columns come in triples of neighbouring torn variables; the
 * twelve of 37 entries are the angular acceleration of the lower-arm link
 * of each suspension linkage. */
TEST(TornStructureFigures, LLongColumns) {
    // Column numbers, entry counts and column pointers of the three, index by index; the members
    // of a triple need not have equal lengths.
    struct Triple {
        int columns[3], lengths[3], starts[3];
    };
    // Columns 30 and 32 start at 118 and 157: 37 entries belong to column 30, and the remaining 2
    // to column 31 between them.
    const Triple triples[] = {
        {{30, 32, 34}, {37, 37, 37}, {118, 157, 198}},
        {{85, 87, 90}, {30, 30, 30}, {438, 470, 506}},
        {{283, 285, 288}, {37, 37, 37}, {1202, 1241, 1284}},
        {{411, 413, 416}, {37, 37, 37}, {1774, 1813, 1856}},
        {{621, 623, 626}, {28, 28, 28}, {2633, 2663, 2697}},
        {{658, 689, 691}, {32, 32, 31}, {2836, 2969, 3003}},
        {{1221, 1223, 1226}, {30, 30, 30}, {4865, 4897, 4933}},
        {{1295, 1297, 1299}, {32, 32, 31}, {5201, 5235, 5269}},
        {{1823, 1825, 1828}, {37, 37, 37}, {7088, 7127, 7170}},
        {{1886, 1888, 1891}, {28, 28, 28}, {7413, 7443, 7477}},
        {{1948, 1951, 1953}, {32, 30, 31}, {7708, 7746, 7778}},
        {{2182, 2184, 2187}, {32, 31, 32}, {8618, 8652, 8689}},
    };
    std::set<int> listed;
    for (const Triple& t : triples) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(part(L).length(t.columns[k]), t.lengths[k]) << t.columns[k];
            EXPECT_EQ(part(L).col[t.columns[k]], t.starts[k]) << t.columns[k];
            listed.insert(t.columns[k]);
        }
    }
    // The opposite direction: a long column that the table does not name fails here, so the twelve
    // triples are complete.
    for (int j = 0; j < 3670; ++j) {
        if (part(L).length(j) >= 28) {
            EXPECT_TRUE(listed.count(j)) << j;
        }
    }
}

TEST(TornStructureFigures, LTellingColumns) {
    // Each list starts with the column itself, followed by the assignments that read it: the
    // result of assignment 0 is used by 34 alone.
    const std::pair<int, std::vector<int>> columns[] = {
        {0, {0, 34}},
        {1, {1, 4, 47, 59}},
        {4, {4, 8, 203, 213, 223, 233, 243, 253, 263, 273, 3055}},
        {47, {47, 48, 204, 214, 224, 234, 244, 254, 264, 313, 3056}},
        {59, {59, 60, 205, 215, 225, 235, 245, 255, 265, 323, 3057}},
        {30, {30,   33,   36,   38,   40,   42,   44,   117,  119,  181,  183,  185, 2435,
              2437, 2439, 2441, 2449, 2451, 2453, 2455, 2463, 2465, 2467, 2469, 2616, 2618,
              2620, 2622, 3233, 3235, 3237, 3248, 3250, 3252, 3263, 3265, 3267}},
        {283, {283, 286, 290, 292, 294, 296, 298, 521, 523,  525,  527,  536,  538,
               540, 542, 544, 553, 555, 557, 559, 561, 570,  585,  587,  589,  591,
               648, 650, 652, 655, 657, 1069, 1072, 1075, 1092, 1094, 1096}},
        {139, {139, 143, 3584}},
        {209, {209}},
        {3669, {3669}},
        /* the king-pin aux2 divisions of the four linkages */
        {1033, {1033, 1038}},
        {1037, {1037, 1038}},
        {1644, {1644, 1649}},
        {2597, {2597, 2602}},
        {2878, {2878, 2879}},
    };
    for (const auto& c : columns) EXPECT_EQ(part(L).column(c.first), c.second) << c.first;

    const std::vector<int>& row = part(L).row;
    // These 25 entries are columns 0 to 4 in full, as column 5 starts at pointer 25.
    EXPECT_EQ(std::vector<int>(row.begin(), row.begin() + 25),
              (std::vector<int>{0, 34, 1, 4, 47, 59, 2, 4, 47, 59, 3, 4, 47, 59, 4, 8, 203, 213,
                                223, 233, 243, 253, 263, 273, 3055}));
    /* Columns 3654 to 3662 each hold [j, j+1], 3663 to 3669 only j. */
    std::vector<int> tail;
    // Nine columns of two entries and seven of one make 25 entries, compared with the last 25 of
    // the array.
    for (int j = 3654; j < 3663; ++j) tail.insert(tail.end(), {j, j + 1});
    for (int j = 3663; j < 3670; ++j) tail.push_back(j);
    EXPECT_EQ(std::vector<int>(row.end() - (int)tail.size(), row.end()), tail);
    // Row 0 can appear only as the diagonal of column 0, because no column stands to its left.
    EXPECT_EQ(std::count(row.begin(), row.end(), 0), 1);
    // Storage by columns does not give a row directly, so all columns are searched for row 3669.
    std::vector<int> reading_3669;
    for (int j = 0; j < 3670; ++j)
        for (int r : part(L).column(j))
            if (r == 3669) reading_3669.push_back(j);
    EXPECT_EQ(reading_3669, (std::vector<int>{3131, 3372, 3669}));
}

TEST(TornStructureFigures, LRows) {
    const std::vector<int> lengths = row_lengths(part(L));
    // Each count includes the diagonal: the 206 rows of length 1 read no other torn variable, and
    // a row of length 4 reads three.
    EXPECT_EQ(histogram(lengths), (std::map<int, int>{{1, 206},
                                                      {2, 333},
                                                      {3, 973},
                                                      {4, 1248},
                                                      {5, 711},
                                                      {6, 188},
                                                      {7, 7},
                                                      {8, 1},
                                                      {10, 3}}));
    EXPECT_EQ(lengths[2173], 8);
    const std::vector<std::vector<int>> rows = rows_of(part(L));
    // With rows 3133 and 3374 below, these are the three rows of ten entries in the histogram:
    // nine torn variables read, plus the diagonal.
    EXPECT_EQ(rows[3067],
              (std::vector<int>{3051, 3059, 3060, 3061, 3062, 3063, 3064, 3065, 3066, 3067}));
    EXPECT_EQ(rows[3133], (std::vector<int>{207, 217, 227, 237, 247, 257, 267, 3131, 3132, 3133}));
    EXPECT_EQ(rows[3374], (std::vector<int>{208, 218, 228, 238, 248, 258, 268, 3372, 3373, 3374}));
    /* A torn assignment that reads no torn variable reads an iteration
     * variable. */
    const std::vector<int> a12_rows = row_lengths(part(A12));
    EXPECT_EQ(lengths[0], 1);
    for (int i = 0; i < 3670; ++i) {
        if (lengths[i] == 1) {
            // Without an entry in A12 either, such an assignment would depend on no unknown of the
            // block at all.
            EXPECT_GT(a12_rows[i], 0) << i;
        }
    }
}

TEST(TornStructureFigures, LDistancesBelowTheDiagonal) {
    const Part& l = part(L);
    // The key is the lower end of the range: a distance of 34 is counted under 10, and 3445 under
    // 1000.
    std::map<int, int> split; /* by the lower end of 1, 2-9, 10-99, 100-999, 1000- */
    int farthest = 0, farthest_row = -1, farthest_column = -1;
    int next_first = 0, only_next = 0;
    for (int j = 0; j < 3670; ++j) {
        const std::vector<int> below = below_diagonal(l, j);
        for (int i : below) {
            int d = i - j;
            // The tests run from the largest bound down and leave 1 for the rest, which is right
            // only because entries below the diagonal have a distance of at least 1.
            ++split[d >= 1000 ? 1000 : d >= 100 ? 100 : d >= 10 ? 10 : d >= 2 ? 2 : 1];
            // The strict comparison keeps the first entry found at the greatest distance, so a tie
            // would go to the lowest column.
            if (d > farthest) {
                farthest = d;
                farthest_row = i;
                farthest_column = j;
            }
        }
        if (!below.empty() && below.front() == j + 1) ++next_first;
        if (below == std::vector<int>{j + 1}) ++only_next;
    }
    // The five counts add up to the 9883 entries below the diagonal.
    EXPECT_EQ(split, (std::map<int, int>{{1, 2005}, {2, 3575}, {10, 2121}, {100, 1696},
                                         {1000, 486}}));
    EXPECT_EQ(farthest, 3445);
    // 3584 - 139 = 3445. Columns 163 and 173 come close, with distances of 3423 and 3415.
    EXPECT_EQ(farthest_row, 3584);
    EXPECT_EQ(farthest_column, 139);
    EXPECT_EQ(l.column(163).back(), 3586);
    EXPECT_EQ(l.column(173).back(), 3588);
    // Equals the count for distance 1 above, because with ascending rows an entry at j + 1 can
    // only be the first below the diagonal.
    EXPECT_EQ(next_first, 2005);
    // Columns whose result is read by the next assignment and by no other torn assignment.
    EXPECT_EQ(only_next, 1055);
}

/* Each entry (i, j) is assignment i using the result of assignment j. */
TEST(TornStructureFigures, LLongestChainOfTornAssignments) {
    // chain[i] is the number of assignments in the longest dependency chain that ends with i, 1
    // for an assignment on its own. Going through j in ascending order works because all readers
    // of j come later, so chain[j] is final when it is passed on.
    std::vector<int> chain(3670, 1);
    for (int j = 0; j < 3670; ++j)
        for (int i : below_diagonal(part(L), j)) chain[i] = std::max(chain[i], chain[j] + 1);
    EXPECT_EQ(*std::max_element(chain.begin(), chain.end()), 104);
    // No torn assignment reads 3379, since its column has length 1, so the chain cannot continue
    // beyond it.
    EXPECT_EQ(chain[3379], 104);
}

/* Neighbouring columns read by the same assignments: the components of one
 * vector. Maximal runs by length, and the four-entry columns in the runs of
 * three. */
TEST(TornStructureFigures, LRunsOfColumnsWithTheSameRows) {
    std::map<int, int> runs;
    int four_entry_in_triples = 0;
    std::vector<int> fives;
    for (int c = 0; c < 3670;) {
        // Compares without the diagonals, which differ from column to column. Columns with nothing
        // below the diagonal start no run, or they would all match one another.
        const std::vector<int> below = below_diagonal(part(L), c);
        int e = c + 1;
        while (!below.empty() && e < 3670 && below_diagonal(part(L), e) == below) ++e;
        if (e - c > 1) ++runs[e - c];
        if (e - c == 3)
            for (int k = c; k < e; ++k) four_entry_in_triples += part(L).length(k) == 4;
        // Adds 1 for each column of exactly four entries. Columns of one run have equal lengths,
        // so 726 means 242 of the 253 triples.
        if (e - c == 5) fives.push_back(c);
        // Jumping past the whole run makes each run maximal and counts it once.
        c = e;
    }
    EXPECT_EQ(runs, (std::map<int, int>{{2, 122}, {3, 253}, {5, 4}}));
    EXPECT_EQ(four_entry_in_triples, 726);
    // First column of each run: 1033 to 1037 are all read by assignment 1038 and by no other torn
    // assignment.
    EXPECT_EQ(fives, (std::vector<int>{1033, 1644, 2597, 2874}));
    // Columns 1, 2 and 3 are all read by 4, 47 and 59, so they form one of the runs of three.
    EXPECT_EQ(below_diagonal(part(L), 1), below_diagonal(part(L), 3));
}

/* The suspension's second joint derivatives read the assignment before
 * them in one branch only; the entry stands whatever the branch. */
TEST(TornStructureFigures, LEntriesThroughOneBranch) {
    for (int i : {79, 194, 342, 456, 615, 683, 1215, 1289, 1880, 1942, 2658, 2923}) {
        // Column i - 1 must list row i, which is how the array records that assignment i reads the
        // result just before it.
        const std::vector<int> rows = part(L).column(i - 1);
        EXPECT_TRUE(std::find(rows.begin(), rows.end(), i) != rows.end()) << i;
    }
}

/* Repeated parts of the vehicle repeat the pattern. */
TEST(TornStructureFigures, LRepetitions) {
    const Part& l = part(L);
    /* Block 198 .. 263 equals block 208 .. 273, entry for entry, shifted. */
    for (int j = 198; j <= 263; ++j) {
        // Entries that leave the block are skipped on both sides, since readers outside it do not
        // move by 10. The two blocks overlap, so the pattern repeats every ten columns: column 203
        // matches 213, which matches 223, and so on.
        std::vector<int> inside, shifted;
        for (int i : l.column(j))
            if (i <= 263) inside.push_back(i + 10);
        for (int i : l.column(j + 10))
            if (i <= 273) shifted.push_back(i);
        EXPECT_EQ(inside, shifted) << j;
    }
    /* Stretches of columns with the same sequence of lengths. */
    struct Stretch {
        int first, count;
        std::vector<int> again;
    };
    // Only the lengths are compared here, not the rows. The first entry says that columns 702 to
    // 839 have the lengths found from 1310, 1991 and 2225 onwards.
    const Stretch stretches[] = {{702, 138, {1310, 1991, 2225}},
                                 {903, 218, {1514}},
                                 {1954, 192, {2188}},
                                 {2435, 123, {2712}},
                                 {519, 102, {1119}}};
    for (const Stretch& s : stretches)
        for (int again : s.again)
            for (int k = 0; k < s.count; ++k)
                EXPECT_EQ(l.length(again + k), l.length(s.first + k)) << s.first << " " << again;
    /* The 87 columns of one wheel corner have the offsets of the others. */
    for (int again : {1329, 2010, 2244}) {
        for (int k = 0; k < 87; ++k) {
            std::vector<int> offsets, others;
            // Rows are taken relative to their own column, and none is left out, so even readers
            // outside the corner must lie at the same distance. The corner starts 19 columns into
            // the stretch from 702, as 1329, 2010 and 2244 do into its repetitions.
            for (int i : l.column(721 + k)) offsets.push_back(i - (721 + k));
            for (int i : l.column(again + k)) others.push_back(i - (again + k));
            EXPECT_EQ(others, offsets) << again + k;
        }
    }
}

TEST(TornStructureFigures, A12LongColumnsAreTheChassisAngularAcceleration) {
    const Part& a12 = part(A12);
    struct Long {
        int column, length;
        // Just the leading rows; the full columns are too long to list.
        std::vector<int> first;
    };
    const Long columns[] = {{2, 217, {1, 3, 5}}, {3, 220, {1, 2, 5, 6}}, {4, 220, {2, 3, 6, 7}}};
    for (const Long& c : columns) {
        const std::vector<int> rows = a12.column(c.column);
        // Must hold before the slices below, which step into the rows by fixed amounts from both
        // ends.
        ASSERT_EQ((int)rows.size(), c.length) << c.column;
        EXPECT_EQ(std::vector<int>(rows.begin(), rows.begin() + c.first.size()), c.first);
        EXPECT_EQ(std::vector<int>(rows.end() - 4, rows.end()),
                  (std::vector<int>{3666, 3667, 3668, 3669}));
    }
    // 217 + 220 + 220 entries, which leaves 63 of A12's 720 for the other 19 columns.
    EXPECT_EQ(a12.col[5] - a12.col[2], 657);
}

TEST(TornStructureFigures, A12RowStatistics) {
    const std::vector<std::vector<int>> rows = rows_of(part(A12));
    std::map<int, int> by_count;
    int distinct = 0;
    for (const std::vector<int>& r : rows) {
        // Torn assignments that read no iteration variable directly are left out, which is 3338 of
        // the 3670.
        if (r.empty()) continue;
        ++distinct;
        ++by_count[(int)r.size()];
    }
    EXPECT_EQ(distinct, 332);
    // 37 + 2 x 202 + 3 x 93 = 720, the entry count of A12.
    EXPECT_EQ(by_count, (std::map<int, int>{{1, 37}, {2, 202}, {3, 93}}));

    /* The rows that read the chassis angular acceleration (columns 2, 3, 4
     * are its components 2, 3, 1) read no other iteration variable. */
    std::map<std::vector<int>, int> combinations;
    std::vector<int> single_3, single_1, three_other;
    for (int i = 0; i < 3670; ++i) {
        const std::vector<int>& r = rows[i];
        // The part of the row that lies in columns 2 to 4. Comparing it with the whole row below
        // shows that no other column is mixed in.
        std::vector<int> z;
        for (int k : r)
            if (k >= 2 && k <= 4) z.push_back(k);
        if (!z.empty()) {
            EXPECT_EQ(z, r) << i;
            ++combinations[z];
            if (z == std::vector<int>{3}) single_3.push_back(i);
            if (z == std::vector<int>{4}) single_1.push_back(i);
        } else if (r.size() == 3) {
            three_other.push_back(i);
        }
    }
    // The three pairs add up to 67 + 67 + 68 = 202, so each row with two entries reads the chassis
    // angular acceleration. The entries come to 3 x 83 + 2 x 202 + 4 = 657, as in columns 2 to 4.
    EXPECT_EQ(combinations, (std::map<std::vector<int>, int>{{{2, 3, 4}, 83},
                                                             {{2, 3}, 67},
                                                             {{2, 4}, 67},
                                                             {{3, 4}, 68},
                                                             {{3}, 2},
                                                             {{4}, 2}}));
    EXPECT_EQ(single_3, (std::vector<int>{144, 152}));
    EXPECT_EQ(single_1, (std::vector<int>{146, 153}));
    // Together with the 83 rows that read all three components, these ten make up the 93 rows of
    // three entries.
    EXPECT_EQ(three_other,
              (std::vector<int>{2418, 3051, 3086, 3087, 3088, 3099, 3131, 3139, 3290, 3372}));

    /* Cross products with a fixed vector: three consecutive assignments
     * reading the component pairs (2, 3), (3, 1), (1, 2). */
    int runs = 0, in_runs = 0;
    for (int i = 0; i + 2 < 3670; ++i) {
        // Each component of a cross product reads the other two components of the vector. With
        // columns 2, 3, 4 holding components 2, 3, 1, the pairs appear as {2, 3}, {3, 4} and {2,
        // 4}.
        if (rows[i] == std::vector<int>{2, 3} && rows[i + 1] == std::vector<int>{3, 4} &&
            rows[i + 2] == std::vector<int>{2, 4}) {
            ++runs;
            // Runs cannot overlap, as their three rows all differ, so no row is counted twice. Of
            // the 202 rows with two entries, 195 lie in such runs and 7 do not.
            in_runs += 3;
        }
    }
    EXPECT_EQ(runs, 65);
    EXPECT_EQ(in_runs, 195);
}

}  // namespace
