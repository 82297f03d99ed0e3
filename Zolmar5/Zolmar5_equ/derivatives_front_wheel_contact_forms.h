/* Road contact of a front wheel: the hub's pose and the contact search on
 * the road surface with the wheel, road and contact frames; the tyre's
 * compression-profile grid of fifteen points over the road's tangent
 * plane with its undulation; and the reduction of the grid to one
 * resulting contact point with its frame W1 and the tyre compression.
 *
 * Each form is written once for both front wheels; a wheel is a record of
 * entry indexes and message texts (derivatives_front_wheel_instances.h).
 * The forms are cut where the derivative pieces interleave them. */
#ifndef ZOLMAR5_DERIVATIVES_FRONT_WHEEL_CONTACT_FORMS_H
#define ZOLMAR5_DERIVATIVES_FRONT_WHEEL_CONTACT_FORMS_H

#include "derivatives_front_wheel_frame.h"

namespace zolmar5 {
namespace d67 {

/* Road undulation shared by all wheels. */
enum { kHeightAmplitude = 5906, kLongitudinalWavelength = 5907, kLateralWavelength = 5908 };

/* (a1 b1 + a2 b2) + a3 b3 of the vectors at z[a ..] and z[b ..]. */
inline double dot(const zvec& z, int a, int b) {
    return (z[a] * z[b] + z[a + 1] * z[b + 1]) + z[a + 2] * z[b + 2];
}

/* ====================================================================
 * Hub pose and road contact frames
 * ==================================================================== */

/* One wheel's hub, road search and frames. Matrices are row-major. */
struct contact_frame_wheel {
    int free_torque2, free_torque3;      /* mount torques about axes 2, 3: zero */
    int torque_offset2, torque_offset3;  /* dependent parameters */
    int mount_torque2, mount_torque3;
    int angle, angle_offset, angle_state, angle_cos, angle_neg_sin;
    const char* cos_text;
    const char* sin_text;
    int upright;                         /* U */
    double toe_camber[8];                /* c11 c12 c21 c22 c23 c31 c32 c33 */
    int toe_camber_orientation;          /* Tt = C . U */
    int bearing_rotation;                /* P */
    int bearing_orientation;             /* B = P . Tt */
    int mount_rotation;                  /* S */
    int hub_row1, hub_row2, hub_row3;    /* H = S^T . B; row 1 is the spin axis eC_y */
    int chain_start;                     /* upright point */
    int chain_offset[6];
    int chain_point[6];
    int mount_offset;                    /* m */
    int hub_centre;
    double contact_point_index;
    int u, v, distance;
    int road_normal;                     /* eW_z */
    int eC_x, eC_z, eG_x, eG_z, T_G, eP_y, eP_z, T_PC, T_GP;
    int eC_x_temps, eC_x_length;
    int eC_z_temps, eC_z_length;
    int eP_y_temps, eP_y_length;
    int eP_z_temps, eP_z_length;
    unit_texts eC_x_texts, eC_z_texts, eP_y_texts, eP_z_texts;
};

/* The array records of one wheel's road queries, in preparation order. */
struct road_contact_records {
    vector3_record search_out, search_point, search_normal;
    vector3_record normal_out, tangent_out, normal2_out;
    matrix33_record frame_out;
    vector3_record frame_x, frame_z;

