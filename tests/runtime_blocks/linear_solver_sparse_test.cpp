/* The sparse torn Jacobian: a torn block described by its parts L, A12,
 * A21 and A22 is solved through the Schur complement A22 - A21 L^-1 A12,
 * which must agree with a dense reference; the precomputed sparsity, the
 * edge cases of the parts, and the failures of the structure and values
 * requests. */
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <map>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "block_test_support.h"
#include "qel_lapack.h"
#include "qel_linear_solver.h"

namespace qel_test {
namespace {

/* A compressed-sparse-column copy of a dense column-major matrix; with
 * lower, every column starts with its diagonal entry. */
struct Csc {
    int rows = 0, cols = 0;
    std::vector<int> colptr{0}, rowind;
    std::vector<double> x;

    static Csc from_dense(const std::vector<double>& a, int rows, int cols, bool lower) {
        Csc m;
        m.rows = rows;
        m.cols = cols;
        m.colptr.assign(1, 0);
        for (int c = 0; c < cols; c++) {
            for (int r = 0; r < rows; r++) {
                bool diagonal = lower && r == c;
                if (lower && r < c) continue;
                if (a[(size_t)c * rows + r] != 0 || diagonal) {
                    m.rowind.push_back(r);
                    m.x.push_back(a[(size_t)c * rows + r]);
                }
            }
            m.colptr.push_back((int)m.rowind.size());
        }
        return m;
    }
    int nnz() const { return (int)rowind.size(); }
};

/* Torn equations L t + A12 x = c, residual equations A21 t + A22 x = d;
 * the block reports r = d - A21 t - A22 x. Matrices dense, column-major. */
struct TornBlock {
    int n = 0, nt = 0;
    std::vector<double> L, A12, A21, A22, c, d;
    Csc parts[4];
    std::set<int> failing_structure;
    int structure_failures_left = -1; /* -1: the failing requests always fail */
    std::set<int> failing_values;
    std::map<int, int> structure_calls, value_calls, block_calls;
    /* When `says_varying`, the block answers which values of L change (the
     * positions `varying`) and writes only those on request. */
    bool says_varying = false;
    std::vector<int> varying;

    void build() {
        parts[0] = Csc::from_dense(L, nt, nt, true);
        parts[1] = Csc::from_dense(A12, nt, n, false);
        parts[2] = Csc::from_dense(A21, n, nt, false);
        parts[3] = Csc::from_dense(A22, n, n, false);
    }

    /* Forward substitution with L for the torn variables at x. */
    std::vector<double> torn_values(const double* x) const {
        std::vector<double> w(c);
        for (int j = 0; j < n; j++)
            for (int p = 0; p < nt; p++) w[p] -= A12[(size_t)j * nt + p] * x[j];
        std::vector<double> t(nt);
        for (int p = 0; p < nt; p++) {
            t[p] = w[p] / L[(size_t)p * nt + p];
            for (int q = p + 1; q < nt; q++) w[q] -= L[(size_t)p * nt + q] * t[p];
        }
        return t;
    }

    /* Dense A22 - A21 L^-1 A12. */
    std::vector<double> schur() const {
        std::vector<double> S(A22);
        for (int j = 0; j < n; j++) {
            std::vector<double> y(A12.begin() + (size_t)j * nt, A12.begin() + (size_t)(j + 1) * nt);
            for (int p = 0; p < nt; p++) {
                y[p] /= L[(size_t)p * nt + p];
                for (int q = p + 1; q < nt; q++) y[q] -= L[(size_t)p * nt + q] * y[p];
            }
            for (int i = 0; i < n; i++)
                for (int p = 0; p < nt; p++) S[(size_t)j * n + i] -= A21[(size_t)p * n + i] * y[p];
        }
        return S;
    }

