/* Initialization, entry into an event, the global event iteration over
 * discrete variables and switches, the exit from an event with the next
 * time event, and a second time event at the same instant. */
#include "qel_event.h"

#include "qel_delay.h"
#include "qel_dynamic_states.h"

#include <math.h>
#include <stdio.h>

#include "qel_chattering.h"
#include "qel_model_evaluation.h"

namespace {

/* An event that needs more global iterations than this does not converge. */
constexpr int kMaxEventIterations = 29;
/* A phase-0 time event found again at the same instant this often is a
 * model fault. */
constexpr int kMaxConsecutiveTimeEvents = 2;
/* Two candidate times closer than this are the same instant. */
constexpr double kTimeEventTolerance = 2.220446049250313e-14;

int log_level(qel_t* qel) { return qel->qel_callbacks.log_options.log_level; }

double now(qel_t* qel) { return *qel_get_t(qel); }

// A model without a delay initializer reports 0 here, so the caller treats the absence of delays
// as success. Delay sampling below follows the same pattern.
int delays_init(qel_t* qel) { return qel->init_delay != NULL ? qel_init_delay_blocks(qel) : 0; }

int delays_sample(qel_t* qel) {
    return qel->sample_delay != NULL ? qel_sample_delay_blocks(qel) : 0;
}

// Clearing iteration_converged is what lets the loop in qel_event_iteration start, since that loop
// runs while the flag is 0. The 0.0 time means nothing until next_event_time_defined is set.
void clear_event_info(qel_event_info_t* info) {
    info->iteration_converged = 0;
    info->state_value_references_changed = 0;
    info->state_values_changed = 0;
    info->nominals_of_states_changed = 0;
    info->terminate_simulation = 0;
    info->next_event_time_defined = 0;
    info->next_event_time = 0.0;
}

/* Logs one changed discrete entry i of the variable vector, named by its
 * category. */
void log_discrete_change(qel_t* qel, int i, double pre, double post) {
    qel_log_t* log = qel->log;
    // The tests rely on the offsets rising in the order real, integer, boolean, switch, so the
    // first bound above i decides the category. Integers and booleans sit in the vector as doubles
    // and are cast for printing.
    if (i < qel->offs_integer_d) {
        qel_log_node(log, logInfo, "Info", " <discrete_real: #r%d#> <from: %g> <to: %g>",
                     (int)qel_get_value_ref_from_index(i, QEL_REAL), pre, post);
    } else if (i < qel->offs_boolean_d) {
        qel_log_node(log, logInfo, "Info", " <integer: #i%d#> <from: %d> <to: %d>",
                     (int)qel_get_value_ref_from_index(i, QEL_INTEGER), (int)pre, (int)post);
    } else if (i < qel->offs_sw) {
        qel_log_node(log, logInfo, "Info", " <boolean: #b%d#> <from: %d> <to: %d>",
                     (int)qel_get_value_ref_from_index(i, QEL_BOOLEAN), (int)pre, (int)post);
    } else {
        // Switches have no value reference, so they are named by their position counted from
        // offs_sw.
        qel_log_node(log, logInfo, "Info", " <switch: %I> <from: %d> <to: %d>", i - qel->offs_sw,
                     (int)pre, (int)post);
    }
}

/* Compares the discrete part of the vector (discrete variables, discrete
 * inputs, switches, initial switches) with its previous values; true when
 * nothing changed. */
bool discrete_values_settled(qel_t* qel, bool verbose) {
    const double* z = qel_get_z(qel);
    bool settled = true;
    for (int i = qel->offs_real_d; i < qel->offs_pre_real_dx; ++i) {
        // The previous values lie in the same order as the current ones, so one shift maps both
        // blocks. With offs_real_d 10 and offs_pre_real_d 40, entry 12 is compared with entry 42.
        const double pre = z[qel->offs_pre_real_d + (i - qel->offs_real_d)];
        // The negated equality makes a NaN count as a change, because NaN equals nothing, not even
        // itself. Such an entry keeps the iteration from settling.
        if (!(z[i] == pre)) {
            settled = false;
            if (verbose) {
                log_discrete_change(qel, i, pre, z[i]);
            }
        }
    }
    return settled;
}

/* After a reinit: logs the states it changed; false when it changed none. */
bool log_reinitialized_states(qel_t* qel) {
    qel_log_t* log = qel->log;
    const double* x = qel_get_real_x(qel);
    const double* pre_x = qel_get_z(qel) + qel->offs_pre_real_x;
    qel_log_node_t node = qel_log_enter_fmt(log, logInfo, "ReInitTriggered",
                                            "A reinit triggered during the last event iteration.");
    bool changed = false;
    for (int i = 0; i < qel->n_real_x; ++i) {
        // The comparison is exact, so a reinit that assigns a state its previous value does not
        // count as a change. The caller turns a result with no changes into an error.
        if (!(x[i] == pre_x[i])) {
            changed = true;
            qel_log_node(log, logInfo, "StateUpdated", " <real: #r%d#> <from: %E> <to: %E>",
                         (int)qel_get_value_ref_from_index(qel->offs_real_x + i, QEL_REAL),
                         pre_x[i], x[i]);
        }
    }
    qel_log_leave(log, node);
    return changed;
}

}  // namespace

