/* Equation blocks: the block record, registration, the evaluation-mode
 * protocol between the runtime and a generated block function, and the
 * entry point through which generated equations solve a block. */
#ifndef QEL_BLOCK_RESIDUAL_H
#define QEL_BLOCK_RESIDUAL_H

#include "qel.h"

typedef int (*qel_block_residual_func_t)(qel_t* qel, qel_real_t* x, qel_real_t* residual, int mode);
typedef int (*qel_block_jacobian_func_t)(qel_t* qel, qel_real_t* x, qel_real_t** jac, int mode);
typedef int (*qel_block_jacobian_structure_func_t)(qel_t* qel, qel_real_t* x, qel_int_t** jac,
                                                   int mode);
typedef int (*qel_block_dir_der_func_t)(qel_t* qel, qel_real_t* x, qel_real_t* dx,
                                        qel_real_t* residual, qel_real_t* dRes, int mode);

/* Evaluation modes passed to a block function. */
typedef enum qel_block_evaluation_mode_e : int {
    QEL_BLOCK_MODE_INITIALIZE = 1,
    QEL_BLOCK_MODE_RESIDUAL = 2,
    QEL_BLOCK_MODE_WRITE_BACK = 4,
    QEL_BLOCK_MODE_DISCRETE = 16,
    QEL_BLOCK_MODE_MIN = 32,
    QEL_BLOCK_MODE_MAX = 64,
    QEL_BLOCK_MODE_NOMINAL = 128,
    QEL_BLOCK_MODE_JACOBIAN = 256,
    QEL_BLOCK_MODE_EQUATION_NOMINAL = 512,
    QEL_BLOCK_MODE_VALUE_REFERENCE = 1024,
    QEL_BLOCK_MODE_SOLVED_NON_REAL_VALUE_REFERENCE = 2048,
    QEL_BLOCK_MODE_SOLVED_STRING_VALUE_REFERENCE = 4096,
    QEL_BLOCK_MODE_SWITCH_INDEX = 8192,
    QEL_BLOCK_MODE_START = 0x4000,
    QEL_BLOCK_MODE_DIRECT_NON_REAL_VALUE_REFERENCE = 0x8000,
    QEL_BLOCK_MODE_DIRECT_SWITCH_INDEX = 0x10000,
    QEL_BLOCK_MODE_SOLVED_REAL_VALUE_REFERENCE = 0x20000,
    QEL_BLOCK_MODE_START_SET = 0x80000,
    QEL_BLOCK_MODE_EQUATION_NOMINAL_AUTO = 0x100000,
    QEL_BLOCK_MODE_DISCRETE_REAL_VALUE_REFERENCE = 0x200000,
    QEL_BLOCK_MODE_DISCRETE_NOMINAL = 0x400000
} qel_block_evaluation_mode_t;

/* Structure requests to a block's Jacobian-structure function. */
typedef enum qel_block_solver_jacobian_structure_mode_e : int {
    QEL_BLOCK_JACOBIAN_L_DIMENSIONS = 0,
    QEL_BLOCK_JACOBIAN_L_COLPTR = 1,
    QEL_BLOCK_JACOBIAN_L_ROWIND = 4,
    QEL_BLOCK_JACOBIAN_A12_DIMENSIONS = 8,
    QEL_BLOCK_JACOBIAN_A12_COLPTR = 16,
    QEL_BLOCK_JACOBIAN_A12_ROWIND = 32,
    QEL_BLOCK_JACOBIAN_A21_DIMENSIONS = 64,
    QEL_BLOCK_JACOBIAN_A21_COLPTR = 128,
    QEL_BLOCK_JACOBIAN_A21_ROWIND = 256,
    QEL_BLOCK_JACOBIAN_A22_DIMENSIONS = 512,
    QEL_BLOCK_JACOBIAN_A22_COLPTR = 1024,
    QEL_BLOCK_JACOBIAN_A22_ROWIND = 2048,
    /* Optional: the values of L that can change from one evaluation to the
     * next, when the others never do. Their number (one int), then their
     * positions in L's storage order, increasing. A block that answers
     * them is asked for L whole once and afterwards only for these
     * (QEL_BLOCK_JACOBIAN_L_VARYING_VALUES). */
    QEL_BLOCK_JACOBIAN_L_VARYING_COUNT = 0x200000,
    QEL_BLOCK_JACOBIAN_L_VARYING_POSITIONS = 0x400000
} qel_block_solver_jacobian_structure_mode_t;

/* Value requests to a block's Jacobian-values function. */
typedef enum qel_block_solver_jacobian_values_mode_e : int {
    QEL_BLOCK_JACOBIAN_L_VALUES = 0,
    QEL_BLOCK_JACOBIAN_A12_VALUES = 1,
    QEL_BLOCK_JACOBIAN_A21_VALUES = 2,
    QEL_BLOCK_JACOBIAN_A22_VALUES = 4,
    QEL_BLOCK_JACOBIAN_DENSE_VALUES = 0x80000,
    QEL_BLOCK_JACOBIAN_DEPENDENCY = 0x100000,
    /* The values of L at the positions of QEL_BLOCK_JACOBIAN_L_VARYING_POSITIONS
     * into the whole array of L's values; the others are left as they are. */
    QEL_BLOCK_JACOBIAN_L_VARYING_VALUES = 0x200000
} qel_block_solver_jacobian_values_mode_t;

struct qel_block_solver_t;
struct qel_block_solver_options_t;

/* History slots of the discrete iteration inside a block. */
#define QEL_BLOCK_HISTORY_SLOTS 32