    /* The whole system solved densely: torn variables then iteration variables. */
    std::vector<double> reference_solution() const {
        int m = nt + n;
        std::vector<double> M((size_t)m * m, 0.0), rhs(m);
        for (int col = 0; col < nt; col++) {
            for (int r = 0; r < nt; r++) M[(size_t)col * m + r] = L[(size_t)col * nt + r];
            for (int r = 0; r < n; r++) M[(size_t)col * m + nt + r] = A21[(size_t)col * n + r];
        }
        for (int j = 0; j < n; j++) {
            for (int r = 0; r < nt; r++) M[(size_t)(nt + j) * m + r] = A12[(size_t)j * nt + r];
            for (int r = 0; r < n; r++) M[(size_t)(nt + j) * m + nt + r] = A22[(size_t)j * n + r];
        }
        for (int r = 0; r < nt; r++) rhs[r] = c[r];
        for (int r = 0; r < n; r++) rhs[nt + r] = d[r];
        std::vector<int> ipiv(m);
        int info = 0, nrhs = 1;
        dgetrf_(&m, &m, M.data(), &m, ipiv.data(), &info);
        dgetrs_("N", &m, &nrhs, M.data(), &m, ipiv.data(), rhs.data(), &m, &info, 1);
        return rhs;
    }
};

TornBlock* g_torn = nullptr;

int torn_block(qel_t* qel, double* x, double* residual, int mode) {
    TornBlock& b = *g_torn;
    b.block_calls[mode]++;
    double* z = *qel->z;
    switch (mode) {
        case QEL_BLOCK_MODE_INITIALIZE:
            for (int i = 0; i < b.n; i++) x[i] = z[kIv + i];
            break;
        case QEL_BLOCK_MODE_RESIDUAL:
        case QEL_BLOCK_MODE_WRITE_BACK: {
            for (int i = 0; i < b.n; i++) z[kIv + i] = x[i];
            std::vector<double> t = b.torn_values(x);
            for (int p = 0; p < b.nt; p++) z[kTorn + p] = t[p];
            if (mode == QEL_BLOCK_MODE_RESIDUAL) {
                for (int i = 0; i < b.n; i++) {
                    double r = b.d[i];
                    for (int p = 0; p < b.nt; p++) r -= b.A21[(size_t)p * b.n + i] * t[p];
                    for (int j = 0; j < b.n; j++) r -= b.A22[(size_t)j * b.n + i] * x[j];
                    residual[i] = r;
                }
            }
            break;
        }
        case QEL_BLOCK_MODE_VALUE_REFERENCE:
            for (int i = 0; i < b.n; i++) x[i] = kIv + i;
            break;
        case QEL_BLOCK_MODE_SOLVED_REAL_VALUE_REFERENCE:
            for (int p = 0; p < b.nt; p++) x[p] = kTorn + p;
            break;
        default: break;
    }
    return 0;
}

/* Which part a structure request asks for, and what of it. */
int structure_part(int request, int* what) {
    static const int requests[4][3] = {{0, 1, 4}, {8, 16, 32}, {64, 128, 256}, {512, 1024, 2048}};
    for (int p = 0; p < 4; p++)
        for (int k = 0; k < 3; k++)
            if (requests[p][k] == request) {
                *what = k;
                return p;
            }
    return -1;
}

int torn_structure(qel_t*, double*, int** out, int request) {
    TornBlock& b = *g_torn;
    b.structure_calls[request]++;
    if (b.failing_structure.count(request) && b.structure_failures_left != 0) {
        if (b.structure_failures_left > 0) b.structure_failures_left--;
        return -1;
    }
    int what = 0;
    int p = structure_part(request, &what);
    int* o = *out;
    if (b.says_varying && request == QEL_BLOCK_JACOBIAN_L_VARYING_COUNT) {
        o[0] = (int)b.varying.size();
        return 0;
    }
    if (b.says_varying && request == QEL_BLOCK_JACOBIAN_L_VARYING_POSITIONS) {
        for (size_t k = 0; k < b.varying.size(); k++) o[k] = b.varying[k];
        return 0;
    }
    if (p < 0) return 0;
    const Csc& m = b.parts[p];
    if (what == 0) {
        o[0] = m.nnz();
        o[1] = m.cols;
        o[2] = m.rows;
    } else if (what == 1) {
        for (int k = 0; k <= m.cols; k++) o[k] = m.colptr[k];
    } else {
        for (int k = 0; k < m.nnz(); k++) o[k] = m.rowind[k];
    }
    return 0;
}

int torn_values(qel_t*, double*, double** out, int request) {
    TornBlock& b = *g_torn;
    b.value_calls[request]++;
    if (b.failing_values.count(request)) return -1;
    if (b.says_varying && request == QEL_BLOCK_JACOBIAN_L_VARYING_VALUES) {
        for (int k : b.varying) (*out)[k] = b.parts[0].x[k];
        return 0;
    }
    int p = request == 0 ? 0 : request == 1 ? 1 : request == 2 ? 2 : request == 4 ? 3 : -1;
    if (p < 0) return 0;
    for (int k = 0; k < b.parts[p].nnz(); k++) (*out)[k] = b.parts[p].x[k];
    return 0;
}

/* A torn block of 36 torn variables and 5 iteration variables with random
 * sparse parts; every fifth torn variable is used by no residual. */
TornBlock random_torn_block(unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    std::bernoulli_distribution sparse(0.1);
    TornBlock b;
    b.n = 5;
    b.nt = 36;
    int n = b.n, nt = b.nt;
    b.L.assign((size_t)nt * nt, 0);
    for (int p = 0; p < nt; p++) {
        b.L[(size_t)p * nt + p] = 2 + 0.5 * u(rng);
        for (int q = p + 1; q < nt; q++)
            if (sparse(rng)) b.L[(size_t)p * nt + q] = 0.5 * u(rng);
    }
    b.A12.assign((size_t)nt * n, 0);
    for (int j = 0; j < n; j++) {
        b.A12[(size_t)j * nt + (7 * j) % nt] = 1 + u(rng) * 0.5;
        for (int p = 0; p < nt; p++)
            if (sparse(rng)) b.A12[(size_t)j * nt + p] = u(rng);
    }
    b.A21.assign((size_t)n * nt, 0);
    for (int p = 0; p < nt; p++) {
        if (p % 5 == 0) continue;
        for (int i = 0; i < n; i++)
            if (sparse(rng) || (p % n == i)) b.A21[(size_t)p * n + i] = u(rng);
    }
    b.A22.assign((size_t)n * n, 0);
    for (int j = 0; j < n; j++) {
        b.A22[(size_t)j * n + j] = 6 + u(rng);
        for (int i = 0; i < n; i++)
            if (i != j && sparse(rng)) b.A22[(size_t)j * n + i] = u(rng);
    }
    b.c.resize(nt);
    b.d.resize(n);
    for (double& v : b.c) v = u(rng);
    for (double& v : b.d) v = u(rng);
    b.build();
    return b;
}

class TornSolve : public ::testing::Test {
protected:
    int add(TornBlock* block, qel_block_jacobian_func_t values = torn_values) {
        g_torn = block;
        return qel_dae_add_equation_block(instance_.qel(), torn_block, nullptr, values,
                                          torn_structure, block->n, block->nt, 0, 0, 0, 0, 0, 0, 0,
                                          QEL_CONTINUOUS_VARIABILITY, 0, QEL_LINEAR_SOLVER, 0, "torn",
                                          -1);
    }
    qel_block_solver_t* solver() { return instance_.block(0)->block_solver; }
    qel_linear_solver_sparse_t* sparse() {
        return static_cast<qel_linear_solver_t*>(solver()->solver)->Jsp;
    }
    void expect_jacobian_matches(const TornBlock& b) {
        std::vector<double> S = b.schur();
        double scale = 0;
        for (double v : S) scale = fmax(scale, fabs(v));
        const double* J = SM_DATA_D(solver()->J);
        for (int k = 0; k < b.n * b.n; k++) EXPECT_NEAR(J[k], S[k], 1e-13 * scale) << k;
    }
    void expect_solution_matches(const TornBlock& b) {
        std::vector<double> ref = b.reference_solution();
        for (int p = 0; p < b.nt; p++) EXPECT_NEAR(instance_.z()[kTorn + p], ref[p], 1e-11) << p;
        for (int i = 0; i < b.n; i++) EXPECT_NEAR(instance_.z()[kIv + i], ref[b.nt + i], 1e-11) << i;
    }
    void TearDown() override { g_torn = nullptr; }