    void prepare() {
        search_out.prepare(1, 3);
        search_point.prepare(1, 3);
        search_normal.prepare(1, 3);
        normal_out.prepare(1, 3);
        tangent_out.prepare(1, 3);
        normal2_out.prepare(1, 3);
        frame_out.prepare(2, 9);
        frame_x.prepare(1, 3);
        frame_z.prepare(1, 3);
    }
};

/* The mount torque about axes 3 and 2: each its offset plus a zero free
 * component, axis 3 first. */
inline void hub_mount_torque(const zvec& z, const contact_frame_wheel& w) {
    z[w.free_torque3] = 0.0;
    z[w.mount_torque3] = z[w.torque_offset3] + z[w.free_torque3];
    z[w.free_torque2] = 0.0;
    z[w.mount_torque2] = z[w.torque_offset2] + z[w.free_torque2];
}

/* The hub joint's angle, its cosine and negated sine. */
inline void hub_angle(qel_t* qel, const zvec& z, const contact_frame_wheel& w) {
    z[w.angle] = z[w.angle_offset] + z[w.angle_state];
    z[w.angle_cos] = qel_cos_equation(qel, z[w.angle], w.cos_text);
    z[w.angle_neg_sin] = -qel_sin_equation(qel, z[w.angle], w.sin_text);
}

/* Column b (0-based) of the upright turned by the static toe and camber. */
inline void toe_camber_column(const zvec& z, const contact_frame_wheel& w, int b) {
    const double* c = w.toe_camber;
    const int U = w.upright, T = w.toe_camber_orientation;
    z[T + b] = c[0] * z[U + b] + c[1] * z[U + 3 + b];
    z[T + 3 + b] = (c[2] * z[U + b] + c[3] * z[U + 3 + b]) + c[4] * z[U + 6 + b];
    z[T + 6 + b] = (c[5] * z[U + b] + c[6] * z[U + 3 + b]) + c[7] * z[U + 6 + b];
}

/* Column b of the bearing orientation P . Tt. */
inline void bearing_column(const zvec& z, const contact_frame_wheel& w, int b) {
    const int P = w.bearing_rotation, T = w.toe_camber_orientation, B = w.bearing_orientation;
    for (int a = 0; a < 3; ++a) {
        z[B + 3 * a + b] = (z[P + 3 * a] * z[T + b] + z[P + 3 * a + 1] * z[T + 3 + b]) +
                           z[P + 3 * a + 2] * z[T + 6 + b];
    }
}

/* Entry i of hub row j (both 0-based): H = S^T . B. */
inline void hub_axis_entry(const zvec& z, const contact_frame_wheel& w, int j, int i) {
    const int B = w.bearing_orientation, S = w.mount_rotation;
    const int row[3] = {w.hub_row1, w.hub_row2, w.hub_row3};
    z[row[j] + i] = (z[B + i] * z[S + j] + z[B + 3 + i] * z[S + 3 + j]) + z[B + 6 + i] * z[S + 6 + j];
}

/* Component i of chain point k (0-based): the previous point plus the
 * offset resolved in the upright (k < 3) or the toe-camber frame. */
inline void chain_component(const zvec& z, const contact_frame_wheel& w, int k, int i) {
    const int R = k < 3 ? w.upright : w.toe_camber_orientation;
    const int prev = k == 0 ? w.chain_start : w.chain_point[k - 1];
    const int d = w.chain_offset[k];
    z[w.chain_point[k] + i] =
        (z[prev + i] + z[d] * z[R + i]) + (z[d + 1] * z[R + 3 + i] + z[d + 2] * z[R + 6 + i]);
}

/* Component i of the hub centre: the bearing point less H^T . m. */
inline void hub_centre_component(const zvec& z, const contact_frame_wheel& w, int i) {
    const int m = w.mount_offset;
    z[w.hub_centre + i] = (z[w.chain_point[5] + i] - z[m] * z[w.hub_row1 + i]) -
                          (z[m + 1] * z[w.hub_row2 + i] + z[m + 2] * z[w.hub_row3 + i]);
}

/* The hub's orientation and centre, the three components interleaved as
 * the piece evaluates them. */
inline void hub_pose(const zvec& z, const contact_frame_wheel& w) {
    for (int b = 0; b < 2; ++b) {
        toe_camber_column(z, w, b);
        bearing_column(z, w, b);
        hub_axis_entry(z, w, 0, b);
    }
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < 6; ++k) chain_component(z, w, k, i);
        hub_axis_entry(z, w, 1, i);
        hub_axis_entry(z, w, 2, i);
        hub_centre_component(z, w, i);
    }
    for (int k = 0; k < 3; ++k) chain_component(z, w, k, 2);
    toe_camber_column(z, w, 2);
    for (int k = 3; k < 6; ++k) chain_component(z, w, k, 2);
    bearing_column(z, w, 2);
    for (int j = 0; j < 3; ++j) hub_axis_entry(z, w, j, 2);
    hub_centre_component(z, w, 2);
}