/* ---- Initialization --------------------------------------------------------- */

int qel_initialize(qel_t* qel) {
    qel_log_t* log = qel->log;
    if (qel->is_initialized == 1) {
        qel_log_comment(log, logError, "FMU is already initialized: only one initialization is allowed");
        return -1;
    }
    // The node is opened at higher log levels alone, so the flag must be kept: the exits below
    // close the node just when this call opened it.
    const bool opened = log_level(qel) > 3;
    qel_log_node_t node = qel_log_get_current_node(log);
    if (opened) {
        node = qel_log_enter_fmt(log, logInfo, "Initialization", "Starting initialization.");
    }
    const char* failure = NULL;
    bool hysteresis_kept = false;
    if (qel_init_eval_dependent(qel) != 0) {
        failure = "Error evaluating dependent parameters. Initialization failed.";
    } else {
        qel_copy_pre_values(qel);
        // The hysteresis is saved before it is set to 0, so that initialization switches exactly
        // at the thresholds. On success it stays 0 until qel_exit_event_mode copies it back from
        // tmp_events_epsilon.
        qel->tmp_events_epsilon = qel->events_epsilon;
        qel->events_epsilon = 0.0;
        hysteresis_kept = true;
        qel->atEvent = 1.0;
        qel->atInitial = 1.0;
        if (qel_ode_initialize(qel) != 0) {
            failure = "Initialization failed.";
        }
    }
    if (failure == NULL) {
        // The slots are filled from the current choice before a better choice of states is looked
        // for. The pre values are copied after that, so that they match the values initialization
        // ends with.
        qel_dynamic_state_copy_to_ds_values(qel);
        qel_dynamic_state_update(qel);
        qel_copy_pre_values(qel);
        qel->atEvent = 0.0;
        qel->atInitial = 0.0;
        qel_save_last_successful_values(qel);
        qel->save_restore_solver_state_mode = 1;
        // From here on a further call is refused, even if one of the steps below fails.
        qel->is_initialized = 1;
        if (delays_init(qel) != 0) {
            failure = "Failed to initialize delay blocks.";
        } else {
            qel_chattering_init(qel);
            // The first time event must be known before the simulation starts, because
            // qel_enter_event_mode compares the current time with nextTimeEvent to tell whether it
            // is at a time event.
            if (qel_next_time_event(qel) != 0) {
                failure = "Computation of next time event failed after initialization.";
            }
        }
    }
    if (failure != NULL) {
        /* A retried initialization must start from the importer's
         * hysteresis, not from the 0 this run used. */
        if (hysteresis_kept && qel->is_initialized != 1) {
            qel->events_epsilon = qel->tmp_events_epsilon;
        }
        qel_log_comment(log, logError, failure);
        if (opened) {
            qel_log_unwind(log, node);
        }
        return -1;
    }
    if (opened) {
        qel_log_leave(log, node);
    }
    qel_dynamic_function_resize(qel->dyn_fcn_mem);
    return 0;
}

