/* The runtime instance and its variable vector.
 *
 * One qel_t per unit, embedded at the start of the FMI component. It holds
 * the host callbacks, the model callback table, the sizes and layout of the
 * variable vector, the value arrays, the registered equation blocks, the
 * event state, the log, the options, the try points and the memory pools.
 *
 * The variable vector z holds every real, integer and boolean variable of
 * the model (integers and booleans as doubles) in fixed categories:
 * constants and parameters per type, state derivatives, states, real
 * inputs, algebraics, time, homotopy parameter, discrete variables,
 * switches, initial switches, then the previous values and a reserved tail.
 * Strings live apart in the string table z_t. */
#ifndef QEL_H
#define QEL_H

#include <setjmp.h>
#include <stddef.h>

#include "qel_array_none.h"
#include "qel_dyn_mem.h"
#include "qel_log.h"
#include "qel_options.h"
#include "qel_types.h"
#include "qel_work_array.h"

struct qel_block_residual_t;
struct qel_delay_t;
struct qel_spatialdist_t;
struct qel_dynamic_state_set_t;
struct qel_chattering_t;
struct qel_get_set_module_t;

/* First index (or count) of each string category. */
typedef struct {
    size_t ci, cd, pi, pd, ps, pf, pe, w, wp;
} qel_z_offsets_t;

typedef struct {
    qel_string_t* values;
    qel_z_offsets_t offs;
    qel_z_offsets_t nums;
    size_t n;
} qel_z_strings_t;

typedef struct {
    qel_z_strings_t strings;
} qel_z_t;

/* What the runtime needs from its host; filled by the FMI layer. */
typedef struct qel_callbacks_t {
    qel_log_options_t log_options;
    void (*emit_log)(struct qel_callbacks_t* callbacks, qel_log_category_t category,
                     qel_log_category_t severest_category, const char* message);
    int (*is_log_category_emitted)(struct qel_callbacks_t* callbacks, qel_log_category_t category);
    void* (*allocate_memory)(size_t count, size_t size);
    void (*free_memory)(void* pointer);
    const char* model_name;
    const char* instance_name;
    void* model_data;
} qel_callbacks_t;

/* The model callback table. */
typedef struct qel_model_t {
    qel_residual_func_t ode_event_indicators;
    qel_generic_func_t ode_derivatives;
    qel_generic_func_t ode_derivatives_dir_der;
    qel_generic_func_t ode_initialize;
    qel_generic_func_t init_eval_independent;
    qel_generic_func_t init_eval_dependent;
    qel_next_time_event_func_t ode_next_time_event;
    qel_generic_func_t ode_update_old;
} qel_model_t;

typedef struct {
    struct qel_get_set_module_t* mod_get_set;
} qel_modules_t;

/* Try levels an instance can hold open at once; one more slot receives the
 * resume point of a level that could not be opened. */
#define QEL_MAX_TRY_DEPTH 10
/* Characters kept of the text of an error thrown to a try point. */
#define QEL_THROWN_ERROR_SIZE 512

struct qel_t {
    qel_callbacks_t qel_callbacks; /* first: a qel_t* is also a qel_callbacks_t* */
    qel_model_t* model;
    qel_generic_func_t init_delay;
    qel_generic_func_t sample_delay;
    qel_z_t z_t;

    int n_real_ci, n_real_cd, n_real_pi, n_real_pd;
    int n_integer_ci, n_integer_cd, n_integer_pi, n_integer_pd;
    int n_boolean_ci, n_boolean_cd, n_boolean_pi, n_boolean_pd;
    int n_real_dx, n_real_x, n_real_u, n_real_w, n_real_d;
    int n_integer_d, n_integer_u, n_boolean_d, n_boolean_u;
    int n_sw, n_sw_init;
    int n_v, n_z;
    int n_dae_blocks, n_dae_init_blocks, n_delays, n_spatialdists, n_asserts, n_ext_objs;

    int offs_real_ci, offs_real_cd, offs_real_pi, offs_real_pi_s, offs_real_pi_f, offs_real_pi_e,
        offs_real_pd;
    int offs_integer_ci, offs_integer_cd, offs_integer_pi, offs_integer_pi_s, offs_integer_pi_f,
        offs_integer_pi_e, offs_integer_pd;
    int offs_boolean_ci, offs_boolean_cd, offs_boolean_pi, offs_boolean_pi_s, offs_boolean_pi_f,
        offs_boolean_pi_e, offs_boolean_pd;
    int offs_real_dx, offs_real_x, offs_real_u, offs_real_w, offs_t, offs_homotopy_lambda,
        offs_real_d, offs_integer_d, offs_integer_u, offs_boolean_d, offs_boolean_u, offs_sw,
        offs_sw_init;
    int offs_pre_real_dx, offs_pre_real_x, offs_pre_real_u, offs_pre_real_w, offs_pre_real_d,
        offs_pre_integer_d, offs_pre_integer_u, offs_pre_boolean_d, offs_pre_boolean_u;
    int offs_pre_guards, offs_pre_guards_init;

    double** z;      /* current values */
    double** z_last; /* values of the last successful evaluation */
    double** dz;     /* directional-derivative values */
    int dz_active_index;
    int block_level;
    double* dz_active_variables[1];
    double* dz_active_variables_buf[3];

    void** ext_objs;
    double* nominals;
    double* variable_scaling_factors;
    int scaling_method;

