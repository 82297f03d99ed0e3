/* Registration of the 39 equation blocks of the simulation system. */
#include "Zolmar5_equ/block_frame.h"
#include "Zolmar5_torn_block.h"
#include "Zolmar5_equ/torn_block/torn_block_jacobian.h"

namespace {

// Registers the blocks from a table: each row holds the arguments that differ from block to block,
// and model_add_blocks makes one qel_dae_add_equation_block call per row, from the top down. Rows
// are filled by position, so two swapped integers still compile. A row left out would leave a
// zero-filled one at the end, whose index 0 passes for the torn block.
struct block_row {
    int index;
    // The index plus one, as text: index 19 goes with "20".
    const char* label;
    qel_block_residual_func_t F;
    int n, n_sr, n_dr, n_nr, n_dinr;
    // 1 for blocks 3, 19, 24, 29 and 34; every other row has 4, the linear block 4 included.
    int jacobian_variability;
};

/* One row per registration call, in the order of the calls. The torn
 * multibody block is block 0; 1 and 2 are the sample clocks, 3, 4, 19, 24,
 * 29 and 34 small linear blocks, the rest limit monitors and latches. */
const block_row simulation_blocks[N_dae_blocks] = {
    {2, "3", dae_block_2, 0, 1, 1, 3, 1, 4},
    {1, "2", dae_block_1, 0, 1, 1, 3, 1, 4},
    {3, "4", dae_block_3, 1, 8, 0, 0, 0, 1},
    {0, "1", dae_block_0, 22, torn_block_0_solved_count, 0, 0, 0, 4},
    {4, "5", dae_block_4, 2, 0, 0, 0, 0, 4},
    {19, "20", dae_block_19, 1, 3, 0, 0, 0, 1},
    {5, "6", dae_block_5, 0, 0, 0, 3, 2, 4},
    {6, "7", dae_block_6, 0, 0, 0, 3, 2, 4},
    {7, "8", dae_block_7, 0, 0, 0, 3, 2, 4},
    {8, "9", dae_block_8, 0, 0, 0, 3, 2, 4},
    {9, "10", dae_block_9, 0, 0, 0, 3, 2, 4},
    {10, "11", dae_block_10, 0, 0, 0, 3, 2, 4},
    {11, "12", dae_block_11, 0, 0, 0, 3, 2, 4},
    {12, "13", dae_block_12, 0, 0, 0, 3, 2, 4},
    {13, "14", dae_block_13, 0, 0, 0, 3, 2, 4},
    {14, "15", dae_block_14, 0, 0, 0, 3, 2, 4},
    {15, "16", dae_block_15, 0, 0, 0, 2, 0, 4},
    {16, "17", dae_block_16, 0, 0, 0, 2, 0, 4},
    {17, "18", dae_block_17, 0, 0, 0, 3, 2, 4},
    {18, "19", dae_block_18, 0, 0, 0, 3, 2, 4},
    {20, "21", dae_block_20, 0, 0, 0, 3, 2, 4},
    {21, "22", dae_block_21, 0, 0, 0, 3, 2, 4},
    {22, "23", dae_block_22, 0, 0, 0, 3, 2, 4},
    {23, "24", dae_block_23, 0, 0, 0, 3, 2, 4},
    {24, "25", dae_block_24, 1, 3, 0, 0, 0, 1},
    {25, "26", dae_block_25, 0, 0, 0, 2, 0, 4},
    {26, "27", dae_block_26, 0, 0, 0, 2, 0, 4},
    {27, "28", dae_block_27, 0, 0, 0, 2, 0, 4},
    {28, "29", dae_block_28, 0, 0, 0, 2, 0, 4},
    {29, "30", dae_block_29, 1, 3, 0, 0, 0, 1},
    {30, "31", dae_block_30, 0, 0, 0, 2, 0, 4},
    {31, "32", dae_block_31, 0, 0, 0, 2, 0, 4},
    {32, "33", dae_block_32, 0, 0, 0, 2, 0, 4},
    {33, "34", dae_block_33, 0, 0, 0, 2, 0, 4},
    {34, "35", dae_block_34, 1, 3, 0, 0, 0, 1},
    {35, "36", dae_block_35, 0, 0, 0, 2, 0, 4},
    {36, "37", dae_block_36, 0, 0, 0, 2, 0, 4},
    {37, "38", dae_block_37, 0, 0, 0, 2, 0, 4},
    {38, "39", dae_block_38, 0, 0, 0, 2, 0, 4},
};

}  // namespace

int model_add_blocks(qel_t** qel) {
    int status = 0;
    for (const block_row& b : simulation_blocks) {
        // Tested on the index, not on the place in the table: the torn block is the fourth row. It
        // alone gets Jacobian callbacks; the other rows pass NULL for both.
        const bool torn = b.index == 0;
        status |= qel_dae_add_equation_block(
            *qel, b.F, NULL, torn ? zolmar5_equ::jacobian_0 : NULL,
            torn ? zolmar5_equ::jacobian_struct_0 : NULL,
            b.n, b.n_sr, b.n_dr, b.n_nr, b.n_dinr, 0, 0, 0, 0, b.jacobian_variability, 0,
            QEL_LINEAR_SOLVER, b.index, b.label, -1);
    }
    // The loop does not stop at a failed call; the results are or-ed together, so a single nonzero
    // one among the 39 gives -1.
    return status != 0 ? -1 : 0;
}