// Stops at the first value that is NaN or infinite, looking through states, then derivatives, then
// other variables, and returns -1 after one log entry. Returns 0 when all three ranges are finite.
int qel_check_finite_values(qel_t* qel, const double* z, const char* node, const char* lead) {
    struct part {
        int first, n;
        const char* what;
    };
    const part parts[] = {
        {qel->offs_real_x, qel->n_real_x, "state"},
        {qel->offs_real_dx, qel->n_real_dx, "state derivative"},
        {qel->offs_real_w, qel->n_real_w, "variable"},
    };
    for (const part& p : parts) {
        for (int i = p.first; i < p.first + p.n; ++i) {
            if (isfinite(z[i])) continue;
            int count = 0;
            // The count covers all three ranges, not just the one where the search stopped. One
            // NaN state and two infinite variables give one message that names the state and a
            // count of 3.
            for (const part& q : parts) {
                for (int k = q.first; k < q.first + q.n; ++k) count += isfinite(z[k]) ? 0 : 1;
            }
            /* The log's format language takes text only from the format. */
            char format[256];
            // The doubled percent signs survive this call as single ones and are filled in by the
            // logger, while lead and p.what are inserted now. Since they become part of a format,
            // neither text may contain a percent sign. Text beyond the buffer is cut off.
            snprintf(format, sizeof format,
                     "%s a %s that is not finite: <variable: #r%%d#> <value:%%g>, <count: %%d> "
                     "values are not finite",
                     lead, p.what);
            qel_log_node(qel->log, logError, node, format, i, z[i], count);
            return -1;
        }
    }
    return 0;
}

int qel_check_initial_values(qel_t* qel) {
    return qel_check_finite_values(qel, *qel->z, "InitializationFailed", "Initialization ended with");
}

/* ---- Entering an event ------------------------------------------------------- */

int qel_enter_event_mode(qel_t* qel) {
    qel_log_t* log = qel->log;
    qel->model_terminate = 0;
    // The equations are evaluated at the event point first, so that the block step and the pre
    // values copied at the end work from up-to-date variables.
    if (qel_ode_derivatives(qel) != 0) {
        qel_log_comment(log, logError,
                        "Initial evaluation of the model equations during event iteration failed.");
        return -1;
    }
    if (qel_block_completed_integrator_step(qel) != 0) {
        qel_log_comment(log, logError, "Completed block steps during event iteration failed.");
        return -1;
    }
    qel->save_restore_solver_state_mode = 0;
    const qel_time_event_t* next = &qel->nextTimeEvent;
    const double t = now(qel);
    // These are the defaults for an event that is not a time event; they remain when no time event
    // is defined or when it still lies ahead.
    qel->atTimeEvent = 0.0;
    qel->eventPhase = 1;
    if (next->defined) {
        // With a next event at 1.0 and a tolerance of 1e-10, a time of 1.0 + 5e-11 is a time event
        // and takes over its phase, 0.9 keeps the defaults, and 1.1 fails because the event was
        // stepped over.
        if (fabs(t - next->time) < qel->time_events_epsilon) {
            qel->atTimeEvent = 1.0;
            qel->eventPhase = next->phase;
        } else if (t - next->time > 0) {
            qel_log_node(log, logError, "NextTimeEventPassed",
                         "Current time <t: %E> is after next time event <next_time_event: %E>. "
                         "Consider to change option <time_events_default_tol: %E>.",
                         t, next->time, qel->time_events_epsilon);
            return -1;
        }
    }
    // This copy serves the first global iteration, which for that reason makes none of its own.
    qel_copy_pre_values(qel);
    return 0;
}

/* ---- Global event iteration -------------------------------------------------- */

