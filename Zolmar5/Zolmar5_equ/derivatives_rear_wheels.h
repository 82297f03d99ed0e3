/* The rear wheels' road contact and tyre, and the left wheels' hub, road
 * query and compression grid, as derivative pieces 3, 4 and 5 evaluate
 * them: each family written once, with one instance record per wheel.
 *
 * Contact patch (patch_*): the 5 x 3 compression grid condensed into one
 * contact point, a contact frame and the tyre deflection `summary_rho`.
 * Tyre (tyre_*): vertical load, friction, Magic Formula forces and moments
 * and the lateral relaxation state's derivative. The right wheel evaluates
 * its tyre in the mirrored lateral sense (side -1): its lateral velocity
 * and inclination enter negated, its slip angle, lateral force,
 * overturning moment and torque about the contact normal leave negated.
 * Hub (hub_*): hub angle, orientation and point, the road-surface query and
 * the wheel and contact frames. Grid (grid_*): the compression profile of
 * the unloaded tyre against the road.
 *
 * Sums follow the model's grouping; where the model leaves one free they
 * follow the same equation in the wheel's initialization, else the front
 * wheels' (one choice for all wheels), so that equal inputs give equal
 * results. */
#ifndef ZOLMAR5_DERIVATIVES_REAR_WHEELS_H
#define ZOLMAR5_DERIVATIVES_REAR_WHEELS_H

#include "derivatives_rear_wheel_forms.h"
#include "derivatives_rear_wheel_frame.h"
#include "derivatives_rear_wheel_texts.h"

