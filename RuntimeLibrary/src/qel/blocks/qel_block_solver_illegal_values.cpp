/* Checks for not-a-number, infinite and too large values among iteration
 * variables, residuals and other inputs and outputs, and their reports. */
#include <math.h>
#include <stdio.h>

#include "qel_block_solver.h"

// One code is stored per entry in error_indicator, and the log functions pick out the entries of
// one kind by comparing with it.
enum {
    ILLEGAL_NONE = 0,
    ILLEGAL_NAN = 1,
    ILLEGAL_INF = 2,
    ILLEGAL_TOO_LARGE = 3
};

/* Beyond this multiple of its nominal a value is taken as a runaway. */
static const double too_large_factor = 1e30;

// Gives each entry exactly one code, overwriting those of an earlier check, and sets a flag for
// each kind found. Returns -1 if at least one entry is illegal, otherwise 0, also for n = 0. The
// nominals should be positive: one of 2 allows magnitudes up to 2e30, while one of 0 makes every
// nonzero value too large.
int qel_check_illegal_values(int* error_indicator, qel_real_t* nominal, qel_real_t* inputs, int n,
                             int* nans_present, int* infs_present, int* lim_vals_present) {
    int illegal = 0;
    *nans_present = 0;
    *infs_present = 0;
    *lim_vals_present = 0;
    for (int i = 0; i < n; i++) {
        double v = inputs[i];
        int code = ILLEGAL_NONE;
        // NaN has to be tested first, because NaN minus itself is NaN and would pass the test for
        // infinity below.
        if (isnan(v)) {
            code = ILLEGAL_NAN;
            *nans_present = 1;
        } else if (v - v != 0) {
            // A finite value minus itself is 0, whereas infinity minus infinity is NaN, which
            // compares unequal to 0.
            code = ILLEGAL_INF;
            *infs_present = 1;
        } else if (v > too_large_factor * nominal[i] || v < -too_large_factor * nominal[i]) {
            code = ILLEGAL_TOO_LARGE;
            *lim_vals_present = 1;
        }
        error_indicator[i] = code;
        illegal |= code != ILLEGAL_NONE;
    }
    return illegal ? -1 : 0;
}

/* One vector of the entries with the given code: value references of real
 * iteration variables, or plain indices. */
static void log_input_entries(qel_log_t* log, qel_log_node_t node, const char* name,
                              const int* error_indicator, int n, int code, int is_iter_var_flag,
                              const int* value_references) {
    qel_log_node_t vector = qel_log_enter_vector_(log, node, logWarning, name);
    for (int i = 0; i < n; i++) {
        if (error_indicator[i] != code) continue;
        // value_references is read only for iteration variables, so other callers need not supply
        // one.
        if (is_iter_var_flag) {
            qel_log_vref_(log, 'r', value_references[i]);
        } else {
            qel_log_int_(log, i);
        }
    }
    qel_log_leave(log, vector);
}

// Reports what qel_check_illegal_values found, using its codes and flags; without a flag nothing
// is logged. A single input gets one short message, several get a node with one vector per kind of
// illegal value.
void qel_log_illegal_input(qel_log_t* log, int* error_indicator, int n, int nans_present,
                           int infs_present, int lim_vals_present, qel_real_t* inputs,
                           const char* label, int is_iter_var_flag, int* value_references,
                           int log_level, const char* label_type) {
    if (!nans_present && !infs_present && !lim_vals_present) {
        return;
    }
    const char* type = is_iter_var_flag ? "IllegalIterationVariableInput" : "IllegalVariableInput";
    char fmt[256];
    if (n == 1) {
        // The text is formatted in two passes. The first fills in label_type and turns %%s into
        // %s, so "block" gives "Not a number as input to <block: %s>"; the log call then fills in
        // the label.
        const char* tmpl = "Not a number as input to <%s: %%s>";
        // Later tests replace the template. With flags from a check of one value only one of them
        // can be set, so the order does not matter.
        if (infs_present) tmpl = "INF as input to <%s: %%s>";
        if (lim_vals_present) tmpl = "Absolute value of input too big in <%s: %%s>";
        snprintf(fmt, sizeof fmt, tmpl, label_type);
        qel_log_node(log, logWarning, type, fmt, label);
        return;
    }
    snprintf(fmt, sizeof fmt, "The iteration variable input is illegal in <%s: %%s>", label_type);
    qel_log_node_t node = qel_log_enter_fmt(log, logWarning, type, fmt, label);
    if (nans_present) {
        log_input_entries(log, node,
                          is_iter_var_flag ? "NaNIterationVariableIndices" : "NaNVariableIndices",
                          error_indicator, n, ILLEGAL_NAN, is_iter_var_flag, value_references);
    }
    if (infs_present) {
        log_input_entries(log, node,
                          is_iter_var_flag ? "INFIterationVariableIndices" : "INFVariableIndices",
                          error_indicator, n, ILLEGAL_INF, is_iter_var_flag, value_references);
    }
    if (lim_vals_present) {
        log_input_entries(log, node, "LimitingValueIndices", error_indicator, n,
                          ILLEGAL_TOO_LARGE, is_iter_var_flag, value_references);
    }
    // From this level on the whole input vector is written, legal entries included, so that the
    // listed entries can be seen in context.
    if (log_level >= 3) {
        qel_log_reals(log, node, logWarning, is_iter_var_flag ? "illegal_ivs" : "inputs", inputs, n);
    }
    qel_log_leave(log, node);
}

