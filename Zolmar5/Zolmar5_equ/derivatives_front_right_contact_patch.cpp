/* Derivative piece 8, first stretch: the front-right tyre's contact grid
 * (5 x 3 road points sampled by piece 7) reduced to cell areas and weights,
 * the weighted contact point and normal, the resulting contact frame and
 * the penetration vehicle.chassis.wheel_2.summary_rho.
 *
 * C frame: rows z[29753..29761] (x axis, the spin axis eC_y, eC_z). */
#include "derivatives_front_right_tyre.h"
#include "derivatives_common_forms.h"

using namespace zolmar5;
using namespace zolmar5::deriv;

namespace {

/* The two normalisations of the contact frame: x = offset x eC_y and
 * y = mean normal x x, each with its length and its guard. */
constexpr guarded_unit kContactX = {
    30197, 34560, 37816,
    "sqrt(temp_00024778 * temp_00024778 + temp_00024779 * temp_00024779 + temp_00024780 * temp_00024780)",
    {"temp_00024778 / sqrt(temp_00024778 * temp_00024778 + temp_00024779 * temp_00024779 + temp_00024780 * temp_00024780)",
     "temp_00024779 / sqrt(temp_00024778 * temp_00024778 + temp_00024779 * temp_00024779 + temp_00024780 * temp_00024780)",
     "temp_00024780 / sqrt(temp_00024778 * temp_00024778 + temp_00024779 * temp_00024779 + temp_00024780 * temp_00024780)"}};
constexpr guarded_unit kContactY = {
    30200, 34563, 37817,
    "sqrt(temp_00024826 * temp_00024826 + temp_00024827 * temp_00024827 + temp_00024828 * temp_00024828)",
    {"temp_00024826 / sqrt(temp_00024826 * temp_00024826 + temp_00024827 * temp_00024827 + temp_00024828 * temp_00024828)",
     "temp_00024827 / sqrt(temp_00024826 * temp_00024826 + temp_00024827 * temp_00024827 + temp_00024828 * temp_00024828)",
     "temp_00024828 / sqrt(temp_00024826 * temp_00024826 + temp_00024827 * temp_00024827 + temp_00024828 * temp_00024828)"}};

/* A C-frame vector at src resolved in world axes into target, component r
 * being T_C[1][r] w1 + T_C[2][r] w2 + T_C[3][r] w3. */
inline double from_contact_frame(const zvec& z, int src, int r) {
    return z[29753 + r] * z[src] + z[29756 + r] * z[src + 1] + z[29759 + r] * z[src + 2];
}

struct records {
    local_array<3, 45> area_grid;
    local_array<3, 8> areas;
    local_array<3, 15> depths;
    local_array<3, 15> zeros;
    local_array<3, 15> clamped;
    local_array<3, 15> mean_input;
    local_array<3, 8> mean_depths;
    local_array<3, 24> centres;
    local_array<3, 8> centre_weights;
    vector3 offset_default;
    vector3 offset;
    local_array<3, 45> normal_grid;
    local_array<3, 24> normals;
    local_array<3, 24> normal_values;
    local_array<3, 8> normal_weights;
    vector3 normal_default;
    vector3 mean_normal;
    vector3 n_x;
    vector3 n_y;
    matrix33 frame;

    void enter() {
        area_grid.enter();
        areas.enter();
        depths.enter();
        zeros.enter();
        clamped.enter();
        mean_input.enter();
        mean_depths.enter();
        centres.enter();
        centre_weights.enter();
        offset_default.enter();
        offset.enter();
        normal_grid.enter();
        normals.enter();
        normal_values.enter();
        normal_weights.enter();
        normal_default.enter();
        mean_normal.enter();
        n_x.enter();
        n_y.enter();
        frame.enter();
    }
};

}  // namespace

