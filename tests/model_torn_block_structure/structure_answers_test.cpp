/* The structure answers of the torn multibody block: what each request
 * writes, in both registrations, and the three parts whose arrays the model
 * data fixes entry for entry (A12's column pointers and short columns, A21,
 * A22). */
#include <set>

#include "Zolmar5_equ/torn_block/torn_block_jacobian.h"
#include "structure_fixture.h"

namespace {

using namespace torn_structure_test;

// Asks the simulation block twice and the initialization block once, then compares sizes, column
// pointers and rows part by part. Equality with the second answer shows that asking leaves nothing
// behind that changes the next one.
TEST(TornStructureAnswers, BothRegistrationsAnswerTheSameArraysEveryTime) {
    zolmar5_test::Zolmar5Model model(3);
    model.clear_log();
    qel_block_residual_t* simulation = model.qel()->dae_block_residuals[0];
    qel_block_residual_t* initialization = model.qel()->dae_init_block_residuals[0];
    // The two systems register different callbacks, so the equality of their arrays checked below
    // is not a matter of sharing one function.
    EXPECT_EQ(simulation->J_structure, zolmar5_equ::jacobian_struct_0);
    EXPECT_EQ(initialization->J_structure, zolmar5_equ_init::jacobian_struct_0);

    const std::vector<Part> first = ask_structure(simulation);
    const std::vector<Part> again = ask_structure(simulation);
    const std::vector<Part> init = ask_structure(initialization);
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE(kParts[p].name);
        EXPECT_EQ(again[p].dims, first[p].dims);
        EXPECT_EQ(again[p].col, first[p].col);
        EXPECT_EQ(again[p].row, first[p].row);
        EXPECT_EQ(init[p].dims, first[p].dims);
        EXPECT_EQ(init[p].col, first[p].col);
        EXPECT_EQ(init[p].row, first[p].row);
    }
    // Covers all three rounds of requests, as the log was cleared before the first.
    EXPECT_TRUE(model.lines().empty()) << model.text();
}

TEST(TornStructureAnswers, DimensionsAreNonZerosColumnsRows) {
    const std::vector<Part>& parts = simulation_parts();
    // In the order L, A12, A21, A22. For A12, {720, 22, 3670} is 720 entries in 22 columns and
    // 3670 rows.
    const std::vector<int> expected[4] = {
        {13553, 3670, 3670}, {720, 22, 3670}, {94, 3670, 22}, {14, 22, 22}};
    for (int p = 0; p < 4; ++p) EXPECT_EQ(parts[p].dims, expected[p]) << kParts[p].name;
}

/* 2 is no request, nor is a sum of requests: nothing is written, and the
 * request is refused, so that a solver never goes on with an array that no
 * answer filled. */
TEST(TornStructureAnswers, CodesThatNameNoPartWriteNothingAndFail) {
    zolmar5_test::Zolmar5Model model(3);
    for (qel_block_residual_t* block :
         {model.qel()->dae_block_residuals[0], model.qel()->dae_init_block_residuals[0]}) {
        qel_block_solver_t* bs = block->block_solver;
        for (int code : {2, 3, 5, 24, 4096, -1}) {
            // A fresh buffer for each code, filled with a marker value, so that a write anywhere
            // in it shows up and cannot carry over to the next code.
            std::vector<int> buffer(kSpare, kUntouched);
            int* out = buffer.data();
            // The return value and the buffer are checked separately: a refusal that had already
            // written something would still fail the test.
            EXPECT_EQ(bs->Jacobian_structure(bs->problem_data, nullptr, &out, code), -1) << code;
            EXPECT_EQ(buffer, std::vector<int>(kSpare, kUntouched)) << code;
        }
    }
}

/* The part's columns that are not empty, each with its rows. */
std::vector<std::pair<int, std::vector<int>>> filled_columns(const Part& part) {
    // Walks the columns in ascending order and drops the empty ones. Comparing the result with a
    // list of expected columns therefore also catches an entry in a column that the list does not
    // name.
    std::vector<std::pair<int, std::vector<int>>> out;
    for (int c = 0; c < part.columns(); ++c) {
        if (part.length(c) > 0) out.push_back({c, part.column(c)});
    }
    return out;
}

TEST(TornStructureAnswers, A12PointersAndShortColumnsAreTheModelsData) {
    const Part& a12 = simulation_parts()[A12];
    // 23 pointers for 22 columns: column c holds col[c+1] - col[c] entries, so column 0 has 6,
    // column 1 has 9 - 6 = 3 and column 2 has 226 - 9 = 217. The last pointer is the total, 720.
    EXPECT_EQ(a12.col, (std::vector<int>{0,   6,   9,   226, 446, 666, 670, 674,
                                         678, 680, 683, 686, 688, 690, 693, 695,
                                         697, 699, 705, 711, 713, 718, 720}));
    /* Columns 2, 3 and 4 (the chassis angular acceleration) are long. */
    const std::pair<int, std::vector<int>> short_columns[] = {
        {0, {3086, 3087, 3088, 3099, 3139, 3290}},
        {1, {0, 29, 31}},
        {5, {4, 3051, 3131, 3372}},
        {6, {47, 3051, 3131, 3372}},
        {7, {58, 3051, 3131, 3372}},
        {8, {145, 3652}},
        {9, {282, 284, 287}},
        {10, {410, 412, 415}},
        {11, {718, 758}},
        {12, {1326, 1366}},
        {13, {1822, 1824, 1827}},
        {14, {2007, 2047}},
        {15, {2241, 2281}},
        {16, {2418, 3289}},
        {17, {2418, 3086, 3087, 3088, 3139, 3290}},
        {18, {2418, 3086, 3087, 3088, 3099, 3139}},
        {19, {3099, 3292}},
        {20, {3100, 3101, 3116, 3118, 3290}},
        {21, {3284, 3287}},
    };
    for (const auto& c : short_columns) EXPECT_EQ(a12.column(c.first), c.second) << c.first;
}

