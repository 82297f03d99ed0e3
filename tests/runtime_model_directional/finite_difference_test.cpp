/* Finite-difference directional derivatives of a function given through
 * callbacks: increments, bounds, the retry from the other side, and every
 * failing step's report. */
#include <gtest/gtest.h>

#include <math.h>

#include <vector>

#include "bare_instance.h"
#include "qel_directional_derivatives.h"

namespace qel_test {
namespace {

/* A function of the test with its attributes and what happened to it. */
struct Function {
    // Its return value is handed on unchanged by evaluate, with 0 for success, so a test can
    // choose the failure code.
    int (*body)(const double* in, double* out) = nullptr;
    std::vector<double> upper, lower, nominal, output_nominal;
    // The default -1 matches no attribute, so every retrieval succeeds.
    int fail_attribute = -1; /* 0 max, 1 min, 2 input nominal, 3 output nominal */
    int calls = 0;
    // Tracks only in[0]. Starting at minus infinity lets the first evaluation set it.
    double largest_input = -INFINITY;
};

// Copies the whole source, so each attribute vector must keep the length given at set-up: n for
// inputs, m for outputs. A chosen failure returns -3 before anything is written.
int attribute(void* args, double* values, int which, const std::vector<double>& source) {
    Function* f = static_cast<Function*>(args);
    if (f->fail_attribute == which) return -3;
    std::copy(source.begin(), source.end(), values);
    return 0;
}
int upper_of(void* args, double* v) { return attribute(args, v, 0, static_cast<Function*>(args)->upper); }
int lower_of(void* args, double* v) { return attribute(args, v, 1, static_cast<Function*>(args)->lower); }
int nominal_of(void* args, double* v) {
    return attribute(args, v, 2, static_cast<Function*>(args)->nominal);
}
int output_nominal_of(void* args, double* v) {
    return attribute(args, v, 3, static_cast<Function*>(args)->output_nominal);
}
// Counts the call and notes the input before running the body, so failed evaluations are recorded
// too.
int evaluate(qel_t*, void* args, double* in, double* out) {
    Function* f = static_cast<Function*>(args);
    ++f->calls;
    if (in[0] > f->largest_input) f->largest_input = in[0];
    return f->body(in, out);
}

/* A set-up of n inputs and m outputs around the function. */
struct FunctionSetup {
    Function f;
    qel_directional_derivative_callbacks_t* dd;
    // The wide bounds leave room on both sides of ordinary inputs; tests narrow them afterwards.
    // The record created here is freed by the destructor, so a set-up must not be copied.
    FunctionSetup(int n, int m, int (*body)(const double*, double*)) {
        f.body = body;
        f.upper.assign(n, 1e10);
        f.lower.assign(n, -1e10);
        f.nominal.assign(n, 1.0);
        f.output_nominal.assign(m, 1.0);
        dd = qel_create_directional_derivative_callbacks(n, m);
        qel_init_directional_derivative_callbacks(dd, upper_of, lower_of, nominal_of,
                                                  output_nominal_of, evaluate, "test_function");
    }
    ~FunctionSetup() { qel_free_directional_derivative_callbacks(dd); }
    // The address of f reaches every callback as args, which is how they find this test's data and
    // counters.
    int run(BareInstance& instance) { return qel_evaluate_directional_derivative(instance.qel(), dd, &f); }
};

int square(const double* in, double* out) {
    out[0] = in[0] * in[0];
    return 0;
}

// The step h expected for an input of 3, about 4.47e-8. The one-sided quotient of a square is not
// exactly 6: ((3 + h)^2 - 9) / h = 6 + h.
const double kIncrementOf3 = 3.0 * 1.4901161193847656e-08;

TEST(FiniteDirectionalDerivative, SquareAtThreeGivesSix) {
    BareInstance instance;
    FunctionSetup s(1, 1, square);
    s.dd->input[0] = 3.0;
    s.dd->d_input[0] = 1.0;
    ASSERT_EQ(s.run(instance), 0);
    EXPECT_NEAR(s.dd->d_output[0], 6.0 + kIncrementOf3, 1e-7);
    // The perturbation must leave no trace: output holds the value at the original point, and
    // input is back at exactly 3.
    EXPECT_EQ(s.dd->output[0], 9.0);
    EXPECT_EQ(s.dd->input[0], 3.0);
}

TEST(FiniteDirectionalDerivative, InputAtItsUpperBoundIsPerturbedDownward) {
    BareInstance instance;
    FunctionSetup s(1, 1, square);
    // With no room above 3 the step goes to 3 - h, so the quotient is 6 - h, and the direction 2
    // doubles it.
    s.f.upper = {3.0};
    s.dd->input[0] = 3.0;
    s.dd->d_input[0] = 2.0;
    ASSERT_EQ(s.run(instance), 0);
    EXPECT_NEAR(s.dd->d_output[0], 2.0 * (6.0 - kIncrementOf3), 1e-6);
    // Checks every evaluation, since a body may be undefined beyond its bound.
    EXPECT_LE(s.f.largest_input, 3.0);
}

TEST(FiniteDirectionalDerivative, NegativeInputAtItsLowerBoundIsPerturbedUpward) {
    BareInstance instance;
    FunctionSetup s(1, 1, square);
    s.f.lower = {-3.0};
    s.dd->input[0] = -3.0;
    s.dd->d_input[0] = 1.0;
    ASSERT_EQ(s.run(instance), 0);
    // Stepping up from -3 gives ((-3 + h)^2 - 9) / h = -6 + h.
    EXPECT_NEAR(s.dd->d_output[0], -6.0 + kIncrementOf3, 1e-6);
}

TEST(FiniteDirectionalDerivative, NoRoomBetweenTheBoundsIsReported) {
    BareInstance instance;
    FunctionSetup s(1, 1, square);
    s.f.upper = {3.0};
    // Equal bounds rule out a step either way, so the run must fail with -1 and leave the input as
    // it was.
    s.f.lower = {3.0};
    s.dd->input[0] = 3.0;
    s.dd->d_input[0] = 1.0;
    EXPECT_EQ(s.run(instance), -1);
    EXPECT_TRUE(instance.contains("Cannot perturb")) << instance.text();
    EXPECT_TRUE(instance.contains("test_function"));
    EXPECT_EQ(s.dd->input[0], 3.0);
}

int linear_failing_above_three(const double* in, double* out) {
    // Succeeds at exactly 3 and fails at 3 + h. The bounds allow that step, so only the failed
    // call can trigger the retry at 3 - h.
    if (in[0] > 3.0) return 1;
    out[0] = 2.0 * in[0];
    return 0;
}

TEST(FiniteDirectionalDerivative, FailedUpwardStepIsRetriedDownward) {
    BareInstance instance;
    FunctionSetup s(1, 1, linear_failing_above_three);
    s.dd->input[0] = 3.0;
    s.dd->d_input[0] = 1.0;
    ASSERT_EQ(s.run(instance), 0);
    EXPECT_NEAR(s.dd->d_output[0], 2.0, 1e-7);
    EXPECT_TRUE(instance.contains("Trying other direction"));
}

int product_and_sum(const double* in, double* out) {
    out[0] = in[0] * in[1];
    out[1] = in[0] + in[1] + in[2];
    return 0;
}

TEST(FiniteDirectionalDerivative, InputsWithoutDirectionCostNoEvaluation) {
    BareInstance instance;
    FunctionSetup s(3, 2, product_and_sum);
    const double x[3] = {2.0, 5.0, 7.0};
    // Only the first input has a direction, so the results are its partial derivatives alone:
    // in[1] = 5 for the product and 1 for the sum.
    const double d[3] = {1.0, 0.0, 0.0};
    std::copy(x, x + 3, s.dd->input);
    std::copy(d, d + 3, s.dd->d_input);
    ASSERT_EQ(s.run(instance), 0);
    EXPECT_EQ(s.f.calls, 3); /* the value, one perturbation, the final value */
    EXPECT_NEAR(s.dd->d_output[0], 5.0, 1e-6);
    EXPECT_NEAR(s.dd->d_output[1], 1.0, 1e-6);

    const double d2[3] = {1.0, 2.0, NAN};
    std::copy(d2, d2 + 3, s.dd->d_input);
    // Calls accumulate across runs. Reset here, the second run gives 5: the value, three
    // perturbations and the final value.
    s.f.calls = 0;
    ASSERT_EQ(s.run(instance), 0);
    /* A direction that is not a number is not 0: that input is perturbed. */
    EXPECT_EQ(s.f.calls, 5);
    EXPECT_TRUE(isnan(s.dd->d_output[1]));
}

int not_a_number_when_perturbed(const double* in, double* out) {
    // Finite only at exactly 1.0, so the first evaluation passes and the perturbed one yields the
    // NaN, although the body reports success.
    out[0] = in[0] == 1.0 ? 1.0 : NAN;
    return 0;
}
int always_fails(const double*, double*) { return -2; }

TEST(FiniteDirectionalDerivative, EachFailingStepIsReportedWithItsResult) {
    struct Case {
        int fail_attribute;
        int (*body)(const double*, double*);
        double input;
        int result;
        const char* message;
    };
    // -3 and -2 come from the callbacks and must be passed through unchanged; -1 is the
    // evaluator's own result for an illegal input or output. The different codes show which step
    // stopped the run.
    const Case cases[] = {
        {0, square, 1.0, -3, "Could not retrieve max values for inputs"},
        {1, square, 1.0, -3, "Could not retrieve min values for inputs"},
        {2, square, 1.0, -3, "Could not retrieve nominal values for inputs"},
        {3, square, 1.0, -3, "Could not retrieve nominal values for outputs"},
        {-1, always_fails, 1.0, -2, "Could not evaluate callback function for inputs given"},
        {-1, square, NAN, -1, "Cannot evaluate directional derivatives with illegal input"},
        {-1, not_a_number_when_perturbed, 1.0, -1, "Illegal output from"},
    };
    for (const Case& c : cases) {
        BareInstance instance;
        FunctionSetup s(1, 1, c.body);
        s.f.fail_attribute = c.fail_attribute;
        s.dd->input[0] = c.input;
        s.dd->d_input[0] = 1.0;
        EXPECT_EQ(s.run(instance), c.result) << c.message;
        EXPECT_TRUE(instance.contains(c.message)) << c.message << "\n" << instance.text();
        EXPECT_TRUE(instance.contains("<function_finite_dir_der") ||
                    instance.contains("function_finite_dir_der"))
            << c.message;
    }
}

}  // namespace
}  // namespace qel_test
