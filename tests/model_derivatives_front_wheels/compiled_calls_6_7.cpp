#include "compiled_calls_6_7.h"

#include "Zolmar5_funcs.h"

namespace zolmar5_test {
namespace {

struct State {
    std::vector<CompiledCall> calls;
    bool road_stand_in = false;
    RoadStandIn road{};
};

thread_local State* t_state = nullptr;
/* Calls made from inside a wrapped function are not the pieces' own. */
thread_local int t_depth = 0;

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

/* Records a call of the pieces on entry and keeps nested calls out. */
class Entered {
public:
    Entered(const char* name, std::initializer_list<const qel_array_t*> arrays,
            std::initializer_list<double> scalars) {
        if (t_state != nullptr && t_depth == 0) {
            CompiledCall c;
            c.name = name;
            for (const qel_array_t* a : arrays) c.arrays.push_back(seen(a));
            c.scalars.assign(scalars);
            t_state->calls.push_back(std::move(c));
        }
        ++t_depth;
    }
    ~Entered() { --t_depth; }
};

bool standing_in() { return t_state != nullptr && t_state->road_stand_in; }

}  // namespace

CompiledCalls::CompiledCalls() { t_state = new State(); }
CompiledCalls::~CompiledCalls() {
    delete t_state;
    t_state = nullptr;
}
const std::vector<CompiledCall>& CompiledCalls::calls() const { return t_state->calls; }
std::vector<std::string> CompiledCalls::names() const {
    std::vector<std::string> out;
    for (const CompiledCall& c : t_state->calls) out.push_back(c.name);
    return out;
}
int CompiledCalls::count(const std::string& name) const {
    int n = 0;
    for (const CompiledCall& c : t_state->calls) n += c.name == name;
    return n;
}
void CompiledCalls::clear() { t_state->calls.clear(); }
void CompiledCalls::stand_in_for_road(const RoadStandIn& road) {
    t_state->road_stand_in = true;
    t_state->road = road;
}

}  // namespace zolmar5_test

using zolmar5_test::Entered;

/* The compiled functions have C++ linkage: the wrappers take the mangled
 * names of the functions they stand in for. */
#define MEAN "_Z73func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29P5qel_tP12_qel_array_tS2_"
#define AREAS "_Z77func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_projectedAreasXY_def28P5qel_tP12_qel_array_tS2_"
#define EMAX "_Z75func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_elementwiseMax_def31P5qel_tP12_qel_array_tS2_S2_"
#define WMEAN "_Z80func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues2_def33P5qel_tP12_qel_array_tS2_S2_dS2_"
#define NORMALS "_Z68func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_normals_def30P5qel_tP12_qel_array_tS2_"
#define NXY "_Z77func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22P5qel_tP12_qel_array_tS2_S2_"
#define NXZ "_Z78func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxz_def27P5qel_tP12_qel_array_tS2_S2_"
#define MU "_Z28func_Zolmar5_ground_mu_exp91P5qel_tddddP12_qel_array_tS2_S2_S2_S2_d"
#define MAXD "_Z73func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_exp76P5qel_tdddd"
#define SGP "_Z53func_Tarmacor_Grounds_External_OpenCRG_sG_plane_def92P5qel_tP12_qel_array_tS2_dPvS2_"
#define UVZ "_Z50func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24P5qel_tPvdddP12_qel_array_t"
#define UVX "_Z50func_Tarmacor_Grounds_External_OpenCRG_uv2ex_def25P5qel_tPvdddP12_qel_array_t"

typedef qel_array_t A;
void real_mean(qel_t*, A*, A*) __asm__("__real_" MEAN);
void real_areas(qel_t*, A*, A*) __asm__("__real_" AREAS);
void real_emax(qel_t*, A*, A*, A*) __asm__("__real_" EMAX);
void real_wmean(qel_t*, A*, A*, A*, double, A*) __asm__("__real_" WMEAN);
void real_normals(qel_t*, A*, A*) __asm__("__real_" NORMALS);
void real_nxy(qel_t*, A*, A*, A*) __asm__("__real_" NXY);
void real_nxz(qel_t*, A*, A*, A*) __asm__("__real_" NXZ);
double real_mu(qel_t*, double, double, double, double, A*, A*, A*, A*, A*, double)
    __asm__("__real_" MU);
double real_maxd(qel_t*, double, double, double, double) __asm__("__real_" MAXD);
void real_sgp(qel_t*, A*, A*, double, void*, A*) __asm__("__real_" SGP);
void real_uvz(qel_t*, void*, double, double, double, A*) __asm__("__real_" UVZ);
void real_uvx(qel_t*, void*, double, double, double, A*) __asm__("__real_" UVX);

