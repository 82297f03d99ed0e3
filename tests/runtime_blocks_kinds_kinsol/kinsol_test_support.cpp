/*
 * Runs nonlinear equation blocks whose residuals, derivatives and answers come from a data record,
 * so that a test can steer the Newton solver and count what it asks for. add_nonlinear stores the
 * record's pointer under its slot and registers the callbacks compiled for that slot; each
 * callback finds the record again through its slot number and passes it to evaluate, jacobian or
 * dir_der. The record is not copied, so it must outlive the solves that use it. The log readers
 * pick lines out of the instance's output by node type, and a wrapped calloc can make one chosen
 * allocation fail.
 */
#include "kinsol_test_support.h"

#include <stddef.h>

namespace {
/* The next calloc with exactly these arguments fails; 0 when none is armed. */
size_t g_failing_count = 0;
size_t g_failing_size = 0;
}  // namespace

/* The test executable is linked with --wrap=calloc: every calloc of the
 * runtime passes through here, and the armed one fails. */
extern "C" void* __real_calloc(size_t count, size_t size);
// Both arguments must match, and the count is cleared before null is returned, so one arming gives
// one failure. Armed with (3, 8), calloc(8, 3) passes, the first calloc(3, 8) fails and the next
// one passes.
extern "C" void* __wrap_calloc(size_t count, size_t size) {
    if (g_failing_count != 0 && count == g_failing_count && size == g_failing_size) {
        g_failing_count = 0;
        return nullptr;
    }
    return __real_calloc(count, size);
}

