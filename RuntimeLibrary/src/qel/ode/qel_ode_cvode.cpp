/* The default co-simulation integrator: CVODE with variable-order BDF,
 * Newton iteration on a dense difference-quotient Jacobian, absolute
 * tolerances scaled from the state nominals and root finding on the event
 * indicators. It takes one internal step at a time up to a stop time, so
 * that every accepted step passes through the completed-step hook. */
#include "qel_ode_cvode.h"

#include <limits.h>
#include <math.h>
#include <stdlib.h>

#include <cvode/cvode.h>
#include <sunlinsol/sunlinsol_dense.h>
#include <sunmatrix/sunmatrix_dense.h>

#include "qel.h"
#include "qel_ode_integrators.h"

namespace {

/* CVODE's code for a warning passed to the error handler. */
constexpr int kCvodeWarning = 99;
/* Relative distance below which two times are the same point. */
constexpr double kRoundingTolerance = 2.220446049250313e-14;

qel_ode_cvode_t* record_of(qel_ode_solver_t* solver) { return (qel_ode_cvode_t*)solver->integrator; }

/* Length of CVODE's vectors: the number of states, or one dummy state for
 * a model without states. */
sunindextype vector_length(const qel_ode_problem_t* problem) {
    return problem->sizes.states > 0 ? (sunindextype)problem->sizes.states : 1;
}

int cv_rhs(realtype t, N_Vector y, N_Vector ydot, void* user_data) {
    qel_ode_solver_t* solver = (qel_ode_solver_t*)user_data;
    qel_ode_problem_t* problem = solver->ode_problem;
    const int r = problem->ode_callbacks.rhs_func(t, N_VGetArrayPointer(y), N_VGetArrayPointer(ydot),
                                                  problem->sizes, problem->problem_data);
    if (r != 0) {
        qel_log_node(problem->log, logWarning, "Warning",
                     "Evaluating the derivatives failed (recoverable error). Returned with "
                     "<warningFlag: %d>",
                     r);
        return 1;
    }
    if (problem->sizes.states == 0) {
        N_VGetArrayPointer(ydot)[0] = 0.0;
    }
    return 0;
}

int cv_root(realtype t, N_Vector y, realtype* gout, void* user_data) {
    qel_ode_solver_t* solver = (qel_ode_solver_t*)user_data;
    qel_ode_problem_t* problem = solver->ode_problem;
    const int r = problem->ode_callbacks.root_func(t, N_VGetArrayPointer(y), gout, problem->sizes,
                                                   problem->problem_data);
    if (r != 0) {
        qel_log_node(problem->log, logError, "Error",
                     "Evaluating the event indicators failed. Returned with <error_flag: %d>", r);
        return -1;
    }
    return 0;
}

void cv_err(int error_code, const char* module, const char* function, char* msg, void* user_data) {
    (void)module;
    qel_ode_solver_t* solver = (qel_ode_solver_t*)user_data;
    qel_log_t* log = solver->ode_problem->log;
    if (error_code == kCvodeWarning) {
        qel_log_node(log, logWarning, "Warning", "Warning from <function: %s>, <msg: %s>", function,
                     msg);
    } else {
        qel_log_node(log, logError, "Error", "Error from <function: %s>, < msg: %s>", function, msg);
    }
}

void release(qel_ode_cvode_t* cvode) {
    if (cvode == NULL) {
        return;
    }
    if (cvode->cvode_mem != NULL) {
        CVodeFree(&cvode->cvode_mem);
    }
    if (cvode->linear_solver != NULL) {
        SUNLinSolFree(cvode->linear_solver);
    }
    if (cvode->matrix != NULL) {
        SUNMatDestroy(cvode->matrix);
    }
    if (cvode->y_work != NULL) {
        N_VDestroy_Serial(cvode->y_work);
    }
    if (cvode->atol != NULL) {
        N_VDestroy_Serial(cvode->atol);
    }
    if (cvode->context != NULL) {
        SUNContext_Free(&cvode->context);
    }
    free(cvode);
}

/* Logs a failed CVODE call of the creation, releases what exists and
 * answers -1. */
int creation_failed(qel_log_t* log, qel_ode_cvode_t* cvode, const char* message, int flag) {
    qel_log_node(log, logError, "Error", message, flag);
    release(cvode);
    return -1;
}

qel_ode_status_t solve_failed(qel_log_t* log, const char* message, int flag) {
    qel_log_node(log, logError, "Error", message, flag);
    return QEL_ODE_ERROR;
}

/* Why absolute tolerances are zero, which CVODE refuses when it weighs
 * the error of a state at zero: `by_tolerance` when the product of the
 * relative tolerance and a non-zero nominal (or the dummy state's entry)
 * underflowed, and `by_nominal` the first state whose nominal value is 0
 * (-1 when none). Nominals reach CVODE as the model gives them; negative
 * ones it refuses at creation. */
struct VanishedTolerances {
    bool by_tolerance = false;
    long by_nominal = -1;
};

VanishedTolerances vanished_tolerances(const qel_ode_cvode_t* cvode,
                                       const qel_ode_problem_t* problem) {
    const double* atol = N_VGetArrayPointer(cvode->atol);
    const size_t nx = problem->sizes.states;
    VanishedTolerances found;
    if (nx == 0) {
        found.by_tolerance = atol[0] == 0;
    }
    for (size_t i = 0; i < nx; ++i) {
        if (atol[i] != 0) {
            continue;
        }
        if (problem->nominals[i] != 0) {
            found.by_tolerance = true;
        } else if (found.by_nominal < 0) {
            found.by_nominal = (long)i;
        }
    }
    return found;
}

/* Logs a failed step of CVODE with the causes the unit's options or the
 * model may have given it: a relative tolerance beyond what doubles
 * resolve, a state's nominal value of 0, and the experimental mode in which
 * a changed input does not restart the integrator. */
qel_ode_status_t step_failed(qel_ode_solver_t* solver, int flag) {
    const qel_ode_cvode_t* cvode = record_of(solver);
    qel_ode_problem_t* problem = solver->ode_problem;
    qel_log_t* log = problem->log;
    const qel_log_node_t node = qel_log_enter_(log, logError, "Error");
    qel_log_fmt_(log, node, logError, "Failed to calculate the next step. Returned with <error_flag: %d>.",
                 flag);
    if (flag == CV_TOO_MUCH_ACC) {
        qel_log_fmt_(log, node, logError,
                     " The relative tolerance _cs_rel_tol of <rel_tol: %g> asks for more accuracy "
                     "than the arithmetic of doubles gives: choose a larger one.",
                     cvode->rtol);
    } else if (flag == CV_ILL_INPUT) {
        const VanishedTolerances vanished = vanished_tolerances(cvode, problem);
        if (vanished.by_tolerance) {
            qel_log_fmt_(log, node, logError,
                         " The relative tolerance _cs_rel_tol of <rel_tol: %g> is so small that the "
                         "absolute tolerances derived from it are zero: choose a larger one.",
                         cvode->rtol);
        }
        if (vanished.by_nominal >= 0) {
            const qel_state_name_func_t name_of = problem->ode_callbacks.state_name_func;
            const char* name =
                name_of != NULL ? name_of((size_t)vanished.by_nominal, problem->problem_data) : NULL;
            if (name != NULL) {
                qel_log_fmt_(log, node, logError,
                             " The absolute tolerance of the state <state: %s> is zero because its "
                             "nominal value is 0.",
                             name);
            } else {
                qel_log_fmt_(log, node, logError,
                             " The absolute tolerance of the state of index <index: %d> is zero "
                             "because its nominal value is 0.",
                             (int)vanished.by_nominal);
            }
        }
    }
    if (solver->experimental_mode == qel_cs_experimental_no_reinit_for_input_change) {
        qel_log_comment_(log, logError,
                         " The option _cs_experimental_mode is 1: a changed input does not restart "
                         "the integrator, which suits inputs that change smoothly; inputs that jump "
                         "between communication steps, as a master's often do, may be the cause. "
                         "Without the option (0) every changed input restarts the integrator.");
    }
    qel_log_leave(log, node);
    return QEL_ODE_ERROR;
}

/* Steps in a row without progress before a call gives up. Steps that have
 * fallen below the rounding of the time do not grow back: the time stalls
 * for good. The count spares only a lone short step, such as one cut by
 * failed error tests at a restart (CVODE starts each restart with a step
 * of at least 100 roundings). */
constexpr int kStepsWithoutProgress = 10;

/* Counts the step just taken from `from` towards `tend` in `in_a_row` when
 * it made no progress: it left the time where it was, or its size lies
 * below the rounding of the time. A step that ends the call is progress
 * whatever its size. Logs why and answers true once the count reaches its
 * limit. Steps of any size above the rounding run on. */
bool no_progress(qel_ode_solver_t* solver, double from, double tend, int* in_a_row) {
    qel_ode_problem_t* problem = solver->ode_problem;
    const double t = problem->time;
    realtype h = 0;
    CVodeGetLastStep(record_of(solver)->cvode_mem, &h);
    const double rounding = qel_ode_time_rounding(t, tend);
    const bool stalled = !(t > from);
    if (t == tend || (!stalled && fabs((double)h) >= rounding)) {
        *in_a_row = 0;
        return false;
    }
    if (++*in_a_row < kStepsWithoutProgress) {
        return false;
    }
    if (stalled) {
        qel_log_node(problem->log, logError, "NoProgress",
                     "The integration makes no progress: the time stalled at <t: %g> for <steps: %d> "
                     "steps in a row, the last of <h: %g>, internal step <step: %d> of the "
                     "communication step to <tend: %g>.",
                     t, *in_a_row, (double)h, solver->internal_steps, tend);
    } else {
        qel_log_node(problem->log, logError, "NoProgress",
                     "The integration makes no progress: <steps: %d> steps in a row were shorter "
                     "than the rounding of the time <rounding: %g>, the last of <h: %g> at <t: %g>, "
                     "internal step <step: %d> of the communication step to <tend: %g>.",
                     *in_a_row, rounding, (double)h, t, solver->internal_steps, tend);
    }
    return true;
}

/* How many states the message of a crawl names. */
constexpr int kLimitingStates = 3;

/* Names, into the open log line, the states whose weighted local error
 * estimates of the last step are the largest: they hold the step size
 * down. Names the states by the model's names where it has them. */
void log_limiting_states(qel_ode_solver_t* solver, qel_log_node_t node) {
    qel_ode_problem_t* problem = solver->ode_problem;
    qel_ode_cvode_t* cvode = record_of(solver);
    qel_log_t* log = problem->log;
    const size_t nx = problem->sizes.states;
    N_Vector errors = nx > 0 ? N_VClone(cvode->y_work) : NULL;
    N_Vector weights = nx > 0 ? N_VClone(cvode->y_work) : NULL;
    if (errors != NULL && weights != NULL &&
        CVodeGetEstLocalErrors(cvode->cvode_mem, errors) == CV_SUCCESS &&
        CVodeGetErrWeights(cvode->cvode_mem, weights) == CV_SUCCESS) {
        const double* e = N_VGetArrayPointer(errors);
        const double* w = N_VGetArrayPointer(weights);
        /* The largest, in descending order; estimates of zero (or not a
         * number) limit nothing. */
        size_t top[kLimitingStates];
        double largest[kLimitingStates];
        int n = 0;
        for (size_t i = 0; i < nx; ++i) {
            const double weighted = fabs(e[i] * w[i]);
            if (!(weighted > 0) || (n == kLimitingStates && !(weighted > largest[n - 1]))) {
                continue;
            }
            int k = n < kLimitingStates ? n++ : n - 1;
            for (; k > 0 && weighted > largest[k - 1]; --k) {
                top[k] = top[k - 1];
                largest[k] = largest[k - 1];
            }
            top[k] = i;
            largest[k] = weighted;
        }
        const qel_state_name_func_t name_of = problem->ode_callbacks.state_name_func;
        for (int k = 0; k < n; ++k) {
            const char* name = name_of != NULL ? name_of(top[k], problem->problem_data) : NULL;
            qel_log_comment_(log, logError,
                             k == 0 ? " The step size is held down most by the states with the "
                                      "largest weighted local error estimates: "
                                    : ", ");
            if (name != NULL) {
                qel_log_fmt_(log, node, logError,
                             "<state: %s> (index <index: %d>, <weighted_error: %g>)", name,
                             (int)top[k], largest[k]);
            } else {
                qel_log_fmt_(log, node, logError,
                             "the state of index <index: %d> (<weighted_error: %g>)", (int)top[k],
                             largest[k]);
            }
        }
        if (n > 0) {
            qel_log_comment_(log, logError, ".");
        }
    }
    if (errors != NULL) {
        N_VDestroy(errors);
    }
    if (weights != NULL) {
        N_VDestroy(weights);
    }
}

/* Counts the step just taken into the crawl check's window. When the
 * window is full and the step did not end the call, the window's steps
 * must have covered the least advance of the integrator's tolerance:
 * answers true (after logging how far the call came, at what pace, what
 * may cause it and which states held it back) when they did not, and
 * opens the next window when they did. */
bool crawling(qel_ode_solver_t* solver) {
    qel_ode_problem_t* problem = solver->ode_problem;
    const double t = problem->time;
    if (++solver->window_steps < qel_ode_crawl_window || t == solver->call_end) {
        return false;
    }
    const double covered = t - solver->window_start;
    const double least_advance = qel_ode_crawl_least_advance(solver->rel_tol);
    if (covered >= least_advance) {
        solver->window_start = t;
        solver->window_steps = 0;
        return false;
    }
    qel_log_t* log = problem->log;
    const qel_log_node_t node = qel_log_enter_(log, logError, "TooManySteps");
    qel_log_fmt_(log, node, logError,
                 "The communication step takes too many internal steps: after <steps: %d> steps "
                 "from <start: %g> the integration has reached <t: %g> on the way to "
                 "<final_time: %g>. Its last <window_steps: %d> steps covered <covered: %g> from "
                 "<window_start: %g>, a mean step size of <mean_h: %g>, where any run of that "
                 "many steps must cover at least <least_advance: %g> (a mean step size of "
                 "<smallest_mean_h: %g>) at the relative tolerance _cs_rel_tol of "
                 "<rel_tol: %g>. A parameter or start value may be mistyped, or a restored "
                 "state damaged.",
                 solver->internal_steps, solver->call_start, t, solver->call_end,
                 solver->window_steps, covered, solver->window_start,
                 covered / solver->window_steps, least_advance,
                 least_advance / qel_ode_crawl_window, solver->rel_tol);
    /* The default tolerance and looser ones are no tighter than a model
     * needs: only one below the default may be the cause. */
    if (solver->rel_tol < qel_ode_crawl_reference_tolerance) {
        qel_log_comment_(log, logError,
                         " A relative tolerance far tighter than the model needs also makes the "
                         "steps finer.");
    }
    log_limiting_states(solver, node);
    qel_log_leave(log, node);
    return true;
}

void log_step(qel_ode_cvode_t* cvode, qel_log_t* log, double t) {
    qel_log_node_t node = qel_log_enter_fmt(log, logInfo, "CVode", "CVode completed a step at <time:%f>", t);
    int last_order = 0;
    int order = 0;
    realtype last_step = 0;
    realtype step = 0;
    CVodeGetLastOrder(cvode->cvode_mem, &last_order);
    CVodeGetCurrentOrder(cvode->cvode_mem, &order);
    CVodeGetLastStep(cvode->cvode_mem, &last_step);
    CVodeGetCurrentStep(cvode->cvode_mem, &step);
    qel_log_fmt(log, node, logInfo,
                "<lastUsedOrder: %d, newOrder: %d, lastUsedStepsize: %g, newStepsize: %g>",
                last_order, order, (double)last_step, (double)step);
    qel_log_leave(log, node);
}

}  // namespace

