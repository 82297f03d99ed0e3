/* Dynamic state selection with LAPACK's QR factorization with column
 * pivoting: the current algebraics are kept while the last diagonal
 * element of R for their columns stays large; otherwise the columns the
 * full factorization pivots to the front become the algebraics. */
#include "qel_dynamic_states.h"

#include <math.h>
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>

// Fortran interface: each argument is a pointer and matrices are stored by columns. On return the
// upper triangle of a holds R, so the input matrix is lost, and jpvt lists 1-based column numbers.
// On entry a nonzero jpvt entry pins its column to the front, while 0 leaves it free to be
// pivoted.
extern "C" void dgeqp3_(const int* m, const int* n, double* a, const int* lda, int* jpvt,
                        double* tau, double* work, const int* lwork, int* info);

namespace {

/* |R(n, n)| of the current algebraics' columns above this is good enough;
 * a single algebraic's coefficient below it is suspect. */
const double kGoodPivot = 0.1;
/* A new choice must improve |R(n, n)| by more than this factor. */
const double kImprovement = 1.00000001;

int log_level(qel_t* qel) { return qel->qel_callbacks.log_options.log_level; }

double& value_of(qel_t* qel, int vref) {
    return (*qel->z)[qel_get_index_from_value_ref((qel_value_reference)vref)];
}

// At least one element is allocated even for an empty list, so a null result means a lack of
// memory and the combined check in qel_dynamic_state_add_set also works for sets without states or
// algebraics.
int* ints(int n) { return (int*)calloc(n > 0 ? (size_t)n : 1, sizeof(int)); }
double* doubles(int n) { return (double*)calloc(n > 0 ? (size_t)n : 1, sizeof(double)); }

/* The generated code may pass no array at all for an empty list (a set
 * without states), which memcpy must not be given. */
void copy_ints(int* to, const int* from, int n) {
    if (n > 0) memcpy(to, from, (size_t)n * sizeof(int));
}

int compare_ints(const void* a, const void* b) {
    int x = *(const int*)a;
    int y = *(const int*)b;
    return (x > y) - (x < y);
}

void log_choice(qel_t* qel, qel_log_node_t node, const qel_dynamic_state_set_t* set,
                const char* states_name, const char* algebraics_name) {
    qel_log_vrefs(qel->log, node, logInfo, states_name, 'r', set->state_value_references,
                  set->n_states);
    qel_log_vrefs(qel->log, node, logInfo, algebraics_name, 'r', set->algebraic_value_references,
                  set->n_algebraics);
}

/* One algebraic: the candidate with the largest coefficient magnitude is
 * the best algebraic; it replaces the current one only when that one's
 * coefficient is small. */
int check_single_algebraic(qel_t* qel, qel_dynamic_state_set_t* set, int index_set) {
    const double* m = set->coefficent_matrix;
    const int current = set->ds_algebraic_value_local_index[0];
    const double d = fabs(m[current]);
    if (!(d < kGoodPivot)) {
        return 0;
    }
    qel_log_node(qel->log, logInfo, "Info", "Looking for new dynamic states in <set:%I> due to <value:%E>.",
                 index_set, d);
    int best = current;
    double best_value = d;
    // The strict comparison lets the current algebraic win a tie. With coefficients 0.8, 0.05 and
    // -0.9 and the second one current, 0.05 is below 0.1 and the third candidate is picked for its
    // magnitude of 0.9.
    for (int i = 0; i < set->n_variables; ++i) {
        if (fabs(m[i]) > best_value) {
            best = i;
            best_value = fabs(m[i]);
        }
    }
    if (best == current) {
        return 0;
    }
    // Only the proposal is stored here. The current choice stands until
    // qel_dynamic_state_perform_update takes the proposal over, so the same check can serve merely
    // to verify.
    set->temp_algebraic[0] = set->variables_value_references[best];
    qel_log_node(qel->log, logInfo, "Info",
                 "Found new dynamic states in <set:%I>. Changing algebraic to <real: #r%d#>.",
                 index_set, set->temp_algebraic[0]);
    return 1;
}

// Factorizes at most twice: first the columns of the current algebraics, then, if that result is
// too weak, the whole matrix. Returns 1 only when temp_algebraic holds a different choice; a
// failed factorization is logged and gives 0, so the current choice stays.
int check_several_algebraics(qel_t* qel, qel_log_node_t node, qel_dynamic_state_set_t* set,
                             int index_set) {
    const int n = set->n_algebraics;
    const int n_variables = set->n_variables;
    const bool detail = log_level(qel) > 4;
    // Gather the current algebraics' columns into a square matrix. Each column has n entries, so
    // with n = 2 and local indices 2 and 3 the copies start at offsets 4 and 6. A copy is needed
    // because the factorization overwrites its input and the full matrix may still be used below.
    for (int j = 0; j < n; ++j) {
        memcpy(set->sub_coefficent_matrix + (size_t)j * n,
               set->coefficent_matrix + (size_t)set->ds_algebraic_value_local_index[j] * n,
               (size_t)n * sizeof(double));
    }
    /* The pivots stay as the previous factorization of this set left them:
     * nonzero entries keep their columns in front. */
    int info = 0;
    dgeqp3_(&n, &n, set->sub_coefficent_matrix, &n, set->dgeqp3_jpvt, set->dgeqp3_tau,
            set->dgeqp3_work, &set->dgeqp3_lwork, &info);
    if (info != 0) {
        qel_log_node(qel->log, logError, "DynamicState",
                     "Failed to perform a QR factorization of the sub coefficient matrix in <set:%I>",
                     index_set);
        return 0;
    }
    if (detail) qel_log_real_matrix(qel->log, node, logInfo, "R", set->sub_coefficent_matrix, n, n);
    // Element (n, n) in column storage: for n = 2 this is index 1 + 1 * 2 = 3. Its magnitude is
    // the distance of the last factored column from the span of the others, so a value near 0
    // means nearly dependent columns.
    const double rr = fabs(set->sub_coefficent_matrix[(size_t)(n - 1) + (size_t)(n - 1) * n]);
    if (rr > kGoodPivot) {
        qel_log_node(qel->log, logInfo, "Info",
                     "Satisfied with the current choice due to <rr:%E> in <set:%I>.", rr, index_set);
        return 0;
    }
    qel_log_node(qel->log, logInfo, "Info",
                 "Not satisfied with the current choice due to <rr:%E> in <set:%I>.", rr, index_set);

    // Zero entries set the columns free, so the factorization can choose among all candidates;
    // entries left from an earlier call would pin columns to the front.
    memset(set->dgeqp3_jpvt, 0, (size_t)n_variables * sizeof(int));
    dgeqp3_(&n, &n_variables, set->coefficent_matrix, &n, set->dgeqp3_jpvt, set->dgeqp3_tau,
            set->dgeqp3_work, &set->dgeqp3_lwork, &info);
    if (info != 0) {
        qel_log_node(qel->log, logError, "DynamicState",
                     "Failed to perform a QR factorization of the coefficient matrix in <set:%I>",
                     index_set);
        return 0;
    }
    if (detail) {
        qel_log_real_matrix(qel->log, node, logInfo, "R", set->coefficent_matrix, n, n_variables);
        qel_log_ints(qel->log, node, logInfo, "pivoting", set->dgeqp3_jpvt, n_variables);
    }
    const double rr_new = fabs(set->coefficent_matrix[(size_t)(n - 1) + (size_t)(n - 1) * n]);
    // Demanding a real gain keeps rounding differences from flipping the choice back and forth.
    // With rr = 0.05 a new value of 0.05 is refused and 0.6 goes on; when both are 0 the current
    // choice stays.
    if (kImprovement * rr >= rr_new) {
        if (detail) {
            qel_log_node(qel->log, logInfo, "Info",
                         "No improvement when considering other states (<rr:%E> and <rr_new:%E>), "
                         "keeping the current values in <set:%I>.",
                         rr, rr_new, index_set);
        }
        return 0;
    }
    if (detail) {
        qel_log_node(qel->log, logInfo, "Info",
                     "Considering other states as <rr:%E> and <rr_new:%E> in <set:%I>.", rr, rr_new,
                     index_set);
    }
    /* The first n pivots (1-based columns) name the new algebraics; in
     * candidate order they go into temp_algebraic. */
    int* sorted = set->temp_algebraic;
    // With n = 2 and pivots 4, 1, 3, 2, the first two sort to 1 and 4 and name the candidates at
    // positions 0 and 3.
    memcpy(sorted, set->dgeqp3_jpvt, (size_t)n * sizeof(int));
    qsort(sorted, (size_t)n, sizeof(int), compare_ints);
    if (detail) qel_log_ints(qel->log, node, logInfo, "sorted", sorted, n);
    int changed = 0;
    for (int j = 0; j < n; ++j) {
        sorted[j] = set->variables_value_references[sorted[j] - 1];
        // The current list is in candidate order as well, both from qel_dynamic_state_add_set and
        // after an update, so the same algebraics pivoted in another order do not count as a
        // change.
        if (sorted[j] != set->algebraic_value_references[j]) changed = 1;
    }
    if (!changed) {
        return 0;
    }
    qel_log_node(qel->log, logInfo, "Info", "Found new optimal choice of states in <set:%I>.",
                 index_set);
    if (detail) qel_log_vrefs(qel->log, node, logInfo, "new_algebraics", 'r', sorted, n);
    return 1;
}

}  // namespace

