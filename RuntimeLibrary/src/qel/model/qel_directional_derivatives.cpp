/* Directional derivatives. The FMI request does no arithmetic: it seeds
 * the directional-derivative vector, lets the model propagate the seeds
 * and reads the result. The finite-difference service perturbs one input
 * at a time within its bounds. */
#include "qel_directional_derivatives.h"

#include <math.h>
#include <stdlib.h>

#include "qel_block_solver.h"
#include "qel_model_evaluation.h"

namespace {

/* 2 to the power -26: about the square root of the double precision. */
const double kRelativeIncrement = 1.4901161193847656e-08;
const char kLabelType[] = "function_finite_dir_der";

int log_level(qel_t* qel) { return qel->qel_callbacks.log_options.log_level; }

/* Logs the failure of one step of the finite difference and hands its
 * result back. */
int fail(qel_t* qel, const char* fmt, const char* label, int result) {
    // The label is the only argument after fmt, so fmt needs exactly one %s and no other
    // conversion. Handing result back lets a caller log and return in one statement without losing
    // the code.
    qel_log_node(qel->log, logError, "DirectionalDerivative", fmt, label);
    return result;
}

// The bounds are inclusive: with limits 0 and 1 the value 1 is within. Written as negated
// comparisons, the test also passes when a limit is not a number, so such a limit does not
// restrict the step.
bool within(double x, double lower, double upper) { return !(x > upper) && !(x < lower); }

// An empty list passes even with a null pointer. Otherwise the scan stops at the first reference
// whose index reaches n_v and logs that one. It has to run before the seeding, which uses the
// indices without a further test.
bool references_valid(qel_t* qel, const qel_value_reference refs[], size_t n, const char* name) {
    if (n > 0 && refs == NULL) {
        qel_log_node(qel->log, logError, "Error", "Argument <argument:%s> must not be null", name);
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        if (qel_get_index_from_value_ref(refs[i]) >= qel->n_v) {
            qel_log_node(qel->log, logError, "Error",
                         "Invalid value reference <%s: %u> for a directional derivative", name,
                         (unsigned)refs[i]);
            return false;
        }
    }
    return true;
}

void leave_if(qel_t* qel, bool entered, qel_log_node_t node) {
    if (entered) qel_log_leave(qel->log, node);
}

}  // namespace

