/* The small linear blocks of the simulation system: block 3 (the battery
 * pack's four discharge chains), block 4 (two iteration variables, Jacobian
 * written directly) and the battery-pack loops 19, 24, 29 and 34. Each
 * Jacobian works in the arrays of its own simulation record. */
#include "linear_block_forms.h"

using namespace zolmar5;

int dae_block_3(qel_t* qel, double* x, double* residual, int mode) {
    return sum_block_function(qel, kSum3, qel->dae_block_residuals[3], x, residual, mode);
}

int dae_block_4(qel_t* qel, double* x, double* residual, int mode) {
    return pair_block_function(qel, x, residual, mode);
}

int dae_block_19(qel_t* qel, double* x, double* residual, int mode) {
    return chain_block_function(qel, kChain19, qel->dae_block_residuals[19], x, residual, mode);
}

int dae_block_24(qel_t* qel, double* x, double* residual, int mode) {
    return chain_block_function(qel, kChain24, qel->dae_block_residuals[24], x, residual, mode);
}

int dae_block_29(qel_t* qel, double* x, double* residual, int mode) {
    return chain_block_function(qel, kChain29, qel->dae_block_residuals[29], x, residual, mode);
}

int dae_block_34(qel_t* qel, double* x, double* residual, int mode) {
    return chain_block_function(qel, kChain34, qel->dae_block_residuals[34], x, residual, mode);
}
