#include <gtest/gtest.h>
#include <math.h>
#include <string.h>

#include <string>

#include "bare_instance.h"
#include "qel_math.h"
#include "qel_try.h"

namespace {

/* One checked operation in its equation form, next to the plain library
 * call it must reproduce bit for bit. One-argument operations ignore y. */
typedef double (*checked_fn)(qel_t*, double, double);
typedef double (*plain_fn)(double, double);

struct DomainCase {
    const char* label;
    checked_fn checked;
    plain_fn plain;
    double x;
    double y;
    const char* category; /* node type of the warning, or null: no warning */
};

/* The references go through a volatile pointer so the compiler cannot fold
 * them with its own (possibly differently rounded) arithmetic. */
double plain_divide(double a, double b) { return a / b; }
double plain_sqrt(double x, double) { return sqrt(x); }
double plain_asin(double x, double) { return asin(x); }
double plain_acos(double x, double) { return acos(x); }
double plain_atan2(double x, double y) { return atan2(x, y); }
double plain_pow(double x, double y) { return pow(x, y); }
double plain_exp(double x, double) { return exp(x); }
double plain_log(double x, double) { return log(x); }
double plain_log10(double x, double) { return log10(x); }
double plain_sinh(double x, double) { return sinh(x); }
double plain_cosh(double x, double) { return cosh(x); }
double plain_tan(double x, double) { return tan(x); }
double plain_sin(double x, double) { return sin(x); }
double plain_cos(double x, double) { return cos(x); }
double plain_atan(double x, double) { return atan(x); }
double plain_tanh(double x, double) { return tanh(x); }

#define CHECKED_1(op) [](qel_t* q, double x, double) { return qel_##op##_equation(q, x, "e"); }
#define CHECKED_2(op) [](qel_t* q, double x, double y) { return qel_##op##_equation(q, x, y, "e"); }

const DomainCase kCases[] = {
    {"divide 1/0", CHECKED_2(divide), plain_divide, 1, 0, "DivideByZero"},
    {"divide -3/0", CHECKED_2(divide), plain_divide, -3, 0, "DivideByZero"},
    {"divide 0/0", CHECKED_2(divide), plain_divide, 0, 0, "DivideByZero"},
    {"divide 1/-0", CHECKED_2(divide), plain_divide, 1, -0.0, "DivideByZero"},
    {"divide 1/3", CHECKED_2(divide), plain_divide, 1, 3, nullptr},
    {"divide NaN/0", CHECKED_2(divide), plain_divide, NAN, 0, "DivideByZero"},
    {"sqrt -1", CHECKED_1(sqrt), plain_sqrt, -1, 0, "RangeError"},
    {"sqrt -0", CHECKED_1(sqrt), plain_sqrt, -0.0, 0, nullptr},
    {"sqrt 2", CHECKED_1(sqrt), plain_sqrt, 2, 0, nullptr},
    {"sqrt NaN", CHECKED_1(sqrt), plain_sqrt, NAN, 0, nullptr},
    {"asin 1.5", CHECKED_1(asin), plain_asin, 1.5, 0, "RangeError"},
    {"asin 1", CHECKED_1(asin), plain_asin, 1, 0, nullptr},
    {"asin NaN", CHECKED_1(asin), plain_asin, NAN, 0, "RangeError"},
    {"acos -1.0000001", CHECKED_1(acos), plain_acos, -1.0000001, 0, "RangeError"},
    {"acos 0.3", CHECKED_1(acos), plain_acos, 0.3, 0, nullptr},
    {"atan2 0,0", CHECKED_2(atan2), plain_atan2, 0, 0, "IllegalAtan2Input"},
    {"atan2 -0,-0", CHECKED_2(atan2), plain_atan2, -0.0, -0.0, "IllegalAtan2Input"},
    {"atan2 1,0", CHECKED_2(atan2), plain_atan2, 1, 0, nullptr},
    {"pow 0,-1", CHECKED_2(pow), plain_pow, 0, -1, "DivideByZero"},
    {"pow -0,-3", CHECKED_2(pow), plain_pow, -0.0, -3, "DivideByZero"},
    {"pow 10,400", CHECKED_2(pow), plain_pow, 10, 400, "RangeError"},
    {"pow -10,401", CHECKED_2(pow), plain_pow, -10, 401, "RangeError"},
    {"pow -8,1/3", CHECKED_2(pow), plain_pow, -8, 1.0 / 3.0, nullptr},
    {"pow -10,1e10", CHECKED_2(pow), plain_pow, -10, 1e10, nullptr},
    {"pow -10,-3e9", CHECKED_2(pow), plain_pow, -10, -3e9, nullptr},
    {"pow 2,NaN", CHECKED_2(pow), plain_pow, 2, NAN, "RangeError"},
    {"pow NaN,2", CHECKED_2(pow), plain_pow, NAN, 2, nullptr},
    {"pow 2,0.5", CHECKED_2(pow), plain_pow, 2, 0.5, nullptr},
    {"pow -2,3", CHECKED_2(pow), plain_pow, -2, 3, nullptr},
    {"exp 1000", CHECKED_1(exp), plain_exp, 1000, 0, "RangeError"},
    {"exp -1000", CHECKED_1(exp), plain_exp, -1000, 0, nullptr},
    {"exp 0.7", CHECKED_1(exp), plain_exp, 0.7, 0, nullptr},
    {"log 0", CHECKED_1(log), plain_log, 0, 0, "LogarithmOfZero"},
    {"log -1", CHECKED_1(log), plain_log, -1, 0, nullptr},
    {"log inf", CHECKED_1(log), plain_log, HUGE_VAL, 0, "LogarithmOfInf"},
    {"log 3", CHECKED_1(log), plain_log, 3, 0, nullptr},
    {"log NaN", CHECKED_1(log), plain_log, NAN, 0, nullptr},
    {"log10 -0", CHECKED_1(log10), plain_log10, -0.0, 0, "LogarithmOfZero"},
    {"log10 -5", CHECKED_1(log10), plain_log10, -5, 0, nullptr},
    {"log10 inf", CHECKED_1(log10), plain_log10, HUGE_VAL, 0, "LogarithmOfInf"},
    {"sinh 1000", CHECKED_1(sinh), plain_sinh, 1000, 0, "RangeError"},
    {"sinh -1000", CHECKED_1(sinh), plain_sinh, -1000, 0, "RangeError"},
    {"cosh 1000", CHECKED_1(cosh), plain_cosh, 1000, 0, "RangeError"},
    {"cosh 2", CHECKED_1(cosh), plain_cosh, 2, 0, nullptr},
    {"tan inf", CHECKED_1(tan), plain_tan, HUGE_VAL, 0, nullptr},
    {"tan 1.5707963267948966", CHECKED_1(tan), plain_tan, 1.5707963267948966, 0, nullptr},
    {"sin inf", CHECKED_1(sin), plain_sin, HUGE_VAL, 0, nullptr},
    {"sin 0.5", CHECKED_1(sin), plain_sin, 0.5, 0, nullptr},
    {"cos 1e22", CHECKED_1(cos), plain_cos, 1e22, 0, nullptr},
    {"atan 1e300", CHECKED_1(atan), plain_atan, 1e300, 0, nullptr},
    {"tanh 1000", CHECKED_1(tanh), plain_tanh, 1000, 0, nullptr},
};

bool same_result(double a, double b) {
    if (isnan(a) || isnan(b)) return isnan(a) && isnan(b);
    return memcmp(&a, &b, sizeof a) == 0; /* tells -0 from +0 */
}

int count_lines_with(const qel_test::BareInstance& instance, const std::string& needle) {
    int n = 0;
    for (const qel_test::LogLine& line : instance.lines()) {
        if (line.text.find(needle) != std::string::npos) ++n;
    }
    return n;
}

int count_domain_warnings(const qel_test::BareInstance& instance) {
    const char* categories[] = {"<DivideByZero", "<RangeError", "<IllegalAtan2Input",
                                "<LogarithmOfZero", "<LogarithmOfInf"};
    int n = 0;
    for (const char* c : categories) n += count_lines_with(instance, c);
    return n;
}

class DomainCheck : public ::testing::TestWithParam<DomainCase> {};

TEST_P(DomainCheck, ReturnsTheLibraryResultAndWarnsOnlyOutsideTheDomain) {
    const DomainCase& c = GetParam();
    qel_test::BareInstance instance;
    volatile plain_fn plain = c.plain;

    double result = c.checked(instance.qel(), c.x, c.y);
    EXPECT_TRUE(same_result(result, plain(c.x, c.y)))
        << "got " << result << ", the library gives " << plain(c.x, c.y);
    if (c.category == nullptr) {
        EXPECT_EQ(count_domain_warnings(instance), 0) << instance.text();
        EXPECT_EQ(instance.qel()->nbr_math_warnings_logged, 0);
    } else {
        EXPECT_EQ(count_domain_warnings(instance), 1) << instance.text();
        EXPECT_EQ(count_lines_with(instance, std::string("<") + c.category), 1) << instance.text();
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, DomainCheck, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DomainCase>& info) {
                             std::string name;
                             for (const char* p = info.param.label; *p; ++p) {
                                 name += isalnum((unsigned char)*p) ? *p : '_';
                             }
                             return name + "_" + std::to_string(info.index);
                         });

/* The warning quotes the expression and the offending values in "%.14E". */
TEST(DomainWarningText, EquationWarningQuotesExpressionAndValues) {
    qel_test::BareInstance instance;
    qel_divide_equation(instance.qel(), 1.0, 0.0, "body.mass / wheel.load");
    qel_exp_equation(instance.qel(), 1000.0, "exp(k * T)");

    const std::string text = instance.text();
    EXPECT_NE(text.find("body.mass / wheel.load"), std::string::npos) << text;
    EXPECT_NE(text.find("1.00000000000000E+00, 0.00000000000000E+00"), std::string::npos) << text;
    EXPECT_NE(text.find("exp(k * T)"), std::string::npos) << text;
    EXPECT_NE(text.find("1.00000000000000E+03"), std::string::npos) << text;
    EXPECT_EQ(text.find("InFunc"), std::string::npos) << text;
    for (const qel_test::LogLine& line : instance.lines()) {
        if (line.text.find("<DivideByZero") != std::string::npos) {
            EXPECT_EQ(line.category, logWarning);
        }
    }
}

class FunctionForm : public ::testing::Test {
protected:
    void SetUp() override { qel_set_current(instance_.qel()); }
    void TearDown() override { qel_set_current(NULL); }
    qel_test::BareInstance instance_;
};

TEST_F(FunctionForm, WarningInsideCompiledFunctionNamesTheFunction) {
    double r = qel_divide_function("Modelica.Math.Vectors.length", 2.0, 0.0, "x / temp_1");
    EXPECT_EQ(r, HUGE_VAL);

    const std::string text = instance_.text();
    EXPECT_EQ(count_lines_with(instance_, "<DivideByZeroInFunc"), 1) << text;
    EXPECT_NE(text.find("name=\"func\">\"Modelica.Math.Vectors.length\""), std::string::npos)
        << text;
    EXPECT_NE(text.find("name=\"exp\">\"x / temp_1\""), std::string::npos) << text;
    EXPECT_NE(text.find("2.00000000000000E+00, 0.00000000000000E+00"), std::string::npos) << text;
}

TEST_F(FunctionForm, EveryCheckedOperationUsesTheCurrentInstance) {
    const char* f = "Pkg.f";
    const char* m = "m";
    qel_sqrt_function(f, -4, m);
    qel_asin_function(f, 2, m);
    qel_acos_function(f, 2, m);
    qel_atan2_function(f, 0, 0, m);
    qel_pow_function(f, 0, -2, m);
    qel_exp_function(f, 800, m);
    qel_log_function(f, 0, m);
    qel_log10_function(f, 0, m);
    qel_sinh_function(f, 800, m);
    qel_cosh_function(f, -800, m);
    /* tan, sin, cos, atan and tanh never give an infinity for a double
     * argument; their forms must still be silent and exact. */
    EXPECT_EQ(qel_sin_function(f, 0.25, m), sin(0.25));
    EXPECT_EQ(qel_cos_function(f, 0.25, m), cos(0.25));
    EXPECT_EQ(qel_tan_function(f, 0.25, m), tan(0.25));
    EXPECT_EQ(qel_atan_function(f, 0.25, m), atan(0.25));
    EXPECT_EQ(qel_tanh_function(f, 0.25, m), tanh(0.25));

    EXPECT_EQ(count_lines_with(instance_, "InFunc"), 10) << instance_.text();
    EXPECT_EQ(count_lines_with(instance_, "<RangeErrorInFunc"), 6) << instance_.text();
    EXPECT_EQ(count_lines_with(instance_, "<LogarithmOfZeroInFunc"), 2) << instance_.text();
}

TEST_F(FunctionForm, CoreWithoutInstanceLogsToTheCurrentOne) {
    qel_log(NULL, NULL, 0.0, "log(p)");
    EXPECT_EQ(count_lines_with(instance_, "<LogarithmOfZero"), 1) << instance_.text();
}

TEST(NoInstance, CheckedOperationWithoutAnyInstanceStillReturnsTheResult) {
    ASSERT_FALSE(qel_current_is_set());
    EXPECT_EQ(qel_divide_function("Pkg.f", 1.0, 0.0, "1 / 0"), HUGE_VAL);
    EXPECT_TRUE(isnan(qel_sqrt(NULL, NULL, -1.0, "sqrt(-1)")));
}

struct HoldCase {
    double num, den, pre;
    double expected;
    const char* warning; /* node type, or null */
};

TEST(DivideHold, KeepsPreviousValueOnlyWhenBothOperandsAreZero) {
    const HoldCase cases[] = {
        {6, 3, 9, 2, nullptr},
        {1, 0, 9, HUGE_VAL, "<DivideByZero"},
        {-1, 0, 9, -HUGE_VAL, "<DivideByZero"},
        {0, 0, 4.25, 4.25, "<ZeroDividedByZero"},
        {0, -0.0, -1.5, -1.5, "<ZeroDividedByZero"},
    };
    for (const HoldCase& c : cases) {
        qel_test::BareInstance instance;
        double r = qel_divide_hold_equation(instance.qel(), c.num, c.den, "a / b", c.pre);
        EXPECT_EQ(r, c.expected) << c.num << " / " << c.den;
        if (c.warning == nullptr) {
            EXPECT_EQ(count_lines_with(instance, "Divide"), 0) << instance.text();
        } else {
            EXPECT_EQ(count_lines_with(instance, c.warning), 1) << instance.text();
        }
    }
}

TEST(DivideHold, ZeroByZeroWarningNamesThePreviousValue) {
    qel_test::BareInstance instance;
    qel_divide_hold_equation(instance.qel(), 0, 0, "v / w", 4.25);
    const std::string text = instance.text();
    EXPECT_NE(text.find("Using previous value"), std::string::npos) << text;
    EXPECT_NE(text.find("4.25000000000000E+00"), std::string::npos) << text;
    EXPECT_EQ(text.find("InFunc"), std::string::npos) << text;
}

}  // namespace
