/* Equation blocks: the block record, registration, the try-point wrappers
 * of the generated block functions and the entry point through which the
 * generated equations solve a block. */
#include "qel_block_residual.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "qel_block_discrete.h"
#include "qel_block_solver.h"
#include "qel_lapack.h"
#include "qel_try.h"

/* ---- wrappers of the generated functions ---- */

int qel_block_residual(void* data, qel_real_t* x, qel_real_t* residual, int mode) {
    // The block solver knows a block only as an opaque pointer, so each wrapper casts it back to
    // the record that qel_new_block_residual passed as the solver's data.
    qel_block_residual_t* block = (qel_block_residual_t*)data;
    // The value is set to -1 before the call so that a call that ends in an error has a failure
    // code to return, and it is volatile so that leaving the call through the try point cannot
    // leave a stale register copy behind.
    volatile int result = -1;
    QEL_TRY_CALL(block->qel, result, result = block->F(block->qel, x, residual, mode));
    return result;
}

int qel_block_jacobian(void* data, qel_real_t* x, qel_real_t** jac, int mode) {
    qel_block_residual_t* block = (qel_block_residual_t*)data;
    volatile int result = -1;
    QEL_TRY_CALL(block->qel, result, result = block->J(block->qel, x, jac, mode));
    return result;
}

int qel_block_jacobian_structure(void* data, qel_real_t* x, qel_int_t** jac, int mode) {
    qel_block_residual_t* block = (qel_block_residual_t*)data;
    volatile int result = -1;
    QEL_TRY_CALL(block->qel, result, result = block->J_structure(block->qel, x, jac, mode));
    return result;
}

int qel_block_dir_der(void* data, qel_real_t* x, qel_real_t* dx, qel_real_t* residual,
                      qel_real_t* dRes, int mode) {
    qel_block_residual_t* block = (qel_block_residual_t*)data;
    qel_t* qel = block->qel;
    // The derivative function finds its dz storage through slot 0 of dz_active_variables. The
    // current pointer is kept here and put back after the call, even when dF raised an error,
    // because the try point brings control back to this function.
    double* const saved = qel->dz_active_variables[0];
    double* const buffer = qel->dz_active_variables_buf[qel->dz_active_index];
    if (buffer != nullptr) {
        // The buffer must start at zero, since values left from an earlier direction would
        // otherwise mix into this one. A negative n_v is clamped to 0, as the cast to size_t would
        // turn it into a huge length.
        memset(buffer, 0, sizeof(double) * (size_t)(qel->n_v > 0 ? qel->n_v : 0));
    }
    qel->dz_active_variables[0] = buffer;
    volatile int result = -1;
    QEL_TRY_CALL(qel, result, result = block->dF(qel, x, dx, residual, dRes, mode));
    qel->dz_active_variables[0] = saved;
    return result;
}

int qel_block_restore_solver_state_mode(void* data) {
    qel_block_residual_t* block = (qel_block_residual_t*)data;
    // Nonzero only when the instance has the mode switched on and the block's first solve is over,
    // because qel_solve_block_residual clears init at its end.
    return block->qel->save_restore_solver_state_mode && block->init == 0;
}

int qel_linear_solver_evaluate_jacobian(qel_block_residual_t* block, qel_real_t* jac) {
    // In this mode F writes the matrix through its residual argument, so no iteration variables
    // are passed and jac must hold n * n values. The sign is then flipped, so that this function
    // returns the derivative of the residuals just as qel_kinsol_solver_evaluate_jacobian does.
    block->F(block->qel, nullptr, jac, QEL_BLOCK_MODE_JACOBIAN);
    long nn = (long)block->n * block->n;
    for (long k = 0; k < nn; k++) {
        jac[k] = -jac[k];
    }
    return 0;
}

int qel_kinsol_solver_evaluate_jacobian(qel_block_residual_t* block, qel_real_t* jac) {
    // Without a directional derivative function this way of building the matrix is not possible,
    // and jac is left untouched.
    if (block->dF == nullptr) {
        return -1;
    }
    int n = block->n;
    // Builds the Jacobian one column at a time: the derivative along the j-th unit vector is
    // column j. This relies on dx being zero on entry, and each pass sets its own entry back to 0
    // so that the next direction is a unit vector again.
    for (int j = 0; j < n; j++) {
        block->dx[j] = 1;
        block->dF(block->qel, block->x, block->dx, block->res, block->dres, QEL_BLOCK_MODE_RESIDUAL);
        // Columns lie one after the other, the layout LAPACK expects. With n = 3, column 2 starts
        // at jac[6] and ends at jac[8].
        memcpy(jac + (size_t)j * n, block->dres, sizeof(double) * (size_t)n);
        block->dx[j] = 0;
    }
    return 0;
}