int qel_ode_cvode_new(void** out, qel_ode_solver_t* solver) {
    qel_ode_problem_t* problem = solver->ode_problem;
    qel_log_t* log = problem->log;
    qel_ode_cvode_t* cvode = (qel_ode_cvode_t*)calloc(1, sizeof *cvode);
    if (cvode == NULL) {
        qel_log_node(log, logError, "Error", "Failed to allocate the internal CVODE struct.");
        return -1;
    }
    cvode->lmm = CV_BDF;
    cvode->iter = 2; /* Newton, CVODE's default nonlinear solver */
    cvode->rtol = solver->rel_tol;
    const sunindextype d = vector_length(problem);
    const size_t nx = problem->sizes.states;

    if (SUNContext_Create(NULL, &cvode->context) != 0) {
        return creation_failed(log, cvode, "Failed to allocate the CVODE struct.", 0);
    }
    cvode->atol = N_VNew_Serial(d, cvode->context);
    cvode->y_work = N_VNew_Serial(d, cvode->context);
    if (cvode->atol == NULL || cvode->y_work == NULL) {
        return creation_failed(log, cvode, "Failed to allocate the CVODE struct.", 0);
    }
    double* atol = N_VGetArrayPointer(cvode->atol);
    double* y = N_VGetArrayPointer(cvode->y_work);
    if (nx == 0) {
        atol[0] = 0.01 * cvode->rtol;
        y[0] = 0.0;
    }
    for (size_t i = 0; i < nx; ++i) {
        atol[i] = (cvode->rtol * 0.01) * problem->nominals[i];
        y[i] = problem->states[i];
    }

    cvode->cvode_mem = CVodeCreate(cvode->lmm, cvode->context);
    if (cvode->cvode_mem == NULL) {
        return creation_failed(log, cvode, "Failed to allocate the CVODE struct.", 0);
    }
    /* The handler first, so that CVODE's own diagnostics of the set-up
     * reach the log rather than standard error. */
    int flag = CVodeSetErrHandlerFn(cvode->cvode_mem, cv_err, solver);
    if (flag < 0) {
        return creation_failed(log, cvode,
                               "Failed to specify the error handling function. Returned with "
                               "<error_flag: %d>",
                               flag);
    }
    flag = CVodeInit(cvode->cvode_mem, cv_rhs, problem->time, cvode->y_work);
    if (flag < 0) {
        return creation_failed(log, cvode, "Failed to initialize CVODE. Returned with <error_flag: %d>",
                               flag);
    }
    flag = CVodeSVtolerances(cvode->cvode_mem, cvode->rtol, cvode->atol);
    if (flag < 0) {
        return creation_failed(log, cvode,
                               "Failed to specify the tolerances. Returned with <error_flag: %d>", flag);
    }
    cvode->matrix = SUNDenseMatrix(d, d, cvode->context);
    cvode->linear_solver =
        cvode->matrix != NULL ? SUNLinSol_Dense(cvode->y_work, cvode->matrix, cvode->context) : NULL;
    flag = cvode->linear_solver != NULL
               ? CVodeSetLinearSolver(cvode->cvode_mem, cvode->linear_solver, cvode->matrix)
               : CVLS_MEM_FAIL;
    if (flag < 0) {
        return creation_failed(log, cvode,
                               "Failed to specify the linear solver. Returned with <error_flag: %d>",
                               flag);
    }
    flag = CVodeSetUserData(cvode->cvode_mem, solver);
    if (flag < 0) {
        return creation_failed(log, cvode,
                               "Failed to specify the user data. Returned with <error_flag: %d>", flag);
    }
    if (problem->sizes.event_indicators > 0) {
        flag = CVodeRootInit(cvode->cvode_mem, (int)problem->sizes.event_indicators, cv_root);
        if (flag < 0) {
            return creation_failed(log, cvode,
                                   "Failed to specify the event indicator function. Returned with "
                                   "<error_flag: %d>",
                                   flag);
        }
    }
    *out = cvode;
    return 0;
}

