/*
 * Spies on a set of compiled model functions. A call to one of them lands in its wrapper, which
 * copies the arguments into a list through record() and then calls the real function with the same
 * arguments. CompiledCalls creates and destroys that list, so calls are kept just while a recorder
 * lives; without one the wrappers simply forward. The copy is taken before the real call, because
 * the real function may overwrite the same storage. The build must ask the linker to wrap the
 * mangled names defined here.
 */
#include "compiled_calls_0_1.h"

#include "Zolmar5_funcs.h"

namespace zolmar5_test {
namespace {

// Owned by the living CompiledCalls; null means that nothing is recorded. It is per thread, so a
// call made on another thread does not reach this thread's recorder.
thread_local std::vector<CompiledCall>* t_calls = nullptr;

// Copies the elements themselves, so the result stays valid after the piece's storage is gone. A
// null array gives the defaults, with num_dims 0 and no storage. A null size or var leaves extents
// or values empty but keeps the counts. A {3, 3} record copies two extents and nine doubles.
ArrayArgument seen(const qel_array_t* a) {
    ArrayArgument out;
    if (a == nullptr) return out;
    out.num_dims = a->num_dims;
    if (a->size != nullptr) out.extents.assign(a->size, a->size + a->num_dims);
    out.num_elems = a->num_elems;
    out.num_elems_alloced = a->num_elems_alloced;
    out.has_storage = a->var != nullptr;
    if (a->var != nullptr) out.values.assign(a->var, a->var + a->num_elems);
    return out;
}

}  // namespace

// The tests index arrays and scalars by the position in which a wrapper lists them, so reordering
// a wrapper's braces changes what arrays[k] means. The text must not be null, since a std::string
// is assigned from it.
void record(const char* name, std::initializer_list<const qel_array_t*> arrays,
            std::initializer_list<double> scalars, const char* text = "") {
    if (t_calls == nullptr) return;
    CompiledCall c;
    c.name = name;
    for (const qel_array_t* a : arrays) c.arrays.push_back(seen(a));
    c.scalars.assign(scalars);
    c.text = text;
    t_calls->push_back(c);
}

// At most one recorder may live on a thread, since they share the one pointer.
CompiledCalls::CompiledCalls() { t_calls = new std::vector<CompiledCall>(); }
CompiledCalls::~CompiledCalls() {
    delete t_calls;
    // Back to plain forwarding; references obtained from calls() are dead from here on.
    t_calls = nullptr;
}
// Gives the live list, not a snapshot: later calls still append to it, which can invalidate
// references to its elements. It needs a recorder made on this same thread.
const std::vector<CompiledCall>& CompiledCalls::calls() const { return *t_calls; }
std::vector<std::string> CompiledCalls::names() const {
    std::vector<std::string> out;
    for (const CompiledCall& c : *t_calls) out.push_back(c.name);
    return out;
}

}  // namespace zolmar5_test

using zolmar5_test::record;

/* The compiled functions have C++ linkage: the wrappers take the mangled
 * names of the functions they stand in for (see CMakeLists.txt). */
