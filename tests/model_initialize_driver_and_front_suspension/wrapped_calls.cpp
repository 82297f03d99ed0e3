/*
 * Lets a test watch the calls that the model makes to selected functions without changing what
 * they do. Each wrapper notes its arguments in the current recording, calls the real function and
 * hands back any result. A recording exists only while a Recorder lives; without one the wrappers
 * just forward. The linker directs calls to the wrappers by symbol name, so the symbol strings and
 * the declared signatures must match the real functions.
 */
#include "wrapped_calls.h"

#include "Zolmar5_funcs.h"

namespace init_11_12_test {
namespace {

// Calls and reports are kept in separate lists, so their order relative to each other is not
// recorded.
struct Recording {
    std::vector<CompiledCall> calls;
    std::vector<Report> reports;
};

// One pointer per thread, null when nothing is being recorded; the helpers below test it before
// they store anything.
thread_local Recording* t_recording = nullptr;

// Copies the extents and elements as they are now, because the callee may overwrite the array. For
// an output array, at_entry therefore holds what was there before the call. A null array, size or
// storage leaves the matching fields at their defaults.
Descriptor seen(const qel_array_t* a) {
    Descriptor d;
    d.record = a;
    if (a == nullptr) return d;
    d.storage = a->var;
    d.num_dims = a->num_dims;
    if (a->size != nullptr) d.extents.assign(a->size, a->size + a->num_dims);
    d.num_elems = a->num_elems;
    d.num_elems_alloced = a->num_elems_alloced;
    if (a->var != nullptr) d.at_entry.assign(a->var, a->var + a->num_elems);
    return d;
}

void record(const char* name, const void* object, std::initializer_list<const qel_array_t*> arrays,
            std::initializer_list<double> scalars) {
    // Leaves before any array is copied, so calls cost little when no Recorder is alive.
    if (t_recording == nullptr) return;
    CompiledCall c;
    c.name = name;
    c.object = object;
    for (const qel_array_t* a : arrays) c.arrays.push_back(seen(a));
    c.scalars.assign(scalars);
    t_recording->calls.push_back(c);
}

void record_result(double result) {
    // Assigns to the newest call, so it must directly follow the real function whose call was
    // recorded, and that function must not have recorded another call in between.
    if (t_recording != nullptr) t_recording->calls.back().result = result;
}

void record_report(const char* msg, int level) {
    if (t_recording != nullptr) t_recording->reports.push_back({msg, level});
}

}  // namespace

// Only one Recorder may live on a thread at a time, since all of them would share this pointer.
Recorder::Recorder() { t_recording = new Recording(); }
Recorder::~Recorder() {
    delete t_recording;
    t_recording = nullptr;
}
// The references point into the recording and become invalid when the Recorder is destroyed.
const std::vector<CompiledCall>& Recorder::calls() const { return t_recording->calls; }
const std::vector<Report>& Recorder::reports() const { return t_recording->reports; }
std::vector<std::string> Recorder::names() const {
    std::vector<std::string> out;
    for (const CompiledCall& c : t_recording->calls) out.push_back(c.name);
    return out;
}

}  // namespace init_11_12_test

using init_11_12_test::record;
using init_11_12_test::record_result;

/* The functions have C++ linkage: the wrappers take the mangled names of
 * the functions they stand in for (see CMakeLists.txt). */
#define ASSERT_FAILED "_Z17qel_assert_failedPKci"
// The mangled name carries the parameter types: P5qel_tPvdd reads qel_t*, void*, double, double.
// If a wrapped function's name or parameters change, its string has to change as well.
#define TABLE "_Z64func_Modelica_Blocks_Tables_Internal_getTable1DValueNoDer2_exp65P5qel_tPvdd"
#define UV2XYZ "_Z51func_Tarmacor_Grounds_External_OpenCRG_uv2xyz_def66P5qel_tPvdddP12_qel_array_t"
#define UV2EX "_Z50func_Tarmacor_Grounds_External_OpenCRG_uv2ex_def25P5qel_tPvdddP12_qel_array_t"
#define UV2EZ "_Z50func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24P5qel_tPvdddP12_qel_array_t"
// S2_ refers back to a type already named, here the pointer to _qel_array_t, so the last parameter
// has the same type as the second.
#define SG "_Z47func_Tarmacor_Grounds_External_OpenCRG_sG_def67P5qel_tP12_qel_array_tdPvS2_"
#define RP "_Z30func_Zolmar5_ground_rP_G_def41P5qel_tddPvdP12_qel_array_t"
#define VP "_Z28func_Zolmar5_ground_vP_exp68P5qel_tddPvddd"
#define NXY "_Z77func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22P5qel_tP12_qel_array_tS2_S2_"
#define ANGLES "_Z66func_Modelica_Mechanics_MultiBody_Frames_axesRotationsAngles_def69P5qel_tP47Modelica_Mechanics_MultiBody_Frames_OrientationP12_qel_array_tdS4_"
#define MAX "_Z71func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75P5qel_tdd"

