/* The linear solver kind: blocks whose residuals are affine in their
 * iteration variables. One solve forms the Jacobian (dense from the block,
 * or from the torn sparse parts), factorizes it with LU and back-substitutes
 * the residuals at zero; a singular Jacobian gives the minimum-norm Newton
 * correction from the current iterate, holding the iteration variables
 * whose perturbation would flip a switch. */
#ifndef QEL_LINEAR_SOLVER_H
#define QEL_LINEAR_SOLVER_H

#include "qel_block_solver.h"
#include "qel_linear_solver_sparse.h"

typedef struct qel_linear_solver_t {
    int* ipiv;
    qel_real_t* factorization;
    qel_real_t* jacobian_temp;
    qel_real_t* singular_values;
    qel_real_t* singular_vectors; /* right singular vectors, transposed */
    qel_real_t* jacobian_extension;
    qel_real_t* rhs;
    qel_real_t* dependent_set;
    double* rScale;
    double* cScale;
    char equed;
    int cached_jacobian;
    int singular_jacobian;
    int iwork;
    int update_active_set;
    int n_extra_rows;
    double* zero_vector;
    qel_real_t* rwork;
    double* dgesdd_work;
    int dgesdd_lwork;
    int* dgesdd_iwork;
    qel_linear_solver_sparse_t* Jsp;
} qel_linear_solver_t;

extern const qel_block_solver_kind_ops_t qel_linear_solver_kind_ops;

int qel_linear_solver_new(qel_linear_solver_t** solver, qel_block_solver_t* block_solver);
int qel_linear_solver_solve(qel_block_solver_t* block_solver);
int qel_linear_completed_integrator_step(qel_block_solver_t* block_solver);
void qel_linear_solver_delete(qel_block_solver_t* block_solver);

#endif
