/* The table of the solver kinds this runtime holds. It sits above the
 * kinds it lists, so that the generic block solver below reaches a kind
 * only through its row of operations. */
#include "qel_block_solver.h"
#include "qel_kinsol_solver.h"
#include "qel_linear_solver.h"
#include "qel_minpack_solver.h"
#include "qel_realtime_solver.h"
#include "qel_simple_newton.h"

/* One row per solver kind, indexed by qel_block_solver_kind_t. A kind whose
 * row is null is not part of this runtime yet: blocks that ask for it are
 * refused at creation. */
static const qel_block_solver_kind_ops_t* const kind_table[] = {
    &qel_simple_newton_kind_ops, /* QEL_SIMPLE_NEWTON_SOLVER */
    &qel_kinsol_kind_ops,       /* QEL_KINSOL_SOLVER */
    &qel_linear_solver_kind_ops, /* QEL_LINEAR_SOLVER */
    &qel_minpack_solver_kind_ops, /* QEL_MINPACK_SOLVER */
    &qel_realtime_solver_kind_ops, /* QEL_REALTIME_SOLVER */
};
static const int n_kinds = (int)(sizeof kind_table / sizeof kind_table[0]);

const qel_block_solver_kind_ops_t* qel_block_solver_kind_ops(qel_block_solver_kind_t kind) {
    if ((int)kind < 0 || (int)kind >= n_kinds) {
        return nullptr;
    }
    return kind_table[kind];
}
