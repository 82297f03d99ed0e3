/*
 * Records the arguments of selected model functions and then passes each call on unchanged. The
 * linker's wrap option sends calls of a function to its __wrap_ symbol and leaves the original
 * reachable as __real_. Each wrapper hands its arguments to record(), which stores a copy only
 * while a CompiledCalls object lives on the calling thread, and then calls the original. Tests
 * read the list through that object.
 */
#include "compiled_calls_4_5.h"

#include <initializer_list>

#include "Zolmar5_funcs.h"

namespace zolmar5_test {
namespace {

// Null means that recording is off. Each thread has its own pointer, so calls made on another
// thread are not collected.
thread_local std::vector<CompiledCall>* t_calls = nullptr;
/* Recording must not recurse through the vector's own allocations. */
thread_local bool t_inside = false;

// Copies the contents and not the pointers, since the arrays may change or vanish after the call.
// A null size or var leaves the matching list empty.
ArrayAtCall at_call(const qel_array_t* a) {
    ArrayAtCall s;
    s.num_dims = a->num_dims;
    s.num_elems = a->num_elems;
    s.num_elems_alloced = a->num_elems_alloced;
    for (int k = 0; k < a->num_dims && a->size != nullptr; ++k) s.size.push_back(a->size[k]);
    if (a->var != nullptr) s.elements.assign(a->var, a->var + a->num_elems);
    return s;
}

// Arrays and scalars go into separate lists, each in parameter order, so a test finds them by
// position.
void record(const char* name, std::initializer_list<const qel_array_t*> arrays,
            std::initializer_list<double> scalars) {
    if (t_calls == nullptr || t_inside) return;
    // Set while the copies are made and cleared at the end, so a wrapped function reached in
    // between is forwarded but not recorded.
    t_inside = true;
    CompiledCall c;
    c.name = name;
    for (const qel_array_t* a : arrays) c.arrays.push_back(at_call(a));
    c.scalars.assign(scalars.begin(), scalars.end());
    t_calls->push_back(c);
    t_inside = false;
}

}  // namespace

// One object at a time per thread: a second would replace the first one's list.
CompiledCalls::CompiledCalls() { t_calls = new std::vector<CompiledCall>(); }
// The pointer is cleared before the list is freed, so a call during the deletion finds recording
// off.
CompiledCalls::~CompiledCalls() {
    std::vector<CompiledCall>* calls = t_calls;
    t_calls = nullptr;
    delete calls;
}
// The reference holds only while this object lives, and must be asked for on the thread that made
// it. names() returns copies, which outlast it.
const std::vector<CompiledCall>& CompiledCalls::calls() const { return *t_calls; }
std::vector<std::string> CompiledCalls::names() const {
    std::vector<std::string> out;
    for (const CompiledCall& c : *t_calls) out.push_back(c.name);
    return out;
}

}  // namespace zolmar5_test

using zolmar5_test::record;

/* The compiled functions have C++ linkage: the wrappers take the mangled
 * names of the functions they stand in for. */
#define MAX "_Z71func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75P5qel_tdd"
// The letters after the function's name encode its parameters: P5qel_t is a pointer to qel_t and
// each d a double, here four. If a signature changes, this text must change too, or the wrapper no
// longer matches the function.
#define MAX_D "_Z73func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_exp76P5qel_tdddd"
// S2_ stands for a type that already occurred in the name, here the array pointer, so the
// parameters are qel, double, array, double, array, array.
#define SELECT83 "_Z102func_Zolmar5_vehicle_chassis_frontSuspension_stabilizer_leftLinkage_revolute_motion_selectBranch_exp83P5qel_tdP12_qel_array_tdS2_S2_"
#define SELECT84 "_Z103func_Zolmar5_vehicle_chassis_frontSuspension_stabilizer_rightLinkage_revolute_motion_selectBranch_exp84P5qel_tdP12_qel_array_tdS2_S2_"
#define SELECT85 "_Z118func_Zolmar5_vehicle_chassis_rearSuspension_leftLinkage_steerAndUpperJoints_upperInnerJoints_motion_selectBranch_exp85P5qel_tdP12_qel_array_tdS2_S2_"
#define SELECT86 "_Z110func_Zolmar5_vehicle_chassis_rearSuspension_leftLinkage_steerAndUpperJoints_kingPin_motion2_selectBranch_exp86P5qel_tdP12_qel_array_tdS2_S2_"
#define SG_PLANE "_Z53func_Tarmacor_Grounds_External_OpenCRG_sG_plane_def92P5qel_tP12_qel_array_tS2_dPvS2_"
#define UV2EZ "_Z50func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24P5qel_tPvdddP12_qel_array_t"
#define UV2EX "_Z50func_Tarmacor_Grounds_External_OpenCRG_uv2ex_def25P5qel_tPvdddP12_qel_array_t"
#define NXZ "_Z78func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxz_def27P5qel_tP12_qel_array_tS2_S2_"
#define MEANS "_Z73func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29P5qel_tP12_qel_array_tS2_"
#define AREAS "_Z77func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_projectedAreasXY_def28P5qel_tP12_qel_array_tS2_"
#define EMAX "_Z75func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_elementwiseMax_def31P5qel_tP12_qel_array_tS2_S2_"
#define WEIGHTED "_Z80func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues2_def33P5qel_tP12_qel_array_tS2_S2_dS2_"

typedef qel_array_t A;

