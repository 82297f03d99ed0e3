/* Initialization piece 8, first stretch: the rear-right wheel's (wheel_4)
 * resulting contact point, weighted by the compression of its grid cells,
 * the contact frame at that point and the wheel's deflection
 * `summary_rho`. The equations are the simulation's; the wheel family's
 * forms and texts serve both. */
#include "Zolmar5_equ/derivatives_rear_wheels.h"
#include "initialize_rear_right_tyre.h"

namespace zolmar5 {
namespace init89 {

namespace {

using d35::cross;
using d35::cross_c;
using d35::dot;
using d35::guarded_component;
using d35::guarded_length;
using d35::guarded_unit_cross;

/* The wheel frame C: rows eC_x, eC_y (the spin axis), eC_z, world
 * vectors. */
constexpr int kEx = 31177, kEy = 31180, kEz = 31183;
constexpr int kCompression = 31211;                       /* 15 grid points */
constexpr int kRoadX = 31226, kRoadY = 31271, kRoadZ = 31241; /* road points in C */
constexpr int kAreas = 31517, kCentres = 31525, kRoadNormal = 31208;
constexpr int kR0 = 12385, kSlope = 5240, kHalfWidth = 5242;

constexpr int kClipped = 31573, kCellMeans = 31588, kWeights = 31596;
constexpr int kPointC = 31615, kSpinC = 31607, kTempsX = 34590, kNormX = 37826;
constexpr int kDirXC = 31621, kDirX = 31640, kNormals = 31549, kRoadNormalC = 31604;
constexpr int kMeanNormal = 31618, kTempsY = 34593, kNormY = 37827, kDirYC = 31624;
constexpr int kDirY = 31637, kFrame = 31694, kFrameSpin = 31706, kMaxCompression = 31610;
constexpr int kNormalC = 31627, kNormal = 31634, kRadial = 31643, kUnlimited = 31612;
constexpr int kRho = 31078;

/* Component c (0-based) in world coordinates of the vector at v given in
 * C. */
double to_world(const zvec& z, int v, int c) {
    return (z[kEx + c] * z[v] + z[kEy + c] * z[v + 1]) + z[kEz + c] * z[v + 2];
}

}  // namespace

void rear_right_contact_patch(qel_t* qel, piece8_arrays* a) {
    zvec z(qel);
    const d35::patch_wheel& P = d35::kPatchWheel4;

    /* Compressions below zero do not carry. */
    {
        qel_array_t* out = bind(a, 1);
        qel_array_t* in = bind(a, 2);
        z.load(in->var, kCompression, 15);
        qel_array_t* zero = bind(a, 3);
        for (int k = 0; k < 15; ++k) zero->var[k] = 0.0;
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_elementwiseMax_def31(qel, in, zero,
                                                                                    out);
        z.store(kClipped, out->var, 15);
    }
    {
        qel_array_t* out = bind(a, 4);
        qel_array_t* in = bind(a, 5);
        z.load(in->var, kClipped, 15);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29(qel, in, out);
        z.store(kCellMeans, out->var, 8);
    }
    for (int m = 0; m < 8; ++m) z[kWeights + m] = z[kCellMeans + m] * z[kAreas + m];
    {
        /* Without weight the point falls back to the lowest point of the
         * unloaded wheel. */
        qel_array_t* out = bind(a, 6);
        qel_array_t* values = bind(a, 7);
        z.load(values->var, kCentres, 24);
        qel_array_t* weights = bind(a, 8);
        z.load(weights->var, kWeights, 8);
        qel_array_t* fallback = bind(a, 9);
        fallback->var[0] = 0.0;
        fallback->var[1] = 0.0;
        fallback->var[2] = -z[kR0];
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues2_def33(
            qel, values, weights, fallback, 1e-9, out);
        z.store(kPointC, out->var, 3);
    }

    /* Rolling direction: the contact point crossed with the spin axis, both
     * in C. */
    z[kSpinC + 2] = dot(z, kEz, kEy);
    z[kSpinC + 1] = dot(z, kEy, kEy);
    z[kTempsX] = z[kPointC + 1] * z[kSpinC + 2] - z[kPointC + 2] * z[kSpinC + 1];
    z[kSpinC] = dot(z, kEx, kEy);
    z[kTempsX + 1] = z[kPointC + 2] * z[kSpinC] - z[kPointC] * z[kSpinC + 2];
    z[kTempsX + 2] = z[kPointC] * z[kSpinC + 1] - z[kPointC + 1] * z[kSpinC];
    guarded_length(qel, z, kTempsX, kNormX, P.x_texts);
    for (int k = 0; k < 3; ++k) guarded_component(qel, z, kTempsX, kNormX, kDirXC, k, P.x_texts);
    for (int c = 0; c < 3; ++c) z[kDirX + c] = to_world(z, kDirXC, c);

    {
        qel_array_t* out = bind(a, 10);
        qel_array_t* points = bind(a, 11);
        z.load(points->var, kRoadX, 15);
        z.load(points->var + 15, kRoadY, 15);
        z.load(points->var + 30, kRoadZ, 15);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_normals_def30(qel, points, out);
        z.store(kNormals, out->var, 24);
    }
    z[kRoadNormalC] = dot(z, kEx, kRoadNormal);
    z[kRoadNormalC + 1] = dot(z, kEy, kRoadNormal);
    z[kRoadNormalC + 2] = dot(z, kEz, kRoadNormal);
    {
        /* Without weight the mean normal is the road's. */
        qel_array_t* out = bind(a, 12);
        qel_array_t* values = bind(a, 13);
        z.load(values->var, kNormals, 24);
        qel_array_t* weights = bind(a, 14);
        z.load(weights->var, kWeights, 8);
        qel_array_t* fallback = bind(a, 15);
        z.load(fallback->var, kRoadNormalC, 3);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues2_def33(
            qel, values, weights, fallback, 1e-9, out);
        z.store(kMeanNormal, out->var, 3);
    }
    guarded_unit_cross(qel, z, kTempsY, kNormY, kDirYC, kMeanNormal, kDirXC, P.y_texts);
    for (int c = 0; c < 3; ++c) z[kDirY + c] = to_world(z, kDirYC, c);
    {
        qel_array_t* out = bind(a, 16);
        qel_array_t* nx = bind(a, 17);
        z.load(nx->var, kDirX, 3);
        qel_array_t* ny = bind(a, 18);
        z.load(ny->var, kDirY, 3);
        func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22(qel, nx, ny,
                                                                                     out);
        z.store(kFrame, out->var, 9);
    }
    z[kFrameSpin] = dot(z, kFrame, kEy);

    {
        /* The largest point compression, floored at 0, by a fixed tree of
         * pairwise maxima. */
        const int c = kCompression;
        double m = qel_max(qel_max(z[c + 12], z[c + 13]), z[c + 14]);
        m = qel_max(qel_max(qel_max(z[c + 8], z[c + 9]), qel_max(z[c + 10], z[c + 11])), m);
        const double mid = qel_max(qel_max(z[c + 4], z[c + 5]), qel_max(z[c + 6], z[c + 7]));
        z[kMaxCompression] = qel_max(
            qel_max(qel_max(qel_max(qel_max(z[c], z[c + 1]), qel_max(z[c + 2], z[c + 3])), mid), m),
            0.0);
    }
    cross(z, kNormalC, kDirXC, kDirYC);
    for (int c = 0; c < 3; ++c) {
        z[kNormal + c] = to_world(z, kNormalC, c);
        z[kRadial + c] = cross_c(z, kDirX, kEy, c);
    }
    z[kUnlimited] = dot(z, kNormal, kRadial) * z[kMaxCompression];
    /* Unit slope inside +-half_width, the parameter slope outside. */
    const double x = z[kUnlimited], h = z[kHalfWidth], s = z[kSlope];
    z[kRho] = qel_min(qel_max(-h, x), h) * (1.0 - s) + s * x;
}

}  // namespace init89
}  // namespace zolmar5
