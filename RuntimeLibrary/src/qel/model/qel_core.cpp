/* Construction, destruction and accessors of the runtime instance. */
#include <stdlib.h>
#include <string.h>

#include "qel.h"
#include "qel_block_residual.h"
#include "qel_chattering.h"
#include "qel_delay.h"
#include "qel_dynamic_states.h"
#include "qel_model.h"
#include "qel_try.h"

namespace {

// Never asks for zero elements, so a NULL result means exhausted memory and not an empty block.
double* zeroed_doubles(int n) { return (double*)calloc(n > 0 ? (size_t)n : 1, sizeof(double)); }

// Adds the extra level of indirection the instance uses for its value arrays. A NULL array still
// gets a holder, so both levels have to be tested.
double** holder_of(double* values) {
    double** holder = (double**)malloc(sizeof(double*));
    if (holder != NULL) {
        *holder = values;
    }
    return holder;
}

void free_holder(double** holder) {
    if (holder != NULL) {
        free(*holder);
        free(holder);
    }
}

int* copy_ints(const int* src, int n) {
    // The instance owns this copy, so the caller's array need not outlive the call; without a
    // source the entries stay 0.
    int* dst = (int*)calloc(n > 0 ? (size_t)n : 1, sizeof(int));
    if (dst != NULL && n > 0 && src != NULL) {
        memcpy(dst, src, (size_t)n * sizeof(int));
    }
    return dst;
}

/* Lays out one type's constants and parameters starting at `start`; the
 * structural, final and evaluated parameters close the independent range.
 * Returns the end of the type's block. */
int layout_parameters(int start, int n_ci, int n_cd, int n_pi, int n_pi_s, int n_pi_f, int n_pi_e,
                      int n_pd, int* offs_ci, int* offs_cd, int* offs_pi, int* offs_pi_s,
                      int* offs_pi_f, int* offs_pi_e, int* offs_pd) {
    *offs_ci = start;
    *offs_cd = *offs_ci + n_ci;
    *offs_pi = *offs_cd + n_cd;
    *offs_pd = *offs_pi + n_pi;
    *offs_pi_e = *offs_pd - n_pi_e;
    *offs_pi_f = *offs_pi_e - n_pi_f;
    *offs_pi_s = *offs_pi_f - n_pi_s;
    // Example: start 0 with n_ci 2, n_cd 1, n_pi 6 (of which n_pi_s 1, n_pi_f 2, n_pi_e 1) and
    // n_pd 3 gives ci 0, cd 2, pi 3, pi_s 5, pi_f 6, pi_e 8, pd 9 and returns 12. The three
    // sub-counts are part of n_pi, not additional to it.
    return *offs_pd + n_pd;
}

}  // namespace

qel_string_t* qel_create_strings(size_t n) {
    qel_string_t* strings = (qel_string_t*)calloc(n > 0 ? n : 1, sizeof(qel_string_t));
    if (strings == NULL) {
        return NULL;
    }
    for (size_t i = 0; i < n; ++i) {
        // Each entry is its own heap block, even when empty, so that it can be freed and replaced
        // individually.
        strings[i] = (char*)calloc(1, 1);
    }
    return strings;
}

void qel_free_strings(qel_string_t* strings, size_t n) {
    if (strings == NULL) {
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        free(strings[i]);
    }
    free(strings);
}

void qel_z_init(qel_z_t* z_t) { z_t->strings.values = qel_create_strings(z_t->strings.n); }

void qel_z_delete(qel_z_t* z_t) {
    qel_free_strings(z_t->strings.values, z_t->strings.n);
    // Cleared so that a second call finds nothing to free.
    z_t->strings.values = NULL;
}

