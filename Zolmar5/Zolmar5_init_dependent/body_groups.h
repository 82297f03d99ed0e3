/* Recurring groups of statements of the dependent-parameter pieces 12 to
 * 16: fixed arrangements of the statement forms that describe one
 * translation, one link, one rod body or one stabilizer linkage of the
 * suspension, and the matrix products that carry a body's inertia from its
 * own axes into the axes of its frame.
 *
 * Matrices of nine consecutive elements are stored row by row unless a
 * group says otherwise. */
#ifndef ZOLMAR5_BODY_GROUPS_H
#define ZOLMAR5_BODY_GROUPS_H

#include "geometry_forms.h"
#include "compiled_function_calls.h"

namespace zolmar5 {
namespace geometry {

/* A translation vector r at z[r .. r+2]: a copy, its checked length and a
 * second copy (7 elements from t); with `leading_copy` the vector is
 * copied once more before (10 elements). */
inline void translation_group(qel_t* qel, const zvec& z, int t, int r, vector_names n,
                              bool leading_copy = false) {
    if (leading_copy) {
        copy_run(z, t, r, 3);
        t += 3;
    }
    copy_run(z, t, r, 3);
    checked_length(qel, z, t + 3, r, n);
    copy_run(z, t + 4, r, 3);
}

/* A link along r: a copy, its checked length, its half, its frame with the
 * y axis as near as possible to {0, 1, 0}, and a second copy (19 elements). */
inline void link_group(qel_t* qel, const zvec& z, array_pool& a, int t, int r, vector_names n) {
    copy_run(z, t, r, 3);
    checked_length(qel, z, t + 3, r, n);
    for (int k = 0; k < 3; ++k) half(z, t + 4 + k, r + k);
    frame_from_xy(qel, z, a, t + 7, r, kFixedY);
    copy_run(z, t + 16, r, 3);
}

/* The centre of mass of a rod: transpose(M) times half the rod vector (at
 * h), plus the offset at p; M the unit rows of the body's R_cm.T at m. */
inline void rod_centre_of_mass(const zvec& z, int t, int h, int m, int p) {
    for (int j = 0; j < 3; ++j) {
        row_product_plus_offset(z, t + j, {m + j, h, m + 3 + j, h + 1, m + 6 + j, h + 2}, p + j);
    }
}

/* A rod body whose vector r is at z[a .. a+2], with its length at a+3, its
 * half at a+4 .. a+6 and a second copy at a+16 .. a+18 (written earlier):
 * a copy of r, the box mass with density z[f], the centre of mass (M at m,
 * offset at p), 7 elements from t. */
inline void rod_copy_mass_centre(const zvec& z, int t, int a, int f, int m, int p) {
    copy_run(z, t, a, 3);
    box_mass(z, t + 3, a + 3, f);
    rod_centre_of_mass(z, t + 4, a + 4, m, p);
}

/* The rod body group, 13 elements from g: the vector orthogonal to r, then
 * the rest (below). Some rods have the two parts in different pieces. */
inline void rod_body_rest(const zvec& z, int g, int a, int f, int m, int p) {
    rod_copy_mass_centre(z, g + 3, a, f, m, p);
    copy_run(z, g + 10, a + 16, 3);
}
inline void rod_body_group(qel_t* qel, const zvec& z, array_pool& arrays, int g, int a, int f,
                           int m, int p) {
    orthogonal_vector(qel, z, arrays, g, a);
    rod_body_rest(z, g, a, f, m, p);
}

/* The rod inertia group, 9 elements from g: a copy of the rod's orthogonal
 * vector (at o), its three box inertia values (mass z[m], length z[w]) and
 * a copy of its centre of mass (at c). */
inline void rod_inertia_group(const zvec& z, int g, int o, int m, int w, int c) {
    copy_run(z, g, o, 3);
    rod_box_inertia(z, g + 3, w, m);
    copy_run(z, g + 6, c, 3);
}

/* Scaled matrix: row i of the matrix at A times the value z[d + i],
 * row by row. */
inline void scaled_matrix(const zvec& z, int t, int d, int A) {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) product(z, t + 3 * i + j, d + i, A + 3 * i + j);
    }
}

/* Storage of a 3x3 matrix P: row by row, or in the order of a symmetric
 * product (entries (1,1), (1,2), (1,3), (2,1), (3,1), (2,2), (3,2), (2,3),
 * (3,3)). */
enum class layout { rows, symmetric_product };

