/* The compiled-function calls of initialization piece 11, each binding its
 * own descriptors from the piece's frame right before the call and copying
 * its result into the variable vector after it.
 *
 * External objects: slot 0 the path-velocity table, 1 the road surface,
 * 2, 3, 4, 6 and 7 one-dimensional tables over the perceived speed, 5 the
 * path-position table of the road's reference path. */
#ifndef ZOLMAR5_INITIALIZE_DRIVER_AND_DC_BUS_CALLS_H
#define ZOLMAR5_INITIALIZE_DRIVER_AND_DC_BUS_CALLS_H

#include "initialize_driver_and_dc_bus.h"

namespace zolmar5 {
namespace init_11_12 {

constexpr int kPathLength = 14639; /* the modulus of every path query */

/* Output column `column` (from 1) of the table in `slot` at u. */
inline double table_value(piece11_frame& f, int slot, double column, double u) {
    return func_Modelica_Blocks_Tables_Internal_getTable1DValueNoDer2_exp65(f.qel, f.qel->ext_objs[slot],
                                                                            column, u);
}

/* The reference path's two values at the path coordinate s (contact point
 * entry c) into the entries first and second. */
inline void path_point(piece11_frame& f, double s, int c, int first, int second) {
    const zvec& z = f.z;
    qel_array_t* out = next_vector2(f);
    func_Zolmar5_ground_rP_G_def41(f.qel, s, z[c], f.qel->ext_objs[5], z[kPathLength], out);
    z[first] = out->var[0];
    z[second] = out->var[1];
}

/* The velocity prescribed along the reference path at s. */
inline double path_velocity(piece11_frame& f, double s, int c) {
    const zvec& z = f.z;
    return func_Zolmar5_ground_vP_exp68(f.qel, s, z[c], f.qel->ext_objs[0], z[21854] * z[21853],
                                        z[kPathLength], z[5909]);
}

enum road_query { kRoadPoint, kRoadTangent, kRoadNormal };

/* The road surface's point, unit tangent along u or unit normal at the
 * road coordinates (z[u], z[v]) into t .. t+2. */
inline void road(piece11_frame& f, road_query what, int c, int u, int v, int t) {
    const zvec& z = f.z;
    qel_array_t* out = next_vector3(f);
    void* crg = f.qel->ext_objs[1];
    switch (what) {
    case kRoadPoint:
        func_Tarmacor_Grounds_External_OpenCRG_uv2xyz_def66(f.qel, crg, z[c], z[u], z[v], out);
        break;
    case kRoadTangent:
        func_Tarmacor_Grounds_External_OpenCRG_uv2ex_def25(f.qel, crg, z[c], z[u], z[v], out);
        break;
    case kRoadNormal:
        func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24(f.qel, crg, z[c], z[u], z[v], out);
        break;
    }
    z.store(t, out->var, 3);
}

/* The world point z[p .. p+2] on the road: (u, v, height above the
 * surface) into t .. t+2. */
inline void road_contact(piece11_frame& f, int p, int c, int t) {
    const zvec& z = f.z;
    qel_array_t* point = next_vector3(f);
    qel_array_t* out = next_vector3(f);
    z.load(point->var, p, 3);
    func_Tarmacor_Grounds_External_OpenCRG_sG_def67(f.qel, point, z[c], f.qel->ext_objs[1], out);
    z.store(t, out->var, 3);
}

/* The orientation with its x axis along z[nx ..] and its y axis in the
 * plane of z[nx ..] and z[ny ..], row by row into t .. t+8. */
inline void frame_from_axes(piece11_frame& f, int nx, int ny, int t) {
    const zvec& z = f.z;
    qel_array_t* a = next_vector3(f);
    qel_array_t* b = next_vector3(f);
    qel_array_t* T = next_matrix(f);
    z.load(a->var, nx, 3);
    z.load(b->var, ny, 3);
    func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22(f.qel, a, b, T);
    z.store(t, T->var, 9);
}

/* The rotation angles of the orientation (T_rel, w_rel) about the axis
 * sequence, the first nearest the guess; the caller fills the record. */
struct angles_call {
    Modelica_Mechanics_MultiBody_Frames_Orientation* record;
    qel_array_t* sequence;
    qel_array_t* angles;
};

inline angles_call begin_angles(piece11_frame& f, double a1, double a2, double a3) {
    angles_call c;
    c.record = next_orientation(f);
    c.sequence = next_vector3(f);
    c.angles = next_vector3(f);
    c.sequence->var[0] = a1;
    c.sequence->var[1] = a2;
    c.sequence->var[2] = a3;
    return c;
}

inline const double* finish_angles(piece11_frame& f, const angles_call& c, double guess) {
    func_Modelica_Mechanics_MultiBody_Frames_axesRotationsAngles_def69(f.qel, c.record, c.sequence, guess,
                                                                      c.angles);
    return c.angles->var;
}

}  // namespace init_11_12
}  // namespace zolmar5

#endif