// Fills an instance whose storage the caller provides. Its string count and its qel_callbacks
// member are read here but not set, so they must be in place before the call; the qel_callbacks
// parameter itself is ignored. guid is stored as a pointer, so the text must stay valid as long as
// the instance uses it. Returns 0, or -1 when a checked allocation failed.
int qel_init(qel_t** qel_handle, const char* guid,
             int n_real_ci, int n_real_cd, int n_real_pi, int n_real_pi_s, int n_real_pi_f,
             int n_real_pi_e, int n_real_pd,
             int n_integer_ci, int n_integer_cd, int n_integer_pi, int n_integer_pi_s,
             int n_integer_pi_f, int n_integer_pi_e, int n_integer_pd,
             int n_boolean_ci, int n_boolean_cd, int n_boolean_pi, int n_boolean_pi_s,
             int n_boolean_pi_f, int n_boolean_pi_e, int n_boolean_pd,
             int n_real_dx, int n_real_x, int n_real_u, int n_real_w, int n_real_d,
             int n_integer_d, int n_integer_u, int n_boolean_d, int n_boolean_u,
             int n_sw, int n_sw_init,
             int n_dae_blocks, int n_dae_init_blocks, int n_asserts,
             int n_initial_relations, const int* initial_relations,
             int n_relations, const int* relations,
             int n_dynamic_state_sets, const double* nominals, int scaling_method,
             int n_ext_objs, int homotopy_block, qel_callbacks_t* qel_callbacks) {
    qel_t* qel = *qel_handle;
    (void)homotopy_block;
    (void)qel_callbacks;

    /* 1. Sizes and layout. */
    qel->guid = guid;
    qel->n_real_ci = n_real_ci;
    qel->n_real_cd = n_real_cd;
    qel->n_real_pi = n_real_pi;
    qel->n_real_pd = n_real_pd;
    qel->n_integer_ci = n_integer_ci;
    qel->n_integer_cd = n_integer_cd;
    qel->n_integer_pi = n_integer_pi;
    qel->n_integer_pd = n_integer_pd;
    qel->n_boolean_ci = n_boolean_ci;
    qel->n_boolean_cd = n_boolean_cd;
    qel->n_boolean_pi = n_boolean_pi;
    qel->n_boolean_pd = n_boolean_pd;
    qel->n_real_dx = n_real_dx;
    qel->n_real_x = n_real_x;
    qel->n_real_u = n_real_u;
    qel->n_real_w = n_real_w;
    qel->n_real_d = n_real_d;
    qel->n_integer_d = n_integer_d;
    qel->n_integer_u = n_integer_u;
    qel->n_boolean_d = n_boolean_d;
    qel->n_boolean_u = n_boolean_u;
    qel->n_sw = n_sw;
    qel->n_sw_init = n_sw_init;
    qel->n_dae_blocks = n_dae_blocks;
    qel->n_dae_init_blocks = n_dae_init_blocks;
    qel->n_asserts = n_asserts;
    qel->n_ext_objs = n_ext_objs;

    // The three types are laid end to end: each call starts where the previous one stopped, so the
    // order of the calls fixes the layout of z.
    int end = layout_parameters(0, n_real_ci, n_real_cd, n_real_pi, n_real_pi_s, n_real_pi_f,
                                n_real_pi_e, n_real_pd, &qel->offs_real_ci, &qel->offs_real_cd,
                                &qel->offs_real_pi, &qel->offs_real_pi_s, &qel->offs_real_pi_f,
                                &qel->offs_real_pi_e, &qel->offs_real_pd);
    end = layout_parameters(end, n_integer_ci, n_integer_cd, n_integer_pi, n_integer_pi_s,
                            n_integer_pi_f, n_integer_pi_e, n_integer_pd, &qel->offs_integer_ci,
                            &qel->offs_integer_cd, &qel->offs_integer_pi,
                            &qel->offs_integer_pi_s, &qel->offs_integer_pi_f,
                            &qel->offs_integer_pi_e, &qel->offs_integer_pd);
    end = layout_parameters(end, n_boolean_ci, n_boolean_cd, n_boolean_pi, n_boolean_pi_s,
                            n_boolean_pi_f, n_boolean_pi_e, n_boolean_pd, &qel->offs_boolean_ci,
                            &qel->offs_boolean_cd, &qel->offs_boolean_pi,
                            &qel->offs_boolean_pi_s, &qel->offs_boolean_pi_f,
                            &qel->offs_boolean_pi_e, &qel->offs_boolean_pd);
    // From here on come the variables. The order of these blocks is a contract:
    // qel_copy_pre_values copies them as contiguous runs, and the input tests use the start of the
    // following block as the end of the input block.
    qel->offs_real_dx = end;
    qel->offs_real_x = qel->offs_real_dx + n_real_dx;
    qel->offs_real_u = qel->offs_real_x + n_real_x;
    qel->offs_real_w = qel->offs_real_u + n_real_u;
    qel->offs_t = qel->offs_real_w + n_real_w;
    qel->offs_homotopy_lambda = qel->offs_t + 1;
    // Time and the homotopy parameter take one slot each, hence the 2.
    qel->offs_real_d = qel->offs_t + 2;
    qel->offs_integer_d = qel->offs_real_d + n_real_d;
    qel->offs_integer_u = qel->offs_integer_d + n_integer_d;
    qel->offs_boolean_d = qel->offs_integer_u + n_integer_u;
    qel->offs_boolean_u = qel->offs_boolean_d + n_boolean_d;
    qel->offs_sw = qel->offs_boolean_u + n_boolean_u;
    qel->offs_sw_init = qel->offs_sw + n_sw;
    // The pre blocks repeat the order of the current ones, leaving out time and the homotopy
    // parameter. The pre switches follow pre_boolean_u without an offset of their own.
    qel->offs_pre_real_dx = qel->offs_sw_init + n_sw_init;
    qel->offs_pre_real_x = qel->offs_pre_real_dx + n_real_dx;
    qel->offs_pre_real_u = qel->offs_pre_real_x + n_real_x;
    qel->offs_pre_real_w = qel->offs_pre_real_u + n_real_u;
    qel->offs_pre_real_d = qel->offs_pre_real_w + n_real_w;
    qel->offs_pre_integer_d = qel->offs_pre_real_d + n_real_d;
    qel->offs_pre_integer_u = qel->offs_pre_integer_d + n_integer_d;
    qel->offs_pre_boolean_d = qel->offs_pre_integer_u + n_integer_u;
    qel->offs_pre_boolean_u = qel->offs_pre_boolean_d + n_boolean_d;
    // Must cover the last pre block. With n_real_dx, n_real_x, n_real_d and n_sw 1 and every other
    // count 0, dx is at 0, x at 1, t at 2, lambda at 3, d at 4, sw at 5, pre_dx at 6, pre_x at 7,
    // pre_d at 8 and the pre switch at 9; n_z is 4 + 4 + 2 + 2 = 12.
    qel->n_z = qel->offs_real_dx + 2 * (n_real_dx + n_real_x + n_real_u + n_real_w) +
               4 * n_real_d + 2 * (n_integer_d + n_integer_u + n_boolean_d + n_boolean_u) +
               2 * (n_sw + n_sw_init) + 2;
    qel->n_v = qel->n_z;

    /* 2. String values. */
    qel->z_t.strings.values = qel_create_strings(qel->z_t.strings.n);

    /* 3. Value arrays. */
    qel->z = holder_of(zeroed_doubles(qel->n_z));
    qel->z_last = holder_of(zeroed_doubles(qel->n_z));
    qel->dz = holder_of(zeroed_doubles(qel->n_v));
    qel->ext_objs = (void**)calloc(n_ext_objs > 0 ? (size_t)n_ext_objs : 1, sizeof(void*));
    qel->block_level = 0;
    qel->dz_active_index = 0;
    for (int i = 0; i < 3; ++i) {
        qel->dz_active_variables_buf[i] = zeroed_doubles(qel->n_v);
    }
    // Entry 0 borrows the first buffer; the buffer array owns the memory, this pointer does not.
    qel->dz_active_variables[0] = qel->dz_active_variables_buf[0];
    qel->variable_scaling_factors = zeroed_doubles(qel->n_z);
    if (qel->variable_scaling_factors != NULL) {
        for (int i = 0; i < qel->n_z; ++i) {
            // Replaces the zeros from calloc, so that scaling by a factor nobody has set changes
            // nothing.
            qel->variable_scaling_factors[i] = 1.0;
        }
    }
    qel->scaling_method = scaling_method;

    /* 4. Dynamic state sets and chattering detection. */
    qel->n_dynamic_state_sets = n_dynamic_state_sets;
    qel->dynamic_state_sets = (struct qel_dynamic_state_set_t*)calloc(
        n_dynamic_state_sets > 0 ? (size_t)n_dynamic_state_sets : 1, sizeof(qel_dynamic_state_set_t));
    qel->updated_states = 0;
    // May be NULL: the chattering functions then return at once, so running out of memory here
    // disables detection and does not fail the instance.
    qel->chattering = qel_chattering_create(n_sw);

    /* 5. Scratch and work arrays. */
    qel->real_x_work = zeroed_doubles(n_real_x);
    qel->real_u_work = zeroed_doubles(n_real_u);
    qel->int_work = qel_create_int_work_array(3);
    qel->real_work = qel_create_real_work_array(15);

    /* 6. Relation kinds and state nominals. */
    qel->n_initial_relations = n_initial_relations;
    qel->initial_relations = copy_ints(initial_relations, n_initial_relations);
    qel->n_relations = n_relations;
    qel->relations = copy_ints(relations, n_relations);
    qel->nominals = zeroed_doubles(n_real_x);
    if (qel->nominals != NULL && nominals != NULL && n_real_x > 0) {
        memcpy(qel->nominals, nominals, (size_t)n_real_x * sizeof(double));
    }

    /* 7. Block lists and assertion flags. */
    qel->dae_block_residuals = (struct qel_block_residual_t**)calloc(
        n_dae_blocks > 0 ? (size_t)n_dae_blocks : 1, sizeof(void*));
    qel->dae_init_block_residuals = (struct qel_block_residual_t**)calloc(
        n_dae_init_blocks > 0 ? (size_t)n_dae_init_blocks : 1, sizeof(void*));
    qel->has_generated_assert_message =
        (qel_boolean*)calloc(n_asserts > 0 ? (size_t)n_asserts : 1, sizeof(qel_boolean));

    /* 8. Event state. */
    qel->atEvent = 0.0;
    qel->atInitial = 0.0;
    qel->eventPhase = 0;
    qel->nextTimeEvent.defined = 0;
    qel->save_restore_solver_state_mode = 0;

    /* 9. Options and tolerances. */
    qel_init_runtime_options(qel, &qel->options);
    qel->recomputeVariables = 1;
    qel->recompute_init_independent = 1;
    qel->recompute_init_dependent = 1;
    // Copied from the options initialized just above, so this has to follow that call; changing
    // the option later does not alter the copy by itself.
    qel->events_epsilon = qel->options.events_default_tol;
    qel->time_events_epsilon = qel->options.time_events_default_tol;

    /* 10. The log. */
    qel->log = qel_log_init(&qel->qel_callbacks);

    /* 11. Flags. */
    qel->model_terminate = 0;
    qel->user_terminate = 0;
    qel->reinit_triggered = 0;
    qel->resource_location_verified = 0;
    qel->is_initialized = 0;
    qel->nbr_event_iter = 0;
    qel->nbr_consec_time_events = 0;
    qel->nbr_math_warnings_logged = 0;

    /* 12. Function memory pools. */
    qel->dyn_fcn_mem = qel_dynamic_function_pool_create(QEL_DYNAMIC_FUNCTION_POOL_SIZE);
    qel->dyn_fcn_mem_globals = qel_dynamic_function_pool_create(QEL_DYNAMIC_FUNCTION_POOL_SIZE);

    // One test at the end replaces separate exits, since a failed allocation has left NULL in its
    // field. Nothing is released here, so what was allocated still belongs to the instance. The
    // holders are tested before they are dereferenced.
    if (qel->z == NULL || *qel->z == NULL || qel->z_last == NULL || *qel->z_last == NULL ||
        qel->dz == NULL || *qel->dz == NULL || qel->z_t.strings.values == NULL ||
        qel->ext_objs == NULL || qel->dae_block_residuals == NULL ||
        qel->dae_init_block_residuals == NULL || qel->log == NULL || qel->dyn_fcn_mem == NULL ||
        qel->dyn_fcn_mem_globals == NULL || qel->real_work == NULL || qel->int_work == NULL ||
        qel->relations == NULL || qel->initial_relations == NULL || qel->nominals == NULL) {
        /* The heap is exhausted: report it so that the caller refuses the
         * instance instead of running on a partial one. */
        return -1;
    }
    return 0;
}

