/* Times one evaluation of the torn multibody block (block 0 of the
 * simulation system: write-back, 3,670 torn assignments, 22 residuals), one
 * evaluation of its sparse Jacobian (the values of L, A12, A21 and A22, as
 * the sparse torn solver requests them at every solve but its first: of L
 * only those that read the variable vector) and one solve of the block by
 * the sparse torn solver, and prints each next to its number of
 * floating-point operations.
 *
 *     torn_block_benchmark [evaluations]
 *
 * The variable vector is filled with reproducible values in [0.5, 1.5), so
 * that no denominator is zero and no warning is logged while timing. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#include "Zolmar5_equ/torn_block/torn_block_0_data.h"
#include "Zolmar5_equ/torn_block/torn_block_0_structure.h"
#include "Zolmar5_equ/torn_block/torn_block_0_values.h"
#include "Zolmar5_equ/torn_block/torn_block_jacobian.h"
#include "Zolmar5_torn_block.h"
#include "qel.h"
#include "qel_block_solver.h"
#include "qel_linear_solver.h"
#include "qel_linear_solver_sparse.h"
#include "qel_model.h"
#include "qel_model_evaluation.h"
#include "qel_try.h"

namespace {

void print_errors(qel_callbacks_t*, qel_log_category_t, qel_log_category_t, const char* message) {
    fprintf(stderr, "%s\n", message);
}

int errors_only(qel_callbacks_t*, qel_log_category_t category) { return category == logError; }

double seconds() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + 1e-9 * (double)t.tv_nsec;
}

/* The block function as the solver calls it, counting the calls. */
long g_block_calls = 0;
int counted_block_0(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode) {
    ++g_block_calls;
    return dae_block_0(qel, x, residual, mode);
}

/* One solve of block 0 under a try point; 0 or -1. */
int solve_block_0(qel_t* qel) {
    volatile int status = 0;
    QEL_TRY_CALL(qel, status, status = qel_solve_block_residual(qel->dae_block_residuals[0]));
    return status;
}

/* The work of the sparse elimination that the solver's set-up fixed: per
 * column of A12, each torn variable reached costs one multiplication by the
 * reciprocal diagonal and a multiplication and subtraction per entry of L
 * below it and per entry of A21 in its column; then A22 is added. */
long elimination_operations(const qel_linear_solver_sparse_t* sp) {
    long n = 0;
    for (int k = 0; k < sp->A12->nbr_cols; ++k) {
        for (int i = 0; i < sp->nz_sizes[k]; ++i) {
            const int j = sp->nz_patterns[k][i];
            n += 1 + 2L * (sp->L->col_ptrs[j + 1] - sp->L->col_ptrs[j] - 1) +
                 2L * (sp->A21->col_ptrs[j + 1] - sp->A21->col_ptrs[j]);
        }
    }
    return n + sp->A22->nnz + sp->L->nbr_cols;
}

}  // namespace

