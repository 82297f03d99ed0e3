/* Placeholder registration of equation blocks: records what a model
 * registers so that an instance can be built; solving is not available. */
#include "qel_block_residual.h"

#include <stdlib.h>
#include <string.h>

#include "qel_log.h"

struct qel_block_residual_t {
    qel_t* qel;
    qel_block_residual_func_t F;
    int n;
    int index;
    char* label;
};

static int add_block(qel_t* qel, qel_block_residual_t** list, int list_size,
                     qel_block_residual_func_t F, int n, int index, const char* label) {
    if (index < 0 || index >= list_size) {
        qel_log_node(qel->log, logError, "BlockRegistration",
                     "Block <index:%d> is outside the block list", index);
        return -1;
    }
    qel_block_residual_t* block = (qel_block_residual_t*)calloc(1, sizeof *block);
    if (block == NULL) {
        return -1;
    }
    block->qel = qel;
    block->F = F;
    block->n = n;
    block->index = index;
    block->label = strdup(label != NULL ? label : "");
    list[index] = block;
    return 0;
}

int qel_dae_add_equation_block(qel_t* qel, qel_block_residual_func_t F, qel_block_dir_der_func_t,
                               qel_block_jacobian_func_t, qel_block_jacobian_structure_func_t,
                               int n, int, int, int, int, int, int, int, int, int, int,
                               qel_block_solver_kind_t, int index, const char* label, int) {
    return add_block(qel, qel->dae_block_residuals, qel->n_dae_blocks, F, n, index, label);
}

int qel_dae_init_add_equation_block(qel_t* qel, qel_block_residual_func_t F,
                                    qel_block_dir_der_func_t, qel_block_jacobian_func_t,
                                    qel_block_jacobian_structure_func_t, int n, int, int, int, int,
                                    int, int, int, int, int, int, qel_block_solver_kind_t,
                                    int index, const char* label, int) {
    return add_block(qel, qel->dae_init_block_residuals, qel->n_dae_init_blocks, F, n, index, label);
}

int qel_delete_block_residual(qel_block_residual_t* block) {
    if (block != NULL) {
        free(block->label);
        free(block);
    }
    return 0;
}

int qel_solve_block_residual(qel_block_residual_t* block) {
    qel_log_node(block->qel->log, logError, "BlockSolverUnavailable",
                 "Equation <block:%s> cannot be solved: block solvers are not available yet",
                 block->label);
    return -1;
}

int qel_block_residual_completed_integrator_step(qel_block_residual_t*) { return 0; }
