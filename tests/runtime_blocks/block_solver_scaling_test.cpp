/* Residual scaling factors from the Jacobian and the residual nominals,
 * the scaled maximum norm, and the illegal-value checks with their
 * reports. */
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "block_test_support.h"

namespace qel_test {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// A scaling mode, the Jacobian and nominals fed to it, and the factors and log node expected in
// return.
struct ScalingCase {
    const char* name;
    int mode;
    std::vector<double> J; /* 2x2, column-major */
    std::vector<double> heuristic_nominal;
    // The nominals given by the model; an entry of 0 means that none is given for that equation.
    std::vector<double> equation_nominal;
    std::vector<double> expected_factors;
    const char* expected_node;
    const char* expected_fragment;
};

void PrintTo(const ScalingCase& c, std::ostream* os) { *os << c.name; }

class ResidualScaling : public ::testing::TestWithParam<ScalingCase> {};

/* Two iteration variables with nominal 1 at x = 1, so the column scaling
 * leaves J as it is. */
TEST_P(ResidualScaling, ComputesFactorsFromJacobianAndNominals) {
    const ScalingCase& c = GetParam();
    BlockInstance instance;
    // Chosen before the block is added and solved, so that registration and set-up already run
    // with this mode.
    instance.options()->residual_equation_scaling_mode =
        (qel_block_solver_residual_scaling_mode_t)c.mode;
    TestBlock block;
    block.n = 2;
    block.A = {1, 0, 0, 1};
    block.b = {1, 1};
    block.heuristic_nominal = c.heuristic_nominal;
    block.equation_nominal = c.equation_nominal;
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    ASSERT_EQ(instance.solve(0), 0); /* reads the residual nominals */

    qel_block_solver_t* bs = instance.block(0)->block_solver;
    // Overwrites the Jacobian left by the solve, so the factors below depend on the case and not
    // on the block's identity matrix.
    for (int k = 0; k < 4; k++) SM_DATA_D(bs->J)[k] = c.J[k];
    // Computes the factors afresh from the planted Jacobian and the nominals read during the
    // solve.
    qel_update_f_scale(bs);
    double* factors = qel_solver_get_f_scales(bs);
    EXPECT_DOUBLE_EQ(factors[0], c.expected_factors[0]);
    EXPECT_DOUBLE_EQ(factors[1], c.expected_factors[1]);
    // Cases that name no node make no claim about the log.
    if (*c.expected_node != '\0') {
        EXPECT_TRUE(instance.has(c.expected_node, c.expected_fragment)) << instance.text();
    }
}

// A factor is the reciprocal of the row's largest entry, held between 1e-10 and 1e10. A row
// maximum of 1e-12 would give 1e12 and is cut to 1e10; one of 1e12 is raised to 1e-10 in mode 4,
// while mode 5 with a heuristic nominal of 1e3 lets 1e-12 stand. The manual mode ignores the
// Jacobian: nominal 4 gives 0.25, and a missing one gives 1. The hybrid mode takes 1/2 from the
// model nominal and 1/8 from the Jacobian row.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResidualScaling,
    ::testing::Values(
        ScalingCase{"TinyRowGetsMaximumFactor", 1, {1e-12, 0, 0, 2}, {}, {}, {1e10, 0.5},
                    "MaxScalingUsed", "Poor scaling in"},
        /* The heuristic nominal is a size; its reciprocal is the factor. */
        ScalingCase{"ZeroRowUsesReciprocalHeuristicNominal", 1, {0, 0, 0, 2}, {4, 1}, {},
                    {0.25, 0.5}, "JacobianZeroRow", "are all equal 0"},
        ScalingCase{"HugeRowGetsMinimumFactor", 4, {1e12, 0, 0, 1}, {1, 1}, {}, {1e-10, 1},
                    "MinScalingUsed", "Poor scaling in"},
        ScalingCase{"HugeRowAllowedByLargeHeuristicNominal", 5, {1e12, 0, 0, 1}, {1e3, 1}, {},
                    {1e-12, 1}, "MinScalingExceeded", "but will allow it based on structure"},
        ScalingCase{"ManualUsesReciprocalModelNominals", 2, {5, 0, 0, 5}, {}, {4, 0}, {0.25, 1},
                    "", ""},
        ScalingCase{"ManualClampsTinyModelNominal", 2, {5, 0, 0, 5}, {}, {1e-20, 1}, {1e10, 1},
                    "MaxScalingUsed", "since specified residual nominal is too small"},
        ScalingCase{"HybridTakesModelNominalWhereGiven", 3, {5, 0, 0, 8}, {}, {2, 0}, {0.5, 0.125},
                    "", ""},
        ScalingCase{"NoneKeepsFactors", 0, {5, 0, 0, 8}, {}, {}, {1, 1}, "", ""}),
    [](const ::testing::TestParamInfo<ScalingCase>& info) { return std::string(info.param.name); });