#define BRANCH74 "_Z119func_Zolmar5_vehicle_chassis_frontSuspension_leftLinkage_steerAndUpperJoints_upperInnerJoints_motion_selectBranch_exp74P5qel_tdP12_qel_array_tdS2_S2_"
#define BRANCH77 "_Z111func_Zolmar5_vehicle_chassis_frontSuspension_leftLinkage_steerAndUpperJoints_kingPin_motion2_selectBranch_exp77P5qel_tdP12_qel_array_tdS2_S2_"
#define PHIDIFF "_Z61func_Quorvel_Mechanics_Rotational3D_Internal_getPhiDiff_def81P5qel_tP12_qel_array_tS2_S2_S2_S2_ddPdS2_S2_"
// The repeated array type is S4_ here, not S2_, because the const char* ahead of the arrays takes
// two more substitution numbers.
#define PHI12 "_Z59func_Quorvel_Mechanics_Rotational3D_Internal_getPhi12_exp82P5qel_tPKcdP12_qel_array_tS4_S4_S4_d"
#define MAX "_Z71func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75P5qel_tdd"
#define MAXD "_Z73func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_exp76P5qel_tdddd"
#define SGP "_Z53func_Tarmacor_Grounds_External_OpenCRG_sG_plane_def92P5qel_tP12_qel_array_tS2_dPvS2_"
#define UVZ "_Z50func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24P5qel_tPvdddP12_qel_array_t"
#define UVX "_Z50func_Tarmacor_Grounds_External_OpenCRG_uv2ex_def25P5qel_tPvdddP12_qel_array_t"
#define NXZ "_Z78func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxz_def27P5qel_tP12_qel_array_tS2_S2_"
#define MEAN "_Z73func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29P5qel_tP12_qel_array_tS2_"
#define AREAS "_Z77func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_projectedAreasXY_def28P5qel_tP12_qel_array_tS2_"
#define EMAX "_Z75func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_elementwiseMax_def31P5qel_tP12_qel_array_tS2_S2_"
#define WMEAN "_Z80func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues2_def33P5qel_tP12_qel_array_tS2_S2_dS2_"
#define NORMALS "_Z68func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_normals_def30P5qel_tP12_qel_array_tS2_"
#define NXY "_Z77func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22P5qel_tP12_qel_array_tS2_S2_"
// A mangled name holds the name's length and the parameter types: here 28 characters, then qel_t*,
// four doubles, an array pointer, four repeats of it as S2_, and a double. A changed signature
// changes the symbol, and this string must follow it.
#define MU "_Z28func_Zolmar5_ground_mu_exp91P5qel_tddddP12_qel_array_tS2_S2_S2_S2_d"

typedef qel_array_t A;
/* The real function as __real_<name>, the wrapper as __wrap_<name>. */
#define WRAPPED(ret, stem, symbol, params)                     \
    ret real_##stem params __asm__("__real_" symbol);          \
    ret wrap_##stem params __asm__("__wrap_" symbol);

// The asm labels fix the symbols, so nothing compares these parameter lists with the mangled
// names: keep them in step by hand. The return type is not part of the mangled name at all.
WRAPPED(double, branch74, BRANCH74, (qel_t*, double, A*, double, A*, A*))
WRAPPED(double, branch77, BRANCH77, (qel_t*, double, A*, double, A*, A*))
WRAPPED(void, phidiff, PHIDIFF, (qel_t*, A*, A*, A*, A*, A*, double, double, double*, A*, A*))
WRAPPED(double, phi12, PHI12, (qel_t*, const char*, double, A*, A*, A*, A*, double))
WRAPPED(double, max, MAX, (qel_t*, double, double))
WRAPPED(double, maxd, MAXD, (qel_t*, double, double, double, double))
WRAPPED(void, sgp, SGP, (qel_t*, A*, A*, double, void*, A*))
WRAPPED(void, uvz, UVZ, (qel_t*, void*, double, double, double, A*))
WRAPPED(void, uvx, UVX, (qel_t*, void*, double, double, double, A*))
WRAPPED(void, nxz, NXZ, (qel_t*, A*, A*, A*))
WRAPPED(void, mean, MEAN, (qel_t*, A*, A*))
WRAPPED(void, areas, AREAS, (qel_t*, A*, A*))
WRAPPED(void, emax, EMAX, (qel_t*, A*, A*, A*))
WRAPPED(void, wmean, WMEAN, (qel_t*, A*, A*, A*, double, A*))
WRAPPED(void, normals, NORMALS, (qel_t*, A*, A*))
WRAPPED(void, nxy, NXY, (qel_t*, A*, A*, A*))
WRAPPED(double, mu, MU, (qel_t*, double, double, double, double, A*, A*, A*, A*, A*, double))

