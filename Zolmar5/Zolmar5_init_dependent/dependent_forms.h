/* Statement forms shared by the dependent-parameter pieces.
 *
 * Every form keeps the exact order of its operations and passes the
 * Modelica source text of each checked operation. Texts of the row
 * normalisations are built from the parameter's name, since each element
 * quotes its own row. */
#ifndef ZOLMAR5_DEPENDENT_FORMS_H
#define ZOLMAR5_DEPENDENT_FORMS_H

#include <stdint.h>
#include <stdio.h>

#include "Zolmar5_zvec.h"

namespace zolmar5 {

/* Texts of one row normalisation: the root of the row's sum of squares and
 * the division of one element by it. Long enough for the model's longest
 * parameter names (four names and the operators). */
enum { kNormalisationTextSize = 2048 };

/* The value of a 32-bit signed integer conversion by truncation toward
 * zero. A value that is not a number or lies outside the 32-bit range gives
 * -2147483648, the result the model's integer conversions are defined to
 * have, without the undefined conversion. */
inline double truncated_int32(double q) {
    if (!(q > -2147483649.0 && q < 2147483648.0)) {
        return -2147483648.0;
    }
    return (double)(int32_t)q;
}

/* Modelica div(a, b): the checked quotient truncated to a 32-bit integer. */
inline double integer_quotient(qel_t* qel, double a, double b, const char* text) {
    return truncated_int32(qel_divide_equation(qel, a, b, text));
}

/* z[t] = -1 when the boolean z[s] is exactly 1.0 (true), else +1 (NaN
 * included). */
inline void boolean_sign(const zvec& z, int t, int s) { z[t] = (z[s] == 1.0) ? -1.0 : 1.0; }

/* The nine elements of a symmetric inertia tensor, row-major, from the six
 * consecutive components I_11, I_22, I_33, I_21, I_31, I_32 at i. */
inline void symmetric_inertia(const zvec& z, int t, int i) {
    static const int kSource[9] = {0, 3, 4, 3, 1, 5, 4, 5, 2};
    for (int k = 0; k < 9; ++k) z[t + k] = z[i + kSource[k]];
}

/* One element xk of the row (x1, x2, x3) divided by the row's length, or
 * by 1e-13 when the length is below 1e-13 or NaN. The root is taken again
 * before the division, as the model writes it. */
inline double normalised_element(qel_t* qel, double x1, double x2, double x3, double xk,
                                 const char* root_text, const char* division_text) {
    double n = qel_sqrt_equation(qel, (x1 * x1 + x2 * x2) + x3 * x3, root_text);
    if (n >= 1e-13) {
        double root = qel_sqrt_equation(qel, (x1 * x1 + x2 * x2) + x3 * x3, root_text);
        return qel_divide_equation(qel, xk, root, division_text);
    }
    return xk / 1e-13;
}

/* Normalises `rows` rows of three elements from z[s ..] into z[t ..],
 * row-major. `name` is the parameter's Modelica name; the elements are
 * named name[r,c] for a matrix (rows 3) and name[k] for a vector (rows 1). */
inline void normalise_rows(qel_t* qel, const zvec& z, int t, int s, int rows, const char* name) {
    char x[3][kNormalisationTextSize / 4];
    char root_text[kNormalisationTextSize];
    char division_text[kNormalisationTextSize + kNormalisationTextSize / 4];
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < 3; ++c) {
            if (rows == 1) {
                snprintf(x[c], sizeof x[c], "%s[%d]", name, c + 1);
            } else {
                snprintf(x[c], sizeof x[c], "%s[%d,%d]", name, r + 1, c + 1);
            }
        }
        snprintf(root_text, sizeof root_text, "sqrt(%s * %s + %s * %s + %s * %s)", x[0], x[0],
                 x[1], x[1], x[2], x[2]);
        for (int k = 0; k < 3; ++k) {
            snprintf(division_text, sizeof division_text, "%s / %s", x[k], root_text);
            const int row = s + 3 * r;
            z[t + 3 * r + k] = normalised_element(qel, z[row], z[row + 1], z[row + 2], z[row + k],
                                                  root_text, division_text);
        }
    }
}

/* A normalised 3x3 orientation matrix (nine targets) and a normalised
 * 3-vector (three targets). */
inline void normalise_matrix(qel_t* qel, const zvec& z, int t, int s, const char* name) {
    normalise_rows(qel, z, t, s, 3, name);
}
inline void normalise_vector(qel_t* qel, const zvec& z, int t, int s, const char* name) {
    normalise_rows(qel, z, t, s, 1, name);
}

}  // namespace zolmar5

#endif
