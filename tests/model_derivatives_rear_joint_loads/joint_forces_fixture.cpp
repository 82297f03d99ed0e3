/*
 * Puts a model into a reproducible state in which derivative pieces 13 and 14 can run on their
 * own, and watches the calls they make to six compiled functions. prepare_inputs traces both
 * pieces to learn which entries they read, fills those with values computed from their index, then
 * lays proper rotations over the orientation matrices. The wrappers at the end stand in front of
 * the six functions: each stores a snapshot of its arguments through record and passes the call on
 * unchanged. The snapshots gather in one list behind compiled_calls, which prepare_inputs empties
 * at its end, so a test sees the calls made after its set-up.
 */
#include "joint_forces_fixture.h"

#include <math.h>
#include <stdlib.h>

#include <set>

#include "Zolmar5_funcs.h"
#include "expected_writes.h"

namespace joint_forces_test {

namespace {

/* The orientation matrices that pieces 13 and 14 read. */
constexpr int kMatrices[] = {
    22238,                                     /* chassis */
    23957, 25149,                              /* front stabilizer frames */
    25613, 25800,                              /* front stabilizer bar frames */
    32299, 32311,                              /* front hub frames */
    27244, 26444, 26809, 27232, 27024,         /* rear left: lower arm, upper arm, king pin, upright, steer rod */
    28436, 27646, 28007, 28424, 28216,         /* rear right */
    28475,                                     /* rear stabilizer left bar */
};

// Flattens runs of consecutive entries: first 100 with count 3 adds 100, 101, 102. The order of
// the runs is kept, because tests cut the result by position.
std::vector<int> expand(const Run* runs, size_t n) {
    std::vector<int> out;
    for (size_t r = 0; r < n; ++r) {
        for (int k = 0; k < runs[r].count; ++k) out.push_back(runs[r].first + k);
    }
    return out;
}

}  // namespace

std::vector<int> piece13_writes() { return expand(kPiece13Writes, sizeof kPiece13Writes / sizeof(Run)); }
std::vector<int> piece14_writes() { return expand(kPiece14Writes, sizeof kPiece14Writes / sizeof(Run)); }

// The rows are the turned frame's axes in the coordinates of the unturned one. A yaw of a quarter
// turn alone gives the rows (0, 1, 0), (-1, 0, 0), (0, 0, 1).
std::vector<double> rotation(double yaw, double pitch, double roll) {
    const double cz = cos(yaw), sz = sin(yaw), cy = cos(pitch), sy = sin(pitch), cx = cos(roll), sx = sin(roll);
    /* R = Rx(roll) Ry(pitch) Rz(yaw), rows. */
    return {cy * cz,
            cy * sz,
            -sy,
            sx * sy * cz - cx * sz,
            sx * sy * sz + cx * cz,
            sx * cy,
            cx * sy * cz + sx * sz,
            cx * sy * sz - sx * cz,
            cx * cy};
}

void set_matrix(zolmar5_test::Zolmar5Model& m, int at, const std::vector<double>& rows) {
    for (int k = 0; k < 9; ++k) m.at(at + k) = rows[k];
}

void set_vector(zolmar5_test::Zolmar5Model& m, int at, double x1, double x2, double x3) {
    m.at(at) = x1;
    m.at(at + 1) = x2;
    m.at(at + 2) = x3;
}

// A failed parameter evaluation ends the whole test program, not just the running test.
void prepare_inputs(zolmar5_test::Zolmar5Model& m) {
    if (m.evaluate_parameters() != 0) abort();
    std::set<int> inputs;
    for (model_piece_t piece : {model_ode_derivatives_13, model_ode_derivatives_14}) {
        std::vector<zolmar5_trace::Event> events;
        m.run_traced(piece, &events);
        for (int i : zolmar5_test::inputs(events)) inputs.insert(i);
    }
    const std::vector<int> w13 = piece13_writes();
    const std::set<int> written13(w13.begin(), w13.end());
    for (int i : inputs) {
        // Entries below 21921 keep their values, and so do those piece 13 writes, which piece 14
        // takes from its run. The value depends on the index alone and stays between -0.17 and
        // 0.69, so a second set-up fills in the same numbers.
        if (i >= 21921 && !written13.count(i)) m.at(i) = 0.2 + 0.37 * sin(0.7 * i) + 0.01 * (i % 13);
    }
    int k = 0;
    // Must follow the fill above, which would leave these entries without orthonormal rows. The
    // angles grow with k, from yaw 0.1, pitch -0.07, roll 0 for the chassis to 0.95, 0.27, 0.68
    // for the eighteenth matrix, so no two frames coincide.
    for (int at : kMatrices) {
        set_matrix(m, at, rotation(0.1 + 0.05 * k, -0.07 + 0.02 * k, 0.04 * k));
        ++k;
    }
    // The tracing runs above went through the wrappers too, so their records have to go.
    compiled_calls().clear();
    m.clear_log();
}

// Piece 14 runs even when piece 13 has failed.
int run_both(zolmar5_test::Zolmar5Model& m) {
    const int a = m.run(model_ode_derivatives_13);
    const int b = m.run(model_ode_derivatives_14);
    return a == 0 && b == 0 ? 0 : -1;
}

// Built on first use and shared by all models in the process, so records of different models would
// mix.
std::vector<CompiledCall>& compiled_calls() {
    static std::vector<CompiledCall> calls;
    return calls;
}

int count(const std::string& function) {
    int n = 0;
    for (const CompiledCall& c : compiled_calls()) n += c.function == function;
    return n;
}

}  // namespace joint_forces_test