    BlockInstance instance_;
};

TEST_F(TornSolve, AgreesWithADenseReferenceSolve) {
    for (unsigned seed : {1u, 2u, 3u}) {
        TornBlock b = random_torn_block(seed);
        instance_.bare().clear_lines();
        ASSERT_EQ(add(&b), 0);
        ASSERT_EQ(instance_.solve(0), 0) << instance_.text();
        expect_jacobian_matches(b);
        expect_solution_matches(b);
        EXPECT_EQ(b.block_calls[QEL_BLOCK_MODE_JACOBIAN], 0);
    }
}

TEST_F(TornSolve, AsksTheStructureOnceAndTheValuesAtEverySolve) {
    TornBlock b = random_torn_block(4);
    ASSERT_EQ(add(&b), 0);
    for (int k = 0; k < 3; k++) {
        b.d[0] += 1;
        ASSERT_EQ(instance_.solve(0), 0);
        expect_solution_matches(b);
    }
    for (int request : {0, 1, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048})
        EXPECT_EQ(b.structure_calls[request], 1) << request;
    for (int request : {0, 1, 2, 4}) EXPECT_EQ(b.value_calls[request], 3) << request;
}

TEST_F(TornSolve, TornVariablesWithoutResidualsStayOutOfTheProduct) {
    TornBlock b = random_torn_block(5);
    ASSERT_EQ(add(&b), 0);
    ASSERT_EQ(instance_.solve(0), 0);
    qel_linear_solver_sparse_t* sp = sparse();
    int used = 0;
    for (int col = 0; col < b.n; col++) {
        for (int k = 0; k < sp->M1_sizes[col]; k++) {
            int t = sp->M1->row_ind[sp->M1_patterns[col][k]];
            EXPECT_NE(t % 5, 0) << "torn variable " << t << " has no residual";
        }
        used += sp->M1_sizes[col];
    }
    EXPECT_LT(used, sp->M1->nnz); /* the unused ones are still computed in M1 */
}

/* A torn block small enough to reason about: L's columns hold rows {0},
 * {1}, {2, 3}, {3}; A12's {1, 3}, {2}; A21's {0}, {1}, {0, 1}, {1}; A22's
 * {0}, {1}. */
TornBlock small_torn_block() {
    TornBlock b;
    b.n = 2;
    b.nt = 4;
    b.L = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 1, 0, 0, 0, 2};
    b.A12 = {0, 1, 0, 3, 0, 0, 5, 0};
    b.A21 = {1, 0, 0, 1, 1, 1, 0, 1};
    b.A22 = {4, 0, 0, 4};
    b.c = {1, 2, 3, 4};
    b.d = {1, 1};
    b.build();
    return b;
}

/* L is diagonal except L(3,2): the rows of a column of A12 reach only
 * what L's columns lead to. */
TEST_F(TornSolve, PatternsFollowTheColumnsOfL) {
    TornBlock b = small_torn_block();
    ASSERT_EQ(add(&b), 0);
    ASSERT_EQ(instance_.solve(0), 0);
    qel_linear_solver_sparse_t* sp = sparse();
    ASSERT_EQ(sp->nz_sizes[0], 2);
    EXPECT_EQ(sp->nz_patterns[0][0], 1);
    EXPECT_EQ(sp->nz_patterns[0][1], 3);
    ASSERT_EQ(sp->nz_sizes[1], 2);
    EXPECT_EQ(sp->nz_patterns[1][0], 2);
    EXPECT_EQ(sp->nz_patterns[1][1], 3);
    EXPECT_EQ(sp->nz_offsets[1], 2);
    EXPECT_EQ(sp->nz_pattern_sizes[1][0], 1); /* column 2 of L has one entry below the diagonal */
    expect_jacobian_matches(b);
    expect_solution_matches(b);
}

TEST_F(TornSolve, EmptyColumnOfA22TakesOnlyTheTornContribution) {
    TornBlock b = random_torn_block(6);
    for (int i = 0; i < b.n; i++) b.A22[(size_t)(b.n - 1) * b.n + i] = 0;
    b.build();
    ASSERT_EQ(add(&b), 0);
    instance_.solve(0);
    expect_jacobian_matches(b);
}

/* With one torn variable the Schur complement is a22 - a21 * (a12 / l11),
 * the division taken as a product with the reciprocal. */
TEST_F(TornSolve, SingleTornVariableGivesTheScalarComplementExactly) {
    TornBlock b;
    b.n = 1;
    b.nt = 1;
    b.L = {3};
    b.A12 = {0.7};
    b.A21 = {1.3};
    b.A22 = {5.1};
    b.c = {1};
    b.d = {2};
    b.build();
    ASSERT_EQ(add(&b), 0);
    ASSERT_EQ(instance_.solve(0), 0);
    double m = 0.7 * (1 / 3.0);
    EXPECT_EQ(SM_DATA_D(solver()->J)[0], 5.1 - 1.3 * m);
    expect_solution_matches(b);
}

TEST_F(TornSolve, LogsTheSparsityOfTheParts) {
    TornBlock b = random_torn_block(7);
    ASSERT_EQ(add(&b), 0);
    instance_.solve(0);
    EXPECT_TRUE(instance_.has("LinearSparsity", "Sparsity information in"));
    for (const char* part : {"Torn matrix L ", "Torn matrix A12", "Torn matrix A21",
                             "Torn matrix A22", "Torn matrix L^(-1)A12"})
        EXPECT_NE(instance_.text().find(part), std::string::npos) << part;
}

TEST_F(TornSolve, FailedStructureLeavesNothingBehindAndIsBuiltAgainLater) {
    TornBlock b = random_torn_block(8);
    b.failing_structure = {QEL_BLOCK_JACOBIAN_A21_ROWIND};
    b.structure_failures_left = 1;
    ASSERT_EQ(add(&b), 0);
    EXPECT_EQ(instance_.solve(0), -1);
    EXPECT_TRUE(instance_.has("JacobianSparsity",
                              "The method to retrieve the Jacobian row indices (for A21)"));
    EXPECT_TRUE(instance_.has("JacobianSparseSetup", "Failed to setup the sparse Jacobian for"));
    EXPECT_EQ(sparse(), nullptr);

    EXPECT_EQ(instance_.solve(0), 0) << instance_.text();
    expect_solution_matches(b);
}

TEST_F(TornSolve, StructureThatNeverArrivesFailsEverySolveCleanly) {
    TornBlock b = random_torn_block(9);
    b.failing_structure = {QEL_BLOCK_JACOBIAN_L_DIMENSIONS};
    ASSERT_EQ(add(&b), 0);
    for (int k = 0; k < 3; k++) EXPECT_EQ(instance_.solve(0), -1);
    EXPECT_EQ(instance_.count("JacobianSparseSetup"), 3);
    EXPECT_TRUE(instance_.has("JacobianSparsity", "dimensions (for L)"));
    EXPECT_EQ(sparse(), nullptr);
}

TEST_F(TornSolve, PartsThatDoNotFitTheBlockAreRefused) {
    TornBlock b = random_torn_block(10);
    b.parts[1].cols = 4; /* A12 claims fewer columns than iteration variables */
    b.parts[1].colptr.resize(5);
    b.parts[1].colptr[4] = b.parts[1].nnz();
    ASSERT_EQ(add(&b), 0);
    EXPECT_EQ(instance_.solve(0), -1);
    EXPECT_TRUE(instance_.has("JacobianSparsity", "Failed to retrieve the sparsity structure"));
}

/* The log's text with its value elements reduced to their values. */
std::string plain(const std::string& text) {
    static const std::regex value_tags("<value name=\"[^\"]*\">|</value>");
    return std::regex_replace(text, value_tags, "");
}

/* A structure the solve would index out of bounds with, or solve wrongly:
 * refused once at set-up, before any value is asked for, with the part and
 * the fault named. */
struct BrokenStructure {
    const char* what;
    int part; /* 0 L, 1 A12, 2 A21, 3 A22 */
    void (*damage)(Csc& m);
    const char* detail;
};

class RefusesBrokenStructure : public TornSolve,
                               public ::testing::WithParamInterface<BrokenStructure> {};

TEST_P(RefusesBrokenStructure, BeforeAnyValueIsAskedFor) {
    const BrokenStructure& c = GetParam();
    TornBlock b = small_torn_block();
    c.damage(b.parts[c.part]);
    ASSERT_EQ(add(&b), 0);
    EXPECT_EQ(instance_.solve(0), -1);
    EXPECT_TRUE(instance_.has("JacobianSparsity",
                              "Failed to retrieve the sparsity structure of the Jacobian in"))
        << instance_.text();
    EXPECT_NE(plain(instance_.text()).find(c.detail), std::string::npos) << instance_.text();
    EXPECT_TRUE(instance_.has("JacobianSparseSetup", "Failed to setup the sparse Jacobian for"));
    EXPECT_EQ(sparse(), nullptr);
    EXPECT_TRUE(b.value_calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Structures, RefusesBrokenStructure,
    ::testing::Values(
        BrokenStructure{"PointerOutOfOrder", 2, [](Csc& m) { m.colptr[1] = 3; },
                        "Torn matrix A21: column pointer 2 is 2, below the one before it, 3"},
        BrokenStructure{"PointerBeyondTheRows", 1, [](Csc& m) { m.colptr[1] = 50; },
                        "Torn matrix A12: column pointer 2 is 3, below the one before it, 50"},
        BrokenStructure{"FirstPointerNotZero", 3, [](Csc& m) { m.colptr[0] = 1; },
                        "Torn matrix A22: the first column pointer is 1, not 0"},
        BrokenStructure{"LastPointerNotTheNonZeros", 3, [](Csc& m) { m.colptr[2] = 1; },
                        "Torn matrix A22: the last column pointer is 1, not the number of "
                        "non-zero elements, 2"},
        BrokenStructure{"RowOutOfRange", 2, [](Csc& m) { m.rowind[0] = 2; },
                        "Torn matrix A21: row index 2 in column 0 lies outside the 2 rows"},
        BrokenStructure{"NegativeRow", 1, [](Csc& m) { m.rowind[0] = -1; },
                        "Torn matrix A12: row index -1 in column 0 lies outside the 4 rows"},
        BrokenStructure{"DuplicateRow", 1, [](Csc& m) { m.rowind[0] = 3; },
                        "Torn matrix A12: row index 3 in column 0 does not follow row 3 in "
                        "ascending order"},
        BrokenStructure{"DuplicateRowBelowTheDiagonal", 0, [](Csc& m) { m.rowind[3] = 2; },
                        "Torn matrix L: row index 2 in column 2 does not follow row 2 in "
                        "ascending order"},
        BrokenStructure{"MissingDiagonal", 0, [](Csc& m) { m.rowind[1] = 2; },
                        "Torn matrix L: column 1 does not begin with its diagonal"},
        BrokenStructure{"EmptyColumnOfL", 0,
                        [](Csc& m) {
                            m.colptr = {0, 1, 1, 3, 4};
                            m.rowind = {0, 2, 3, 3};
                        },
                        "Torn matrix L: column 1 does not begin with its diagonal"},
        BrokenStructure{"EntryAboveTheDiagonal", 0, [](Csc& m) { m.rowind[3] = 1; },
                        "Torn matrix L: row index 1 in column 2 does not follow row 2 in "
                        "ascending order"}),
    [](const ::testing::TestParamInfo<BrokenStructure>& info) { return info.param.what; });

/* Forward substitution along a chain of torn variables, each read by the
 * next assignment only: the search through L reaches all of them without
 * nesting one call per link, which would run out of stack long before
 * two million links. */
TEST(TornSparsity, SearchThroughALongChainOfLNeedsNoRecursion) {
    const int nt = 2000000;
    std::vector<qel_int_t> colptr(nt + 1), rowind;
    rowind.reserve(2 * nt);
    for (int j = 0; j < nt; j++) {
        colptr[j] = (qel_int_t)rowind.size();
        rowind.push_back(j);
        if (j + 1 < nt) rowind.push_back(j + 1);
    }
    colptr[nt] = (qel_int_t)rowind.size();
    qel_matrix_sparse_csc_t L{};
    L.type.type = QEL_MATRIX_SPARSE_CSC;
    L.nbr_cols = nt;
    L.nbr_rows = nt;
    L.nnz = (qel_int_t)rowind.size();
    L.col_ptrs = colptr.data();
    L.row_ind = rowind.data();
    std::vector<qel_int_t> pattern(nt + 1), marks(nt, -1);
    qel_int_t count = 0;
    qel_linear_solver_sparse_compute_sparsity_backsolve_dfs(&L, pattern.data(), 0, marks.data(),
                                                            &count);
    EXPECT_EQ(count, nt);
    EXPECT_EQ(pattern[nt - 1], nt - 1);
}

/* A sparse matrix written into a dense one strides by the dense matrix's
 * row count: a 3 x 2 part of a 3 x 2 matrix puts column 1 at 3 .. 5. */
TEST(TornSparsity, DenseColumnsStrideByTheDenseRowCount) {
    qel_matrix_sparse_csc_t* A = qel_linear_solver_create_sparse_matrix(3, 2, 3);
    ASSERT_NE(A, nullptr);
    const qel_int_t colptr[] = {0, 1, 3}, rowind[] = {2, 0, 2};
    const double x[] = {1.5, 2.5, 3.5};
    for (int k = 0; k < 3; k++) A->col_ptrs[k] = colptr[k];
    for (int k = 0; k < 3; k++) A->row_ind[k] = rowind[k];
    for (int k = 0; k < 3; k++) A->x[k] = x[k];

    std::vector<double> dense(6, 0.0);
    qel_linear_solver_csc_to_dense(A, dense.data(), 3);
    EXPECT_EQ(dense, (std::vector<double>{0, 0, 1.5, 2.5, 0, 3.5}));
    qel_linear_solver_sparse_add_inplace(A, dense.data(), 3);
    EXPECT_EQ(dense, (std::vector<double>{0, 0, 3.0, 5.0, 0, 7.0}));
    qel_linear_solver_delete_sparse_matrix(A);
}

TEST_F(TornSolve, FailedValuesAreReportedAsAJacobianFailure) {
    TornBlock b = random_torn_block(11);
    b.failing_values = {QEL_BLOCK_JACOBIAN_A12_VALUES};
    ASSERT_EQ(add(&b), 0);
    EXPECT_EQ(instance_.solve(0), -1);
    EXPECT_TRUE(instance_.has("Jacobian", "Failed to evaluate the sparse Jacobian in"));
    EXPECT_TRUE(instance_.has("ErrJac"));
}

TEST_F(TornSolve, MissingValuesFunctionIsReported) {
    TornBlock b = random_torn_block(12);
    ASSERT_EQ(add(&b, nullptr), 0);
    EXPECT_EQ(instance_.solve(0), -1);
    EXPECT_TRUE(instance_.has("MissingJacobian", "The method to compute the Jacobian is missing"));
}

/* ---- The ordered substitution against the column-wise one ---- */

/* A22 - A21 L^-1 A12 and M1 by the column-wise forward substitution of
 * qel_linear_solver_sparse_backsolve, from the set-up's patterns and the
 * parts as the solver holds them (L's diagonal inverted). */
struct ColumnWise {
    std::vector<double> J, M1;
};
ColumnWise column_wise(const qel_linear_solver_sparse_t* sp, int n) {
    ColumnWise r;
    r.J.assign((size_t)n * n, 0.0);
    r.M1.assign((size_t)sp->M1->nnz, 0.0);
    std::vector<double> work((size_t)sp->L->nbr_cols, 0.0);
    qel_matrix_sparse_csc_t M1 = *sp->M1;
    M1.x = r.M1.data();
    for (int c = 0; c < n; c++) {
        qel_linear_solver_sparse_backsolve(sp->L, sp->A12, sp->nz_patterns[c],
                                           sp->nz_pattern_sizes[c], sp->nz_sizes[c], c,
                                           work.data());
        for (int i = 0; i < sp->nz_sizes[c]; i++) {
            r.M1[(size_t)sp->nz_offsets[c] + i] = work[sp->nz_patterns[c][i]];
            work[sp->nz_patterns[c][i]] = 0;
        }
        qel_linear_solver_sparse_multiply_column(sp->A21, &M1, sp->M1_patterns[c],
                                                 sp->M1_sizes[c], c, r.J.data());
    }
    qel_linear_solver_sparse_add_inplace(sp->A22, r.J.data(), n);
    return r;
}

/* A torn block given by its parts alone: L lower triangular with its
 * diagonal first, as (row, value) lists per column. */
struct SparseColumn {
    std::vector<std::pair<int, double>> entries;
};
Csc csc(int rows, const std::vector<SparseColumn>& columns) {
    Csc m;
    m.rows = rows;
    m.cols = (int)columns.size();
    m.colptr.assign(1, 0);
    for (const SparseColumn& col : columns) {
        for (const auto& e : col.entries) {
            m.rowind.push_back(e.first);
            m.x.push_back(e.second);
        }
        m.colptr.push_back((int)m.rowind.size());
    }
    return m;
}

struct OrderCase {
    const char* what;
    TornBlock (*make)();
};

/* Random parts with rows of every length up to a dozen terms. */
TornBlock random_sparse_block(unsigned seed, int nt, int n, double density) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(-1, 1);
    std::bernoulli_distribution take(density);
    TornBlock b;
    b.n = n;
    b.nt = nt;
    std::vector<SparseColumn> L(nt), A12(n), A21(nt), A22(n);
    for (int p = 0; p < nt; p++) {
        L[p].entries.push_back({p, take(rng) ? -1.0 : 1.0 + 0.25 * u(rng)});
        for (int q = p + 1; q < nt; q++)
            if (take(rng) || (q < p + 12 && p % 50 == 7)) L[p].entries.push_back({q, u(rng)});
        for (int i = 0; i < n; i++)
            if (take(rng)) A21[p].entries.push_back({i, u(rng)});
    }
    for (int j = 0; j < n; j++) {
        for (int p = 0; p < nt; p++)
            if ((take(rng) && take(rng)) || p == (37 * j + 5) % nt)
                A12[j].entries.push_back({p, u(rng)});
        A22[j].entries.push_back({j, 4 + u(rng)});
    }
    b.parts[0] = csc(nt, L);
    b.parts[1] = csc(nt, A12);
    b.parts[2] = csc(n, A21);
    b.parts[3] = csc(n, A22);
    return b;
}

/* Zeros of both signs among the values, whose signs the subtractions
 * carry on; and torn variable 2, which reads variable 0, outside the second
 * column's pattern, and variable 1, inside it: its row in that column has
 * one term, not two. The two columns share a pair; in the second one row 2
 * starts from -0, which a term of +0 keeps and a term of -0 would turn
 * into +0. */
TornBlock signed_zero_block() {
    TornBlock b;
    b.n = 2;
    b.nt = 4;
    b.parts[0] = csc(4, {{{{0, 1.0}, {2, -1.0}}},
                         {{{1, -1.0}, {2, 2.0}, {3, -0.0}}},
                         {{{2, 1.0}, {3, -3.0}}},
                         {{{3, -1.0}}}});
    b.parts[1] = csc(4, {{{{0, -0.0}, {1, 0.5}}}, {{{1, -0.0}, {2, -0.0}, {3, 0.0}}}});
    b.parts[2] = csc(2, {{{{0, 1.0}}}, {{{1, -2.0}}}, {{{0, 3.0}, {1, -0.0}}}, {{{1, 1.0}}}});
    b.parts[3] = csc(2, {{{{0, -0.0}}}, {{{1, 0.0}}}});
    return b;
}

/* A chain through more than 65,535 values of L, whose positions no 16-bit
 * index holds. */
TornBlock long_chain_block() {
    const int nt = 40000;
    TornBlock b;
    b.n = 2;
    b.nt = nt;
    std::vector<SparseColumn> L(nt), A21(nt);
    for (int p = 0; p < nt; p++) {
        L[p].entries.push_back({p, p % 3 == 0 ? -1.0 : 1.0});
        if (p + 1 < nt) L[p].entries.push_back({p + 1, 0.5 + 1e-5 * (p % 7)});
        if (p + 7 < nt) L[p].entries.push_back({p + 7, -1e-3});
        if (p % 997 == 0) A21[p].entries.push_back({p % 2, 1.0});
    }
    b.parts[0] = csc(nt, L);
    b.parts[1] = csc(nt, {{{{0, 1.0}}}, {{{nt - 10, 2.0}}}});
    b.parts[2] = csc(2, A21);
    b.parts[3] = csc(2, {{{{0, 1.0}}}, {{{1, 1.0}}}});
    return b;
}

class OrderedSubstitution : public TornSolve, public ::testing::WithParamInterface<OrderCase> {};

/* The substitution in the set-up's order, columns in groups of two or
 * four lanes, gives M1 and the Schur complement bit for bit as the
 * column-wise substitution gives them: two lanes at once where the machine
 * has SSE2, four where it has AVX, and lane by lane as elsewhere. */
TEST_P(OrderedSubstitution, GivesTheColumnWiseValuesBitForBit) {
    TornBlock b = GetParam().make();
    ASSERT_EQ(add(&b), 0);
    qel_block_solver_t* bs = solver();
    ASSERT_EQ(qel_linear_solver_sparse_setup(bs), 0) << instance_.text();
    EXPECT_EQ(qel_linear_solver_sparse_schedule_width(sparse()),
              sparse()->portable_substitution ? 2 : qel_linear_solver_sparse_substitution_width());
    const int machine_path = sparse()->portable_substitution;
    for (int width : {2, 4}) {
        ASSERT_EQ(qel_linear_solver_sparse_rebuild_schedule(sparse(), width), 0);
        ASSERT_EQ(qel_linear_solver_sparse_schedule_width(sparse()), width);
        for (int portable : {machine_path, 1}) {
            SCOPED_TRACE(::testing::Message() << width << " lanes, "
                                              << (portable ? "lane by lane" : "at once"));
            sparse()->portable_substitution = portable;
            ASSERT_EQ(qel_linear_solver_sparse_compute_jacobian(bs), 0) << instance_.text();
            const ColumnWise reference = column_wise(sparse(), b.n);
            ASSERT_GT(reference.M1.size(), 0u);
            const double* J = SM_DATA_D(bs->J);
            EXPECT_EQ(memcmp(J, reference.J.data(), reference.J.size() * sizeof(double)), 0);
            std::vector<double> M1(reference.M1.size());
            qel_linear_solver_sparse_m1_values(sparse(), M1.data());
            EXPECT_EQ(memcmp(M1.data(), reference.M1.data(), M1.size() * sizeof(double)), 0);
        }
        sparse()->portable_substitution = machine_path;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, OrderedSubstitution,
    ::testing::Values(
        OrderCase{"RandomDense", [] { return random_sparse_block(21, 60, 4, 0.15); }},
        OrderCase{"RandomSparse", [] { return random_sparse_block(22, 400, 6, 0.01); }},
        OrderCase{"RandomDenseRows", [] { return random_sparse_block(23, 150, 3, 0.08); }},
        OrderCase{"SignedZeros", signed_zero_block},
        OrderCase{"ChainBeyondSixteenBitPositions", long_chain_block}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return info.param.what; });

/* ---- Values of L that never change ---- */

/* A block that says which values of L change is asked for L whole at its
 * first solve and then for those values only; its Schur complement stays
 * bit for bit the one of a block that does not say. */
TEST_F(TornSolve, AsksLWholeOnceWhenTheBlockSaysWhichValuesChange) {
    TornBlock b = random_torn_block(13);
    for (int k = 0; k < b.parts[0].nnz(); k += 3) b.varying.push_back(k);
    b.says_varying = true;
    ASSERT_EQ(add(&b), 0);
    BlockInstance plain_instance;
    TornBlock plain = b;
    plain.says_varying = false;
    g_torn = &plain;
    ASSERT_EQ(qel_dae_add_equation_block(plain_instance.qel(), torn_block, nullptr, torn_values,
                                         torn_structure, b.n, b.nt, 0, 0, 0, 0, 0, 0, 0,
                                         QEL_CONTINUOUS_VARIABILITY, 0, QEL_LINEAR_SOLVER, 0,
                                         "plain", -1),
              0);
    for (int pass = 0; pass < 3; pass++) {
        SCOPED_TRACE(pass);
        for (int k : b.varying) b.parts[0].x[k] *= 1.25; /* only what it says changes */
        plain.parts[0].x = b.parts[0].x;
        g_torn = &b;
        ASSERT_EQ(instance_.solve(0), 0) << instance_.text();
        g_torn = &plain;
        ASSERT_EQ(plain_instance.solve(0), 0) << plain_instance.text();
        qel_block_solver_t* other = plain_instance.block(0)->block_solver;
        ASSERT_EQ(memcmp(SM_DATA_D(solver()->J), SM_DATA_D(other->J),
                         sizeof(double) * (size_t)b.n * (size_t)b.n),
                  0);
    }
    EXPECT_EQ(b.value_calls[QEL_BLOCK_JACOBIAN_L_VALUES], 1);
    EXPECT_EQ(b.value_calls[QEL_BLOCK_JACOBIAN_L_VARYING_VALUES], 2);
    EXPECT_EQ(plain.value_calls[QEL_BLOCK_JACOBIAN_L_VALUES], 3);
    g_torn = &b;
}

struct BrokenVarying {
    const char* what;
    void (*damage)(TornBlock& b);
    const char* detail;
};

class RefusesBrokenVaryingValues : public TornSolve,
                                   public ::testing::WithParamInterface<BrokenVarying> {};

/* An answer the solver would write or invert wrongly with is refused at
 * set-up, before any value is asked for. */
TEST_P(RefusesBrokenVaryingValues, BeforeAnyValueIsAskedFor) {
    TornBlock b = small_torn_block();
    b.says_varying = true;
    b.varying = {0, 2, 3};
    GetParam().damage(b);
    ASSERT_EQ(add(&b), 0);
    EXPECT_EQ(instance_.solve(0), -1);
    EXPECT_NE(plain(instance_.text()).find(GetParam().detail), std::string::npos)
        << instance_.text();
    EXPECT_TRUE(instance_.has("JacobianSparseSetup", "Failed to setup the sparse Jacobian for"));
    EXPECT_EQ(sparse(), nullptr);
    EXPECT_TRUE(b.value_calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RefusesBrokenVaryingValues,
    ::testing::Values(
        BrokenVarying{"MoreThanLHolds", [](TornBlock& b) { b.varying.assign(6, 0); },
                      "Torn matrix L: 6 values said to change, more than its 5"},
        BrokenVarying{"PositionBeyondL", [](TornBlock& b) { b.varying[2] = 5; },
                      "Torn matrix L: changing value 2 is at 5, outside its 5 values"},
        BrokenVarying{"PositionsOutOfOrder", [](TornBlock& b) { b.varying[1] = 0; },
                      "Torn matrix L: changing value 1 at 0 does not follow 0 in ascending "
                      "order"},
        BrokenVarying{"PositionsNotAnswered",
                      [](TornBlock& b) {
                          b.failing_structure = {QEL_BLOCK_JACOBIAN_L_VARYING_POSITIONS};
                      },
                      "The method to retrieve the Jacobian positions of the changing values "
                      "(for L)"}),
    [](const ::testing::TestParamInfo<BrokenVarying>& info) { return info.param.what; });

}  // namespace
}  // namespace qel_test
