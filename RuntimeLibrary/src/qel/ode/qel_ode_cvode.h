/* The CVODE integrator kind and its saved state.
 *
 * The saved state keeps the record of CVODE's history and step-control
 * fields under CVODE's own names and serializes it in a fixed layout. It is
 * filled from what CVODE's public interface reports (time, step sizes,
 * order, counters, the solution history through CVodeGetDky, the Newton
 * matrix and pivots of the linear solver this kind owns); fields that the
 * interface does not report stay 0. Restoring re-initializes CVODE at the
 * saved time and state with the saved next step as its first step. */
#ifndef QEL_ODE_CVODE_H
#define QEL_ODE_CVODE_H

#include <nvector/nvector_serial.h>
#include <sundials/sundials_context.h>
#include <sundials/sundials_linearsolver.h>
#include <sundials/sundials_matrix.h>

#include "qel_ode_problem.h"

/* Length of CVODE's history array (maximum BDF order 5 plus the spare
 * entries CVODE reserves). */
#define QEL_CVODE_HISTORY 13

typedef struct qel_ode_cvode_t {
    void* cvode_mem;
    int lmm;  /* linear multistep method: 2, BDF */
    int iter; /* nonlinear iteration: 2, Newton */
    double rtol;
    N_Vector atol;
    N_Vector y_work;
    /* Owned alongside the CVODE memory. */
    SUNContext context;
    SUNMatrix matrix;
    SUNLinearSolver linear_solver;
    /* A restored state set CVODE's first step; the next step clears it. */
    int first_step_set;
} qel_ode_cvode_t;

/* A saved dense matrix: the header of the dense-matrix record and its data
 * column after column. */
typedef struct qel_save_dense_matrix_t {
    int type, M, N, ldim, mu, ml, s_mu;
    double* data;
} qel_save_dense_matrix_t;

typedef struct qel_save_ode_cvode_jacobian_t {
    qel_save_dense_matrix_t d_M;
    qel_save_dense_matrix_t d_savedJ;
    int d_jacDQ;
    int* d_lpivots;
    int d_n; /* entries of d_lpivots */
    int d_nstlj, d_nje, d_nfeDQ, d_last_flag;
} qel_save_ode_cvode_jacobian_t;

typedef struct qel_save_ode_cvode_t {
    qel_save_ode_cvode_jacobian_t* cv_lmem;
    double* y_work;
    double* cv_zn[QEL_CVODE_HISTORY];
    int d; /* length of every saved vector */
    int cv_q, cv_qprime, cv_next_q, cv_qwait, cv_L;
    double cv_hin, cv_h, cv_hprime, cv_next_h, cv_eta, cv_hscale, cv_tn, cv_tretlast;
    double cv_tau[14];
    double cv_tq[6];
    double cv_l[13];
    double cv_rl1, cv_gamma, cv_gammap, cv_gamrat, cv_crate, cv_acnrm, cv_nlscoef;
    int cv_mnewt, cv_nst, cv_nfe, cv_ncfn, cv_netf, cv_nni, cv_nsetups, cv_nhnil;
    double cv_etaqm1, cv_etaq, cv_etaqp1;
    int cv_qu, cv_nstlp;
    double cv_h0u, cv_hu, cv_saved_tq5;
    int cv_jcur;
    double cv_tolsf;
    int cv_qmax_alloc, cv_indx_acor, cv_irfnd, cv_nge;
    int* cv_gactive; /* declared, never filled */
    double cv_ttol;
    int cv_taskc;
    double cv_tlo, cv_thi, cv_trout;
} qel_save_ode_cvode_t;

#endif
