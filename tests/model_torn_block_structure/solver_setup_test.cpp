/* The sparse torn solver set up on the torn multibody block of both
 * systems: it accepts the block's structure, reports it at log level 4, and
 * derives the sparsity of L^-1 A12 that every Jacobian evaluation follows. */
#include <set>
#include <string>

#include "qel_linear_solver.h"
#include "structure_fixture.h"

namespace {

using namespace torn_structure_test;

// Selects which system a test instance runs on: the flag picks the residual array, and the label
// is the text that the log report must show in quotes as the block's name.
struct System {
    const char* name;
    bool initialization;
    const char* label;
};

class SparseSetupOfTheTornBlock : public ::testing::TestWithParam<System> {
protected:
    // Returns the solver of block 0 from the array that the parameter names. The pointer is
    // reached through the model's own data, so the model must outlive its use.
    qel_block_solver_t* block_solver(zolmar5_test::Zolmar5Model& model) {
        qel_t* qel = model.qel();
        qel_block_residual_t* block = GetParam().initialization ? qel->dae_init_block_residuals[0]
                                                                : qel->dae_block_residuals[0];
        return block->block_solver;
    }
    // Setup hangs its result on the linear solver as Jsp, which is why the tests read it only
    // after a successful setup and before the delete.
    static qel_linear_solver_sparse_t* sparse(qel_block_solver_t* bs) {
        return static_cast<qel_linear_solver_t*>(bs->solver)->Jsp;
    }
};

/* A line of the sparsity report as the log writes it. */
std::string report_line(const std::string& matrix, int columns, int rows, int nnz) {
    // Columns come before rows here: A12 is (22, 3670), one column per iteration variable and one
    // row per torn variable.
    return "Torn matrix " + matrix + " <value name=\"numberOfColumns\">" +
           std::to_string(columns) + "</value> <value name=\"numberOfRows\">" +
           std::to_string(rows) + "</value> <value name=\"nonZeroElements\">" +
           std::to_string(nnz) + "</value>";
}

TEST_P(SparseSetupOfTheTornBlock, LogsTheSparsityAtLevel4) {
    zolmar5_test::Zolmar5Model model(4);
    qel_block_solver_t* bs = block_solver(model);
    // Drops whatever was logged before this point, because the whole log is compared with the
    // report below.
    model.clear_log();
    ASSERT_EQ(qel_linear_solver_sparse_setup(bs), 0) << model.text();
    // The order counts, since whole vectors are compared. The 720 entries of A12 grow to 25463 in
    // L^(-1)A12 because forward substitution fills in each torn variable that depends on one
    // already reached.
    const std::vector<std::string> expected = {
        std::string("<LinearSparsity>Sparsity information in <value name=\"block\">\"") +
            GetParam().label + "\"</value>",
        "  " + report_line("L", 3670, 3670, 13553),
        "  " + report_line("A12", 22, 3670, 720),
        "  " + report_line("A21", 3670, 22, 94),
        "  " + report_line("A22", 22, 22, 14),
        "  " + report_line("L^(-1)A12", 22, 3670, 25463),
        "</LinearSparsity>",
    };
    std::vector<std::string> lines;
    for (const zolmar5_test::LogLine& line : model.lines()) {
        EXPECT_EQ(line.category, logInfo) << line.text;
        lines.push_back(line.text);
    }
    EXPECT_EQ(lines, expected) << model.text();
    qel_linear_solver_sparse_delete(bs);
}

TEST_P(SparseSetupOfTheTornBlock, SaysNothingBelowLevel4) {
    zolmar5_test::Zolmar5Model model(3);
    qel_block_solver_t* bs = block_solver(model);
    model.clear_log();
    ASSERT_EQ(qel_linear_solver_sparse_setup(bs), 0) << model.text();
    EXPECT_TRUE(model.lines().empty()) << model.text();
    qel_linear_solver_sparse_delete(bs);
}

/* For iteration variable k, the torn variables that forward substitution
 * reaches from the rows of A12's column k; those with a residual enter the
 * product with A21. */
TEST_P(SparseSetupOfTheTornBlock, DerivesTheSparsityOfLInverseA12) {
    zolmar5_test::Zolmar5Model model(3);
    qel_block_solver_t* bs = block_solver(model);
    ASSERT_EQ(qel_linear_solver_sparse_setup(bs), 0) << model.text();
    const qel_linear_solver_sparse_t* sp = sparse(bs);
    ASSERT_NE(sp, nullptr);

    // Index k is the iteration variable. A12's column 0 has 6 rows and reaches 102 torn variables;
    // column 1 has 3 rows and reaches 818. The 22 counts add up to the 25463 stored entries
    // checked below.
    const std::vector<int> reached = {102, 818, 3520, 3523, 3523, 2977, 2977, 3000,
                                      903, 806, 820,  300,  304,  805,  296,  301,
                                      81,  102, 89,   81,   81,   54};
    // Counts the reached torn variables whose A21 column is not empty; 89 columns of A21 are
    // filled, so no count can exceed 89.
    const std::vector<int> with_residual = {12, 18, 80, 80, 80, 77, 77, 77, 30, 14, 14,
                                            13, 13, 18, 16, 16, 8,  12, 11, 8,  9,  5};
    EXPECT_EQ(std::vector<int>(sp->nz_sizes, sp->nz_sizes + 22), reached);
    EXPECT_EQ(std::vector<int>(sp->M1_sizes, sp->M1_sizes + 22), with_residual);
    EXPECT_EQ(sp->M1->nnz, 25463);

    const qel_matrix_sparse_csc_t* L = sp->L;
    const qel_matrix_sparse_csc_t* A21 = sp->A21;
    const qel_matrix_sparse_csc_t* A22 = sp->A22;
    std::set<int> every_torn;
    // A set, because several torn variables can lead from the same iteration variable to the same
    // residual and the pair must count once.
    std::set<std::pair<int, int>> dense; /* (residual, iteration variable) */
    long multiply_subtract = 0;
    for (int k = 0; k < 22; ++k) {
        for (int i = 0; i < sp->nz_sizes[k]; ++i) {
            int j = sp->nz_patterns[k][i];
            if (i > 0) {
                // Strictly ascending means no duplicates, and also an order in which forward
                // substitution through a lower triangular L has each value final before it is
                // used.
                EXPECT_LT(sp->nz_patterns[k][i - 1], j);
            }
            every_torn.insert(j);
            // The diagonal entry costs no multiply-subtract, hence the -1: a column of L with 2
            // entries adds 1.
            multiply_subtract += L->col_ptrs[j + 1] - L->col_ptrs[j] - 1;
            for (int p = A21->col_ptrs[j]; p < A21->col_ptrs[j + 1]; ++p)
                dense.insert({A21->row_ind[p], k});
        }
        // Residuals also read iteration variables directly. Residual 14 reads no torn variable, so
        // its dense entries come from A22 alone, in columns 0, 17 and 18.
        for (int p = A22->col_ptrs[k]; p < A22->col_ptrs[k + 1]; ++p)
            dense.insert({A22->row_ind[p], k});
    }
    EXPECT_EQ(every_torn.size(), 3670u);
    EXPECT_EQ(multiply_subtract, 66432);
    // 250 of the 22 x 22 = 484 places can be nonzero.
    EXPECT_EQ(dense.size(), 250u);
    std::set<int> rows, columns;
    for (const auto& e : dense) {
        rows.insert(e.first);
        columns.insert(e.second);
    }
    // An empty row or column would make the 22 x 22 matrix singular whatever the values are.
    EXPECT_EQ(rows.size(), 22u);
    EXPECT_EQ(columns.size(), 22u);
    qel_linear_solver_sparse_delete(bs);
}

INSTANTIATE_TEST_SUITE_P(Systems, SparseSetupOfTheTornBlock,
                         ::testing::Values(System{"Simulation", false, "1"},
                                           System{"Initialization", true, "(init)1"}),
                         [](const ::testing::TestParamInfo<System>& info) {
                             // GoogleTest accepts only letters, digits and underscores in this
                             // suffix, so the label "(init)1" could not serve here.
                             return info.param.name;
                         });

}  // namespace