/* The search for the road point under the hub centre within the wheel
 * plane (u, v and the distance), then the road normal there. */
inline void road_search(qel_t* qel, const zvec& z, road_contact_records& r,
                        const contact_frame_wheel& w) {
    qel_array_t* point = r.search_point.shape(3);
    qel_array_t* normal = r.search_normal.shape(3);
    qel_array_t* out = r.search_out.shape(3);
    z.load(r.search_point.data, w.hub_centre, 3);
    z.load(r.search_normal.data, w.hub_row1, 3);
    func_Tarmacor_Grounds_External_OpenCRG_sG_plane_def92(qel, point, normal, w.contact_point_index,
                                                          qel->ext_objs[1], out);
    z[w.u] = r.search_out.data[0];
    z[w.v] = r.search_out.data[1];
    z[w.distance] = r.search_out.data[2];
    func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24(qel, qel->ext_objs[1], w.contact_point_index,
                                                       z[w.u], z[w.v], r.normal_out.shape(3));
    z.store(w.road_normal, r.normal_out.data, 3);
}

/* Component k of a x b, the vectors at z[a ..] and z[b ..]. */
inline double cross_component(const zvec& z, int a, int b, int k) {
    const int i = (k + 1) % 3, j = (k + 2) % 3;
    return z[a + i] * z[b + j] - z[a + j] * z[b + i];
}

/* A unit vector from the cross product a x b by guarded normalisation. */
inline void unit_cross(qel_t* qel, const zvec& z, int a, int b, int temps, int length, int target,
                       const unit_texts& t) {
    for (int k = 0; k < 3; ++k) z[temps + k] = cross_component(z, a, b, k);
    normalise_temporaries(qel, z, temps, length, target, t);
}

/* Wheel frame C: eC_x across the spin axis and the road normal, eC_z in
 * the wheel plane; then T_PC[1,3]. */
inline void wheel_axes(qel_t* qel, const zvec& z, const contact_frame_wheel& w) {
    unit_cross(qel, z, w.hub_row1, w.road_normal, w.eC_x_temps, w.eC_x_length, w.eC_x,
               w.eC_x_texts);
    unit_cross(qel, z, w.eC_x, w.hub_row1, w.eC_z_temps, w.eC_z_length, w.eC_z, w.eC_z_texts);
    z[w.T_PC + 2] = dot(z, w.eC_x, w.eC_z);
}

/* Road frame T_G at (u, v) from the road's u tangent and its normal taken
 * a second time. */
inline void road_frame(qel_t* qel, const zvec& z, road_contact_records& r,
                       const contact_frame_wheel& w) {
    void* road = qel->ext_objs[1];
    func_Tarmacor_Grounds_External_OpenCRG_uv2ex_def25(qel, road, w.contact_point_index, z[w.u],
                                                       z[w.v], r.tangent_out.shape(3));
    z.store(w.eG_x, r.tangent_out.data, 3);
    func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24(qel, road, w.contact_point_index, z[w.u],
                                                       z[w.v], r.normal2_out.shape(3));
    z.store(w.eG_z, r.normal2_out.data, 3);
    qel_array_t* n_x = r.frame_x.shape(3);
    qel_array_t* n_z = r.frame_z.shape(3);
    qel_array_t* T = r.frame_out.shape(3, 3);
    z.load(r.frame_x.data, w.eG_x, 3);
    z.load(r.frame_z.data, w.eG_z, 3);
    func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxz_def27(qel, n_x, n_z, T);
    z.store(w.T_G, r.frame_out.data, 9);
}