double wrap_branch74(qel_t* q, double L, A* e, double g, A* u, A* w) {
    record("selectBranch74", {e, u, w}, {L, g});
    return real_branch74(q, L, e, g, u, w);
}
double wrap_branch77(qel_t* q, double L, A* e, double g, A* u, A* w) {
    record("selectBranch77", {e, u, w}, {L, g});
    return real_branch77(q, L, e, g, u, w);
}
void wrap_phidiff(qel_t* q, A* na, A* da, A* nb, A* ea, A* eb, double a, double b, double* phi,
                  A* c, A* d) {
    // phi is passed by address; the value it points to before the call becomes the third scalar,
    // and -1.0 stands for a null pointer.
    record("getPhiDiff", {na, da, nb, ea, eb, c, d}, {a, b, phi != nullptr ? *phi : -1.0});
    real_phidiff(q, na, da, nb, ea, eb, a, b, phi, c, d);
}
double wrap_phi12(qel_t* q, const char* type, double phi, A* nr, A* no, A* rr, A* ro, double s) {
    record("getPhi12", {nr, no, rr, ro}, {phi, s}, type);
    return real_phi12(q, type, phi, nr, no, rr, ro, s);
}
double wrap_max(qel_t* q, double a, double b) {
    record("maxWithoutEvent", {}, {a, b});
    return real_max(q, a, b);
}
double wrap_maxd(qel_t* q, double a, double b, double da, double db) {
    record("maxWithoutEvent_d", {}, {a, b, da, db});
    return real_maxd(q, a, b, da, db);
}
void wrap_sgp(qel_t* q, A* r, A* n, double cp, void* road, A* out) {
    // A pointer does not fit among the scalars, so 1.0 says that the road is the object in slot 1
    // and 0.0 that it is another.
    record("sG_plane", {r, n, out}, {cp, road == q->ext_objs[1] ? 1.0 : 0.0});
    real_sgp(q, r, n, cp, road, out);
}
void wrap_uvz(qel_t* q, void* road, double cp, double u, double v, A* out) {
    record("uv2ez", {out}, {road == q->ext_objs[1] ? 1.0 : 0.0, cp, u, v});
    real_uvz(q, road, cp, u, v, out);
}
void wrap_uvx(qel_t* q, void* road, double cp, double u, double v, A* out) {
    record("uv2ex", {out}, {road == q->ext_objs[1] ? 1.0 : 0.0, cp, u, v});
    real_uvx(q, road, cp, u, v, out);
}
void wrap_nxz(qel_t* q, A* x, A* z, A* out) {
    // The output array is recorded too, which lets the tests check its shape; its values are what
    // the storage held before the real function ran.
    record("from_nxz", {x, z, out}, {});
    real_nxz(q, x, z, out);
}
void wrap_mean(qel_t* q, A* x, A* y) {
    record("meanValues22", {x, y}, {});
    real_mean(q, x, y);
}
void wrap_areas(qel_t* q, A* x, A* y) {
    record("projectedAreasXY", {x, y}, {});
    real_areas(q, x, y);
}
void wrap_emax(qel_t* q, A* a, A* b, A* y) {
    record("elementwiseMax", {a, b, y}, {});
    real_emax(q, a, b, y);
}
void wrap_wmean(qel_t* q, A* x, A* w, A* e, double we, A* y) {
    record("weightedMeanValues2", {x, w, e, y}, {we});
    real_wmean(q, x, w, e, we, y);
}
void wrap_normals(qel_t* q, A* x, A* y) {
    record("normals", {x, y}, {});
    real_normals(q, x, y);
}
void wrap_nxy(qel_t* q, A* x, A* y, A* out) {
    record("from_nxy", {x, y, out}, {});
    real_nxy(q, x, y, out);
}
double wrap_mu(qel_t* q, double x, double y, double wheel, double mu0, A* mu, A* x0, A* x1, A* y0,
               A* y1, double transit) {
    // Arrays and scalars are kept apart, so transit becomes scalars[4], right after mu0, although
    // five arrays stand between them in the call.
    record("ground_mu", {mu, x0, x1, y0, y1}, {x, y, wheel, mu0, transit});
    return real_mu(q, x, y, wheel, mu0, mu, x0, x1, y0, y1, transit);
}
