/* The discrete part of an equation block: update, change check and log of
 * its switches, non-reals, strings and discrete reals, the copying of pre
 * values, and the detection of cycles in the iteration history. */
#include "qel_block_discrete.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "qel_array_none.h"

/* ---- equality of discrete values ----
 * The same rules as the global event iteration's comparisons; kept here so
 * that the block solvers do not pull the model evaluation into a link. */

/* Switches and non-reals compare exactly; an unordered pair differs. */
static int values_equal(const double* a, const double* b, int n) {
    for (int i = 0; i < n; i++) {
        // Written as a negated equality so that a NaN on either side makes the arrays differ; a
        // plain != has the same effect, but an early exit on < or > would not.
        if (!(a[i] == b[i])) return 0;
    }
    return 1;
}

static int strings_equal(char* const* a, char* const* b, int n) {
    for (int i = 0; i < n; i++) {
        // A null entry and an empty string count as equal, matching how the copies below store
        // null as "".
        if (strcmp(a[i] != nullptr ? a[i] : "", b[i] != nullptr ? b[i] : "") != 0) return 0;
    }
    return 1;
}

/* A discrete real whose relative change stays within the tolerance counts
 * as unchanged; an unordered quotient counts as equal. */
static int discrete_real_changed(double a, double b, double nominal) {
    return fabs(a - b) / nominal > QEL_BLOCK_DISCRETE_REAL_TOLERANCE;
}

static int discrete_reals_equal(const double* a, const double* b, const double* nominals, int n) {
    for (int i = 0; i < n; i++) {
        if (discrete_real_changed(a[i], b[i], nominals[i])) return 0;
    }
    return 1;
}

static double block_time(qel_block_residual_t* b) { return (*b->qel->z)[b->qel->offs_t]; }

static int log_level(qel_block_residual_t* b) {
    return b->qel->qel_callbacks.log_options.log_level;
}

/* ---- copying discrete values in and out of the instance ---- */

static void replace_string(char** dest, const char* src) {
    // The old text is freed first, so src must not point into *dest. The destination has to be
    // null or heap memory, and it owns the new text afterwards.
    free(*dest);
    *dest = nullptr;
    qel_set_str(dest, src != nullptr ? src : "", nullptr);
}

// Takes a snapshot of the block's current discrete values from the model's value vector and string
// table. Numbers are copied into the caller's arrays, while each string entry is freed and
// replaced, so those entries must be null or owned heap strings before the first call.
int qel_block_get_sw_nr_dr(qel_block_residual_t* b, qel_real_t* switches, qel_real_t* non_reals,
                           qel_real_t* discrete_reals, char** strings) {
    const double* z = *b->qel->z;
    for (int i = 0; i < b->n_sw; i++) switches[i] = z[b->sw_index[i]];
    for (int i = 0; i < b->n_nr; i++) non_reals[i] = z[b->nr_index[i]];
    for (int i = 0; i < b->n_dr; i++) discrete_reals[i] = z[b->dr_index[i]];
    char** table = b->qel->z_t.strings.values;
    for (int i = 0; i < b->n_str; i++) replace_string(&strings[i], table[b->str_index[i]]);
    return 0;
}

// The inverse of the snapshot: puts saved values back under the same indices. The strings are
// written through the replacing copy, so the caller keeps its own.
int qel_block_set_sw_nr_dr(qel_block_residual_t* b, qel_real_t* switches, qel_real_t* non_reals,
                           qel_real_t* discrete_reals, char** strings) {
    double* z = *b->qel->z;
    for (int i = 0; i < b->n_sw; i++) z[b->sw_index[i]] = switches[i];
    for (int i = 0; i < b->n_nr; i++) z[b->nr_index[i]] = non_reals[i];
    for (int i = 0; i < b->n_dr; i++) z[b->dr_index[i]] = discrete_reals[i];
    char** table = b->qel->z_t.strings.values;
    for (int i = 0; i < b->n_str; i++) replace_string(&table[b->str_index[i]], strings[i]);
    return 0;
}

// Stores the current discrete values in one slot of the iteration history. The iteration variables
// in `x_old` are not part of it; the discrete update fills them separately.
static void read_slot(qel_block_residual_t* b, int slot) {
    qel_block_get_sw_nr_dr(b, b->sw_old[slot], b->nr_old[slot], b->dr_old[slot], b->str_old[slot]);
}

/* ---- pre values ---- */

