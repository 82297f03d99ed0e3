/* Initialization piece 1: the front-left wheel's contact patch.
 *
 * The grid's 4 x 2 cells are weighted by their mean compression (clipped
 * at zero) times their area in the angle-lateral plane; the weighted mean
 * of the cell centres is the resulting contact point r_m and that of the
 * cell normals its normal n_m, each falling back to a default (the point
 * below the wheel centre, the road normal) when nothing is compressed.
 * The resulting contact frame's axes e1 (across r_m and the spin axis),
 * e2 and e3 = eW1_0_z follow, and the wheel's deflection summary_rho from
 * the largest compression. Wheel-frame vectors g have the world form
 * g1 c_x + g2 eC_y + g3 eC_z. */
#include "Zolmar5_equ/derivatives_front_wheel_instances.h"
#include "initialize_front_left_forms.h"

namespace zolmar5 {
namespace init01 {

namespace {

enum {
    kCx = 29041, kCy = 29044, kCz = 29047, kWz = 29072,
    kCompression = 29075, kCartesian1 = 29090, kCartesian2 = 29135, kCartesian3 = 29105,
    kCylinder = 29120,
    kCentres = 29389, kAreas = 29381, kClipped = 29437, kCellCompression = 29452, kWeights = 29460,
    kPoint = 29479, kSpinInWheel = 29471, kE1 = 29485, kE1World = 29504,
    kNormals = 29413, kRoadNormalInWheel = 29468, kMeanNormal = 29482,
    kE2 = 29488, kE2World = 29501, kFrame = 29558, kE3 = 29491, kE3World = 29498,
    kLargest = 29474, kAcross = 29507,
};

/* Component k of the wheel-frame vector at z[g ..] in world axes. */
double world(const zvec& z, int g, int k) {
    return (z[kCx + k - 1] * z[g] + z[kCy + k - 1] * z[g + 1]) + z[kCz + k - 1] * z[g + 2];
}

/* The records of the reduction, in call order. */
struct patch_records {
    grid_record centres_in;
    cells_record centres_out;
    grid_record areas_in;
    cell_layer_record areas_out;
    layer_record clip_in, clip_zeros, clip_out;
    layer_record compressions_in;
    cell_layer_record compressions_out;
    cells_record point_values;
    cell_layer_record point_weights;
    vector3_record point_default, point_out;
    grid_record normals_in;
    cells_record normals_out;
    cells_record normal_values;
    cell_layer_record normal_weights;
    vector3_record normal_default, normal_out;
    vector3_record frame_x, frame_y;
    matrix33_record frame_out;

