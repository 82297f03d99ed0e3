/*
 * Puts a model into a known, ordinary state and records what its derivative pieces call. The
 * wrappers at the end stand in for compiled functions at link time: each one notes its call in a
 * static record, then forwards to the real function, except that the block solver can be replaced
 * by preset statuses. Tests call prepare first, change entries or solver settings, run a piece and
 * then read the records. The records are shared by the whole process, so prepare empties them
 * last.
 */
#include "summaries_support.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <initializer_list>
#include <set>

#include "Zolmar5_funcs.h"
#include "qel_try.h"

namespace piece_test {

Solves& solves() {
    static Solves s;
    return s;
}

std::vector<CompiledCall>& compiled_calls() {
    static std::vector<CompiledCall> calls;
    return calls;
}

// Names in call order, repeats included, since the record was last cleared.
std::vector<std::string> compiled_function_names() {
    std::vector<std::string> out;
    for (const CompiledCall& c : compiled_calls()) out.push_back(c.function);
    return out;
}

int count_compiled(const std::string& function) {
    int n = 0;
    for (const CompiledCall& c : compiled_calls()) n += c.function == function;
    return n;
}

std::vector<Assertion>& assertions() {
    static std::vector<Assertion> all;
    return all;
}

// Frees the old text, so the slot must hold null or a malloc'd string; strdup gives it its own
// copy, and text may be a temporary.
void set_string(zolmar5_test::Zolmar5Model& model, int k, const std::string& text) {
    free(model.qel()->z_t.strings.values[k]);
    model.qel()->z_t.strings.values[k] = strdup(text.c_str());
}

// Switches lie in the model vector from offs_sw on, k counting from 0; assigning through the
// reference changes the model itself.
double& switch_entry(zolmar5_test::Zolmar5Model& model, int k) { return model.at(model.qel()->offs_sw + k); }

namespace {

/* The monitors' discrete booleans: violated, armed and active. */
constexpr int kFirstMonitorBoolean = 37842, kLastMonitorBoolean = 37919;
// The only switches that prepare leaves at 1.
constexpr int kLossPowerSwitches[] = {47, 87, 115, 143, 171};

}  // namespace

// The order matters: parameters are evaluated before some are overridden, trial runs then find the
// inputs, and only afterwards are the positions, switches and records set, because the trial runs
// would disturb them.
void prepare(zolmar5_test::Zolmar5Model& model) {
    if (model.evaluate_parameters() != 0) abort();
    qel_t* qel = model.qel();
    /* Parameters that the initialization fixes: the steering shaft's end
     * orientation signs (aligned ends) and the pack capacity. */
    model.at(21462) = 1.0;
    model.at(21463) = 1.0;
    model.at(16487) = 720000.0;
    // Keeps solver settings of an earlier test, such as real solving, out of the trial runs below.
    solves() = Solves();
    /* A check that fails on an input not set yet ends the piece early:
     * collect the inputs until the pieces read no new one. */
    std::set<int> given;
    // Ends because each further pass needs an index not yet in given, and the accepted range is
    // finite.
    for (bool more = true; more;) {
        more = false;
        for (model_piece_t piece : {model_ode_derivatives_15, model_ode_derivatives_16}) {
            std::vector<zolmar5_trace::Event> events;
            model.run_traced(piece, &events);
            for (int i : zolmar5_test::inputs(events)) {
                // Entries below 21921, among them the parameters set above, and the switches keep
                // their values. insert comes last, so only accepted indices are remembered.
                if (i >= 21921 && i < qel->offs_sw && given.insert(i).second) {
                    // Repeatable nonzero values from 0.1 to 0.196 that differ between neighbours:
                    // entry 21921 gets 0.196, entry 21922 gets 0.1.
                    model.at(i) = 0.1 + 1e-3 * (i % 97);
                    more = true;
                }
            }
        }
    }
    /* The chassis over the road (its reference line runs along +x from the
     * origin, 8 m wide) and each wheel's contact point under its wheel. */
    model.at(22165) = 20.0;
    model.at(22166) = 0.5;
    model.at(22167) = 0.3;
    // The points lie 1.35 before or behind x = 20 and 0.75 to either side of y = 0.5, matching the
    // chassis position above.
    const double contact_points[4][2] = {{21.35, 1.25}, {21.35, -0.25}, {18.65, 1.25}, {18.65, -0.25}};
    for (int k = 0; k < 4; ++k) {
        // Entries of successive wheels are 712 apart, so the fourth wheel uses 31663 and 31664.
        model.at(29527 + 712 * k) = contact_points[k][0];
        model.at(29528 + 712 * k) = contact_points[k][1];
    }
    model.fill(kFirstMonitorBoolean, kLastMonitorBoolean, 0.0);
    for (int k = 0; k < qel->n_sw; ++k) switch_entry(model, k) = 0.0;
    // Must follow the loop that zeroes every switch.
    for (int k : kLossPowerSwitches) switch_entry(model, k) = 1.0;
    // A flag left set by a trial run could keep the test's own run from reporting the same
    // message.
    for (int k = 0; k < 92; ++k) qel->has_generated_assert_message[k] = 0;
    qel->atInitial = 0.0;
    qel->atEvent = 0.0;
    // The trial runs also went through the wrappers; without this second reset their solves would
    // precede those a test compares.
    solves() = Solves();
    compiled_calls().clear();
    assertions().clear();
    model.clear_log();
}

}  // namespace piece_test

