/*
 * Wraps C library mathematics so that a value outside the domain is logged while the library's
 * result is still returned unchanged. The function and equation forms forward to a core routine,
 * which hands problems to report, and from there through qel_log_func_or_eq to the limit gate in
 * qel_should_print_math_warnings. The gate's counter lives in the instance, so all checked
 * operations share one warning budget. The sampling helpers at the end use the same instance
 * lookup and take their tolerance and the current time from it.
 */
#include "qel_math.h"

#include <limits.h>
#include <math.h>
#include <stdio.h>

#include "qel.h"
#include "qel_log.h"
#include "qel_try.h"

namespace {

/* Longest category name plus "InFunc", with room to spare. */
constexpr size_t kTypeLength = 64;
/* Two numbers in "%.14E" form (at most 22 characters each) and ", ". */
constexpr size_t kValueLength = 64;

/* Not finite: NaN or an infinity. */
inline bool not_finite(double r) {
    // Infinity minus infinity and NaN minus NaN are both NaN, which compares unequal to 0, while a
    // finite value gives exactly 0. This relies on IEEE semantics; finite-math compiler options
    // could fold it to false.
    return r - r != 0;
}

/* y equals its truncation to a 32-bit integer. NaN and values outside the
 * int range are not integral here, instead of converting them undefinedly. */
inline bool is_int_integral(double y) {
    // The range tests must come first, because && keeps the cast from running on values it cannot
    // represent. 3.0 passes, 2.5 truncates to 2 and fails, 3e9 fails on range.
    return y >= (double)INT_MIN && y <= (double)INT_MAX && y == (double)(int)y;
}

qel_t* instance_or_current(qel_t* qel) {
    if (qel != NULL) {
        return qel;
    }
    // Compiled functions pass NULL. With no current instance on the thread the result is NULL too,
    // and callers have to handle that.
    return qel_current_is_set() ? qel_get_current() : NULL;
}

/* True once the limit notice has been written: then no value text needs to
 * be formatted at all. */
inline bool warnings_exhausted(const qel_t* qel) {
    int limit = qel->options.mathematical_domain_warnings_limit;
    // Strictly greater, because the notice itself raises the counter to limit + 1. With limit 2
    // the counter is 2 after two warnings and 3 after the notice; only then is this true.
    return limit >= 0 && qel->nbr_math_warnings_logged > limit;
}

/* The slow path of every check: a domain problem was found. Whether a NaN
 * argument is reported follows from each operation's condition alone:
 * asin(NaN), pow(2, NaN) and NaN / 0 are, sqrt(NaN) and log(NaN) are not. */
__attribute__((noinline, cold)) void report(qel_t* qel, const char* category_name,
                                            const char* func_name, const char* msg, int n_values,
                                            double a, double b) {
    qel = instance_or_current(qel);
    if (qel == NULL || warnings_exhausted(qel)) {
        return;
    }
    char val[kValueLength];
    if (n_values == 2) {
        snprintf(val, sizeof val, "%.14E, %.14E", a, b);
    } else {
        snprintf(val, sizeof val, "%.14E", a);
    }
    // Counting is left to this call; the test above only reads the counter, so a warning is
    // charged once.
    qel_log_func_or_eq(qel, category_name, func_name, msg, val);
}

inline void report1(qel_t* qel, const char* category_name, const char* func_name,
                    const char* msg, double x) {
    report(qel, category_name, func_name, msg, 1, x, 0.0);
}

inline void report2(qel_t* qel, const char* category_name, const char* func_name,
                    const char* msg, double a, double b) {
    report(qel, category_name, func_name, msg, 2, a, b);
}

/* asin and acos: a non-finite result means an argument outside [-1, 1]. */
inline double checked_inverse_trig(double (*f)(double), qel_t* qel, const char* func_name,
                                   double x, const char* msg) {
    double r = f(x);
    if (not_finite(r)) {
        report1(qel, "RangeError", func_name, msg, x);
    }
    return r;
}

inline double checked_logarithm(double (*f)(double), qel_t* qel, const char* func_name, double x,
                                const char* msg) {
    double r = f(x);
    // The result is tested, not the argument: log(0) is minus infinity and log(infinity) is
    // infinity, so both arrive here. A NaN argument fails both comparisons below and stays
    // unreported.
    if (not_finite(r)) {
        if (x == 0) {
            report1(qel, "LogarithmOfZero", func_name, msg, x);
        } else if (x > 0) {
            report1(qel, "LogarithmOfInf", func_name, msg, x);
        }
        /* A negative argument gives NaN without a warning. */
    }
    return r;
}

/* Functions whose only reported problem is an infinite result. */
inline double checked_overflow(double (*f)(double), qel_t* qel, const char* func_name, double x,
                               const char* msg) {
    double r = f(x);
    // Only infinity counts: exp(1000) overflows and is reported, while sin(infinity) gives NaN and
    // passes without a warning.
    qel_inf_log(qel, func_name, msg, r, x);
    return r;
}

}  // namespace

