/* Functions and tables of the Zolmar5 model shared between its generated
 * sources. */
#ifndef ZOLMAR5_MODEL_H
#define ZOLMAR5_MODEL_H

#include "qel.h"
#include "qel_block_residual.h"

/* The instantiation token; the unit's model description carries the same. */
extern const char Zolmar5_guid[];

/* Sizes of the model. */
enum {
    N_real_ci = 131,
    N_real_cd = 0,
    N_real_pi = 6017,
    N_real_pi_s = 114,
    N_real_pi_f = 15,
    N_real_pi_e = 33,
    N_real_pd = 15347,
    N_integer_ci = 7,
    N_integer_cd = 0,
    N_integer_pi = 172,
    N_integer_pi_s = 23,
    N_integer_pi_f = 0,
    N_integer_pi_e = 22,
    N_integer_pd = 78,
    N_boolean_ci = 2,
    N_boolean_cd = 0,
    N_boolean_pi = 118,
    N_boolean_pi_s = 0,
    N_boolean_pi_f = 0,
    N_boolean_pi_e = 0,
    N_boolean_pd = 49,
    N_real_dx = 56,
    N_real_x = 56,
    N_real_u = 5,
    N_real_w = 15795,
    N_real_d = 2,
    N_integer_d = 4,
    N_integer_u = 0,
    N_boolean_d = 79,
    N_boolean_u = 0,
    N_dae_blocks = 39,
    N_dae_init_blocks = 7,
    N_asserts = 92,
    N_initial_relations = 2,
    N_relations = 176,
    N_dynamic_state_sets = 0,
    N_nominals = 56,
    Scaling_method = 1,
    N_ext_objs = 8,
    Homotopy_block = -1
};

extern const int DAE_relations[N_relations];
extern const int DAE_initial_relations[N_initial_relations];
extern const double DAE_nominals[N_nominals];

int qel_z_offset_strings(qel_z_strings_t* strings);

/* Block registration of the simulation and initialization systems: 0, or
 * -1 when a block could not be registered (the runtime has logged why and
 * left its entry empty). */
int model_add_blocks(qel_t** qel);
int model_init_add_blocks(qel_t** qel);

/* Model callbacks. */
int model_ode_event_indicators(qel_t* qel, double** res);
int model_ode_derivatives(qel_t* qel);
int model_ode_derivatives_dir_der(qel_t* qel);
int model_ode_initialize(qel_t* qel);
int model_init_eval_independent(qel_t* qel);
int model_init_eval_dependent(qel_t* qel);
int model_ode_next_time_event(qel_t* qel, qel_time_event_t* event);
int model_ode_update_old(qel_t* qel);
int model_init_delay(qel_t* qel);
int model_sample_delay(qel_t* qel);

/* Destroys the object in external-object slot `slot` with the slot's own
 * destructor and leaves the slot empty; an empty slot stays as it is. */
void model_destroy_external_object(qel_t* qel, int slot);

#endif