TEST(ResidualScaling, LogsEffectiveNominalsAtLevelFive) {
    BlockInstance instance(5);
    TestBlock block;
    block.n = 2;
    block.A = {1, 0, 0, 1};
    block.b = {1, 1};
    ASSERT_EQ(instance.add(0, &block, "blk"), 0);
    ASSERT_EQ(instance.solve(0), 0);
    qel_block_solver_t* bs = instance.block(0)->block_solver;
    // Row maxima 4 and 2, hence factors 0.25 and 0.5.
    double J[4] = {4, 0, 0, 2};
    for (int k = 0; k < 4; k++) SM_DATA_D(bs->J)[k] = J[k];
    // The solve may have logged its own scaling; from here on the lines come from the update
    // alone.
    instance.bare().clear_lines();
    qel_update_f_scale(bs);
    EXPECT_TRUE(instance.has("ResidualScalingUpdated"));
    // The log shows the nominal, the reciprocal of the factor: 4 rather than 0.25.
    EXPECT_TRUE(instance.has("vector name=\"scaling\"", "4.0000000000000000E+00")) << instance.text();
}

// The scaled sizes are 2, 3 and 2, so the norm is 3 although the largest unscaled entry is 6. An
// empty vector has norm 0.
TEST(ScaledVectorNorm, IsTheScaledMaximumNormOnly) {
    double x[3] = {1, -6, 2};
    double s[3] = {2, 0.5, 1};
    double out = -1;
    EXPECT_EQ(qel_scaled_vector_norm(x, s, 3, 0, &out), 0);
    EXPECT_EQ(out, 3);
    EXPECT_EQ(qel_scaled_vector_norm(x, s, 0, 0, &out), 0);
    EXPECT_EQ(out, 0);
    // A marker value: a norm kind that is refused must leave the output alone.
    out = 7;
    EXPECT_EQ(qel_scaled_vector_norm(x, s, 3, 1, &out), -1);
    EXPECT_EQ(out, 7);
}

// Values with the code expected for each: 0 for legal, 1 for not a number, 2 for infinite, 3 for
// too large. The last three fields say which kinds occur.
struct IllegalCase {
    std::vector<double> values;
    std::vector<int> codes;
    int nan, inf, lim;
};

// With nominal 1, a size of 1e31 is too large and 1e29 is accepted. The sign plays no part, as
// -1e31 shows.
TEST(IllegalValues, AreClassifiedAgainstTheirNominals) {
    const IllegalCase cases[] = {
        {{1, 2}, {0, 0}, 0, 0, 0},
        {{kNaN, kInf}, {1, 2}, 1, 1, 0},
        {{-kInf, 1e31}, {2, 3}, 0, 1, 1},
        {{-1e31, 1e29}, {3, 0}, 0, 0, 1},
    };
    for (const IllegalCase& c : cases) {
        double nominal[2] = {1, 1};
        // Starting from -1 shows that legal entries are written as 0 too, and not just skipped.
        int codes[2] = {-1, -1};
        int nan = -1, inf = -1, lim = -1;
        int expected = c.nan || c.inf || c.lim ? -1 : 0;
        // The cast fits the parameter type; the values belong to constant cases, so the function
        // may only read them.
        EXPECT_EQ(qel_check_illegal_values(codes, nominal, const_cast<double*>(c.values.data()), 2,
                                           &nan, &inf, &lim),
                  expected);
        EXPECT_EQ(codes[0], c.codes[0]);
        EXPECT_EQ(codes[1], c.codes[1]);
        EXPECT_EQ(nan, c.nan);
        EXPECT_EQ(inf, c.inf);
        EXPECT_EQ(lim, c.lim);
    }
}