int main(int argc, char** argv) {
    const long evaluations = argc > 1 ? atol(argv[1]) : 20000;
    if (evaluations <= 0) {
        fprintf(stderr, "usage: torn_block_benchmark [evaluations > 0]\n");
        return 2;
    }
    qel_t* qel = (qel_t*)calloc(1, sizeof(qel_t));
    qel_callbacks_t* cb = &qel->qel_callbacks;
    cb->log_options.logging_on_flag = 1;
    cb->log_options.log_level = 1;
    cb->emit_log = print_errors;
    cb->is_log_category_emitted = errors_only;
    cb->allocate_memory = calloc;
    cb->free_memory = free;
    cb->model_name = qel_get_model_identifier();
    cb->instance_name = "torn-block-benchmark";
    if (qel_new(&qel, cb) != 0) {
        fprintf(stderr, "torn_block_benchmark: the model instance could not be created\n");
        return 1;
    }
    qel_set_current(qel);
    double* z = *qel->z;
    uint64_t s = 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < qel->n_z; ++i) {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        z[i] = 0.5 + (double)(s >> 11) / 9007199254740992.0;
    }
    double x[torn_block_0_n], residual[torn_block_0_n_residuals];
    for (int i = 0; i < torn_block_0_n; ++i) x[i] = 0.1 * (i + 1);

    for (int i = 0; i < 100; ++i) dae_block_0(qel, x, residual, QEL_BLOCK_MODE_RESIDUAL);
    const double start = seconds();
    double checksum = 0.0;
    for (long k = 0; k < evaluations; ++k) {
        x[k % torn_block_0_n] += 1e-9;
        dae_block_0(qel, x, residual, QEL_BLOCK_MODE_RESIDUAL);
        checksum += residual[k % torn_block_0_n_residuals];
    }
    const double elapsed = seconds() - start;
    const double per_evaluation = elapsed / (double)evaluations;
    printf("torn block 0: %d torn assignments, %d residuals\n", torn_block_0_n_torn,
           torn_block_0_n_residuals);
    printf("evaluations:               %ld\n", evaluations);
    printf("time per evaluation:       %.3f us\n", 1e6 * per_evaluation);
    printf("floating-point operations: %d per evaluation\n", torn_block_0_n_operations);
    printf("rate:                      %.3f Gflop/s\n",
           (double)torn_block_0_n_operations / per_evaluation * 1e-9);

    /* One Jacobian evaluation: the four value requests of a solve. */
    static double values[torn_block_0_L_nnz];
    const int codes[4] = {QEL_BLOCK_JACOBIAN_L_VARYING_VALUES, QEL_BLOCK_JACOBIAN_A12_VALUES,
                          QEL_BLOCK_JACOBIAN_A21_VALUES, QEL_BLOCK_JACOBIAN_A22_VALUES};
    double* out = values;
    for (int i = 0; i < 100; ++i)
        for (int code : codes) zolmar5_equ::jacobian_0(qel, nullptr, &out, code);
    const long jacobians = evaluations;
    double t0 = seconds();
    for (long k = 0; k < jacobians; ++k) {
        for (int code : codes) zolmar5_equ::jacobian_0(qel, nullptr, &out, code);
        checksum += values[k % torn_block_0_L_nnz];
    }
    const double per_jacobian = (seconds() - t0) / (double)jacobians;
    printf("\nJacobian of block 0: the %d values of L that change, A12, A21 and A22,\n"
           "%d checked divisions\n",
           torn_block_0_L_n_varying, torn_block_0_n_jacobian_divisions);
    printf("time per evaluation:       %.3f us\n", 1e6 * per_jacobian);
    printf("floating-point operations: %d per evaluation\n", torn_block_0_n_jacobian_operations);
    printf("rate:                      %.3f Gflop/s\n",
           (double)torn_block_0_n_jacobian_operations / per_jacobian * 1e-9);

    /* One solve by the sparse torn solver: the values, the elimination
     * through L, the dense 22 x 22 factorization and solve, and the
     * evaluations of the block that the solver makes. */
    qel_block_residual_t* block = qel->dae_block_residuals[0];
    block->F = counted_block_0;
    for (int i = 0; i < 10; ++i) {
        if (solve_block_0(qel) != 0) {
            fprintf(stderr, "torn_block_benchmark: the solver failed on block 0\n");
            return 1;
        }
    }
    const qel_linear_solver_sparse_t* sp =
        ((qel_linear_solver_t*)block->block_solver->solver)->Jsp;
    const long solves = evaluations / 10 > 0 ? evaluations / 10 : 1;
    g_block_calls = 0;
    t0 = seconds();
    for (long k = 0; k < solves; ++k) {
        (*qel->z)[torn_block_0_iteration[k % torn_block_0_n]] += 1e-9; /* another start */
        solve_block_0(qel);
    }
    const double per_solve = (seconds() - t0) / (double)solves;
    const double calls_per_solve = (double)g_block_calls / (double)solves;
    const double n = torn_block_0_n;
    const double dense = 2.0 / 3.0 * n * n * n + 2.0 * n * n;
    const double solve_operations = torn_block_0_n_jacobian_operations +
                                    (double)elimination_operations(sp) + dense +
                                    calls_per_solve * torn_block_0_n_operations;
    printf("\nsparse solve of block 0: %.0f evaluations of the block per solve\n",
           calls_per_solve);
    printf("time per solve:            %.3f us\n", 1e6 * per_solve);
    printf("floating-point operations: %.0f per solve (values %d, elimination %ld,\n"
           "                           dense %.0f, block evaluations %.0f)\n",
           solve_operations, torn_block_0_n_jacobian_operations, elimination_operations(sp),
           dense, calls_per_solve * torn_block_0_n_operations);
    printf("rate:                      %.3f Gflop/s\n", solve_operations / per_solve * 1e-9);
    printf("(checksum %.6g)\n", checksum);
    return 0;
}