static void log_non_real_change(qel_block_residual_t* b, int i, double from, double to) {
    // The value reference tells the type. Types other than integer and boolean are passed over
    // here; the log of discrete changes handles the real ones itself before calling this.
    qel_value_reference vref = (qel_value_reference)b->nr_vref[i];
    switch (qel_get_type_from_value_ref(vref)) {
        case QEL_INTEGER:
            qel_log_node(b->qel->log, logInfo, "Info", " <integer: #i%d#> <from: %d> <to: %d> ",
                         b->nr_vref[i], (int)from, (int)to);
            break;
        case QEL_BOOLEAN:
            qel_log_node(b->qel->log, logInfo, "Info", " <boolean: #b%d#> <from: %d> <to: %d> ",
                         b->nr_vref[i], (int)from, (int)to);
            break;
        default: break;
    }
}

// Brings the pre values level with the current ones and returns whether any differed. The
// comparison is exact, for discrete reals too, so a change below their tolerance is still carried
// over and reported as a change.
int qel_block_update_pre(qel_block_residual_t* b) {
    qel_t* qel = b->qel;
    double* z = *qel->z;
    int changed = 0;
    qel_log_node_t node = qel_log_enter_fmt(qel->log, logInfo, "BlockUpdateOfPreVariables",
                                            "Block updating of pre variables");
    for (int i = 0; i < b->n_dr; i++) {
        int cur = b->dr_index[i];
        // Current and pre discrete reals lie in two ranges of the value vector with the same
        // order, so the offset within one gives the place in the other. With the ranges starting
        // at 20 and 50, index 23 has its pre value at 53. Non-reals and strings have index tables
        // instead.
        int pre = cur - qel->offs_real_d + qel->offs_pre_real_d;
        if (!(z[cur] == z[pre])) {
            double old = z[pre];
            z[pre] = z[cur];
            changed = 1;
            qel_log_node(qel->log, logInfo, "Info", " <dr: #r%d#> <from: %E> <to: %E> ",
                         b->dr_vref[i], old, z[cur]);
        }
    }
    for (int i = 0; i < b->n_nr; i++) {
        int cur = b->nr_index[i];
        int pre = b->nr_pre_index[i];
        if (!(z[cur] == z[pre])) {
            double old = z[pre];
            z[pre] = z[cur];
            changed = 1;
            log_non_real_change(b, i, old, z[cur]);
        }
    }
    char** table = qel->z_t.strings.values;
    for (int i = 0; i < b->n_str; i++) {
        const char* cur = table[b->str_index[i]] != nullptr ? table[b->str_index[i]] : "";
        char** pre = &table[b->str_pre_index[i]];
        if (strcmp(cur, *pre != nullptr ? *pre : "") != 0) {
            // Logged before the replacement, which frees the old text that the message prints.
            qel_log_node(qel->log, logInfo, "Info", " <string: #s%d#> <from: %s> <to: %s> ",
                         b->str_vref[i], *pre != nullptr ? *pre : "", cur);
            replace_string(pre, cur);
            changed = 1;
        }
    }
    qel_log_leave(qel->log, node);
    return changed;
}

/* ---- cycle detection ---- */

int qel_block_check_infinite_loop(qel_block_residual_t* b, qel_real_t* switches, qel_real_t* x,
                                  int iter) {
    // Searches the slots before `iter` for one with the same switches and matching iteration
    // variables. Slot `iter` itself is left out, since the caller may pass its contents and it
    // would match itself.
    for (int k = 0; k < iter; k++) {
        if (values_equal(b->sw_old[k], switches, b->n_sw) &&
            qel_block_solver_compare_iter_vars(b->block_solver, b->x_old[k], x)) {
            return 1;
        }
    }
    return 0;
}

static int slots_equal_non_switch(qel_block_residual_t* b, int k, int l) {
    return values_equal(b->nr_old[k], b->nr_old[l], b->n_nr) &&
           strings_equal(b->str_old[k], b->str_old[l], b->n_str) &&
           discrete_reals_equal(b->dr_old[k], b->dr_old[l], b->discrete_nominals, b->n_dr);
}

static int cycle_detected(qel_block_residual_t* b, int iter) {
    // With switches alone, a return to any earlier state counts as a cycle. With other discrete
    // values present, a stricter pattern of two matching pairs is required.
    if (b->n_nr == 0 && b->n_dr == 0 && b->n_str == 0) {
        return qel_block_check_infinite_loop(b, b->sw_old[iter], b->x_old[iter], iter);
    }
    /* A cycle of length two: the state two updates back recurs. */
    return iter > 2 && values_equal(b->sw_old[iter - 2], b->sw_old[iter], b->n_sw) &&
           slots_equal_non_switch(b, iter - 2, iter) &&
           qel_block_solver_compare_iter_vars(b->block_solver, b->x_old[iter - 2], b->x_old[iter]) &&
           slots_equal_non_switch(b, iter - 3, iter - 1);
}

/* ---- the discrete update ---- */

