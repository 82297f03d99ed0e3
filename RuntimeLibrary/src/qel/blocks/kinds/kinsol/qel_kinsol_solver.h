/* The Newton block solver kind: a damped Newton iteration driven by KINSOL's
 * line search. KINSOL does the globalization and the convergence tests; the
 * Jacobian, its factorization, the Newton step, Broyden-type updates,
 * regularization of singular Jacobians and the limitation of the step
 * against bounds and ranges are done here, installed through KINSOL's
 * linear-solver hooks. Blocks of one iteration variable go to the Brent
 * solver when the option asks for it.
 *
 * Callers reach the kind only through its row of operations; the private
 * record is declared in qel_kinsol_solver_impl.h. */
#ifndef QEL_KINSOL_SOLVER_H
#define QEL_KINSOL_SOLVER_H

#include "qel_block_solver.h"

typedef struct qel_kinsol_solver_t qel_kinsol_solver_t;

extern const qel_block_solver_kind_ops_t qel_kinsol_kind_ops;

/* Creates the private record and the KINSOL memory: -1 when either cannot
 * be allocated (nothing is created then), else the result of handing the
 * block to KINSOL as its user data (0). */
int qel_kinsol_solver_new(qel_kinsol_solver_t** solver, qel_block_solver_t* block_solver);
/* Releases the private record and clears the block solver's pointer. */
void qel_kinsol_solver_delete(qel_block_solver_t* block_solver);
/* Solves the block: 0 on success, else a failure code. */
int qel_kinsol_solver_solve(qel_block_solver_t* block_solver);
/* Remembers the accepted iteration variables and the Newton state when
 * every solve starts from the last accepted integrator step; 0, or the
 * model's code when the variables cannot be read. */
int qel_kinsol_completed_integrator_step(qel_block_solver_t* block_solver);

#endif