/* Direction cosines: T_PC[a,b] = (axis a of P) . (axis b of C) and
 * T_GP[a,b] = (row a of T_G) . (axis b of P), all 0-based. */
inline void contact_cosine(const zvec& z, const contact_frame_wheel& w, int a, int b) {
    const int P[3] = {w.eC_x, w.eP_y, w.eP_z};
    const int C[3] = {w.eC_x, w.hub_row1, w.eC_z};
    z[w.T_PC + 3 * a + b] = dot(z, P[a], C[b]);
}
inline void road_cosine(const zvec& z, const contact_frame_wheel& w, int a, int b) {
    const int P[3] = {w.eC_x, w.eP_y, w.eP_z};
    z[w.T_GP + 3 * a + b] = dot(z, w.T_G + 3 * a, P[b]);
}

/* Contact frame axes: eP_y in the road plane across eC_x, eP_z the road
 * plane's normal. */
inline void contact_y_axis(qel_t* qel, const zvec& z, const contact_frame_wheel& w) {
    unit_cross(qel, z, w.road_normal, w.eC_x, w.eP_y_temps, w.eP_y_length, w.eP_y, w.eP_y_texts);
}
inline void contact_z_axis(qel_t* qel, const zvec& z, const contact_frame_wheel& w) {
    unit_cross(qel, z, w.eC_x, w.eP_y, w.eP_z_temps, w.eP_z_length, w.eP_z, w.eP_z_texts);
}

/* ====================================================================
 * Compression-profile grid
 * ==================================================================== */

/* The texts of one grid point's checked operations, in call order. */
struct grid_point_texts {
    const char* longitudinal_division;
    const char* longitudinal_sine;
    const char* lateral_division;
    const char* lateral_sine;
    const char* root;
    const char* angle;
    const char* angle_sine;
    const char* angle_cosine;
};

/* One wheel's grid. Three-layer variables hold layer c of point p at
 * base + 15 (c - 1) + p; one-layer variables point p at base + p. */
struct grid_wheel {
    int r0_C, radius0;              /* parameters */
    int distance, u, v, T_PC, T_GP; /* contact frame */
    int compression, cartesian1, cartesian3, r_S, r0_P, r1_G, r1_P, r1_C1, r1_C3;
    grid_point_texts texts[15];
};

/* Step 1, component a (0-based): the undeformed point relative to the
 * contact point on the axes of P. */
inline void grid_undeformed(const zvec& z, const grid_wheel& g, int p, int a) {
    const int R = g.T_PC + 3 * a, c = g.r0_C + p;
    z[g.r0_P + 15 * a + p] =
        z[R + 2] * (z[g.distance] + z[c + 30]) + (z[R] * z[c] + z[R + 1] * z[c + 15]);
}

/* Steps 2 and 3: the point's foot on the road plane in absolute road
 * coordinates. */
inline void grid_road_x(const zvec& z, const grid_wheel& g, int p) {
    const int M = g.T_GP, q = g.r0_P + p;
    z[g.r1_G + p] = (z[M + 2] * z[q + 30] + z[M + 1] * z[q + 15]) + (z[g.u] + z[M] * z[q]);
}
inline void grid_road_y(const zvec& z, const grid_wheel& g, int p) {
    const int M = g.T_GP + 3, q = g.r0_P + p;
    z[g.r1_G + 15 + p] = (z[M + 2] * z[q + 30] + z[M + 1] * z[q + 15]) + (z[g.v] + z[M] * z[q]);
}

