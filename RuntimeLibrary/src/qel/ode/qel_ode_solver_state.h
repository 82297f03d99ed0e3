/* Saved states of the ODE problem and its solver: copies of the live
 * values that a unit-state snapshot keeps, and their byte layout inside
 * the serialized unit state. */
#ifndef QEL_ODE_SOLVER_STATE_H
#define QEL_ODE_SOLVER_STATE_H

#include "qel_ode_problem.h"

typedef struct qel_save_ode_solver_t {
    int initialize_solver;
    int need_event_update;
    void* integrator; /* the kind's saved state; null for kinds without one */
    void (*free_integrator_state)(void* saved);
} qel_save_ode_solver_t;

typedef struct qel_save_ode_problem_t {
    qel_save_ode_solver_t* saved_ode_solver;
    qel_ode_event_info_t event_info;
    double time;
    double* states;
    int has_saved_ode_solver;
} qel_save_ode_problem_t;

/* Saved problem. The getters and setters return 0, or -1 for a null saved
 * record or a record whose solver part does not fit the live problem. */
qel_save_ode_problem_t* qel_new_ode_problem_state(qel_ode_problem_t* problem);
void qel_free_ode_problem_state(qel_save_ode_problem_t* saved);
int qel_get_ode_problem_state(qel_ode_problem_t* problem, qel_save_ode_problem_t* saved);
int qel_set_ode_problem_state(qel_ode_problem_t* problem, qel_save_ode_problem_t* saved);
int qel_get_ode_problem_state_size(qel_ode_problem_t* problem, qel_save_ode_problem_t* saved,
                                   size_t* size);
qel_byte_t* qel_ode_problem_serialize_state(qel_ode_problem_t* problem,
                                            qel_save_ode_problem_t* saved, qel_byte_t* out);
const qel_byte_t* qel_ode_problem_de_serialize_state(qel_ode_problem_t* problem,
                                                     const qel_byte_t* in,
                                                     qel_save_ode_problem_t* saved);

/* Saved solver. */
qel_save_ode_solver_t* qel_new_ode_solver_state(qel_ode_solver_t* solver);
void qel_free_ode_solver_state(qel_save_ode_solver_t* saved);
int qel_get_ode_solver_state(qel_ode_solver_t* solver, qel_save_ode_solver_t* saved);
int qel_set_ode_solver_state(qel_ode_solver_t* solver, qel_save_ode_solver_t* saved);
int qel_get_ode_solver_state_size(qel_ode_solver_t* solver, qel_save_ode_solver_t* saved,
                                  size_t* size);
qel_byte_t* qel_ode_solver_serialize_state(qel_ode_solver_t* solver, qel_save_ode_solver_t* saved,
                                           qel_byte_t* out);
const qel_byte_t* qel_ode_solver_deserialize_state(qel_ode_solver_t* solver,
                                                   qel_save_ode_solver_t* saved,
                                                   const qel_byte_t* in);

#endif