/* ---- Link-time wrappers (C++ symbols, hence mangled names) ---- */

using piece_test::compiled_calls;
using piece_test::CompiledCall;

namespace {

// Call it before forwarding: the element values are copied here, so an output array shows what it
// held before the call.
void record(const char* function, std::initializer_list<const qel_array_t*> arrays,
            std::initializer_list<double> scalars) {
    CompiledCall call;
    call.function = function;
    for (const qel_array_t* a : arrays) {
        std::vector<int> dims;
        // A null size yields -1 for each dimension; a vector of three normally yields {3}.
        for (int k = 0; k < a->num_dims; ++k) dims.push_back(a->size != nullptr ? a->size[k] : -1);
        call.extents.push_back(dims);
        call.elements.push_back(a->num_elems);
        call.before.emplace_back(a->var, a->var + a->num_elems);
    }
    call.scalars = scalars;
    compiled_calls().push_back(call);
}

}  // namespace

// These must match the compiled signatures exactly: 17 is the length of qel_assert_failed, and
// PKci stands for const char* and int. Changing a parameter type changes the symbol.
#define ASSERT_FAILED _Z17qel_assert_failedPKci
#define SOLVE _Z24qel_solve_block_residualP20qel_block_residual_t
#define PRINT _Z43func_Modelica_Utilities_Streams_print_def73P5qel_tPKcS2_
#define UV2EX _Z50func_Tarmacor_Grounds_External_OpenCRG_uv2ex_def25P5qel_tPvdddP12_qel_array_t
#define UV2EZ _Z50func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24P5qel_tPvdddP12_qel_array_t
#define UV2XYZ _Z51func_Tarmacor_Grounds_External_OpenCRG_uv2xyz_def66P5qel_tPvdddP12_qel_array_t
#define ONTO_PLANE _Z62func_Quorvel_Mechanics_MultiBody_Frames_projectOntoPlane_def21P5qel_tP12_qel_array_tS2_S2_
#define ONTO_VECTOR _Z63func_Quorvel_Mechanics_MultiBody_Frames_projectOntoVector_def19P5qel_tP12_qel_array_tS2_S2_
#define ANGLES _Z66func_Modelica_Mechanics_MultiBody_Frames_axesRotationsAngles_def69P5qel_tP47Modelica_Mechanics_MultiBody_Frames_OrientationP12_qel_array_tdS4_
#define TORQUES _Z70func_Quorvel_Mechanics_MultiBody_Frames_transformTorquesLocation_def20P5qel_tP47Modelica_Mechanics_MultiBody_Frames_OrientationS2_P12_qel_array_tS4_S4_S4_S4_
#define DIFFERENCE_X _Z72func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_differenceX_def34P5qel_tP12_qel_array_tS2_
#define DIFFERENCE_Y _Z72func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_differenceY_def35P5qel_tP12_qel_array_tS2_
#define FROM_NXY _Z77func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22P5qel_tP12_qel_array_tS2_S2_
#define WEIGHTED_MEAN _Z80func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues1_def32P5qel_tP12_qel_array_tS2_S2_S2_

#define CAT(a, b) CAT_(a, b)
#define CAT_(a, b) a##b
// The names follow the linker's --wrap option: calls to a wrapped symbol reach __wrap_, and
// __real_ reaches the original. Pasting directly here would give __real_SOLVE, since operands of
// ## are not expanded.
#define REAL(f) CAT(__real_, f)
#define WRAP(f) CAT(__wrap_, f)