/* Step 4: the undulation height at the foot. */
inline void grid_height(qel_t* qel, const zvec& z, const grid_wheel& g, int p) {
    const grid_point_texts& t = g.texts[p];
    const double qx = qel_divide_equation(qel, 6.283185307179586 * z[g.r1_G + p],
                                          z[kLongitudinalWavelength], t.longitudinal_division);
    const double sx = qel_sin_equation(qel, qx, t.longitudinal_sine);
    const double a_sx = z[kHeightAmplitude] * sx;
    const double qy = qel_divide_equation(qel, 6.283185307179586 * z[g.r1_G + 15 + p],
                                          z[kLateralWavelength], t.lateral_division);
    const double sy = qel_sin_equation(qel, qy, t.lateral_sine);
    z[g.r1_G + 30 + p] = a_sx * sy;
}

/* Step 5, component a: the road point relative to the contact point on
 * the axes of P. */
inline void grid_road_point(const zvec& z, const grid_wheel& g, int p, int a) {
    const int M = g.T_GP;
    z[g.r1_P + 15 * a + p] =
        z[M + 6 + a] * z[g.r1_G + 30 + p] +
        (z[M + a] * (z[g.r1_G + p] - z[g.u]) + z[M + 3 + a] * (z[g.r1_G + 15 + p] - z[g.v]));
}

/* Steps 6 and 7: the road point relative to the wheel centre in C. */
inline void grid_C3(const zvec& z, const grid_wheel& g, int p) {
    const int R = g.T_PC, s = g.r1_P + p;
    z[g.r1_C3 + p] = (z[R + 8] * z[s + 30] - z[g.distance]) + (z[R + 2] * z[s] + z[R + 5] * z[s + 15]);
}
inline void grid_C1(const zvec& z, const grid_wheel& g, int p) {
    const int R = g.T_PC, s = g.r1_P + p;
    z[g.r1_C1 + p] = z[R + 6] * z[s + 30] + (z[R] * z[s] + z[R + 3] * z[s + 15]);
}

/* Steps 8 to 11: compression, cylinder coordinates and the first
 * Cartesian layer of the compressed point. */
inline void grid_compressed(qel_t* qel, const zvec& z, const grid_wheel& g, int p) {
    const grid_point_texts& t = g.texts[p];
    z[g.compression + p] =
        z[g.radius0 + p] -
        qel_sqrt_equation(qel, z[g.r1_C1 + p] * z[g.r1_C1 + p] + z[g.r1_C3 + p] * z[g.r1_C3 + p],
                          t.root);
    z[g.r_S + 30 + p] = z[g.radius0 + p] - z[g.compression + p];
    z[g.r_S + p] = qel_atan2_equation(qel, z[g.r1_C1 + p], -z[g.r1_C3 + p], t.angle);
    z[g.cartesian1 + p] = qel_sin_equation(qel, z[g.r_S + p], t.angle_sine) * z[g.r_S + 30 + p];
}

/* Steps 1 to 11 of one point. */
inline void grid_point(qel_t* qel, const zvec& z, const grid_wheel& g, int p) {
    for (int a = 0; a < 3; ++a) grid_undeformed(z, g, p, a);
    grid_road_x(z, g, p);
    grid_road_y(z, g, p);
    grid_height(qel, z, g, p);
    for (int a = 0; a < 3; ++a) grid_road_point(z, g, p, a);
    grid_C3(z, g, p);
    grid_C1(z, g, p);
    grid_compressed(qel, z, g, p);
}

/* Steps 12 and 13, each over all points: the lateral coordinate in C,
 * then the third Cartesian layer. */
inline void grid_closing_passes(qel_t* qel, const zvec& z, const grid_wheel& g) {
    const int R = g.T_PC;
    for (int p = 0; p < 15; ++p) {
        const int s = g.r1_P + p;
        z[g.r_S + 15 + p] = z[R + 7] * z[s + 30] + (z[R + 1] * z[s] + z[R + 4] * z[s + 15]);
    }
    for (int p = 0; p < 15; ++p) {
        z[g.cartesian3 + p] =
            qel_cos_equation(qel, z[g.r_S + p], g.texts[p].angle_cosine) * (-z[g.r_S + 30 + p]);
    }
}