namespace zolmar5 {
namespace d35 {

/* ======================= Contact patch ======================= */

struct patch_wheel {
    int compression;                /* 15 point compressions */
    int grid_x, grid_y, grid_z;     /* compressed-point grid, by component */
    int r_S_grid;                   /* polar angle, lateral coordinate, radius */
    int centres;                    /* 3 x 4 x 2 cell centres */
    int eC_x, eC_y, eC_z;           /* rows of the wheel frame C */
    int road_normal, hub_row;       /* world vectors */
    int R0, slope, half_width;      /* parameters */
    int areas, positive, cell_means, weights;
    int point_C, point, point_copy, point_axial;
    int spin_C, temps_x, norm_x, dir_x_C, dir_x;
    int normals, road_normal_C, mean_normal, temps_y, norm_y, dir_y_C, dir_y;
    int frame, frame_hub_row, max_compression, normal_C, normal, radial, unlimited, rho;
    unit_texts x_texts, y_texts;
};

constexpr patch_wheel kPatchWheel4 = {
    31211, 31226, 31271, 31241, 31256, 31525, 31177, 31180, 31183, 31208, 31168, 12385, 5240, 5242,
    31517, 31573, 31588, 31596, 31615, 31646, 36456, 36460, 31607, 34590, 37826, 31621, 31640,
    31549, 31604, 31618, 34593, 37827, 31624, 31637, 31694, 31709, 31610, 31627, 31634, 31643,
    31612, 31078,
    D35_UNIT_TEXTS("temp_00025730", "temp_00025731", "temp_00025732"),
    D35_UNIT_TEXTS("temp_00025778", "temp_00025779", "temp_00025780")};

constexpr patch_wheel kPatchWheel3 = {
    30499, 30514, 30559, 30529, 30544, 30813, 30465, 30468, 30471, 30496, 30456, 12345, 5045, 5047,
    30805, 30861, 30876, 30884, 30903, 30934, 36440, 36444, 30895, 34575, 37821, 30909, 30928,
    30837, 30892, 30906, 34578, 37822, 30912, 30925, 30982, 30997, 30898, 30915, 30922, 30931,
    30900, 30366,
    D35_UNIT_TEXTS("temp_00025254", "temp_00025255", "temp_00025256"),
    D35_UNIT_TEXTS("temp_00025302", "temp_00025303", "temp_00025304")};

/* The compressed-point grid as a 3 x 5 x 3 array: components 1, 2, 3 of
 * the wheel frame as its layers. */
inline qel_array_t* patch_grid_in(const zvec& z, const patch_wheel& P, array_arg* a) {
    qel_array_t* g = shaped(a, 3, 5, 3);
    z.load(g->var, P.grid_x, 15);
    z.load(g->var + 15, P.grid_y, 15);
    z.load(g->var + 30, P.grid_z, 15);
    return g;
}

/* Component c (0-based) of the vector at v, given in frame C, in world
 * coordinates. */
inline double patch_to_world(const zvec& z, const patch_wheel& P, int v, int c) {
    return (z[P.eC_x + c] * z[v] + z[P.eC_y + c] * z[v + 1]) + z[P.eC_z + c] * z[v + 2];
}

/* Step 0: the cell centres, the mean of each cell's four corners (the
 * right wheel's come from earlier in the sequence). args: grid, result. */
inline void patch_cell_centres(qel_t* qel, const patch_wheel& P, array_arg* args) {
    zvec z(qel);
    qel_array_t* grid = patch_grid_in(z, P, &args[0]);
    qel_array_t* out = shaped(&args[1], 3, 4, 2);
    func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29(qel, grid, out);
    z.store(P.centres, out->var, 24);
}

/* Steps 1 to 16: cell weights, the contact point and the longitudinal
 * contact direction, the cell normals and the road normal in C. args in
 * call order: areas (2), maximum (3), cell means (2), weighted mean (4),
 * normals (2). */
inline void patch_point_and_direction(qel_t* qel, const patch_wheel& P, array_arg* args) {
    zvec z(qel);
    {
        qel_array_t* grid = shaped(&args[0], 3, 5, 3);
        z.load(grid->var, P.r_S_grid, 45);
        qel_array_t* areas = shaped(&args[1], 1, 4, 2);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_projectedAreasXY_def28(qel, grid,
                                                                                       areas);
        z.store(P.areas, areas->var, 8);
    }
    {
        qel_array_t* a = shaped(&args[2], 1, 5, 3);
        z.load(a->var, P.compression, 15);
        qel_array_t* zero = shaped(&args[3], 1, 5, 3);
        for (int k = 0; k < 15; ++k) zero->var[k] = 0.0;
        qel_array_t* out = shaped(&args[4], 1, 5, 3);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_elementwiseMax_def31(qel, a, zero,
                                                                                    out);
        z.store(P.positive, out->var, 15);
    }
    {
        qel_array_t* in = shaped(&args[5], 1, 5, 3);
        z.load(in->var, P.positive, 15);
        qel_array_t* out = shaped(&args[6], 1, 4, 2);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29(qel, in, out);
        z.store(P.cell_means, out->var, 8);
    }
    for (int c = 0; c < 8; ++c) z[P.weights + c] = z[P.cell_means + c] * z[P.areas + c];
    {
        /* Without weight the contact point falls back to the lowest point
         * of the unloaded wheel. */
        qel_array_t* values = shaped(&args[7], 3, 4, 2);
        z.load(values->var, P.centres, 24);
        qel_array_t* weights = shaped(&args[8], 1, 4, 2);
        z.load(weights->var, P.weights, 8);
        qel_array_t* fallback = shaped(&args[9], 3);
        fallback->var[0] = 0.0;
        fallback->var[1] = 0.0;
        fallback->var[2] = -z[P.R0];
        qel_array_t* out = shaped(&args[10], 3);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues2_def33(
            qel, values, weights, fallback, 1e-9, out);
        z.store(P.point_C, out->var, 3);
    }
    for (int c = 0; c < 3; ++c) {
        z[P.point + c] = patch_to_world(z, P, P.point_C, c);
        z[P.point_copy + c] = z[P.point + c];
    }
    z[P.point_axial] = dot(z, P.point_copy, P.eC_y);
    /* The contact point (C) crossed with the spin axis (C). */
    const int p = P.point_C, s = P.spin_C, t = P.temps_x;
    z[s + 2] = dot(z, P.eC_y, P.eC_z);
    z[s + 1] = dot(z, P.eC_y, P.eC_y);
    z[t] = z[p + 1] * z[s + 2] - z[p + 2] * z[s + 1];
    z[s] = dot(z, P.eC_y, P.eC_x);
    z[t + 1] = z[p + 2] * z[s] - z[p] * z[s + 2];
    z[t + 2] = z[p] * z[s + 1] - z[p + 1] * z[s];
    guarded_length(qel, z, t, P.norm_x, P.x_texts);
    for (int k = 0; k < 3; ++k) guarded_component(qel, z, t, P.norm_x, P.dir_x_C, k, P.x_texts);
    for (int c = 0; c < 3; ++c) z[P.dir_x + c] = patch_to_world(z, P, P.dir_x_C, c);
    {
        qel_array_t* grid = patch_grid_in(z, P, &args[11]);
        qel_array_t* out = shaped(&args[12], 3, 4, 2);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_normals_def30(qel, grid, out);
        z.store(P.normals, out->var, 24);
    }
    z[P.road_normal_C] = dot(z, P.eC_x, P.road_normal);
    z[P.road_normal_C + 1] = dot(z, P.eC_y, P.road_normal);
    z[P.road_normal_C + 2] = dot(z, P.eC_z, P.road_normal);
}

/* Steps 17 to 28: the lateral direction, the contact frame, the largest
 * compression and the deflection. args in call order: weighted mean (4),
 * frame from two axes (3). */
inline void patch_frame_and_deflection(qel_t* qel, const patch_wheel& P, array_arg* args) {
    zvec z(qel);
    {
        /* Without weight the mean normal is the road normal. */
        qel_array_t* values = shaped(&args[0], 3, 4, 2);
        z.load(values->var, P.normals, 24);
        qel_array_t* weights = shaped(&args[1], 1, 4, 2);
        z.load(weights->var, P.weights, 8);
        qel_array_t* fallback = shaped(&args[2], 3);
        z.load(fallback->var, P.road_normal_C, 3);
        qel_array_t* out = shaped(&args[3], 3);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues2_def33(
            qel, values, weights, fallback, 1e-9, out);
        z.store(P.mean_normal, out->var, 3);
    }
    guarded_unit_cross(qel, z, P.temps_y, P.norm_y, P.dir_y_C, P.mean_normal, P.dir_x_C,
                       P.y_texts);
    for (int c = 0; c < 3; ++c) z[P.dir_y + c] = patch_to_world(z, P, P.dir_y_C, c);
    {
        qel_array_t* nx = shaped(&args[4], 3);
        z.load(nx->var, P.dir_x, 3);
        qel_array_t* ny = shaped(&args[5], 3);
        z.load(ny->var, P.dir_y, 3);
        qel_array_t* out = shaped(&args[6], 3, 3);
        func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22(qel, nx, ny,
                                                                                     out);
        z.store(P.frame, out->var, 9);
    }
    z[P.frame_hub_row] = dot(z, P.frame, P.hub_row);
    {
        /* The largest point compression, floored at 0, by a fixed tree of
         * pairwise maxima. */
        const int c = P.compression;
        double a = qel_max(qel_max(z[c + 12], z[c + 13]), z[c + 14]);
        a = qel_max(qel_max(qel_max(z[c + 8], z[c + 9]), qel_max(z[c + 10], z[c + 11])), a);
        const double m = qel_max(qel_max(z[c + 4], z[c + 5]), qel_max(z[c + 6], z[c + 7]));
        z[P.max_compression] = qel_max(
            qel_max(qel_max(qel_max(qel_max(z[c], z[c + 1]), qel_max(z[c + 2], z[c + 3])), m), a),
            0.0);
    }
    cross(z, P.normal_C, P.dir_x_C, P.dir_y_C);
    for (int c = 0; c < 3; ++c) {
        z[P.normal + c] = patch_to_world(z, P, P.normal_C, c);
        z[P.radial + c] = cross_c(z, P.dir_x, P.eC_y, c);
    }
    z[P.unlimited] = dot(z, P.normal, P.radial) * z[P.max_compression];
    /* Unit slope inside +-half_width, the parameter slope outside. */
    const double x = z[P.unlimited], h = z[P.half_width], s = z[P.slope];
    z[P.rho] = qel_min(qel_max(-h, x), h) * (1.0 - s) + s * x;
}

/* ======================= Tyre ======================= */

/* Magic Formula parameters, as offsets from the wheel's vertical stiffness
 * (its first tyre parameter). */
enum mf_param {
    CZ = 0, DZ = 1, FNOMIN = 2, BREFF = 3, DREFF = 4, FREFF = 5, LFZ0 = 6, LMUX = 8, LEX = 9,
    LKX = 10, LHX = 11, LVX = 12, LGAX = 13, LMUY = 15, LEY = 16, LKY = 17, LHY = 18, LVY = 19,
    LGAY = 20, LTR = 21, LRES = 22, LGAZ = 23, LMX = 24, LVMX = 25, LXAL = 27, LYKA = 28,
    LVYKA = 29, LS = 30, LSGKP = 31, LSGAL = 32, PDX1 = 35, PDX2 = 36, PDX3 = 37, PEX1 = 38,
    PEX2 = 39, PEX3 = 40, PEX4 = 41, PKX1 = 42, PKX2 = 43, PKX3 = 44, PHX1 = 45, PHX2 = 46,
    PVX1 = 47, PVX2 = 48, PDY1 = 50, PDY2 = 51, PDY3 = 52, PEY1 = 53, PEY2 = 54, PEY3 = 55,
    PEY4 = 56, PKY1 = 57, PKY2 = 58, PKY3 = 59, PHY1 = 60, PHY2 = 61, PHY3 = 62, PVY1 = 63,
    PVY2 = 64, PVY3 = 65, PVY4 = 66, QBZ1 = 67, QBZ2 = 68, QBZ3 = 69, QBZ4 = 70, QBZ5 = 71,
    QBZ9 = 72, QBZ10 = 73, QCZ1 = 74, QDZ1 = 75, QDZ2 = 76, QDZ3 = 77, QDZ4 = 78, QDZ6 = 79,
    QDZ7 = 80, QDZ8 = 81, QDZ9 = 82, QEZ1 = 83, QEZ2 = 84, QEZ3 = 85, QEZ4 = 86, QEZ5 = 87,
    QHZ1 = 88, QHZ2 = 89, QHZ3 = 90, QHZ4 = 91, RBX1 = 92, RBX2 = 93, RCX1 = 94, REX1 = 95,
    REX2 = 96, RHX1 = 97, RBY1 = 98, RBY2 = 99, RBY3 = 100, RCY1 = 101, REY1 = 102, REY2 = 103,
    RHY1 = 104, RHY2 = 105, RVY1 = 106, RVY2 = 107, RVY3 = 108, RVY4 = 109, RVY5 = 110,
    RVY6 = 111, SSZ1 = 112, SSZ2 = 113, SSZ3 = 114, SSZ4 = 115, QSX1 = 116, QSX2 = 117,
    QSX3 = 118, QSY3 = 119, QSY4 = 120, LONGVL = 121, PTX1 = 122, PTX2 = 123, PTX3 = 124,
    PTY1 = 125, PTY2 = 126, MBELT = 128
};

/* The wheel group's tyre parameters (offsets from rho_Fz0) and the
 * independent ones (offsets from Vlow). */
enum wheel_param { RHO_FZ0 = 0, FZ0PRIME = 1, CX = 2, CY = 3, GYRO = 4, R0 = 24 };
enum tyre_input { VLOW = 0, KVLOW0 = 1, RHO_TRANSITION = 3, RATE_SLOPE = 16, RATE_KNEE = 18,
                  INCLINATION_LIMIT = 20 };

struct curve_texts {
    const char* inner;
    const char* outer;
    const char* trig;
};

struct longitudinal_texts {
    const char *rho_ratio, *dfz, *inclination, *kx_exp, *bx, *sigk_exp, *r0_fnomin, *vx_ratio,
        *rho_d, *re_atan, *kappa_u, *kappa_damp, *fx0_inner, *fx0_outer, *fx0_sin, *bxa_atan,
        *bxa_cos, *siga_div, *siga_atan, *siga_sin;
};

struct lateral_texts {
    const char *ky_div, *ky_atan, *ky_sin, *alpha_div, *alpha_damp, *alpha_atan;
    curve_texts gxa_den, gxa_num;
    const char *gxa_div, *by;
    curve_texts fy0;
    const char *byk_atan, *byk_cos;
    curve_texts gyk_den, gyk_num;
    const char *gyk_div, *dvyk_atan, *dvyk_cos, *svyk_atan, *svyk_sin, *twx_div, *vx_r0,
        *qsy3_div, *vx_longvl, *r0_fnomin, *bt_div, *tan_alphat, *kx_ky, *root_t, *atan_t,
        *et_atan, *cos_alpha;
    curve_texts trail;
    const char *br_div, *shf_div, *tan_alphar, *root_r, *atan_r, *cr_atan, *cr_cos, *lever_div,
        *dv0_div, *as_kx, *as_ky, *vx_vlow, *roll_div;
};

/* Chain point p: its three components (not consecutive). */
struct point3 {
    int c[3];
};

struct tyre_wheel {
    double side;          /* -1: mirrored lateral sense (right wheel), +1: left wheel */
    double contact_point; /* the friction map's contact-point number */
    int mf, wp, ip;       /* parameter groups (enums above) */
    double Q[9];          /* fixed mounting rotation of frame F2 against F1 */
    int r[7], M, N;       /* chain levers; rotations F2 -> F3, F3 -> F4 */
    /* Inputs */
    int rho, normal, dir_x, dir_y, point, eC_y, hub2, hub3, w_upright, T_upright;
    point3 v_upright;
    int T_mount, road_uv, spin_rate, u_state, v_state, frame, frame_hub_row, point_copy,
        point_axial, hub_cos, hub_msin;
    /* Vertical load and longitudinal force */
    int ratio_k, stiffness, spring, ratio_d, damping;
    int c1, c2, w1_copy, c3, w1_copy2, w2, c4, c5, c6, w3, w4, c7;
    point3 p[6];
    int hub_velocity, hub_w, hub_w_world;
    int rate, rate_limited, damper, fz_sum, fz, dfz, inclination_raw, inclination, camber_x, mu,
        mux, Dx, Kx, DxCx, Bx, sigma_kappa, velocity, vx, vx_ratio, kVlow, w, rho_d, Re, Vsx,
        kappa, SHx, kappax, Ex, SVx, Fx0, Bxalpha, sigma_alpha, vy;
    /* Lateral force and moments */
    int camber_y, Ky, alpha, alphas, Exalpha, Gxalpha, Fx, ey_t2, muy, Dy, DyCy, By, SHy, alphay,
        Ey, SVy, Fy0, Bykappa, SHykappa, kappas, Eykappa, Gykappa, DVykappa, SVykappa, fy, ez_t2,
        F_t2, p_t2, ex_t1, ey_t1, ez_t1, F_t1, ex_t3, tWx, ey_t3, vx_R0, tWy, ez_t3, gammaz, Dt,
        Bt, SHt, alphat, alphateq, Et, cos_alpha, trail, Fy_prime, Dr, Br, Ky_ratio, SHf, alphar,
        alphareq, cos_Br, Mzr, lever, Mz, Vr, dv0, alpha_sat, sat_arg, sat_w, low_arg, low_w,
        grow_arg, grow_w, roll_arg, roll_w, v_rate, Mgyr, tn, M_t3, wheel_w, axle, M_t2, p_t3,
        F_t3, zero;
    const longitudinal_texts* lon;
    const lateral_texts* lat;
};

constexpr longitudinal_texts kLongitudinalTexts4 =
    D35_LONGITUDINAL_TEXTS("vehicle.chassis.wheel_4", "temp_00015577");
constexpr longitudinal_texts kLongitudinalTexts3 =
    D35_LONGITUDINAL_TEXTS("vehicle.chassis.wheel_3", "temp_00015081");
constexpr lateral_texts kLateralTexts4 = D35_LATERAL_TEXTS(
    "vehicle.chassis.wheel_4", "temp_00015579", "sensorPackage.wheelOutputs[4].f_y",
    "(- vehicle.chassis.wheel_4.summary_vW_y)", "- vehicle.chassis.wheel_4.summary_alpha",
    "(- vehicle.chassis.wheel_4.summary_alpha)", "(- sensorPackage.wheelOutputs[4].f_y)");
constexpr lateral_texts kLateralTexts3 = D35_LATERAL_TEXTS(
    "vehicle.chassis.wheel_3", "temp_00015083", "sensorPackage.wheelOutputs[3].f_y",
    "vehicle.chassis.wheel_3.summary_vW_y", "vehicle.chassis.wheel_3.summary_alpha",
    "vehicle.chassis.wheel_3.summary_alpha", "sensorPackage.wheelOutputs[3].f_y");

/* The two rear wheels: right (wheel_4, piece 3) and left (wheel_3,
 * piece 5), their indices side by side. */
constexpr tyre_wheel rear_tyre(bool right) {
    tyre_wheel t{};
    const auto x = [right](int r, int l) { return right ? r : l; };
    t.side = right ? -1.0 : 1.0;
    t.contact_point = right ? 4.0 : 3.0;
    t.mf = x(9480, 9302);
    t.wp = x(12361, 12321);
    t.ip = x(5223, 5028);
    /* F1 turned by -1.5 (right) or 1.5 (left) degrees about axis 1 after
     * 0.3 or -0.3 degrees about axis 3; the middle-right element is 0. */
    const double s = right ? 1.0 : -1.0;
    const double Q[9] = {0.9999862922474267, s * 0.005235963831419592, 0.0,
                         s * -0.005234169597385679, 0.9996436219202884, s * -0.026176948307873208,
                         -0.0001370615545569644, s * 0.026176589480742682, 0.9996573249755573};
    for (int k = 0; k < 9; ++k) t.Q[k] = Q[k];
    const int r[7] = {x(12079, 11723), x(14003, 13672), x(11944, 11530), x(11937, 11523),
                      x(14041, 13710), x(14019, 13688), x(14461, 14385)};
    for (int k = 0; k < 7; ++k) t.r[k] = r[k];
    t.M = x(14022, 13691);
    t.N = x(14464, 14388);
    t.rho = x(31078, 30366);
    t.normal = x(31634, 30922);
    t.dir_x = x(31640, 30928);
    t.dir_y = x(31637, 30925);
    t.point = x(31646, 30934);
    t.eC_y = x(31180, 30468);
    t.hub2 = x(31168, 30456);
    t.hub3 = x(31165, 30453);
    t.w_upright = x(27514, 26312);
    t.T_upright = x(28424, 27232);
    t.v_upright = right ? point3{{33772, 33773, 33774}} : point3{{33428, 33482, 33502}};
    t.T_mount = x(27583, 26381);
    t.road_uv = x(31663, 30951);
    t.spin_rate = x(21951, 21947);
    t.u_state = x(22005, 22001);
    t.v_state = x(22006, 22002);
    t.frame = x(31694, 30982);
    t.frame_hub_row = x(31709, 30997);
    t.point_copy = x(36456, 36440);
    t.point_axial = x(36460, 36444);
    t.hub_cos = x(31719, 31007);
    t.hub_msin = x(31718, 31006);
    t.ratio_k = x(36634, 36623);
    t.stiffness = x(31156, 30444);
    t.spring = x(31158, 30446);
    t.ratio_d = x(36635, 36624);
    t.damping = x(31157, 30445);
    t.c1 = x(35674, 35470);
    t.c2 = x(35542, 35350);
    t.w1_copy = x(27595, 26393);
    t.c3 = x(35902, 35866);
    t.w1_copy2 = x(27604, 26402);
    t.w2 = x(27592, 26390);
    t.c4 = x(35896, 35860);
    t.c5 = x(35899, 35863);
    t.c6 = x(35905, 35869);
    t.w3 = x(32344, 32332);
    t.w4 = x(31767, 31055);
    t.c7 = x(35908, 35872);
    const point3 p4[6] = {{{33734, 33738, 33742}}, {{33735, 33739, 33743}}, {{34219, 34228, 34237}},
                          {{34218, 34227, 34236}}, {{34220, 34229, 34238}}, {{34217, 34226, 34235}}};
    const point3 p3[6] = {{{33530, 33534, 33538}}, {{33531, 33535, 33539}}, {{34183, 34192, 34201}},
                          {{34182, 34191, 34200}}, {{34184, 34193, 34202}}, {{34181, 34190, 34199}}};
    for (int k = 0; k < 6; ++k) t.p[k] = right ? p4[k] : p3[k];
    t.hub_velocity = x(32623, 32620);
    t.hub_w = x(31670, 30958);
    t.hub_w_world = x(31650, 30938);
    t.rate = x(31613, 30901);
    t.rate_limited = x(31666, 30954);
    t.damper = x(31159, 30447);
    t.fz_sum = x(31160, 30448);
    t.fz = x(31161, 30449);
    t.dfz = x(31090, 30378);
    t.inclination_raw = x(31614, 30902);
    t.inclination = x(31079, 30367);
    t.camber_x = x(31098, 30386);
    t.mu = x(31083, 30371);
    t.mux = x(31099, 30387);
    t.Dx = x(31092, 30380);
    t.Kx = x(31087, 30375);
    t.DxCx = x(34432, 34427);
    t.Bx = x(31093, 30381);
    t.sigma_kappa = x(31141, 30429);
    t.velocity = x(31659, 30947);
    t.vx = x(31076, 30364);
    t.vx_ratio = x(36447, 36431);
    t.kVlow = x(31144, 30432);
    t.w = x(31075, 30363);
    t.rho_d = x(31155, 30443);
    t.Re = x(31080, 30368);
    t.Vsx = x(31088, 30376);
    t.kappa = x(31163, 30451);
    t.SHx = x(31097, 30385);
    t.kappax = x(31094, 30382);
    t.Ex = x(31095, 30383);
    t.SVx = x(31096, 30384);
    t.Fx0 = x(31091, 30379);
    t.Bxalpha = x(31124, 30412);
    t.sigma_alpha = x(31142, 30430);
    t.vy = x(31077, 30365);
    t.camber_y = x(31107, 30395);
    t.Ky = x(31086, 30374);
    t.alpha = x(31082, 30370);
    t.alphas = x(31123, 30411);
    t.Exalpha = x(31125, 30413);
    t.Gxalpha = x(31126, 30414);
    t.Fx = x(22509, 22505);
    t.ey_t2 = x(31710, 30998);
    t.muy = x(31108, 30396);
    t.Dy = x(31101, 30389);
    t.DyCy = x(34433, 34428);
    t.By = x(31102, 30390);
    t.SHy = x(31106, 30394);
    t.alphay = x(31103, 30391);
    t.Ey = x(31104, 30392);
    t.SVy = x(31105, 30393);
    t.Fy0 = x(31100, 30388);
    t.Bykappa = x(31128, 30416);
    t.SHykappa = x(31130, 30418);
    t.kappas = x(31127, 30415);
    t.Eykappa = x(31129, 30417);
    t.Gykappa = x(31133, 30421);
    t.DVykappa = x(31132, 30420);
    t.SVykappa = x(31131, 30419);
    t.fy = x(22508, 22504);
    t.ez_t2 = x(31711, 30999);
    t.F_t2 = x(31772, 31060);
    t.p_t2 = x(36461, 36445);
    t.ex_t1 = x(31706, 30994);
    t.ey_t1 = x(31707, 30995);
    t.ez_t1 = x(31708, 30996);
    t.F_t1 = x(31771, 31059);
    t.ex_t3 = x(31703, 30991);
    t.tWx = x(31072, 30360);
    t.ey_t3 = x(31704, 30992);
    t.vx_R0 = x(36449, 36433);
    t.tWy = x(31073, 30361);
    t.ez_t3 = x(31705, 30993);
    t.gammaz = x(31116, 30404);
    t.Dt = x(31111, 30399);
    t.Bt = x(31112, 30400);
    t.SHt = x(31115, 30403);
    t.alphat = x(31113, 30401);
    t.alphateq = x(31139, 30427);
    t.Et = x(31114, 30402);
    t.cos_alpha = x(37749, 37746);
    t.trail = x(31135, 30423);
    t.Fy_prime = x(31136, 30424);
    t.Dr = x(31118, 30406);
    t.Br = x(31119, 30407);
    t.Ky_ratio = x(36448, 36432);
    t.SHf = x(31121, 30409);
    t.alphar = x(31120, 30408);
    t.alphareq = x(31140, 30428);
    t.cos_Br = x(37750, 37747);
    t.Mzr = x(31137, 30425);
    t.lever = x(31138, 30426);
    t.Mz = x(31134, 30422);
    t.Vr = x(31089, 30377);
    t.dv0 = x(31148, 30436);
    t.alpha_sat = x(31145, 30433);
    t.sat_arg = x(36450, 36434);
    t.sat_w = x(31149, 30437);
    t.low_arg = x(36453, 36437);
    t.low_w = x(31151, 30439);
    t.grow_arg = x(36455, 36439);
    t.grow_w = x(31153, 30441);
    t.roll_arg = x(36452, 36436);
    t.roll_w = x(31154, 30442);
    t.v_rate = x(21950, 21946);
    t.Mgyr = x(31143, 30431);
    t.tn = x(31074, 30362);
    t.M_t3 = x(31773, 31061);
    t.wheel_w = x(31740, 31028);
    t.axle = x(31720, 31008);
    t.M_t2 = x(31775, 31063);
    t.p_t3 = x(36459, 36443);
    t.F_t3 = x(31770, 31058);
    t.zero = x(31761, 31049);
    t.lon = right ? &kLongitudinalTexts4 : &kLongitudinalTexts3;
    t.lat = right ? &kLateralTexts4 : &kLateralTexts3;
    return t;
}

constexpr tyre_wheel kTyreWheel4 = rear_tyre(true);
constexpr tyre_wheel kTyreWheel3 = rear_tyre(false);

/* trig(C atan(B x - E (B x - atan(B x)))), the three calls in the order
 * inner arc tangent, outer arc tangent, trig. */
inline double curve_cos(qel_t* qel, double B, double x, double E, double C,
                        const curve_texts& tx) {
    const double bx = B * x;
    const double inner = qel_atan_equation(qel, bx, tx.inner);
    const double outer = qel_atan_equation(qel, bx - E * (bx - inner), tx.outer);
    return qel_cos_equation(qel, C * outer, tx.trig);
}
inline double curve_sin(qel_t* qel, double B, double x, double E, double C,
                        const curve_texts& tx) {
    const double bx = B * x;
    const double inner = qel_atan_equation(qel, bx, tx.inner);
    const double outer = qel_atan_equation(qel, bx - E * (bx - inner), tx.outer);
    return qel_sin_equation(qel, C * outer, tx.trig);
}

/* A combined-slip weight: the numerator curve over the reference curve
 * floored at 0.001, the reference first. */
inline double combined_weight(qel_t* qel, double B, double x, double x_ref, double E, double C,
                              const curve_texts& ref, const curve_texts& num, const char* text) {
    const double den = qel_max(0.001, curve_cos(qel, B, x_ref, E, C, ref));
    const double n = curve_cos(qel, B, x, E, C, num);
    return qel_divide_equation(qel, n, den, text);
}

/* The equivalent slip angle sign(a) atan(sqrt(tan(a)^2 + (Kx / max(|Ky|,
 * 0.001))^2 kappa^2)), each power a product of separately checked
 * factors. */
inline double equivalent_slip(qel_t* qel, double a, double Kx, double Ky, double kappa,
                              const char* tan_text, const char* q_text, const char* root_text,
                              const char* atan_text) {
    const double t1 = qel_tan_equation(qel, a, tan_text);
    const double t2 = qel_tan_equation(qel, a, tan_text);
    const double k1 = qel_divide_equation(qel, Kx, qel_max(qel_abs(Ky), 0.001), q_text);
    const double k2 = qel_divide_equation(qel, Kx, qel_max(qel_abs(Ky), 0.001), q_text);
    const double root = qel_sqrt_equation(qel, t1 * t2 + (k1 * k2) * (kappa * kappa), root_text);
    const double angle = qel_atan_equation(qel, root, atan_text);
    return qel_sign(a) * angle;
}

/* Component c of the hub's angular velocity in world coordinates from its
 * components w on the hub axes, which are F4's rows R3, R1 and R2 in that
 * order: (w1 R3 + w2 R1) + w3 R2. */
inline double hub_rate_in_world(const zvec& z, int w, int R1, int R2, int R3, int c) {
    return (z[w] * z[R3 + c] + z[w + 1] * z[R1 + c]) + z[w + 2] * z[R2 + c];
}

/* The compression rate: minus the normal component n . (h + wH x d) of
 * the velocity of the wheel point at the contact, h the hub centre's
 * velocity, wH the hub's angular velocity and d the contact point from the
 * hub centre. Each component is summed from the hub velocity on,
 * (h1 + wH2 d3) - wH3 d2, not with the cross product formed first as the
 * contact point's velocity forms it. */
inline double compression_rate(const zvec& z, int n, int h, int wH, int d) {
    const auto v = [&](int c) {
        const int i = (c + 1) % 3, j = (c + 2) % 3;
        return (z[h + c] + z[wH + i] * z[d + j]) - z[wH + j] * z[d + i];
    };
    return -((z[n] * v(0) + z[n + 1] * v(1)) + z[n + 2] * v(2));
}

/* The longitudinal relaxation length, never below 0.1: the products taken
 * left to right, (R0 / FNOMIN) times the load first; q is that quotient,
 * e = exp(-PTX3 dfz). */
inline double longitudinal_relaxation_length(const zvec& z, const tyre_wheel& t, double q,
                                             double e) {
    const int mf = t.mf;
    return qel_max(
        0.1, (((q * z[t.fz]) * (z[mf + PTX1] + z[t.dfz] * z[mf + PTX2])) * e) * z[mf + LSGKP]);
}

/* Vertical load, hub motion, friction and the pure longitudinal force. */
/* friction: the five empty patch lists of the friction map. */
inline void tyre_longitudinal(qel_t* qel, const tyre_wheel& t, array_arg* friction) {
    zvec z(qel);
    const longitudinal_texts& m = *t.lon;
    const int mf = t.mf, wp = t.wp, ip = t.ip;
    /* Stiffness and damping fade in over the first rho_transition. */
    z[t.ratio_k] = qel_divide_equation(qel, z[t.rho], z[ip + RHO_TRANSITION], m.rho_ratio);
    z[t.stiffness] = smooth_step(z[t.ratio_k]) * z[mf + CZ];
    z[t.spring] = z[t.rho] * z[t.stiffness];
    z[t.ratio_d] = qel_divide_equation(qel, z[t.rho], z[ip + RHO_TRANSITION], m.rho_ratio);
    z[t.damping] = smooth_step(z[t.ratio_d]) * z[mf + DZ];

    /* Velocity chain from the upright frame F1 over the mounted frame F2
     * to the hub frame F4: component 1 of the whole chain first. */
    const int w1 = t.w_upright, T1 = t.T_upright, T2 = t.T_mount;
    cross(z, t.c1, w1, t.r[0]);
    z[t.p[0].c[0]] = z[t.v_upright.c[0]] + col_dot(z, T1, 0, t.c1);
    cross(z, t.c2, w1, t.r[1]);
    z[t.p[1].c[0]] = z[t.p[0].c[0]] + col_dot(z, T1, 0, t.c2);
    z.copy(t.w1_copy, w1, 3);
    cross(z, t.c3, t.w1_copy, t.r[2]);
    z[t.p[2].c[0]] = z[t.p[1].c[0]] + col_dot(z, T1, 0, t.c3);
    z.copy(t.w1_copy2, t.w1_copy, 3);
    {
        const int v = t.w1_copy2;
        z[t.w2] = t.Q[0] * z[v] + t.Q[1] * z[v + 1];
        z[t.w2 + 1] = (t.Q[3] * z[v] + t.Q[4] * z[v + 1]) + t.Q[5] * z[v + 2];
        z[t.w2 + 2] = (t.Q[6] * z[v] + t.Q[7] * z[v + 1]) + t.Q[8] * z[v + 2];
    }
    cross(z, t.c4, t.w2, t.r[3]);
    z[t.p[3].c[0]] = z[t.p[2].c[0]] + col_dot(z, T2, 0, t.c4);
    cross(z, t.c5, t.w2, t.r[4]);
    z[t.p[4].c[0]] = z[t.p[3].c[0]] + col_dot(z, T2, 0, t.c5);
    cross(z, t.c6, t.w2, t.r[5]);
    z[t.p[5].c[0]] = z[t.p[4].c[0]] + col_dot(z, T2, 0, t.c6);
    for (int k = 0; k < 3; ++k) z[t.w3 + k] = row_dot(z, t.M, k, t.w2);
    for (int k = 0; k < 3; ++k) z[t.w4 + k] = col_dot(z, t.N, k, t.w3);
    cross(z, t.c7, t.w4, t.r[6]);
    /* The hub frame F4 has the rows eC_y, hub2, hub3; the last lever is
     * walked backwards. */
    const auto hub_term = [&](int c) {
        return (z[t.c7] * z[t.eC_y + c] + z[t.c7 + 1] * z[t.hub2 + c]) + z[t.c7 + 2] * z[t.hub3 + c];
    };
    z[t.hub_velocity] = z[t.p[5].c[0]] - hub_term(0);
    /* Hub angular velocity on the hub axes (F4's axes 3, 1, 2) and in world
     * coordinates. */
    z[t.hub_w] = z[t.w4 + 2];
    z[t.hub_w + 1] = z[t.w4];
    z[t.hub_w + 2] = z[t.w4 + 1];
    const auto hub_w_world = [&](int c) {
        return hub_rate_in_world(z, t.hub_w, t.eC_y, t.hub2, t.hub3, c);
    };
    z[t.hub_w_world + 1] = hub_w_world(1);
    z[t.hub_w_world + 2] = hub_w_world(2);
    z[t.p[0].c[1]] = z[t.v_upright.c[1]] + col_dot(z, T1, 1, t.c1);
    z[t.p[1].c[1]] = z[t.p[0].c[1]] + col_dot(z, T1, 1, t.c2);
    z[t.p[2].c[1]] = z[t.p[1].c[1]] + col_dot(z, T1, 1, t.c3);
    z[t.p[3].c[1]] = z[t.p[2].c[1]] + col_dot(z, T2, 1, t.c4);
    z[t.p[4].c[1]] = z[t.p[3].c[1]] + col_dot(z, T2, 1, t.c5);
    z[t.p[5].c[1]] = z[t.p[4].c[1]] + col_dot(z, T2, 1, t.c6);
    z[t.hub_velocity + 1] = z[t.p[5].c[1]] - hub_term(1);
    z[t.hub_w_world] = hub_w_world(0);
    z[t.p[0].c[2]] = z[t.v_upright.c[2]] + col_dot(z, T1, 2, t.c1);
    z[t.p[1].c[2]] = z[t.p[0].c[2]] + col_dot(z, T1, 2, t.c2);
    z[t.p[2].c[2]] = z[t.p[1].c[2]] + col_dot(z, T1, 2, t.c3);
    z[t.p[3].c[2]] = z[t.p[2].c[2]] + col_dot(z, T2, 2, t.c4);
    z[t.p[4].c[2]] = z[t.p[3].c[2]] + col_dot(z, T2, 2, t.c5);
    z[t.p[5].c[2]] = z[t.p[4].c[2]] + col_dot(z, T2, 2, t.c6);
    z[t.hub_velocity + 2] = z[t.p[5].c[2]] - hub_term(2);

    /* Compression rate, limited beyond its knee to the parameter slope. */
    const int n = t.normal, h = t.hub_velocity, wH = t.hub_w_world, d = t.point;
    const auto point_velocity = [&](int c) { return z[h + c] + cross_c(z, wH, d, c); };
    z[t.rate] = compression_rate(z, n, h, wH, d);
    {
        const double s = z[ip + RATE_SLOPE], knee = z[ip + RATE_KNEE], r = z[t.rate];
        z[t.rate_limited] = s * r + (1.0 - s) * qel_min(qel_max(-knee, r), knee);
    }
    z[t.damper] = z[t.rate_limited] * z[t.damping];
    z[t.fz_sum] = z[t.damper] + z[t.spring];
    z[t.fz] = qel_max(z[t.fz_sum], 0.0); /* the tyre never pulls */
    z[t.dfz] =
        qel_divide_equation(qel, z[t.fz] - z[wp + FZ0PRIME], z[wp + FZ0PRIME], m.dfz);

    /* Inclination against the contact plane, limited. */
    z[t.inclination_raw] =
        -qel_asin_equation(qel, qel_max(-1.0, qel_min(1.0, dot(z, n, t.eC_y))), m.inclination);
    {
        const double lim = z[ip + INCLINATION_LIMIT];
        z[t.inclination] = qel_min(lim, qel_max(-lim, z[t.inclination_raw]));
    }
    z[t.camber_x] = (t.side * z[t.inclination]) * z[mf + LGAX];


    /* Road friction at the contact point; the model configures no friction
     * patches, so the five patch lists are empty. */
    {
        qel_array_t* lists[5];
        for (int k = 0; k < 5; ++k) lists[k] = shaped(&friction[k], 0);
        z[t.mu] = func_Zolmar5_ground_mu_exp91(qel, z[t.road_uv], z[t.road_uv + 1],
                                               t.contact_point, z[5911], lists[0], lists[1],
                                               lists[2], lists[3], lists[4], 0.04);
    }

    /* Longitudinal peak, slip stiffness and stiffness factor. */
    const int fz = t.fz, dfz = t.dfz;
    z[t.mux] = (((1.0 - (z[t.camber_x] * z[t.camber_x]) * z[mf + PDX3]) *
                 (z[mf + PDX1] + z[dfz] * z[mf + PDX2])) *
                z[mf + LMUX]) *
               z[t.mu];
    z[t.Dx] = z[fz] * z[t.mux];
    {
        const double e = qel_exp_equation(qel, z[mf + PKX3] * z[dfz], m.kx_exp);
        /* the products taken left to right: the exponential times the load
         * first */
        z[t.Kx] = ((e * z[fz]) * (z[mf + PKX1] + z[dfz] * z[mf + PKX2])) * z[mf + LKX];
    }
    z[t.DxCx] = z[t.Dx] * z[wp + CX];
    z[t.Bx] = qel_divide_equation(qel, z[t.Kx], away_from_zero(z[t.DxCx], 0.001), m.bx);
    {
        /* Longitudinal relaxation length, never below 0.1. */
        const double e = qel_exp_equation(qel, (-z[mf + PTX3]) * z[dfz], m.sigk_exp);
        const double q = qel_divide_equation(qel, z[wp + R0], z[mf + FNOMIN], m.r0_fnomin);
        z[t.sigma_kappa] = longitudinal_relaxation_length(z, t, q, e);
    }

    /* Velocity of the contact point with the limited compression rate along
     * the normal, and its components in the contact frame. */
    for (int c = 0; c < 3; ++c) {
        z[t.velocity + c] = point_velocity(c) + z[n + c] * z[t.rate_limited];
    }
    z[t.vx] = dot(z, t.velocity, t.dir_x);
    z[t.vx_ratio] = qel_divide_equation(qel, qel_abs(z[t.vx]), z[ip + VLOW], m.vx_ratio);
    z[t.kVlow] = smooth_step_down(z[t.vx_ratio]) * z[ip + KVLOW0];

    /* Spin, effective rolling radius, slip velocity and transient slip. */
    z[t.w] = z[t.w3] + z[t.spin_rate];
    z[t.rho_d] = qel_divide_equation(qel, z[t.rho], z[wp + RHO_FZ0], m.rho_d);
    z[t.Re] = z[wp + R0] -
              z[wp + RHO_FZ0] *
                  (z[t.rho_d] * z[mf + FREFF] +
                   z[mf + DREFF] * qel_atan_equation(qel, z[mf + BREFF] * z[t.rho_d], m.re_atan));
    z[t.Vsx] = z[t.vx] - z[t.w] * z[t.Re];
    {
        const double relaxed =
            qel_divide_equation(qel, z[t.u_state], z[t.sigma_kappa], m.kappa_u);
        const double damped = qel_divide_equation(qel, z[t.kVlow] * z[t.Vsx],
                                                  qel_max(qel_abs(z[t.Kx]), 1.0), m.kappa_damp);
        z[t.kappa] = relaxed - damped;
    }

    /* Pure longitudinal force. */
    z[t.SHx] = (z[mf + PHX1] + z[dfz] * z[mf + PHX2]) * z[mf + LHX];
    z[t.kappax] = z[t.SHx] + z[t.kappa];
    z[t.Ex] = qel_min(((1.0 - qel_sign(z[t.kappax]) * z[mf + PEX4]) *
                       ((z[mf + PEX1] + z[dfz] * z[mf + PEX2]) + (z[dfz] * z[dfz]) * z[mf + PEX3])) *
                          z[mf + LEX],
                      1.0);
    z[t.SVx] = ((((z[mf + PVX1] + z[dfz] * z[mf + PVX2]) * z[fz]) * z[mf + LVX]) * z[mf + LMUX]) *
               z[t.mu];
    {
        const curve_texts fx0 = {m.fx0_inner, m.fx0_outer, m.fx0_sin};
        z[t.Fx0] = z[t.Dx] * curve_sin(qel, z[t.Bx], z[t.kappax], z[t.Ex], z[wp + CX], fx0) +
                   z[t.SVx];
    }

    /* Combined-slip stiffness factor and lateral relaxation length for the
     * lateral stage. */
    {
        const double a = qel_atan_equation(qel, z[mf + RBX2] * z[t.kappa], m.bxa_atan);
        z[t.Bxalpha] = (qel_cos_equation(qel, a, m.bxa_cos) * z[mf + RBX1]) * z[mf + LXAL];
    }
    {
        const double q = qel_divide_equation(
            qel, qel_max(z[fz], 1.0), (z[mf + PTY2] * z[mf + FNOMIN]) * z[mf + LFZ0], m.siga_div);
        const double a = qel_atan_equation(qel, q, m.siga_atan);
        const double s = qel_sin_equation(qel, a + a, m.siga_sin);
        /* the products taken left to right: the camber factor times PTY1
         * first, then the sine */
        z[t.sigma_alpha] =
            qel_max(0.1, (((((1.0 - qel_abs(t.side * z[t.inclination]) * z[mf + PKY3]) *
                             z[mf + PTY1]) *
                            s) *
                           z[wp + R0]) *
                          z[mf + LFZ0]) *
                             z[mf + LSGAL]);
    }
    z[t.vy] = dot(z, t.velocity, t.dir_y);
}

/* Lateral slip and force, combined slip, tyre moments, the lateral
 * relaxation rate and the tyre loads on the hub axes t1 (the spin axis),
 * t2 and t3. The tyre itself is evaluated on the lateral quantities as its
 * side sees them (gamma_t = side * inclination, alpha_t = side *
 * summary_alpha, fy_t = side * fy); side -1 negates them exactly. */
inline void tyre_lateral(qel_t* qel, const tyre_wheel& t) {
    zvec z(qel);
    const lateral_texts& m = *t.lat;
    const int mf = t.mf, wp = t.wp, ip = t.ip, fz = t.fz, dfz = t.dfz;
    const double side = t.side;
    const int t1 = t.eC_y, t2 = t.hub2, t3 = t.hub3;
    const int ex = t.frame, ey = t.frame + 3, ez = t.frame + 6;

    z[t.camber_y] = (side * z[t.inclination]) * z[mf + LGAY];
    {
        const double q = qel_divide_equation(qel, z[fz], (z[mf + PKY2] * z[mf + FNOMIN]) * z[mf + LFZ0],
                                             m.ky_div);
        const double a = qel_atan_equation(qel, q, m.ky_atan);
        const double s = qel_sin_equation(qel, a + a, m.ky_sin);
        z[t.Ky] = ((((z[mf + PKY1] * z[mf + FNOMIN]) * s) *
                    (1.0 - qel_abs(z[t.camber_y]) * z[mf + PKY3])) *
                   z[mf + LFZ0]) *
                  z[mf + LKY];
    }
    {
        const double relaxed = qel_divide_equation(qel, z[t.v_state], z[t.sigma_alpha], m.alpha_div);
        const double damped = qel_divide_equation(qel, z[t.kVlow] * (side * z[t.vy]),
                                                  qel_max(qel_abs(z[t.Ky]), 1.0), m.alpha_damp);
        z[t.alpha] = side * qel_atan_equation(qel, relaxed + damped, m.alpha_atan);
    }
    /* The slip angle as the tyre sees it. */
    const auto alpha_t = [&]() { return side * z[t.alpha]; };
    z[t.alphas] = z[mf + RHX1] + alpha_t();
    z[t.Exalpha] = z[mf + REX1] + z[mf + REX2] * z[dfz];
    z[t.Gxalpha] = combined_weight(qel, z[t.Bxalpha], z[t.alphas], z[mf + RHX1], z[t.Exalpha],
                                   z[mf + RCX1], m.gxa_den, m.gxa_num, m.gxa_div);
    z[t.Fx] = z[t.Gxalpha] * z[t.Fx0];
    z[t.ey_t2] = dot(z, ey, t2);

    /* Pure lateral force. */
    const int gy = t.camber_y;
    z[t.muy] = (((1.0 - (z[gy] * z[gy]) * z[mf + PDY3]) * (z[mf + PDY1] + z[dfz] * z[mf + PDY2])) *
                z[mf + LMUY]) *
               z[t.mu];
    z[t.Dy] = z[fz] * z[t.muy];
    z[t.DyCy] = z[t.Dy] * z[wp + CY];
    z[t.By] = qel_divide_equation(qel, z[t.Ky], away_from_zero(z[t.DyCy], 0.001), m.by);
    z[t.SHy] = z[gy] * z[mf + PHY3] + z[mf + LHY] * (z[mf + PHY1] + z[dfz] * z[mf + PHY2]);
    z[t.alphay] = z[t.SHy] + alpha_t();
    z[t.Ey] = qel_min(((1.0 - qel_sign(z[t.alphay]) * (z[mf + PEY3] + z[gy] * z[mf + PEY4])) *
                       (z[mf + PEY1] + z[dfz] * z[mf + PEY2])) *
                          z[mf + LEY],
                      1.0);
    z[t.SVy] = ((((z[mf + PVY3] + z[dfz] * z[mf + PVY4]) * z[gy] +
                  z[mf + LVY] * (z[mf + PVY1] + z[dfz] * z[mf + PVY2])) *
                 z[fz]) *
                z[mf + LMUY]) *
               z[t.mu];
    z[t.Fy0] = z[t.Dy] * curve_sin(qel, z[t.By], z[t.alphay], z[t.Ey], z[wp + CY], m.fy0) +
               z[t.SVy];

    /* Combined slip. */
    {
        const double a =
            qel_atan_equation(qel, z[mf + RBY2] * (alpha_t() - z[mf + RBY3]), m.byk_atan);
        z[t.Bykappa] = (qel_cos_equation(qel, a, m.byk_cos) * z[mf + RBY1]) * z[mf + LYKA];
    }
    z[t.SHykappa] = z[mf + RHY1] + z[dfz] * z[mf + RHY2];
    z[t.kappas] = z[t.SHykappa] + z[t.kappa];
    z[t.Eykappa] = z[mf + REY1] + z[dfz] * z[mf + REY2];
    z[t.Gykappa] = combined_weight(qel, z[t.Bykappa], z[t.kappas], z[t.SHykappa], z[t.Eykappa],
                                   z[mf + RCY1], m.gyk_den, m.gyk_num, m.gyk_div);
    {
        const double a = qel_atan_equation(qel, z[mf + RVY4] * alpha_t(), m.dvyk_atan);
        const double c = qel_cos_equation(qel, a, m.dvyk_cos);
        z[t.DVykappa] = ((z[t.muy] * z[fz]) *
                         ((z[mf + RVY1] + z[dfz] * z[mf + RVY2]) +
                          (side * z[t.inclination]) * z[mf + RVY3])) *
                        c;
    }
    {
        const double a = qel_atan_equation(qel, z[mf + RVY6] * z[t.kappa], m.svyk_atan);
        const double s = qel_sin_equation(qel, z[mf + RVY5] * a, m.svyk_sin);
        z[t.SVykappa] = (s * z[t.DVykappa]) * z[mf + LVYKA];
    }
    z[t.fy] = side * (z[t.Fy0] * z[t.Gykappa] + z[t.SVykappa]);
    const auto fy_t = [&]() { return side * z[t.fy]; };

    /* Tyre force on the hub axes, overturning and rolling-resistance
     * moments. */
    z[t.ez_t2] = dot(z, ez, t2);
    z[t.F_t2] = (z[t.frame_hub_row] * z[t.Fx] + z[t.ey_t2] * z[t.fy]) + z[t.ez_t2] * z[fz];
    z[t.p_t2] = dot(z, t.point_copy, t2);
    z[t.ex_t1] = dot(z, ex, t1);
    z[t.ey_t1] = dot(z, ey, t1);
    z[t.ez_t1] = dot(z, ez, t1);
    z[t.F_t1] = (z[t.ex_t1] * z[t.Fx] + z[t.ey_t1] * z[t.fy]) + z[t.ez_t1] * z[fz];
    z[t.ex_t3] = dot(z, ex, t3);
    {
        const double q = qel_divide_equation(qel, z[mf + QSX3] * fy_t(), z[mf + FNOMIN], m.twx_div);
        z[t.tWx] = ((q - z[mf + QSX2] * (side * z[t.inclination])) * z[mf + LMX] +
                    z[mf + QSX1] * z[mf + LVMX]) *
                   ((side * z[wp + R0]) * z[fz]);
    }
    z[t.ey_t3] = dot(z, ey, t3);
    z[t.vx_R0] = qel_divide_equation(qel, z[t.vx], z[wp + R0], m.vx_r0);
    {
        const double lin = qel_divide_equation(qel, z[mf + QSY3] * z[t.vx], z[mf + LONGVL], m.qsy3_div);
        const double d1 = qel_divide_equation(qel, z[t.vx], z[mf + LONGVL], m.vx_longvl);
        const double d2 = qel_divide_equation(qel, z[t.vx], z[mf + LONGVL], m.vx_longvl);
        const double d3 = qel_divide_equation(qel, z[t.vx], z[mf + LONGVL], m.vx_longvl);
        const double d4 = qel_divide_equation(qel, z[t.vx], z[mf + LONGVL], m.vx_longvl);
        z[t.tWy] = ((-z[wp + R0]) * z[fz]) *
                   ((smooth_sign_hundredth(z[t.vx_R0]) + lin) +
                    (z[mf + QSY4] * smooth_sign(z[t.vx])) * (((d1 * d2) * d3) * d4));
    }
    z[t.ez_t3] = dot(z, ez, t3);

    /* Aligning torque: pneumatic trail, residual torque, lever of the
     * longitudinal force. */
    const int gz = t.gammaz;
    z[gz] = (side * z[t.inclination]) * z[mf + LGAZ];
    {
        const double q = qel_divide_equation(qel, z[wp + R0], z[mf + FNOMIN], m.r0_fnomin);
        /* the products taken left to right: the quotient times the load
         * first */
        z[t.Dt] = (((q * z[fz]) * (z[mf + QDZ1] + z[dfz] * z[mf + QDZ2])) *
                   ((1.0 + z[gz] * z[mf + QDZ3]) + (z[gz] * z[gz]) * z[mf + QDZ4])) *
                  z[mf + LTR];
    }
    z[t.Bt] = qel_divide_equation(
        qel,
        (((z[mf + QBZ1] + z[mf + QBZ2] * z[dfz]) + z[mf + QBZ3] * (z[dfz] * z[dfz])) *
         ((1.0 + z[mf + QBZ4] * z[gz]) + z[mf + QBZ5] * qel_abs(z[gz]))) *
            z[mf + LKY],
        z[mf + LMUY] * z[t.mu], m.bt_div);
    z[t.SHt] = (z[mf + QHZ3] + z[dfz] * z[mf + QHZ4]) * z[gz] + (z[mf + QHZ1] + z[dfz] * z[mf + QHZ2]);
    z[t.alphat] = z[t.SHt] + alpha_t();
    z[t.alphateq] = equivalent_slip(qel, z[t.alphat], z[t.Kx], z[t.Ky], z[t.kappa], m.tan_alphat,
                                    m.kx_ky, m.root_t, m.atan_t);
    {
        const double a =
            qel_atan_equation(qel, (z[t.Bt] * z[mf + QCZ1]) * z[t.alphat], m.et_atan);
        z[t.Et] = qel_min((1.0 + a * ((z[mf + QEZ4] + z[gz] * z[mf + QEZ5]) * 0.6366197723675814)) *
                              ((z[mf + QEZ1] + z[dfz] * z[mf + QEZ2]) + (z[dfz] * z[dfz]) * z[mf + QEZ3]),
                          1.0);
    }
    z[t.cos_alpha] = qel_cos_equation(qel, alpha_t(), m.cos_alpha);
    z[t.trail] =
        (curve_cos(qel, z[t.Bt], z[t.alphateq], z[t.Et], z[mf + QCZ1], m.trail) * z[t.Dt]) *
        z[t.cos_alpha];
    z[t.Fy_prime] = fy_t() - z[t.SVykappa];
    z[t.Dr] = (((((z[mf + QDZ8] + z[dfz] * z[mf + QDZ9]) * z[gz] +
                  z[mf + LRES] * (z[mf + QDZ6] + z[dfz] * z[mf + QDZ7])) *
                 z[fz]) *
                z[wp + R0]) *
               z[mf + LMUY]) *
              z[t.mu];
    z[t.Br] = (z[t.By] * z[mf + QBZ10]) * z[wp + CY] +
              qel_divide_equation(qel, z[mf + QBZ9] * z[mf + LKY], z[mf + LMUY] * z[t.mu], m.br_div);
    z[t.Ky_ratio] = z[t.Ky] / 0.001;
    z[t.SHf] = smooth_sign(z[t.Ky_ratio]) *
                   qel_divide_equation(qel, z[t.SVy], qel_max(qel_abs(z[t.Ky]), 0.001), m.shf_div) +
               z[t.SHy];
    z[t.alphar] = z[t.SHf] + alpha_t();
    z[t.alphareq] = equivalent_slip(qel, z[t.alphar], z[t.Kx], z[t.Ky], z[t.kappa], m.tan_alphar,
                                    m.kx_ky, m.root_r, m.atan_r);
    {
        const double a = qel_atan_equation(qel, z[t.Br] * z[t.alphareq], m.cr_atan);
        z[t.cos_Br] = qel_cos_equation(qel, a, m.cr_cos);
    }
    z[t.Mzr] = (z[t.cos_Br] * z[t.Dr]) * z[t.cos_alpha];
    {
        const double q = qel_divide_equation(qel, fy_t(), z[mf + FNOMIN], m.lever_div);
        z[t.lever] = (((side * z[t.inclination]) * (z[mf + SSZ3] + z[dfz] * z[mf + SSZ4]) +
                       (z[mf + SSZ1] + q * z[mf + SSZ2])) *
                      z[wp + R0]) *
                     z[mf + LS];
    }
    z[t.Mz] = z[t.Fx] * z[t.lever] + (z[t.Mzr] + (-z[t.trail]) * z[t.Fy_prime]);

    /* Lateral relaxation: the deflection follows the free rate below
     * saturation; saturated at low speed its growth is cut, and at low
     * rolling speed it decays. */
    z[t.Vr] = z[t.w] * z[t.Re];
    z[t.dv0] = side * z[t.vy] - qel_divide_equation(qel, z[t.v_state] * qel_abs(z[t.vx]),
                                                    z[t.sigma_alpha], m.dv0_div);
    {
        const double by_kx = qel_divide_equation(qel, qel_abs(z[t.Dy] + z[t.Dy]),
                                                 qel_max(qel_abs(z[t.Kx]), 1.0), m.as_kx);
        const double by_ky = qel_divide_equation(qel, qel_abs(z[t.Dy]),
                                                 qel_max(qel_abs(z[t.Ky]), 1.0), m.as_ky);
        z[t.alpha_sat] = by_ky + by_kx;
    }
    z[t.sat_arg] = (qel_abs(alpha_t()) - z[t.alpha_sat]) * 10.0;
    z[t.sat_w] = smooth_step(z[t.sat_arg]);
    z[t.low_arg] = qel_divide_equation(qel, qel_abs(z[t.vx]), z[ip + VLOW], m.vx_vlow);
    z[t.low_w] = smooth_step_down(z[t.low_arg]);
    z[t.grow_arg] = (10.0 * z[t.dv0]) * z[t.v_state];
    z[t.grow_w] = smooth_step(z[t.grow_arg]);
    z[t.roll_arg] = qel_divide_equation(qel, qel_abs(z[t.w] * z[t.Re]), z[ip + VLOW], m.roll_div);
    z[t.roll_w] = smooth_step_down(z[t.roll_arg]);
    z[t.v_rate] = ((-z[t.v_state]) * z[t.roll_w]) * z[t.sat_w] +
                  z[t.dv0] * (1.0 - (z[t.low_w] * z[t.sat_w]) * z[t.grow_w]);
    z[t.Mgyr] = (((z[mf + MBELT] * z[wp + GYRO]) * z[t.Vr]) * z[t.v_rate]) * z[t.cos_Br];
    z[t.tn] = side * (z[t.Mz] + z[t.Mgyr]);

    /* Torque on the hub along t3, the wheel's angular velocity (the hub's
     * turned about the axle by the hub angle, plus the spin), the force
     * along t3 and the torque along t2. */
    z[t.M_t3] = hub_torque(z, t.ex_t3, t.tWx, t.point_axial, t.F_t2, t.p_t2, t.F_t1);
    z[t.wheel_w] = z[t.hub_cos] * z[t.hub_w] + z[t.hub_msin] * z[t.hub_w + 2];
    z[t.axle] = 1.0;
    z[t.wheel_w + 1] = z[t.hub_w + 1] * z[t.axle] + z[t.spin_rate];
    z[t.wheel_w + 2] = z[t.hub_cos] * z[t.hub_w + 2] - z[t.hub_msin] * z[t.hub_w];
    z[t.p_t3] = dot(z, t.point_copy, t3);
    z[t.F_t3] = (z[t.ex_t3] * z[t.Fx] + z[t.ey_t3] * z[t.fy]) + z[t.ez_t3] * z[fz];
    z[t.M_t2] = hub_torque(z, t.frame_hub_row, t.tWx, t.p_t3, t.F_t1, t.point_axial, t.F_t3);
    z[t.zero] = 0.0;
}

/* ======================= Hub, road query and frames ======================= */

struct grid_point_texts {
    const char *div_long, *sin_long, *div_lat, *sin_lat, *root, *atan2, *sin, *cos;
};

struct hub_wheel {
    double contact_point;       /* road contact point of the wheel, as a real */
    int zero3, sum3, offset3;   /* offset sums: zero contribution, sum, parameter */
    int zero2, sum2, offset2;
    int angle_offset, angle_state, phi, cos_phi, msin_phi;
    int F, o, W, V, X, K;       /* upright orientation and origin; fixed rotations */
    double A[9];                /* fixed rotation of the wheel carrier */
    int d, N2, N3;              /* rows of the hub rotation N (d: the spin axis) */
    int l[6], x[6];             /* chain levers (F: 1-3, W: 4-6) and chain points */
    int s, hub, uv, h, eW_z, a, g, b, c, eu, en, T;
    int temps_a, len_a, temps_g, len_g, temps_b, len_b, temps_c, len_c;
    const char *cos_text, *sin_text;
    unit_texts a_texts, g_texts, b_texts, c_texts;
    /* Compression grid */
    int R, M;                   /* frame products: C to E, E to road axes */
    int r0, rho0;               /* unloaded grid (3 x 15) and radii (parameters) */
    int P, G1, G2, H, Q, C1, C3, delta, r_S, S1, S3;
    const grid_point_texts* grid_texts;
};

constexpr grid_point_texts kGridTexts3[15] = D35_GRID_TEXTS("vehicle.chassis.wheel_3");
constexpr grid_point_texts kGridTexts1[15] = D35_GRID_TEXTS("vehicle.chassis.wheel_1");

/* The rear-left wheel (piece 4) and the front-left wheel (piece 5). Every
 * front-left variable of the grid lies 1424 below its rear-left one. */
constexpr hub_wheel left_hub(bool rear) {
    hub_wheel w{};
    const auto x = [rear](int r, int f) { return rear ? r : f; };
    w.contact_point = rear ? 3.0 : 1.0;
    w.zero3 = x(32137, 31960);
    w.sum3 = x(32263, 32257);
    w.offset3 = x(19279, 19267);
    w.zero2 = x(32136, 31959);
    w.sum2 = x(32262, 32256);
    w.offset2 = x(19278, 19266);
    w.angle_offset = x(5049, 4659);
    w.angle_state = x(22003, 21995);
    w.phi = x(31005, 29581);
    w.cos_phi = x(31007, 29583);
    w.msin_phi = x(31006, 29582);
    w.F = x(27232, 23945);
    w.o = x(26821, 23540);
    w.W = x(26381, 23098);
    w.V = x(13691, 12883);
    w.X = x(32323, 32299);
    w.K = x(14388, 14236);
    /* -0.3 degrees about axis 3, then 1.5 (rear) or 0.5 (front) degrees
     * about axis 1. */
    const double A_rear[9] = {0.9999862922474267,     -0.005235963831419592, 0.0,
                              0.005234169597385679,   0.9996436219202884,    0.026176948307873208,
                              -0.0001370615545569644, -0.026176589480742682, 0.9996573249755573};
    const double A_front[9] = {0.9999862922474267,     -0.005235963831419592, 0.0,
                               0.005235764461960782,   0.9999482158335473,    0.008726535498373886,
                               -4.569182424308481e-05, -0.008726415877184453, 0.9999619230641713};
    for (int k = 0; k < 9; ++k) w.A[k] = rear ? A_rear[k] : A_front[k];
    w.d = x(30468, 29044);
    w.N2 = x(30456, 29032);
    w.N3 = x(30453, 29029);
    const int l_rear[6] = {11723, 13672, 11530, 11523, 13710, 13688};
    const int l_front[6] = {10709, 12864, 10516, 10509, 12902, 12880};
    const int x_rear[6] = {26453, 27229, 26396, 26372, 26411, 22407};
    const int x_front[6] = {23170, 23942, 23113, 23089, 23128, 22401};
    for (int k = 0; k < 6; ++k) {
        w.l[k] = rear ? l_rear[k] : l_front[k];
        w.x[k] = rear ? x_rear[k] : x_front[k];
    }
    w.s = x(14385, 14233);
    w.hub = x(30955, 29531);
    w.uv = x(30951, 29527);
    w.h = x(30489, 29065);
    w.eW_z = x(30462, 29038);
    w.a = x(30465, 29041);
    w.g = x(30471, 29047);
    w.b = x(30459, 29035);
    w.c = x(30496, 29072);
    w.eu = x(36625, 36603);
    w.en = x(36628, 36606);
    w.T = x(30589, 29165);
    w.temps_a = x(34566, 34536);
    w.len_a = x(37818, 37808);
    w.temps_g = x(34572, 34542);
    w.len_g = x(37820, 37810);
    w.temps_b = x(34569, 34539);
    w.len_b = x(37819, 37809);
    w.temps_c = x(34429, 34419);
    w.len_c = x(37748, 37742);
    w.cos_text = rear ? "cos(vehicle.chassis.wheel_3.hub.rev.angle)"
                      : "cos(vehicle.chassis.wheel_1.hub.rev.angle)";
    w.sin_text = rear ? "sin(vehicle.chassis.wheel_3.hub.rev.angle)"
                      : "sin(vehicle.chassis.wheel_1.hub.rev.angle)";
    const unit_texts a3 = D35_UNIT_TEXTS("temp_00025020", "temp_00025021", "temp_00025022");
    const unit_texts g3 = D35_UNIT_TEXTS("temp_00025116", "temp_00025117", "temp_00025118");
    const unit_texts b3 = D35_UNIT_TEXTS("temp_00025068", "temp_00025069", "temp_00025070");
    const unit_texts c3 = D35_UNIT_TEXTS("temp_00015085", "temp_00015086", "temp_00015087");
    const unit_texts a1 = D35_UNIT_TEXTS("temp_00024068", "temp_00024069", "temp_00024070");
    const unit_texts g1 = D35_UNIT_TEXTS("temp_00024164", "temp_00024165", "temp_00024166");
    const unit_texts b1 = D35_UNIT_TEXTS("temp_00024116", "temp_00024117", "temp_00024118");
    const unit_texts c1 = D35_UNIT_TEXTS("temp_00014093", "temp_00014094", "temp_00014095");
    w.a_texts = rear ? a3 : a1;
    w.g_texts = rear ? g3 : g1;
    w.b_texts = rear ? b3 : b1;
    w.c_texts = rear ? c3 : c1;
    const int shift = rear ? 0 : -1424;
    w.R = 30598 + shift;
    w.M = 30607 + shift;
    w.r0 = x(17985, 17889);
    w.rho0 = x(19176, 19056);
    w.P = 30625 + shift;
    w.G1 = 30685 + shift;
    w.G2 = 30700 + shift;
    w.H = 30715 + shift;
    w.Q = 30730 + shift;
    w.C1 = 30775 + shift;
    w.C3 = 30790 + shift;
    w.delta = 30499 + shift;
    w.r_S = 30544 + shift;
    w.S1 = 30514 + shift;
    w.S3 = 30529 + shift;
    w.grid_texts = rear ? kGridTexts3 : kGridTexts1;
    return w;
}

constexpr hub_wheel kHubWheel3 = left_hub(true);
constexpr hub_wheel kHubWheel1 = left_hub(false);

/* Element (i, j) (0-based) of the carrier orientation W = A F, the zero
 * element of A taking no product. */
inline double carrier_element(const zvec& z, const hub_wheel& w, int i, int j) {
    const double* A = w.A;
    const int F = w.F;
    if (i == 0) return A[1] * z[F + 3 + j] + A[0] * z[F + j];
    return A[3 * i + 2] * z[F + 6 + j] + (A[3 * i] * z[F + j] + A[3 * i + 1] * z[F + 3 + j]);
}

/* Element (i, j) of X = V W and of N = transpose(K) X. */
inline double x_element(const zvec& z, const hub_wheel& w, int i, int j) {
    const int V = w.V + 3 * i, W = w.W;
    return z[V + 2] * z[W + 6 + j] + (z[V] * z[W + j] + z[V + 1] * z[W + 3 + j]);
}
inline double n_element(const zvec& z, const hub_wheel& w, int i, int j) {
    const int K = w.K, X = w.X;
    return z[K + 6 + i] * z[X + 6 + j] + (z[K + i] * z[X + j] + z[K + 3 + i] * z[X + 3 + j]);
}

/* Component j of chain point k (0-based) from the previous point, over
 * lever k resolved in F (k < 3) or W. */
inline double chain_point(const zvec& z, const hub_wheel& w, int k, int j) {
    const int G = k < 3 ? w.F : w.W, l = w.l[k];
    const int prev = k == 0 ? w.o : w.x[k - 1];
    return (z[l + 2] * z[G + 6 + j] + z[G + 3 + j] * z[l + 1]) + (z[prev + j] + z[l] * z[G + j]);
}

/* Component j of the hub point x6 - transpose(N) s. */
inline double hub_point(const zvec& z, const hub_wheel& w, int j) {
    const int s = w.s;
    return (z[w.x[5] + j] - z[s] * z[w.d + j]) - (z[s + 2] * z[w.N3 + j] + z[w.N2 + j] * z[s + 1]);
}

/* Frame products of the grid: R(i, j) = e_i . f_j with (e) = (a, b, c),
 * (f) = (a, d, g); M(i, j) = T_i . e_j. */
inline void grid_R(const zvec& z, const hub_wheel& w, int i, int j) {
    const int e[3] = {w.a, w.b, w.c}, f[3] = {w.a, w.d, w.g};
    z[w.R + 3 * i + j] = dot(z, e[i], f[j]);
}
inline void grid_M(const zvec& z, const hub_wheel& w, int i, int j) {
    const int e[3] = {w.a, w.b, w.c};
    z[w.M + 3 * i + j] = dot(z, w.T + 3 * i, e[j]);
}

/* Grid steps 1 to 3: the unloaded point of grid point p relative to the
 * contact reference point on the axes a, b, c (component i). */
inline void grid_P(const zvec& z, const hub_wheel& w, int p, int i) {
    const int R = w.R + 3 * i, r0 = w.r0 + p;
    z[w.P + 15 * i + p] =
        (z[w.h] + z[r0 + 30]) * z[R + 2] + (z[R] * z[r0] + z[R + 1] * z[r0 + 15]);
}

/* Hub angle, carrier and hub orientation, hub point, road query, wheel
 * frame C (a, d, g), contact frame E (a, b, c) and road frame T, with the
 * grid's frame products that need only these. args in call order: surface
 * search (3), road normal (1), tangent (1), second normal (1), frame from
 * two axes (3). */
inline void hub_and_contact_frames(qel_t* qel, const hub_wheel& w, array_arg* args) {
    zvec z(qel);
    z[w.zero3] = 0.0;
    z[w.sum3] = z[w.offset3] + z[w.zero3];
    z[w.zero2] = 0.0;
    z[w.sum2] = z[w.offset2] + z[w.zero2];
    z[w.phi] = z[w.angle_offset] + z[w.angle_state];
    z[w.cos_phi] = qel_cos_equation(qel, z[w.phi], w.cos_text);
    z[w.msin_phi] = -qel_sin_equation(qel, z[w.phi], w.sin_text);
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 3; ++i) z[w.W + 3 * i + j] = carrier_element(z, w, i, j);
        for (int i = 0; i < 3; ++i) z[w.X + 3 * i + j] = x_element(z, w, i, j);
        z[w.d + j] = n_element(z, w, 0, j);
    }
    for (int j = 0; j < 2; ++j) {
        for (int k = 0; k < 6; ++k) z[w.x[k] + j] = chain_point(z, w, k, j);
        z[w.N2 + j] = n_element(z, w, 1, j);
        z[w.N3 + j] = n_element(z, w, 2, j);
        z[w.hub + j] = hub_point(z, w, j);
    }
    for (int k = 0; k < 3; ++k) z[w.x[k] + 2] = chain_point(z, w, k, 2);
    for (int i = 0; i < 3; ++i) z[w.W + 3 * i + 2] = carrier_element(z, w, i, 2);
    for (int k = 3; k < 6; ++k) z[w.x[k] + 2] = chain_point(z, w, k, 2);
    for (int i = 0; i < 3; ++i) z[w.X + 3 * i + 2] = x_element(z, w, i, 2);
    z[w.d + 2] = n_element(z, w, 0, 2);
    z[w.N2 + 2] = n_element(z, w, 1, 2);
    z[w.N3 + 2] = n_element(z, w, 2, 2);
    z[w.hub + 2] = hub_point(z, w, 2);

