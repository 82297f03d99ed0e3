/* Forms shared by initialization pieces 13 and 14: the assertion latch,
 * the instance's switch, pre-value and time entries, and the frame rules of
 * the rear linkages with the grouping of their sums.
 *
 * The frame rules are the derivative pieces' forms where the grouping is
 * the same to the bit (the order of the two operands of one sum or product
 * never changes a double); they are named here by what they place.
 *
 * Everything here is plain data and inline code: an error-level assertion
 * leaves the piece by a jump to the evaluation's try point, which must find
 * nothing to destroy. */
#ifndef ZOLMAR5_INITIALIZE_LATCH_AND_REAR_FRAME_FORMS_H
#define ZOLMAR5_INITIALIZE_LATCH_AND_REAR_FRAME_FORMS_H

#include "Zolmar5_equ/derivatives_joint_load_forms.h"
#include "qel_try.h"

namespace zolmar5 {
namespace init1314 {

using joint_forces::at;
using joint_forces::entries;
using joint_forces::vec3;

/* The chassis frame: rows e0_x, e0_y, e0_z; its angular velocity in
 * chassis coordinates. */
constexpr int kChassis = 22238;
constexpr int kChassisRate = 22743;

/* ---- Assertion latch ----
 * A holding condition clears the site's latch; a failing one reports while
 * the latch is clear and sets it once the report returns. An error-level
 * report leaves through the try point before that, so the latch stays
 * clear and the failure is reported at every failing evaluation. Callers
 * pass the condition as evaluated: a comparison with a NaN operand is
 * false, so it fails. */
inline void latched_check(qel_t* qel, int latch, bool holds, const char* message, int level) {
    qel_boolean* flag = &qel->has_generated_assert_message[latch];
    if (holds) {
        *flag = 0;
    } else if (*flag == 0) {
        qel_assert_failed(message, level);
        *flag = 1;
    }
}

/* ---- The instance's discrete entries ---- */
inline int sw(const qel_t* qel, int k) { return qel->offs_sw + k; }
inline int pre_b(const qel_t* qel, int k) { return qel->offs_pre_boolean_d + k; }
inline int time_entry(const qel_t* qel) { return qel->offs_t; }

/* Switches turn at the initial instant and at events; a NaN flag counts as
 * set. */
inline bool switches_may_turn(const qel_t* qel) { return qel->atInitial != 0.0 || qel->atEvent != 0.0; }

/* ---- Frame rules ---- */

/* A point reached from x0 by the vector x given in the frame S,
 * x0 + resolve1(S, x), component i: (S[2,i] x2 + S[3,i] x3) + (x0 + S[1,i] x1). */
inline double placed(const zvec& z, int S, int i, const vec3& x, double x0) {
    return joint_forces::shifted(z, S, i, x, x0);
}
/* A frame vector in world coordinates, resolve1(S, v), component i:
 * (S[1,i] v1 + S[2,i] v2) + S[3,i] v3. */
inline double to_world(const zvec& z, int S, int i, const vec3& v) { return joint_forces::out_of(z, S, i, v); }
/* A world vector in frame coordinates, resolve2(S, v), component i:
 * (S[i,1] v1 + S[i,2] v2) + S[i,3] v3. */
inline double to_frame(const zvec& z, int S, int i, const vec3& v) { return joint_forces::into(z, S, i, v); }
/* The frame S turned further by the fixed rotation M, (M S)[i,j]:
 * (M[i,1] S[1,j] + M[i,2] S[2,j]) + M[i,3] S[3,j]. */
inline double turned(const zvec& z, int M, int S, int i, int j) { return joint_forces::product(z, M, S, i, j); }
/* The angular velocity w of a frame seen in the frame turned by M with
 * its own rate c, component i: (M[i,1] w1 + M[i,2] w2) + (M[i,3] w3 + c). */
inline double turned_rate(const zvec& z, int M, int i, const vec3& w, double c) {
    return joint_forces::offset_into(z, M, i, w, c);
}

/* Stores the point x0 + resolve1(S, x) into t .. t+2 (x and x0 entries). */
inline void store_placed(const zvec& z, int t, int S, int x, int x0) {
    for (int i = 1; i <= 3; ++i) z[t + i - 1] = placed(z, S, i, entries(z, x), z[x0 + i - 1]);
}
/* Stores M S row by row into t .. t+8. */
inline void store_turned(const zvec& z, int t, int M, int S) {
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) z[at(t, i, j)] = turned(z, M, S, i, j);
    }
}
/* Stores M w + c into t .. t+2 (w and c entries). */
inline void store_turned_rate(const zvec& z, int t, int M, int w, int c) {
    for (int i = 1; i <= 3; ++i) z[t + i - 1] = turned_rate(z, M, i, entries(z, w), z[c + i - 1]);
}
/* Stores resolve1(S, v) into t .. t+2 (v an entry). */
inline void store_to_world(const zvec& z, int t, int S, int v) {
    for (int i = 1; i <= 3; ++i) z[t + i - 1] = to_world(z, S, i, entries(z, v));
}

}  // namespace init1314
}  // namespace zolmar5

#endif
