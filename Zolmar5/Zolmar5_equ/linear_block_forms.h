/* The six small linear blocks of the vehicle, written once and used by the
 * simulation blocks (3, 4, 19, 24, 29, 34) and their initialization copies
 * (1 to 6), which differ only in the block record whose work arrays the
 * Jacobian uses.
 *
 * A block answers the Jacobian request with M = -dr/dx, column-major: the
 * linear solver factorises M as written and solves M y = r(0). Blocks with
 * torn variables form M as the Schur complement -(A22 - A21 L^-1 A12) in the
 * record's work arrays Q1 (n_sr x n) and Q2 (n x n_sr). */
#ifndef ZOLMAR5_LINEAR_BLOCK_FORMS_H
#define ZOLMAR5_LINEAR_BLOCK_FORMS_H

#include <string.h>

#include "block_frame.h"
#include "qel_lapack.h"
#include "qel_math.h"

namespace zolmar5 {

/* One battery-pack loop with three torn variables (blocks 19, 24, 29, 34):
 * t1 = z[a] - x, t2 = z[b] - t1, t3 = t2 z[c], r = x z[d] + t3. */
struct chain_block {
    int x;
    int t1, t2, t3;
    int a, b, c, d;
};

/* The battery-pack block 3: four chains t_odd = x z[g], t_even = z[h] + t_odd
 * whose ends add up to vehicle.powertrain.batteryPack.limitDischarge.x. */
struct sum_block {
    int x;
    int product[4], product_factor[4];
    int end[4], end_offset[4];
    int total;
};

/* -J = beta C + alpha A B for one residual and one iteration variable. */
inline void schur_complement(double* q2, double* q1, int n_sr, double* out) {
    const char no = 'N';
    const int one = 1;
    const double alpha = -1.0;
    const double beta = 1.0;
    dgemm_(&no, &no, &one, &one, &n_sr, &alpha, q2, &one, q1, &n_sr, &beta, out, &one, 1, 1);
}

/* ---- chain blocks ---- */

inline void chain_evaluate(qel_t* qel, const chain_block& b, const double* x, double* residual,
                           int mode) {
    const zvec z(qel);
    if (!discrete_section(mode)) z[b.x] = x[0];
    z[b.t1] = z[b.a] - z[b.x];
    z[b.t2] = z[b.b] - z[b.t1];
    z[b.t3] = z[b.t2] * z[b.c];
    if (with_residuals(mode)) residual[0] = z[b.x] * z[b.d] + z[b.t3];
}

inline void chain_jacobian(qel_t* qel, const chain_block& b, qel_block_residual_t* record,
                           double* out) {
    const zvec z(qel);
    double* q1 = record->Q1;
    double* q2 = record->Q2;
    memset(q1, 0, 3 * sizeof(double));
    memset(q2, 0, 3 * sizeof(double));
    q1[0] = 1.0;
    q1[1] = q1[1] - q1[0];
    q1[2] = q1[1] * z[b.c] + q1[2];
    q2[2] = -1.0;
    out[0] = 0.0;
    out[0] = -z[b.d];
    schur_complement(q2, q1, 3, out);
}

inline void chain_answer(qel_t* qel, const chain_block& b, qel_block_residual_t* record,
                         double* x, double* residual, int mode) {
    const zvec z(qel);
    switch (mode) {
        case QEL_BLOCK_MODE_VALUE_REFERENCE:
            x[0] = real_reference(b.x);
            break;
        case QEL_BLOCK_MODE_SOLVED_REAL_VALUE_REFERENCE:
            x[0] = real_reference(b.t1);
            x[1] = real_reference(b.t2);
            x[2] = real_reference(b.t3);
            break;
        case QEL_BLOCK_MODE_EQUATION_NOMINAL_AUTO:
            residual[0] = qel_max(1.0, qel_abs(z[b.d]));
            break;
        case QEL_BLOCK_MODE_INITIALIZE:
            x[0] = z[b.x];
            break;
        case QEL_BLOCK_MODE_JACOBIAN:
            chain_jacobian(qel, b, record, residual);
            break;
        default:
            break;
    }
}

/* ---- block 3 ---- */

inline void sum_evaluate(qel_t* qel, const sum_block& b, const double* x, double* residual,
                         int mode) {
    const zvec z(qel);
    if (!discrete_section(mode)) z[b.x] = x[0];
    for (int k = 0; k < 4; ++k) {
        z[b.product[k]] = z[b.x] * z[b.product_factor[k]];
        z[b.end[k]] = z[b.end_offset[k]] + z[b.product[k]];
    }
    if (with_residuals(mode)) {
        /* the model's order of the sum: third chain, fourth, second, first */
        residual[0] =
            0.0 - ((((z[b.end[2]] - z[b.total]) + z[b.end[3]]) + z[b.end[1]]) + z[b.end[0]]);
    }
}

inline void sum_jacobian(qel_t* qel, const sum_block& b, qel_block_residual_t* record,
                         double* out) {
    const zvec z(qel);
    double* q1 = record->Q1;
    double* q2 = record->Q2;
    memset(q1, 0, 8 * sizeof(double));
    memset(q2, 0, 8 * sizeof(double));
    for (int k = 0; k < 4; ++k) q1[2 * k] = -z[b.product_factor[k]];
    for (int k = 1; k < 8; k += 2) q1[k] = -(q1[k] - q1[k - 1]);
    for (int k = 1; k < 8; k += 2) q2[k] = 1.0;
    out[0] = 0.0;
    schur_complement(q2, q1, 8, out);
}

inline void sum_answer(qel_t* qel, const sum_block& b, qel_block_residual_t* record, double* x,
                       double* residual, int mode) {
    const zvec z(qel);
    switch (mode) {
        case QEL_BLOCK_MODE_VALUE_REFERENCE:
            x[0] = real_reference(b.x);
            break;
        case QEL_BLOCK_MODE_SOLVED_REAL_VALUE_REFERENCE:
            for (int k = 0; k < 4; ++k) {
                x[2 * k] = real_reference(b.product[k]);
                x[2 * k + 1] = real_reference(b.end[k]);
            }
            break;
        case QEL_BLOCK_MODE_EQUATION_NOMINAL_AUTO:
            residual[0] = 1.0;
            break;
        case QEL_BLOCK_MODE_INITIALIZE:
            x[0] = z[b.x];
            break;
        case QEL_BLOCK_MODE_JACOBIAN:
            sum_jacobian(qel, b, record, residual);
            break;
        default:
            break;
    }
}

/* ---- block 4: two iteration variables, no torn variables ---- */

inline void pair_evaluate(qel_t* qel, const double* x, double* residual, int mode) {
    const zvec z(qel);
    if (!discrete_section(mode)) {
        z[34245] = x[0];
        z[34244] = x[1];
    }
    if (with_residuals(mode)) {
        const double p = z[34437], q = z[34438], s = z[34439];
        const double x1 = z[34245], x2 = z[34244];
        residual[0] = ((((-s) * z[21961]) * q + p * z[35929]) * z[21959] + x2 * (q * p)) +
                      (s * x1 + (z[21961] * p) * z[21960]) - z[22748];
        residual[1] = ((((-p) * z[21961]) * q + z[35929] * (-s)) * z[21959] + x2 * ((-s) * q)) +
                      (p * x1 + ((-s) * z[21961]) * z[21960]) - z[22746];
    }
}

inline void pair_answer(qel_t* qel, double* x, double* residual, int mode) {
    const zvec z(qel);
    switch (mode) {
        case QEL_BLOCK_MODE_VALUE_REFERENCE:
            x[0] = real_reference(34245);
            x[1] = real_reference(34244);
            break;
        case QEL_BLOCK_MODE_EQUATION_NOMINAL_AUTO:
            residual[0] = 1.0;
            residual[1] = 1.0;
            break;
        case QEL_BLOCK_MODE_INITIALIZE:
            x[0] = z[34245];
            x[1] = z[34244];
            break;
        case QEL_BLOCK_MODE_JACOBIAN: {
            const double p = z[34437], q = z[34438], s = z[34439];
            memset(residual, 0, 4 * sizeof(double));
            residual[0] = -s;
            residual[1] = -p;
            residual[2] = (-p) * q;
            residual[3] = q * s;
            break;
        }
        default:
            break;
    }
}

/* The battery-pack loops, shared by both systems. */
constexpr chain_block kChain19 = {31925, 31928, 31924, 31923, 22026, 22025, 9744, 9745};
constexpr chain_block kChain24 = {32015, 32018, 32014, 32013, 9808, 9806, 9803, 9804};
constexpr chain_block kChain29 = {32103, 32106, 32102, 32101, 9867, 9865, 9862, 9863};
constexpr chain_block kChain34 = {32193, 32196, 32192, 32191, 9926, 9924, 9921, 9922};
constexpr sum_block kSum3 = {21968,
                             {32190, 32100, 31922, 32012},
                             {9920, 9861, 9743, 9802},
                             {32249, 32159, 31982, 32071},
                             {32250, 32160, 31983, 32072},
                             31878};

/* The block functions' bodies: evaluation, else the request. */
inline int chain_block_function(qel_t* qel, const chain_block& b, qel_block_residual_t* record,
                                double* x, double* residual, int mode) {
    qel_local_dynamic_function_memory_t mark = {NULL, NULL, 0};
    if (evaluates(mode)) {
        chain_evaluate(qel, b, x, residual, mode);
    } else {
        chain_answer(qel, b, record, x, residual, mode);
    }
    qel_dynamic_function_free(&mark);
    return 0;
}

inline int sum_block_function(qel_t* qel, const sum_block& b, qel_block_residual_t* record,
                              double* x, double* residual, int mode) {
    qel_local_dynamic_function_memory_t mark = {NULL, NULL, 0};
    if (evaluates(mode)) {
        sum_evaluate(qel, b, x, residual, mode);
    } else {
        sum_answer(qel, b, record, x, residual, mode);
    }
    qel_dynamic_function_free(&mark);
    return 0;
}

inline int pair_block_function(qel_t* qel, double* x, double* residual, int mode) {
    qel_local_dynamic_function_memory_t mark = {NULL, NULL, 0};
    if (evaluates(mode)) {
        pair_evaluate(qel, x, residual, mode);
    } else {
        pair_answer(qel, x, residual, mode);
    }
    qel_dynamic_function_free(&mark);
    return 0;
}

}  // namespace zolmar5

#endif
