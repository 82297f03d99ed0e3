/* The simple Newton kind. A residual that cannot be evaluated, a residual
 * norm that is not a number and a failed linear solve all end the solve
 * with failure: none of them may pass for convergence. */
#include "qel_simple_newton.h"

#include <math.h>
#include <string.h>

#include "qel_block_residual.h"
#include "qel_lapack.h"
#include "qel_linear_algebra.h"

/* Converged once the Euclidean norm of the residual is below this. */
static const double residual_tolerance = 1e-8;
static const int max_steps = 101;
/* Absolute difference step of the Jacobian, whatever the scale. */
static const double difference_step = 1e-4;

static int simple_newton_create(void** solver, qel_block_solver_t*) {
    *solver = nullptr;
    return 0;
}

const qel_block_solver_kind_ops_t qel_simple_newton_kind_ops = {
    "simple Newton",
    simple_newton_create,
    qel_simple_newton_solve,
    qel_simple_newton_delete,
    nullptr,
};

void qel_simple_newton_delete(qel_block_solver_t*) {}

static int evaluate(qel_block_solver_t* bs, double* residual) {
    bs->nb_fevals++;
    int code = bs->F(bs->problem_data, bs->x, residual, QEL_BLOCK_MODE_RESIDUAL);
    if (code != 0) {
        qel_log_node(bs->log, logWarning, "ErrOutput",
                     "<errorCode: %d> returned from function evaluation in <block: %s>", code,
                     bs->label);
    }
    return code;
}

/* 1 when converged, 0 when not yet, -1 when the norm is not a number or
 * infinite (reported). */
static int judge_residual(qel_block_solver_t* bs) {
    double norm = qel_linear_algebra_norm(bs->res, bs->n);
    if (isnan(norm) || isinf(norm)) {
        if (qel_check_and_log_illegal_residual_output(bs, bs->res, bs->x,
                                                      bs->residual_heuristic_nominal,
                                                      bs->n) == 0) {
            /* Every entry is finite but the norm overflowed. */
            qel_log_node(bs->log, logWarning, "NaNOutput",
                         "Residual norm is not finite in <block: %s>", bs->label);
        }
        return -1;
    }
    return norm < residual_tolerance ? 1 : 0;
}

int qel_simple_newton_jac(qel_block_solver_t* bs) {
    int n = bs->n;
    double* x = bs->x;
    for (int i = 0; i < n; i++) {
        double* column = bs->jac + (size_t)i * (size_t)n;
        x[i] += difference_step;
        int code = evaluate(bs, column);
        x[i] -= difference_step;
        if (code != 0) {
            return code;
        }
        for (int k = 0; k < n; k++) {
            column[k] = (column[k] - bs->res[k]) / difference_step;
        }
    }
    bs->nb_jevals++;
    return 0;
}

int qel_simple_newton_solve(qel_block_solver_t* bs) {
    int n = bs->n;
    bs->F(bs->problem_data, bs->x, bs->res, QEL_BLOCK_MODE_INITIALIZE);
    if (evaluate(bs, bs->res) != 0) {
        return -1;
    }
    int judged = judge_residual(bs);
    if (judged != 0) {
        return judged > 0 ? 0 : -1;
    }
    for (int step = 0; step < max_steps; step++) {
        bs->nb_iters++;
        if (qel_simple_newton_jac(bs) != 0) {
            return -1;
        }
        /* The Jacobian left the model at a perturbed point. */
        if (evaluate(bs, bs->res) != 0) {
            return -1;
        }
        memcpy(bs->dx, bs->res, sizeof(double) * (size_t)n);
        int lda = n > 1 ? n : 1;
        int nrhs = 1;
        int info = 0;
        dgesv_(&n, &nrhs, bs->jac, &lda, bs->ipiv, bs->dx, &lda, &info);
        if (info != 0) {
            qel_log_node(bs->log, logWarning, "BlockJacobianSolveFailed",
                         "Failed to solve the linear system using the LU factorization of the "
                         "block Jacobian, <errorCode: %d> returned in <block: %s> at <t: %f>.",
                         info, bs->label, bs->cur_time);
            return -1;
        }
        for (int i = 0; i < n; i++) {
            bs->x[i] -= bs->dx[i];
        }
        if (evaluate(bs, bs->res) != 0) {
            return -1;
        }
        judged = judge_residual(bs);
        if (judged != 0) {
            return judged > 0 ? 0 : -1;
        }
    }
    qel_log_node(bs->log, logWarning, "SimpleNewtonNonConvergence",
                 "Failed to converge <block: %s> at <t: %f> after <iterations: %d>", bs->label,
                 bs->cur_time, max_steps);
    return -1;
}