/* ---- creation and deletion ---- */

static qel_real_t* alloc_reals(long k) {
    // At least one element is requested even for an empty list, so a null result means failed
    // allocation and not a count of 0. The memory is zeroed, which the callers rely on.
    return (qel_real_t*)calloc(k > 0 ? (size_t)k : 1, sizeof(qel_real_t));
}

static qel_int_t* alloc_ints(long k) {
    return (qel_int_t*)calloc(k > 0 ? (size_t)k : 1, sizeof(qel_int_t));
}

static char** alloc_strings(long k) { return (char**)calloc(k > 0 ? (size_t)k : 1, sizeof(char*)); }

static qel_real_t** alloc_history(long k) {
    qel_real_t** slots = (qel_real_t**)calloc(QEL_BLOCK_HISTORY_SLOTS, sizeof(qel_real_t*));
    if (slots == nullptr) return nullptr;
    for (int s = 0; s < QEL_BLOCK_HISTORY_SLOTS; s++) {
        // On failure the partly filled table is returned rather than freed. Its remaining slots
        // are null from calloc, so history_complete reports it as incomplete and free_history can
        // release what is there.
        if ((slots[s] = alloc_reals(k)) == nullptr) return slots;
    }
    return slots;
}

static void free_history(qel_real_t** slots) {
    if (slots == nullptr) return;
    for (int s = 0; s < QEL_BLOCK_HISTORY_SLOTS; s++) free(slots[s]);
    free(slots);
}

static int history_complete(qel_real_t** slots) {
    if (slots == nullptr) return 0;
    for (int s = 0; s < QEL_BLOCK_HISTORY_SLOTS; s++) {
        if (slots[s] == nullptr) return 0;
    }
    return 1;
}

static void free_strings(char** strings, int n) {
    if (strings == nullptr) return;
    // Both the strings and the array that holds them are released, so n must be the count the
    // array was allocated with. Entries still null are harmless to free.
    for (int i = 0; i < n; i++) free(strings[i]);
    free(strings);
}

// Also releases a record whose construction stopped halfway: the record comes from calloc, so a
// member not yet allocated is null. The counts, n_str above all, must be set before this is
// called. The block solver is not released here, and options points into the instance and is not
// owned by the block.
static void free_block_record(qel_block_residual_t* b) {
    free(b->x);
    free_history(b->sw_old);
    free_history(b->nr_old);
    if (b->str_old != nullptr) {
        for (int s = 0; s < QEL_BLOCK_HISTORY_SLOTS; s++) free_strings(b->str_old[s], b->n_str);
        free(b->str_old);
    }
    free_history(b->x_old);
    free_history(b->dr_old);
    free(b->sw_index);
    free(b->sr_vref);
    free(b->sw_direct_index);
    free(b->nr_index);
    free(b->nr_pre_index);
    free(b->nr_vref);
    free(b->nr_direct_index);
    free(b->bool_direct_index);
    free(b->str_index);
    free(b->str_pre_index);
    free(b->str_vref);
    free(b->dr_index);
    free(b->dr_vref);
    free(b->Q1);
    free(b->Q2);
    free(b->work_switches);
    free(b->work_non_reals);
    free_strings(b->work_strings, b->n_str);
    free(b->work_discrete_reals);
    free(b->work_ivs);
    free(b->dx);
    free(b->dv);
    free(b->label);
    free(b->res);
    free(b->dres);
    free(b->jac);
    free(b->fac);
    free(b->ipiv);
    free(b->dgelss_rwork);
    free(b->discrete_nominals);
    free(b->value_references);
    free(b);
}

