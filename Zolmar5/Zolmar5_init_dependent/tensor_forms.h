/* Statement forms of the suspension bodies' inertia tensors resolved into
 * the bodies' frames, U = R^T S R, made in two products: the half-resolved
 * tensor H = S R, then U = H^T R.
 *
 * Storage in the variable vector, from a base index b:
 * - orientation matrix R and resolved tensor U: row-major;
 * - symmetric tensor S as six values S11, S22, S33, S21, S31, S32;
 * - diagonal tensor D as its three principal values;
 * - H made from a six-value S: first row, then the remaining entries
 *   column by column (H11 H12 H13 H21 H31 H22 H32 H23 H33);
 * - H made from a diagonal D: row-major.
 *
 * Every product entry is three products, each rounded on its own, summed as
 * (term 1 + term 2) + term 3 in the order of the summation index. */
#ifndef ZOLMAR5_TENSOR_FORMS_H
#define ZOLMAR5_TENSOR_FORMS_H

#include "Zolmar5_zvec.h"

namespace zolmar5 {

/* Offset of S[i][j] (0-based) in the six-value form. */
constexpr int kSixValue[3][3] = {{0, 3, 4}, {3, 1, 5}, {4, 5, 2}};
/* Offset of H[i][j] (0-based) in the storage of H made from six values,
 * and the entries in storage order. */
constexpr int kHalfResolvedPlace[3][3] = {{0, 1, 2}, {3, 5, 7}, {4, 6, 8}};
constexpr int kHalfResolvedOrder[9][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0},
                                          {1, 1}, {2, 1}, {1, 2}, {2, 2}};

inline double three_term_sum(double a1, double b1, double a2, double b2, double a3, double b3) {
    return (a1 * b1 + a2 * b2) + a3 * b3;
}

/* H = S R from the six-value tensor at s, written in its storage order. */
inline void half_resolved(const zvec& z, int h, int s, int r) {
    for (const auto& e : kHalfResolvedOrder) {
        const int i = e[0], j = e[1];
        z[h + kHalfResolvedPlace[i][j]] =
            three_term_sum(z[s + kSixValue[i][0]], z[r + j], z[s + kSixValue[i][1]], z[r + 3 + j],
                           z[s + kSixValue[i][2]], z[r + 6 + j]);
    }
}

/* H = D R from the principal values at d, row-major, from entry `first`
 * (0-based) on: one product per entry. */
inline void half_resolved_diagonal(const zvec& z, int h, int d, int r, int first = 0) {
    for (int k = first; k < 9; ++k) {
        z[h + k] = z[d + k / 3] * z[r + k];
    }
}

/* U = H^T R, row-major; `place` locates H[i][j] in H's storage. */
inline void resolved(const zvec& z, int u, int h, int r, const int (&place)[3][3]) {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            z[u + 3 * i + j] = three_term_sum(z[h + place[0][i]], z[r + j], z[h + place[1][i]],
                                              z[r + 3 + j], z[h + place[2][i]], z[r + 6 + j]);
        }
    }
}

constexpr int kRowMajorPlace[3][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}};

/* U from an H made from six values, and from an H made from a diagonal. */
inline void resolved_from_six_value(const zvec& z, int u, int h, int r) {
    resolved(z, u, h, r, kHalfResolvedPlace);
}
inline void resolved_from_diagonal(const zvec& z, int u, int h, int r) {
    resolved(z, u, h, r, kRowMajorPlace);
}

/* The six-value form of the resolved tensor at u: U11 U22 U33 U21 U31 U32. */
inline void six_value_extraction(const zvec& z, int e, int u) {
    static const int kFrom[6] = {0, 4, 8, 3, 6, 7};
    for (int k = 0; k < 6; ++k) z[e + k] = z[u + kFrom[k]];
}

/* z[c + m] = z[s + m] for m = 0 .. n-1, value by value in ascending m. */
inline void value_copy(const zvec& z, int c, int s, int n) {
    for (int m = 0; m < n; ++m) z[c + m] = z[s + m];
}

}  // namespace zolmar5

#endif
