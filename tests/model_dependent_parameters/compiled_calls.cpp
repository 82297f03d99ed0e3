#include "compiled_calls.h"

#include <set>

namespace dependent_test {

namespace {

std::set<void*>& live() {
    static std::set<void*> objects;
    return objects;
}

ArrayArgument argument(const qel_array_t* a) {
    ArrayArgument out{a, a->size, {}, a->num_elems, a->num_elems_alloced, a->var, {}};
    for (int k = 0; k < a->num_dims; ++k) out.dims.push_back(a->size[k]);
    return out;
}

CompiledCall& record(const char* function, std::initializer_list<const qel_array_t*> arrays) {
    CompiledCall call;
    call.function = function;
    for (const qel_array_t* a : arrays) call.arrays.push_back(argument(a));
    compiled_calls().push_back(call);
    return compiled_calls().back();
}

/* Takes the elements of the call's arrays as the callee left them. */
void finished(size_t at) {
    for (ArrayArgument& a : compiled_calls()[at].arrays) a.values.assign(a.var, a.var + a.num_elems);
}

void made(CompiledCall& call, void* handle) {
    call.handle = handle;
    if (handle != nullptr) live().insert(handle);
}

void destroyed(const char* function, void* handle) {
    CompiledCall& call = record(function, {});
    call.handle = handle;
    live().erase(handle);
}

}  // namespace

std::vector<CompiledCall>& compiled_calls() {
    static std::vector<CompiledCall> calls;
    return calls;
}

int live_objects() { return (int)live().size(); }

}  // namespace dependent_test

using dependent_test::finished;
using dependent_test::made;
using dependent_test::record;

/* The wrapped definitions, by their mangled names. */
#define FROM_NXY _Z77func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22P5qel_tP12_qel_array_tS2_S2_
#define FROM_NXZ _Z77func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxz_def72P5qel_tP12_qel_array_tS2_S2_
#define ORTHOGONAL _Z61func_Quorvel_Mechanics_MultiBody_Frames_orthogonalVector_def7P5qel_tP12_qel_array_tS2_
#define REVOLUTE_SURF _Z73func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_revoluteSurf_def26P5qel_tP12_qel_array_tS2_S2_
#define UV2XYZ _Z51func_Tarmacor_Grounds_External_OpenCRG_uv2xyz_def66P5qel_tPvdddP12_qel_array_t
#define UV2EX _Z50func_Tarmacor_Grounds_External_OpenCRG_uv2ex_def25P5qel_tPvdddP12_qel_array_t
#define UV2EZ _Z50func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24P5qel_tPvdddP12_qel_array_t
#define CIRCUIT _Z62func_Tarmacor_Grounds_Internal_OpenCRG_circuitParameters_def56P5qel_tPvPKcP12_qel_array_t
#define COMBI_NEW _Z64func_Modelica_Blocks_Types_ExternalCombiTable1D_constructor_exp3P5qel_tPKcS2_P12_qel_array_tS4_ddd
#define COMBI_FREE _Z63func_Modelica_Blocks_Types_ExternalCombiTable1D_destructor_def1P5qel_tPv
#define PATH_NEW _Z75func_Quorvel_Velmora_Internal_QuorvelTable1D_QuorvelTable_constructor_exp52P5qel_tddddPKcS2_S2_P12_qel_array_tS4_
#define PATH_FREE _Z74func_Quorvel_Velmora_Internal_QuorvelTable1D_QuorvelTable_destructor_def42P5qel_tPv
#define ROAD_NEW _Z70func_Tarmacor_Grounds_External_OpenCRG_OpenCRGObject_constructor_exp45P5qel_tPKcd
#define ROAD_FREE _Z69func_Tarmacor_Grounds_External_OpenCRG_OpenCRGObject_destructor_def23P5qel_tPv

#define CAT(a, b) CAT_(a, b)
#define CAT_(a, b) a##b
#define REAL(f) CAT(__real_, f)
#define WRAP(f) CAT(__wrap_, f)

extern "C" {

void REAL(FROM_NXY)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*);
void WRAP(FROM_NXY)(qel_t* qel, qel_array_t* nx, qel_array_t* ny, qel_array_t* T) {
    const size_t at = dependent_test::compiled_calls().size();
    record("from_nxy", {T, nx, ny});
    REAL(FROM_NXY)(qel, nx, ny, T);
    finished(at);
}

void REAL(FROM_NXZ)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*);
void WRAP(FROM_NXZ)(qel_t* qel, qel_array_t* nx, qel_array_t* nz, qel_array_t* T) {
    const size_t at = dependent_test::compiled_calls().size();
    record("from_nxz", {T, nx, nz});
    REAL(FROM_NXZ)(qel, nx, nz, T);
    finished(at);
}

