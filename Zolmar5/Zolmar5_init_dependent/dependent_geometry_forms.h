/* Statement forms of the suspension, body and wheel geometry among the
 * dependent parameters.
 *
 * Each form keeps the grouping of the model's expression and passes the
 * Modelica text of each checked operation, built from the full name of the
 * quantity: a length "sqrt(X[1] * X[1] + X[2] * X[2] + X[3] * X[3])" of a
 * vector X, a width "L / world.defaultWidthFraction" of a length L. Forms
 * that call compiled functions take their array records from the piece
 * frame, one set per call. */
#ifndef ZOLMAR5_DEPENDENT_GEOMETRY_FORMS_H
#define ZOLMAR5_DEPENDENT_GEOMETRY_FORMS_H

#include <stdio.h>

#include "Zolmar5_funcs.h"
#include "Zolmar5_zvec.h"
#include "dependent_forms.h"
#include "dependent_frame.h"

namespace zolmar5 {

/* world.defaultWidthFraction: every width for animation divides by it. */
enum { kWidthFraction = 5928 };

enum { kNameSize = 256, kTextSize = 2048 };

/* A Modelica name composed of a component path and a member, e.g.
 * model_name(linkage, ".lowerArm.toLink2.r"). Plain data, so that a jump
 * out of a piece leaves nothing behind. */
struct model_name {
    char text[kNameSize];
    model_name(const char* prefix, const char* suffix) {
        /* Names are far shorter than the buffer; a longer one would be cut. */
        if (snprintf(text, sizeof text, "%s%s", prefix, suffix) < 0) text[0] = '\0';
    }
    operator const char*() const { return text; }
};

/* "sqrt(e1 * e1 + e2 * e2 + e3 * e3)" of three element names. */
inline void length_text_of(char* out, size_t n, const char* e1, const char* e2, const char* e3) {
    snprintf(out, n, "sqrt(%s * %s + %s * %s + %s * %s)", e1, e1, e2, e2, e3, e3);
}

/* The length text of the vector named x: its elements are x[1], x[2], x[3]. */
inline void length_text(char* out, size_t n, const char* x) {
    char e[3][kNameSize + 4];
    for (int k = 0; k < 3; ++k) snprintf(e[k], sizeof e[k], "%s[%d]", x, k + 1);
    length_text_of(out, n, e[0], e[1], e[2]);
}

/* The three values z[s], z[s+1], z[s+2]. */
inline void load3(const zvec& z, double out[3], int s) { z.load(out, s, 3); }

/* z[t] = |z[s .. s+2]|, the squares of the first two summed first. */
inline void length_with_text(qel_t* qel, const zvec& z, int t, int s, const char* text) {
    const double x1 = z[s], x2 = z[s + 1], x3 = z[s + 2];
    z[t] = qel_sqrt_equation(qel, (x1 * x1 + x2 * x2) + x3 * x3, text);
}

/* z[t] = length of the vector named x held at s. */
inline void length(qel_t* qel, const zvec& z, int t, int s, const char* x) {
    char text[kTextSize];
    length_text(text, sizeof text, x);
    length_with_text(qel, z, t, s, text);
}

/* Translation triplet at o: first copy of the vector at s, its length,
 * second copy; both copies read the vector itself. */
inline void triplet(qel_t* qel, const zvec& z, int o, int s, const char* x) {
    z.copy(o, s, 3);
    length(qel, z, o + 3, s, x);
    z.copy(o + 4, s, 3);
}

/* Half vector: each element divided by the constant 2. */
inline void half(const zvec& z, int t, int s) {
    for (int k = 0; k < 3; ++k) z[t + k] = z[s + k] / 2;
}

/* Width for animation of the length at l named length_name. */
inline void width(qel_t* qel, const zvec& z, int t, int l, const char* length_name) {
    char text[kTextSize];
    snprintf(text, sizeof text, "%s / world.defaultWidthFraction", length_name);
    z[t] = qel_divide_equation(qel, z[l], z[kWidthFraction], text);
}

/* A vector orthogonal to v, stored at t. */
inline void orthogonal_of(piece_frame* f, const zvec& z, int t, const double v[3]) {
    qel_array_t* n = piece_array(f, 3);
    qel_array_t* in = piece_vector_in(f, v);
    func_Quorvel_Mechanics_MultiBody_Frames_orthogonalVector_def7(f->qel, in, n);
    z.store(t, n->var, n->num_elems);
}

/* Orthogonal direction of the vector at s. */
inline void orthogonal(piece_frame* f, const zvec& z, int t, int s) {
    double v[3];
    load3(z, v, s);
    orthogonal_of(f, z, t, v);
}

/* The y direction of every link and rod frame. */
static const double kUnitY[3] = {0.0, 1.0, 0.0};

/* Orientation matrix from an x and a y direction, rows first_row .. 3
 * stored row by row from t (first_row 1 stores all nine elements). */
inline void frame_nxy(piece_frame* f, const zvec& z, int t, const double nx[3],
                      const double ny[3], int first_row = 1) {
    qel_array_t* T = piece_array(f, 3, 3);
    qel_array_t* x = piece_vector_in(f, nx);
    qel_array_t* y = piece_vector_in(f, ny);
    func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22(f->qel, x, y, T);
    const int skip = 3 * (first_row - 1);
    z.store(t, T->var + skip, T->num_elems - skip);
}

/* Orientation matrix from the x direction at sx and the y direction at sy. */
inline void frame_nxy_at(piece_frame* f, const zvec& z, int t, int sx, int sy) {
    double nx[3], ny[3];
    load3(z, nx, sx);
    load3(z, ny, sy);
    frame_nxy(f, z, t, nx, ny);
}

/* Orientation matrix of a rod along the vector at s, y direction (0, 1, 0). */
inline void rod_frame(piece_frame* f, const zvec& z, int t, int s) {
    double nx[3];
    load3(z, nx, s);
    frame_nxy(f, z, t, nx, kUnitY);
}

/* Orientation matrix from an x and a z direction, nine elements from t. */
inline void frame_nxz(piece_frame* f, const zvec& z, int t, const double nx[3],
                      const double nz[3]) {
    qel_array_t* T = piece_array(f, 3, 3);
    qel_array_t* x = piece_vector_in(f, nx);
    qel_array_t* zz = piece_vector_in(f, nz);
    func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxz_def72(f->qel, x, zz, T);
    z.store(t, T->var, T->num_elems);
}

/* Link quintuple at x of the vector at s named r: first copy, length, half
 * vector, rod frame, second copy. */
inline void quintuple(piece_frame* f, const zvec& z, int x, int s, const char* r) {
    z.copy(x, s, 3);
    length(f->qel, z, x + 3, s, r);
    half(z, x + 4, s);
    rod_frame(f, z, x + 7, s);
    z.copy(x + 16, s, 3);
}

/* Point in world coordinates: p + transpose(T) * h, T a 3x3 matrix at tm,
 * h a vector at h and p a point at p; for element i the products of rows
 * 1 and 2 are added first. */
inline void world_point(const zvec& z, int d, int tm, int h, int p) {
    for (int i = 0; i < 3; ++i) {
        z[d + i] = ((z[tm + i] * z[h] + z[tm + 3 + i] * z[h + 1]) + z[tm + 6 + i] * z[h + 2]) +
                   z[p + i];
    }
}

/* The six distinct entries of the symmetric matrix at a: M11, M22, M33,
 * M21, M31, M32. */
inline void matrix_entries(const zvec& z, int t, int a) {
    static const int kEntry[6] = {0, 4, 8, 3, 6, 7};
    for (int k = 0; k < 6; ++k) z[t + k] = z[a + kEntry[k]];
}

/* C = A * B of two row-major 3x3 matrices at a and b, row-major at t; for
 * each element the first two products are added first. */
inline void matrix_product(const zvec& z, int t, int a, int b) {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            z[t + 3 * i + j] = (z[a + 3 * i] * z[b + j] + z[a + 3 * i + 1] * z[b + 3 + j]) +
                               z[a + 3 * i + 2] * z[b + 6 + j];
        }
    }
}

