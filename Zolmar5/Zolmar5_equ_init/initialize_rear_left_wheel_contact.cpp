/* Initialization piece 5, groups 3 to 5: the rear-left wheel's (wheel_3)
 * road contact.
 *
 * The road surface (external object slot 1) is searched for the point
 * where the wheel plane through the hub origin meets it; the road's normal
 * and tangent there give the wheel-plane frame (x_C, a, z_W), the
 * road-aligned frame (x_C, y_C, z_C) and the road frame T. The unloaded
 * tyre's 5 x 3 grid of points is pressed against the undulating ground
 * (the compression profile), and its 4 x 2 cells are condensed into patch
 * centres, areas and compressions, a weighted mean contact point and the
 * direction perpendicular to it and to the spin axis. The grid's points
 * are evaluated as the simulation evaluates them for this wheel. */
#include "Zolmar5_equ/derivatives_rear_wheels.h"
#include "initialize_linkage_family_instances.h"
#include "initialize_front_stabilizer_and_rear_left.h"

namespace zolmar5 {
namespace init45 {

namespace {

const d35::hub_wheel& kWheel = d35::kHubWheel3;

/* The wheel's contact point on the road, as a real. */
constexpr double kContactPoint = 3.0;

/* Hub frame origin r0, spin axis a (eC_y), road coordinates (u, v) and the
 * distance s from r0, the road normal N (eW_z), x_C, z_W, y_C, z_C, the
 * road tangent and normal queried again, and the road frame T. */
constexpr int kHubOrigin = 30955, kSpinAxis = 30468, kRoadUV = 30951, kDistance = 30489;
constexpr int kNormal = 30462, kXC = 30465, kZW = 30471, kYC = 30459;
constexpr int kTangent = 36625, kNormalAgain = 36628, kRoadFrame = 30589;

/* Grid: profile points w1 (30514), w2 (30559), w3 (30529), the block of
 * angle, w2 and radius (30544), compressions (30499); patch centres,
 * areas, clipped compressions, their cell means, weights and the mean
 * point; the spin axis on (x_C, a, z_W); the resulting direction in world
 * coordinates; the wheel's radius R0. */
constexpr int kProfileX = 30514, kProfileY = 30559, kProfileZ = 30529, kPolar = 30544;
constexpr int kCompression = 30499;
constexpr int kCentres = 30813, kAreas = 30805, kClipped = 30861, kCellMeans = 30876;
constexpr int kWeights = 30884, kMeanPoint = 30903, kSpinOnWheel = 30895;
constexpr int kDirectionWorld = 30928, kWheelRadius = 12345;

/* out = w x r into three temporaries, then its normalisation. */
void unit_cross(qel_t* qel, const zvec& z, const floored_unit& n, int w, int r) {
    d35::cross(z, n.temps, w, r);
    normalise_with_floor(qel, z, n);
}

}  // namespace

void rear_left_wheel_contact(qel_t* qel, piece5_arrays* arrays) {
    zvec z(qel);
    void* road = qel->ext_objs[1];
    {
        qel_array_t* result = arrays->plane_result.shape(3);
        qel_array_t* point = arrays->plane_point.shape(3);
        z.load(arrays->plane_point.data, kHubOrigin, 3);
        qel_array_t* direction = arrays->plane_direction.shape(3);
        z.load(arrays->plane_direction.data, kSpinAxis, 3);
        func_Tarmacor_Grounds_External_OpenCRG_sG_plane_def92(qel, point, direction,
                                                              kContactPoint, road, result);
        z.store(kRoadUV, arrays->plane_result.data, 2);
        z.store(kDistance, arrays->plane_result.data + 2, 1);
    }
    {
        qel_array_t* normal = arrays->normal.shape(3);
        func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24(qel, road, kContactPoint, z[kRoadUV],
                                                           z[kRoadUV + 1], normal);
        z.store(kNormal, arrays->normal.data, 3);
    }
    unit_cross(qel, z, kRollingDirection, kSpinAxis, kNormal);
    unit_cross(qel, z, kWheelPlaneNormal, kXC, kSpinAxis);
    d35::grid_R(z, kWheel, 0, 2);
    {
        qel_array_t* tangent = arrays->tangent.shape(3);
        func_Tarmacor_Grounds_External_OpenCRG_uv2ex_def25(qel, road, kContactPoint, z[kRoadUV],
                                                           z[kRoadUV + 1], tangent);
        z.store(kTangent, arrays->tangent.data, 3);
        qel_array_t* normal = arrays->normal_again.shape(3);
        func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24(qel, road, kContactPoint, z[kRoadUV],
                                                           z[kRoadUV + 1], normal);
        z.store(kNormalAgain, arrays->normal_again.data, 3);
    }
    {
        qel_array_t* frame = arrays->road_frame.shape(3, 3);
        qel_array_t* x = arrays->frame_x.shape(3);
        z.load(arrays->frame_x.data, kTangent, 3);
        qel_array_t* zd = arrays->frame_z.shape(3);
        z.load(arrays->frame_z.data, kNormalAgain, 3);
        func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxz_def27(qel, x, zd,
                                                                                       frame);
        z.store(kRoadFrame, arrays->road_frame.data, 9);
    }
    /* Direction cosines and the first grid point's coordinates, interleaved
     * with the road-aligned frame's further axes. */
    d35::grid_M(z, kWheel, 0, 0);
    d35::grid_R(z, kWheel, 0, 0);
    d35::grid_R(z, kWheel, 0, 1);
    d35::grid_P(z, kWheel, 0, 0);
    unit_cross(qel, z, kRoadLateral, kNormal, kXC);
    d35::grid_M(z, kWheel, 0, 1);
    d35::grid_R(z, kWheel, 1, 0);
    d35::grid_R(z, kWheel, 1, 1);
    d35::grid_R(z, kWheel, 1, 2);
    d35::grid_P(z, kWheel, 0, 1);
    unit_cross(qel, z, kRoadNormal, kXC, kYC);

    /* Compression-profile grid: point 1 with the last direction cosines,
     * points 2 to 15, then the profile points' second and third
     * coordinates. */
    d35::grid_first_point(qel, kWheel);
    for (int p = 1; p < 15; ++p) d35::grid_point(qel, kWheel, p);
    d35::grid_closing(qel, kWheel);
}

void rear_left_contact_patch(qel_t* qel, piece5_arrays* arrays) {
    zvec z(qel);
    {
        /* Patch centres: the mean of each cell's corners. */
        qel_array_t* centres = arrays->centres.shape(3, 4, 2);
        qel_array_t* grid = arrays->profile.shape(3, 5, 3);
        z.load(arrays->profile.data, kProfileX, 15);
        z.load(arrays->profile.data + 15, kProfileY, 15);
        z.load(arrays->profile.data + 30, kProfileZ, 15);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29(qel, grid,
                                                                                  centres);
        z.store(kCentres, arrays->centres.data, 24);
    }
    {
        /* Cell areas in the plane of profile angle and lateral coordinate. */
        qel_array_t* areas = arrays->areas.shape(1, 4, 2);
        qel_array_t* grid = arrays->polar_profile.shape(3, 5, 3);
        z.load(arrays->polar_profile.data, kPolar, 45);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_projectedAreasXY_def28(qel, grid,
                                                                                      areas);
        z.store(kAreas, arrays->areas.data, 8);
    }
    {
        /* Compressions clipped at 0. */
        qel_array_t* clipped = arrays->clipped.shape(1, 5, 3);
        qel_array_t* compression = arrays->compression.shape(1, 5, 3);
        z.load(arrays->compression.data, kCompression, 15);
        qel_array_t* zeros = arrays->zeros.shape(1, 5, 3);
        for (double& e : arrays->zeros.data) e = 0.0;
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_elementwiseMax_def31(
            qel, compression, zeros, clipped);
        z.store(kClipped, arrays->clipped.data, 15);
    }
    {
        qel_array_t* means = arrays->cell_means.shape(1, 4, 2);
        qel_array_t* clipped = arrays->clipped_again.shape(1, 5, 3);
        z.load(arrays->clipped_again.data, kClipped, 15);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29(qel, clipped,
                                                                                  means);
        z.store(kCellMeans, arrays->cell_means.data, 8);
    }
    for (int q = 0; q < 8; ++q) z[kWeights + q] = z[kCellMeans + q] * z[kAreas + q];
    {
        /* The weighted mean of the centres; without weight it tends to the
         * lowest point of the unloaded wheel (0, 0, -R0). */
        qel_array_t* mean = arrays->mean_point.shape(3);
        qel_array_t* values = arrays->mean_values.shape(3, 4, 2);
        z.load(arrays->mean_values.data, kCentres, 24);
        qel_array_t* weights = arrays->mean_weights.shape(1, 4, 2);
        z.load(arrays->mean_weights.data, kWeights, 8);
        qel_array_t* defaults = arrays->mean_default.shape(3);
        arrays->mean_default.data[0] = 0.0;
        arrays->mean_default.data[1] = 0.0;
        arrays->mean_default.data[2] = -z[kWheelRadius];
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues2_def33(
            qel, values, weights, defaults, 1e-9, mean);
        z.store(kMeanPoint, arrays->mean_point.data, 3);
    }
    /* The spin axis on (x_C, a, z_W), the direction m x b, normalised, and
     * in world coordinates. */
    const int m = kMeanPoint, b = kSpinOnWheel, h = kPatchDirection.temps;
    z[b + 2] = d35::dot(z, kSpinAxis, kZW);
    z[b + 1] = d35::dot(z, kSpinAxis, kSpinAxis);
    z[h] = z[m + 1] * z[b + 2] - z[m + 2] * z[b + 1];
    z[b] = d35::dot(z, kSpinAxis, kXC);
    z[h + 1] = z[m + 2] * z[b] - z[m] * z[b + 2];
    z[h + 2] = z[m] * z[b + 1] - z[m + 1] * z[b];
    normalise_with_floor(qel, z, kPatchDirection);
    const int e = kPatchDirection.result;
    for (int l = 0; l < 3; ++l) {
        z[kDirectionWorld + l] =
            (z[kXC + l] * z[e] + z[e + 1] * z[kSpinAxis + l]) + z[e + 2] * z[kZW + l];
    }
}

}  // namespace init45
}  // namespace zolmar5
