/* The rear stabilizer's right linkage at velocity level, as initialization
 * pieces 8 and 9 evaluate it: the forms that both pieces use.
 *
 * The revolute `...stabilizer.rightLinkage.revolute` turns the arm (body
 * B) about the fixed unit axis e on the chassis; its angle keeps the drop
 * link `...link2` at its length between the arm and the rear-right lower
 * arm (body A). The model groups every sum of this linkage as stated here:
 * M x resolved as x3 M(i,3) + (M(i,1) x1 + x2 M(i,2)), transpose(M) x as
 * x3 M(3,j) + (M(1,j) x1 + x2 M(2,j)), q + transpose(M) x as
 * (x3 M(3,j) + M(2,j) x2) + (q_j + x1 M(1,j)), and a × b per component as
 * -a3 b2 + a2 b3, -a1 b3 + a3 b1, -a2 b1 + a1 b2. */
#ifndef ZOLMAR5_INITIALIZE_REAR_STABILIZER_RIGHT_FORMS_H
#define ZOLMAR5_INITIALIZE_REAR_STABILIZER_RIGHT_FORMS_H

#include "Zolmar5_zvec.h"

namespace zolmar5 {
namespace init89 {
namespace stab {

/* Entry of a matrix stored row by row at m (1-based i, j). */
constexpr int at(int m, int i, int j) { return m + 3 * (i - 1) + (j - 1); }

constexpr int kRc = 22238;                     /* chassis orientation */
constexpr int kWc = 22743;                     /* chassis angular velocity */
constexpr int kRA = 28436;                     /* body A (rear-right lower arm) */
constexpr int kR = 28675;                      /* the revolute's relative rotation */
constexpr int kRB = 28662;                     /* body B, R Rc */
constexpr int kE = 17797;                      /* the revolute's unit axis */
constexpr int kCos = 37737, kSin = 37738;      /* of the revolute's angle */

/* Component i of M x. */
inline double resolve(const zvec& z, int m, int i, int x) {
    return z[x + 2] * z[at(m, i, 3)] + (z[at(m, i, 1)] * z[x] + z[x + 1] * z[at(m, i, 2)]);
}
/* Component j of transpose(M) x. */
inline double resolve_back(const zvec& z, int m, int j, int x) {
    return z[x + 2] * z[at(m, 3, j)] + (z[at(m, 1, j)] * z[x] + z[x + 1] * z[at(m, 2, j)]);
}
/* Component j of q + transpose(M) x. */
inline double offset_back(const zvec& z, int q, int m, int j, int x) {
    return (z[x + 2] * z[at(m, 3, j)] + z[at(m, 2, j)] * z[x + 1]) + (z[q] + z[x] * z[at(m, 1, j)]);
}
/* Component k (1-based) of a × b. */
inline double cross(const zvec& z, int a, int b, int k) {
    switch (k) {
        case 1: return -z[a + 2] * z[b + 1] + z[a + 1] * z[b + 2];
        case 2: return -z[a] * z[b + 2] + z[a + 2] * z[b];
        default: return -z[a + 1] * z[b] + z[a] * z[b + 1];
    }
}

/* Element (i, j) of the revolute's rotation e eᵀ + (I − e eᵀ) c − [e]× s:
 * the diagonal (1 − ei ei) c + ei ei; off the diagonal ±s ek + (ei ej +
 * (−ei ej) c), the sign + for (1,2), (2,3), (3,1). */
inline double rotation(const zvec& z, int i, int j) {
    const double c = z[kCos];
    const double ei = z[kE + i - 1], ej = z[kE + j - 1];
    if (i == j) return (1.0 - ei * ei) * c + ei * ei;
    /* The diagonal runs before the sine exists: read it only here. */
    const double s = z[kSin];
    const double ek = z[kE + (6 - i - j) - 1];
    const bool plus = (j - i + 3) % 3 == 1;
    const double sine_term = plus ? s * ek : -ek * s;
    return sine_term + (ei * ej + (-ei * ej) * c);
}

/* The time derivative of a joint pair's relative position in chassis
 * axes: p and y are its relative position and velocity in world axes;
 * writes Rc y (vc), a copy of y (c), Rc p (pc) and d = Rc c + pc × wc, in
 * the model's order. */
struct joint_pair {
    int p, y, vc, c, pc, d;
};
inline void joint_pair_rate(const zvec& z, const joint_pair& j) {
    z[j.vc + 2] = resolve(z, kRc, 3, j.y);
    z[j.vc + 1] = resolve(z, kRc, 2, j.y);
    z[j.c] = z[j.y];
    z[j.c + 1] = z[j.y + 1];
    z[j.c + 2] = z[j.y + 2];
    z[j.pc + 1] = resolve(z, kRc, 2, j.p);
    z[j.pc] = resolve(z, kRc, 1, j.p);
    const auto rc_row = [&](int i) {
        return (z[at(kRc, i, 1)] * z[j.c] + z[j.c + 1] * z[at(kRc, i, 2)]) +
               z[j.c + 2] * z[at(kRc, i, 3)];
    };
    z[j.d + 2] = (z[j.pc] * z[kWc + 1] + z[j.pc + 1] * (-z[kWc])) + rc_row(3);
    z[j.pc + 2] = resolve(z, kRc, 3, j.p);
    z[j.d + 1] = (z[j.pc + 2] * z[kWc] + z[j.pc] * (-z[kWc + 2])) + rc_row(2);
    z[j.vc] = resolve(z, kRc, 1, j.y);
    z[j.d] = (z[j.pc + 1] * z[kWc + 2] + z[j.pc + 2] * (-z[kWc + 1])) + rc_row(1);
}

}  // namespace stab
}  // namespace init89
}  // namespace zolmar5

#endif
