/* The initialization copies of the small linear blocks: initialization
 * blocks 1 to 6 compute what simulation blocks 3, 4, 19, 24, 29 and 34
 * compute, on the same variables, with the work arrays of their own
 * initialization records. */
#include "Zolmar5_equ/linear_block_forms.h"

using namespace zolmar5;

int dae_init_block_1(qel_t* qel, double* x, double* residual, int mode) {
    return sum_block_function(qel, kSum3, qel->dae_init_block_residuals[1], x, residual, mode);
}

int dae_init_block_2(qel_t* qel, double* x, double* residual, int mode) {
    return pair_block_function(qel, x, residual, mode);
}

int dae_init_block_3(qel_t* qel, double* x, double* residual, int mode) {
    return chain_block_function(qel, kChain19, qel->dae_init_block_residuals[3], x, residual, mode);
}

int dae_init_block_4(qel_t* qel, double* x, double* residual, int mode) {
    return chain_block_function(qel, kChain24, qel->dae_init_block_residuals[4], x, residual, mode);
}

int dae_init_block_5(qel_t* qel, double* x, double* residual, int mode) {
    return chain_block_function(qel, kChain29, qel->dae_init_block_residuals[5], x, residual, mode);
}

int dae_init_block_6(qel_t* qel, double* x, double* residual, int mode) {
    return chain_block_function(qel, kChain34, qel->dae_init_block_residuals[6], x, residual, mode);
}
