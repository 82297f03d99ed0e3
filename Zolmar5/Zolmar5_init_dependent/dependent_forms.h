/* Statement forms shared by the dependent-parameter pieces.
 *
 * Every form keeps the exact order of its operations and passes the
 * Modelica source text of each checked operation. Texts of the row
 * normalisations are built from the parameter's name, since each element
 * quotes its own row. */
#ifndef ZOLMAR5_DEPENDENT_FORMS_H
#define ZOLMAR5_DEPENDENT_FORMS_H

#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>

#include "Zolmar5_zvec.h"

namespace zolmar5 {

/* Texts of one row normalisation: the root of the row's sum of squares and
 * the division of one element by it. Long enough for the model's longest
 * parameter names (six element names and the operators). */
enum { kNormalisationTextSize = 2048 };

/* Formats a message text into out[0 .. n-1]. The buffers are sized for
 * the model's longest parameter names, so nothing is cut in practice; a
 * longer text would only be shortened in the log. */
__attribute__((format(printf, 3, 4))) inline void format_text(char* out, size_t n,
                                                              const char* format, ...) {
    va_list args;
    va_start(args, format);
    vsnprintf(out, n, format, args);
    va_end(args);
}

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

/* The texts of one row of a normalised parameter: the three element names
 * and the root of the row's sum of squares. Plain storage, so that it may
 * live in a frame that a jump to the try point crosses. */
struct row_texts {
    char x[3][kNormalisationTextSize / 4];
    char root[kNormalisationTextSize];
};

/* Texts of row r (0-based) of the parameter `name`: elements name[r,c] of a
 * matrix (rows 3) or name[k] of a vector (rows 1). */
inline void make_row_texts(row_texts* out, const char* name, int rows, int r) {
    for (int c = 0; c < 3; ++c) {
        if (rows == 1) {
            format_text(out->x[c], sizeof out->x[c], "%s[%d]", name, c + 1);
        } else {
            format_text(out->x[c], sizeof out->x[c], "%s[%d,%d]", name, r + 1, c + 1);
        }
    }
    format_text(out->root, sizeof out->root, "sqrt(%s * %s + %s * %s + %s * %s)", out->x[0],
             out->x[0], out->x[1], out->x[1], out->x[2], out->x[2]);
}

/* Element k (0-based) of the row at z[row ..] normalised, with the row's
 * texts: the division text is the element's name, " / " and the root. */
inline double normalised_row_element(qel_t* qel, const zvec& z, int row, int k,
                                     const row_texts& texts) {
    char division_text[kNormalisationTextSize + kNormalisationTextSize / 4];
    format_text(division_text, sizeof division_text, "%s / %s", texts.x[k], texts.root);
    return normalised_element(qel, z[row], z[row + 1], z[row + 2], z[row + k], texts.root,
                              division_text);
}

/* Normalises `rows` rows of three elements from z[s ..] into z[t ..],
 * row-major. `name` is the parameter's Modelica name; the elements are
 * named name[r,c] for a matrix (rows 3) and name[k] for a vector (rows 1). */
inline void normalise_rows(qel_t* qel, const zvec& z, int t, int s, int rows, const char* name) {
    row_texts texts;
    for (int r = 0; r < rows; ++r) {
        make_row_texts(&texts, name, rows, r);
        for (int k = 0; k < 3; ++k) {
            z[t + 3 * r + k] = normalised_row_element(qel, z, s + 3 * r, k, texts);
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

/* The same with the Modelica name given as a component path followed by
 * the parameter's own name, e.g. a body's path and ".R_cm.T", or a joint's
 * path and ".r0J2". */
inline void normalise_matrix_of(qel_t* qel, const zvec& z, int t, int s, const char* path,
                                const char* matrix) {
    char name[kNormalisationTextSize / 8];
    format_text(name, sizeof name, "%s%s", path, matrix);
    normalise_rows(qel, z, t, s, 3, name);
}
inline void normalise_vector_of(qel_t* qel, const zvec& z, int t, int s, const char* path,
                                const char* vector) {
    char name[kNormalisationTextSize / 8];
    format_text(name, sizeof name, "%s%s", path, vector);
    normalise_rows(qel, z, t, s, 1, name);
}

}  // namespace zolmar5

#endif