    void* road = qel->ext_objs[1];
    {
        /* The road point met by the line through the hub point in the
         * wheel plane: road coordinates u, v and its distance h. */
        qel_array_t* r = shaped(&args[0], 3);
        z.load(r->var, w.hub, 3);
        qel_array_t* n = shaped(&args[1], 3);
        z.load(n->var, w.d, 3);
        qel_array_t* out = shaped(&args[2], 3);
        func_Tarmacor_Grounds_External_OpenCRG_sG_plane_def92(qel, r, n, w.contact_point, road,
                                                              out);
        z.store(w.uv, out->var, 2);
        z.store(w.h, out->var + 2, 1);
    }
    {
        qel_array_t* out = shaped(&args[3], 3);
        func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24(qel, road, w.contact_point, z[w.uv],
                                                           z[w.uv + 1], out);
        z.store(w.eW_z, out->var, 3);
    }
    guarded_unit_cross(qel, z, w.temps_a, w.len_a, w.a, w.d, w.eW_z, w.a_texts);
    guarded_unit_cross(qel, z, w.temps_g, w.len_g, w.g, w.a, w.d, w.g_texts);
    grid_R(z, w, 0, 2);
    {
        qel_array_t* eu = shaped(&args[4], 3);
        func_Tarmacor_Grounds_External_OpenCRG_uv2ex_def25(qel, road, w.contact_point, z[w.uv],
                                                           z[w.uv + 1], eu);
        z.store(w.eu, eu->var, 3);
        qel_array_t* en = shaped(&args[5], 3);
        func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24(qel, road, w.contact_point, z[w.uv],
                                                           z[w.uv + 1], en);
        z.store(w.en, en->var, 3);
        qel_array_t* nx = shaped(&args[6], 3);
        z.load(nx->var, w.eu, 3);
        qel_array_t* nz = shaped(&args[7], 3);
        z.load(nz->var, w.en, 3);
        qel_array_t* T = shaped(&args[8], 3, 3);
        func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxz_def27(qel, nx, nz,
                                                                                       T);
        z.store(w.T, T->var, 9);
    }
    grid_M(z, w, 0, 0);
    grid_R(z, w, 0, 0);
    grid_R(z, w, 0, 1);
    grid_P(z, w, 0, 0);
    guarded_unit_cross(qel, z, w.temps_b, w.len_b, w.b, w.eW_z, w.a, w.b_texts);
    grid_M(z, w, 0, 1);
    grid_R(z, w, 1, 0);
    grid_R(z, w, 1, 1);
    grid_R(z, w, 1, 2);
    grid_P(z, w, 0, 1);
    guarded_unit_cross(qel, z, w.temps_c, w.len_c, w.c, w.a, w.b, w.c_texts);
}