    void prepare() {
        centres_in.prepare(3, 45);
        centres_out.prepare(3, 24);
        areas_in.prepare(3, 45);
        areas_out.prepare(3, 8);
        clip_in.prepare(3, 15);
        clip_zeros.prepare(3, 15);
        clip_out.prepare(3, 15);
        compressions_in.prepare(3, 15);
        compressions_out.prepare(3, 8);
        point_values.prepare(3, 24);
        point_weights.prepare(3, 8);
        point_default.prepare(1, 3);
        point_out.prepare(1, 3);
        normals_in.prepare(3, 45);
        normals_out.prepare(3, 24);
        normal_values.prepare(3, 24);
        normal_weights.prepare(3, 8);
        normal_default.prepare(1, 3);
        normal_out.prepare(1, 3);
        frame_x.prepare(1, 3);
        frame_y.prepare(1, 3);
        frame_out.prepare(2, 9);
    }
};

/* The weighted mean of per-cell values with a default of weight 1e-9. */
void weighted_mean(qel_t* qel, const zvec& z, cells_record& values, cell_layer_record& weights,
                   vector3_record& fallback, vector3_record& out, int values_at, int target) {
    qel_array_t* x = values.shape(3, 4, 2);
    qel_array_t* w = weights.shape(1, 4, 2);
    qel_array_t* e = fallback.shape(3);
    qel_array_t* y = out.shape(3);
    z.load(values.data, values_at, 24);
    z.load(weights.data, kWeights, 8);
    func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues2_def33(qel, x, w, e,
                                                                                     1e-09, y);
    z.store(target, out.data, 3);
}

}  // namespace

void contact_patch(qel_t* qel) {
    const zvec z(qel);
    patch_records r;
    r.prepare();

    /* Cell centres, areas, clipped compressions and their cell means. */
    {
        qel_array_t* grid = r.centres_in.shape(3, 5, 3);
        qel_array_t* means = r.centres_out.shape(3, 4, 2);
        d67::load_grid(z, r.centres_in, kCartesian1, kCartesian2, kCartesian3);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29(qel, grid, means);
        z.store(kCentres, r.centres_out.data, 24);
    }
    {
        qel_array_t* grid = r.areas_in.shape(3, 5, 3);
        qel_array_t* areas = r.areas_out.shape(1, 4, 2);
        z.load(r.areas_in.data, kCylinder, 45);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_projectedAreasXY_def28(qel, grid, areas);
        z.store(kAreas, r.areas_out.data, 8);
    }
    {
        qel_array_t* a = r.clip_in.shape(1, 5, 3);
        qel_array_t* b = r.clip_zeros.shape(1, 5, 3);
        qel_array_t* c = r.clip_out.shape(1, 5, 3);
        z.load(r.clip_in.data, kCompression, 15);
        for (int n = 0; n < 15; ++n) r.clip_zeros.data[n] = 0.0;
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_elementwiseMax_def31(qel, a, b, c);
        z.store(kClipped, r.clip_out.data, 15);
    }
    {
        qel_array_t* grid = r.compressions_in.shape(1, 5, 3);
        qel_array_t* means = r.compressions_out.shape(1, 4, 2);
        z.load(r.compressions_in.data, kClipped, 15);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29(qel, grid, means);
        z.store(kCellCompression, r.compressions_out.data, 8);
    }
    for (int n = 0; n < 8; ++n) z[kWeights + n] = z[kCellCompression + n] * z[kAreas + n];

    /* The resulting contact point, and e1 across it and the spin axis. */
    r.point_default.data[0] = 0.0;
    r.point_default.data[1] = 0.0;
    r.point_default.data[2] = -z[12265];
    weighted_mean(qel, z, r.point_values, r.point_weights, r.point_default, r.point_out, kCentres,
                  kPoint);
    const int b = kSpinInWheel, t = 34545;
    z[b + 2] = dot(z, kCy, kCz);
    z[b + 1] = dot(z, kCy, kCy);
    z[t] = cross(z, kPoint, b, 1);
    z[b] = dot(z, kCy, kCx);
    z[t + 1] = cross(z, kPoint, b, 2);
    z[t + 2] = cross(z, kPoint, b, 3);
    normalise_temporaries(qel, z, t, 37811, kE1, d67::kWheel1Patch.x_texts);
    for (int k = 1; k <= 3; ++k) z[kE1World + k - 1] = world(z, kE1, k);

    /* The mean cell normal, and e2 across it and e1. */
    {
        qel_array_t* grid = r.normals_in.shape(3, 5, 3);
        qel_array_t* normals = r.normals_out.shape(3, 4, 2);
        d67::load_grid(z, r.normals_in, kCartesian1, kCartesian2, kCartesian3);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_normals_def30(qel, grid, normals);
        z.store(kNormals, r.normals_out.data, 24);
    }
    z[kRoadNormalInWheel] = dot(z, kCx, kWz);
    z[kRoadNormalInWheel + 1] = dot(z, kCy, kWz);
    z[kRoadNormalInWheel + 2] = dot(z, kCz, kWz);
    z.load(r.normal_default.data, kRoadNormalInWheel, 3);
    weighted_mean(qel, z, r.normal_values, r.normal_weights, r.normal_default, r.normal_out,
                  kNormals, kMeanNormal);
    for (int k = 1; k <= 3; ++k) z[34548 + k - 1] = cross(z, kMeanNormal, kE1, k);
    normalise_temporaries(qel, z, 34548, 37812, kE2, d67::kWheel1Patch.y_texts);
    for (int k = 1; k <= 3; ++k) z[kE2World + k - 1] = world(z, kE2, k);

    /* The resulting contact frame. */
    {
        qel_array_t* n_x = r.frame_x.shape(3);
        qel_array_t* n_y = r.frame_y.shape(3);
        qel_array_t* T = r.frame_out.shape(3, 3);
        z.load(r.frame_x.data, kE1World, 3);
        z.load(r.frame_y.data, kE2World, 3);
        func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22(qel, n_x, n_y,
                                                                                      T);
        z.store(kFrame, r.frame_out.data, 9);
    }
    z[29570] = dot(z, kFrame, kCy);

    /* The largest compression, at least 0, then eW1_0_z, the tilt of the
     * patch against the spin axis and the deflection. */
    {
        const int c = kCompression;
        const double first = qel_max(qel_max(qel_max(z[c], z[c + 1]), qel_max(z[c + 2], z[c + 3])),
                                     qel_max(qel_max(z[c + 4], z[c + 5]), qel_max(z[c + 6], z[c + 7])));
        const double second =
            qel_max(qel_max(qel_max(z[c + 8], z[c + 9]), qel_max(z[c + 10], z[c + 11])),
                    qel_max(qel_max(z[c + 12], z[c + 13]), z[c + 14]));
        z[kLargest] = qel_max(qel_max(first, second), 0.0);
    }
    for (int k = 1; k <= 3; ++k) z[kE3 + k - 1] = cross(z, kE1, kE2, k);
    for (int k = 1; k <= 3; ++k) {
        z[kE3World + k - 1] = world(z, kE3, k);
        z[kAcross + k - 1] = cross(z, kE1World, kCy, k);
    }
    z[29476] = dot(z, kE3World, kAcross) * z[kLargest];
    z[28942] = d67::rate_soft_limit(z[29476], z[4657], z[4655]);
}

}  // namespace init01
}  // namespace zolmar5