// Releases the members of the instance but not the struct itself, which came from the caller. The
// external objects, the log and the function pools go near the end, because the destructor call
// depends on the log and a pool.
int qel_delete(qel_t* qel) {
    qel_z_delete(&qel->z_t);
    qel_model_delete(qel);

    if (qel->dae_init_block_residuals != NULL) {
        // The array's length is not stored with it, so this count must still be the one given to
        // qel_init. Slots that were never filled hold NULL from calloc.
        for (int i = 0; i < qel->n_dae_init_blocks; ++i) {
            qel_delete_block_residual(qel->dae_init_block_residuals[i]);
        }
    }
    free(qel->dae_init_block_residuals);
    qel->dae_init_block_residuals = NULL;
    if (qel->dae_block_residuals != NULL) {
        for (int i = 0; i < qel->n_dae_blocks; ++i) {
            qel_delete_block_residual(qel->dae_block_residuals[i]);
        }
    }
    free(qel->dae_block_residuals);
    qel->dae_block_residuals = NULL;

    if (qel->dynamic_state_sets != NULL) {
        // Each set is deleted through the instance and its index, so the array may go only after
        // the loop.
        for (int i = 0; i < qel->n_dynamic_state_sets; ++i) {
            qel_dynamic_state_delete_set(qel, i);
        }
    }
    free(qel->dynamic_state_sets);
    qel->dynamic_state_sets = NULL;
    qel_chattering_delete(qel->chattering);
    qel->chattering = NULL;

    free_holder(qel->z);
    free_holder(qel->z_last);
    free_holder(qel->dz);
    qel->z = qel->z_last = qel->dz = NULL;

    free(qel->real_x_work);
    free(qel->real_u_work);
    qel->real_x_work = qel->real_u_work = NULL;
    qel_delete_real_work_array(qel->real_work);
    qel_delete_int_work_array(qel->int_work);
    qel->real_work = NULL;
    qel->int_work = NULL;

    free(qel->initial_relations);
    free(qel->relations);
    qel->initial_relations = qel->relations = NULL;
    free(qel->nominals);
    qel->nominals = NULL;
    for (int i = 0; i < 3; ++i) {
        free(qel->dz_active_variables_buf[i]);
        qel->dz_active_variables_buf[i] = NULL;
    }
    // qel_init pointed this at the first buffer, which the loop above has freed, so it is only
    // cleared.
    qel->dz_active_variables[0] = NULL;
    free(qel->variable_scaling_factors);
    qel->variable_scaling_factors = NULL;
    free(qel->has_generated_assert_message);
    qel->has_generated_assert_message = NULL;

    /* The objects' destructors run under a try point: a failing one ends
     * the destruction of the objects, not the release of the instance. */
    if (qel->ext_objs != NULL && qel->log != NULL && qel->dyn_fcn_mem != NULL) {
        // Has to run before the log and the function pool are released; the condition above skips
        // it when init could not create them.
        qel_generic_func(qel, model_destruct_external_objects);
    }
    free(qel->ext_objs);
    qel->ext_objs = NULL;

    qel_log_delete(qel->log);
    qel->log = NULL;
    qel_destroy_delay_if(qel);
    qel_dynamic_function_pool_destroy(qel->dyn_fcn_mem);
    qel_dynamic_function_pool_destroy(qel->dyn_fcn_mem_globals);
    qel->dyn_fcn_mem = qel->dyn_fcn_mem_globals = NULL;
    // Not allocated in qel_init; whoever sets it hands ownership to the instance and must use
    // memory that free accepts.
    free(qel->globals);
    qel->globals = NULL;
    return 0;
}