void derivatives_8_contact_patch(qel_t* qel) {
    const zvec z(qel);
    records r;
    r.enter();

    /* Cell areas in the plane of angle and lateral coordinate of r_S_grid. */
    {
        qel_array_t* grid = r.area_grid.shape(3, 5, 3);
        qel_array_t* areas = r.areas.shape(1, 4, 2);
        z.load(r.area_grid.var, 29832, 45);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_projectedAreasXY_def28(qel, grid, areas);
        z.store(30093, r.areas.var, 8);
    }
    /* Compression depths clamped at 0. */
    {
        qel_array_t* a = r.depths.shape(1, 5, 3);
        qel_array_t* b = r.zeros.shape(1, 5, 3);
        qel_array_t* c = r.clamped.shape(1, 5, 3);
        z.load(r.depths.var, 29787, 15);
        for (int k = 0; k < 15; ++k) r.zeros.var[k] = 0.0;
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_elementwiseMax_def31(qel, a, b, c);
        z.store(30149, r.clamped.var, 15);
    }
    /* Cell mean depths. */
    {
        qel_array_t* in = r.mean_input.shape(1, 5, 3);
        qel_array_t* out = r.mean_depths.shape(1, 4, 2);
        z.load(r.mean_input.var, 30149, 15);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29(qel, in, out);
        z.store(30164, r.mean_depths.var, 8);
    }
    /* Cell weights: mean depth times projected area. */
    for (int k = 0; k < 8; ++k) z[30172 + k] = z[30164 + k] * z[30093 + k];
    /* Contact offset: weighted mean of the cell centres, falling back to the
     * point at R0 below the wheel centre. */
    {
        qel_array_t* values = r.centres.shape(3, 4, 2);
        qel_array_t* weights = r.centre_weights.shape(1, 4, 2);
        qel_array_t* fallback = r.offset_default.shape(3);
        qel_array_t* out = r.offset.shape(3);
        z.load(r.centres.var, 30101, 24);
        z.load(r.centre_weights.var, 30172, 8);
        r.offset_default.var[0] = 0.0;
        r.offset_default.var[1] = 0.0;
        r.offset_default.var[2] = -z[12305];
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues2_def33(
            qel, values, weights, fallback, 1e-9, out);
        z.store(30191, r.offset.var, 3);
    }

    /* Contact offset in world axes, each component with its copy, and its
     * component along the spin axis. */
    z[30222] = from_contact_frame(z, 30191, 0);
    z[36424] = z[30222];
    z[30223] = from_contact_frame(z, 30191, 1);
    z[36425] = z[30223];
    z[30224] = from_contact_frame(z, 30191, 2);
    z[36426] = z[30224];
    z[36428] = z[29756] * z[36424] + z[29757] * z[36425] + z[29758] * z[36426];

    /* x axis of the contact frame: offset x (eC_y in the C frame),
     * normalised. */
    z[30185] = z[29756] * z[29759] + z[29757] * z[29760] + z[29758] * z[29761];
    z[30184] = z[29756] * z[29756] + z[29757] * z[29757] + z[29758] * z[29758];
    z[34560] = z[30192] * z[30185] - z[30193] * z[30184];
    z[30183] = z[29753] * z[29756] + z[29754] * z[29757] + z[29755] * z[29758];
    z[34561] = z[30193] * z[30183] - z[30191] * z[30185];
    z[34562] = z[30191] * z[30184] - z[30192] * z[30183];
    z[37816] = qel_sqrt_equation(qel, z[34560] * z[34560] + z[34561] * z[34561] + z[34562] * z[34562],
                                 kContactX.length_text);
    normalise_guarded(qel, z, kContactX);
    z[30216] = from_contact_frame(z, 30197, 0);
    z[30217] = from_contact_frame(z, 30197, 1);
    z[30218] = from_contact_frame(z, 30197, 2);

    /* Cell normals of the road points' C-frame grid. */
    {
        qel_array_t* grid = r.normal_grid.shape(3, 5, 3);
        qel_array_t* out = r.normals.shape(3, 4, 2);
        z.load(r.normal_grid.var, 29802, 15);
        z.load(r.normal_grid.var + 15, 29847, 15);
        z.load(r.normal_grid.var + 30, 29817, 15);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_normals_def30(qel, grid, out);
        z.store(30125, r.normals.var, 24);
    }
    /* Road normal in the C frame, the fallback of the mean normal. */
    z[30180] = z[29753] * z[29784] + z[29754] * z[29785] + z[29755] * z[29786];
    z[30181] = z[29756] * z[29784] + z[29757] * z[29785] + z[29758] * z[29786];
    z[30182] = z[29759] * z[29784] + z[29760] * z[29785] + z[29761] * z[29786];
    /* Mean contact normal (not normalised). */
    {
        qel_array_t* values = r.normal_values.shape(3, 4, 2);
        qel_array_t* weights = r.normal_weights.shape(1, 4, 2);
        qel_array_t* fallback = r.normal_default.shape(3);
        qel_array_t* out = r.mean_normal.shape(3);
        z.load(r.normal_values.var, 30125, 24);
        z.load(r.normal_weights.var, 30172, 8);
        z.load(r.normal_default.var, 30180, 3);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues2_def33(
            qel, values, weights, fallback, 1e-9, out);
        z.store(30194, r.mean_normal.var, 3);
    }

    /* y axis: mean normal x x axis, normalised. */
    z[34563] = z[30195] * z[30199] - z[30196] * z[30198];
    z[34564] = z[30196] * z[30197] - z[30194] * z[30199];
    z[34565] = z[30194] * z[30198] - z[30195] * z[30197];
    z[37817] = qel_sqrt_equation(qel, z[34563] * z[34563] + z[34564] * z[34564] + z[34565] * z[34565],
                                 kContactY.length_text);
    normalise_guarded(qel, z, kContactY);
    z[30213] = from_contact_frame(z, 30200, 0);
    z[30214] = from_contact_frame(z, 30200, 1);
    z[30215] = from_contact_frame(z, 30200, 2);

    /* Rotation matrix from world to the contact frame. */
    {
        qel_array_t* n_x = r.n_x.shape(3);
        qel_array_t* n_y = r.n_y.shape(3);
        qel_array_t* T = r.frame.shape(3, 3);
        z.load(r.n_x.var, 30216, 3);
        z.load(r.n_y.var, 30213, 3);
        func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22(qel, n_x, n_y, T);
        z.store(30270, r.frame.var, 9);
    }
    z[30285] = z[30270] * z[29744] + z[30271] * z[29745] + z[30272] * z[29746];

    /* Deepest compression of the grid, never negative. */
    z[30186] = qel_max(
        qel_max(qel_max(qel_max(qel_max(z[29787], z[29788]), qel_max(z[29789], z[29790])),
                        qel_max(qel_max(z[29791], z[29792]), qel_max(z[29793], z[29794]))),
                qel_max(qel_max(qel_max(z[29795], z[29796]), qel_max(z[29797], z[29798])),
                        qel_max(qel_max(z[29799], z[29800]), z[29801]))),
        0.0);

    /* z axis = x x y (not normalised again), in world axes, interleaved with
     * (world x axis) x eC_y. */
    z[30203] = z[30198] * z[30202] - z[30199] * z[30201];
    z[30204] = z[30199] * z[30200] - z[30197] * z[30202];
    z[30205] = z[30197] * z[30201] - z[30198] * z[30200];
    z[30210] = from_contact_frame(z, 30203, 0);
    z[30219] = z[30217] * z[29758] - z[30218] * z[29757];
    z[30211] = from_contact_frame(z, 30203, 1);
    z[30220] = z[30218] * z[29756] - z[30216] * z[29758];
    z[30212] = from_contact_frame(z, 30203, 2);
    z[30221] = z[30216] * z[29757] - z[30217] * z[29756];

    /* Penetration: the deepest compression scaled by the contact plane's
     * lateral alignment with the spin axis, then the characteristic whose
     * slope turns from 1 to k beyond +-b. */
    z[30188] = (z[30210] * z[30219] + z[30211] * z[30220] + z[30212] * z[30221]) * z[30186];
    z[29654] = qel_min(qel_max(-z[4852], z[30188]), z[4852]) * (1.0 - z[4850]) + z[4850] * z[30188];
}