// Makes all allocations first and checks them together at the end. On -1 nothing is released here;
// the caller hands the partly filled record to free_block_record. The counts in the record must be
// set beforehand, since they give the sizes.
static int allocate_block_arrays(qel_block_residual_t* b, int linear) {
    long n = b->n;
    b->x = alloc_reals(n);
    b->sw_old = alloc_history(b->n_sw);
    b->nr_old = alloc_history(b->n_nr);
    b->x_old = alloc_history(n);
    b->dr_old = alloc_history(b->n_dr);
    b->str_old = (char***)calloc(QEL_BLOCK_HISTORY_SLOTS, sizeof(char**));
    int strings_ok = b->str_old != nullptr;
    // The loop stops at the first slot that fails, and the slots after it stay null, which
    // free_strings accepts.
    for (int s = 0; strings_ok && s < QEL_BLOCK_HISTORY_SLOTS; s++) {
        strings_ok = (b->str_old[s] = alloc_strings(b->n_str)) != nullptr;
    }
    b->sw_index = alloc_ints(b->n_sw);
    b->sr_vref = alloc_ints(b->n_sr);
    b->sw_direct_index = alloc_ints(b->n_direct_sw);
    b->nr_index = alloc_ints(b->n_nr);
    b->nr_pre_index = alloc_ints(b->n_nr);
    b->nr_vref = alloc_ints(b->n_nr);
    b->nr_direct_index = alloc_ints(b->n_direct_nr);
    b->bool_direct_index = alloc_ints(b->n_direct_nr);
    b->str_index = alloc_ints(b->n_str);
    b->str_pre_index = alloc_ints(b->n_str);
    b->str_vref = alloc_ints(b->n_str);
    b->dr_index = alloc_ints(b->n_dr);
    b->dr_vref = alloc_ints(b->n_dr);
    int work_ok = 1;
    // Only linear blocks get Q1 and Q2. For the other solver kinds they stay null and work_ok
    // stays 1, so their absence does not count as a failure.
    if (linear) {
        b->Q1 = alloc_reals(n * b->n_sr);
        b->Q2 = alloc_reals(n * b->n_sr);
        work_ok = b->Q1 != nullptr && b->Q2 != nullptr;
    }
    b->work_switches = alloc_reals(b->n_sw);
    b->work_non_reals = alloc_reals(b->n_nr);
    b->work_strings = alloc_strings(b->n_str);
    b->work_discrete_reals = alloc_reals(b->n_dr);
    b->work_ivs = alloc_reals(n);
    b->dx = alloc_reals(n);
    b->dv = alloc_reals(n);
    b->res = alloc_reals(n);
    b->dres = alloc_reals(n);
    b->jac = alloc_reals(n * n);
    b->fac = alloc_reals(n * n);
    b->ipiv = (int*)alloc_ints(2 * n + 1);
    // This is the length of dgelss_rwork and is passed to dgelss_ as its workspace size, so the
    // two must change together. For a square system with one right-hand side dgelss needs at least
    // 5 * n: with n = 4 that is 20, and 40 are provided.
    b->dgelss_iwork = (int)(10 * n);
    b->dgelss_rwork = alloc_reals(10 * n);
    b->discrete_nominals = alloc_reals(b->n_dr);
    b->value_references = (int*)alloc_ints(n);
    if (b->discrete_nominals != nullptr) {
        for (int i = 0; i < b->n_dr; i++) b->discrete_nominals[i] = 1;
    }
    if (b->x == nullptr || !history_complete(b->sw_old) || !history_complete(b->nr_old) ||
        !history_complete(b->x_old) || !history_complete(b->dr_old) || !strings_ok ||
        b->sw_index == nullptr || b->sr_vref == nullptr || b->sw_direct_index == nullptr ||
        b->nr_index == nullptr || b->nr_pre_index == nullptr || b->nr_vref == nullptr ||
        b->nr_direct_index == nullptr || b->bool_direct_index == nullptr ||
        b->str_index == nullptr || b->str_pre_index == nullptr || b->str_vref == nullptr ||
        b->dr_index == nullptr || b->dr_vref == nullptr || !work_ok ||
        b->work_switches == nullptr || b->work_non_reals == nullptr ||
        b->work_strings == nullptr || b->work_discrete_reals == nullptr ||
        b->work_ivs == nullptr || b->dx == nullptr || b->dv == nullptr || b->res == nullptr ||
        b->dres == nullptr || b->jac == nullptr || b->fac == nullptr || b->ipiv == nullptr ||
        b->dgelss_rwork == nullptr || b->discrete_nominals == nullptr ||
        b->value_references == nullptr) {
        return -1;
    }
    return 0;
}