// The candidates come with the initial states first and the initial algebraics after them: with 4
// candidates and 2 states, positions 0 and 1 start as states, 2 and 3 as algebraics. The lists are
// copied, so the caller keeps its arrays. The slot's old pointers are overwritten unread, so a set
// in use must be deleted before its slot is filled again.
int qel_dynamic_state_add_set(qel_t* qel, int index, int n_variables, int n_states,
                              const int* variable_value_references,
                              const int* ds_state_value_references,
                              const int* ds_algebraic_value_references,
                              qel_dynamic_state_coefficients_func_t coefficients) {
    qel_dynamic_state_set_t* set = &qel->dynamic_state_sets[index];
    const int n_algebraics = n_variables - n_states;
    set->n_variables = n_variables;
    set->n_states = n_states;
    set->n_algebraics = n_algebraics;
    set->variables_value_references = ints(n_variables);
    set->state_value_references = ints(n_states);
    set->ds_state_value_references = ints(n_states);
    set->ds_state_value_local_index = ints(n_states);
    set->algebraic_value_references = ints(n_algebraics);
    set->ds_algebraic_value_references = ints(n_algebraics);
    set->ds_algebraic_value_local_index = ints(n_algebraics);
    set->temp_algebraic = ints(n_algebraics);
    set->coefficent_matrix = doubles(n_algebraics * n_variables);
    set->sub_coefficent_matrix = doubles(n_algebraics * n_algebraics);
    // dgeqp3 needs a workspace of at least 3 * N + 1 for N columns. Sizing it for all candidates
    // covers the smaller factorization of the algebraics' columns too.
    set->dgeqp3_lwork = 3 * n_variables + 1;
    set->dgeqp3_work = doubles(set->dgeqp3_lwork);
    set->dgeqp3_tau = doubles(n_algebraics);
    set->dgeqp3_jpvt = ints(n_variables);
    set->coefficents = coefficients;
    if (set->variables_value_references == NULL || set->state_value_references == NULL ||
        set->ds_state_value_references == NULL || set->ds_state_value_local_index == NULL ||
        set->algebraic_value_references == NULL || set->ds_algebraic_value_references == NULL ||
        set->ds_algebraic_value_local_index == NULL || set->temp_algebraic == NULL ||
        set->coefficent_matrix == NULL || set->sub_coefficent_matrix == NULL ||
        set->dgeqp3_work == NULL || set->dgeqp3_tau == NULL || set->dgeqp3_jpvt == NULL) {
        qel_dynamic_state_delete_set(qel, index);
        qel_log_node(qel->log, logError, "Error",
                     "Out of memory for the dynamic state set <set:%I>", index);
        return -1;
    }
    copy_ints(set->variables_value_references, variable_value_references, n_variables);
    copy_ints(set->state_value_references, variable_value_references, n_states);
    copy_ints(set->ds_state_value_references, ds_state_value_references, n_states);
    copy_ints(set->algebraic_value_references, variable_value_references + n_states, n_algebraics);
    copy_ints(set->ds_algebraic_value_references, ds_algebraic_value_references, n_algebraics);
    for (int j = 0; j < n_algebraics; ++j) {
        set->ds_algebraic_value_local_index[j] = n_states + j;
    }
    return 0;
}