extern "C" {

// C linkage keeps these already mangled names from being mangled again.
void REAL(ASSERT_FAILED)(const char* msg, int level);
// Recorded first, so the entry exists even if the real function does not return.
void WRAP(ASSERT_FAILED)(const char* msg, int level) {
    piece_test::assertions().push_back({msg, level});
    REAL(ASSERT_FAILED)(msg, level);
}

int REAL(SOLVE)(qel_block_residual_t* block);
// The index is recorded in both modes. When stubbed, nothing is solved and the block's unknowns
// keep their values; with status {{24, 4}}, block 24 returns 4 and any other block 0.
int WRAP(SOLVE)(qel_block_residual_t* block) {
    piece_test::Solves& s = piece_test::solves();
    s.solved.push_back(block->index);
    if (!s.stubbed) return REAL(SOLVE)(block);
    auto found = s.status.find(block->index);
    return found == s.status.end() ? 0 : found->second;
}

void REAL(PRINT)(qel_t*, const char*, const char*);
void WRAP(PRINT)(qel_t* qel, const char* string, const char* file) {
    record("print", {}, {});
    REAL(PRINT)(qel, string, file);
}

void REAL(UV2EX)(qel_t*, void*, double, double, double, qel_array_t*);
// The scalars keep the order cp, u, v, which the road direction test compares; the crg handle is
// not recorded.
void WRAP(UV2EX)(qel_t* qel, void* crg, double cp, double u, double v, qel_array_t* out) {
    record("uv2ex", {out}, {cp, u, v});
    REAL(UV2EX)(qel, crg, cp, u, v, out);
}
void REAL(UV2EZ)(qel_t*, void*, double, double, double, qel_array_t*);
void WRAP(UV2EZ)(qel_t* qel, void* crg, double cp, double u, double v, qel_array_t* out) {
    record("uv2ez", {out}, {cp, u, v});
    REAL(UV2EZ)(qel, crg, cp, u, v, out);
}
void REAL(UV2XYZ)(qel_t*, void*, double, double, double, qel_array_t*);
void WRAP(UV2XYZ)(qel_t* qel, void* crg, double cp, double u, double v, qel_array_t* out) {
    record("uv2xyz", {out}, {cp, u, v});
    REAL(UV2XYZ)(qel, crg, cp, u, v, out);
}

void REAL(ONTO_PLANE)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*);
void WRAP(ONTO_PLANE)(qel_t* qel, qel_array_t* v, qel_array_t* n, qel_array_t* out) {
    record("projectOntoPlane", {v, n, out}, {});
    REAL(ONTO_PLANE)(qel, v, n, out);
}
void REAL(ONTO_VECTOR)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*);
void WRAP(ONTO_VECTOR)(qel_t* qel, qel_array_t* v, qel_array_t* n, qel_array_t* out) {
    record("projectOntoVector", {v, n, out}, {});
    REAL(ONTO_VECTOR)(qel, v, n, out);
}

void REAL(ANGLES)(qel_t*, Modelica_Mechanics_MultiBody_Frames_Orientation*, qel_array_t*, double, qel_array_t*);
// An orientation adds two arrays, T then w, so sequence is array 2 and angles array 3.
void WRAP(ANGLES)(qel_t* qel, Modelica_Mechanics_MultiBody_Frames_Orientation* R, qel_array_t* sequence,
                  double guess, qel_array_t* angles) {
    record("axesRotationsAngles", {R->T, R->w, sequence, angles}, {guess});
    REAL(ANGLES)(qel, R, sequence, guess, angles);
}

void REAL(TORQUES)(qel_t*, Modelica_Mechanics_MultiBody_Frames_Orientation*,
                   Modelica_Mechanics_MultiBody_Frames_Orientation*, qel_array_t*, qel_array_t*, qel_array_t*,
                   qel_array_t*, qel_array_t*);
// Nine arrays: Ra takes 0 and 1, Rb 2 and 3, r1 is 4 and out is 8.
void WRAP(TORQUES)(qel_t* qel, Modelica_Mechanics_MultiBody_Frames_Orientation* Ra,
                   Modelica_Mechanics_MultiBody_Frames_Orientation* Rb, qel_array_t* r1, qel_array_t* r2,
                   qel_array_t* f, qel_array_t* t, qel_array_t* out) {
    record("transformTorquesLocation", {Ra->T, Ra->w, Rb->T, Rb->w, r1, r2, f, t, out}, {});
    REAL(TORQUES)(qel, Ra, Rb, r1, r2, f, t, out);
}

void REAL(DIFFERENCE_X)(qel_t*, qel_array_t*, qel_array_t*);
void WRAP(DIFFERENCE_X)(qel_t* qel, qel_array_t* grid, qel_array_t* out) {
    record("differenceX", {grid, out}, {});
    REAL(DIFFERENCE_X)(qel, grid, out);
}
void REAL(DIFFERENCE_Y)(qel_t*, qel_array_t*, qel_array_t*);
void WRAP(DIFFERENCE_Y)(qel_t* qel, qel_array_t* grid, qel_array_t* out) {
    record("differenceY", {grid, out}, {});
    REAL(DIFFERENCE_Y)(qel, grid, out);
}
void REAL(FROM_NXY)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*);
void WRAP(FROM_NXY)(qel_t* qel, qel_array_t* n_x, qel_array_t* n_y, qel_array_t* T) {
    record("from_nxy", {n_x, n_y, T}, {});
    REAL(FROM_NXY)(qel, n_x, n_y, T);
}
void REAL(WEIGHTED_MEAN)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*, qel_array_t*);
// As in the other array wrappers, the output comes last, here as array 3.
void WRAP(WEIGHTED_MEAN)(qel_t* qel, qel_array_t* A, qel_array_t* W, qel_array_t* e, qel_array_t* out) {
    record("weightedMeanValues1", {A, W, e, out}, {});
    REAL(WEIGHTED_MEAN)(qel, A, W, e, out);
}

}  // extern "C"