// Builds the record in a fixed order: counts first, as the array sizes depend on them, then the
// arrays, then the shared options, and last the block solver that reads those options. The output
// pointer is cleared at the start and set only after the last step, so on failure the caller gets
// -1 and a null block and has nothing to release.
int qel_new_block_residual(qel_block_residual_t** block_ptr, qel_t* qel,
                           qel_block_solver_kind_t solver, qel_block_residual_func_t F,
                           qel_block_dir_der_func_t dF, qel_block_jacobian_func_t J,
                           qel_block_jacobian_structure_func_t J_structure, int n, int n_sr,
                           int n_dr, int n_nr, int n_dinr, int n_nrt, int n_str, int n_sw,
                           int n_disw, int jacobian_variability, int index, const char* label) {
    *block_ptr = nullptr;
    qel_block_residual_t* b = (qel_block_residual_t*)calloc(1, sizeof *b);
    if (b == nullptr) {
        qel_log_node(qel->log, logError, "MemoryAllocationFailed",
                     "Could not allocate memory for <block: %s>", label != nullptr ? label : "");
        return -1;
    }
    b->qel = qel;
    b->F = F;
    b->dF = dF;
    b->J = J;
    b->J_structure = J_structure;
    b->n = n;
    b->n_sr = n_sr;
    b->n_dr = n_dr;
    b->n_nr = n_nr;
    b->n_nrt = n_nrt;
    b->n_str = n_str;
    b->n_sw = n_sw;
    b->n_direct_nr = n_dinr;
    b->n_direct_sw = n_disw;
    b->index = index;
    b->jacobian_variability = jacobian_variability;
    // These options belong to the instance and are shared by its blocks; the record only points to
    // them.
    b->options = &qel->options.block_solver_options;
    b->label = strdup(label != nullptr ? label : "");
    // An absent label becomes an empty string, so later log calls can use the label without a null
    // check.
    if (b->label == nullptr || allocate_block_arrays(b, solver == QEL_LINEAR_SOLVER) != 0) {
        qel_log_node(qel->log, logError, "MemoryAllocationFailed",
                     "Could not allocate memory for <block: %s>", label != nullptr ? label : "");
        free_block_record(b);
        return -1;
    }
    // Marks that the lists of references and indices have not been read yet. The first
    // qel_solve_block_residual reads them and clears the flag.
    b->init = 1;

    /* The block solver created next copies these three; later blocks
     * overwrite them in the shared record. */
    b->options->label = b->label;
    b->options->solver = solver;
    b->options->jacobian_variability = (qel_block_solver_jac_variability_t)jacobian_variability;

    qel_block_solver_callbacks_t cb = qel_block_solver_default_callbacks();
    cb.F = qel_block_residual;
    // The optional callbacks are replaced only when the generated function exists. Otherwise the
    // default entry stays in place, so the solver is not given a wrapper that would call a null
    // function.
    if (dF != nullptr) cb.dF = qel_block_dir_der;
    if (J != nullptr) cb.Jacobian = qel_block_jacobian;
    if (J_structure != nullptr) cb.Jacobian_structure = qel_block_jacobian_structure;
    cb.check_discrete_variables_change = qel_block_check_discrete_variables_change;
    cb.update_discrete_variables = qel_block_update_discrete_variables;
    cb.log_discrete_variables = qel_block_log_discrete_variables;
    cb.restore_solver_state_mode = qel_block_restore_solver_state_mode;
    cb.update_results = nullptr;

    if (qel_new_block_solver(&b->block_solver, &qel->qel_callbacks, qel->log, cb, n, b->options,
                             b) != 0) {
        /* The block solver has logged why. */
        free_block_record(b);
        return -1;
    }
    b->block_solver->n_sr = n_sr;
    // Chooses how qel_ode_unsolved_block_dir_der gets its dense matrix: linear blocks ask F for it
    // directly, other kinds assemble it column by column from dF.
    b->evaluate_jacobian = solver == QEL_LINEAR_SOLVER ? qel_linear_solver_evaluate_jacobian
                                                       : qel_kinsol_solver_evaluate_jacobian;
    *block_ptr = b;
    return 0;
}

int qel_delete_block_residual(qel_block_residual_t* block) {
    if (block == nullptr) {
        return 0;
    }
    // The solver goes first because it was created with this record as its data and with options
    // naming the record's label.
    qel_delete_block_solver(&block->block_solver);
    free_block_record(block);
    return 0;
}

/* ---- registration ---- */