// The argument checks come first, so a refused request returns -1 before the
// directional-derivative vector is touched. After them there is a single exit: a failing model
// callback is logged, but the vector pointer is still put back and the log node closed. dvUnknown
// is written in that case too, so callers must look at the result before using it.
int qel_get_directional_derivative(qel_t* qel, const qel_value_reference vUnknown_ref[],
                                   size_t nUnknown, const qel_value_reference vKnown_ref[],
                                   size_t nKnown, const double dvKnown[], double dvUnknown[]) {
    if (qel->model == NULL || qel->model->ode_derivatives_dir_der == NULL) {
        qel_log_node(qel->log, logError, "DirectionalDerivativesUnavailable",
                     "The model provides no directional derivatives "
                     "(its description says providesDirectionalDerivative=false).");
        return -1;
    }
    if (!references_valid(qel, vKnown_ref, nKnown, "vKnown_ref") ||
        !references_valid(qel, vUnknown_ref, nUnknown, "vUnknown_ref")) {
        return -1;
    }
    if ((nKnown > 0 && dvKnown == NULL) || (nUnknown > 0 && dvUnknown == NULL)) {
        qel_log_node(qel->log, logError, "Error", "Arguments dvKnown and dvUnknown must not be null");
        return -1;
    }
    double* const previous = *qel->dz;
    const double t = *qel_get_t(qel);
    const bool detail = log_level(qel) > 4;
    qel_log_node_t node = qel_log_get_current_node(qel->log);
    if (detail) {
        node = qel_log_enter_fmt(qel->log, logInfo, "GetDirectionalDerivatives",
                                 "Call to get directional derivatives at <t:%g>.", t);
        if (log_level(qel) > 5) {
            qel_log_vrefs(qel->log, node, logInfo, "known", 'r', (const int*)vKnown_ref, (int)nKnown);
            qel_log_vrefs(qel->log, node, logInfo, "unknown", 'r', (const int*)vUnknown_ref,
                          (int)nUnknown);
            qel_log_reals(qel->log, node, logInfo, "direction", dvKnown, (int)nKnown);
        }
    }
    double* buffer = qel->dz_active_variables_buf[qel->dz_active_index];
    *qel->dz = buffer;
    qel->dz_active_variables[0] = buffer;
    // Clear the whole vector first, since a value left by an earlier request would count as an
    // additional seed. For knowns at indices 3 and 5 with directions 1 and 0.5, the callback
    // starts from zeros except for 1 at index 3 and 0.5 at index 5.
    for (int i = 0; i < qel->n_v; ++i) buffer[i] = 0.0;
    for (size_t i = 0; i < nKnown; ++i) {
        // A reference listed twice is assigned, not summed: the later direction replaces the
        // earlier one.
        buffer[qel_get_index_from_value_ref(vKnown_ref[i])] = dvKnown[i];
    }
    const int result = qel_ode_derivatives_dir_der(qel);
    if (result != 0) {
        qel_log_node(qel->log, logError, "Error",
                     "Evaluating the directional derivatives failed at <t:%g>.", t);
    }
    for (size_t i = 0; i < nUnknown; ++i) {
        dvUnknown[i] = buffer[qel_get_index_from_value_ref(vUnknown_ref[i])];
    }
    *qel->dz = previous;
    if (log_level(qel) >= 6) {
        qel_log_reals(qel->log, node, logInfo, "derivative", dvUnknown, (int)nUnknown);
    }
    leave_if(qel, detail, node);
    return result;
}

// The caller owns the result and releases it with qel_free_directional_derivative_callbacks. The
// callbacks and the label are still null here, so they must be set, and input and d_input filled,
// before an evaluation.
qel_directional_derivative_callbacks_t* qel_create_directional_derivative_callbacks(size_t n_input,
                                                                                    size_t n_output) {
    qel_directional_derivative_callbacks_t* dd =
        (qel_directional_derivative_callbacks_t*)calloc(1, sizeof *dd);
    if (dd == NULL) {
        return NULL;
    }
    dd->n_input = n_input;
    dd->n_output = n_output;
    // At least one element is requested because calloc may return null for a size of 0, which the
    // check below would take for a lack of memory.
    dd->input = (double*)calloc(n_input > 0 ? n_input : 1, sizeof(double));
    dd->d_input = (double*)calloc(n_input > 0 ? n_input : 1, sizeof(double));
    dd->output = (double*)calloc(n_output > 0 ? n_output : 1, sizeof(double));
    dd->d_output = (double*)calloc(n_output > 0 ? n_output : 1, sizeof(double));
    if (dd->input == NULL || dd->d_input == NULL || dd->output == NULL || dd->d_output == NULL) {
        // The structure was zeroed, so arrays that could not be allocated are null, which free
        // accepts.
        qel_free_directional_derivative_callbacks(dd);
        return NULL;
    }
    return dd;
}

// Only pointers are stored. The label is not copied, so its text must outlive the object, and the
// release does not free it.
void qel_init_directional_derivative_callbacks(
    qel_directional_derivative_callbacks_t* dd, qel_directional_derivative_attributes_func_t F_max,
    qel_directional_derivative_attributes_func_t F_min,
    qel_directional_derivative_attributes_func_t F_input_nominal,
    qel_directional_derivative_attributes_func_t F_output_nominal,
    qel_directional_derivative_base_func_t F, const char* label) {
    dd->F_max = F_max;
    dd->F_min = F_min;
    dd->F_input_nominal = F_input_nominal;
    dd->F_output_nominal = F_output_nominal;
    dd->F = F;
    dd->label = label;
}

