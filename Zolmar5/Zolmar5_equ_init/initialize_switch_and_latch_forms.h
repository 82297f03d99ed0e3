/* What initialization pieces 11 and 12 share: the switch rule and the
 * assertion latches. The frame rows of the front linkages and the steering
 * are the derivative pieces' forms
 * (Zolmar5_equ/derivatives_front_joint_force_forms.h), which group their
 * sums as the initialization statements do.
 *
 * Everything here is plain data and inline code: a failing error-level
 * assertion leaves the piece by a jump to the evaluation's try point, which
 * finds nothing to destroy. */
#ifndef ZOLMAR5_INITIALIZE_SWITCH_AND_LATCH_FORMS_H
#define ZOLMAR5_INITIALIZE_SWITCH_AND_LATCH_FORMS_H

#include "Zolmar5_equ/derivatives_front_joint_force_forms.h"
#include "qel_try.h"

namespace zolmar5 {
namespace init_11_12 {

using front_forces::at;
using front_forces::vec3;

/* Switches move only while the instance evaluates its initial equations or
 * handles an event; a NaN flag counts as set. */
inline bool switches_may_turn(const qel_t* qel) {
    return qel->atInitial != 0.0 || qel->atEvent != 0.0;
}

/* Switch k takes the relation's new value, under the rule above. */
inline void turn(qel_t* qel, const zvec& z, int k, double indicator, int kind) {
    if (switches_may_turn(qel)) {
        const int sw = qel->offs_sw + k;
        z[sw] = qel_turn_switch(qel, indicator, z[sw], kind);
    }
}

/* The same for a relation on time. */
inline void turn_time(qel_t* qel, const zvec& z, int k, double indicator, int kind) {
    if (switches_may_turn(qel)) {
        const int sw = qel->offs_sw + k;
        z[sw] = qel_turn_switch_time(qel, indicator, z[sw], kind);
    }
}

inline double switch_value(const qel_t* qel, const zvec& z, int k) { return z[qel->offs_sw + k]; }

/* An assertion site of the generated code with its latch. A holding
 * condition clears the latch. A failing one (a comparison with a NaN
 * fails) with a clear latch reports its message at error level and sets
 * the latch only if the report returns; with the latch set nothing is
 * reported. `report` builds the message and hands it to qel_assert_failed. */
template <typename Report>
inline void assertion_site(qel_t* qel, int site, bool holds, Report report) {
    qel_boolean* latch = &qel->has_generated_assert_message[site];
    if (holds) {
        *latch = 0;
    } else if (*latch == 0) {
        report();
        *latch = 1;
    }
}

/* A site whose message is a fixed text. */
inline void assertion_site(qel_t* qel, int site, bool holds, const char* message) {
    assertion_site(qel, site, holds, [message]() { qel_assert_failed(message, QEL_ASSERT_ERROR); });
}

/* ---- Bars of the front wishbone arms ----
 *
 * An arm is one rigid frame (orientation R, angular velocity w in arm
 * coordinates, origin O with its velocity at three separate entries) that
 * carries three bars. A bar starts at the offset t, has its centre of mass
 * at c from its start and ends at x from its start (arm coordinates); its
 * body frame is Q R and turns at Q w + w_rel. w x t and w x c are formed
 * before the bar's rows. */
struct arm_frame {
    int R, w, O;
    int vO[3];
};

struct bar {
    int t, c, x, Q, w_rel, wt, wc;  /* parameters and the two cross products */
    int S, C;                       /* start point and centre of mass */
    int vS[3];                      /* velocity of S, three separate entries */
    int vC_temp, vC;                /* velocity of C and its copy */
    int R_X, w_X, E;                /* body orientation, angular velocity, end point */
};

/* Rows 1 to 4: start point and centre of mass component by component,
 * then per component the velocity of S, of C and its copy. */
inline void bar_points(const zvec& z, const arm_frame& A, const bar& b) {
    using front_forces::load3;
    using front_forces::shifted;
    const vec3 t = load3(z, b.t);
    const vec3 c = load3(z, b.c);
    for (int k = 1; k <= 3; ++k) {
        z[b.S + k - 1] = shifted(z, A.R, k, t, z[A.O + k - 1]);
        z[b.C + k - 1] = shifted(z, A.R, k, c, z[b.S + k - 1]);
    }
    const vec3 wt = load3(z, b.wt);
    const vec3 wc = load3(z, b.wc);
    for (int k = 1; k <= 3; ++k) {
        z[b.vS[k - 1]] = shifted(z, A.R, k, wt, z[A.vO[k - 1]]);
        z[b.vC_temp + k - 1] = shifted(z, A.R, k, wc, z[b.vS[k - 1]]);
        z[b.vC + k - 1] = z[b.vC_temp + k - 1];
    }
}

/* Rows 5 to 7: body orientation, body angular velocity, end point. */
inline void bar_frame(const zvec& z, const arm_frame& A, const bar& b) {
    using front_forces::load3;
    front_forces::store_product(z, b.R_X, b.Q, A.R);
    const vec3 w = load3(z, A.w);
    for (int r = 1; r <= 3; ++r) {
        z[b.w_X + r - 1] = front_forces::offset_rotated(z, b.Q, r, w, z[b.w_rel + r - 1]);
    }
    front_forces::store_shifted(z, b.E, A.R, load3(z, b.x), b.S);
}

inline void bar_rows(const zvec& z, const arm_frame& A, const bar& b) {
    bar_points(z, A, b);
    bar_frame(z, A, b);
}

/* u = R^T g into t .. t+2. */
inline void store_resolved(const zvec& z, int t, int R, int g) {
    const vec3 v = front_forces::load3(z, g);
    for (int k = 1; k <= 3; ++k) z[t + k - 1] = front_forces::transformed(z, R, k, v);
}

}  // namespace init_11_12
}  // namespace zolmar5

#endif