// Several parameters share the type qel_generic_func_t, so the compiler does not notice swapped
// arguments; ode_derivatives_dir_der comes before ode_derivatives.
void qel_model_init(qel_t* qel, qel_generic_func_t ode_derivatives_dir_der,
                    qel_generic_func_t ode_derivatives, qel_residual_func_t ode_event_indicators,
                    qel_generic_func_t ode_initialize, qel_generic_func_t init_eval_independent,
                    qel_generic_func_t init_eval_dependent,
                    qel_next_time_event_func_t ode_next_time_event,
                    qel_generic_func_t ode_update_old) {
    qel_model_t* model = (qel_model_t*)calloc(1, sizeof(qel_model_t));
    if (model == NULL) {
        return;
    }
    model->ode_event_indicators = ode_event_indicators;
    model->ode_derivatives = ode_derivatives;
    model->ode_derivatives_dir_der = ode_derivatives_dir_der;
    model->ode_initialize = ode_initialize;
    model->init_eval_independent = init_eval_independent;
    model->init_eval_dependent = init_eval_dependent;
    model->ode_next_time_event = ode_next_time_event;
    model->ode_update_old = ode_update_old;
    qel->model = model;
}

void qel_model_delete(qel_t* qel) {
    free(qel->model);
    qel->model = NULL;
}