inline int entry(layout l, int P, int r, int c) {
    static const int kSymmetricProduct[3][3] = {{0, 1, 2}, {3, 5, 7}, {4, 6, 8}};
    return P + (l == layout::rows ? 3 * r + c : kSymmetricProduct[r][c]);
}

/* Rotated matrix: the entries of transpose(P) * R row by row, entry (a, b)
 * = P(1,a) R(1,b) + P(2,a) R(2,b) + P(3,a) R(3,b); R row by row. */
inline void rotated_matrix(const zvec& z, int t, int P, layout l, int R) {
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) {
            row_product(z, t + 3 * a + b,
                        {entry(l, P, 0, a), R + b, entry(l, P, 1, a), R + 3 + b,
                         entry(l, P, 2, a), R + 6 + b});
        }
    }
}

/* Symmetric product: S * R for the symmetric S given by six values at s
 * (diagonal, then (2,1), (3,1), (3,2)), entry (i, j) = S(i,1) R(1,j) +
 * S(i,2) R(2,j) + S(i,3) R(3,j), written in the order (1,1), (1,2), (1,3),
 * (2,1), (3,1), (2,2), (3,2), (2,3), (3,3). */
inline void symmetric_product(const zvec& z, int t, int s, int R) {
    static const int kS[3][3] = {{0, 3, 4}, {3, 1, 5}, {4, 5, 2}};
    static const int kOrder[9][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0},
                                     {1, 1}, {2, 1}, {1, 2}, {2, 2}};
    for (int e = 0; e < 9; ++e) {
        const int i = kOrder[e][0];
        const int j = kOrder[e][1];
        row_product(z, t + e,
                    {s + kS[i][0], R + j, s + kS[i][1], R + 3 + j, s + kS[i][2], R + 6 + j});
    }
}

/* Symmetric pick: copies of the entries (1,1), (2,2), (3,3), (2,1), (3,1),
 * (3,2) of the matrix at M. */
inline void symmetric_pick(const zvec& z, int t, int M) {
    static const int kPick[6] = {0, 4, 8, 3, 6, 7};
    for (int k = 0; k < 6; ++k) copy(z, t + k, M + kPick[k]);
}

/* One linkage of a stabilizer, from the first element written on: its
 * path prefix (ending in "."), its axis n, the base B of its vectors
 * (revolute.toJointCenter.r; the others at fixed distances from it), its
 * parameter Q and the first temporaries of its auxiliary vectors (aux0
 * only on the right-hand linkages; 0 where absent). */
struct stabilizer_linkage {
    int t;
    const char* prefix;
    int n;
    int B;
    int Q;
    int aux0, aux1, aux2, aux3;
};

/* The stabilizer linkage sequence: 85 elements, 86 with aux0. */
inline void stabilizer_linkage_sequence(qel_t* qel, const zvec& z, array_pool& a,
                                        const stabilizer_linkage& s) {
    char path[kNameSize];
    auto at = [&](const char* suffix) {
        format_text(path, sizeof path, "%s%s", s.prefix, suffix);
        return named(path);
    };
    const int B = s.B;
    int t = s.t;
    guarded_unit_vector(qel, z, t, s.n, at("revolute.motion.n"));
    copy_run(z, t + 3, s.n, 3);
    t += 6;
    if (s.aux0 != 0) {
        checked_length(qel, z, t, s.n + 3, temporaries(s.aux0));
        t += 1;
    }
    translation_group(qel, z, t, B, at("revolute.toJointCenter.r"));
    translation_group(qel, z, t + 7, B + 3, at("revolute.toJoint1.r"));
    translation_group(qel, z, t + 14, B + 6, at("revolute.toJoint2.r"));
    translation_group(qel, z, t + 21, B + 9, at("revolute.toFrameB.r"), true);
    link_group(qel, z, a, t + 31, B + 12, at("link1.body.r"));
    translation_group(qel, z, t + 50, B + 15, at("link1.toFrameB.r"));
    for (int k = 0; k < 3; ++k) sum(z, t + 57 + k, B + 9 + k, B + 18 + k);
    translation_group(qel, z, t + 60, B + 24, at("link2.toJoint1.r"));
    checked_length(qel, z, t + 67, B + 30, temporaries(s.aux1));
    translation_group(qel, z, t + 68, B + 33, at("link2.fromJoint2.r"));
    guarded_unit_vector(qel, z, t + 75, B + 36, temporaries(s.aux2));
    parameter_plus_checked_length(qel, z, t + 78, s.Q, B + 39, temporaries(s.aux3));
}

}  // namespace geometry
}  // namespace zolmar5

#endif