TEST(TornStructureAnswers, A21IsTheModelsData) {
    const Part& a21 = simulation_parts()[A21];
    /* Residual r for each listed torn column, or the rows of one column. */
    struct Run {
        // Each column listed in a run has all of the run's rows: {3101} with {17, 18} stands for
        // two entries, while seven columns with {20} stand for seven.
        std::vector<int> columns;
        std::vector<int> rows;
    };
    // The columns must ascend through the whole table, because it is flattened in this order and
    // compared with the ascending list from filled_columns.
    const Run runs[] = {
        {{209, 219, 229, 239, 249, 259, 269}, {20}},
        {{758, 759, 761, 780, 781}, {2}},
        {{1067, 1091, 1106}, {1}},
        {{1366, 1367, 1369, 1388, 1389}, {4}},
        {{1678, 1702, 1717}, {3}},
        {{2047, 2048, 2050, 2069, 2070}, {8}},
        {{2281, 2282, 2284, 2303, 2304}, {6}},
        {{2422, 2423, 2425}, {19}},
        {{3098}, {0}},
        {{3101}, {17, 18}},
        {{3105}, {19}},
        {{3116}, {17, 18}},
        {{3118}, {17, 18}},
        {{3138}, {13}},
        {{3142, 3180}, {12}},
        {{3197, 3212, 3227}, {7}},
        {{3230}, {12}},
        {{3247, 3262, 3277}, {5}},
        {{3280}, {12}},
        {{3288}, {21}},
        {{3290}, {15, 16, 21}},
        {{3379}, {20}},
        {{3380}, {12}},
        {{3381, 3382, 3383, 3384, 3385, 3386, 3387, 3482}, {11}},
        {{3483, 3484, 3485, 3486, 3487, 3488, 3489}, {10}},
        {{3574}, {2}},
        {{3576}, {4}},
        {{3578}, {6}},
        {{3580}, {8}},
        {{3606, 3646, 3647, 3649, 3650, 3651, 3653}, {9}},
        {{3663, 3664, 3665}, {10}},
        {{3666, 3667}, {11}},
        {{3668, 3669}, {20}},
    };
    std::vector<std::pair<int, std::vector<int>>> expected;
    for (const Run& run : runs)
        for (int c : run.columns) expected.push_back({c, run.rows});
    // Equality of the full lists leaves no room for extra columns: the table names 89, and four of
    // them hold more than one row, which gives 94 entries.
    EXPECT_EQ(filled_columns(a21), expected);
    EXPECT_EQ(a21.col.back(), 94);

    /* Telling column pointers (index: value). */
    const std::pair<int, int> pointers[] = {{0, 0},     {209, 0},   {210, 1},   {220, 2},
                                            {270, 7},   {758, 7},   {760, 9},   {761, 9},
                                            {762, 10},  {2426, 36}, {3098, 36}, {3099, 37},
                                            {3290, 56}, {3291, 59}, {3379, 59}, {3388, 68},
                                            {3490, 76}, {3669, 93}, {3670, 94}};
    // Pointer c is the number of entries before column c. From 56 at 3290 to 59 at 3291, column
    // 3290 holds three; 759 and 760 differ only by what column 759 holds.
    for (const auto& p : pointers) EXPECT_EQ(a21.col[p.first], p.second) << p.first;
    // The pointer moves only past a filled column, so 89 filled columns give 89 new values besides
    // the starting 0.
    EXPECT_EQ(std::set<int>(a21.col.begin(), a21.col.end()).size(), 90u);
    // 3670 columns less the 89 filled ones.
    EXPECT_EQ(a21.columns() - (int)filled_columns(a21).size(), 3581);

    /* Entries per residual; residual 14 reads no torn variable. */
    std::vector<int> per_residual(22, 0);
    for (int r : a21.row) ++per_residual[r];
    // The index is the residual and the counts add up to 94. The 0 at index 14 means that residual
    // 14 can depend on the iteration variables through A22 only.
    EXPECT_EQ(per_residual, (std::vector<int>{1, 3, 6, 3, 6, 3, 6, 3, 6, 7, 10, 10, 5, 1, 0, 1,
                                              1, 3, 3, 4, 10, 2}));
}

TEST(TornStructureAnswers, A22IsTheModelsData) {
    const Part& a22 = simulation_parts()[A22];
    // Equal neighbouring pointers mark empty columns: 1 to 15, 20 and 21. Column 0 has 2 entries,
    // and columns 16 to 19 have 3 each.
    EXPECT_EQ(a22.col, (std::vector<int>{0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,
                                         2, 2, 2, 2, 2, 5, 8, 11, 14, 14, 14}));
    // Split by the pointers above, this reads {0, 14} for column 0, {15, 16, 21} for columns 16
    // and 19, and {0, 13, 14} for columns 17 and 18.
    EXPECT_EQ(a22.row, (std::vector<int>{0, 14, 15, 16, 21, 0, 13, 14, 0, 13, 14, 15, 16, 21}));
}

}  // namespace
