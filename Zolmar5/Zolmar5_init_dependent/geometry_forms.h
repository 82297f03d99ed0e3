/* Statement forms of the dependent parameters that describe the suspension
 * geometry, the bodies of its rods and boxes, the motors, the battery and
 * the chassis-motion start (pieces 12 to 16).
 *
 * Each form is one inline function that keeps the exact grouping of its
 * operations and passes each checked operation the Modelica source text of
 * its expression, built from the names of the elements involved. In the
 * traced test build every form also records its name once per element it
 * writes (and every compiled-function call group once per call), so that
 * tests can count the statements of a piece by form. */
#ifndef ZOLMAR5_GEOMETRY_FORMS_H
#define ZOLMAR5_GEOMETRY_FORMS_H

#include <stdarg.h>
#include <stdio.h>

#include "Zolmar5_zvec.h"
#include "dependent_forms.h"

namespace zolmar5 {
namespace geometry {

#ifdef ZOLMAR5_TRACE
inline void form_mark(const char* form) { zolmar5_trace::call("form", form); }
#else
inline void form_mark(const char*) {}
#endif

/* ---- Names of vector elements in the texts of checked operations ---- */

/* A vector of three consecutive elements is named either by the path of a
 * model vector (elements path[1], path[2], path[3]) or, for an
 * intermediate result of the model, by three consecutive temporaries
 * temp_NNNNNNNN starting at `temp`. */
struct vector_names {
    const char* path;
    int temp;
};
constexpr vector_names named(const char* path) { return {path, 0}; }
constexpr vector_names temporaries(int first) { return {nullptr, first}; }

enum { kNameSize = 256, kTextSize = 2048 };

/* Formats a text of a checked operation into out. The model's names are
 * far shorter than the buffers, so nothing is cut. */
__attribute__((format(printf, 3, 4))) inline void format_text(char* out, size_t size,
                                                               const char* format, ...) {
    va_list args;
    va_start(args, format);
    vsnprintf(out, size, format, args);
    va_end(args);
}

/* Name of element k (1-based). */
inline void element_name(char* out, size_t size, vector_names v, int k) {
    if (v.path != nullptr) {
        format_text(out, size, "%s[%d]", v.path, k);
    } else {
        format_text(out, size, "temp_%08d", v.temp + k - 1);
    }
}

/* "sqrt(N1 * N1 + N2 * N2 + N3 * N3)" */
inline void length_text(char* out, size_t size, vector_names v) {
    char n[3][kNameSize];
    for (int k = 0; k < 3; ++k) element_name(n[k], sizeof n[k], v, k + 1);
    format_text(out, size, "sqrt(%s * %s + %s * %s + %s * %s)", n[0], n[0], n[1], n[1], n[2], n[2]);
}

/* ---- Copies and elementary arithmetic ---- */

inline void copy(const zvec& z, int t, int s) {
    form_mark("copy");
    z[t] = z[s];
}

/* z[t .. t+n-1] = z[s .. s+n-1], element by element. */
inline void copy_run(const zvec& z, int t, int s, int n) {
    for (int k = 0; k < n; ++k) copy(z, t + k, s + k);
}

inline void zero_element(const zvec& z, int t) {
    form_mark("zero element");
    z[t] = 0.0;
}

inline void negation(const zvec& z, int t, int s) {
    form_mark("negation");
    z[t] = -z[s];
}

inline void sum(const zvec& z, int t, int b, int c) {
    form_mark("sum");
    z[t] = z[b] + z[c];
}

inline void difference(const zvec& z, int t, int b, int c) {
    form_mark("difference");
    z[t] = z[b] - z[c];
}

inline void product(const zvec& z, int t, int b, int c) {
    form_mark("product");
    z[t] = z[b] * z[c];
}

inline void half(const zvec& z, int t, int b) {
    form_mark("half");
    z[t] = z[b] / 2.0;
}

/* The three half offsets of a revolute joint: 0.5 * r, -0.5 * r and
 * c - 0.5 * r. */
inline void half_offset(const zvec& z, int t, int b) {
    form_mark("half offsets");
    z[t] = 0.5 * z[b];
}
inline void negative_half_offset(const zvec& z, int t, int b) {
    form_mark("half offsets");
    z[t] = -0.5 * z[b];
}
inline void offset_less_half(const zvec& z, int t, int c, int b) {
    form_mark("half offsets");
    z[t] = z[c] - 0.5 * z[b];
}

inline void midpoint(const zvec& z, int t, int b, int c) {
    form_mark("midpoint");
    z[t] = (z[b] + z[c]) * 0.5;
}

/* z[d] - (z[b] + z[c]) * 0.5, the midpoint formed afresh. */
inline void offset_from_midpoint(const zvec& z, int t, int d, int b, int c) {
    form_mark("offset from midpoint");
    z[t] = z[d] - (z[b] + z[c]) * 0.5;
}

/* (z[q] - z[p]) / 3 + z[p] */
inline void point_at_one_third(const zvec& z, int t, int q, int p) {
    form_mark("point at one third");
    z[t] = (z[q] - z[p]) / 3.0 + z[p];
}

/* ((z[q] - z[r]) / 3 + z[r]) - ((z[s] - z[p]) / 3 + z[p]) */
inline void difference_of_third_points(const zvec& z, int t, int q, int r, int s, int p) {
    form_mark("difference of third points");
    z[t] = ((z[q] - z[r]) / 3.0 + z[r]) - ((z[s] - z[p]) / 3.0 + z[p]);
}

/* ---- Vector and matrix products ---- */

/* The pairs (x_k, y_k) of a row product, k = 1, 2, 3. */
struct pairs3 {
    int x1, y1, x2, y2, x3, y3;
};

inline double row_sum(const zvec& z, pairs3 p) {
    return (z[p.x1] * z[p.y1] + z[p.x2] * z[p.y2]) + z[p.x3] * z[p.y3];
}

inline void row_product(const zvec& z, int t, pairs3 p) {
    form_mark("row product");
    z[t] = row_sum(z, p);
}

inline void row_product_plus_offset(const zvec& z, int t, pairs3 p, int c) {
    form_mark("row product plus offset");
    z[t] = row_sum(z, p) + z[c];
}

inline void negated_row_product(const zvec& z, int t, pairs3 p) {
    form_mark("negated row product");
    z[t] = -row_sum(z, p);
}

/* The scalar product of the vectors at x and y. */
inline void dot_product(const zvec& z, int t, int x, int y) {
    row_product(z, t, {x, y, x + 1, y + 1, x + 2, y + 2});
}

/* z[b] * z[c] - z[d] * z[e] */
inline void cross_element(const zvec& z, int t, int b, int c, int d, int e) {
    form_mark("cross-product element");
    z[t] = z[b] * z[c] - z[d] * z[e];
}

/* The same value written (-z[d]) * z[e] + z[b] * z[c]. */
inline void cross_element_negated_first(const zvec& z, int t, int b, int c, int d, int e) {
    form_mark("cross-product element");
    z[t] = (-z[d]) * z[e] + z[b] * z[c];
}

/* The three elements of u x w, component k = u(k+1) w(k+2) - u(k+2) w(k+1). */
inline void cross_product(const zvec& z, int t, int u, int w) {
    cross_element(z, t, u + 1, w + 2, u + 2, w + 1);
    cross_element(z, t + 1, u + 2, w, u, w + 2);
    cross_element(z, t + 2, u, w + 1, u + 1, w);
}

/* A fixed coefficient times an element. */
struct term {
    double c;
    int b;
};

inline void constant_rotation(const zvec& z, int t, term t1) {
    form_mark("constant rotation");
    z[t] = t1.c * z[t1.b];
}
inline void constant_rotation(const zvec& z, int t, term t1, term t2) {
    form_mark("constant rotation");
    z[t] = t1.c * z[t1.b] + t2.c * z[t2.b];
}
inline void constant_rotation(const zvec& z, int t, term t1, term t2, term t3) {
    form_mark("constant rotation");
    z[t] = (t1.c * z[t1.b] + t2.c * z[t2.b]) + t3.c * z[t3.b];
}

/* ---- Checked lengths and quotients ---- */

inline double squared_length(const zvec& z, int x) {
    return (z[x] * z[x] + z[x + 1] * z[x + 1]) + z[x + 2] * z[x + 2];
}

inline void checked_length(qel_t* qel, const zvec& z, int t, int x, vector_names n) {
    form_mark("checked length");
    char text[kTextSize];
    length_text(text, sizeof text, n);
    z[t] = qel_sqrt_equation(qel, squared_length(z, x), text);
}

/* z[c] + the checked length of the vector at x. */
inline void parameter_plus_checked_length(qel_t* qel, const zvec& z, int t, int c, int x,
                                          vector_names n) {
    form_mark("parameter plus checked length");
    char text[kTextSize];
    length_text(text, sizeof text, n);
    const double q = z[c];
    z[t] = q + qel_sqrt_equation(qel, squared_length(z, x), text);
}

/* The checked distance of the point (z[a], z[b]) from the origin; `text`
 * is the source text of the root. */
inline void planar_checked_length(qel_t* qel, const zvec& z, int t, int a, int b,
                                  const char* text) {
    form_mark("planar checked length");
    z[t] = qel_sqrt_equation(qel, z[a] * z[a] + z[b] * z[b], text);
}

/* The unit vector of the vector at x into z[t .. t+2]; an element whose
 * length test fails (below 1e-13 or NaN) is divided by 1e-13 instead. */
inline void guarded_unit_vector(qel_t* qel, const zvec& z, int t, int x, vector_names n) {
    char root[kTextSize];
    char name[kNameSize];
    char division[kTextSize + kNameSize];
    length_text(root, sizeof root, n);
    for (int k = 0; k < 3; ++k) {
        form_mark("guarded unit vector");
        element_name(name, sizeof name, n, k + 1);
        format_text(division, sizeof division, "%s / %s", name, root);
        z[t + k] =
            normalised_element(qel, z[x], z[x + 1], z[x + 2], z[x + k], root, division);
    }
}

/* The same for a vector of two elements x1, x2 (stored at x1 and x1 + 1). */
inline void guarded_unit_vector2(qel_t* qel, const zvec& z, int t, int x, vector_names n) {
    char name[2][kNameSize];
    char root[kTextSize];
    char division[kTextSize + kNameSize];
    element_name(name[0], sizeof name[0], n, 1);
    element_name(name[1], sizeof name[1], n, 2);
    format_text(root, sizeof root, "sqrt(%s * %s + %s * %s)", name[0], name[0], name[1], name[1]);
    for (int k = 0; k < 2; ++k) {
        form_mark("guarded unit vector");
        format_text(division, sizeof division, "%s / %s", name[k], root);
        const double x1 = z[x];
        const double x2 = z[x + 1];
        const double xk = z[x + k];
        double value;
        if (qel_sqrt_equation(qel, x1 * x1 + x2 * x2, root) >= 1e-13) {
            value = qel_divide_equation(qel, xk, qel_sqrt_equation(qel, x1 * x1 + x2 * x2, root),
                                        division);
        } else {
            value = xk / 1e-13;
        }
        z[t + k] = value;
    }
}

/* The visual width of a component from its length: z[b] over
 * world.defaultWidthFraction (z[5928]). */
inline void width_from_length(qel_t* qel, const zvec& z, int t, int b, const char* component) {
    form_mark("width from length");
    char text[kTextSize];
    format_text(text, sizeof text, "%s.length / world.defaultWidthFraction", component);
    z[t] = qel_divide_equation(qel, z[b], z[5928], text);
}

/* ---- Mass properties of a box ---- */

/* Mass of a rod of length z[b] and density z[c] with a square section of
 * 0.03 by 0.03. */
inline void box_mass(const zvec& z, int t, int b, int c) {
    form_mark("box mass");
    z[t] = ((z[b] * z[c]) * 0.03) * 0.03;
}

/* Inertia of a box of mass z[m] about its long axis: (coefficient * m) / 12,
 * the coefficient being the sum of the squared section sides. */
inline void box_inertia_axial(const zvec& z, int t, double coefficient, int m) {
    form_mark("box inertia");
    z[t] = (coefficient * z[m]) / 12.0;
}

/* Inertia across the long axis of length z[w]: ((w * w + side^2) * m) / 12. */
inline void box_inertia_transverse(const zvec& z, int t, int w, double side2, int m) {
    form_mark("box inertia");
    z[t] = ((z[w] * z[w] + side2) * z[m]) / 12.0;
}

/* The three inertia values of a rod of 0.03 by 0.03 (length z[w], mass
 * z[m]): about its axis, then twice across it. */
inline void rod_box_inertia(const zvec& z, int t, int w, int m) {
    box_inertia_axial(z, t, 0.0018, m);
    box_inertia_transverse(z, t + 1, w, 0.0009, m);
    box_inertia_transverse(z, t + 2, w, 0.0009, m);
}

/* The same for a box of 0.02 by 0.02. */
inline void thin_box_inertia(const zvec& z, int t, int w, int m) {
    box_inertia_axial(z, t, 0.0008, m);
    box_inertia_transverse(z, t + 1, w, 0.0004, m);
    box_inertia_transverse(z, t + 2, w, 0.0004, m);
}

/* ---- Flags ---- */

/* The auxiliary coordinate axis of a joint axis whose first two elements
 * are z[a] and z[b]: x when neither is far from zero, y when a is, z when
 * only b is. Far means a magnitude above 0.1; NaN is never far. */
inline void near_zero_flags(const zvec& z, int t, int a, int b) {
    form_mark("near-zero flag");
    z[t] = qel_abs(z[a]) > 0.1 ? 0.0 : (qel_abs(z[b]) > 0.1 ? 0.0 : 1.0);
    form_mark("near-zero flag");
    z[t + 1] = qel_abs(z[a]) > 0.1 ? 1.0 : 0.0;
    form_mark("near-zero flag");
    z[t + 2] = qel_abs(z[a]) > 0.1 ? 0.0 : (qel_abs(z[b]) > 0.1 ? 1.0 : 0.0);
}

}  // namespace geometry
}  // namespace zolmar5

#endif
