/* What the Newton block solver reports: flag names, the letters of the
 * progress table, its lines, KINSOL's error messages by category, the
 * condition of the scaled Jacobian and the failure listing of a large
 * block. */
#include <gtest/gtest.h>

#include <math.h>

#include <ostream>
#include <string>
#include <vector>

#include "kinsol_test_support.h"

namespace qel_test {
namespace {

// The values sit on both sides of each end of the known range: 2 and -15 still have names, while 3
// and -16 next to them give "UNKNOWN". 99 is positive but stands apart from the run 0 to 2.
TEST(KinsolLog, NamesKinsolFlags) {
    EXPECT_STREQ(qel_kinsol_flag_to_name(0), "KIN_SUCCESS");
    EXPECT_STREQ(qel_kinsol_flag_to_name(1), "KIN_INITIAL_GUESS_OK");
    EXPECT_STREQ(qel_kinsol_flag_to_name(2), "KIN_STEP_LT_STPTOL");
    EXPECT_STREQ(qel_kinsol_flag_to_name(99), "KIN_WARNING");
    EXPECT_STREQ(qel_kinsol_flag_to_name(-5), "KIN_LINESEARCH_NONCONV");
    EXPECT_STREQ(qel_kinsol_flag_to_name(-8), "KIN_LINESEARCH_BCFAIL");
    EXPECT_STREQ(qel_kinsol_flag_to_name(-15), "KIN_REPTD_SYSFUNC_ERR");
    EXPECT_STREQ(qel_kinsol_flag_to_name(-16), "UNKNOWN");
    EXPECT_STREQ(qel_kinsol_flag_to_name(3), "UNKNOWN");
}

// The two equations meet at x0 = x1 = sqrt(2). From (1, 1) the residual is (-2, 0) and a full
// Newton step leads to (1.5, 1.5), so a start there needs several iterations.
void circle(const double* x, const double*, double* r) {
    r[0] = x[0] * x[0] + x[1] * x[1] - 4;
    r[1] = x[0] - x[1];
}

// Fields not set here keep the defaults of NonlinearBlock. Tests that need bounds or a derivative
// must add them before they pass the block's address to add_nonlinear.
NonlinearBlock make(int n, ResidualFn residual) {
    NonlinearBlock block;
    block.n = n;
    block.residual = residual;
    return block;
}

TEST(KinsolLog, LetterLogKeepsSevenLettersAndMarksTheRest) {
    BlockInstance instance(3);
    NonlinearBlock block = make(2, circle);
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "circle"), 0);
    qel_kinsol_solver_t* s = kinsol_of(instance, 0);
    // Nine letters go in. The first seven are kept, the eighth turns the last place into '?', and
    // the ninth must leave the text unchanged.
    for (const char* letter = "abcdefghi"; *letter != '\0'; letter++) {
        qel_kinsol_append_event(s, *letter);
    }
    EXPECT_STREQ(s->char_log, "abcdefg?");
}

/* Length of a progress message without the bound columns. */
const size_t kResidualOnlyLength = 4 + 4 + 11 + 1 + 11 + 1 + 4;

void to_two(const double* x, const double*, double* r) { r[0] = x[0] - 2; }

TEST(KinsolLog, InitialGuessThatSolvesTheBlockWritesOneLineForIterationOne) {
    BlockInstance instance(4);
    NonlinearBlock block = make(1, to_two);
    // The start is the root itself, so the residual is exactly 2 - 2 = 0 and no step is taken.
    instance.z()[kIv] = 2;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "two"), 0);
    ASSERT_EQ(instance.solve(0), 0);

    /* One run with the initial scaling and one rescaled: one line each. */
    std::vector<std::string> progress = progress_messages(instance);
    ASSERT_EQ(progress.size(), 2u);
    for (const std::string& line : progress) {
        EXPECT_EQ(line.substr(0, 4), "   1");
        // Without a step there are no bound columns to print, so the message is exactly 36
        // characters long.
        EXPECT_EQ(line.size(), kResidualOnlyLength) << line;
    }
    EXPECT_TRUE(instance.has("KinsolInfo", "KINSolInit"));
    // The reported exit flag is KIN_SUCCESS, even though KINSOL has a separate flag, 1, for an
    // initial guess that already solves the system.
    EXPECT_NE(instance.text().find("Newton solver finished with <value name=\"kinsol_exit_flag\">"
                                   "KIN_SUCCESS"),
              std::string::npos);
}