typedef qel_array_t A;
typedef Modelica_Mechanics_MultiBody_Frames_Orientation O;
/* The real function as __real_<symbol>, the wrapper as __wrap_<symbol>. */
#define WRAPPED(ret, stem, symbol, params)            \
    ret real_##stem params __asm__("__real_" symbol); \
    ret wrap_##stem params __asm__("__wrap_" symbol);

// The assembler labels replace normal name mangling, so neither compiler nor linker notices if a
// parameter list here differs from that of the real function.
WRAPPED(void, assert_failed, ASSERT_FAILED, (const char*, int))
WRAPPED(double, table, TABLE, (qel_t*, void*, double, double))
WRAPPED(void, uv2xyz, UV2XYZ, (qel_t*, void*, double, double, double, A*))
WRAPPED(void, uv2ex, UV2EX, (qel_t*, void*, double, double, double, A*))
WRAPPED(void, uv2ez, UV2EZ, (qel_t*, void*, double, double, double, A*))
WRAPPED(void, sg, SG, (qel_t*, A*, double, void*, A*))
WRAPPED(void, rp, RP, (qel_t*, double, double, void*, double, A*))
WRAPPED(double, vp, VP, (qel_t*, double, double, void*, double, double, double))
WRAPPED(void, nxy, NXY, (qel_t*, A*, A*, A*))
WRAPPED(void, angles, ANGLES, (qel_t*, O*, A*, double, A*))
WRAPPED(double, max, MAX, (qel_t*, double, double))

void wrap_assert_failed(const char* msg, int level) {
    // Recorded before forwarding, because the real function may throw out of the piece and never
    // return here.
    init_11_12_test::record_report(msg, level);
    real_assert_failed(msg, level);
}
double wrap_table(qel_t* qel, void* table, double column, double u) {
    record("table", table, {}, {column, u});
    const double y = real_table(qel, table, column, u);
    record_result(y);
    return y;
}
void wrap_uv2xyz(qel_t* qel, void* crg, double cp, double u, double v, A* out) {
    // The output array is recorded too, which shows its shape and storage before it is filled.
    record("uv2xyz", crg, {out}, {cp, u, v});
    real_uv2xyz(qel, crg, cp, u, v, out);
}
void wrap_uv2ex(qel_t* qel, void* crg, double cp, double u, double v, A* out) {
    record("uv2ex", crg, {out}, {cp, u, v});
    real_uv2ex(qel, crg, cp, u, v, out);
}
void wrap_uv2ez(qel_t* qel, void* crg, double cp, double u, double v, A* out) {
    record("uv2ez", crg, {out}, {cp, u, v});
    real_uv2ez(qel, crg, cp, u, v, out);
}
void wrap_sg(qel_t* qel, A* point, double cp, void* crg, A* out) {
    // Arrays and scalars go into separate lists, so the parameter order is kept only within each
    // list.
    record("sG", crg, {point, out}, {cp});
    real_sg(qel, point, cp, crg, out);
}
void wrap_rp(qel_t* qel, double s, double cp, void* table, double length, A* out) {
    record("rP_G", table, {out}, {s, cp, length});
    real_rp(qel, s, cp, table, length, out);
}
double wrap_vp(qel_t* qel, double s, double cp, void* table, double flag, double length, double constant) {
    record("vP", table, {}, {s, cp, flag, length, constant});
    const double v = real_vp(qel, s, cp, table, flag, length, constant);
    record_result(v);
    return v;
}
void wrap_nxy(qel_t* qel, A* n_x, A* n_y, A* T) {
    record("from_nxy", nullptr, {n_x, n_y, T}, {});
    real_nxy(qel, n_x, n_y, T);
}
void wrap_angles(qel_t* qel, O* R, A* sequence, double guess, A* angles) {
    // The orientation is recorded as its two arrays, T and w, ahead of the others. R is
    // dereferenced here, so it must not be null.
    record("axesRotationsAngles", nullptr, {R->T, R->w, sequence, angles}, {guess});
    real_angles(qel, R, sequence, guess, angles);
}
double wrap_max(qel_t* qel, double a, double b) {
    record("maxWithoutEvent", nullptr, {}, {a, b});
    const double y = real_max(qel, a, b);
    record_result(y);
    return y;
}
