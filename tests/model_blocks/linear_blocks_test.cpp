/* The small linear blocks of both systems: residuals against their
 * Jacobians by finite differences, solves through the block framework, the
 * requests they answer, and the work arrays of their own records. */
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <string>
#include <vector>

#include "block_test_support.h"

namespace {

using zolmar5_test::Zolmar5Model;

// index is the position in the table of simulation or initialization records, as init selects. n
// is the number of iteration variables, and the buffers in the tests below are sized for at most
// 2.
struct LinearBlock {
    const char* name;
    qel_block_residual_func_t F;
    bool init;
    int index;
    int n;
    std::vector<int> inputs; /* entries the equations read */
};

/* Every parameter and earlier result the six loops read. */
const std::vector<int> kInputs3 = {9920, 9861, 9743, 9802, 32250, 32160, 31983, 32072, 31878};
// kBlocks copies both vectors when it is initialized, so they have to stay defined above it.
const std::vector<int> kInputs4 = {34437, 34438, 34439, 21959, 21960, 21961, 35929, 22746, 22748};

// Each loop appears twice, once for simulation and once for initialization, with the same inputs:
// blocks 3, 4, 19, 24, 29 and 34 pair with initialization blocks 1 to 6.
const LinearBlock kBlocks[] = {
    {"sim3", dae_block_3, false, 3, 1, kInputs3},
    {"sim4", dae_block_4, false, 4, 2, kInputs4},
    {"sim19", dae_block_19, false, 19, 1, {22026, 22025, 9744, 9745}},
    {"sim24", dae_block_24, false, 24, 1, {9808, 9806, 9803, 9804}},
    {"sim29", dae_block_29, false, 29, 1, {9867, 9865, 9862, 9863}},
    {"sim34", dae_block_34, false, 34, 1, {9926, 9924, 9921, 9922}},
    {"init1", dae_init_block_1, true, 1, 1, kInputs3},
    {"init2", dae_init_block_2, true, 2, 2, kInputs4},
    {"init3", dae_init_block_3, true, 3, 1, {22026, 22025, 9744, 9745}},
    {"init4", dae_init_block_4, true, 4, 1, {9808, 9806, 9803, 9804}},
    {"init5", dae_init_block_5, true, 5, 1, {9867, 9865, 9862, 9863}},
    {"init6", dae_init_block_6, true, 6, 1, {9926, 9924, 9921, 9922}},
};

// Gives the inputs distinct values of changing sign, 1.3, -0.46, 0.772, -0.0904 and so on, so that
// swapped inputs or a lost sign change the result. The values depend on the order of the list.
void fill_inputs(Zolmar5Model& m, const LinearBlock& b) {
    double v = 1.3;
    for (int i : b.inputs) {
        m.at(i) = v;
        v = -0.7 * v + 0.45;
    }
}

qel_block_residual_t* record_of(Zolmar5Model& m, const LinearBlock& b) {
    return b.init ? m.qel()->dae_init_block_residuals[b.index]
                  : m.qel()->dae_block_residuals[b.index];
}

class LinearBlocks : public ::testing::TestWithParam<LinearBlock> {};

// The equations are linear in the iteration variables, so a forward difference has no truncation
// error and the tolerance only has to absorb rounding. The block stores its Jacobian with the
// opposite sign and column by column, hence -derivative and i + j * n.
TEST_P(LinearBlocks, JacobianIsTheNegatedDerivativeOfTheResiduals) {
    const LinearBlock& b = GetParam();
    Zolmar5Model m;
    fill_inputs(m, b);
    double jac[4] = {0};
    EXPECT_EQ(b.F(m.qel(), nullptr, jac, QEL_BLOCK_MODE_JACOBIAN), 0);
    const double x0[2] = {0.4, -0.9};
    double r0[2], r1[2];
    b.F(m.qel(), const_cast<double*>(x0), r0, QEL_BLOCK_MODE_RESIDUAL);
    for (int j = 0; j < b.n; ++j) {
        double x1[2] = {x0[0], x0[1]};
        x1[j] += 1e-3;
        b.F(m.qel(), x1, r1, QEL_BLOCK_MODE_RESIDUAL);
        for (int i = 0; i < b.n; ++i) {
            const double derivative = (r1[i] - r0[i]) / 1e-3;
            EXPECT_NEAR(-derivative, jac[i + j * b.n], 1e-9 * (1 + fabs(derivative)))
                << "residual " << i << ", variable " << j;
        }
    }
}

TEST_P(LinearBlocks, SolvesThroughTheFramework) {
    const LinearBlock& b = GetParam();
    Zolmar5Model m;
    fill_inputs(m, b);
    ASSERT_EQ(vehicle_test::solve(m, record_of(m, b)), 0) << m.text();
    // Starting from 1 makes a residual that the block never writes fail the comparison with zero.
    double r[2] = {1, 1};
    /* the discrete bit keeps the solution that the vector holds */
    b.F(m.qel(), nullptr, r, QEL_BLOCK_MODE_RESIDUAL | QEL_BLOCK_MODE_DISCRETE);
    for (int i = 0; i < b.n; ++i) EXPECT_NEAR(r[i], 0.0, 1e-12) << i;
    // The framework has to leave its nesting level where it found it.
    EXPECT_EQ(m.qel()->block_level, 0);
}

// Write-back stores x in the model and the initialize request reads it back, so the pair is
// checked as an exact round trip. The null residual pointer shows that write-back does not need
// one.
TEST_P(LinearBlocks, WriteBackLeavesTheResidualsAlone) {
    const LinearBlock& b = GetParam();
    Zolmar5Model m;
    fill_inputs(m, b);
    double x[2] = {2.5, 3.5};
    EXPECT_EQ(b.F(m.qel(), x, nullptr, QEL_BLOCK_MODE_WRITE_BACK), 0);
    double now[2] = {0, 0};
    b.F(m.qel(), now, nullptr, QEL_BLOCK_MODE_INITIALIZE);
    for (int i = 0; i < b.n; ++i) EXPECT_EQ(now[i], x[i]);
    /* requests combined with other bits, or not answered, change nothing */
    double untouched[2] = {-1, -1};
    for (int mode : {QEL_BLOCK_MODE_VALUE_REFERENCE | QEL_BLOCK_MODE_INITIALIZE,
                     (int)QEL_BLOCK_MODE_START, (int)QEL_BLOCK_MODE_NOMINAL, 0}) {
        EXPECT_EQ(b.F(m.qel(), untouched, untouched, mode), 0);
        EXPECT_EQ(untouched[0], -1.0) << mode;
    }
}

// The suffix comes from the name field, which must stay unique and free of punctuation for
// googletest to accept it.
INSTANTIATE_TEST_SUITE_P(BothSystems, LinearBlocks, ::testing::ValuesIn(kBlocks),
                         [](const ::testing::TestParamInfo<LinearBlock>& info) {
                             return std::string(info.param.name);
                         });

// The nominal is the magnitude of entry 9745 with 1 as its floor: 0.25 answers 1 and -3 answers 3.
// The Jacobian call then leaves its intermediate factors in the record's Q1 and Q2, which is why
// they are read after it.
TEST(LinearBlock19, AnswersNominalJacobianAndWorkArrays) {
    Zolmar5Model m;
    double nominal = 0;
    m.at(9745) = 0.25;
    dae_block_19(m.qel(), nullptr, &nominal, QEL_BLOCK_MODE_EQUATION_NOMINAL_AUTO);
    EXPECT_EQ(nominal, 1.0);
    m.at(9745) = -3.0;
    dae_block_19(m.qel(), nullptr, &nominal, QEL_BLOCK_MODE_EQUATION_NOMINAL_AUTO);
    EXPECT_EQ(nominal, 3.0);
    m.at(9744) = 0.5;
    double jac = 0;
    dae_block_19(m.qel(), nullptr, &jac, QEL_BLOCK_MODE_JACOBIAN);
    EXPECT_EQ(jac, -(0.5 + -3.0));
    const double* q1 = m.qel()->dae_block_residuals[19]->Q1;
    const double* q2 = m.qel()->dae_block_residuals[19]->Q2;
    EXPECT_EQ(q1[0], 1.0);
    EXPECT_EQ(q1[1], -1.0);
    EXPECT_EQ(q1[2], -0.5);
    EXPECT_EQ(q2[0], 0.0);
    EXPECT_EQ(q2[1], 0.0);
    EXPECT_EQ(q2[2], -1.0);
    /* the initialization copy works in its own record */
    const double* init_q1 = m.qel()->dae_init_block_residuals[3]->Q1;
    // Still zero after the simulation block has run, so the two copies share no work array. Once
    // the initialization block runs on the same inputs, it arrives at the same -0.5.
    EXPECT_EQ(init_q1[0], 0.0);
    dae_init_block_3(m.qel(), nullptr, &jac, QEL_BLOCK_MODE_JACOBIAN);
    EXPECT_EQ(init_q1[2], -0.5);
}

// The factors are exact in binary and add up to 7.75, so the comparison needs no tolerance. The
// references answered for the solved reals are plain entry numbers, without the type bits that
// booleans carry.
TEST(LinearBlock3, JacobianIsTheSumOfTheChainFactors) {
    Zolmar5Model m;
    m.at(9920) = 1.5;
    m.at(9861) = 2.5;
    m.at(9743) = -0.25;
    m.at(9802) = 4.0;
    double jac = 0;
    dae_block_3(m.qel(), nullptr, &jac, QEL_BLOCK_MODE_JACOBIAN);
    EXPECT_EQ(jac, 1.5 + 2.5 + -0.25 + 4.0);
    double refs[8] = {0};
    dae_block_3(m.qel(), refs, nullptr, QEL_BLOCK_MODE_SOLVED_REAL_VALUE_REFERENCE);
    const double expected[8] = {32190, 32249, 32100, 32159, 31922, 31982, 32012, 32071};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(refs[k], expected[k]) << k;
    EXPECT_EQ(m.qel()->dae_init_block_residuals[1]->Q2[1], 0.0); /* twin untouched */
}

TEST(LinearBlock4, WritesItsTwoByTwoJacobianColumnByColumn) {
    // Three different primes make each product recognizable: -6 is -(2 * 3) and 15 is 3 * 5. The
    // array starts at 9 so that an entry left unwritten would show.
    Zolmar5Model m;
    m.at(34437) = 2.0; /* p */
    m.at(34438) = 3.0; /* q */
    m.at(34439) = 5.0; /* s */
    double jac[4] = {9, 9, 9, 9};
    dae_block_4(m.qel(), nullptr, jac, QEL_BLOCK_MODE_JACOBIAN);
    EXPECT_EQ(jac[0], -5.0);
    EXPECT_EQ(jac[1], -2.0);
    EXPECT_EQ(jac[2], -6.0);
    EXPECT_EQ(jac[3], 15.0);
    double refs[2] = {-1, -1};
    dae_block_4(m.qel(), refs, nullptr, QEL_BLOCK_MODE_SOLVED_REAL_VALUE_REFERENCE);
    // This block does not answer the request for solved reals, so the -1 stays. The iteration
    // variables come back in the block's own order, with 34245 before 34244.
    EXPECT_EQ(refs[0], -1.0);
    dae_block_4(m.qel(), refs, nullptr, QEL_BLOCK_MODE_VALUE_REFERENCE);
    EXPECT_EQ(refs[0], 34245.0);
    EXPECT_EQ(refs[1], 34244.0);
}

/* With the discrete bit the block keeps the iteration variable that the
 * vector holds and recomputes its torn variables from it. */
TEST(LinearBlock24, DiscreteEvaluationDoesNotReadX) {
    Zolmar5Model m;
    m.at(9808) = 2.0;
    m.at(9806) = 1.0;
    m.at(9803) = 3.0;
    m.at(9804) = 0.5;
    m.at(32015) = 4.0;
    // x is a decoy: if it were read, entry 32015 would become 100. From the stored 4 the chain
    // gives 2 - 4 = -2, then 1 + 2 = 3, then 3 * 3 = 9, and the residual is 4 * 0.5 + 9 = 11.
    double x = 100.0, r = 0;
    dae_block_24(m.qel(), &x, &r, QEL_BLOCK_MODE_RESIDUAL | QEL_BLOCK_MODE_DISCRETE);
    EXPECT_EQ(m.at(32015), 4.0);
    EXPECT_EQ(m.at(32018), 2.0 - 4.0);
    EXPECT_EQ(m.at(32014), 1.0 - (2.0 - 4.0));
    EXPECT_EQ(m.at(32013), (1.0 - (2.0 - 4.0)) * 3.0);
    EXPECT_EQ(r, 4.0 * 0.5 + 9.0);
}

}  // namespace