qel_ode_status_t qel_ode_cvode_solve(qel_ode_solver_t* solver, double tend, int initialize) {
    qel_ode_problem_t* problem = solver->ode_problem;
    qel_ode_cvode_t* cvode = record_of(solver);
    qel_log_t* log = problem->log;
    const size_t nx = problem->sizes.states;
    double* y = N_VGetArrayPointer(cvode->y_work);
    char step_event = 0;
    char terminate = 0;

    /* A stop time within rounding of the current time counts as reached:
     * CVODE would refuse to start towards it. */
    const bool reached = fabs(tend - problem->time) <=
                         kRoundingTolerance * fmax(fabs(tend), fabs(problem->time));
    if (initialize == 1) {
        for (size_t i = 0; i < nx; ++i) {
            y[i] = problem->states[i];
        }
        const int flag =
            CVodeReInit(cvode->cvode_mem, reached ? tend : problem->time, cvode->y_work);
        if (flag < 0) {
            return solve_failed(log, "Failed to re-initialize the solver. Returned with <error_flag: %d>",
                                flag);
        }
    }
    if (reached) {
        problem->time = tend;
        return QEL_ODE_OK;
    }
    int flag = CVodeSetStopTime(cvode->cvode_mem, tend);
    if (flag < 0) {
        return solve_failed(log, "Failed to specify the stop time. Returned with <error_flag: %d>", flag);
    }
    int steps_without_progress = 0;
    for (;;) {
        const double from = problem->time;
        realtype reached = from;
        flag = CVode(cvode->cvode_mem, tend, cvode->y_work, &reached, CV_ONE_STEP);
        if (flag < 0) {
            return step_failed(solver, flag);
        }
        if (solver->internal_steps < INT_MAX) {
            ++solver->internal_steps;
        }
        if (cvode->first_step_set) {
            CVodeSetInitStep(cvode->cvode_mem, 0.0);
            cvode->first_step_set = 0;
        }
        problem->time = reached;
        for (size_t i = 0; i < nx; ++i) {
            problem->states[i] = y[i];
        }
        if (problem->qel_callbacks->log_options.log_level > 3) {
            log_step(cvode, log, reached);
        }
        if (no_progress(solver, from, tend, &steps_without_progress) || crawling(solver)) {
            return QEL_ODE_ERROR;
        }
        const int r = problem->ode_callbacks.complete_step_func(&step_event, &terminate,
                                                                problem->problem_data);
        if (r != 0) {
            return solve_failed(log, "Failed to complete an integrator step. Returned with <error_flag: %d>",
                                r);
        }
        if (step_event == 1) {
            qel_log_node(log, logInfo, "StepEvent", "An event was detected at <t:%g>", reached);
            return QEL_ODE_EVENT;
        }
        if (terminate == 1) {
            qel_log_node(log, logInfo, "Terminate",
                         "Terminating simulation after a signal from the model at <t:%g>", reached);
            return QEL_ODE_TERMINATE;
        }
        if (flag == CV_SUCCESS) {
            continue;
        }
        if (flag == CV_ROOT_RETURN) {
            qel_log_node(log, logInfo, "StateEvent", "An event was detected at <t:%g>", reached);
            return QEL_ODE_EVENT;
        }
        return QEL_ODE_OK;
    }
}

