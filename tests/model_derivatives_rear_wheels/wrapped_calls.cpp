/*
 * Records calls of compiled model functions and passes them on unchanged. The linker's wrap option
 * sends each wrapped symbol to its wrapper here, which notes a short name, the array shapes and,
 * for road and friction queries, the contact point, then calls the real function with the same
 * arguments. The records go to a thread-local list that exists while a WrappedCalls object is
 * alive; without one the wrappers only forward. The symbol macros, asm labels and wrapper
 * signatures have to agree for a call to be caught.
 */
#include "wrapped_calls.h"

#include <initializer_list>

#include "Zolmar5_funcs.h"

namespace zolmar5_test {
namespace {

// Null means that nothing is recorded. WrappedCalls creates and deletes the list, so calls on
// other threads are not seen and a recorder has to be read on the thread that built it.
thread_local std::vector<WrappedCall>* t_calls = nullptr;
/* Recording must not recurse through the vector's own allocations. */
thread_local bool t_inside = false;

// Copies the numbers out of the argument, so a record stays valid after the array is gone. With a
// null size array, num_dims is kept but size stays empty.
ArrayArgument shape_of(const qel_array_t* a) {
    ArrayArgument s;
    s.num_dims = a->num_dims;
    s.num_elems = a->num_elems;
    s.num_elems_alloced = a->num_elems_alloced;
    s.storage = a->var != nullptr;
    for (int k = 0; k < a->num_dims && a->size != nullptr; ++k) s.size.push_back(a->size[k]);
    return s;
}

// The wrappers call this before they forward, so the shapes show each argument as passed in, not
// as the callee leaves it.
void record(const char* name, std::initializer_list<const qel_array_t*> arrays,
            double contact_point = 0.0) {
    if (t_calls == nullptr || t_inside) return;
    t_inside = true;
    WrappedCall c;
    c.name = name;
    for (const qel_array_t* a : arrays) c.arrays.push_back(shape_of(a));
    c.contact_point = contact_point;
    t_calls->push_back(c);
    t_inside = false;
}

}  // namespace

WrappedCalls::WrappedCalls() { t_calls = new std::vector<WrappedCall>(); }
WrappedCalls::~WrappedCalls() {
    // The pointer is cleared before the deletion, so a wrapped call made meanwhile finds no list
    // to append to.
    std::vector<WrappedCall>* calls = t_calls;
    t_calls = nullptr;
    delete calls;
}
// The reference is good only while the recorder is alive.
const std::vector<WrappedCall>& WrappedCalls::calls() const { return *t_calls; }
std::vector<std::string> WrappedCalls::names() const {
    std::vector<std::string> out;
    for (const WrappedCall& c : *t_calls) out.push_back(c.name);
    return out;
}

}  // namespace zolmar5_test

using zolmar5_test::record;

/* The compiled functions have C++ linkage: the wrappers take the mangled
 * names of the functions they stand in for. */
#define AREAS "_Z77func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_projectedAreasXY_def28P5qel_tP12_qel_array_tS2_"
#define MAX "_Z75func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_elementwiseMax_def31P5qel_tP12_qel_array_tS2_S2_"
#define MEANS "_Z73func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29P5qel_tP12_qel_array_tS2_"
// The mangled name encodes the parameter types: after the first array pointer, S2_ repeats that
// type, d is a double. Here the tail S2_S2_dS2_ is two more arrays, the double and the last array.
// A changed parameter list needs a changed string.
#define WEIGHTED "_Z80func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues2_def33P5qel_tP12_qel_array_tS2_S2_dS2_"
#define NORMALS "_Z68func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_normals_def30P5qel_tP12_qel_array_tS2_"
#define NXY "_Z77func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22P5qel_tP12_qel_array_tS2_S2_"
#define NXZ "_Z78func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxz_def27P5qel_tP12_qel_array_tS2_S2_"
#define MU "_Z28func_Zolmar5_ground_mu_exp91P5qel_tddddP12_qel_array_tS2_S2_S2_S2_d"
#define MAX_D "_Z73func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_exp76P5qel_tdddd"
#define SG_PLANE "_Z53func_Tarmacor_Grounds_External_OpenCRG_sG_plane_def92P5qel_tP12_qel_array_tS2_dPvS2_"
#define UV2EZ "_Z50func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24P5qel_tPvdddP12_qel_array_t"
#define UV2EX "_Z50func_Tarmacor_Grounds_External_OpenCRG_uv2ex_def25P5qel_tPvdddP12_qel_array_t"

typedef qel_array_t A;

