/* Private record and internal operations of the Newton block solver kind.
 *
 * The kind installs its own linear-solver set-up and solve functions in
 * KINSOL's private record and reads and writes a few of its members (the
 * iterate, the residual, the step, the scalings, the set-up counters), so
 * it depends on the layout of that record: it is built against one major
 * version of SUNDIALS only. */
#ifndef QEL_KINSOL_SOLVER_IMPL_H
#define QEL_KINSOL_SOLVER_IMPL_H

#include <sundials/sundials_config.h>
#if SUNDIALS_VERSION_MAJOR != 6
#error "The Newton block solver reads KINSOL's private record of SUNDIALS 6; another major version has another layout"
#endif

#include <kinsol/kinsol.h>
#include <kinsol/kinsol_impl.h>
#include <nvector/nvector_serial.h>
#include <sundials/sundials_dense.h>
#include <sunmatrix/sunmatrix_dense.h>

#include "qel_brent_solver.h"
#include "qel_kinsol_solver.h"
#include "qel_kinsol_solver_state.h"

struct qel_kinsol_solver_t {
    /* First, so that the Brent solver can use this record as its own for
     * blocks of one variable. */
    qel_brent_solver_t externalBrent;
    qel_kinsol_solver_reset_t* saved_state;
    void* kin_mem;
    N_Vector kin_y;         /* KINSOL's iterate over the block's x */
    N_Vector last_residual; /* right-hand side of the previous linear solve */
    N_Vector kin_y_scale;   /* scaling of the iteration variables */
    N_Vector gradient;      /* scaled descent direction J^T Df^2 b */
    double kin_jac_update_time;
    double kin_ftol;
    double kin_stol;
    double kin_reg_tol;
    SUNMatrix JTJ; /* regularized normal equations and their LU factor */
    int J_is_singular_flag;
    int use_steepest_descent_flag;
    int force_new_J_flag;
    int updated_jacobian_flag;
    int handling_of_singular_jacobian_flag; /* 1 regularize, 2 minimum norm */
    SUNMatrix J_LU;
    SUNMatrix J_sing;
    SUNMatrix J_Dependency;
    int is_first_newton_solve_flag;
    char equed; /* equilibration of J_LU: 'N', 'R', 'C' or 'B' */
    double* rScale;
    double* cScale;
    N_Vector work_vector;
    N_Vector work_vector2;
    N_Vector work_vector3; /* view without data of its own */
    double* lapack_work;
    int* lapack_iwork;
    int* lapack_ipiv;
    sunindextype* sundials_permutationwork;
    double* dgelss_rwork;
    double* singular_values;
    int num_bounds;
    int range_most_limiting;
    int* bound_vindex;
    int* bound_kind;     /* 1 upper, -1 lower */
    int* bound_limiting; /* 0 free, 1 limiting, 2 active */
    double* bounds;
    double* active_bounds;
    double max_nw_step;
    double* range_limits;
    int* range_limited;
    int has_limiting_bounds;
    int has_active_bounds;
    int has_had_bounds_limitations;
    int* jac_compression_groups;
    int* jac_compression_group_index;
    int has_compression_setup_flag;
    double last_xnorm;
    double last_fnorm;
    double last_max_residual;
    int last_max_residual_index;
    double sJpnorm;
    int last_bounding_index;
    int last_num_limiting_bounds;
    int last_num_active_bounds;
    double lambda;
    double lambda_max;
    int iterationProgressFlag;
    long current_nni;
    double max_step_ratio;
    double time_of_last_completed_step;
    int nof_iter_with_same_max_res;
    double first_res_val_for_idx;
    int idx_for_max_res;
    long iter_of_first_occurence;
    long lambda_calc_iter;
    int force_new_newton_solve;
    int char_log_length;
    char char_log[9];
};

/* LAPACK's matrix norm, not among the shared prototypes. */
extern "C" double dlange_(const char* norm, const int* m, const int* n, const double* a,
                          const int* lda, double* work, size_t norm_len);

/* Shorthands for the records of a block solver. */
static inline qel_kinsol_solver_t* qel_kinsol_of(qel_block_solver_t* block_solver) {
    return (qel_kinsol_solver_t*)block_solver->solver;
}
static inline KINMem qel_kinsol_mem(qel_block_solver_t* block_solver) {
    return (KINMem)qel_kinsol_of(block_solver)->kin_mem;
}
static inline qel_block_solver_t* qel_kinsol_block_of(KINMem kin_mem) {
    return (qel_block_solver_t*)kin_mem->kin_user_data;
}
/* Column-major data of a dense matrix; null for a block without variables. */
static inline double* qel_kinsol_mat(SUNMatrix m) { return m != nullptr ? SM_DATA_D(m) : nullptr; }

/* KINSOL's iteration count. KINSOL counts an iteration as soon as it starts
 * it, so inside its hooks the count of completed iterations is one less. */
long qel_kinsol_iterations(qel_block_solver_t* block_solver);
long qel_kinsol_iterations_completed_in_hook(KINMem kin_mem);