double qel_divide(qel_t* qel, const char* func_name, double num, double den, const char* msg) {
    double r = num / den;
    // Also true for -0.0. The caller still receives the infinity, or the NaN of 0 / 0, computed
    // above.
    if (den == 0) {
        report2(qel, "DivideByZero", func_name, msg, num, den);
    }
    return r;
}

double qel_sqrt(qel_t* qel, const char* func_name, double x, const char* msg) {
    double r = sqrt(x);
    if (x < 0) {
        report1(qel, "RangeError", func_name, msg, x);
    }
    return r;
}

double qel_asin(qel_t* qel, const char* func_name, double x, const char* msg) {
    return checked_inverse_trig(asin, qel, func_name, x, msg);
}

double qel_acos(qel_t* qel, const char* func_name, double x, const char* msg) {
    return checked_inverse_trig(acos, qel, func_name, x, msg);
}

double qel_atan2(qel_t* qel, const char* func_name, double x, double y, const char* msg) {
    double r = atan2(x, y);
    // The library returns an ordinary finite value at the origin, so the arguments have to be
    // tested, not the result.
    if (x == 0 && y == 0) {
        report2(qel, "IllegalAtan2Input", func_name, msg, x, y);
    }
    return r;
}

double qel_pow(qel_t* qel, const char* func_name, double x, double y, const char* msg) {
    double r = pow(x, y);
    if (not_finite(r)) {
        // Overflow such as pow(10, 400) or pow(-10, 401) is a range error; pow(0, -1) is infinite
        // because it divides by zero, and goes to the next branch.
        if (x > 0 || (x == 0 && y > 0) || (x < 0 && is_int_integral(y))) {
            report2(qel, "RangeError", func_name, msg, x, y);
        } else if (x == 0 && y < 0) {
            report2(qel, "DivideByZero", func_name, msg, x, y);
        }
        /* A negative base with a non-integral exponent gives NaN silently. */
    }
    return r;
}

double qel_exp(qel_t* qel, const char* func_name, double x, const char* msg) {
    return checked_overflow(exp, qel, func_name, x, msg);
}

double qel_log(qel_t* qel, const char* func_name, double x, const char* msg) {
    return checked_logarithm(log, qel, func_name, x, msg);
}

double qel_log10(qel_t* qel, const char* func_name, double x, const char* msg) {
    return checked_logarithm(log10, qel, func_name, x, msg);
}

double qel_sinh(qel_t* qel, const char* func_name, double x, const char* msg) {
    return checked_overflow(sinh, qel, func_name, x, msg);
}

double qel_cosh(qel_t* qel, const char* func_name, double x, const char* msg) {
    return checked_overflow(cosh, qel, func_name, x, msg);
}

double qel_tan(qel_t* qel, const char* func_name, double x, const char* msg) {
    return checked_overflow(tan, qel, func_name, x, msg);
}

double qel_sin(qel_t* qel, const char* func_name, double x, const char* msg) {
    return checked_overflow(sin, qel, func_name, x, msg);
}

double qel_cos(qel_t* qel, const char* func_name, double x, const char* msg) {
    return checked_overflow(cos, qel, func_name, x, msg);
}

double qel_atan(qel_t* qel, const char* func_name, double x, const char* msg) {
    return checked_overflow(atan, qel, func_name, x, msg);
}

double qel_tanh(qel_t* qel, const char* func_name, double x, const char* msg) {
    return checked_overflow(tanh, qel, func_name, x, msg);
}

/* The compiled-function and equation forms of each checked operation. */
#define QEL_MATH_FORMS_1(op)                                                         \
    double qel_##op##_function(const char* func_name, double x, const char* msg) {   \
        return qel_##op(NULL, func_name, x, msg);                                    \
    }                                                                                \
    double qel_##op##_equation(qel_t* qel, double x, const char* msg) {              \
        return qel_##op(qel, NULL, x, msg);                                          \
    }

// The function form passes a NULL instance, looked up later through the thread; the equation form
// passes a NULL func_name, which selects the equation wording in the log.
#define QEL_MATH_FORMS_2(op)                                                                   \
    double qel_##op##_function(const char* func_name, double a, double b, const char* msg) {   \
        return qel_##op(NULL, func_name, a, b, msg);                                           \
    }                                                                                          \
    double qel_##op##_equation(qel_t* qel, double a, double b, const char* msg) {              \
        return qel_##op(qel, NULL, a, b, msg);                                                 \
    }

QEL_MATH_FORMS_2(divide)
QEL_MATH_FORMS_1(sqrt)
QEL_MATH_FORMS_1(asin)
QEL_MATH_FORMS_1(acos)
QEL_MATH_FORMS_2(atan2)
QEL_MATH_FORMS_2(pow)
QEL_MATH_FORMS_1(exp)
QEL_MATH_FORMS_1(log)
QEL_MATH_FORMS_1(log10)
QEL_MATH_FORMS_1(sinh)
QEL_MATH_FORMS_1(cosh)
QEL_MATH_FORMS_1(tan)
QEL_MATH_FORMS_1(sin)
QEL_MATH_FORMS_1(cos)
QEL_MATH_FORMS_1(atan)
QEL_MATH_FORMS_1(tanh)

#undef QEL_MATH_FORMS_1
#undef QEL_MATH_FORMS_2

