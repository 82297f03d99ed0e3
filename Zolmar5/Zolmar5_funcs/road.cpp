/* Wrappers of the road-surface object: constructor and destructor, extent
 * queries, road points, tangents and normals at road coordinates (u, v),
 * and the contact searches from a wheel point to the road. Each converts
 * the contact-point index and calls its road service once. A road point
 * or contact search that the road cannot evaluate fails the evaluation
 * with the road's message; a missing road gives neutral values.
 *
 * The contact-point index (cpId) is a Real holding a whole number,
 * truncated to the 0-based index of the object's contact points. */
#include "ModelicaUtilities.h"
#include "funcs_frame.h"
#include "tqxOpenCRG.h"

static inline OpenCRGGround* road(void* crg) {
    return (OpenCRGGround*)crg;
}

void func_Tarmacor_Grounds_External_OpenCRG_OpenCRGObject_constructor_def45(qel_t* qel,
                                                                             const char* fileName,
                                                                             double nContactPoints,
                                                                             void** crg) {
    qel_local_dynamic_function_memory_t mark = {};
    void* handle = createOpenCRG(fileName, (int)nContactPoints);
    if (crg != NULL) *crg = handle;
    qel_dynamic_function_free(&mark);
}

void* func_Tarmacor_Grounds_External_OpenCRG_OpenCRGObject_constructor_exp45(
    qel_t* qel, const char* fileName, double nContactPoints) {
    void* crg = NULL;
    func_Tarmacor_Grounds_External_OpenCRG_OpenCRGObject_constructor_def45(qel, fileName, nContactPoints, &crg);
    return crg;
}

void func_Tarmacor_Grounds_External_OpenCRG_OpenCRGObject_destructor_def23(qel_t* qel, void* crg) {
    qel_local_dynamic_function_memory_t mark = {};
    destroyOpenCRG(road(crg));
    qel_dynamic_function_free(&mark);
}

/* One scalar query of the loaded road, as definition and expression form. */
#define ZOLMAR5_ROAD_QUERY(name, number, service)                                         \
    void func_Tarmacor_Grounds_External_OpenCRG_##name##_def##number(qel_t* qel, void* crg, \
                                                                     double* y) {          \
        qel_local_dynamic_function_memory_t mark = {};                                     \
        const double result = (double)service(road(crg));                                  \
        if (y != NULL) *y = result;                                                        \
        qel_dynamic_function_free(&mark);                                                  \
    }                                                                                      \
    double func_Tarmacor_Grounds_External_OpenCRG_##name##_exp##number(qel_t* qel, void* crg) { \
        double y = 0.0;                                                                    \
        func_Tarmacor_Grounds_External_OpenCRG_##name##_def##number(qel, crg, &y);         \
        return y;                                                                          \
    }

ZOLMAR5_ROAD_QUERY(uMin, 46, uMin)
ZOLMAR5_ROAD_QUERY(uMax, 47, uMax)
ZOLMAR5_ROAD_QUERY(vMin, 48, vMin)
ZOLMAR5_ROAD_QUERY(vMax, 49, vMax)
ZOLMAR5_ROAD_QUERY(uInc, 50, uInc)
ZOLMAR5_ROAD_QUERY(vInc, 51, vInc)
ZOLMAR5_ROAD_QUERY(closed, 55, isClosed)
ZOLMAR5_ROAD_QUERY(circuitLength, 64, circuitLength)

typedef void (*road_uv_service_t)(OpenCRGGround* crg, int cp, double u, double v, double out[3]);

/* A road evaluation at (u, v) into a 3-vector; a null output still
 * evaluates (and loads the road on first use). */
static void road_at_uv(road_uv_service_t service, void* crg, double cpId, double u, double v,
                       qel_array_t* out) {
    qel_local_dynamic_function_memory_t mark = {};
    qel_fn_vec3_t local;
    qel_array_t* result = qel_fn_vec3_out(out, &local);
    service(road(crg), (int)cpId, u, v, result->var);
    qel_dynamic_function_free(&mark);
}

/* Size of the road's failure text. */
enum { ROAD_FAILURE_SIZE = 512 };

/* A road point, tangent or contact that the road cannot evaluate would
 * leave the model working at road (0, 0): the evaluation fails instead,
 * with the road's own message, so that the runtime can retry it. */
static void fail_unless(int ok, const char* failure) {
    if (!ok) {
        ModelicaError(failure[0] != '\0' ? failure
                                         : "tqxOpenCRG :: the road could not evaluate the point!\n");
    }
}

void func_Tarmacor_Grounds_External_OpenCRG_uv2xyz_def66(qel_t* qel, void* crg, double cpId,
                                                         double u, double v, qel_array_t* xyz) {
    qel_local_dynamic_function_memory_t mark = {};
    qel_fn_vec3_t local;
    qel_array_t* result = qel_fn_vec3_out(xyz, &local);
    char failure[ROAD_FAILURE_SIZE];
    fail_unless(uv2xyz_checked(road(crg), (int)cpId, u, v, result->var, failure, ROAD_FAILURE_SIZE),
                failure);
    qel_dynamic_function_free(&mark);
}

void func_Tarmacor_Grounds_External_OpenCRG_uv2ex_def25(qel_t* qel, void* crg, double cpId,
                                                        double u, double v, qel_array_t* ex) {
    road_at_uv(uv2ex, crg, cpId, u, v, ex);
}

void func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24(qel_t* qel, void* crg, double cpId,
                                                        double u, double v, qel_array_t* ez) {
    road_at_uv(uv2ez, crg, cpId, u, v, ez);
}

/* Contact searches: the point (and wheel-plane normal) come first, the
 * handle last. Without a road they give (0, 0, z). */
void func_Tarmacor_Grounds_External_OpenCRG_sG_def67(qel_t* qel, qel_array_t* r, double cpId,
                                                     void* crg, qel_array_t* uvs) {
    qel_local_dynamic_function_memory_t mark = {};
    qel_fn_vec3_t local;
    qel_array_t* result = qel_fn_vec3_out(uvs, &local);
    char failure[ROAD_FAILURE_SIZE];
    fail_unless(sg_checked(road(crg), (int)cpId, r->var, result->var, failure, ROAD_FAILURE_SIZE),
                failure);
    qel_dynamic_function_free(&mark);
}

void func_Tarmacor_Grounds_External_OpenCRG_sG_plane_def92(qel_t* qel, qel_array_t* r,
                                                           qel_array_t* n, double cpId, void* crg,
                                                           qel_array_t* uvs) {
    qel_local_dynamic_function_memory_t mark = {};
    qel_fn_vec3_t local;
    qel_array_t* result = qel_fn_vec3_out(uvs, &local);
    char failure[ROAD_FAILURE_SIZE];
    fail_unless(sg_plane_checked(road(crg), (int)cpId, r->var, n->var, result->var, failure,
                                 ROAD_FAILURE_SIZE),
                failure);
    qel_dynamic_function_free(&mark);
}