void qel_ode_cvode_delete(qel_ode_solver_t* solver) {
    qel_ode_cvode_t* cvode = record_of(solver);
    if (cvode == NULL) {
        return;
    }
    long nsteps = 0, nfevals = 0, nlinsetups = 0, netfails = 0, nniters = 0, nncfails = 0;
    int qlast = 0, qcur = 0;
    realtype hinused = 0, hlast = 0, hcur = 0, tcur = 0;
    if (cvode->cvode_mem != NULL) {
        CVodeGetIntegratorStats(cvode->cvode_mem, &nsteps, &nfevals, &nlinsetups, &netfails, &qlast,
                                &qcur, &hinused, &hlast, &hcur, &tcur);
        CVodeGetNonlinSolvStats(cvode->cvode_mem, &nniters, &nncfails);
    }
    qel_log_t* log = solver->ode_problem->log;
    qel_log_node_t node = qel_log_enter_fmt(log, logInfo, "CVodeStatistics", "Simulation statistics");
    qel_log_fmt(log, node, logInfo, "<nsteps: %d>", (int)nsteps);
    qel_log_fmt(log, node, logInfo, "<nfevals: %d>", (int)nfevals);
    qel_log_fmt(log, node, logInfo, "<nerrfails: %d>", (int)netfails);
    qel_log_fmt(log, node, logInfo, "<nniters: %d>", (int)nniters);
    qel_log_fmt(log, node, logInfo, "<nnfails: %d>", (int)nncfails);
    qel_log_leave(log, node);
    release(cvode);
    solver->integrator = NULL;
}