// Gives every report test a solver that has been through its set-up, with an empty log.
class IllegalReports : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so the bodies can use bs_ without
    // a null check.
    void SetUp() override {
        block_.n = 2;
        block_.A = {1, 0, 0, 1};
        block_.b = {1, 1};
        ASSERT_EQ(instance_.add(0, &block_, "blk"), 0);
        // A solve is needed first, since the reports draw on what the set-up reads, such as the
        // value references and residual nominals.
        ASSERT_EQ(instance_.solve(0), 0);
        bs_ = instance_.block(0)->block_solver;
        instance_.bare().clear_lines();
    }
    BlockInstance instance_;
    TestBlock block_;
    qel_block_solver_t* bs_ = nullptr;
};

TEST_F(IllegalReports, TwoIllegalIterationVariablesGiveOneNodeWithTwoVectors) {
    double ivs[2] = {kNaN, kInf};
    // Two different kinds of illegal value in one call, which must share a single node.
    EXPECT_EQ(qel_check_and_log_illegal_iv_input(bs_, ivs, 2), -1);
    EXPECT_EQ(instance_.count("IllegalIterationVariableInput"), 1) << instance_.text();
    // Iteration variables start at index 1 of the vector, so the first and second are reported as
    // references 1 and 2.
    EXPECT_TRUE(instance_.has("vector name=\"NaNIterationVariableIndices\"", "#r1#"));
    EXPECT_TRUE(instance_.has("vector name=\"INFIterationVariableIndices\"", "#r2#"));
    EXPECT_TRUE(instance_.has("vector name=\"illegal_ivs\""));
}

// The iteration variables are legal and one residual is not. This check returns 1 on a finding,
// whereas the one for iteration variables returns -1.
TEST_F(IllegalReports, IllegalResidualsAreReportedAsOutputsOfTheIterationVariables) {
    double f[2] = {1, kNaN};
    double ivs[2] = {0, 0};
    EXPECT_EQ(qel_check_and_log_illegal_residual_output(bs_, f, ivs, bs_->residual_heuristic_nominal, 2),
              1);
    EXPECT_TRUE(instance_.has("IllegalResidualOutput", "The output is illegal in"));
    EXPECT_TRUE(instance_.has("vector name=\"NaNResidualIndices\"", "residual_index"));
    double good[2] = {1, 2};
    EXPECT_EQ(
        qel_check_and_log_illegal_residual_output(bs_, good, ivs, bs_->residual_heuristic_nominal, 2),
        0);
}

TEST_F(IllegalReports, SingleValuesGiveOneLineNodes) {
    // The classification is handed over ready-made, so the code must match the value by hand: 3
    // for the oversized input, and later 1 for the output that is not a number.
    int codes[1] = {3};
    double input = 2e31;
    double output = kNaN;
    qel_log_illegal_input(instance_.qel()->log, codes, 1, 0, 0, 1, &input, "f", 0, nullptr, 5,
                          "function");
    EXPECT_TRUE(instance_.has("IllegalVariableInput", "Absolute value of input too big in"));
    codes[0] = 1;
    qel_log_illegal_output(instance_.qel()->log, codes, 1, 1, &input, &output, 1, 0, 0, "f", 0, 5,
                           "function");
    EXPECT_TRUE(instance_.has("IllegalOutput", "Not a number as output from"));
    // The last argument supplies the name under which the faulty function is logged.
    EXPECT_TRUE(instance_.has("IllegalOutput", "name=\"function\""));
}

}  // namespace
}  // namespace qel_test