double qel_divide_hold_equation(qel_t* qel, double num, double den, const char* msg, double pre) {
    if (den != 0) {
        return num / den;
    }
    if (num != 0) {
        // A nonzero numerator, or NaN, over zero does not hold the previous value; it takes the
        // ordinary reported division.
        return qel_divide(qel, NULL, num, den, msg);
    }
    qel = instance_or_current(qel);
    // Order matters: the NULL test protects the reads after it, and the gate comes last because
    // calling it uses up one warning.
    if (qel != NULL && !warnings_exhausted(qel) && qel_should_print_math_warnings(qel)) {
        char val[kValueLength];
        snprintf(val, sizeof val, "%.14E", pre);
        qel_log_node(qel->log, logWarning, "ZeroDividedByZero",
                     "<exp:%s>. Using previous value <val: %s>", msg, val);
    }
    return pre;
}

int qel_should_print_math_warnings(qel_t* qel) {
    qel = instance_or_current(qel);
    if (qel == NULL) {
        return 0;
    }
    int limit = qel->options.mathematical_domain_warnings_limit;
    if (limit < 0) {
        return 1;
    }
    int count = qel->nbr_math_warnings_logged;
    if (count > limit) {
        return 0;
    }
    // Counted before the notice is written. With limit 2, calls one and two return 1, call three
    // writes the notice and returns 0, and later calls stop at the test above. Limit 0 gives the
    // notice alone.
    qel->nbr_math_warnings_logged = count + 1;
    if (count == limit) {
        qel_log_node(qel->log, logWarning, "LimitDomainWarnings",
                     "Reached the maximum number of warnings from the mathematical domain "
                     "checks, no more will be logged. Use the option "
                     "'mathematical_domain_warnings_limit' to change the number of logged "
                     "warnings.");
        return 0;
    }
    return 1;
}

void qel_log_func_or_eq(qel_t* qel, const char* category_name, const char* func_name,
                        const char* msg, const char* val) {
    qel = instance_or_current(qel);
    // Passing the gate spends one warning, so nothing should return between here and the log call.
    if (qel == NULL || !qel_should_print_math_warnings(qel)) {
        return;
    }
    if (func_name != NULL) {
        char type[kTypeLength];
        snprintf(type, sizeof type, "%sInFunc", category_name);
        qel_log_node(qel->log, logWarning, type, "<func: %s, exp: %s, val:%s>", func_name, msg,
                     val);
    } else {
        qel_log_node(qel->log, logWarning, category_name, "<exp:%s, val: %s>", msg, val);
    }
}

void qel_inf_log(qel_t* qel, const char* func_name, const char* msg, double res, double x) {
    if (isinf(res)) {
        report1(qel, "RangeError", func_name, msg, x);
    }
}

int qel_check_nan(qel_t* qel, const double* val, size_t n_val, int* index_of_nan) {
    for (size_t i = 0; i < n_val; ++i) {
        if (not_finite(val[i])) {
            *index_of_nan = (int)i;
            return -1;
        }
    }
    return 0;
}

double qel_abs(double v) {
    return v >= 0 ? v : -v;
}

double qel_sign(double v) {
    // Zero of either sign and NaN fail both comparisons and give 0.0.
    return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0);
}

double qel_min(double x, double y) {
    return x < y ? x : y;
}

double qel_max(double x, double y) {
    return x > y ? x : y;
}

/* Negative arguments mirror the positive ones (-2.5 gives -3, -2.3 gives
 * -2); taking floor(x - 0.5) there would move every non-half value one
 * step too far down. */
double qel_dround(double x) {
    return x >= 0 ? floor(x + 0.5) : ceil(x - 0.5);
}

double qel_dremainder(qel_t* qel, double x, double y) {
    qel = instance_or_current(qel);
    double r = fmod(x, y);
    double s = 1.0;
    if (x > s) s = x;
    if (y > s) s = y;
    double epsilon = qel != NULL ? qel->time_events_epsilon : 0.0;
    // With x = 0.3 and y = 0.1, rounding makes fmod return just under 0.1 instead of 0; r - y is
    // about -2.8e-17, so with any larger epsilon that tiny value is returned. Without an instance
    // epsilon is 0 and this branch is never taken.
    if (fabs(r - y) / s < epsilon) {
        return (r - y) / s;
    }
    return r / s;
}

double qel_sample(qel_t* qel, double offset, double h) {
    qel = instance_or_current(qel);
    if (qel == NULL) {
        return 0.0;
    }
    if (qel->atEvent == 0 || qel->atInitial != 0) {
        return 0.0;
    }
    double t = (*qel->z)[qel->offs_t];
    // Before the offset there are no samples; the small margin still accepts a time that rounding
    // left just below the offset.
    if (t - offset < -2.220446049250313e-14) {
        return 0.0;
    }
    // fabs is needed because a remainder just short of a period comes back negative. With offset
    // 0, h = 0.1 and a small tolerance, t = 0.3 gives 1.0 and t = 0.35 gives 0.0.
    return fabs(qel_dremainder(qel, t - offset, h)) < qel->time_events_epsilon ? 1.0 : 0.0;
}
