/*
 * Stands between the model and its compiled functions through the linker's symbol wrapping, where
 * calls reach a __wrap_ symbol and __real_ names the wrapped function. The upper wrappers note a
 * function's name and forward the call; the lower ones, in the road layer, note the contact point
 * and may answer in place of the real road. Both consult one recorder per thread, which a
 * CompiledCalls object switches on and resets when it goes. With no such object alive, calls pass
 * through unrecorded to the real road.
 */
#include "wrapped_calls.h"

#include <stdio.h>

#include "Zolmar5_funcs.h"
#include "qel_array_none.h"
#include "tqxOpenCRG.h"

namespace zolmar5_test {
namespace {

// The defaults are the neutral state: nothing recorded, real road.
struct Recorder {
    Road road = Road::Real;
    bool on = false;
    std::vector<std::string> names;
    std::vector<int> contact_points;
};
// Calls made on a thread other than the one that built the CompiledCalls object are not recorded
// and meet the real road.
thread_local Recorder t_recorder;

void record(const char* name) {
    if (t_recorder.on) t_recorder.names.push_back(name);
}
void record_cp(int cp) {
    if (t_recorder.on) t_recorder.contact_points.push_back(cp);
}

}  // namespace

// Starts from an empty recorder, so nothing carries over from an earlier object. Keep one per
// thread at a time: a second takes over the first one's records, and destroying either resets them
// for both.
CompiledCalls::CompiledCalls(Road road) {
    t_recorder = Recorder();
    t_recorder.road = road;
    t_recorder.on = true;
}
CompiledCalls::~CompiledCalls() { t_recorder = Recorder(); }
// Refers to the live list, which grows with later calls and empties on clear or destruction. Copy
// it to keep a snapshot.
const std::vector<std::string>& CompiledCalls::names() const { return t_recorder.names; }
int CompiledCalls::count(const std::string& name) const {
    int n = 0;
    for (const std::string& s : t_recorder.names) n += s == name;
    return n;
}
const std::vector<int>& CompiledCalls::contact_points() const { return t_recorder.contact_points; }
// Drops the records only; the chosen road and the recording stay in force.
void CompiledCalls::clear() {
    t_recorder.names.clear();
    t_recorder.contact_points.clear();
}

}  // namespace zolmar5_test

using zolmar5_test::record;
using zolmar5_test::record_cp;
using zolmar5_test::Road;
using zolmar5_test::t_recorder;

/* The compiled functions have C++ linkage: the wrappers take their mangled
 * names. */
#define MAX75 "_Z71func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75P5qel_tdd"
// The string spells out name and parameters: the number after _Z is the name's length, and
// P5qel_tdddd means a qel_t pointer and four doubles. If the function's name or signature changes,
// this has to change with it.
#define MAXD76 "_Z73func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_exp76P5qel_tdddd"
#define SGPLANE "_Z53func_Tarmacor_Grounds_External_OpenCRG_sG_plane_def92P5qel_tP12_qel_array_tS2_dPvS2_"
#define UV2EZ "_Z50func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24P5qel_tPvdddP12_qel_array_t"
#define UV2EX "_Z50func_Tarmacor_Grounds_External_OpenCRG_uv2ex_def25P5qel_tPvdddP12_qel_array_t"
#define NXZ "_Z78func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxz_def27P5qel_tP12_qel_array_tS2_S2_"
#define MEAN "_Z73func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29P5qel_tP12_qel_array_tS2_"

// The asm label fixes the exact symbol; otherwise the compiler would mangle the local name and the
// linker would find no match.
double real_max75(qel_t*, double, double) __asm__("__real_" MAX75);
double real_maxd76(qel_t*, double, double, double, double) __asm__("__real_" MAXD76);
void real_sg_plane(qel_t*, qel_array_t*, qel_array_t*, double, void*, qel_array_t*)
    __asm__("__real_" SGPLANE);
void real_uv2ez(qel_t*, void*, double, double, double, qel_array_t*) __asm__("__real_" UV2EZ);
void real_uv2ex(qel_t*, void*, double, double, double, qel_array_t*) __asm__("__real_" UV2EX);
void real_nxz(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*) __asm__("__real_" NXZ);
void real_mean(qel_t*, qel_array_t*, qel_array_t*) __asm__("__real_" MEAN);