// Unlike the input entries, these are always written as plain indices, since a residual is
// identified by its row. Residuals go into an index vector of kind 'R', other outputs into an
// ordinary one.
static void log_output_entries(qel_log_t* log, qel_log_node_t node, const char* name,
                               const int* error_indicator, int n, int code, int is_iter_var_flag) {
    qel_log_node_t vector = is_iter_var_flag
                                ? qel_log_enter_index_vector_(log, node, logWarning, name, 'R')
                                : qel_log_enter_vector_(log, node, logWarning, name);
    for (int i = 0; i < n; i++) {
        if (error_indicator[i] == code) qel_log_int_(log, i);
    }
    qel_log_leave(log, vector);
}

// The counterpart of qel_log_illegal_input for results. The codes and flags describe the outputs,
// while the inputs are passed along only to show at which point they arose, so the two lengths may
// differ.
void qel_log_illegal_output(qel_log_t* log, int* error_indicator, int n_outputs, int n_inputs,
                            qel_real_t* inputs, qel_real_t* outputs, int nans_present,
                            int infs_present, int lim_vals_present, const char* label,
                            int is_iter_var_flag, int log_level, const char* label_type) {
    if (!nans_present && !infs_present && !lim_vals_present) {
        return;
    }
    const char* type = is_iter_var_flag ? "IllegalResidualOutput" : "IllegalOutput";
    char fmt[256];
    // With one input and one output the message itself can hold the values. Each flag that is set
    // gets its own message here, while the input report writes just one.
    if (n_outputs == 1 && n_inputs == 1) {
        if (nans_present) {
            snprintf(fmt, sizeof fmt, "Not a number as output from <%s: %%s> with <input: %%g>",
                     label_type);
            qel_log_node(log, logWarning, type, fmt, label, inputs[0]);
        }
        if (infs_present) {
            snprintf(fmt, sizeof fmt, "INF as output from <%s: %%s> with <input: %%g>",
                     label_type);
            qel_log_node(log, logWarning, type, fmt, label, inputs[0]);
        }
        if (lim_vals_present) {
            snprintf(fmt, sizeof fmt,
                     "Absolute value of <output: %%g> too big in <%s: %%s> with <input: %%g>",
                     label_type);
            // The format names the output before the block, so the value comes before the label in
            // the arguments, unlike in the two messages above.
            qel_log_node(log, logWarning, type, fmt, outputs[0], label, inputs[0]);
        }
        return;
    }
    snprintf(fmt, sizeof fmt, "The output is illegal in <%s: %%s>", label_type);
    qel_log_node_t node = qel_log_enter_fmt(log, logWarning, type, fmt, label);
    if (nans_present) {
        log_output_entries(log, node, is_iter_var_flag ? "NaNResidualIndices" : "NaNOutputIndices",
                           error_indicator, n_outputs, ILLEGAL_NAN, is_iter_var_flag);
    }
    if (infs_present) {
        log_output_entries(log, node, is_iter_var_flag ? "INFResidualIndices" : "INFOutputIndices",
                           error_indicator, n_outputs, ILLEGAL_INF, is_iter_var_flag);
    }
    if (lim_vals_present) {
        log_output_entries(log, node,
                           is_iter_var_flag ? "LimitingValueIndices" : "LimitingValueIndicess",
                           error_indicator, n_outputs, ILLEGAL_TOO_LARGE, is_iter_var_flag);
    }
    // Inputs and outputs are both written in full, each with its own length.
    if (log_level >= 3) {
        qel_log_reals(log, node, logWarning, is_iter_var_flag ? "illegal_ivs" : "inputs", inputs,
                      n_inputs);
        qel_log_reals(log, node, logWarning, is_iter_var_flag ? "illegal_residuals" : "outputs",
                      outputs, n_outputs);
    }
    qel_log_leave(log, node);
}

// Checks N residuals against their heuristic nominals and logs illegal ones with the iterate ivs
// of bs->n entries. Returns 1 for illegal values, whereas the check of the iteration variables
// returns -1, so callers should test for nonzero.
int qel_check_and_log_illegal_residual_output(qel_block_solver_t* bs, double* f, double* ivs,
                                              double* residual_heuristic_nominal, int N) {
    int nans, infs, lims;
    if (qel_check_illegal_values(bs->residual_error_indicator, residual_heuristic_nominal, f, N,
                                 &nans, &infs, &lims) == 0) {
        return 0;
    }
    qel_log_illegal_output(bs->log, bs->residual_error_indicator, N, bs->n, ivs, f, nans, infs,
                           lims, bs->label, 1, qel_block_solver_log_level(bs), "block");
    return 1;
}

// Checks the iteration variables against bs->nominal before they are used. It shares
// residual_error_indicator with the residual check, so that array must hold N entries here too,
// and its codes are valid only until the next check; the report therefore follows at once.
int qel_check_and_log_illegal_iv_input(qel_block_solver_t* bs, double* ivs, int N) {
    int nans, infs, lims;
    if (qel_check_illegal_values(bs->residual_error_indicator, bs->nominal, ivs, N, &nans, &infs,
                                 &lims) == 0) {
        return 0;
    }
    qel_log_illegal_input(bs->log, bs->residual_error_indicator, N, nans, infs, lims, ivs,
                          bs->label, 1, bs->value_references, qel_block_solver_log_level(bs),
                          "block");
    return -1;
}