static void log_discrete_changes(qel_block_residual_t* b, int pre, int post) {
    qel_t* qel = b->qel;
    qel_log_t* log = qel->log;
    qel_log_node_t node = qel_log_enter_fmt(log, logInfo, "BlockUpdateOfDiscreteVariables",
                                            "Block updating of discrete variables");
    for (int i = 0; i < b->n_sw; i++) {
        // Switches are reported by their position in the switch range, not by their index in the
        // value vector.
        if (!(b->sw_old[pre][i] == b->sw_old[post][i])) {
            qel_log_node(log, logInfo, "Info", " <switch: %I> <value: %d> ",
                         b->sw_index[i] - qel->offs_sw, (int)b->sw_old[post][i]);
        }
    }
    for (int i = 0; i < b->n_nr; i++) {
        double from = b->nr_old[pre][i];
        double to = b->nr_old[post][i];
        if (from == to) continue;
        if (qel_get_type_from_value_ref((qel_value_reference)b->nr_vref[i]) == QEL_REAL) {
            qel_log_node(log, logInfo, "Info",
                         " <discrete_real: #r%d#> <from: %g> <to: %g>  ", b->nr_vref[i], from, to);
        } else {
            log_non_real_change(b, i, from, to);
        }
    }
    for (int i = 0; i < b->n_str; i++) {
        const char* from = b->str_old[pre][i] != nullptr ? b->str_old[pre][i] : "";
        const char* to = b->str_old[post][i] != nullptr ? b->str_old[post][i] : "";
        if (strcmp(from, to) != 0) {
            qel_log_node(log, logInfo, "Info", " <string: #s%d#> <from: %s> <to: %s> ",
                         b->str_vref[i], from, to);
        }
    }
    for (int i = 0; i < b->n_dr; i++) {
        double from = b->dr_old[pre][i];
        double to = b->dr_old[post][i];
        // Uses the tolerance of the settling test, so a drift that the iteration regards as no
        // change is not logged either.
        if (discrete_real_changed(from, to, b->discrete_nominals[i])) {
            qel_log_node(log, logInfo, "Info", " <discrete_real: #r%d#> <from: %g> <to: %g>  ",
                         b->dr_vref[i], from, to);
        }
    }
    qel_log_leave(log, node);
}

// One step of the fixed-point iteration over the discrete values: pre values are updated, the
// block is evaluated in discrete mode, and the result goes into slot `event_iter`, to be compared
// with the slot before. The flag stays 1 unless the step changed nothing that is compared, so an
// error return leaves it at 1. The history needs at least 31 slots, because slot 30 is filled
// before the iteration limit is tested.
qel_block_solver_status_t qel_block_update_discrete_variables(void* data,
                                                              int* non_reals_changed_flag) {
    qel_block_residual_t* b = (qel_block_residual_t*)data;
    qel_log_t* log = b->qel->log;
    int iter = b->event_iter;
    double t = block_time(b);
    int has_discrete = b->n_sw > 0 || b->n_nr > 0 || b->n_str > 0;

    *non_reals_changed_flag = 1;
    // The first step has no predecessor, so slot 1 is borrowed for the values before the update.
    // The next step overwrites it with its own result.
    int pre = iter == 0 ? 1 : iter - 1;
    if (iter == 0) {
        // Must run before the evaluation below, which changes the values being saved.
        read_slot(b, 1);
    }
    // Comes before the evaluation so that the equations see the updated pre values.
    int pre_changed = qel_block_update_pre(b);
    if (qel_block_residual(b, b->x, b->res, QEL_BLOCK_MODE_RESIDUAL | QEL_BLOCK_MODE_DISCRETE) != 0) {
        qel_log_node(log, logError, "Error",
                     "Error updating discrete variables <block:%s, iter:%I> at <t:%E>", b->label,
                     iter, t);
        return qel_block_solver_status_err_f_eval;
    }
    int post = iter;
    read_slot(b, post);
    // Reads the iteration variables into the history, where the cycle search compares them.
    qel_block_residual(b, b->x_old[post], b->res, QEL_BLOCK_MODE_INITIALIZE);

    if (iter == 0 && has_discrete) {
        // Records whether the very first update changed the discrete state, by comparing the
        // borrowed slot with slot 0.
        b->inf_loop_condition = !values_equal(b->sw_old[1], b->sw_old[0], b->n_sw) ||
                                !slots_equal_non_switch(b, 1, 0);
    }
    if (log_level(b) >= 5 && has_discrete) {
        log_discrete_changes(b, pre, post);
    }
    // Steps 0 to 29 pass; step 30 ends the iteration. The test precedes the settling test, so step
    // 30 gives this status whatever its values are.
    if (iter > 29) {
        qel_log_node(log, logWarning, "TooManyEventIterations",
                     "Failed to converge during switches iteration due to too many iterations in "
                     "<block:%s, iter:%I> at <t:%E>",
                     b->label, iter, t);
        b->event_iter = 0;
        return qel_block_solver_status_event_non_converge;
    }
    // The first step reports success with the flag still 1, so at least one more update is needed
    // before the values can count as settled.
    if (iter == 0) {
        b->event_iter = 1;
        return qel_block_solver_status_success;
    }
    // Has to come before the cycle test: in a block with switches alone, a settled state equals
    // the previous slot and would be taken for a cycle.
    if (!pre_changed && values_equal(b->sw_old[pre], b->sw_old[post], b->n_sw) &&
        values_equal(b->nr_old[pre], b->nr_old[post], b->n_nr) &&
        discrete_reals_equal(b->dr_old[pre], b->dr_old[post], b->discrete_nominals, b->n_dr)) {
        *non_reals_changed_flag = 0;
        b->event_iter++;
        return qel_block_solver_status_success;
    }
    if (cycle_detected(b, iter)) {
        qel_log_node(log, logInfo, "Info",
                     "Detected infinite loop in fixed point iteration in <block:%s, iter:%I> at "
                     "<t:%E>",
                     b->label, iter, t);
        // Resetting the counter makes the next call start a new iteration with slot 0.
        b->event_iter = 0;
        return qel_block_solver_status_inf_event_loop;
    }
    b->event_iter++;
    return qel_block_solver_status_success;
}