int qel_dynamic_state_delete_set(qel_t* qel, int index) {
    qel_dynamic_state_set_t* set = &qel->dynamic_state_sets[index];
    free(set->variables_value_references);
    free(set->state_value_references);
    free(set->ds_state_value_references);
    free(set->ds_state_value_local_index);
    free(set->algebraic_value_references);
    free(set->ds_algebraic_value_references);
    free(set->ds_algebraic_value_local_index);
    free(set->temp_algebraic);
    free(set->coefficent_matrix);
    free(set->sub_coefficent_matrix);
    free(set->dgeqp3_work);
    free(set->dgeqp3_tau);
    free(set->dgeqp3_jpvt);
    // Zeroed counts and pointers make the slot an empty set: a second delete does nothing, and
    // copying or checking it finds no variables to handle.
    memset(set, 0, sizeof *set);
    return 0;
}

// The ds references stay fixed while the chosen states and algebraics change, so this copy brings
// the ds values in line with the present choice. It goes by position: ds state i takes the value
// of chosen state i.
int qel_dynamic_state_copy_to_ds_values_single(qel_t* qel, int index_set) {
    qel_dynamic_state_set_t* set = &qel->dynamic_state_sets[index_set];
    for (int i = 0; i < set->n_states; ++i) {
        value_of(qel, set->ds_state_value_references[i]) =
            value_of(qel, set->state_value_references[i]);
    }
    for (int j = 0; j < set->n_algebraics; ++j) {
        value_of(qel, set->ds_algebraic_value_references[j]) =
            value_of(qel, set->algebraic_value_references[j]);
    }
    return 0;
}