static int add_block(qel_t* qel, qel_block_residual_t** list, int list_size, const char* system,
                     qel_block_solver_kind_t solver, qel_block_residual_func_t F,
                     qel_block_dir_der_func_t dF, qel_block_jacobian_func_t J,
                     qel_block_jacobian_structure_func_t J_structure, int n, int n_sr, int n_dr,
                     int n_nr, int n_dinr, int n_nrt, int n_str, int n_sw, int n_disw,
                     int jacobian_variability, int index, const char* label) {
    // The list must have been allocated with its final size before registration, and valid indices
    // run from 0 to list_size - 1. With a size of 3, index 3 is refused, and the list stays
    // unchanged.
    if (list == nullptr || index < 0 || index >= list_size) {
        qel_log_node(qel->log, logError, "BlockRegistrationFailed",
                     "Cannot register <block: %s> at <index: %d>: the block list of the <system: %s> "
                     "holds <size: %d> blocks",
                     label != nullptr ? label : "", index, system, list != nullptr ? list_size : 0);
        return -1;
    }
    qel_block_residual_t* block = nullptr;
    int result = qel_new_block_residual(&block, qel, solver, F, dF, J, J_structure, n, n_sr, n_dr,
                                        n_nr, n_dinr, n_nrt, n_str, n_sw, n_disw,
                                        jacobian_variability, index, label);
    /* A second registration at the same index replaces the first. */
    qel_delete_block_residual(list[index]);
    // When creation failed, block is null and the slot is emptied even if it held a block before.
    // Solving that slot then returns -1, and deleting it or completing a step on it does nothing.
    list[index] = block;
    return result;
}

int qel_dae_add_equation_block(qel_t* qel, qel_block_residual_func_t F, qel_block_dir_der_func_t dF,
                               qel_block_jacobian_func_t J,
                               qel_block_jacobian_structure_func_t J_structure, int n, int n_sr,
                               int n_dr, int n_nr, int n_dinr, int n_nrt, int n_str, int n_sw,
                               int n_disw, int jacobian_variability, int attribute_variability,
                               qel_block_solver_kind_t solver, int index, const char* label,
                               int parent_index) {
    return add_block(qel, qel->dae_block_residuals, qel->n_dae_blocks, "simulation", solver, F, dF,
                     J, J_structure, n, n_sr, n_dr, n_nr, n_dinr, n_nrt, n_str, n_sw, n_disw,
                     jacobian_variability, index, label);
}

int qel_dae_init_add_equation_block(qel_t* qel, qel_block_residual_func_t F,
                                    qel_block_dir_der_func_t dF, qel_block_jacobian_func_t J,
                                    qel_block_jacobian_structure_func_t J_structure, int n,
                                    int n_sr, int n_dr, int n_nr, int n_dinr, int n_nrt, int n_str,
                                    int n_sw, int n_disw, int jacobian_variability,
                                    int attribute_variability, qel_block_solver_kind_t solver,
                                    int index, const char* label, int parent_index) {
    return add_block(qel, qel->dae_init_block_residuals, qel->n_dae_init_blocks, "initialization",
                     solver, F, dF, J, J_structure, n, n_sr, n_dr, n_nr, n_dinr, n_nrt, n_str, n_sw,
                     n_disw, jacobian_variability, index, label);
}

/* ---- first solve: the block's lists ---- */

static int max_int(int a, int b) { return a > b ? a : b; }

/* Asks one list of encoded references or indices into tmp (zeroed first). */
static void ask_list(qel_block_residual_t* b, double* tmp, int count, int mode) {
    // The block function returns these lists through its x argument, as doubles. Zeroing first
    // gives an entry that it leaves unwritten the value 0 instead of one from the previous list in
    // the shared buffer. Even for a count of 0 one element is cleared, so tmp must hold at least
    // one; b->res is passed only as the residual argument.
    memset(tmp, 0, sizeof(double) * (size_t)(count > 0 ? count : 1));
    qel_block_residual(b, tmp, b->res, mode);
}

// A double holds whole numbers up to 2^53 exactly, so a reference within that range comes back
// unchanged.
static qel_value_reference vref_of(double v) { return (qel_value_reference)(long long)v; }

/* Where the previous value of a discrete non-real lives, by its type. */
static int pre_index_of(qel_t* qel, qel_value_reference vref, int index) {
    // Keeps the variable's position within its type's section and moves it to the section of
    // previous values. If the discrete integers start at 110 and their previous values at 210,
    // index 112 becomes 112 - 110 + 210 = 212. Types other than integer and boolean are placed
    // with the reals.
    switch (qel_get_type_from_value_ref(vref)) {
        case QEL_INTEGER: return index - qel->offs_integer_d + qel->offs_pre_integer_d;
        case QEL_BOOLEAN: return index - qel->offs_boolean_d + qel->offs_pre_boolean_d;
        default: return index - qel->offs_real_d + qel->offs_pre_real_d;
    }
}