    struct qel_block_residual_t** dae_block_residuals;
    struct qel_block_residual_t** dae_init_block_residuals;
    int cached_block_jacobians;
    qel_boolean* has_generated_assert_message;

    struct qel_delay_t* delays;
    struct qel_spatialdist_t* spatialdists;
    qel_boolean delay_event_mode;
    struct qel_dynamic_state_set_t* dynamic_state_sets;
    int n_dynamic_state_sets;

    int n_initial_relations;
    int* initial_relations;
    int n_relations;
    int* relations;

    double atEvent;
    double atInitial;
    double atTimeEvent;
    int eventPhase;
    int save_restore_solver_state_mode;
    qel_time_event_t nextTimeEvent;
    int is_initialized;
    int nbr_event_iter;
    int nbr_consec_time_events;

    qel_log_t* log;
    qel_options_t options;

    double events_epsilon;
    double time_events_epsilon;
    double tmp_events_epsilon;
    double newton_tolerance;

    int recomputeVariables;
    int recompute_init_independent;
    int recompute_init_dependent;
    int recompute_init_variables;
    int updated_states;

    double* real_x_work;
    double* real_u_work;
    qel_real_work_array_t* real_work;
    qel_int_work_array_t* int_work;

    jmp_buf try_location[QEL_MAX_TRY_DEPTH + 1];
    int current_try_depth;
    /* What a throw to a try point gives back: the block nesting level and
     * the function memory pool's position when the try point was opened. */
    int try_block_level[QEL_MAX_TRY_DEPTH + 1];
    char* try_pool_position[QEL_MAX_TRY_DEPTH + 1];
    size_t try_pool_trailing[QEL_MAX_TRY_DEPTH + 1];
    /* The text of the latest error thrown with one (a failed assertion, a
     * ModelicaError), for a caller that reports the failure: the thrower
     * logs it only as a warning, since many throws are recovered from.
     * Empty: none since the caller cleared it, a throw without text since,
     * or the failure was recovered from (see qel_try.h). */
    char thrown_error[QEL_THROWN_ERROR_SIZE];
    /* The index of the try point that caught that throw (-1: none did). */
    int thrown_error_try;

    int model_terminate;
    int user_terminate;
    int reinit_triggered;
    int nbr_math_warnings_logged;

    char* resource_location;
    int resource_location_verified;
    qel_modules_t modules;
    struct qel_chattering_t* chattering;
    qel_dynamic_function_memory_t* dyn_fcn_mem;
    qel_dynamic_function_memory_t* dyn_fcn_mem_globals;
    void* globals;
    const char* guid;
};

/* Construction and destruction. qel_init fills a record that the caller
 * already owns; qel_delete releases everything attached to it. */
int qel_init(qel_t** qel, const char* guid,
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
             int n_ext_objs, int homotopy_block, qel_callbacks_t* qel_callbacks);
int qel_delete(qel_t* qel);

void qel_model_init(qel_t* qel, qel_generic_func_t ode_derivatives_dir_der,
                    qel_generic_func_t ode_derivatives, qel_residual_func_t ode_event_indicators,
                    qel_generic_func_t ode_initialize, qel_generic_func_t init_eval_independent,
                    qel_generic_func_t init_eval_dependent,
                    qel_next_time_event_func_t ode_next_time_event,
                    qel_generic_func_t ode_update_old);
void qel_model_delete(qel_t* qel);

qel_string_t* qel_create_strings(size_t n);
void qel_free_strings(qel_string_t* strings, size_t n);
void qel_z_init(qel_z_t* z_t);
void qel_z_delete(qel_z_t* z_t);

/* Accessors of the variable vector. */
double* qel_get_z(qel_t* qel);
int qel_get_z_size(qel_t* qel);
qel_string_t* qel_get_string_z(qel_t* qel);
double* qel_get_z_last(qel_t* qel);
double* qel_get_real_ci(qel_t* qel);
double* qel_get_real_cd(qel_t* qel);
double* qel_get_real_pi(qel_t* qel);
double* qel_get_real_pd(qel_t* qel);
double* qel_get_integer_ci(qel_t* qel);
double* qel_get_integer_cd(qel_t* qel);
double* qel_get_integer_pi(qel_t* qel);
double* qel_get_integer_pd(qel_t* qel);
double* qel_get_boolean_ci(qel_t* qel);
double* qel_get_boolean_cd(qel_t* qel);
double* qel_get_boolean_pi(qel_t* qel);
double* qel_get_boolean_pd(qel_t* qel);
double* qel_get_real_dx(qel_t* qel);
double* qel_get_real_x(qel_t* qel);
double* qel_get_real_u(qel_t* qel);
double* qel_get_real_w(qel_t* qel);
double* qel_get_t(qel_t* qel);
double* qel_get_real_d(qel_t* qel);
double* qel_get_integer_d(qel_t* qel);
double* qel_get_integer_u(qel_t* qel);
double* qel_get_boolean_d(qel_t* qel);
double* qel_get_boolean_u(qel_t* qel);
double* qel_get_sw(qel_t* qel);

int qel_is_real_input(qel_t* qel, int index);
int qel_is_integer_input(qel_t* qel, int index);
int qel_is_boolean_input(qel_t* qel, int index);

int qel_copy_pre_values(qel_t* qel);

#endif