int qel_dynamic_state_copy_to_ds_values(qel_t* qel) {
    for (int i = 0; i < qel->n_dynamic_state_sets; ++i) {
        qel_dynamic_state_copy_to_ds_values_single(qel, i);
    }
    return 0;
}

int qel_dynamic_state_check_for_new_states(qel_t* qel, int index_set) {
    qel_dynamic_state_set_t* set = &qel->dynamic_state_sets[index_set];
    if (set->n_algebraics < 1) {
        return 0;
    }
    // Filled anew on each check because check_several_algebraics may have left its factorization
    // in this matrix in place of the coefficients.
    set->coefficents(qel, set->coefficent_matrix);
    const bool detail = log_level(qel) > 4;
    qel_log_node_t node = qel_log_get_current_node(qel->log);
    if (detail) {
        node = qel_log_enter_fmt(qel->log, logInfo, "DynamicStatesChecking",
                                 "Verifying the dynamic states in <set:%I>", index_set);
        qel_log_vrefs(qel->log, node, logInfo, "variables", 'r', set->variables_value_references,
                      set->n_variables);
        log_choice(qel, node, set, "states", "algebraics");
        qel_log_real_matrix(qel->log, node, logInfo, "CoefficientMatrix", set->coefficent_matrix,
                            set->n_algebraics, set->n_variables);
    }
    int result = set->n_algebraics == 1 ? check_single_algebraic(qel, set, index_set)
                                        : check_several_algebraics(qel, node, set, index_set);
    if (detail) qel_log_leave(qel->log, node);
    return result;
}