/* ======================= Compression grid ======================= */

/* Grid steps 4 and 5 of point p: the unloaded point's road coordinates
 * u, v (projected along the road normal). */
inline void grid_road_u(const zvec& z, const hub_wheel& w, int p) {
    const int M = w.M, P1 = w.P + p, P2 = P1 + 15, P3 = P1 + 30;
    z[w.G1 + p] = (z[P3] * z[M + 2] + z[M + 1] * z[P2]) + (z[w.uv] + z[P1] * z[M]);
}
inline void grid_road_v(const zvec& z, const hub_wheel& w, int p) {
    const int M = w.M, P1 = w.P + p, P2 = P1 + 15, P3 = P1 + 30;
    z[w.G2 + p] = (z[P3] * z[M + 5] + z[M + 4] * z[P2]) + (z[w.uv + 1] + z[P1] * z[M + 3]);
}

/* Step 6: the road's waviness at (u, v), the product of two sine waves;
 * the longitudinal division and sine first. */
inline void grid_height(qel_t* qel, const zvec& z, const hub_wheel& w, int p) {
    const grid_point_texts& tx = w.grid_texts[p];
    const double xl =
        qel_divide_equation(qel, 6.283185307179586 * z[w.G1 + p], z[5907], tx.div_long);
    const double sl = qel_sin_equation(qel, xl, tx.sin_long);
    const double xt = qel_divide_equation(qel, 6.283185307179586 * z[w.G2 + p], z[5908], tx.div_lat);
    const double st = qel_sin_equation(qel, xt, tx.sin_lat);
    z[w.H + p] = st * (z[5906] * sl);
}