// The double accessors return addresses inside the shared value arrays, not copies: a write
// through them changes the model's values, and the pointers are invalid after qel_delete.
// Integers, booleans and switches are stored as doubles too. For an empty block the address is
// that of the next block, so the matching count must be checked before reading.
double* qel_get_z(qel_t* qel) { return *qel->z; }
int qel_get_z_size(qel_t* qel) { return qel->n_z; }
qel_string_t* qel_get_string_z(qel_t* qel) { return qel->z_t.strings.values; }
double* qel_get_z_last(qel_t* qel) { return *qel->z_last; }
double* qel_get_real_ci(qel_t* qel) { return *qel->z + qel->offs_real_ci; }
double* qel_get_real_cd(qel_t* qel) { return *qel->z + qel->offs_real_cd; }
double* qel_get_real_pi(qel_t* qel) { return *qel->z + qel->offs_real_pi; }
double* qel_get_real_pd(qel_t* qel) { return *qel->z + qel->offs_real_pd; }
double* qel_get_integer_ci(qel_t* qel) { return *qel->z + qel->offs_integer_ci; }
double* qel_get_integer_cd(qel_t* qel) { return *qel->z + qel->offs_integer_cd; }
double* qel_get_integer_pi(qel_t* qel) { return *qel->z + qel->offs_integer_pi; }
double* qel_get_integer_pd(qel_t* qel) { return *qel->z + qel->offs_integer_pd; }
double* qel_get_boolean_ci(qel_t* qel) { return *qel->z + qel->offs_boolean_ci; }
double* qel_get_boolean_cd(qel_t* qel) { return *qel->z + qel->offs_boolean_cd; }
double* qel_get_boolean_pi(qel_t* qel) { return *qel->z + qel->offs_boolean_pi; }
double* qel_get_boolean_pd(qel_t* qel) { return *qel->z + qel->offs_boolean_pd; }
double* qel_get_real_dx(qel_t* qel) { return *qel->z + qel->offs_real_dx; }
double* qel_get_real_x(qel_t* qel) { return *qel->z + qel->offs_real_x; }
double* qel_get_real_u(qel_t* qel) { return *qel->z + qel->offs_real_u; }
double* qel_get_real_w(qel_t* qel) { return *qel->z + qel->offs_real_w; }
double* qel_get_t(qel_t* qel) { return *qel->z + qel->offs_t; }
double* qel_get_real_d(qel_t* qel) { return *qel->z + qel->offs_real_d; }
double* qel_get_integer_d(qel_t* qel) { return *qel->z + qel->offs_integer_d; }
double* qel_get_integer_u(qel_t* qel) { return *qel->z + qel->offs_integer_u; }
double* qel_get_boolean_d(qel_t* qel) { return *qel->z + qel->offs_boolean_d; }
double* qel_get_boolean_u(qel_t* qel) { return *qel->z + qel->offs_boolean_u; }
double* qel_get_sw(qel_t* qel) { return *qel->z + qel->offs_sw; }