int qel_event_iteration(qel_t* qel, qel_boolean intermediate_results, qel_event_info_t* event_info) {
    qel_log_t* log = qel->log;
    const bool verbose = log_level(qel) > 4;
    qel->atEvent = 1.0;

    bool event_node_open = false;
    qel_log_node_t event_node = qel_log_get_current_node(log);
    // A zero counter marks the start of a new event. In stepwise use it stays above zero between
    // calls, so the record gathered so far, such as state_values_changed, is kept.
    if (qel->nbr_event_iter == 0) {
        clear_event_info(event_info);
        event_node = qel_log_enter_fmt(log, logInfo, "GlobalEventIterations",
                                       "Starting global event iteration at <t:%E>", now(qel));
        event_node_open = true;
        if (qel->n_sw > 0) {
            qel_log_reals(log, event_node, logInfo, "pre-switches", qel_get_sw(qel), qel->n_sw);
        }
    } else if (intermediate_results) {
        event_node = qel_log_enter_fmt(log, logInfo, "GlobalEventIterations",
                                       "Continuing global event iteration at <t:%E>", now(qel));
        event_node_open = true;
    }

    /* A failed iteration ends the event: the counter starts from zero at
     * the next one, so that it clears the event record and opens its node. */
    auto fail = [&]() {
        qel->nbr_event_iter = 0;
        if (event_node_open) {
            qel_log_unwind(log, event_node);
        }
        return -1;
    };

    while (!event_info->iteration_converged) {
        qel->nbr_event_iter += 1;
        // Reset before the evaluation, so that the test further down sees a reinit from this
        // iteration and not one from an earlier pass.
        qel->reinit_triggered = 0;
        qel_log_node_t iteration_node =
            qel_log_enter_fmt(log, logInfo, "GlobalIteration", "Global iteration <iter:%I>, at <t:%E>",
                              qel->nbr_event_iter, now(qel));
        // From the second iteration on, the results of the previous one become the pre values.
        // Convergence thus means that two successive evaluations agree.
        if (qel->nbr_event_iter > 1) {
            qel_copy_pre_values(qel);
        }
        if (qel_ode_derivatives(qel) != 0) {
            qel_log_node(log, logError, "EquationEvaluation",
                         "Evaluation of model equations during event iteration failed at <t:%g>.",
                         now(qel));
            qel_log_unwind(log, iteration_node);
            return fail();
        }
        // Convergence is assumed here and withdrawn by the checks that follow: a changed discrete
        // value or a triggered reinit each forces another iteration.
        event_info->iteration_converged = 1;
        qel_log_node_t update_node = iteration_node;
        if (verbose) {
            update_node = qel_log_enter_fmt(log, logInfo, "GlobalUpdateOfDiscreteVariables",
                                            "Global updating of discrete variables");
        }
        if (!discrete_values_settled(qel, verbose)) {
            event_info->iteration_converged = 0;
        }
        if (verbose) {
            qel_log_leave(log, update_node);
            const int n = qel->offs_pre_real_dx - qel->offs_real_d;
            qel_log_reals(log, iteration_node, logInfo, "z_values", qel_get_z(qel) + qel->offs_real_d, n);
            qel_log_reals(log, iteration_node, logInfo, "pre(z)_values",
                          qel_get_z(qel) + qel->offs_pre_real_d, n);
        }
        // After a reinit the equations must be evaluated again with the new state values, even if
        // no discrete value moved. The importer also has to learn that its states were changed.
        if (qel->reinit_triggered) {
            event_info->iteration_converged = 0;
            event_info->state_values_changed = 1;
            if (!log_reinitialized_states(qel)) {
                qel_log_node(log, logError, "ReInitFailure",
                             "No state was changed despite a reinit triggered which indicates an "
                             "error at <t:%E>.",
                             now(qel));
                qel_log_unwind(log, iteration_node);
                return fail();
            }
        }
        // The limit is tested after the evaluation, so iterations 1 to 29 may end the event and
        // the 30th fails.
        if (qel->nbr_event_iter > kMaxEventIterations) {
            qel_log_node(log, logError, "Error",
                         "Failed to converge during global fixed point iteration due to too many "
                         "iterations at <t:%E>",
                         now(qel));
            qel_log_unwind(log, iteration_node);
            return fail();
        }
        qel_log_leave(log, iteration_node);
        if (intermediate_results) {
            break;
        }
    }

    // Leaving the event may start a second one at the same instant, which calls this function
    // again and refills event_info before control returns here.
    if (event_info->iteration_converged == 1 && qel_exit_event_mode(qel, event_info) != 0) {
        return fail();
    }
    if (event_node_open) {
        qel_log_leave(log, event_node);
    }
    event_info->terminate_simulation = qel->model_terminate != 0;
    // The flag is set when a dynamic state set adopts another choice of states. The slots then
    // hold other variables, so this is reported as a change of state values and the flag is
    // consumed.
    if (qel->updated_states == 1) {
        event_info->state_values_changed = 1;
        qel->updated_states = 0;
    }
    return 0;
}

/* ---- Leaving an event ------------------------------------------------------- */