TEST(KinsolLog, ProgressTableHasALinePerIterationAndAClosingResidualLine) {
    BlockInstance instance(4);
    NonlinearBlock block = make(2, circle);
    instance.z()[kIv] = instance.z()[kIv + 1] = 1;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "circle"), 0);
    ASSERT_EQ(instance.solve(0), 0);

    std::vector<std::string> progress = progress_messages(instance);
    ASSERT_GE(progress.size(), 3u);
    /* The first run: iterations 1, 2, ... with bound columns, then the
     * residual at the solution as the line after the last iteration. */
    size_t k = 0;
    // k counts lines from 0 and iteration counts from 1, so both advance together. The loop ends
    // at the first line of only 36 characters, the closing one.
    int iteration = 1;
    while (progress[k].size() > kResidualOnlyLength) {
        EXPECT_EQ(atoi(progress[k].substr(0, 4).c_str()), iteration) << progress[k];
        k++;
        iteration++;
    }
    // The closing line carries the next number: after iterations 1, 2 and 3 it would show 4.
    EXPECT_EQ(atoi(progress[k].substr(0, 4).c_str()), iteration);
    /* The first line shows the Jacobian of the set-up and the scaling. */
    EXPECT_EQ(progress[0].substr(4, 4), "Js  ");
    EXPECT_NE(lines_with(instance, "Progress")[0].find("isheader"), std::string::npos);
}

/* ---- KINSOL's error messages ---- */

struct ErrorCase {
    const char* name;
    int code;
    int first_solve;
    int brent;
    int expected; /* category, or -1 for nothing logged */
};

// GoogleTest finds this overload through the namespace of ErrorCase, so it must stay beside the
// type. Failures then show the case name instead of raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class KinsolErrorHandler : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(KinsolErrorHandler, LogsByCodeAndSolve) {
    const ErrorCase& c = GetParam();
    BlockInstance instance(3);
    instance.options()->use_Brent_in_1d_flag = c.brent;
    NonlinearBlock block = make(1, to_two);
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "two"), 0);
    qel_block_solver_t* bs = solver_of(instance, 0);
    // The handler is called directly, with no solve before it, so the flag that tells the first
    // solve from later ones is set by hand.
    bs->init = c.first_solve;
    // KINSOL's handler type takes the message as a non-const char pointer, which a string literal
    // can't be passed to; hence the local array.
    char message[] = "what KINSOL says";
    kin_err(c.code, "KINSOL", "KINSol", message, bs);
    EXPECT_EQ(category_of(instance, "KinsolError"), c.expected);
    // Cases that expect -1 stop here, because there is no message whose text could be checked.
    if (c.expected >= 0) {
        EXPECT_TRUE(instance.has("KinsolError", "Error occured in"));
        EXPECT_NE(instance.text().find("what KINSOL says"), std::string::npos);
    }
}

