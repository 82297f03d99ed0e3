/* Registration of the 7 equation blocks of the initialization system:
 * copies of the torn multibody block and of the small linear blocks. */
#include "Zolmar5_equ/block_frame.h"
#include "Zolmar5_torn_block.h"
#include "Zolmar5_equ/torn_block/torn_block_jacobian.h"

namespace {

struct init_block_row {
    int index;
    const char* label;
    qel_block_residual_func_t F;
    int n, n_sr;
    int jacobian_variability;
};

const init_block_row initialization_blocks[N_dae_init_blocks] = {
    {0, "(init)1", dae_init_block_0, 22, torn_block_0_solved_count, 4}, /* torn multibody block, twin of block 0 */
    {1, "(init)2", dae_init_block_1, 1, 8, 1},     /* twin of block 3 */
    {2, "(init)3", dae_init_block_2, 2, 0, 4},     /* twin of block 4 */
    {3, "(init)4", dae_init_block_3, 1, 3, 1},     /* twin of block 19 */
    {4, "(init)5", dae_init_block_4, 1, 3, 1},     /* twin of block 24 */
    {5, "(init)6", dae_init_block_5, 1, 3, 1},     /* twin of block 29 */
    {6, "(init)7", dae_init_block_6, 1, 3, 1},     /* twin of block 34 */
};

}  // namespace

int model_init_add_blocks(qel_t** qel) {
    int status = 0;
    for (const init_block_row& b : initialization_blocks) {
        const bool torn = b.index == 0;
        status |= qel_dae_init_add_equation_block(
            *qel, b.F, NULL, torn ? zolmar5_equ_init::jacobian_0 : NULL,
            torn ? zolmar5_equ_init::jacobian_struct_0 : NULL,
            b.n, b.n_sr, 0, 0, 0, 0, 0, 0, 0, b.jacobian_variability, 0, QEL_LINEAR_SOLVER,
            b.index, b.label, -1);
    }
    return status != 0 ? -1 : 0;
}
