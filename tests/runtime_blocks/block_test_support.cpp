/*
 * Supplies the block tests with affine blocks described by data and with an instance to run them
 * in. BlockInstance::add puts a TestBlock into the global g_blocks and registers the function of
 * that slot; when the solver calls it, evaluate counts the call, fails if told to, and otherwise
 * answers from the block's data and the instance's vector. The table is global and is cleared by
 * constructor and destructor, so one BlockInstance can live at a time. A TestBlock must outlive
 * its solves; its data may change between them, but its counts are fixed in add.
 */
#include "block_test_support.h"

#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "qel_try.h"

namespace qel_test {

TestBlock* g_blocks[kSlots];

namespace {

// An empty answer writes nothing, so the solver's own default stays in place, as for a model that
// gives no value.
void copy_answer(const std::vector<double>& answer, double* out) {
    for (size_t i = 0; i < answer.size(); i++) out[i] = answer[i];
}

void write_residuals(const TestBlock& b, const double* z, double* residual) {
    // The index is tested first because -1 stands for no switch.
    int on = b.sw >= 0 && z[b.sw] != 0;
    for (int i = 0; i < b.n; i++) {
        double r = 0;
        // Column-major, so row i and column j are found at j * n + i.
        for (int j = 0; j < b.n; j++) r += b.A[j * b.n + i] * z[b.iv + j];
        r -= b.b[i];
        if (on && !b.b_sw.empty()) r -= b.b_sw[i];
        residual[i] = r;
    }
}

// The order matters: the mirror copies the switch after it was updated. A block with a mirror must
// also have a switch, since its index is used unchecked here.
void update_discrete(const TestBlock& b, double* z) {
    if (b.sw >= 0) z[b.sw] = z[b.iv + b.sw_var] > b.sw_threshold ? 1 : 0;
    // Moves from the integer to its pre value, for example 44 - 44 + 64 = 64. Counting from the
    // pre value makes repeated updates give the same result until that value moves on.
    if (b.counter >= 0) z[b.counter] = z[b.counter - kIntegerD + kPreIntegerD] + 1;
    if (b.mirror >= 0) z[b.mirror] = z[b.sw];
    if (b.dr >= 0) z[b.dr] = z[b.dr] * b.dr_factor;
}

void burn(double seconds) {
    // Spins instead of sleeping, because clock measures processor time, which a sleeping process
    // does not use.
    clock_t start = clock();
    while ((double)(clock() - start) / CLOCKS_PER_SEC < seconds) {
    }
}

/* Kept apart so that the frame a throw leaves holds nothing to destroy. */
int fail(const TestBlock& b) {
    if (b.throw_on_failure) qel_throw();
    return -1;
}

int evaluate(TestBlock& b, qel_t* qel, double* x, double* residual, int mode) {
    // Counted before the failure check, so failed calls show up in the counters as well.
    b.calls[mode]++;
    if (b.failing_modes.count(mode)) return fail(b);
    double* z = *qel->z;
    switch (mode) {
        case QEL_BLOCK_MODE_INITIALIZE:
            for (int i = 0; i < b.n; i++) x[i] = z[b.iv + i];
            break;
        case QEL_BLOCK_MODE_RESIDUAL:
            burn(b.burn_seconds);
            // The trial values go into the vector first, because write_residuals reads them from
            // there.
            for (int i = 0; i < b.n; i++) z[b.iv + i] = x[i];
            write_residuals(b, z, residual);
            break;
        case QEL_BLOCK_MODE_WRITE_BACK:
            for (int i = 0; i < b.n; i++) z[b.iv + i] = x[i];
            break;
        case QEL_BLOCK_MODE_RESIDUAL | QEL_BLOCK_MODE_DISCRETE:
            // Works on the values already in the vector and leaves x alone. Updating first lets
            // the residuals see the new switch.
            update_discrete(b, z);
            write_residuals(b, z, residual);
            break;
        case QEL_BLOCK_MODE_JACOBIAN:
            // The sign is reversed: the solver receives the negative derivative of the residuals.
            for (int k = 0; k < b.n * b.n; k++) residual[k] = -b.A[k];
            break;
        case QEL_BLOCK_MODE_MIN: copy_answer(b.min, x); break;
        case QEL_BLOCK_MODE_MAX: copy_answer(b.max, x); break;
        case QEL_BLOCK_MODE_NOMINAL: copy_answer(b.nominal, x); break;
        case QEL_BLOCK_MODE_START: copy_answer(b.start, x); break;
        case QEL_BLOCK_MODE_START_SET: copy_answer(b.start_set, x); break;
        case QEL_BLOCK_MODE_EQUATION_NOMINAL: copy_answer(b.equation_nominal, residual); break;
        case QEL_BLOCK_MODE_EQUATION_NOMINAL_AUTO: copy_answer(b.heuristic_nominal, residual); break;
        case QEL_BLOCK_MODE_VALUE_REFERENCE:
            for (int i = 0; i < b.n; i++) x[i] = b.iv + i;
            break;
        case QEL_BLOCK_MODE_SOLVED_NON_REAL_VALUE_REFERENCE: {
            // Packs the references without gaps, whichever of the two variables is present, to
            // match the count made in add.
            int k = 0;
            if (b.counter >= 0) x[k++] = integer_vref(b.counter);
            if (b.mirror >= 0) x[k++] = integer_vref(b.mirror);
            break;
        }
        case QEL_BLOCK_MODE_SWITCH_INDEX:
            if (b.sw >= 0) x[0] = b.sw;
            break;
        case QEL_BLOCK_MODE_DISCRETE_REAL_VALUE_REFERENCE:
            if (b.dr >= 0) x[0] = b.dr;
            break;
        // Modes without an answer succeed and leave the output arrays as they were.
        default: break;
    }
    return 0;
}

// The callback signature has no room for user data, so the slot is compiled into a separate
// function for each table entry.
template <int K>
int slot_function(qel_t* qel, double* x, double* residual, int mode) {
    return evaluate(*g_blocks[K], qel, x, residual, mode);
}

}  // namespace

// The slot must lie below kSlots. Raising kSlots needs further entries here, or the added slots
// yield null.
qel_block_residual_func_t test_block_function(int slot) {
    static const qel_block_residual_func_t functions[kSlots] = {
        slot_function<0>, slot_function<1>, slot_function<2>, slot_function<3>};
    return functions[slot];
}

BlockInstance::BlockInstance(int log_level, int n_blocks) : bare_(log_level) {
    bare_.with_vector(kVectorSize);
    qel_t* q = bare_.qel();
    q->offs_t = kTime;
    q->offs_real_d = kRealD;
    q->offs_integer_d = kIntegerD;
    q->offs_boolean_d = kBooleanD;
    q->offs_sw = kSw;
    q->offs_pre_real_d = kPreRealD;
    q->offs_pre_integer_d = kPreIntegerD;
    q->offs_pre_boolean_d = kPreBooleanD;
    q->n_dae_blocks = n_blocks;
    // Zeroed, so that an unregistered entry is a null pointer.
    q->dae_block_residuals =
        static_cast<qel_block_residual_t**>(calloc(n_blocks, sizeof(qel_block_residual_t*)));
    for (TestBlock*& b : g_blocks) b = nullptr;
}

BlockInstance::~BlockInstance() {
    qel_t* q = bare_.qel();
    // Runs before bare_ is destroyed, while the instance the blocks belong to still exists.
    for (int i = 0; i < q->n_dae_blocks; i++) qel_delete_block_residual(q->dae_block_residuals[i]);
    free(q->dae_block_residuals);
    for (TestBlock*& b : g_blocks) b = nullptr;
}

int BlockInstance::add(int slot, TestBlock* block, const char* label, int variability,
                       qel_block_solver_kind_t kind) {
    // Stored before registration, so the slot function already finds its block if it is called
    // from there.
    g_blocks[slot] = block;
    int n_nr = (block->counter >= 0) + (block->mirror >= 0);
    int n_sw = block->sw >= 0;
    int n_dr = block->dr >= 0;
    return qel_dae_add_equation_block(qel(), test_block_function(slot), nullptr, nullptr, nullptr,
                                      block->n, 0, n_dr, n_nr, 0, 0, 0, n_sw, 0, variability, 0,
                                      kind, slot, label, -1);
}

// Matches the beginning of a node name, so a longer name with the same start also counts; type and
// fragment must be on the same line.
bool BlockInstance::has(const std::string& type, const std::string& fragment) const {
    for (const LogLine& line : bare_.lines()) {
        if (line.text.find("<" + type) != std::string::npos &&
            line.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Stricter than has: the name must end after the type. Lines are counted, so two such nodes on one
// line count once.
int BlockInstance::count(const std::string& type) const {
    int k = 0;
    for (const LogLine& line : bare_.lines()) {
        if (line.text.find("<" + type + ">") != std::string::npos ||
            line.text.find("<" + type + " ") != std::string::npos) {
            k++;
        }
    }
    return k;
}

}  // namespace qel_test