/* ---- Link-time wrappers (C++ symbols, hence mangled names) ---- */

using joint_forces_test::CompiledCall;

namespace {

// Copies extents and counts at the time of the call, before the real function runs. A record
// without a size array gets -1 for each dimension. The returned reference holds until the next
// record is added, so the wrappers fill in labels and scalars before they call on.
CompiledCall& record(const char* function, std::initializer_list<const qel_array_t*> arrays) {
    CompiledCall call;
    call.function = function;
    for (const qel_array_t* a : arrays) {
        std::vector<int> dims;
        for (int k = 0; k < a->num_dims; ++k) dims.push_back(a->size != nullptr ? a->size[k] : -1);
        call.dims.push_back(dims);
        call.elements.push_back(a->num_elems);
        call.allocated.push_back(a->num_elems_alloced);
    }
    joint_forces_test::compiled_calls().push_back(call);
    return joint_forces_test::compiled_calls().back();
}

}  // namespace

// A mangled name spells out the parameter types, so a changed signature needs a new name here as
// well as new declarations below.
#define FORCE_PAIR _Z55func_Quorvel_Mechanics_MultiBody_Frames_forcePair_def15P5qel_tP12_qel_array_tS2_S2_S2_PKcS2_
#define ONTO_PLANE _Z62func_Quorvel_Mechanics_MultiBody_Frames_projectOntoPlane_def21P5qel_tP12_qel_array_tS2_S2_
#define ONTO_VECTOR _Z63func_Quorvel_Mechanics_MultiBody_Frames_projectOntoVector_def19P5qel_tP12_qel_array_tS2_S2_
#define TORQUES \
    _Z70func_Quorvel_Mechanics_MultiBody_Frames_transformTorquesLocation_def20P5qel_tP47Modelica_Mechanics_MultiBody_Frames_OrientationS2_P12_qel_array_tS4_S4_S4_S4_
#define ANGLES \
    _Z66func_Modelica_Mechanics_MultiBody_Frames_axesRotationsAngles_def69P5qel_tP47Modelica_Mechanics_MultiBody_Frames_OrientationP12_qel_array_tdS4_
#define MAX _Z71func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75P5qel_tdd

// Two levels are needed: operands of ## are not expanded, so a direct paste would give
// __real_FORCE_PAIR instead of the mangled name.
#define CAT(a, b) CAT_(a, b)
#define CAT_(a, b) a##b
#define REAL(f) CAT(__real_, f)
#define WRAP(f) CAT(__wrap_, f)

extern "C" {

void REAL(FORCE_PAIR)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*, qel_array_t*, const char*, qel_array_t*);
void WRAP(FORCE_PAIR)(qel_t* qel, qel_array_t* f, qel_array_t* t, qel_array_t* r1, qel_array_t* r2,
                      const char* name, qel_array_t* out) {
    record("force_pair", {f, t, r1, r2, out}).label = name;
    REAL(FORCE_PAIR)(qel, f, t, r1, r2, name, out);
}
void REAL(ONTO_PLANE)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*);
void WRAP(ONTO_PLANE)(qel_t* qel, qel_array_t* v, qel_array_t* n, qel_array_t* out) {
    record("onto_plane", {v, n, out});
    REAL(ONTO_PLANE)(qel, v, n, out);
}
void REAL(ONTO_VECTOR)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*);
void WRAP(ONTO_VECTOR)(qel_t* qel, qel_array_t* v, qel_array_t* n, qel_array_t* out) {
    record("onto_vector", {v, n, out});
    REAL(ONTO_VECTOR)(qel, v, n, out);
}
void REAL(TORQUES)(qel_t*, Modelica_Mechanics_MultiBody_Frames_Orientation*,
                   Modelica_Mechanics_MultiBody_Frames_Orientation*, qel_array_t*, qel_array_t*, qel_array_t*,
                   qel_array_t*, qel_array_t*);
void WRAP(TORQUES)(qel_t* qel, Modelica_Mechanics_MultiBody_Frames_Orientation* a,
                   Modelica_Mechanics_MultiBody_Frames_Orientation* b, qel_array_t* r1, qel_array_t* r2,
                   qel_array_t* f, qel_array_t* t, qel_array_t* out) {
    CompiledCall& c = record("torques", {a->T, a->w, b->T, b->w, r1, r2, f, t, out});
    // Keeps the torque's values as well as its extents, since the record itself holds only shapes.
    for (int k = 0; k < 3; ++k) c.scalars.push_back(t->var[k]);
    REAL(TORQUES)(qel, a, b, r1, r2, f, t, out);
}
void REAL(ANGLES)(qel_t*, Modelica_Mechanics_MultiBody_Frames_Orientation*, qel_array_t*, double, qel_array_t*);
void WRAP(ANGLES)(qel_t* qel, Modelica_Mechanics_MultiBody_Frames_Orientation* R, qel_array_t* sequence,
                  double guess, qel_array_t* out) {
    // Scalars are the three sequence entries followed by the guess angle.
    record("angles", {R->T, R->w, sequence, out}).scalars = {sequence->var[0], sequence->var[1],
                                                             sequence->var[2], guess};
    REAL(ANGLES)(qel, R, sequence, guess, out);
}
double REAL(MAX)(qel_t*, double, double);
double WRAP(MAX)(qel_t* qel, double a, double b) {
    record("max", {}).scalars = {a, b};
    return REAL(MAX)(qel, a, b);
}

}  // extern "C"