void wrap_mean(qel_t*, A*, A*) __asm__("__wrap_" MEAN);
void wrap_areas(qel_t*, A*, A*) __asm__("__wrap_" AREAS);
void wrap_emax(qel_t*, A*, A*, A*) __asm__("__wrap_" EMAX);
void wrap_wmean(qel_t*, A*, A*, A*, double, A*) __asm__("__wrap_" WMEAN);
void wrap_normals(qel_t*, A*, A*) __asm__("__wrap_" NORMALS);
void wrap_nxy(qel_t*, A*, A*, A*) __asm__("__wrap_" NXY);
void wrap_nxz(qel_t*, A*, A*, A*) __asm__("__wrap_" NXZ);
double wrap_mu(qel_t*, double, double, double, double, A*, A*, A*, A*, A*, double)
    __asm__("__wrap_" MU);
double wrap_maxd(qel_t*, double, double, double, double) __asm__("__wrap_" MAXD);
void wrap_sgp(qel_t*, A*, A*, double, void*, A*) __asm__("__wrap_" SGP);
void wrap_uvz(qel_t*, void*, double, double, double, A*) __asm__("__wrap_" UVZ);
void wrap_uvx(qel_t*, void*, double, double, double, A*) __asm__("__wrap_" UVX);

void wrap_mean(qel_t* qel, A* x, A* y) {
    Entered e("meanValues22", {x, y}, {});
    real_mean(qel, x, y);
}
void wrap_areas(qel_t* qel, A* r, A* a) {
    Entered e("projectedAreasXY", {r, a}, {});
    real_areas(qel, r, a);
}
void wrap_emax(qel_t* qel, A* a, A* b, A* c) {
    Entered e("elementwiseMax", {a, b, c}, {});
    real_emax(qel, a, b, c);
}
void wrap_wmean(qel_t* qel, A* v, A* w, A* d, double We, A* out) {
    Entered e("weightedMeanValues2", {v, w, d, out}, {We});
    real_wmean(qel, v, w, d, We, out);
}
void wrap_normals(qel_t* qel, A* r, A* n) {
    Entered e("normals", {r, n}, {});
    real_normals(qel, r, n);
}
void wrap_nxy(qel_t* qel, A* x, A* y, A* T) {
    Entered e("from_nxy", {x, y, T}, {});
    real_nxy(qel, x, y, T);
}
void wrap_nxz(qel_t* qel, A* x, A* zz, A* T) {
    Entered e("from_nxz", {x, zz, T}, {});
    real_nxz(qel, x, zz, T);
}
double wrap_mu(qel_t* qel, double x, double y, double wheel, double mu0, A* mu, A* x_min,
               A* x_max, A* y_min, A* y_max, double transit) {
    Entered e("ground_mu", {mu, x_min, x_max, y_min, y_max}, {x, y, wheel, mu0, transit});
    return real_mu(qel, x, y, wheel, mu0, mu, x_min, x_max, y_min, y_max, transit);
}
double wrap_maxd(qel_t* qel, double u1, double u2, double d1, double d2) {
    Entered e("maxWithoutEvent_d", {}, {u1, u2, d1, d2});
    return real_maxd(qel, u1, u2, d1, d2);
}
void wrap_sgp(qel_t* qel, A* r, A* n, double cp, void* road, A* out) {
    Entered e("sG_plane", {r, n, out}, {cp, road == qel->ext_objs[1] ? 1.0 : 0.0});
    if (zolmar5_test::standing_in()) {
        for (int k = 0; k < 3; ++k) out->var[k] = zolmar5_test::t_state->road.search[k];
        return;
    }
    real_sgp(qel, r, n, cp, road, out);
}
void wrap_uvz(qel_t* qel, void* road, double cp, double u, double v, A* out) {
    Entered e("uv2ez", {out}, {cp, u, v, road == qel->ext_objs[1] ? 1.0 : 0.0});
    if (zolmar5_test::standing_in()) {
        for (int k = 0; k < 3; ++k) out->var[k] = zolmar5_test::t_state->road.normal[k];
        return;
    }
    real_uvz(qel, road, cp, u, v, out);
}
void wrap_uvx(qel_t* qel, void* road, double cp, double u, double v, A* out) {
    Entered e("uv2ex", {out}, {cp, u, v, road == qel->ext_objs[1] ? 1.0 : 0.0});
    if (zolmar5_test::standing_in()) {
        for (int k = 0; k < 3; ++k) out->var[k] = zolmar5_test::t_state->road.tangent[k];
        return;
    }
    real_uvx(qel, road, cp, u, v, out);
}