// Must follow a check that returned 1 for the same set, because temp_algebraic is taken over as it
// stands. The references are rewritten before the ds values are copied, since the copy reads
// through them.
int qel_dynamic_state_perform_update(qel_t* qel, int index_set) {
    qel_dynamic_state_set_t* set = &qel->dynamic_state_sets[index_set];
    const bool detail = log_level(qel) > 4;
    qel_log_node_t node = qel_log_get_current_node(qel->log);
    if (detail) {
        node = qel_log_enter_fmt(qel->log, logInfo, "DynamicStatesUpdate",
                                 "Updating the dynamic states in <set:%I>", index_set);
        log_choice(qel, node, set, "old_states", "old_algebraics");
    }
    memcpy(set->algebraic_value_references, set->temp_algebraic,
           (size_t)set->n_algebraics * sizeof(int));
    /* Walk the candidates in order: each is either the next algebraic of
     * the new choice or the next state. */
    int n_states = 0;
    // With candidates a, b, c, d and new algebraics a and d, a gets local index 0 and d gets 3,
    // while b and c become the states. Both lists thus stay in candidate order, which the
    // comparison in check_several_algebraics relies on.
    for (int i = 0; i < set->n_variables; ++i) {
        const int vref = set->variables_value_references[i];
        int j = 0;
        while (j < set->n_algebraics && set->algebraic_value_references[j] != vref) ++j;
        if (j < set->n_algebraics) {
            set->ds_algebraic_value_local_index[j] = i;
        } else if (n_states < set->n_states) {
            set->state_value_references[n_states++] = vref;
        }
    }
    qel_dynamic_state_copy_to_ds_values_single(qel, index_set);
    // The return values of the update functions are 0 whether or not a choice changed, so this
    // flag is what reports the change. It is set here but not cleared.
    qel->updated_states = 1;
    if (detail) {
        log_choice(qel, node, set, "new_states", "new_algebraics");
        qel_log_leave(qel->log, node);
    }
    return 0;
}

int qel_dynamic_state_update_states(qel_t* qel, int index_set) {
    if (qel_dynamic_state_check_for_new_states(qel, index_set) == 1) {
        qel_dynamic_state_perform_update(qel, index_set);
    }
    return 0;
}

int qel_dynamic_state_update(qel_t* qel) {
    for (int i = 0; i < qel->n_dynamic_state_sets; ++i) {
        qel_dynamic_state_update_states(qel, i);
    }
    return 0;
}

// Checks without exchanging anything. A result of 1 means that a set has a better choice; the loop
// stops there, so later sets remain unchecked.
int qel_dynamic_state_verify_choice(qel_t* qel) {
    const bool detail = log_level(qel) > 4;
    qel_log_node_t node = qel_log_get_current_node(qel->log);
    if (detail) {
        node = qel_log_enter_fmt(qel->log, logInfo, "DynamicStatesVerifying",
                                 "Verifying the dynamic states.");
    }
    int result = 0;
    for (int i = 0; i < qel->n_dynamic_state_sets && result == 0; ++i) {
        if (qel_dynamic_state_check_for_new_states(qel, i) == 1) {
            if (detail) {
                qel_log_node(qel->log, logInfo, "Info",
                             "Detected bad choice of dynamic states in <set:%I>.", i);
            }
            result = 1;
        }
    }
    if (detail) qel_log_leave(qel->log, node);
    return result;
}

// Compares by position: with states b and c, the arguments b, c give 1 and c, b give 0. The caller
// must pass at least as many int arguments as the set has states, because the call itself does not
// carry their number. A set without states gives 1.
int qel_dynamic_state_check_is_state(qel_t* qel, int index, ...) {
    const qel_dynamic_state_set_t* set = &qel->dynamic_state_sets[index];
    const bool detail = log_level(qel) > 4;
    qel_log_node_t node = qel_log_get_current_node(qel->log);
    if (detail) {
        node = qel_log_enter_fmt(qel->log, logInfo, "DynamicStatesCheck",
                                 "Checking if the following are states.");
    }
    va_list args;
    va_start(args, index);
    int result = 1;
    for (int i = 0; i < set->n_states; ++i) {
        int vref = va_arg(args, int);
        if (detail) qel_log_vrefs(qel->log, node, logInfo, "is_state", 'r', &vref, 1);
        if (vref != set->state_value_references[i]) {
            result = 0;
            // Leaving by break instead of return lets va_end and the closing of the log node still
            // run.
            break;
        }
    }
    va_end(args);
    if (detail) qel_log_leave(qel->log, node);
    return result;
}