/* One registered equation block, owned by the instance's block list. */
typedef struct qel_block_residual_t {
    qel_t* qel;
    struct qel_block_solver_options_t* options;
    qel_block_residual_func_t F;
    qel_block_jacobian_func_t J;
    qel_block_jacobian_structure_func_t J_structure;
    qel_block_dir_der_func_t dF;
    qel_real_t* x;
    int n, n_dr, n_nr, n_nrt, n_str, n_sr;
    int n_direct_nr, n_direct_bool, n_sw, n_direct_sw;
    int event_iter;
    /* Per discrete iteration: switches, non-reals, strings, iteration
     * variables and discrete reals as found after each update. */
    qel_real_t** sw_old;
    qel_real_t** nr_old;
    char*** str_old;
    qel_real_t** x_old;
    qel_real_t** dr_old;
    qel_int_t* sw_index;
    qel_int_t* sr_vref;
    qel_int_t* sw_direct_index;
    qel_int_t* nr_index;
    qel_int_t* nr_pre_index;
    qel_int_t* nr_vref;
    qel_int_t* nr_direct_index;
    qel_int_t* bool_direct_index;
    qel_int_t* str_index;
    qel_int_t* str_pre_index;
    qel_int_t* str_vref;
    qel_int_t* dr_index;
    qel_int_t* dr_vref;
    /* Zeroed work matrices of linear blocks, n * n_sr each; the generated
     * dense Jacobian of small torn blocks uses them. */
    qel_real_t* Q1;
    qel_real_t* Q2;
    /* Scratch copies of the discrete values for the change check. */
    qel_real_t* work_switches;
    qel_real_t* work_non_reals;
    char** work_strings;
    qel_real_t* work_discrete_reals;
    qel_real_t* work_ivs;
    qel_real_t* dx;
    qel_real_t* dv;
    int index;
    int inf_loop_condition;
    char* label;
    qel_real_t* res;
    qel_real_t* dres;
    qel_real_t* jac;
    qel_real_t* fac;
    int* ipiv;
    qel_real_t* dgelss_rwork;
    int dgelss_iwork;
    qel_real_t* discrete_nominals;
    int jacobian_variability;
    int* value_references;
    struct qel_block_solver_t* block_solver;
    int (*evaluate_jacobian)(struct qel_block_residual_t* block, qel_real_t* jac);
    int init;
    long nb_calls;
    double time_spent;
    int singular_jacobian;
} qel_block_residual_t;

/* Creates a block record with its block solver; 0, or -1 on failure. */
int qel_new_block_residual(qel_block_residual_t** block, qel_t* qel, qel_block_solver_kind_t solver,
                           qel_block_residual_func_t F, qel_block_dir_der_func_t dF,
                           qel_block_jacobian_func_t J,
                           qel_block_jacobian_structure_func_t J_structure, int n, int n_sr,
                           int n_dr, int n_nr, int n_dinr, int n_nrt, int n_str, int n_sw,
                           int n_disw, int jacobian_variability, int index, const char* label);

int qel_dae_add_equation_block(qel_t* qel, qel_block_residual_func_t F, qel_block_dir_der_func_t dF,
                               qel_block_jacobian_func_t J,
                               qel_block_jacobian_structure_func_t J_structure, int n, int n_sr,
                               int n_dr, int n_nr, int n_dinr, int n_nrt, int n_str, int n_sw,
                               int n_disw, int jacobian_variability, int attribute_variability,
                               qel_block_solver_kind_t solver, int index, const char* label,
                               int parent_index);
int qel_dae_init_add_equation_block(qel_t* qel, qel_block_residual_func_t F,
                                    qel_block_dir_der_func_t dF, qel_block_jacobian_func_t J,
                                    qel_block_jacobian_structure_func_t J_structure, int n,
                                    int n_sr, int n_dr, int n_nr, int n_dinr, int n_nrt, int n_str,
                                    int n_sw, int n_disw, int jacobian_variability,
                                    int attribute_variability, qel_block_solver_kind_t solver,
                                    int index, const char* label, int parent_index);
int qel_delete_block_residual(qel_block_residual_t* block);
int qel_solve_block_residual(qel_block_residual_t* block);
int qel_block_residual_completed_integrator_step(qel_block_residual_t* block);

/* Problem callbacks handed to the block solver: each calls the generated
 * function under a try point of the block's instance and reports a raised
 * error as -1. */
int qel_block_residual(void* block, qel_real_t* x, qel_real_t* residual, int mode);
int qel_block_dir_der(void* block, qel_real_t* x, qel_real_t* dx, qel_real_t* residual,
                      qel_real_t* dRes, int mode);
int qel_block_jacobian(void* block, qel_real_t* x, qel_real_t** jac, int mode);
int qel_block_jacobian_structure(void* block, qel_real_t* x, qel_int_t** jac, int mode);
int qel_block_restore_solver_state_mode(void* block);

/* Dense Jacobians (the derivative of the residuals) by the kind's way. */
int qel_linear_solver_evaluate_jacobian(qel_block_residual_t* block, qel_real_t* jac);
int qel_kinsol_solver_evaluate_jacobian(qel_block_residual_t* block, qel_real_t* jac);

/* Directional derivative through a block, and a central-difference
 * Jacobian for diagnostics. */
int qel_ode_unsolved_block_dir_der(qel_t* qel, qel_block_residual_t* block);
int qel_block_jacobian_fd(qel_block_residual_t* block, qel_real_t* x, qel_real_t delta_rel,
                          qel_real_t delta_abs);

#endif
