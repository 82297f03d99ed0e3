/*
 * Lets data-driven test blocks stand behind the runtime's plain C callbacks. Registration stores
 * the block's address in a slot table and passes the functions instantiated for that slot, which
 * look the block up again and forward to evaluate or evaluate_dir_der. These answer the solver's
 * requests from the block's fields and record calls and trial points for the tests to inspect. The
 * table owns nothing and is shared by the whole process, so a block must outlive its solves, and
 * reusing a slot redirects the earlier callbacks.
 */
#include "nonlinear_block.h"

#include "qel_try.h"

namespace qel_test {

namespace {

NonlinearBlock* g_nonlinear[kSlots];

// With an empty answer out keeps what the solver put there. The answer must not be longer than the
// block's n.
void copy_answer(const std::vector<double>& answer, double* out) {
    for (size_t i = 0; i < answer.size(); i++) out[i] = answer[i];
}

/* Kept apart so that the frame a throw leaves holds nothing to destroy. */
int fail(const NonlinearBlock& b) {
    if (b.throw_outside) qel_throw();
    return b.fail_code;
}

int evaluate(NonlinearBlock& b, qel_t* qel, double* x, double* residual, int mode) {
    // Counted before anything can fail, so rejected evaluations are included.
    b.calls[mode]++;
    double* z = *qel->z;
    switch (mode) {
        case QEL_BLOCK_MODE_INITIALIZE:
            for (int i = 0; i < b.n; i++) x[i] = z[kIv + i];
            break;
        case QEL_BLOCK_MODE_RESIDUAL:
            // z and residual_points take the point before the region check, so after a failure
            // both still show the rejected point.
            for (int i = 0; i < b.n; i++) z[kIv + i] = x[i];
            b.residual_points.push_back(x[0]);
            if (b.evaluable != nullptr && !b.evaluable(x)) return fail(b);
            b.residual(x, residual);
            break;
        case QEL_BLOCK_MODE_WRITE_BACK:
            for (int i = 0; i < b.n; i++) z[kIv + i] = x[i];
            break;
        case QEL_BLOCK_MODE_MIN: copy_answer(b.min, x); break;
        case QEL_BLOCK_MODE_MAX: copy_answer(b.max, x); break;
        case QEL_BLOCK_MODE_NOMINAL: copy_answer(b.nominal, x); break;
        case QEL_BLOCK_MODE_START: copy_answer(b.start, x); break;
        case QEL_BLOCK_MODE_VALUE_REFERENCE:
            for (int i = 0; i < b.n; i++) x[i] = kIv + i;
            break;
        default: break;
    }
    return 0;
}

/* dRes = J dx at x, with the residual at x. */
int evaluate_dir_der(NonlinearBlock& b, qel_t* qel, double* x, double* dx, double* residual,
                     double* dres, int mode) {
    b.dir_der_calls++;
    int result = evaluate(b, qel, x, residual, mode);
    if (result != 0 || mode != QEL_BLOCK_MODE_RESIDUAL) return result;
    // Room for n up to 4.
    double J[16];
    b.jacobian(x, J);
    for (int i = 0; i < b.n; i++) {
        dres[i] = 0;
        // Column-major: for circle_line at (1, 0.5) J is {2, 1, 1, -1}, and dx = (1, 0) gives dres
        // = (2, 1).
        for (int j = 0; j < b.n; j++) dres[i] += J[j * b.n + i] * dx[j];
    }
    return 0;
}

template <int K>
int slot_function(qel_t* qel, double* x, double* residual, int mode) {
    return evaluate(*g_nonlinear[K], qel, x, residual, mode);
}

template <int K>
int slot_dir_der(qel_t* qel, double* x, double* dx, double* residual, double* dres, int mode) {
    return evaluate_dir_der(*g_nonlinear[K], qel, x, dx, residual, dres, mode);
}

const qel_block_residual_func_t functions[kSlots] = {slot_function<0>, slot_function<1>,
                                                     slot_function<2>, slot_function<3>};
const qel_block_dir_der_func_t dir_ders[kSlots] = {slot_dir_der<0>, slot_dir_der<1>,
                                                   slot_dir_der<2>, slot_dir_der<3>};

}  // namespace

int add_nonlinear(BlockInstance& instance, int slot, NonlinearBlock* block, const char* label,
                  qel_block_solver_kind_t kind) {
    // Stored first, so that a callback made during registration already finds its block.
    g_nonlinear[slot] = block;
    return qel_dae_add_equation_block(instance.qel(), functions[slot],
                                      block->jacobian != nullptr ? dir_ders[slot] : nullptr,
                                      nullptr, nullptr, block->n, 0, 0, 0, 0, 0, 0, 0, 0,
                                      QEL_CONTINUOUS_VARIABILITY, 0, kind, slot, label, -1);
}

bool logged(const BlockInstance& instance, const std::string& type, const std::string& fragment) {
    return instance.has(type) && instance.text().find(fragment) != std::string::npos;
}

std::vector<double> iteration_variables(BlockInstance& instance, int n) {
    return std::vector<double>(instance.z() + kIv, instance.z() + kIv + n);
}

}  // namespace qel_test
