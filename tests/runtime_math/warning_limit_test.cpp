/*
 * Checks how domain warnings are cut off once a configured number has been logged. The
 * parameterized test provokes a mix of division and square root problems, then counts the matching
 * lines in the instance's captured log. The last test calls the gate function directly and watches
 * its return value and the counter in the runtime instance. Each test starts from its own
 * instance, so counts do not carry over between cases.
 */
#include <gtest/gtest.h>

#include <string>

#include "bare_instance.h"
#include "qel_math.h"

namespace {

// Compared as one unbroken string, so a change to the runtime's wording, spacing or quotes has to
// be repeated here.
const char kNotice[] =
    "Reached the maximum number of warnings from the mathematical domain checks, no more will "
    "be logged. Use the option 'mathematical_domain_warnings_limit' to change the number of "
    "logged warnings.";

// Counts lines, not occurrences: a line holding the needle twice still adds one.
int count_lines_with(const qel_test::BareInstance& instance, const std::string& needle) {
    int n = 0;
    for (const qel_test::LogLine& line : instance.lines()) {
        if (line.text.find(needle) != std::string::npos) ++n;
    }
    return n;
}

struct LimitCase {
    // A negative limit means unlimited logging. With 0 the first problem already produces the
    // notice and no warning.
    int limit;
    int problems;
    int expected_warnings;
    int expected_notices;
};

class WarningLimit : public ::testing::TestWithParam<LimitCase> {};

/* Exactly `limit` warnings, then the notice once, then silence. Every kind
 * of domain problem counts against the same limit. */
TEST_P(WarningLimit, LogsUpToTheLimitThenTheNoticeOnce) {
    const LimitCase c = GetParam();
    qel_test::BareInstance instance;
    instance.qel()->options.mathematical_domain_warnings_limit = c.limit;

    for (int i = 0; i < c.problems; ++i) {
        // Rotates through three kinds of problem, so a separate counter per kind would let too
        // many warnings through: six problems are two of each kind, yet limit 2 must still stop
        // after two in total.
        switch (i % 3) {
            case 0: qel_divide_equation(instance.qel(), 1.0, 0.0, "x / y"); break;
            case 1: qel_sqrt_equation(instance.qel(), -2.0, "sqrt(x)"); break;
            default: qel_divide_hold_equation(instance.qel(), 0.0, 0.0, "x / y", 1.0); break;
        }
    }
    int warnings = count_lines_with(instance, "<DivideByZero") +
                   count_lines_with(instance, "<RangeError") +
                   count_lines_with(instance, "<ZeroDividedByZero");
    EXPECT_EQ(warnings, c.expected_warnings) << instance.text();
    EXPECT_EQ(count_lines_with(instance, "<LimitDomainWarnings"), c.expected_notices)
        << instance.text();
    if (c.expected_notices == 1) {
        EXPECT_NE(instance.text().find(kNotice), std::string::npos) << instance.text();
    }
}

// For limit 2 and six problems, the first two are logged, the third writes the notice and the last
// three add nothing. Limit 2 with two problems shows that reaching the limit exactly does not yet
// write the notice.
INSTANTIATE_TEST_SUITE_P(Limits, WarningLimit,
                         ::testing::Values(LimitCase{2, 1, 1, 0}, LimitCase{2, 2, 2, 0},
                                           LimitCase{2, 3, 2, 1}, LimitCase{2, 6, 2, 1},
                                           LimitCase{0, 4, 0, 1}, LimitCase{-1, 7, 7, 0}),
                         /* Named by limit and problems: Limit2Problems1, ..., LimitMinus1Problems7. */
                         [](const ::testing::TestParamInfo<LimitCase>& info) {
                             // GoogleTest parameter names may not contain a minus sign, so a
                             // negative limit is spelled out.
                             const int limit = info.param.limit;
                             return (limit < 0 ? "LimitMinus" + std::to_string(-limit)
                                               : "Limit" + std::to_string(limit)) +
                                    "Problems" + std::to_string(info.param.problems);
                         });

TEST(WarningLimitGate, CountStopsGrowingOnceTheNoticeIsWritten) {
    qel_test::BareInstance instance;
    qel_t* qel = instance.qel();
    qel->options.mathematical_domain_warnings_limit = 1;
    // The first call uses up the limit and the count becomes 1. The second is refused and raises
    // it to 2, past the limit, which marks the notice as written; the third leaves it at 2.
    EXPECT_EQ(qel_should_print_math_warnings(qel), 1);
    EXPECT_EQ(qel_should_print_math_warnings(qel), 0);
    EXPECT_EQ(qel_should_print_math_warnings(qel), 0);
    EXPECT_EQ(qel->nbr_math_warnings_logged, 2);

    qel->options.mathematical_domain_warnings_limit = -1;
    // Starts again from 0 to show that an unlimited instance permits the warning without counting
    // it.
    qel->nbr_math_warnings_logged = 0;
    EXPECT_EQ(qel_should_print_math_warnings(qel), 1);
    EXPECT_EQ(qel->nbr_math_warnings_logged, 0);
}

}  // namespace