int qel_exit_event_mode(qel_t* qel, qel_event_info_t* event_info) {
    qel_log_t* log = qel->log;
    qel_log_node_t final_node = qel_log_enter(log, logInfo, "final_step");
    auto fail = [&](const char* comment) {
        if (comment != NULL) {
            qel_log_comment(log, logError, comment);
        }
        qel_log_unwind(log, final_node);
        return -1;
    };
    // The zero makes the next call of qel_event_iteration begin a new event, including the nested
    // call at the end of this function.
    qel->nbr_event_iter = 0;
    // A value of 0.0 is what initialization leaves behind, so the saved hysteresis is put back at
    // the end of the first event after it.
    if (qel->events_epsilon == 0.0) {
        qel->events_epsilon = qel->tmp_events_epsilon;
    }
    // The flag is cleared before the final evaluation, so that the equations are computed once
    // more as outside an event, with the settled discrete values.
    qel->atEvent = 0.0;
    if (qel_ode_derivatives(qel) != 0) {
        return fail("Final evaluation of the model equations during event iteration failed.");
    }
    qel->recomputeVariables = 0;
    qel->delay_event_mode = 1;
    if (delays_sample(qel) != 0) {
        return fail("Delay sampling after event iteration failed.");
    }
    // The next time event is computed after the final evaluation, so that it rests on the settled
    // values.
    if (qel_next_time_event(qel) != 0) {
        return fail("Computation of next time event failed.");
    }
    const qel_time_event_t* next = &qel->nextTimeEvent;
    const double t = now(qel);
    if (next->defined) {
        event_info->next_event_time_defined = 1;
        event_info->next_event_time = next->time;
        // A time equal to t is allowed, since a second event at the same instant is handled
        // further down. An earlier time is an error.
        if (next->time < t) {
            qel_log_node(log, logError, "NextTimeEventFailure",
                         "Failed to compute the next time event. The next time event was computed "
                         "to <t:%E> while the current time is <t:%E>.",
                         next->time, t);
            return fail(NULL);
        }
        qel_log_node(log, logInfo, "NextTimeEvent",
                     "A next time event is defined and computed to occur at <t:%E>", next->time);
    } else {
        event_info->next_event_time_defined = 0;
    }
    qel_save_last_successful_values(qel);
    qel->save_restore_solver_state_mode = 1;
    if (qel_block_completed_integrator_step(qel) != 0) {
        return fail("Completed block steps during event iteration failed.");
    }
    qel_log_leave(log, final_node);
    if (qel->n_sw > 0) {
        qel_log_reals(log, qel_log_get_current_node(log), logInfo, "post-switches", qel_get_sw(qel),
                      qel->n_sw);
    }
    qel_chattering_check(qel);

    // A second event is handled at once when this was a phase 0 time event, the next one falls
    // within the tolerance of the same instant, and the model has not asked to terminate.
    if (qel->model_terminate == 0 && qel->atTimeEvent != 0.0 && qel->eventPhase == 0 &&
        next->defined && fabs(t - next->time) < qel->time_events_epsilon) {
        // The nested iteration clears the event record, so a change of state values found by the
        // first event is remembered here and merged back afterwards.
        const char values_changed = event_info->state_values_changed;
        qel->nbr_consec_time_events += 1;
        // Counting from 0, the first and second repeat at one instant are carried out, and the
        // third brings the counter to 3 and fails.
        if (qel->nbr_consec_time_events > kMaxConsecutiveTimeEvents) {
            qel_log_node(log, logError, "NextTimeEventFailure",
                         "Time event phase failure. Got next time event <t:%E> at current time "
                         "<t:%E> that should already have been handled.",
                         next->time, t);
            return -1;
        }
        if (qel_enter_event_mode(qel) != 0) {
            qel_log_comment(log, logError, "Failed to re-enter the event mode at the second time event.");
            return -1;
        }
        // The 0 makes the nested event run to convergence in this call, even if the outer
        // iteration was asked for intermediate results.
        const int result = qel_event_iteration(qel, 0, event_info);
        if (values_changed == 1) {
            event_info->state_values_changed = 1;
        }
        return result;
    }
    // Reached when no further event is due at this instant, so the count of consecutive repeats
    // starts afresh.
    qel->nbr_consec_time_events = 0;
    return 0;
}

/* ---- Time events ------------------------------------------------------------- */

int qel_next_time_event(qel_t* qel) {
    // The old event is dropped first. Otherwise an event already handled could win against the
    // new, later candidates.
    qel->nextTimeEvent.defined = 0;
    if (qel_ode_next_time_event(qel, &qel->nextTimeEvent) != 0) {
        return -1;
    }
    /* A delay whose delayed time reaches a recorded discontinuity lowers it. */
    return qel_delay_next_time_event(qel, &qel->nextTimeEvent) != 0 ? -1 : 0;
}

int qel_min_time_event(qel_time_event_t* event, int def, int phase, double time) {
    const double d = event->time - time;
    if (!event->defined || d > kTimeEventTolerance ||
        (fabs(d) <= kTimeEventTolerance && event->phase > phase)) {
        event->defined = def;
        event->phase = phase;
        event->time = time;
    }
    return 0;
}