/* ---- the change check ---- */

int qel_block_check_discrete_variables_change(void* data, double* x) {
    qel_block_residual_t* b = (qel_block_residual_t*)data;
    int slot = b->event_iter;
    qel_block_residual(b, b->work_ivs, b->res, QEL_BLOCK_MODE_INITIALIZE);
    qel_block_get_sw_nr_dr(b, b->work_switches, b->work_non_reals, b->work_discrete_reals,
                           b->work_strings);

    qel_block_residual(b, x, b->res, QEL_BLOCK_MODE_WRITE_BACK);
    qel_block_residual(b, b->x, b->res, QEL_BLOCK_MODE_RESIDUAL | QEL_BLOCK_MODE_DISCRETE);
    // The trial values must be read before the restore below wipes them from the model.
    read_slot(b, slot);

    qel_block_residual(b, b->work_ivs, b->res, QEL_BLOCK_MODE_WRITE_BACK);
    qel_block_set_sw_nr_dr(b, b->work_switches, b->work_non_reals, b->work_discrete_reals,
                           b->work_strings);

    // From here the slot holds the trial values and the work arrays the original ones. Changed
    // strings are counted with the non-reals.
    int s = !values_equal(b->sw_old[slot], b->work_switches, b->n_sw);
    int nr = !values_equal(b->nr_old[slot], b->work_non_reals, b->n_nr) ||
             !strings_equal(b->str_old[slot], b->work_strings, b->n_str);
    int d = !discrete_reals_equal(b->dr_old[slot], b->work_discrete_reals, b->discrete_nominals,
                                  b->n_dr);
    // Goes from the triple through the pairs to the single kinds, since a single test would also
    // hold for a combination. With switches and discrete reals changed, the first two tests fail
    // and the third returns the pair.
    if (s && nr && d) return QEL_BLOCK_CHANGE_S_N_D;
    if (s && nr) return QEL_BLOCK_CHANGE_S_N;
    if (s && d) return QEL_BLOCK_CHANGE_S_D;
    if (nr && d) return QEL_BLOCK_CHANGE_N_D;
    if (s) return QEL_BLOCK_CHANGE_S;
    if (nr) return QEL_BLOCK_CHANGE_N;
    if (d) return QEL_BLOCK_CHANGE_D;
    return QEL_BLOCK_NO_DISCRETE_CHANGE;
}

/* ---- logging ---- */

int qel_block_log_discrete_variables(void* data, qel_log_node_t node) {
    qel_block_residual_t* b = (qel_block_residual_t*)data;
    qel_log_t* log = b->qel->log;
    int slot = b->event_iter;
    // Refreshes the slot from the model, so the log shows the present values and not those of an
    // earlier step.
    read_slot(b, slot);
    qel_log_reals(log, node, logInfo, "active switches", b->sw_old[slot], b->n_sw);
    qel_log_reals(log, node, logInfo, "non-reals", b->nr_old[slot], b->n_nr);
    qel_log_ints(log, node, logInfo, "valuereference of non-reals", b->nr_vref, b->n_nr);
    qel_log_reals(log, node, logInfo, "discrete-reals", b->dr_old[slot], b->n_dr);
    qel_log_ints(log, node, logInfo, "valuereference of discrete-reals", b->dr_vref, b->n_dr);
    qel_log_strings(log, node, logInfo, "strings", b->str_old[slot], b->n_str);
    qel_log_ints(log, node, logInfo, "valuereference of strings", b->str_vref, b->n_str);
    return 0;
}