// The label fixes the exact linker name. Without it C++ would mangle real_areas itself and the
// linker would not resolve it to the wrapped function.
void real_areas(qel_t*, A*, A*) __asm__("__real_" AREAS);
void real_max(qel_t*, A*, A*, A*) __asm__("__real_" MAX);
void real_means(qel_t*, A*, A*) __asm__("__real_" MEANS);
void real_weighted(qel_t*, A*, A*, A*, double, A*) __asm__("__real_" WEIGHTED);
void real_normals(qel_t*, A*, A*) __asm__("__real_" NORMALS);
void real_nxy(qel_t*, A*, A*, A*) __asm__("__real_" NXY);
void real_nxz(qel_t*, A*, A*, A*) __asm__("__real_" NXZ);
// The mangled name does not carry the return type, so the linker cannot notice if this double is
// wrong.
double real_mu(qel_t*, double, double, double, double, A*, A*, A*, A*, A*, double)
    __asm__("__real_" MU);
double real_max_d(qel_t*, double, double, double, double) __asm__("__real_" MAX_D);
void real_sg_plane(qel_t*, A*, A*, double, void*, A*) __asm__("__real_" SG_PLANE);
void real_uv2ez(qel_t*, void*, double, double, double, A*) __asm__("__real_" UV2EZ);
void real_uv2ex(qel_t*, void*, double, double, double, A*) __asm__("__real_" UV2EX);

// The label stands on the declaration, ahead of the definition below, which then emits the __wrap_
// symbol. Each symbol also needs its own wrap option at link time.
void wrap_areas(qel_t*, A*, A*) __asm__("__wrap_" AREAS);
void wrap_max(qel_t*, A*, A*, A*) __asm__("__wrap_" MAX);
void wrap_means(qel_t*, A*, A*) __asm__("__wrap_" MEANS);
void wrap_weighted(qel_t*, A*, A*, A*, double, A*) __asm__("__wrap_" WEIGHTED);
void wrap_normals(qel_t*, A*, A*) __asm__("__wrap_" NORMALS);
void wrap_nxy(qel_t*, A*, A*, A*) __asm__("__wrap_" NXY);
void wrap_nxz(qel_t*, A*, A*, A*) __asm__("__wrap_" NXZ);
double wrap_mu(qel_t*, double, double, double, double, A*, A*, A*, A*, A*, double)
    __asm__("__wrap_" MU);
double wrap_max_d(qel_t*, double, double, double, double) __asm__("__wrap_" MAX_D);
void wrap_sg_plane(qel_t*, A*, A*, double, void*, A*) __asm__("__wrap_" SG_PLANE);
void wrap_uv2ez(qel_t*, void*, double, double, double, A*) __asm__("__wrap_" UV2EZ);
void wrap_uv2ex(qel_t*, void*, double, double, double, A*) __asm__("__wrap_" UV2EX);

void wrap_areas(qel_t* q, A* a, A* b) {
    record("areas", {a, b});
    real_areas(q, a, b);
}
void wrap_max(qel_t* q, A* a, A* b, A* c) {
    record("max", {a, b, c});
    real_max(q, a, b, c);
}
void wrap_means(qel_t* q, A* a, A* b) {
    record("means", {a, b});
    real_means(q, a, b);
}
// The scalar weight we is forwarded but not recorded; a record holds the four arrays only.
void wrap_weighted(qel_t* q, A* a, A* w, A* e, double we, A* m) {
    record("weighted", {a, w, e, m});
    real_weighted(q, a, w, e, we, m);
}
void wrap_normals(qel_t* q, A* a, A* b) {
    record("normals", {a, b});
    real_normals(q, a, b);
}
void wrap_nxy(qel_t* q, A* a, A* b, A* c) {
    record("nxy", {a, b, c});
    real_nxy(q, a, b, c);
}
void wrap_nxz(qel_t* q, A* a, A* b, A* c) {
    record("nxz", {a, b, c});
    real_nxz(q, a, b, c);
}
double wrap_mu(qel_t* q, double x, double y, double cp, double mu0, A* m, A* x0, A* x1, A* y0,
               A* y1, double t) {
    record("mu", {m, x0, x1, y0, y1}, cp);
    return real_mu(q, x, y, cp, mu0, m, x0, x1, y0, y1, t);
}
// There are no arrays to describe, so the call shows up only by its name and its place in the
// order.
double wrap_max_d(qel_t* q, double u1, double u2, double d1, double d2) {
    record("max_d", {});
    return real_max_d(q, u1, u2, d1, d2);
}
void wrap_sg_plane(qel_t* q, A* r, A* n, double cp, void* road, A* out) {
    record("sg_plane", {r, n, out}, cp);
    real_sg_plane(q, r, n, cp, road, out);
}
void wrap_uv2ez(qel_t* q, void* road, double cp, double u, double v, A* out) {
    record("uv2ez", {out}, cp);
    real_uv2ez(q, road, cp, u, v, out);
}
void wrap_uv2ex(qel_t* q, void* road, double cp, double u, double v, A* out) {
    record("uv2ex", {out}, cp);
    real_uv2ex(q, road, cp, u, v, out);
}