// These labels need declarations of their own ahead of the definitions, since GCC does not accept
// them on a definition.
double wrap_max75(qel_t*, double, double) __asm__("__wrap_" MAX75);
double wrap_maxd76(qel_t*, double, double, double, double) __asm__("__wrap_" MAXD76);
void wrap_sg_plane(qel_t*, qel_array_t*, qel_array_t*, double, void*, qel_array_t*)
    __asm__("__wrap_" SGPLANE);
void wrap_uv2ez(qel_t*, void*, double, double, double, qel_array_t*) __asm__("__wrap_" UV2EZ);
void wrap_uv2ex(qel_t*, void*, double, double, double, qel_array_t*) __asm__("__wrap_" UV2EX);
void wrap_nxz(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*) __asm__("__wrap_" NXZ);
void wrap_mean(qel_t*, qel_array_t*, qel_array_t*) __asm__("__wrap_" MEAN);

double wrap_max75(qel_t* qel, double a, double b) {
    record("maxWithoutEvent");
    return real_max75(qel, a, b);
}
double wrap_maxd76(qel_t* qel, double a, double b, double da, double db) {
    record("maxWithoutEvent_d");
    return real_maxd76(qel, a, b, da, db);
}
void wrap_sg_plane(qel_t* qel, qel_array_t* r, qel_array_t* n, double cp, void* crg,
                   qel_array_t* uvs) {
    // Noted before forwarding, so the name is kept even when the search fails and the call does
    // not return normally.
    record("sG_plane");
    real_sg_plane(qel, r, n, cp, crg, uvs);
}
void wrap_uv2ez(qel_t* qel, void* crg, double cp, double u, double v, qel_array_t* e) {
    // The contact point is noted in the road layer below, not here. One sG_plane, two uv2ez and
    // one uv2ex thus leave four names and four contact points.
    record("uv2ez");
    real_uv2ez(qel, crg, cp, u, v, e);
}
void wrap_uv2ex(qel_t* qel, void* crg, double cp, double u, double v, qel_array_t* e) {
    record("uv2ex");
    real_uv2ex(qel, crg, cp, u, v, e);
}
void wrap_nxz(qel_t* qel, qel_array_t* x, qel_array_t* zz, qel_array_t* t) {
    record("from_nxz");
    real_nxz(qel, x, zz, t);
}
void wrap_mean(qel_t* qel, qel_array_t* x, qel_array_t* y) {
    record("meanValues22");
    real_mean(qel, x, y);
}

/* The road layer under the road wrappers. */
extern "C" {
int __real_sg_plane_checked(OpenCRGGround* crg, int cp, const double p[3], const double n[3],
                            double out[3], char* failure, int size);
void __real_uv2ez(OpenCRGGround* crg, int cp, double u, double v, double e[3]);
void __real_uv2ex(OpenCRGGround* crg, int cp, double u, double v, double e[3]);

// Returns 1 with the result in out, or 0 with a message in failure.
int __wrap_sg_plane_checked(OpenCRGGround* crg, int cp, const double p[3], const double n[3],
                            double out[3], char* failure, int size) {
    record_cp(cp);
    switch (t_recorder.road) {
        case Road::Flat:
            // The flat road is the plane z = 0 with x and y as its coordinates. For p = (2.0,
            // -0.7, 0.4) the result is that place and a distance of 0.4. The direction n is not
            // used.
            out[0] = p[0];
            out[1] = p[1];
            out[2] = p[2];
            if (size > 0) failure[0] = '\0';
            return 1;
        case Road::NoContact:
            // Leaves out untouched; snprintf cuts the text to the buffer's size.
            snprintf(failure, (size_t)size, "test road: no contact below the wheel\n");
            return 0;
        default:
            return __real_sg_plane_checked(crg, cp, p, n, out, failure, size);
    }
}
void __wrap_uv2ez(OpenCRGGround* crg, int cp, double u, double v, double e[3]) {
    record_cp(cp);
    // Anything but the real road, NoContact included, gets the constant upward normal, whatever u
    // and v are.
    if (t_recorder.road == Road::Real) return __real_uv2ez(crg, cp, u, v, e);
    e[0] = 0.0;
    e[1] = 0.0;
    e[2] = 1.0;
}
void __wrap_uv2ex(OpenCRGGround* crg, int cp, double u, double v, double e[3]) {
    record_cp(cp);
    if (t_recorder.road == Road::Real) return __real_uv2ex(crg, cp, u, v, e);
    // Perpendicular to the normal above, so the two together give a road frame aligned with the
    // world axes.
    e[0] = 1.0;
    e[1] = 0.0;
    e[2] = 0.0;
}
}
