/* Domain-checking mathematics and the small numeric operations of generated
 * code.
 *
 * Each checked operation returns exactly what the C library gives and, when
 * an argument lies outside the domain or the result overflows, logs a
 * warning quoting the expression's source text (msg), the offending values
 * and, inside a compiled function, the function's dotted name. Nothing is
 * thrown. The number of warnings per instance is bounded by the option
 * mathematical_domain_warnings_limit (negative: no bound).
 *
 * Every checked operation comes in three forms:
 *   qel_<op>(qel, func_name, args..., msg)   core; qel null means the
 *                                            thread's current instance,
 *                                            func_name null for equations
 *   qel_<op>_function(func_name, args..., msg)  for compiled functions
 *   qel_<op>_equation(qel, args..., msg)        for generated equations */
#ifndef QEL_MATH_H
#define QEL_MATH_H

#include <stddef.h>

#include "qel_types.h"

/* num / den */
double qel_divide(qel_t* qel, const char* func_name, double num, double den, const char* msg);
double qel_divide_function(const char* func_name, double num, double den, const char* msg);
double qel_divide_equation(qel_t* qel, double num, double den, const char* msg);

double qel_sqrt(qel_t* qel, const char* func_name, double x, const char* msg);
double qel_sqrt_function(const char* func_name, double x, const char* msg);
double qel_sqrt_equation(qel_t* qel, double x, const char* msg);

double qel_asin(qel_t* qel, const char* func_name, double x, const char* msg);
double qel_asin_function(const char* func_name, double x, const char* msg);
double qel_asin_equation(qel_t* qel, double x, const char* msg);

double qel_acos(qel_t* qel, const char* func_name, double x, const char* msg);
double qel_acos_function(const char* func_name, double x, const char* msg);
double qel_acos_equation(qel_t* qel, double x, const char* msg);

/* atan2(x, y): x is the first argument of the library's atan2. */
double qel_atan2(qel_t* qel, const char* func_name, double x, double y, const char* msg);
double qel_atan2_function(const char* func_name, double x, double y, const char* msg);
double qel_atan2_equation(qel_t* qel, double x, double y, const char* msg);

/* x raised to y */
double qel_pow(qel_t* qel, const char* func_name, double x, double y, const char* msg);
double qel_pow_function(const char* func_name, double x, double y, const char* msg);
double qel_pow_equation(qel_t* qel, double x, double y, const char* msg);

double qel_exp(qel_t* qel, const char* func_name, double x, const char* msg);
double qel_exp_function(const char* func_name, double x, const char* msg);
double qel_exp_equation(qel_t* qel, double x, const char* msg);

double qel_log(qel_t* qel, const char* func_name, double x, const char* msg);
double qel_log_function(const char* func_name, double x, const char* msg);
double qel_log_equation(qel_t* qel, double x, const char* msg);

double qel_log10(qel_t* qel, const char* func_name, double x, const char* msg);
double qel_log10_function(const char* func_name, double x, const char* msg);
double qel_log10_equation(qel_t* qel, double x, const char* msg);

double qel_sinh(qel_t* qel, const char* func_name, double x, const char* msg);
double qel_sinh_function(const char* func_name, double x, const char* msg);
double qel_sinh_equation(qel_t* qel, double x, const char* msg);

double qel_cosh(qel_t* qel, const char* func_name, double x, const char* msg);
double qel_cosh_function(const char* func_name, double x, const char* msg);
double qel_cosh_equation(qel_t* qel, double x, const char* msg);

double qel_tan(qel_t* qel, const char* func_name, double x, const char* msg);
double qel_tan_function(const char* func_name, double x, const char* msg);
double qel_tan_equation(qel_t* qel, double x, const char* msg);

double qel_sin(qel_t* qel, const char* func_name, double x, const char* msg);
double qel_sin_function(const char* func_name, double x, const char* msg);
double qel_sin_equation(qel_t* qel, double x, const char* msg);

double qel_cos(qel_t* qel, const char* func_name, double x, const char* msg);
double qel_cos_function(const char* func_name, double x, const char* msg);
double qel_cos_equation(qel_t* qel, double x, const char* msg);

double qel_atan(qel_t* qel, const char* func_name, double x, const char* msg);
double qel_atan_function(const char* func_name, double x, const char* msg);
double qel_atan_equation(qel_t* qel, double x, const char* msg);

double qel_tanh(qel_t* qel, const char* func_name, double x, const char* msg);
double qel_tanh_function(const char* func_name, double x, const char* msg);
double qel_tanh_equation(qel_t* qel, double x, const char* msg);

/* Division for equations that keep their previous value pre when both
 * operands are zero. */
double qel_divide_hold_equation(qel_t* qel, double num, double den, const char* msg, double pre);

/* The warning-limit gate: 1 when a domain warning may be logged now (and
 * counts it), 0 otherwise. Logs the limit notice once. */
int qel_should_print_math_warnings(qel_t* qel);

/* Writes one domain warning of the given category; val is the already
 * formatted value text. */
void qel_log_func_or_eq(qel_t* qel, const char* category_name, const char* func_name,
                        const char* msg, const char* val);

/* Reports res when it is infinite, quoting the argument x. */
void qel_inf_log(qel_t* qel, const char* func_name, const char* msg, double res, double x);

/* -1 with the index of the first NaN or infinite value, 0 when all are
 * finite. */
int qel_check_nan(qel_t* qel, const double* val, size_t n_val, int* index_of_nan);

double qel_abs(double v);
double qel_sign(double v);
/* With a NaN operand both return y. */
double qel_min(double x, double y);
double qel_max(double x, double y);
/* Nearest whole number, halves away from zero. */
double qel_dround(double x);

/* fmod(x, y) scaled by max(1, x, y); a remainder that falls short of a full
 * period by less than the time-event tolerance is taken as the start of the
 * next period (a tiny negative number). */
double qel_dremainder(qel_t* qel, double x, double y);
/* The sample(offset, h) operator: 1.0 at the events of the sampling grid. */
double qel_sample(qel_t* qel, double offset, double h);

#endif
