/*
 * Answers the solver's requests for the torn block: one function sorts the request by mode, and
 * the small routines after it fill in the attribute answers. In an evaluation, data goes from x
 * into the model's variable vector, through the torn assignments and from there into the
 * residuals. The attribute answers work from shared index tables, so entry i of x means the same
 * variable in each of them and in the evaluation.
 */
#include "torn_block_dispatch.h"

#include "Zolmar5_torn_block.h"

/* The framework reads the solved-value-reference answer into a vector of
 * n_sr entries, the n_sr that both registrations pass: the count the answer
 * writes and the registered count must be the same number. */
static_assert((int)torn_block_0_n_torn == (int)torn_block_0_solved_count,
              "the solved-value-reference answer must fill exactly the registered n_sr entries");

int torn_block_0_function(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode,
                          const torn_block_0_routines* routines) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    int status = 0;
    // Evaluation modes are tested bit by bit and may be combined, while the attribute requests
    // below must match exactly. Mode 2 + 16 = 18, for example, computes residuals from the
    // variable vector as it stands and never reads x.
    if ((mode & QEL_BLOCK_MODE_RESIDUAL) != 0 || (mode & QEL_BLOCK_MODE_WRITE_BACK) != 0) {
        if ((mode & QEL_BLOCK_MODE_DISCRETE) == 0) {
            zolmar5::zvec z(qel);
            // Must come before the assignments: they and the residuals are not handed x, so a new
            // iterate reaches them only through the variable vector.
            for (int i = 0; i < torn_block_0_n; i++) z[torn_block_0_iteration[i]] = x[i];
        }
        for (int f = 0; f < torn_block_0_n_assign_functions; f++) torn_block_0_assign[f](qel);
        // Comes last because the residuals have to see the torn variables of this iterate. With
        // write-back alone, residual is left untouched.
        if ((mode & QEL_BLOCK_MODE_RESIDUAL) != 0) torn_block_0_residuals(qel, residual);
    } else if (mode == QEL_BLOCK_MODE_START) {
        routines->start(qel, x, residual, mode);
    } else if (mode == QEL_BLOCK_MODE_START_SET) {
        routines->start_set(qel, x, residual, mode);
    } else if (mode == QEL_BLOCK_MODE_VALUE_REFERENCE) {
        routines->value_reference(qel, x, residual, mode);
    } else if (mode == QEL_BLOCK_MODE_SOLVED_REAL_VALUE_REFERENCE) {
        routines->solved_real_value_reference(qel, x, residual, mode);
    } else if (mode == QEL_BLOCK_MODE_EQUATION_NOMINAL_AUTO) {
        routines->equation_nominal_auto(qel, x, residual, mode);
    } else if (mode == QEL_BLOCK_MODE_INITIALIZE) {
        routines->initialize(qel, x, residual, mode);
    } else if (mode == QEL_BLOCK_MODE_JACOBIAN) {
        routines->evaluate_jacobian(qel, x, residual, mode);
    }
    qel_dynamic_function_free(&mark);
    return status;
}

int torn_block_0_start(qel_t*, qel_real_t* x, qel_real_t*, int) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    // Fills scattered places, not a leading range; other entries of x keep what the caller put
    // there.
    for (int i = 0; i < torn_block_0_n_start; i++) x[torn_block_0_start_places[i]] = 0.0;
    qel_dynamic_function_free(&mark);
    return 0;
}

int torn_block_0_start_set(qel_t*, qel_real_t* x, qel_real_t*, int) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    // Uses the same place table as the start answer, so exactly the entries given 0.0 there get
    // 1.0 here.
    for (int i = 0; i < torn_block_0_n_start; i++) x[torn_block_0_start_places[i]] = 1.0;
    qel_dynamic_function_free(&mark);
    return 0;
}

int torn_block_0_value_reference(qel_t*, qel_real_t* x, qel_real_t*, int) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    for (int i = 0; i < torn_block_0_n; i++) x[i] = (qel_real_t)torn_block_0_iteration[i];
    qel_dynamic_function_free(&mark);
    return 0;
}

int torn_block_0_solved_real_value_reference(qel_t*, qel_real_t* x, qel_real_t*, int) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    for (int i = 0; i < torn_block_0_n_torn; i++) x[i] = (qel_real_t)torn_block_0_solved[i];
    qel_dynamic_function_free(&mark);
    return 0;
}

// Unlike the start, reference and initialize answers, this one fills residual and leaves x alone.
int torn_block_0_equation_nominal_auto(qel_t* qel, qel_real_t*, qel_real_t* residual, int) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    torn_block_0_equation_nominals(qel, residual);
    qel_dynamic_function_free(&mark);
    return 0;
}

int torn_block_0_initialize(qel_t* qel, qel_real_t* x, qel_real_t*, int) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    zolmar5::zvec z(qel);
    // The reverse of the dispatch's write-back, through the same table: evaluating with this x
    // unchanged puts the same values back.
    for (int i = 0; i < torn_block_0_n; i++) x[i] = z[torn_block_0_iteration[i]];
    qel_dynamic_function_free(&mark);
    return 0;
}

// Writes to neither array; jacobian_0 and jacobian_struct_0 deliver the matrix as the parts L,
// A12, A21 and A22.
int torn_block_0_evaluate_jacobian(qel_t*, qel_real_t*, qel_real_t*, int) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    qel_dynamic_function_free(&mark);
    return -1;
}
