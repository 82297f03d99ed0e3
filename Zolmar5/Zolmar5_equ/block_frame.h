/* The frame shared by the vehicle's small equation blocks (sample clocks,
 * small linear blocks, limit monitors, boolean latches) and their
 * initialization copies.
 *
 * A block function is called by the block framework with an evaluation
 * mode. A mode with the residual (2) or write-back (4) bit evaluates the
 * block's equations; the discrete bit (16) adds the sections that turn
 * switches and assign integers and booleans. Any other mode is a request,
 * matched by equality against the requests the block answers; a mode that
 * matches none changes nothing. Every block function and request returns
 * 0 and takes and releases one function-memory mark. */
#ifndef ZOLMAR5_BLOCK_FRAME_H
#define ZOLMAR5_BLOCK_FRAME_H

#include "Zolmar5_model.h"
#include "Zolmar5_zvec.h"

namespace zolmar5 {

inline bool evaluates(int mode) {
    return (mode & QEL_BLOCK_MODE_RESIDUAL) != 0 || (mode & QEL_BLOCK_MODE_WRITE_BACK) != 0;
}
inline bool with_residuals(int mode) { return (mode & QEL_BLOCK_MODE_RESIDUAL) != 0; }
inline bool discrete_section(int mode) { return (mode & QEL_BLOCK_MODE_DISCRETE) != 0; }

/* Value references as blocks report them, held in doubles: a real by its
 * index, an integer and a boolean with their type in bits 28 to 31. */
inline double real_reference(int index) { return (double)index; }
inline double integer_reference(int index) { return (double)(index | (1 << 28)); }
inline double boolean_reference(int index) { return (double)(index | (2 << 28)); }

/* Entries reached through the instance's offsets. */
inline int switch_entry(qel_t* qel, int k) { return qel->offs_sw + k; }
inline int pre_real_entry(qel_t* qel, int k) { return qel->offs_pre_real_d + k; }
inline int pre_integer_entry(qel_t* qel, int k) { return qel->offs_pre_integer_d + k; }
inline int pre_boolean_entry(qel_t* qel, int k) { return qel->offs_pre_boolean_d + k; }

/* 1.0 when the comparison holds, else 0.0, as generated booleans are held. */
inline double truth(bool holds) { return holds ? 1.0 : 0.0; }

}  // namespace zolmar5

/* The small blocks of the simulation system (Zolmar5_equ) and of the
 * initialization system (Zolmar5_equ_init), registered by model_add_blocks
 * and model_init_add_blocks. */
int dae_block_1(qel_t* qel, double* x, double* residual, int mode);
int dae_block_2(qel_t* qel, double* x, double* residual, int mode);
int dae_block_3(qel_t* qel, double* x, double* residual, int mode);
int dae_block_4(qel_t* qel, double* x, double* residual, int mode);
int dae_block_5(qel_t* qel, double* x, double* residual, int mode);
int dae_block_6(qel_t* qel, double* x, double* residual, int mode);
int dae_block_7(qel_t* qel, double* x, double* residual, int mode);
int dae_block_8(qel_t* qel, double* x, double* residual, int mode);
int dae_block_9(qel_t* qel, double* x, double* residual, int mode);
int dae_block_10(qel_t* qel, double* x, double* residual, int mode);
int dae_block_11(qel_t* qel, double* x, double* residual, int mode);
int dae_block_12(qel_t* qel, double* x, double* residual, int mode);
int dae_block_13(qel_t* qel, double* x, double* residual, int mode);
int dae_block_14(qel_t* qel, double* x, double* residual, int mode);
int dae_block_15(qel_t* qel, double* x, double* residual, int mode);
int dae_block_16(qel_t* qel, double* x, double* residual, int mode);
int dae_block_17(qel_t* qel, double* x, double* residual, int mode);
int dae_block_18(qel_t* qel, double* x, double* residual, int mode);
int dae_block_19(qel_t* qel, double* x, double* residual, int mode);
int dae_block_20(qel_t* qel, double* x, double* residual, int mode);
int dae_block_21(qel_t* qel, double* x, double* residual, int mode);
int dae_block_22(qel_t* qel, double* x, double* residual, int mode);
int dae_block_23(qel_t* qel, double* x, double* residual, int mode);
int dae_block_24(qel_t* qel, double* x, double* residual, int mode);
int dae_block_25(qel_t* qel, double* x, double* residual, int mode);
int dae_block_26(qel_t* qel, double* x, double* residual, int mode);
int dae_block_27(qel_t* qel, double* x, double* residual, int mode);
int dae_block_28(qel_t* qel, double* x, double* residual, int mode);
int dae_block_29(qel_t* qel, double* x, double* residual, int mode);
int dae_block_30(qel_t* qel, double* x, double* residual, int mode);
int dae_block_31(qel_t* qel, double* x, double* residual, int mode);
int dae_block_32(qel_t* qel, double* x, double* residual, int mode);
int dae_block_33(qel_t* qel, double* x, double* residual, int mode);
int dae_block_34(qel_t* qel, double* x, double* residual, int mode);
int dae_block_35(qel_t* qel, double* x, double* residual, int mode);
int dae_block_36(qel_t* qel, double* x, double* residual, int mode);
int dae_block_37(qel_t* qel, double* x, double* residual, int mode);
int dae_block_38(qel_t* qel, double* x, double* residual, int mode);

int dae_init_block_1(qel_t* qel, double* x, double* residual, int mode);
int dae_init_block_2(qel_t* qel, double* x, double* residual, int mode);
int dae_init_block_3(qel_t* qel, double* x, double* residual, int mode);
int dae_init_block_4(qel_t* qel, double* x, double* residual, int mode);
int dae_init_block_5(qel_t* qel, double* x, double* residual, int mode);
int dae_init_block_6(qel_t* qel, double* x, double* residual, int mode);

#endif
