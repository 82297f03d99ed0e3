/* Registration of the 39 equation blocks of the simulation system. */
#include "Zolmar5_pending.h"
#include "Zolmar5_torn_block.h"

namespace {

struct block_row {
    int index;
    const char* label;
    int n, n_sr, n_dr, n_nr, n_dinr;
    int jacobian_variability;
};

/* One row per registration call, in the order of the calls. The torn
 * multibody block is block 0; 1 and 2 are the sample clocks, 3, 4, 19, 24,
 * 29 and 34 small linear blocks, the rest limit monitors and latches. */
const block_row simulation_blocks[N_dae_blocks] = {
    {2, "3", 0, 1, 1, 3, 1, 4},      {1, "2", 0, 1, 1, 3, 1, 4},
    {3, "4", 1, 8, 0, 0, 0, 1},      {0, "1", 22, torn_block_0_solved_count, 0, 0, 0, 4},
    {4, "5", 2, 0, 0, 0, 0, 4},      {19, "20", 1, 3, 0, 0, 0, 1},
    {5, "6", 0, 0, 0, 3, 2, 4},      {6, "7", 0, 0, 0, 3, 2, 4},
    {7, "8", 0, 0, 0, 3, 2, 4},      {8, "9", 0, 0, 0, 3, 2, 4},
    {9, "10", 0, 0, 0, 3, 2, 4},     {10, "11", 0, 0, 0, 3, 2, 4},
    {11, "12", 0, 0, 0, 3, 2, 4},    {12, "13", 0, 0, 0, 3, 2, 4},
    {13, "14", 0, 0, 0, 3, 2, 4},    {14, "15", 0, 0, 0, 3, 2, 4},
    {15, "16", 0, 0, 0, 2, 0, 4},    {16, "17", 0, 0, 0, 2, 0, 4},
    {17, "18", 0, 0, 0, 3, 2, 4},    {18, "19", 0, 0, 0, 3, 2, 4},
    {20, "21", 0, 0, 0, 3, 2, 4},    {21, "22", 0, 0, 0, 3, 2, 4},
    {22, "23", 0, 0, 0, 3, 2, 4},    {23, "24", 0, 0, 0, 3, 2, 4},
    {24, "25", 1, 3, 0, 0, 0, 1},    {25, "26", 0, 0, 0, 2, 0, 4},
    {26, "27", 0, 0, 0, 2, 0, 4},    {27, "28", 0, 0, 0, 2, 0, 4},
    {28, "29", 0, 0, 0, 2, 0, 4},    {29, "30", 1, 3, 0, 0, 0, 1},
    {30, "31", 0, 0, 0, 2, 0, 4},    {31, "32", 0, 0, 0, 2, 0, 4},
    {32, "33", 0, 0, 0, 2, 0, 4},    {33, "34", 0, 0, 0, 2, 0, 4},
    {34, "35", 1, 3, 0, 0, 0, 1},    {35, "36", 0, 0, 0, 2, 0, 4},
    {36, "37", 0, 0, 0, 2, 0, 4},    {37, "38", 0, 0, 0, 2, 0, 4},
    {38, "39", 0, 0, 0, 2, 0, 4},
};

}  // namespace

void model_add_blocks(qel_t** qel) {
    for (const block_row& b : simulation_blocks) {
        const bool torn = b.index == 0;
        qel_dae_add_equation_block(*qel, torn ? dae_block_0 : pending_dae_block, NULL,
                                   torn ? pending_jacobian : NULL,
                                   torn ? pending_jacobian_struct : NULL, b.n, b.n_sr, b.n_dr,
                                   b.n_nr, b.n_dinr, 0, 0, 0, 0, b.jacobian_variability, 0,
                                   QEL_LINEAR_SOLVER, b.index, b.label, -1);
    }
}