static int read_block_lists(qel_block_residual_t* b) {
    qel_t* qel = b->qel;
    // One buffer serves the queries in turn, so it is sized for the longest list. A list added
    // here must also enter this maximum, or its query would write past the end.
    int size = max_int(max_int(max_int(b->n, b->n_sr), max_int(b->n_nr, b->n_str)),
                       max_int(max_int(b->n_sw, b->n_dr), max_int(b->n_direct_nr, b->n_direct_sw)));
    double* tmp = (double*)calloc(size > 0 ? (size_t)size : 1, sizeof(double));
    if (tmp == nullptr) {
        qel_log_node(qel->log, logError, "MemoryAllocationFailed",
                     "Could not allocate memory for <block: %s>", b->label);
        return -1;
    }
    ask_list(b, tmp, b->n, QEL_BLOCK_MODE_VALUE_REFERENCE);
    // Each query's answer must be copied out before the next one, because ask_list clears the
    // buffer again.
    for (int i = 0; i < b->n; i++) b->value_references[i] = (int)vref_of(tmp[i]);

    ask_list(b, tmp, b->n_sr, QEL_BLOCK_MODE_SOLVED_REAL_VALUE_REFERENCE);
    for (int i = 0; i < b->n_sr; i++) b->sr_vref[i] = (qel_int_t)vref_of(tmp[i]);

    ask_list(b, tmp, b->n_nr, QEL_BLOCK_MODE_SOLVED_NON_REAL_VALUE_REFERENCE);
    for (int i = 0; i < b->n_nr; i++) {
        qel_value_reference vref = vref_of(tmp[i]);
        int index = qel_get_index_from_value_ref(vref);
        b->nr_vref[i] = (qel_int_t)vref;
        b->nr_index[i] = index;
        b->nr_pre_index[i] = pre_index_of(qel, vref, index);
    }

    ask_list(b, tmp, b->n_str, QEL_BLOCK_MODE_SOLVED_STRING_VALUE_REFERENCE);
    for (int i = 0; i < b->n_str; i++) {
        qel_value_reference vref = vref_of(tmp[i]);
        int index = qel_get_index_from_value_ref(vref);
        b->str_vref[i] = (qel_int_t)vref;
        b->str_index[i] = index;
        // Strings have their own storage with its own offsets, so pre_index_of does not apply. The
        // shift works the same way: with w at 3 and wp at 10, index 5 becomes 12.
        b->str_pre_index[i] =
            index - (int)qel->z_t.strings.offs.w + (int)qel->z_t.strings.offs.wp;
    }

    ask_list(b, tmp, b->n_sw, QEL_BLOCK_MODE_SWITCH_INDEX);
    for (int i = 0; i < b->n_sw; i++) b->sw_index[i] = (qel_int_t)tmp[i];

    ask_list(b, tmp, b->n_dr, QEL_BLOCK_MODE_DISCRETE_REAL_VALUE_REFERENCE);
    for (int i = 0; i < b->n_dr; i++) {
        qel_value_reference vref = vref_of(tmp[i]);
        b->dr_vref[i] = (qel_int_t)vref;
        b->dr_index[i] = qel_get_index_from_value_ref(vref);
        b->discrete_nominals[i] = 1;
    }

    ask_list(b, tmp, b->n_direct_nr, QEL_BLOCK_MODE_DIRECT_NON_REAL_VALUE_REFERENCE);
    // The booleans are packed at the front of bool_direct_index and counted here, so only the
    // first n_direct_bool entries are meaningful. The array has n_direct_nr elements, enough if
    // each direct non-real is a boolean.
    b->n_direct_bool = 0;
    for (int i = 0; i < b->n_direct_nr; i++) {
        qel_value_reference vref = vref_of(tmp[i]);
        int index = qel_get_index_from_value_ref(vref);
        b->nr_direct_index[i] = index;
        if (qel_get_type_from_value_ref(vref) == QEL_BOOLEAN) {
            b->bool_direct_index[b->n_direct_bool++] = index;
        }
    }

    ask_list(b, tmp, b->n_direct_sw, QEL_BLOCK_MODE_DIRECT_SWITCH_INDEX);
    for (int i = 0; i < b->n_direct_sw; i++) b->sw_direct_index[i] = (qel_int_t)tmp[i];

    // The nominals were set to 1 above, and this query writes over them in place, so an entry the
    // block function does not supply keeps 1. It goes straight into the record rather than through
    // ask_list, which would clear those defaults.
    qel_block_residual(b, b->discrete_nominals, b->res, QEL_BLOCK_MODE_DISCRETE_NOMINAL);
    free(tmp);
    return 0;
}

/* ---- solving ---- */

