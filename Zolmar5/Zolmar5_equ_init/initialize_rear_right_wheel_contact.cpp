/* Initialization piece 7, sections 15 and 16: the rear-right wheel
 * (wheel_4). The wheel carrier chain from the king pin to the hub, the
 * ground point where the wheel plane meets the road, the wheel-plane,
 * contact and road axes there, and the tyre's compression profile against
 * the road's tangent plane with its undulation, reduced to cell centres
 * and cell areas. */
#include "Zolmar5_equ/derivatives_rear_wheels.h"
#include "initialize_rear_corner_sections.h"

namespace zolmar5 {
namespace i67 {

using d35::grid_point_texts;
using d35::guarded_unit_cross;

namespace {

/* The carrier chain: R1 = Rk Rb, R2 = Rtoe R1, R3 = P R2 and the hub
 * frame Rh = transpose(M) R3, whose rows are stored apart (the first is
 * the spin axis eC_y). */
constexpr int kRk = 27970, kRb = 28007, kR1 = 28424, kR2 = 27583, kR3 = 32335, kP = 14022;
constexpr int kM = 14464, kRb0 = 28019;
constexpr int kRh[3] = {31180, 31168, 31165};
/* A fixed toe and camber rotation: 0.3 degrees about z, then -1.5 degrees
 * about the new x axis; its zero element takes no product. */
constexpr double kToe[3][3] = {
    {0.9999862922474267, 0.005235963831419592, 0.0},
    {-0.005234169597385679, 0.9996436219202884, -0.026176948307873208},
    {-0.0001370615545569644, 0.026176589480742682, 0.9996573249755573}};

void R1_el(const zvec& z, int i, int j) { z[el(kR1, i, j)] = mat_mul(z, kRk, kRb, i, j); }
void R2_el(const zvec& z, int i, int j) {
    const double* t = kToe[i - 1];
    if (i == 1) {
        z[el(kR2, 1, j)] = t[0] * z[el(kR1, 1, j)] + t[1] * z[el(kR1, 2, j)];
    } else {
        z[el(kR2, i, j)] =
            (t[0] * z[el(kR1, 1, j)] + t[1] * z[el(kR1, 2, j)]) + t[2] * z[el(kR1, 3, j)];
    }
}
void R3_el(const zvec& z, int i, int j) { z[el(kR3, i, j)] = mat_mul(z, kP, kR2, i, j); }
void Rh_el(const zvec& z, int i, int j) {
    z[kRh[i - 1] + j - 1] = (z[el(kM, 1, i)] * z[el(kR3, 1, j)] + z[el(kM, 2, i)] * z[el(kR3, 2, j)]) +
                            z[el(kM, 3, i)] * z[el(kR3, 3, j)];
}

/* The position chain to the hub centre, component c. */
constexpr int kChain[6][3] = {/* point, previous point, lever */
                              {27655, kRb0, 12079}, {28421, 27655, 14003}, {27598, 28421, 11944},
                              {27574, 27598, 11937}, {27613, 27574, 14041}, {22410, 27613, 14019}};
void chain_points(const zvec& z, int first, int last, int c) {
    for (int k = first; k <= last; ++k) {
        z[kChain[k][0] + c] = carried(z, kChain[k][1] + c, k < 3 ? kR1 : kR2, c, kChain[k][2]);
    }
}
constexpr int kHub = 31667, kH = 14461;
void hub_centre(const zvec& z, int c) {
    z[kHub + c] = z[22410 + c] - ((z[kRh[0] + c] * z[kH] + z[kRh[1] + c] * z[kH + 1]) +
                                  z[kRh[2] + c] * z[kH + 2]);
}

/* Axes at the ground point: wheel plane (e_x, a, e_z), contact (e_x, e_y,
 * e_n) and road (rows of Rr); A[r,c] = contact axis r . wheel axis c,
 * T[r,c] = road axis r . contact axis c. */
constexpr int kEx = 31177, kA = 31180, kEz = 31183, kN = 31174, kEy = 31171, kEn = 31208;
constexpr int kRr = 31301, kAm = 31310, kT = 31319;
constexpr int kU = 31663, kV = 31664, kD = 31201;
constexpr int kWheelAxes[3] = {kEx, kA, kEz}, kContactAxes[3] = {kEx, kEy, kEn};
void A_el(const zvec& z, int r, int c) {
    z[el(kAm, r, c)] = dot(z, kContactAxes[r - 1], kWheelAxes[c - 1]);
}
void T_el(const zvec& z, int r, int c) {
    z[el(kT, r, c)] = dot(z, kRr + 3 * (r - 1), kContactAxes[c - 1]);
}

constexpr unit_texts kExTexts = D35_UNIT_TEXTS("temp_00025496", "temp_00025497", "temp_00025498");
constexpr unit_texts kEzTexts = D35_UNIT_TEXTS("temp_00025592", "temp_00025593", "temp_00025594");
constexpr unit_texts kEyTexts = D35_UNIT_TEXTS("temp_00025544", "temp_00025545", "temp_00025546");
constexpr unit_texts kEnTexts = D35_UNIT_TEXTS("temp_00015581", "temp_00015582", "temp_00015583");

/* ---- The compression grid: per-point runs of 15 entries ---- */
constexpr int kR0grid = 18033, kR0ij = 19236;
constexpr int kQ = 31337, kG1 = 31397, kG2 = 31412, kHgt = 31427, kW = 31442;
constexpr int kC1 = 31487, kC3 = 31502, kDelta = 31211, kS1 = 31226, kS3 = 31241;
constexpr int kPhi = 31256, kLat = 31271, kRho = 31286;
constexpr grid_point_texts kGridTexts[15] = D35_GRID_TEXTS("vehicle.chassis.wheel_4");

/* q_r: grid point k seen from the ground point in contact axes. */
void grid_q(const zvec& z, int k, int r) {
    z[kQ + 15 * (r - 1) + k] =
        (z[kR0grid + 30 + k] + z[kD]) * z[el(kAm, r, 3)] +
        (z[el(kAm, r, 1)] * z[kR0grid + k] + z[kR0grid + 15 + k] * z[el(kAm, r, 2)]);
}
/* Its road coordinates: origin (u or v) joins the first term. */
void grid_road(const zvec& z, int k, int r, int origin, int out) {
    const int q1 = kQ + k, q2 = q1 + 15, q3 = q1 + 30;
    z[out + k] = (z[q3] * z[el(kT, r, 3)] + z[el(kT, r, 2)] * z[q2]) +
                 (z[origin] + z[q1] * z[el(kT, r, 1)]);
}
/* The undulation under it: the longitudinal quotient and sine first. */
void grid_height(qel_t* qel, const zvec& z, int k) {
    const grid_point_texts& tx = kGridTexts[k];
    const double xl =
        qel_divide_equation(qel, 6.283185307179586 * z[kG1 + k], z[5907], tx.div_long);
    const double sl = qel_sin_equation(qel, xl, tx.sin_long);
    const double yl = qel_divide_equation(qel, 6.283185307179586 * z[kG2 + k], z[5908], tx.div_lat);
    const double st = qel_sin_equation(qel, yl, tx.sin_lat);
    z[kHgt + k] = (z[5906] * sl) * st;
}
/* w_c: the road point seen from the ground point in contact axes. */
void grid_w(const zvec& z, int k, int c) {
    z[kW + 15 * (c - 1) + k] = z[el(kT, 3, c)] * z[kHgt + k] +
                               (z[el(kT, 1, c)] * (z[kG1 + k] - z[kU]) +
                                z[el(kT, 2, c)] * (z[kG2 + k] - z[kV]));
}
/* The road point from the hub centre in wheel-plane axes, its radial
 * compression, radius, angle about the spin axis and the deformed point's
 * first component. */
void grid_compression(qel_t* qel, const zvec& z, int k) {
    const grid_point_texts& tx = kGridTexts[k];
    const int w1 = kW + k, w2 = w1 + 15, w3 = w1 + 30;
    z[kC3 + k] = (z[el(kAm, 3, 3)] * z[w3] - z[kD]) +
                 (z[el(kAm, 1, 3)] * z[w1] + z[el(kAm, 2, 3)] * z[w2]);
    z[kC1 + k] = z[el(kAm, 3, 1)] * z[w3] + (z[el(kAm, 1, 1)] * z[w1] + z[el(kAm, 2, 1)] * z[w2]);
    z[kDelta + k] = z[kR0ij + k] - qel_sqrt_equation(qel, z[kC1 + k] * z[kC1 + k] +
                                                              z[kC3 + k] * z[kC3 + k],
                                                     tx.root);
    z[kRho + k] = z[kR0ij + k] - z[kDelta + k];
    z[kPhi + k] = qel_atan2_equation(qel, z[kC1 + k], -z[kC3 + k], tx.atan2);
    z[kS1 + k] = qel_sin_equation(qel, z[kPhi + k], tx.sin) * z[kRho + k];
}

}  // namespace

void rear_right_carrier_first_column(qel_t* qel) {
    zvec z(qel);
    for (int i = 1; i <= 3; ++i) R2_el(z, i, 1);
    for (int i = 1; i <= 3; ++i) R3_el(z, i, 1);
    Rh_el(z, 1, 1);
}

/* ======================= Section 15 ======================= */

void rear_right_contact_frame(qel_t* qel, array_arg* args) {
    zvec z(qel);
    R1_el(z, 1, 2);
    R1_el(z, 2, 2);
    R2_el(z, 1, 2);
    R1_el(z, 3, 2);
    R2_el(z, 2, 2);
    R2_el(z, 3, 2);
    for (int i = 1; i <= 3; ++i) R3_el(z, i, 2);
    Rh_el(z, 1, 2);
    for (int c = 0; c < 2; ++c) {
        chain_points(z, 0, 5, c);
        Rh_el(z, 2, c + 1);
        Rh_el(z, 3, c + 1);
        hub_centre(z, c);
    }
    for (int i = 1; i <= 3; ++i) R1_el(z, i, 3);
    chain_points(z, 0, 2, 2);
    for (int i = 1; i <= 3; ++i) R2_el(z, i, 3);
    chain_points(z, 3, 5, 2);
    for (int i = 1; i <= 3; ++i) R3_el(z, i, 3);
    for (int i = 1; i <= 3; ++i) Rh_el(z, i, 3);
    hub_centre(z, 2);

    /* The ground point in the wheel plane: road coordinates and distance
     * from the hub centre. */
    void* road = qel->ext_objs[1];
    {
        qel_array_t* out = shaped(&args[0], 3);
        qel_array_t* point = vector_arg(z, &args[1], kHub);
        qel_array_t* normal = vector_arg(z, &args[2], kA);
        func_Tarmacor_Grounds_External_OpenCRG_sG_plane_def92(qel, point, normal, 4.0, road, out);
        z[kU] = out->var[0];
        z[kV] = out->var[1];
        z[kD] = out->var[2];
    }
    {
        qel_array_t* out = shaped(&args[3], 3);
        func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24(qel, road, 4.0, z[kU], z[kV], out);
        z.store(kN, out->var, 3);
    }
    guarded_unit_cross(qel, z, 34581, 37823, kEx, kA, kN, kExTexts);
    guarded_unit_cross(qel, z, 34587, 37825, kEz, kEx, kA, kEzTexts);
    A_el(z, 1, 3);
    {
        /* The road's own axes at the ground point. */
        qel_array_t* tu = shaped(&args[4], 3);
        func_Tarmacor_Grounds_External_OpenCRG_uv2ex_def25(qel, road, 4.0, z[kU], z[kV], tu);
        z.store(36636, tu->var, 3);
        qel_array_t* n2 = shaped(&args[5], 3);
        func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24(qel, road, 4.0, z[kU], z[kV], n2);
        z.store(36639, n2->var, 3);
        qel_array_t* out = shaped(&args[6], 3, 3);
        qel_array_t* nx = vector_arg(z, &args[7], 36636);
        qel_array_t* nz = vector_arg(z, &args[8], 36639);
        func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxz_def27(qel, nx, nz,
                                                                                       out);
        z.store(kRr, out->var, 9);
    }
    T_el(z, 1, 1);
    A_el(z, 1, 1);
    A_el(z, 1, 2);
    grid_q(z, 0, 1);
    guarded_unit_cross(qel, z, 34584, 37824, kEy, kN, kEx, kEyTexts);
    T_el(z, 1, 2);
    A_el(z, 2, 1);
    A_el(z, 2, 2);
    A_el(z, 2, 3);
    grid_q(z, 0, 2);
    guarded_unit_cross(qel, z, 34434, 37751, kEn, kEx, kEy, kEnTexts);
}

/* ======================= Section 16 ======================= */

void rear_right_grid(qel_t* qel, array_arg* args) {
    zvec z(qel);
    T_el(z, 1, 3);
    A_el(z, 3, 1);
    A_el(z, 3, 2);
    A_el(z, 3, 3);

    /* The first point completes T on the way. */
    grid_q(z, 0, 3);
    grid_road(z, 0, 1, kU, kG1);
    T_el(z, 2, 1);
    T_el(z, 2, 2);
    T_el(z, 2, 3);
    grid_road(z, 0, 2, kV, kG2);
    T_el(z, 3, 1);
    grid_height(qel, z, 0);
    grid_w(z, 0, 1);
    T_el(z, 3, 2);
    grid_w(z, 0, 2);
    T_el(z, 3, 3);
    grid_w(z, 0, 3);
    grid_compression(qel, z, 0);
    for (int k = 1; k < 15; ++k) {
        for (int r = 1; r <= 3; ++r) grid_q(z, k, r);
        grid_road(z, k, 1, kU, kG1);
        grid_road(z, k, 2, kV, kG2);
        grid_height(qel, z, k);
        for (int c = 1; c <= 3; ++c) grid_w(z, k, c);
        grid_compression(qel, z, k);
    }
    for (int k = 0; k < 15; ++k) {
        const int w1 = kW + k;
        z[kLat + k] = z[el(kAm, 3, 2)] * z[w1 + 30] +
                      (z[el(kAm, 1, 2)] * z[w1] + z[el(kAm, 2, 2)] * z[w1 + 15]);
    }
    for (int k = 0; k < 15; ++k) {
        z[kS3 + k] = qel_cos_equation(qel, z[kPhi + k], kGridTexts[k].cos) * (-z[kRho + k]);
    }

    /* Cell centres of the deformed surface and cell areas in the plane of
     * angle and lateral coordinate. */
    {
        qel_array_t* out = shaped(&args[0], 3, 4, 2);
        qel_array_t* grid = shaped(&args[1], 3, 5, 3);
        z.load(grid->var, kS1, 15);
        z.load(grid->var + 15, kLat, 15);
        z.load(grid->var + 30, kS3, 15);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29(qel, grid, out);
        z.store(31525, out->var, 24);
    }
    {
        qel_array_t* out = shaped(&args[2], 1, 4, 2);
        qel_array_t* grid = shaped(&args[3], 3, 5, 3);
        z.load(grid->var, kPhi, 45);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_projectedAreasXY_def28(qel, grid,
                                                                                       out);
        z.store(31517, out->var, 8);
    }
}

}  // namespace i67
}  // namespace zolmar5