void qel_free_directional_derivative_callbacks(qel_directional_derivative_callbacks_t* dd) {
    if (dd == NULL) {
        return;
    }
    free(dd->input);
    free(dd->d_input);
    free(dd->output);
    free(dd->d_output);
    free(dd);
}

// Without retries, k inputs with a nonzero direction cost k + 2 evaluations: one at the point, one
// per input, and one at the point again. A failure inside the loop leaves d_output with the sum
// over the inputs handled so far.
int qel_evaluate_directional_derivative(qel_t* qel, qel_directional_derivative_callbacks_t* dd,
                                        void* args) {
    const int n_in = (int)dd->n_input;
    const int n_out = (int)dd->n_output;
    const char* label = dd->label;
    /* Scratch from the instance's work arrays: bounds and nominals of the
     * inputs, nominals of the outputs, the perturbed outputs. */
    double* work = qel_get_real_work_array(qel->real_work, 3 * n_in + 2 * n_out);
    int* indicator = qel_get_int_work_array(qel->int_work, n_in > n_out ? n_in : n_out);
    if (work == NULL || indicator == NULL) {
        return fail(qel, "Out of memory for the finite difference in <function_finite_dir_der: %s>.",
                    label, -1);
    }
    // The five parts lie back to back. With 2 inputs and 3 outputs the block has 12 doubles: upper
    // at 0, lower at 2, input_nominal at 4, output_nominal at 6 and perturbed at 9. They are read
    // again after calls of dd->F, which therefore must not overwrite this block.
    double* upper = work;
    double* lower = upper + n_in;
    double* input_nominal = lower + n_in;
    double* output_nominal = input_nominal + n_in;
    double* perturbed = output_nominal + n_out;

    int r = dd->F_max(args, upper);
    if (r != 0) {
        return fail(qel, "Could not retrieve max values for inputs in <function_finite_dir_der: %s>.",
                    label, r);
    }
    r = dd->F_min(args, lower);
    if (r != 0) {
        return fail(qel, "Could not retrieve min values for inputs in <function_finite_dir_der: %s>.",
                    label, r);
    }
    r = dd->F_input_nominal(args, input_nominal);
    if (r != 0) {
        return fail(qel,
                    "Could not retrieve nominal values for inputs in <function_finite_dir_der: %s>.",
                    label, r);
    }
    int nans, infs, lims;
    r = qel_check_illegal_values(indicator, input_nominal, dd->input, n_in, &nans, &infs, &lims);
    qel_log_illegal_input(qel->log, indicator, n_in, nans, infs, lims, dd->input, label, 0, NULL,
                          log_level(qel), kLabelType);
    if (r != 0) {
        return fail(qel,
                    "Cannot evaluate directional derivatives with illegal input in "
                    "<function_finite_dir_der: %s>.",
                    label, r);
    }
    // This value is the reference for each difference. Perturbed results go to their own array so
    // that it stays intact through the loop.
    r = dd->F(qel, args, dd->input, dd->output);
    if (r != 0) {
        return fail(qel,
                    "Could not evaluate callback function for inputs given in "
                    "<function_finite_dir_der: %s>",
                    label, r);
    }
    r = dd->F_output_nominal(args, output_nominal);
    if (r != 0) {
        return fail(qel,
                    "Could not retrieve nominal values for outputs in <function_finite_dir_der: %s>.",
                    label, r);
    }

    const bool detail = log_level(qel) > 4;
    qel_log_node_t node = qel_log_get_current_node(qel->log);
    if (detail) {
        node = qel_log_enter_fmt(qel->log, logInfo, "FiniteDifferenceFunction",
                                 "Finite difference invoked for <function_finite_dir_der: %s>",
                                 label);
        qel_log_reals(qel->log, node, logInfo, "d_input", dd->d_input, n_in);
        qel_log_reals(qel->log, node, logInfo, "input", dd->input, n_in);
        qel_log_reals(qel->log, node, logInfo, "output", dd->output, n_out);
        qel_log_reals(qel->log, node, logInfo, "max", upper, n_in);
        qel_log_reals(qel->log, node, logInfo, "min", lower, n_in);
        qel_log_reals(qel->log, node, logInfo, "nominal", input_nominal, n_in);
    }
    for (int i = 0; i < n_out; ++i) {
        dd->d_output[i] = 0.0;
        perturbed[i] = 0.0;
    }
    for (int j = 0; j < n_in; ++j) {
        /* A direction that is not a number is not 0 either. */
        if (dd->d_input[j] == 0.0) continue;
        const double h = dd->input[j];
        // The step is relative to the larger of the magnitude and the nominal value, so an input
        // at 0 with a positive nominal still gets a usable step. With nominal 1, an input of 0
        // moves by about 1.49e-8 and an input of -200 by about -2.98e-6, away from zero.
        const double m = fmax(fabs(h), input_nominal[j]);
        double inc = (h >= 0 ? 1.0 : -1.0) * m * kRelativeIncrement;
        /* Step away from a bound the perturbation would cross. */
        if (!within(h + inc, lower[j], upper[j])) inc = -inc;
        // Neither side has room, as when both bounds equal the value. The input has not been
        // changed yet, so nothing needs restoring.
        if (!within(h + inc, lower[j], upper[j])) {
            qel_log_node(qel->log, logError, "DirectionalDerivative",
                         "Cannot perturb <input: %d> with <value: %E> within <max: %E> and "
                         "<min: %E> in <function_finite_dir_der: %s>.",
                         j, h, upper[j], lower[j], label);
            leave_if(qel, detail, node);
            return -1;
        }
        dd->input[j] = h + inc;
        r = dd->F(qel, args, dd->input, perturbed);
        // Only a positive result is worth a second try, and only if the opposite point respects
        // the bounds. After a flip at a bound, the opposite point is the one already found
        // outside, so no retry follows.
        if (r > 0 && within(h - inc, lower[j], upper[j])) {
            qel_log_node(qel->log, logWarning, "DirectionalDerivative",
                         "Could not evaluate callback function in <function_finite_dir_der: %s>. "
                         "Trying other direction. ",
                         label);
            inc = -inc;
            dd->input[j] = h + inc;
            r = dd->F(qel, args, dd->input, perturbed);
        }
        // Restore before looking at the result, so that dd->input is the original point on the
        // failure paths too.
        dd->input[j] = h;
        if (r != 0) {
            leave_if(qel, detail, node);
            return fail(qel, "Could not evaluate callback in <function_finite_dir_der: %s>.", label,
                        r);
        }
        r = qel_check_illegal_values(indicator, output_nominal, perturbed, n_out, &nans, &infs,
                                     &lims);
        qel_log_illegal_output(qel->log, indicator, n_out, n_in, dd->input, perturbed, nans, infs,
                               lims, label, 0, log_level(qel), kLabelType);
        if (r != 0) {
            leave_if(qel, detail, node);
            return fail(qel, "Illegal output from <function_finite_dir_der: %s>.", label, r);
        }
        for (int i = 0; i < n_out; ++i) {
            // Adds partial derivative times direction; dividing by the signed step makes either
            // side work. For a product of two inputs at (2, 3) with direction (1, 0.5), the
            // quotients are about 3 and 2 and the sum is 3 * 1 + 2 * 0.5 = 4.
            dd->d_output[i] += (perturbed[i] - dd->output[i]) / inc * dd->d_input[j];
        }
    }
    if (detail) {
        qel_log_reals(qel->log, node, logInfo, "d_output", dd->d_output, n_out);
        qel_log_leave(qel->log, node);
    }
    // Evaluate once more at the restored point, so that anything the function keeps in the
    // instance belongs to that point and not to the last perturbed one. A failure here is returned
    // although d_output is complete.
    return dd->F(qel, args, dd->input, dd->output);
}