/* S * R of the symmetric matrix S given by its six entries at s (S11, S22,
 * S33, S21, S31, S32) and the row-major matrix R at r, stored in the
 * element order (1,1), (1,2), (1,3), (2,1), (3,1), (2,2), (3,2), (2,3),
 * (3,3). */
inline void symmetric_times_matrix(const zvec& z, int t, int s, int r) {
    /* Entry of S[a][b] among the six. */
    static const int kS[3][3] = {{0, 3, 4}, {3, 1, 5}, {4, 5, 2}};
    static const int kOrder[9][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0},
                                     {1, 1}, {2, 1}, {1, 2}, {2, 2}};
    for (int k = 0; k < 9; ++k) {
        const int a = kOrder[k][0], b = kOrder[k][1];
        z[t + k] = (z[s + kS[a][0]] * z[r + b] + z[s + kS[a][1]] * z[r + 3 + b]) +
                   z[s + kS[a][2]] * z[r + 6 + b];
    }
}

/* An axis not along the unit axis at e: (0, 1, 0) when |e1| > 0.1, else
 * (0, 0, 1) when |e2| > 0.1, else (1, 0, 0); a NaN fails its test. Each
 * element makes the tests anew. */
inline void auxiliary_axis(const zvec& z, int t, int e) {
    static const double kAxis[3][3] = {{0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}, {1.0, 0.0, 0.0}};
    for (int k = 0; k < 3; ++k) {
        const int choice = qel_abs(z[e]) > 0.1 ? 0 : qel_abs(z[e + 1]) > 0.1 ? 1 : 2;
        z[t + k] = kAxis[choice][k];
    }
}

/* Rod product of a body: ((length * q) * factor) * factor. */
inline double rod_product(double length, double q, double factor) {
    return ((length * q) * factor) * factor;
}

}  // namespace zolmar5

#endif