namespace qel_test {

// A new call replaces the pair armed before it; only one failure can be pending.
void fail_next_calloc(size_t count, size_t size) {
    g_failing_count = count;
    g_failing_size = size;
}

NonlinearBlock* g_nonlinear[kSlots];

namespace {

// An empty answer writes nothing and leaves the solver's own values in place; otherwise the vector
// should hold the block's n values.
void copy_answer(const std::vector<double>& answer, double* out) {
    for (size_t i = 0; i < answer.size(); i++) out[i] = answer[i];
}

int evaluate(NonlinearBlock& b, qel_t* qel, double* x, double* residual, int mode) {
    b.calls[mode]++;
    double* z = *qel->z;
    double* v = z + kIv;
    switch (mode) {
        case QEL_BLOCK_MODE_INITIALIZE:
            for (int i = 0; i < b.n; i++) x[i] = v[i];
            break;
        // The trial point is stored before it is judged, so a refused point stays in the test
        // vector while the residual array is left untouched.
        case QEL_BLOCK_MODE_RESIDUAL:
            for (int i = 0; i < b.n; i++) v[i] = x[i];
            if (b.evaluable != nullptr && !b.evaluable(v)) return -1;
            b.residual(v, b.p.data(), residual);
            break;
        // Here x is not copied: the residual is taken at the values the test vector already holds.
        case QEL_BLOCK_MODE_RESIDUAL | QEL_BLOCK_MODE_DISCRETE:
            b.residual(v, b.p.data(), residual);
            break;
        case QEL_BLOCK_MODE_WRITE_BACK:
            for (int i = 0; i < b.n; i++) v[i] = x[i];
            break;
        case QEL_BLOCK_MODE_MIN: copy_answer(b.min, x); break;
        case QEL_BLOCK_MODE_MAX: copy_answer(b.max, x); break;
        case QEL_BLOCK_MODE_NOMINAL: copy_answer(b.nominal, x); break;
        case QEL_BLOCK_MODE_START: copy_answer(b.start, x); break;
        case QEL_BLOCK_MODE_START_SET: copy_answer(b.start_set, x); break;
        case QEL_BLOCK_MODE_VALUE_REFERENCE:
            for (int i = 0; i < b.n; i++) x[i] = kIv + i;
            break;
        default: break;
    }
    return 0;
}

int jacobian(NonlinearBlock& b, double* x, double** columns, int mode) {
    int n = b.n;
    if (mode == QEL_BLOCK_JACOBIAN_DEPENDENCY) {
        b.dependency_requests++;
        // Without a pattern the columns stay as the caller passed them, though the request is
        // counted. Entry (row i, column j) lies at j * n + i: with n = 3, row 1 of column 2 is
        // element 7.
        for (int j = 0; j < n && !b.dependency.empty(); j++) {
            for (int i = 0; i < n; i++) columns[j][i] = b.dependency[(size_t)j * n + i];
        }
    } else if (mode == QEL_BLOCK_JACOBIAN_DENSE_VALUES) {
        b.dense_requests++;
        std::vector<double> J((size_t)n * n);
        b.derivative(x, b.p.data(), J.data());
        for (int j = 0; j < n; j++) {
            // The same error is added in dir_der, so both callbacks describe the same falsified
            // matrix.
            for (int i = 0; i < n; i++) columns[j][i] = J[(size_t)j * n + i] + b.jacobian_error;
        }
    }
    return 0;
}

/* Directional derivative of the residuals at x along dx. */
int dir_der(NonlinearBlock& b, double* x, double* dx, double* residual, double* dres, int mode) {
    int n = b.n;
    b.directional_requests++;
    std::vector<double> J((size_t)n * n);
    b.derivative(x, b.p.data(), J.data());
    // Row i of the matrix times dx. For n = 2, J = {1, 3, 2, 4}, dx = {1, 1} and no error, dres
    // becomes {3, 7}.
    for (int i = 0; i < n; i++) {
        dres[i] = 0;
        for (int j = 0; j < n; j++) dres[i] += (J[(size_t)j * n + i] + b.jacobian_error) * dx[j];
    }
    return 0;
}

template <int K>
int slot_function(qel_t* qel, double* x, double* residual, int mode) {
    return evaluate(*g_nonlinear[K], qel, x, residual, mode);
}

template <int K>
int slot_jacobian(qel_t*, double* x, double** jac, int mode) {
    return jacobian(*g_nonlinear[K], x, jac, mode);
}

template <int K>
int slot_dir_der(qel_t*, double* x, double* dx, double* residual, double* dres, int mode) {
    return dir_der(*g_nonlinear[K], x, dx, residual, dres, mode);
}

// The tables need one instantiation for each slot; a larger kSlots would leave null entries at
// their ends.
const qel_block_residual_func_t functions[kSlots] = {slot_function<0>, slot_function<1>,
                                                     slot_function<2>, slot_function<3>};
const qel_block_jacobian_func_t jacobians[kSlots] = {slot_jacobian<0>, slot_jacobian<1>,
                                                     slot_jacobian<2>, slot_jacobian<3>};
const qel_block_dir_der_func_t dir_ders[kSlots] = {slot_dir_der<0>, slot_dir_der<1>,
                                                   slot_dir_der<2>, slot_dir_der<3>};

/* The text of the "message" value of a progress line. */
std::string message_of(const std::string& line) {
    const std::string key = "<value name=\"message\">\"";
    size_t at = line.find(key);
    if (at == std::string::npos) return "";
    size_t begin = at + key.size();
    size_t end = line.find("\"</value>", begin);
    // If the closing tag is absent, end is npos and substr takes the rest of the line.
    return line.substr(begin, end - begin);
}

}  // namespace

int add_nonlinear(BlockInstance& instance, int slot, NonlinearBlock* block, const char* label,
                  int callbacks) {
    g_nonlinear[slot] = block;
    return qel_dae_add_equation_block(
        instance.qel(), functions[slot], (callbacks & kWithDirectionalDerivative) ? dir_ders[slot] : nullptr,
        (callbacks & kWithJacobian) ? jacobians[slot] : nullptr, nullptr, block->n, 0, 0, 0, 0, 0, 0,
        0, 0, QEL_CONTINUOUS_VARIABILITY, 0, QEL_KINSOL_SOLVER, slot, label, -1);
}

std::vector<std::string> lines_with(const BlockInstance& instance, const std::string& type) {
    std::vector<std::string> found;
    const std::string text = instance.text();
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end - start);
        // The space or '>' after the name keeps a longer node name with the same beginning from
        // matching.
        if (line.find("<" + type + " ") != std::string::npos ||
            line.find("<" + type + ">") != std::string::npos) {
            found.push_back(line);
        }
        start = end + 1;
    }
    return found;
}

int category_of(BlockInstance& instance, const std::string& type) {
    for (const LogLine& line : instance.bare().lines()) {
        if (line.text.find("<" + type + " ") != std::string::npos ||
            line.text.find("<" + type + ">") != std::string::npos) {
            return line.category;
        }
    }
    return -1;
}

std::vector<std::string> progress_messages(const BlockInstance& instance) {
    std::vector<std::string> messages;
    for (const std::string& line : lines_with(instance, "Progress")) {
        // A line without a message still adds an empty string, so the result keeps one entry for
        // each line that is no header.
        if (line.find("isheader") == std::string::npos) messages.push_back(message_of(line));
    }
    return messages;
}

}  // namespace qel_test