/* ---- record and runs ---- */
int kin_f(N_Vector yy, N_Vector ff, void* user_data);
int qel_kinsol_invoke_kinsol(qel_block_solver_t* block_solver);
/* The print level handed to KINSOL for the host's log level. */
int qel_kinsol_print_level(qel_block_solver_t* block_solver);
/* Adds an event letter to the progress table's current line. */
void qel_kinsol_append_event(qel_kinsol_solver_t* solver, char letter);

/* ---- Jacobian ---- */
/* The set-up called directly by the solve sequence, between KINSOL runs. */
int qel_kin_lsetup(KINMem kin_mem);
/* The set-up hook KINSOL calls during a run. */
int qel_kin_lsetup_hook(KINMem kin_mem);
int kin_dF(long n, N_Vector u, N_Vector fu, SUNMatrix J, qel_block_solver_t* block_solver,
           N_Vector tmp1, N_Vector tmp2);
int qel_kinsol_one_sided_differences_for_one_column(qel_block_solver_t* block_solver, double delta,
                                                     int j, double* jthCol);
int qel_kinsol_zero_column_jacobian_handling(qel_block_solver_t* block_solver);
int qel_kinsol_is_zero_column(const double* column, int n);
int qel_kin_setup_column_partition(qel_block_solver_t* block_solver);
void qel_kinsol_check_jacobian(qel_block_solver_t* block_solver, const double* analytic,
                               const double* finite_differences);

/* ---- linear step ---- */
int qel_kin_lsolve(KINMem kin_mem, N_Vector x, N_Vector b, double* sJpnorm, double* sFdotJp);
int qel_kin_factorize_jacobian(qel_block_solver_t* block_solver);
int qel_LU_factorization(qel_block_solver_t* block_solver, SUNMatrix matrix);
int qel_LU_solve(qel_block_solver_t* block_solver, SUNMatrix factored, double* xd);
double qel_calculate_jacobian_condition_number(qel_block_solver_t* block_solver);
void qel_regularize_and_do_condition_estimate_on_scaled_jacobian(qel_block_solver_t* block_solver);
void qel_kinsol_reg_matrix(qel_block_solver_t* block_solver);
double qel_kinsol_calc_v1twwv2(N_Vector a, N_Vector c, N_Vector w);
void qel_kin_make_Broyden_update(qel_block_solver_t* block_solver, const double* step,
                                 const double* residual_change, const double* b_prev,
                                 const double* b);
void qel_kin_make_modifiedBFGS_update(qel_block_solver_t* block_solver, const double* step,
                                      const double* residual_change);
void qel_kin_make_sparse_Broyden_update(qel_block_solver_t* block_solver, const double* step,
                                        const double* residual_change, const double* b_prev,
                                        const double* b);

/* ---- step limitation ---- */
void qel_kinsol_limit_step(KINMem kin_mem, N_Vector x, N_Vector b, double* sJpnorm,
                           double* sFdotJp);
/* Builds the bound tables and the range limits; 0, or -1 after logging
 * "MemoryAllocationFailed" when memory is exhausted (the solve then fails). */
int qel_kinsol_init_bounds(qel_block_solver_t* block_solver);
void qel_kinsol_free_bounds(qel_kinsol_solver_t* solver);

/* ---- solve sequence ---- */
void qel_kinsol_set_nominals_as_start(qel_block_solver_t* block_solver);
int qel_perturb_worst_residual(qel_block_solver_t* block_solver);

/* ---- progress log, handlers and failure reports ---- */
typedef struct temp_type_t {
    double norm;
    int index;
} temp_type_t;
int compare_temp_type_t(const void* a, const void* b);

void kin_info(const char* module, const char* function, char* msg, void* data);
void kin_err(int error_code, const char* module, const char* function, char* msg, void* data);
void qel_kinsol_print_progress(qel_block_solver_t* block_solver, int residual_only, int flag);
const char* qel_kinsol_flag_to_name(int flag);
void qel_kinsol_error_handling(qel_block_solver_t* block_solver, int flag);
void qel_kinsol_solver_print_solve_start(qel_block_solver_t* block_solver, qel_log_node_t* node);
void qel_kinsol_solver_print_solve_end(qel_block_solver_t* block_solver, qel_log_node_t node,
                                       int flag);
void qel_kinsol_linesearch_error_message(qel_block_solver_t* block_solver, const char* message);
void qel_kinsol_small_step_nonconv_info_message(qel_block_solver_t* block_solver);
void qel_kinsol_zero_column_jacobian_logging(qel_block_solver_t* block_solver);
void qel_kinsol_zero_row_jacobian_logging(qel_block_solver_t* block_solver);
void qel_kinsol_log_jacobian_cond_nbr(qel_block_solver_t* block_solver);
/* Fills J_scale with the scaled Jacobian and reports its condition. */
void qel_kinsol_report_scaled_jacobian_condition(qel_block_solver_t* block_solver);

#endif