/* ====================================================================
 * Resulting contact point
 * ==================================================================== */

struct contact_patch_wheel {
    int grid1, grid2, grid3;          /* Cartesian compressed grid, layers 1..3 */
    int r_S, compression;
    int eC_x, eC_y, eC_z, eP_z, hub_row2;
    int R0, rho_slope, rho_limit;
    int cell_centres, cell_areas, compression_pos, cell_compressions, cell_weights;
    int rW1_C, rW1_0, rW1_0_copy, rW1_0_axial, eC_y_C;
    int x_temps, x_length, eW1_C_x, eW1_0_x;
    int cell_normals, eP_z_C, nW1_C;
    int y_temps, y_length, eW1_C_y, eW1_0_y;
    int TW1, TW1_x_hub_row2, rho_max, eW1_C_z, eW1_0_z, eW1_0_x_cross_eC_y, rho_geo, rho;
    unit_texts x_texts, y_texts;
};

/* The tyre compression from the geometric one: unchanged within
 * +-limit, continued beyond with the given slope; no event. */
inline double compression_characteristic(double geometric, double slope, double limit) {
    const double a = slope * geometric;
    const double b = 1.0 - slope;
    return qel_min(qel_max(-limit, geometric), limit) * b + a;
}

/* The array records of the reduction, in preparation order. */
struct contact_patch_records {
    cells_record centres_out;
    grid_record centres_in;
    cell_layer_record areas_out;
    grid_record areas_in;
    layer_record floored_out, floored_in, floored_zeros;
    cell_layer_record compressions_out;
    layer_record compressions_in;
    vector3_record point_out;
    cells_record point_values;
    cell_layer_record point_weights;
    vector3_record point_default;
    cells_record normals_out;
    grid_record normals_in;
    vector3_record normal_out;
    cells_record normal_values;
    cell_layer_record normal_weights;
    vector3_record normal_default;
    matrix33_record frame_out;
    vector3_record frame_x, frame_y;

    void prepare() {
        centres_out.prepare(3, 24);
        centres_in.prepare(3, 45);
        areas_out.prepare(3, 8);
        areas_in.prepare(3, 45);
        floored_out.prepare(3, 15);
        floored_in.prepare(3, 15);
        floored_zeros.prepare(3, 15);
        compressions_out.prepare(3, 8);
        compressions_in.prepare(3, 15);
        point_out.prepare(1, 3);
        point_values.prepare(3, 24);
        point_weights.prepare(3, 8);
        point_default.prepare(1, 3);
        normals_out.prepare(3, 24);
        normals_in.prepare(3, 45);
        normal_out.prepare(1, 3);
        normal_values.prepare(3, 24);
        normal_weights.prepare(3, 8);
        normal_default.prepare(1, 3);
        frame_out.prepare(2, 9);
        frame_x.prepare(1, 3);
        frame_y.prepare(1, 3);
    }
};

/* Step 1: the mean of every 2 x 2 cell of the compressed grid. */
inline void cell_centres(qel_t* qel, const zvec& z, cells_record& out, grid_record& in,
                         const contact_patch_wheel& w) {
    qel_array_t* grid = in.shape(3, 5, 3);
    qel_array_t* means = out.shape(3, 4, 2);
    load_grid(z, in, w.grid1, w.grid2, w.grid3);
    func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29(qel, grid, means);
    z.store(w.cell_centres, out.data, 24);
}

/* Component k of R_C^T v: the frame C vector at z[v ..] in world axes. */
inline double from_wheel_frame(const zvec& z, const contact_patch_wheel& w, int v, int k) {
    return (z[w.eC_x + k] * z[v] + z[w.eC_y + k] * z[v + 1]) + z[w.eC_z + k] * z[v + 2];
}