// The asm label ties a readable name to the symbol under which the linker offers the original.
// Calling the function by its normal name from a wrapper could lead back into the wrapper.
double real_max(qel_t*, double, double) __asm__("__real_" MAX);
double real_max_d(qel_t*, double, double, double, double) __asm__("__real_" MAX_D);
double real_select83(qel_t*, double, A*, double, A*, A*) __asm__("__real_" SELECT83);
double real_select84(qel_t*, double, A*, double, A*, A*) __asm__("__real_" SELECT84);
double real_select85(qel_t*, double, A*, double, A*, A*) __asm__("__real_" SELECT85);
double real_select86(qel_t*, double, A*, double, A*, A*) __asm__("__real_" SELECT86);
void real_sg_plane(qel_t*, A*, A*, double, void*, A*) __asm__("__real_" SG_PLANE);
void real_uv2ez(qel_t*, void*, double, double, double, A*) __asm__("__real_" UV2EZ);
void real_uv2ex(qel_t*, void*, double, double, double, A*) __asm__("__real_" UV2EX);
void real_nxz(qel_t*, A*, A*, A*) __asm__("__real_" NXZ);
void real_means(qel_t*, A*, A*) __asm__("__real_" MEANS);
void real_areas(qel_t*, A*, A*) __asm__("__real_" AREAS);
void real_emax(qel_t*, A*, A*, A*) __asm__("__real_" EMAX);
void real_weighted(qel_t*, A*, A*, A*, double, A*) __asm__("__real_" WEIGHTED);

// These declarations must stand before the definitions below, which take their symbol names from
// them.
double wrap_max(qel_t*, double, double) __asm__("__wrap_" MAX);
double wrap_max_d(qel_t*, double, double, double, double) __asm__("__wrap_" MAX_D);
double wrap_select83(qel_t*, double, A*, double, A*, A*) __asm__("__wrap_" SELECT83);
double wrap_select84(qel_t*, double, A*, double, A*, A*) __asm__("__wrap_" SELECT84);
double wrap_select85(qel_t*, double, A*, double, A*, A*) __asm__("__wrap_" SELECT85);
double wrap_select86(qel_t*, double, A*, double, A*, A*) __asm__("__wrap_" SELECT86);
void wrap_sg_plane(qel_t*, A*, A*, double, void*, A*) __asm__("__wrap_" SG_PLANE);
void wrap_uv2ez(qel_t*, void*, double, double, double, A*) __asm__("__wrap_" UV2EZ);
void wrap_uv2ex(qel_t*, void*, double, double, double, A*) __asm__("__wrap_" UV2EX);
void wrap_nxz(qel_t*, A*, A*, A*) __asm__("__wrap_" NXZ);
void wrap_means(qel_t*, A*, A*) __asm__("__wrap_" MEANS);
void wrap_areas(qel_t*, A*, A*) __asm__("__wrap_" AREAS);
void wrap_emax(qel_t*, A*, A*, A*) __asm__("__wrap_" EMAX);
void wrap_weighted(qel_t*, A*, A*, A*, double, A*) __asm__("__wrap_" WEIGHTED);

// Every wrapper records first and forwards second. A wrapped function called from inside another
// therefore appears after its caller in the list.
double wrap_max(qel_t* q, double x, double y) {
    record("max", {}, {x, y});
    return real_max(q, x, y);
}
double wrap_max_d(qel_t* q, double x, double y, double dx, double dy) {
    record("max_d", {}, {x, y, dx, dy});
    return real_max_d(q, x, y, dx, dy);
}
// Makes one wrapper for each selector number: select83 is recorded with the arrays e, a, b and the
// scalars L, guess. The scalars are thus grouped together, although they are not neighbours in the
// call.
#define SELECT_WRAPPER(n)                                                          \
    double wrap_select##n(qel_t* q, double L, A* e, double guess, A* a, A* b) {    \
        record("select" #n, {e, a, b}, {L, guess});                                \
        return real_select##n(q, L, e, guess, a, b);                               \
    }
SELECT_WRAPPER(83)
SELECT_WRAPPER(84)
SELECT_WRAPPER(85)
SELECT_WRAPPER(86)
void wrap_sg_plane(qel_t* q, A* r, A* n, double cp, void* road, A* out) {
    // The road pointer is passed on but not recorded. The output array is copied before the
    // original runs, so its recorded elements are those on entry, not the result.
    record("sg_plane", {r, n, out}, {cp});
    real_sg_plane(q, r, n, cp, road, out);
}
void wrap_uv2ez(qel_t* q, void* road, double cp, double u, double v, A* out) {
    // The order of the scalars is cp, u, v, as in the call; uv2ex below records the same.
    record("uv2ez", {out}, {cp, u, v});
    real_uv2ez(q, road, cp, u, v, out);
}
void wrap_uv2ex(qel_t* q, void* road, double cp, double u, double v, A* out) {
    record("uv2ex", {out}, {cp, u, v});
    real_uv2ex(q, road, cp, u, v, out);
}
void wrap_nxz(qel_t* q, A* x, A* zd, A* out) {
    record("nxz", {x, zd, out}, {});
    real_nxz(q, x, zd, out);
}
void wrap_means(qel_t* q, A* in, A* out) {
    record("means", {in, out}, {});
    real_means(q, in, out);
}
void wrap_areas(qel_t* q, A* in, A* out) {
    record("areas", {in, out}, {});
    real_areas(q, in, out);
}
void wrap_emax(qel_t* q, A* a, A* b, A* out) {
    record("emax", {a, b, out}, {});
    real_emax(q, a, b, out);
}
void wrap_weighted(qel_t* q, A* x, A* w, A* e, double we, A* out) {
    // The scalar we goes into the scalar list, so out is the fourth recorded array although it is
    // the sixth parameter.
    record("weighted", {x, w, e, out}, {we});
    real_weighted(q, x, w, e, we, out);
}