// Code -6 appears three times to isolate what decides the outcome: an error in the first solve, a
// warning in a later one, and nothing when the Brent option is on.
INSTANTIATE_TEST_SUITE_P(
    Codes, KinsolErrorHandler,
    ::testing::Values(ErrorCase{"WarningInALaterSolve", 1, 0, 0, logWarning},
                      ErrorCase{"FailureInTheFirstSolve", -6, 1, 0, logError},
                      ErrorCase{"FailureInALaterSolve", -6, 0, 0, logWarning},
                      /* Line-search failures have their own report. */
                      ErrorCase{"LineSearchFailure", -5, 1, 0, -1},
                      ErrorCase{"BetaConditionFailure", -8, 1, 0, -1},
                      ErrorCase{"BlockOfTheBrentSolver", -6, 1, 1, -1}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

/* ---- condition of the scaled Jacobian ---- */

/* Jacobians given exactly, through directional derivatives. */
void circle_derivative(const double* x, const double*, double* J) {
    // Entries are stored column by column: J[0] and J[1] are the derivatives of both residuals by
    // x0. At (1.5, 1.5) the columns are (3, 1) and (3, -1), with determinant -6.
    J[0] = 2 * x[0];
    J[1] = 1;
    J[2] = 2 * x[1];
    J[3] = -1;
}
// The rows differ only by 1e-11 in one coefficient. The determinant is therefore about 1e-11 and
// the 1-norm condition about 4e11, and since both rows have the same size, row scaling can't
// improve it.
void nearly_repeated(const double* x, const double*, double* r) {
    r[0] = x[0] + x[1] - 2;
    r[1] = x[0] + (1 + 1e-11) * x[1] - 2;
}
// A difference quotient with a step near 1e-8 would carry rounding errors of about 1e-8 and drown
// the 1e-11 that this case depends on.
void nearly_repeated_derivative(const double*, const double*, double* J) {
    J[0] = 1;
    J[1] = 1;
    J[2] = 1;
    J[3] = 1 + 1e-11;
}
void repeated(const double* x, const double*, double* r) {
    r[0] = x[0] + x[1] - 2;
    r[1] = 2 * (x[0] + x[1] - 2);
}
// Both columns are (1, 2), so the determinant 1 * 2 - 1 * 2 is exactly zero, and scaling the rows
// leaves the rank at one.
void repeated_derivative(const double*, const double*, double* J) {
    J[0] = 1;
    J[1] = 2;
    J[2] = 1;
    J[3] = 2;
}

struct ConditionCase {
    const char* name;
    ResidualFn residual;
    DerivativeFn derivative;
    const char* node;
    const char* fragment;
};

void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.name; }

class KinsolConditionReport : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(KinsolConditionReport, JudgesTheScaledJacobian) {
    const ConditionCase& c = GetParam();
    BlockInstance instance(4);
    instance.options()->check_jac_cond_flag = 1;
    NonlinearBlock block = make(2, c.residual);
    block.derivative = c.derivative;
    // None of the blocks is solved at (1.5, 1.5): the first residual is 0.5 for the circle and 1
    // for the other two.
    instance.z()[kIv] = instance.z()[kIv + 1] = 1.5;
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "block", kWithDirectionalDerivative), 0);
    // The return value is ignored because only the report on the Jacobian matters here; a singular
    // block may or may not be solved.
    instance.solve(0);
    EXPECT_TRUE(instance.has(c.node, c.fragment)) << instance.text();
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, KinsolConditionReport,
    ::testing::Values(ConditionCase{"WellConditioned", circle, circle_derivative,
                                    "JacobianCondition", "JacobianInverseConditionEstimate"},
                      ConditionCase{"NearlySingular", nearly_repeated, nearly_repeated_derivative,
                                    "IllConditionedJacobian", "Solver may fail to converge"},
                      ConditionCase{"Singular", repeated, repeated_derivative, "SingularJacobian",
                                    "when checking condition number"}),
    [](const ::testing::TestParamInfo<ConditionCase>& info) { return std::string(info.param.name); });

/* ---- failure listing ---- */

/* x_i = i + 2 with every x_i held in [0, 1]: all eleven residuals stay,
 * residual 0 the smallest. */
void eleven(const double* x, const double*, double* r) {
    // With x[i] in [0, 1] the size of residual i lies between i + 1 and i + 2. With all variables
    // at 1 the sizes run from 1 to 11, which fixes the expected order.
    for (int i = 0; i < 11; i++) r[i] = x[i] - (i + 2);
}

TEST(KinsolLog, FailureListingOfALargeBlockShowsTheTenLargestResiduals) {
    BlockInstance instance(3);
    NonlinearBlock block = make(11, eleven);
    block.min = std::vector<double>(11, 0);
    block.max = std::vector<double>(11, 1);
    ASSERT_EQ(add_nonlinear(instance, 0, &block, "eleven"), 0);
    // The roots 2 to 12 all lie above the upper bound 1, so no permitted point solves the block
    // and the solve has to fail.
    EXPECT_NE(instance.solve(0), 0);

    std::string text = instance.text();
    EXPECT_NE(text.find("Suppressing output due to large amount of residual equations, "
                        "displaying 10 out of 11 (residuals with the largest absolute value)"),
              std::string::npos)
        << text;
    /* Largest first; the smallest, residual 0, is left out. */
    size_t residuals = text.find("Residuals:");
    // This must stop the test, since substr below throws when its start is npos.
    ASSERT_NE(residuals, std::string::npos);
    size_t variables = text.find("Iteration variables:", residuals);
    std::string listed = text.substr(residuals, variables - residuals);
    EXPECT_LT(listed.find("10: "), listed.find("9: "));
    // The line break and padding are part of the pattern because a bare "0: " would also match
    // inside "10: ".
    EXPECT_EQ(listed.find("\n  0: "), std::string::npos) << listed;
    // The variables are cut out separately, up to the iteration count, to show that they follow
    // the same selection as the residuals: 10 is listed and 0 is not.
    std::string named = text.substr(variables, text.find("Number of iterations", variables) - variables);
    EXPECT_NE(named.find("10: value="), std::string::npos);
    EXPECT_EQ(named.find("\n  0: value="), std::string::npos) << named;
    /* The active bounds that stopped the step. */
    EXPECT_NE(text.find("Possible reason: Boundary conditions"), std::string::npos);
    // Each root lies above its variable's range, so the steps push upwards and it is the maxima
    // that become active.
    EXPECT_NE(text.find("<vector name=\"variables_at_max\">"), std::string::npos);
}

}  // namespace
}  // namespace qel_test
