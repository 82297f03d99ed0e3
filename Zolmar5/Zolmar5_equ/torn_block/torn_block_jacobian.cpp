/* The part tables of the torn block's two registrations and the callbacks
 * through which the sparse torn solver reaches them: structure requests
 * once per block solver, value requests four times at every solve. Each
 * registration answers from one constant table of its sixteen part
 * functions, so a request costs no allocation. Both also say which values
 * of L read the variable vector, and write only those on request: the
 * others are literals. */
#include <stdlib.h>

#include "torn_block_jacobian.h"

namespace {

const jacobian_parts_t kSimulationParts = {
    L_0_dim,   L_0_col,   L_0_row,   L_0_eval,   A12_0_dim, A12_0_col, A12_0_row, A12_0_eval,
    A21_0_dim, A21_0_col, A21_0_row, A21_0_eval, A22_0_dim, A22_0_col, A22_0_row, A22_0_eval};

const jacobian_parts_t kInitializationParts = {
    L_0_dim_init,   L_0_col_init,   L_0_row_init,   L_0_eval_init,
    A12_0_dim_init, A12_0_col_init, A12_0_row_init, A12_0_eval_init,
    A21_0_dim_init, A21_0_col_init, A21_0_row_init, A21_0_eval_init,
    A22_0_dim_init, A22_0_col_init, A22_0_row_init, A22_0_eval_init};

/* Which slot answers which request, in the order the codes are compared.
 * The codes are whole numbers, not bits: a code that combines two requests
 * names none. */
struct value_request {
    int code;
    jacobian_values_part_t jacobian_parts_t::*slot;
};
constexpr value_request kValueRequests[] = {
    {QEL_BLOCK_JACOBIAN_L_VALUES, &jacobian_parts_t::L_eval},
    {QEL_BLOCK_JACOBIAN_A12_VALUES, &jacobian_parts_t::A12_eval},
    {QEL_BLOCK_JACOBIAN_A21_VALUES, &jacobian_parts_t::A21_eval},
    {QEL_BLOCK_JACOBIAN_A22_VALUES, &jacobian_parts_t::A22_eval},
};

struct structure_request {
    int code;
    jacobian_structure_part_t jacobian_parts_t::*slot;
};
constexpr structure_request kStructureRequests[] = {
    {QEL_BLOCK_JACOBIAN_L_DIMENSIONS, &jacobian_parts_t::L_dim},
    {QEL_BLOCK_JACOBIAN_L_COLPTR, &jacobian_parts_t::L_col},
    {QEL_BLOCK_JACOBIAN_L_ROWIND, &jacobian_parts_t::L_row},
    {QEL_BLOCK_JACOBIAN_A12_DIMENSIONS, &jacobian_parts_t::A12_dim},
    {QEL_BLOCK_JACOBIAN_A12_COLPTR, &jacobian_parts_t::A12_col},
    {QEL_BLOCK_JACOBIAN_A12_ROWIND, &jacobian_parts_t::A12_row},
    {QEL_BLOCK_JACOBIAN_A21_DIMENSIONS, &jacobian_parts_t::A21_dim},
    {QEL_BLOCK_JACOBIAN_A21_COLPTR, &jacobian_parts_t::A21_col},
    {QEL_BLOCK_JACOBIAN_A21_ROWIND, &jacobian_parts_t::A21_row},
    {QEL_BLOCK_JACOBIAN_A22_DIMENSIONS, &jacobian_parts_t::A22_dim},
    {QEL_BLOCK_JACOBIAN_A22_COLPTR, &jacobian_parts_t::A22_col},
    {QEL_BLOCK_JACOBIAN_A22_ROWIND, &jacobian_parts_t::A22_row},
};

/* A code that names no part is refused rather than answered with nothing:
 * the solver would otherwise go on with values or structure never
 * written. */
int answer_values(const jacobian_parts_t& parts, qel_t* qel, qel_real_t** out, int request) {
    for (const value_request& r : kValueRequests) {
        if (r.code == request) {
            (parts.*r.slot)(qel, out);
            return 0;
        }
    }
    if (request == QEL_BLOCK_JACOBIAN_L_VARYING_VALUES) {
        L_0_varying_eval(qel, out);
        return 0;
    }
    return -1;
}

int answer_structure(const jacobian_parts_t& parts, qel_int_t** out, int request) {
    for (const structure_request& r : kStructureRequests) {
        if (r.code == request) {
            (parts.*r.slot)(out);
            return 0;
        }
    }
    if (request == QEL_BLOCK_JACOBIAN_L_VARYING_COUNT) {
        L_0_varying_count(out);
        return 0;
    }
    if (request == QEL_BLOCK_JACOBIAN_L_VARYING_POSITIONS) {
        L_0_varying_positions(out);
        return 0;
    }
    return -1;
}

jacobian_parts_t* heap_copy(const jacobian_parts_t& parts) {
    jacobian_parts_t* copy = (jacobian_parts_t*)malloc(sizeof(jacobian_parts_t));
    if (copy != nullptr) *copy = parts;
    return copy;
}

}  // namespace

jacobian_parts_t* jacobian_init_0(void) { return heap_copy(kSimulationParts); }
jacobian_parts_t* jacobian_init_0_init(void) { return heap_copy(kInitializationParts); }

int zolmar5_equ::jacobian_0(qel_t* qel, qel_real_t*, qel_real_t** out, int request) {
    return answer_values(kSimulationParts, qel, out, request);
}

int zolmar5_equ::jacobian_struct_0(qel_t*, qel_real_t*, qel_int_t** out, int request) {
    return answer_structure(kSimulationParts, out, request);
}

int zolmar5_equ_init::jacobian_0(qel_t* qel, qel_real_t*, qel_real_t** out, int request) {
    return answer_values(kInitializationParts, qel, out, request);
}

int zolmar5_equ_init::jacobian_struct_0(qel_t*, qel_real_t*, qel_int_t** out, int request) {
    return answer_structure(kInitializationParts, out, request);
}