void REAL(ORTHOGONAL)(qel_t*, qel_array_t*, qel_array_t*);
void WRAP(ORTHOGONAL)(qel_t* qel, qel_array_t* v, qel_array_t* n) {
    const size_t at = dependent_test::compiled_calls().size();
    record("orthogonal", {n, v});
    REAL(ORTHOGONAL)(qel, v, n);
    finished(at);
}

void REAL(REVOLUTE_SURF)(qel_t*, qel_array_t*, qel_array_t*, qel_array_t*);
void WRAP(REVOLUTE_SURF)(qel_t* qel, qel_array_t* profile, qel_array_t* phi, qel_array_t* surf) {
    const size_t at = dependent_test::compiled_calls().size();
    record("revolute_surf", {surf, profile, phi});
    REAL(REVOLUTE_SURF)(qel, profile, phi, surf);
    finished(at);
}

void REAL(UV2XYZ)(qel_t*, void*, double, double, double, qel_array_t*);
void WRAP(UV2XYZ)(qel_t* qel, void* crg, double cp, double u, double v, qel_array_t* out) {
    const size_t at = dependent_test::compiled_calls().size();
    record("uv2xyz", {out});
    REAL(UV2XYZ)(qel, crg, cp, u, v, out);
    finished(at);
}

void REAL(UV2EX)(qel_t*, void*, double, double, double, qel_array_t*);
void WRAP(UV2EX)(qel_t* qel, void* crg, double cp, double u, double v, qel_array_t* out) {
    const size_t at = dependent_test::compiled_calls().size();
    record("uv2ex", {out});
    REAL(UV2EX)(qel, crg, cp, u, v, out);
    finished(at);
}

void REAL(UV2EZ)(qel_t*, void*, double, double, double, qel_array_t*);
void WRAP(UV2EZ)(qel_t* qel, void* crg, double cp, double u, double v, qel_array_t* out) {
    const size_t at = dependent_test::compiled_calls().size();
    record("uv2ez", {out});
    REAL(UV2EZ)(qel, crg, cp, u, v, out);
    finished(at);
}

void REAL(CIRCUIT)(qel_t*, void*, const char*, qel_array_t*);
void WRAP(CIRCUIT)(qel_t* qel, void* crg, const char* file, qel_array_t* p) {
    const size_t at = dependent_test::compiled_calls().size();
    record("circuit", {p}).file = file;
    REAL(CIRCUIT)(qel, crg, file, p);
    finished(at);
}

void* REAL(COMBI_NEW)(qel_t*, const char*, const char*, qel_array_t*, qel_array_t*, double, double,
                      double);
void* WRAP(COMBI_NEW)(qel_t* qel, const char* name, const char* file, qel_array_t* table,
                      qel_array_t* columns, double smoothness, double extrapolation,
                      double verbose) {
    /* Recorded before the call: a failing constructor does not return. */
    const size_t at = dependent_test::compiled_calls().size();
    record("combi_table", {table, columns}).file = file;
    void* handle = REAL(COMBI_NEW)(qel, name, file, table, columns, smoothness, extrapolation, verbose);
    made(dependent_test::compiled_calls()[at], handle);
    return handle;
}

void REAL(COMBI_FREE)(qel_t*, void*);
void WRAP(COMBI_FREE)(qel_t* qel, void* table) {
    dependent_test::destroyed("free_combi_table", table);
    REAL(COMBI_FREE)(qel, table);
}

void* REAL(PATH_NEW)(qel_t*, double, double, double, double, const char*, const char*, const char*,
                     qel_array_t*, qel_array_t*);
void* WRAP(PATH_NEW)(qel_t* qel, double interpolation, double left, double right, double type,
                     const char* descriptor, const char* name, const char* file, qel_array_t* data,
                     qel_array_t* sizes) {
    const size_t at = dependent_test::compiled_calls().size();
    dependent_test::CompiledCall& call = record("path_table", {data, sizes});
    call.file = file;
    call.table_type = type;
    call.interpolation = interpolation;
    void* handle =
        REAL(PATH_NEW)(qel, interpolation, left, right, type, descriptor, name, file, data, sizes);
    made(dependent_test::compiled_calls()[at], handle);
    return handle;
}

void REAL(PATH_FREE)(qel_t*, void*);
void WRAP(PATH_FREE)(qel_t* qel, void* table) {
    dependent_test::destroyed("free_path_table", table);
    REAL(PATH_FREE)(qel, table);
}

void* REAL(ROAD_NEW)(qel_t*, const char*, double);
void* WRAP(ROAD_NEW)(qel_t* qel, const char* file, double contact_points) {
    const size_t at = dependent_test::compiled_calls().size();
    record("road", {}).file = file;
    void* handle = REAL(ROAD_NEW)(qel, file, contact_points);
    made(dependent_test::compiled_calls()[at], handle);
    return handle;
}

void REAL(ROAD_FREE)(qel_t*, void*);
void WRAP(ROAD_FREE)(qel_t* qel, void* road) {
    dependent_test::destroyed("free_road", road);
    REAL(ROAD_FREE)(qel, road);
}

}  // extern "C"