/* Steps 7 to 9: the road point relative to the contact reference point on
 * the axes a, b, c (component i). */
inline void grid_road_point(const zvec& z, const hub_wheel& w, int p, int i) {
    const int M = w.M;
    z[w.Q + 15 * i + p] = z[w.H + p] * z[M + 6 + i] +
                          (z[M + i] * (z[w.G1 + p] - z[w.uv]) + (z[w.G2 + p] - z[w.uv + 1]) * z[M + 3 + i]);
}

/* Step 10: the road point's component along g, relative to the wheel
 * centre. */
inline void grid_wheel_g(const zvec& z, const hub_wheel& w, int p) {
    const int R = w.R, Q1 = w.Q + p, Q2 = Q1 + 15, Q3 = Q1 + 30;
    z[w.C3 + p] = (z[Q3] * z[R + 8] - z[w.h]) + (z[R + 2] * z[Q1] + z[Q2] * z[R + 5]);
}

/* Steps 11 to 15: the component along a, the compression, the radius, the
 * polar angle and the first Cartesian component. */
inline void grid_compression(qel_t* qel, const zvec& z, const hub_wheel& w, int p) {
    const grid_point_texts& tx = w.grid_texts[p];
    const int R = w.R, Q1 = w.Q + p, Q2 = Q1 + 15, Q3 = Q1 + 30;
    z[w.C1 + p] = z[Q3] * z[R + 6] + (z[R] * z[Q1] + z[Q2] * z[R + 3]);
    z[w.delta + p] = z[w.rho0 + p] - qel_sqrt_equation(qel, z[w.C1 + p] * z[w.C1 + p] +
                                                               z[w.C3 + p] * z[w.C3 + p],
                                                      tx.root);
    z[w.r_S + 30 + p] = z[w.rho0 + p] - z[w.delta + p];
    z[w.r_S + p] = qel_atan2_equation(qel, z[w.C1 + p], -z[w.C3 + p], tx.atan2);
    z[w.S1 + p] = qel_sin_equation(qel, z[w.r_S + p], tx.sin) * z[w.r_S + 30 + p];
}