int qel_solve_block_residual(qel_block_residual_t* block) {
    // Solves one block in the order: raise the nesting level, read the lists on the first call,
    // run the block solver, lower the level again. The level has to be balanced on each return
    // path, since later solves use it to tell whether they are nested.
    if (block == nullptr) {
        /* Its registration failed and was reported then. */
        return -1;
    }
    qel_t* qel = block->qel;
    qel_block_solver_t* bs = block->block_solver;
    clock_t start = qel_block_solver_start_clock(bs);
    // The outermost solve runs at level 1. A block solved while that one is being evaluated runs
    // at level 2, so it leaves its discrete values alone even at an event.
    qel->block_level++;
    block->event_iter = 0;

    if (block->init && read_block_lists(block) != 0) {
        // The level was already raised, so it is lowered before this early return. The init flag
        // stays set, and the next solve tries to read the lists again.
        qel->block_level--;
        return -1;
    }

    double t = (*qel->z)[qel->offs_t];
    int log_level = qel->qel_callbacks.log_options.log_level;
    // Zeroed because it is filled only at log level 4 and above; the leave call below tests the
    // same saved log level, so enter and leave stay paired.
    qel_log_node_t node = {0};
    if (log_level >= 4) {
        node = qel_log_enter_fmt(qel->log, logInfo, "SolverInvocation",
                                 "Starting solver at <t:%E> in <block:%s> with <nvars:%d> variables",
                                 t, block->label, block->n);
    }
    /* Discrete values are iterated only at events, and not for a block
     * solved from inside another block's evaluation. Discrete reals alone
     * do not call for it. */
    int handle_discrete_changes = (qel->atInitial == 1.0 || qel->atEvent == 1.0) &&
                                  qel->block_level == 1 &&
                                  (block->n_nr > 0 || block->n_str > 0 || block->n_sw > 0);
    int result = qel_block_solver_solve(bs, t, handle_discrete_changes, (int)qel->atInitial);
    if (log_level >= 4) {
        qel_log_leave(qel->log, node);
    }
    qel->block_level--;
    // The flag is cleared after the first solve whatever its result, so the lists are read only
    // once. It stays set during that solve, which keeps qel_block_restore_solver_state_mode at 0
    // until the solve is done.
    if (block->init) {
        block->init = 0;
        qel_block_solver_completed_integrator_step(bs);
    }
    // Calls and time are counted for failed solves too; only a missing block or a failure to read
    // the lists returns before this point.
    block->nb_calls++;
    block->time_spent += qel_block_solver_elapsed_time(bs, start);
    return result;
}

int qel_block_residual_completed_integrator_step(qel_block_residual_t* block) {
    if (block == nullptr) {
        return 0;
    }
    return qel_block_solver_completed_integrator_step(block->block_solver);
}

/* ---- directional derivative and diagnostics ---- */