int qel_is_real_input(qel_t* qel, int index) {
    // index is a position in z. The range is half open, and with no inputs both bounds are equal,
    // so the answer is 0.
    return qel->offs_real_u <= index && index < qel->offs_real_w;
}

int qel_is_integer_input(qel_t* qel, int index) {
    // The end is offs_boolean_d because the boolean variables directly follow the integer inputs
    // in the layout.
    return qel->offs_integer_u <= index && index < qel->offs_boolean_d;
}

int qel_is_boolean_input(qel_t* qel, int index) {
    // The switches directly follow the boolean inputs, so their start closes the range.
    return qel->offs_boolean_u <= index && index < qel->offs_sw;
}

int qel_copy_pre_values(qel_t* qel) {
    double* z = *qel->z;
    // Stops at offs_t, so time and the homotopy parameter are not copied. The run dx, x, u, w has
    // the same order and length as its pre run. In the example at n_z, 2 doubles go from 0 to 6.
    memcpy(z + qel->offs_pre_real_dx, z + qel->offs_real_dx,
           (size_t)(qel->offs_t - qel->offs_real_dx) * sizeof(double));
    // Runs from real_d to the first pre block and so takes the switches along. In the same example
    // 6 - 4 = 2 doubles, d and sw, go from 4 to 8. The source ends where the pre blocks begin, so
    // the ranges do not overlap, as memcpy demands.
    memcpy(z + qel->offs_pre_real_d, z + qel->offs_real_d,
           (size_t)(qel->offs_pre_real_dx - qel->offs_real_d) * sizeof(double));
    qel_z_strings_t* s = &qel->z_t.strings;
    // Strings from w up to wp have their pre values from wp on, in the same order: with w 2 and wp
    // 5, entries 2, 3, 4 go to 5, 6, 7.
    for (size_t i = s->offs.w; i < s->offs.wp; ++i) {
        char** pre = &s->values[s->offs.wp + (i - s->offs.w)];
        // Each pre slot owns its string, so the old one is released before the slot is filled
        // again.
        free(*pre);
        qel_set_str(pre, s->values[i], NULL);
    }
    return 0;
}