/* Frame products of the third row of R and of M beyond M11, M12, with the
 * first point's steps up to its road point, in the order the sequence
 * interleaves them; then the first point's remaining steps. */
inline void grid_first_point(qel_t* qel, const hub_wheel& w) {
    zvec z(qel);
    grid_M(z, w, 0, 2);
    grid_R(z, w, 2, 0);
    grid_R(z, w, 2, 1);
    grid_R(z, w, 2, 2);
    grid_P(z, w, 0, 2);
    grid_road_u(z, w, 0);
    grid_M(z, w, 1, 0);
    grid_M(z, w, 1, 1);
    grid_M(z, w, 1, 2);
    grid_road_v(z, w, 0);
    grid_M(z, w, 2, 0);
    grid_height(qel, z, w, 0);
    grid_road_point(z, w, 0, 0);
    grid_M(z, w, 2, 1);
    grid_road_point(z, w, 0, 1);
    grid_M(z, w, 2, 2);
    grid_road_point(z, w, 0, 2);
    grid_wheel_g(z, w, 0);
    grid_compression(qel, z, w, 0);
}

/* Point p > 0 up to its road point's component along g (steps 1 to 10). */
inline void grid_point_to_wheel_g(qel_t* qel, const hub_wheel& w, int p) {
    zvec z(qel);
    for (int i = 0; i < 3; ++i) grid_P(z, w, p, i);
    grid_road_u(z, w, p);
    grid_road_v(z, w, p);
    grid_height(qel, z, w, p);
    for (int i = 0; i < 3; ++i) grid_road_point(z, w, p, i);
    grid_wheel_g(z, w, p);
}

/* All fifteen steps of point p > 0. */
inline void grid_point(qel_t* qel, const hub_wheel& w, int p) {
    grid_point_to_wheel_g(qel, w, p);
    zvec z(qel);
    grid_compression(qel, z, w, p);
}

/* The closing passes: lateral coordinates of all points, then the second
 * Cartesian component. */
inline void grid_closing(qel_t* qel, const hub_wheel& w) {
    zvec z(qel);
    const int R = w.R;
    for (int p = 0; p < 15; ++p) {
        const int Q1 = w.Q + p, Q2 = Q1 + 15, Q3 = Q1 + 30;
        z[w.r_S + 15 + p] = z[Q3] * z[R + 7] + (z[R + 1] * z[Q1] + z[Q2] * z[R + 4]);
    }
    for (int p = 0; p < 15; ++p) {
        z[w.S3 + p] = qel_cos_equation(qel, z[w.r_S + p], w.grid_texts[p].cos) * (-z[w.r_S + 30 + p]);
    }
}

}  // namespace d35
}  // namespace zolmar5

#endif