int qel_ode_unsolved_block_dir_der(qel_t* qel, qel_block_residual_t* block) {
    // Finds how the block's solution moves along the current direction without solving the block
    // again: with J the Jacobian of the residuals, it solves J * dv = r, where dF supplies r in
    // dv, and dF then writes the result back. The generated functions are called directly here,
    // not through the wrappers, so errors they raise are not caught in this function.
    int n = block->n;
    // With no iteration variables there is no system to solve, so a single write-back call does
    // the whole job.
    if (n == 0) {
        return block->dF(qel, block->x, block->dx, block->res, block->dv, QEL_BLOCK_MODE_WRITE_BACK);
    }
    // Clears the direction of the iteration variables. The column-wise Jacobian evaluation below
    // also counts on starting from zeros.
    memset(block->dx, 0, sizeof(double) * (size_t)n);
    int result = block->dF(qel, block->x, block->dx, block->res, block->dv, QEL_BLOCK_MODE_INITIALIZE);
    // With cached_block_jacobians at 1 the matrix, factors, pivots and singular flag of an earlier
    // call are used again. The second test keeps the raised buffer index at 2 or below, so an
    // index of 2 on entry also skips the evaluation.
    if (qel->cached_block_jacobians != 1 && qel->dz_active_index + 1 < 3) {
        // The Jacobian evaluation runs dF along other directions, which would overwrite the dz
        // values of the derivative in progress. It therefore gets the next buffer, and the index
        // and pointer are put back straight afterwards.
        double* saved = qel->dz_active_variables[0];
        qel->dz_active_index++;
        double* buffer = qel->dz_active_variables_buf[qel->dz_active_index];
        if (buffer != nullptr) {
            memset(buffer, 0, sizeof(double) * (size_t)(qel->n_v > 0 ? qel->n_v : 0));
        }
        qel->dz_active_variables[0] = buffer;
        block->evaluate_jacobian(block, block->jac);
        // dgetrf_ overwrites its input with the factors, so it works on a copy. The untouched
        // matrix in jac is needed again if the system turns out to be singular.
        memcpy(block->fac, block->jac, sizeof(double) * (size_t)n * (size_t)n);
        qel->dz_active_index--;
        qel->dz_active_variables[0] = saved;
        int info = 0;
        dgetrf_(&n, &n, block->fac, &n, block->ipiv, &info);
        // A positive info means an exactly zero pivot. For the rows (1, 1) and (1, 1) the second
        // pivot is 1 - 1 = 0, so info is 2 and the flag is set. A matrix that is only nearly
        // singular passes as regular.
        block->singular_jacobian = info != 0;
        if (block->singular_jacobian) {
            qel_log_node(qel->log, logWarning, "SingularJacobian",
                         "Singular Jacobian detected for <dir_block: %s> at <t: %f>", block->label,
                         (*qel->z)[qel->offs_t]);
        }
    }
    result |= block->dF(qel, block->x, block->dx, block->res, block->dv, 8);
    if (block->singular_jacobian) {
        // dgelss_ destroys its matrix, so fac is refilled from jac on each call, including calls
        // that reuse a cached singular Jacobian.
        memcpy(block->fac, block->jac, sizeof(double) * (size_t)n * (size_t)n);
        int nrhs = 1;
        int rank = 0;
        int info = 0;
        // A negative rcond makes LAPACK use machine precision to decide which singular values
        // count as zero.
        double rcond = -1;
        // Gives the shortest of the least-squares solutions and stores it over the right-hand side
        // in dv. For rows (1, 1) and (1, 1) with right-hand side (2, 2) it is (1, 1). The singular
        // values go to work_ivs, which has room for n of them.
        dgelss_(&n, &n, &nrhs, block->fac, &n, block->dv, &n, block->work_ivs, &rcond, &rank,
                block->dgelss_rwork, &block->dgelss_iwork, &info);
        // A failure is only logged; it does not enter the result, and the write-back below still
        // runs.
        if (info != 0) {
            qel_log_node(qel->log, logWarning, "Warning",
                         "Minimum norm solution failed in <block: %s> with <errorCode: %d>",
                         block->label, info);
        }
    } else {
        int nrhs = 1;
        int info = 0;
        // Solves with the stored factors and pivots and replaces dv by the solution. The final 1
        // is the length of the "N" argument, which Fortran calling conventions pass separately.
        dgetrs_("N", &n, &nrhs, block->fac, &n, block->ipiv, block->dv, &n, &info, 1);
    }
    result |= block->dF(qel, block->x, block->dx, block->res, block->dv, QEL_BLOCK_MODE_WRITE_BACK);
    return result;
}

int qel_block_jacobian_fd(qel_block_residual_t* block, qel_real_t* x, qel_real_t delta_rel,
                          qel_real_t delta_abs) {
    // Overwrites the record's res, dres and jac and prints each entry. The vector x is changed
    // during the run but holds its original values again at the end.
    int n = block->n;
    int result = 0;
    for (int i = 0; i < n; i++) {
        double xi = x[i];
        // The absolute part keeps the step from vanishing at xi = 0 and is added away from zero.
        // With delta_abs = 1 and delta_rel = 0.001, xi = 0 gives 0.001 and xi = -2 gives -0.003. A
        // negative step does no harm, because the difference is divided by the same signed step.
        // delta_rel must not be 0.
        double step = xi < 0 ? (xi - delta_abs) * delta_rel : (xi + delta_abs) * delta_rel;
        x[i] = xi + step;
        result |= qel_block_residual(block, x, block->res, QEL_BLOCK_MODE_RESIDUAL);
        x[i] = xi - step;
        result |= qel_block_residual(block, x, block->dres, QEL_BLOCK_MODE_RESIDUAL);
        // The saved value is restored directly, since undoing the step by arithmetic could leave a
        // rounding error in the later columns.
        x[i] = xi;
        for (int r = 0; r < n; r++) {
            // For a residual of x * x at 3 with a step of 0.004 this is (9.024016 - 8.976016) *
            // 0.5 / 0.004 = 6, the exact slope.
            double d = (block->res[r] - block->dres[r]) * 0.5 / step;
            block->jac[(size_t)i * n + r] = d;
            printf("%12.12e\n", d);
        }
    }
    // The codes of the evaluations are combined with a bitwise or, so one failed evaluation makes
    // the result nonzero while the remaining columns are still computed.
    return result;
}