/* Steps 2 to 25: areas, weights, the weighted contact point and normal,
 * the frame W1 and the compression characteristic. */
inline void contact_point(qel_t* qel, const zvec& z, contact_patch_records& r,
                          const contact_patch_wheel& w) {
    /* cell areas in the angle-lateral plane */
    {
        qel_array_t* grid = r.areas_in.shape(3, 5, 3);
        qel_array_t* areas = r.areas_out.shape(1, 4, 2);
        z.load(r.areas_in.data, w.r_S, 45);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_projectedAreasXY_def28(qel, grid,
                                                                                      areas);
        z.store(w.cell_areas, r.areas_out.data, 8);
    }
    /* compressions floored at zero */
    {
        qel_array_t* a = r.floored_in.shape(1, 5, 3);
        qel_array_t* b = r.floored_zeros.shape(1, 5, 3);
        qel_array_t* c = r.floored_out.shape(1, 5, 3);
        z.load(r.floored_in.data, w.compression, 15);
        for (int k = 0; k < 15; ++k) r.floored_zeros.data[k] = 0.0;
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_elementwiseMax_def31(qel, a, b, c);
        z.store(w.compression_pos, r.floored_out.data, 15);
    }
    /* cell compressions */
    {
        qel_array_t* grid = r.compressions_in.shape(1, 5, 3);
        qel_array_t* means = r.compressions_out.shape(1, 4, 2);
        z.load(r.compressions_in.data, w.compression_pos, 15);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29(qel, grid, means);
        z.store(w.cell_compressions, r.compressions_out.data, 8);
    }
    /* cell weights */
    for (int n = 0; n < 8; ++n) {
        z[w.cell_weights + n] = z[w.cell_compressions + n] * z[w.cell_areas + n];
    }
    /* contact point in C, falling back to the point below the centre */
    {
        qel_array_t* values = r.point_values.shape(3, 4, 2);
        qel_array_t* weights = r.point_weights.shape(1, 4, 2);
        qel_array_t* fallback = r.point_default.shape(3);
        qel_array_t* out = r.point_out.shape(3);
        z.load(r.point_values.data, w.cell_centres, 24);
        z.load(r.point_weights.data, w.cell_weights, 8);
        r.point_default.data[0] = 0.0;
        r.point_default.data[1] = 0.0;
        r.point_default.data[2] = -z[w.R0];
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues2_def33(
            qel, values, weights, fallback, 1e-9, out);
        z.store(w.rW1_C, r.point_out.data, 3);
    }
    /* 7, 8: the point in world axes, its copy and its axial component */
    for (int k = 0; k < 3; ++k) {
        z[w.rW1_0 + k] = from_wheel_frame(z, w, w.rW1_C, k);
        z[w.rW1_0_copy + k] = z[w.rW1_0 + k];
    }
    z[w.rW1_0_axial] = dot(z, w.eC_y, w.rW1_0_copy);
    /* 9 to 12: x axis of W1 across the contact radius and the spin axis */
    {
        const int e = w.eC_y_C, r1 = w.rW1_C, t = w.x_temps;
        z[e + 2] = dot(z, w.eC_z, w.eC_y);
        z[e + 1] = dot(z, w.eC_y, w.eC_y);
        z[t] = z[r1 + 1] * z[e + 2] - z[r1 + 2] * z[e + 1];
        z[e] = dot(z, w.eC_x, w.eC_y);
        z[t + 1] = z[r1 + 2] * z[e] - z[r1] * z[e + 2];
        z[t + 2] = z[r1] * z[e + 1] - z[r1 + 1] * z[e];
    }
    normalise_temporaries(qel, z, w.x_temps, w.x_length, w.eW1_C_x, w.x_texts);
    for (int k = 0; k < 3; ++k) z[w.eW1_0_x + k] = from_wheel_frame(z, w, w.eW1_C_x, k);
    /* cell normals */
    {
        qel_array_t* grid = r.normals_in.shape(3, 5, 3);
        qel_array_t* normals = r.normals_out.shape(3, 4, 2);
        load_grid(z, r.normals_in, w.grid1, w.grid2, w.grid3);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_normals_def30(qel, grid, normals);
        z.store(w.cell_normals, r.normals_out.data, 24);
    }
    /* 14, 15: the road-plane normal in C and the weighted mean normal */
    z[w.eP_z_C] = dot(z, w.eC_x, w.eP_z);
    z[w.eP_z_C + 1] = dot(z, w.eC_y, w.eP_z);
    z[w.eP_z_C + 2] = dot(z, w.eC_z, w.eP_z);
    {
        qel_array_t* values = r.normal_values.shape(3, 4, 2);
        qel_array_t* weights = r.normal_weights.shape(1, 4, 2);
        qel_array_t* fallback = r.normal_default.shape(3);
        qel_array_t* out = r.normal_out.shape(3);
        z.load(r.normal_values.data, w.cell_normals, 24);
        z.load(r.normal_weights.data, w.cell_weights, 8);
        z.load(r.normal_default.data, w.eP_z_C, 3);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues2_def33(
            qel, values, weights, fallback, 1e-9, out);
        z.store(w.nW1_C, r.normal_out.data, 3);
    }
    /* 16 to 18: y axis of W1 across the mean normal and the x axis */
    for (int k = 0; k < 3; ++k) z[w.y_temps + k] = cross_component(z, w.nW1_C, w.eW1_C_x, k);
    normalise_temporaries(qel, z, w.y_temps, w.y_length, w.eW1_C_y, w.y_texts);
    for (int k = 0; k < 3; ++k) z[w.eW1_0_y + k] = from_wheel_frame(z, w, w.eW1_C_y, k);
    /* orientation of W1 */
    {
        qel_array_t* n_x = r.frame_x.shape(3);
        qel_array_t* n_y = r.frame_y.shape(3);
        qel_array_t* T = r.frame_out.shape(3, 3);
        z.load(r.frame_x.data, w.eW1_0_x, 3);
        z.load(r.frame_y.data, w.eW1_0_y, 3);
        func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22(qel, n_x, n_y,
                                                                                      T);
        z.store(w.TW1, r.frame_out.data, 9);
    }
    z[w.TW1_x_hub_row2] = dot(z, w.TW1, w.hub_row2);
    /* the largest grid compression, at least 0 */
    {
        const int c = w.compression;
        z[w.rho_max] = qel_max(
            qel_max(qel_max(qel_max(qel_max(z[c], z[c + 1]), qel_max(z[c + 2], z[c + 3])),
                            qel_max(qel_max(z[c + 4], z[c + 5]), qel_max(z[c + 6], z[c + 7]))),
                    qel_max(qel_max(qel_max(z[c + 8], z[c + 9]), qel_max(z[c + 10], z[c + 11])),
                            qel_max(qel_max(z[c + 12], z[c + 13]), z[c + 14]))),
            0.0);
    }
    /* 22 to 24: z axis of W1 and the tilt factor of the compression */
    for (int k = 0; k < 3; ++k) z[w.eW1_C_z + k] = cross_component(z, w.eW1_C_x, w.eW1_C_y, k);
    for (int k = 0; k < 3; ++k) {
        z[w.eW1_0_z + k] = from_wheel_frame(z, w, w.eW1_C_z, k);
        z[w.eW1_0_x_cross_eC_y + k] = cross_component(z, w.eW1_0_x, w.eC_y, k);
    }
    z[w.rho_geo] = dot(z, w.eW1_0_z, w.eW1_0_x_cross_eC_y) * z[w.rho_max];
    z[w.rho] = compression_characteristic(z[w.rho_geo], z[w.rho_slope], z[w.rho_limit]);
}

}  // namespace d67
}  // namespace zolmar5

#endif
