/* Initialization piece 0: the front-left wheel (wheel_1) on the road.
 *
 * From the hub centre and the spin axis eC_y the road-surface object finds
 * the contact point (u, v) and the hub's distance h from it; the wheel
 * frame (c_x, eC_y, eC_z), the contact frame (c_x, w_y, w_z, w_z the road
 * normal) and the road frame F at (u, v) follow, with M (wheel to
 * contact) and T (contact to road). Each of the fifteen points of the
 * tread grid is then carried into road coordinates, placed on the road's
 * undulation and described by its compression and its cylinder
 * coordinates about the spin axis. */
#include "Zolmar5_equ/derivatives_front_wheel_instances.h"
#include "initialize_front_left_forms.h"

namespace zolmar5 {
namespace init01 {

namespace {

/* Wheel, contact and road frames. */
enum {
    kHubCentre = 29531, kSpinAxis = 29044, kRoadNormal = 29038,
    kCx = 29041, kCz = 29047, kWy = 29035, kWz = 29072,
    kRoadFrame = 29165, kM = 29174, kT = 29183,
    kU = 29527, kV = 29528, kH = 29065,
};

/* Per-point quantities of the grid: point n (0-based) at base + n. */
enum {
    kUndeformed = 17889,   /* r0_C_grid, coordinate c at + 15 (c - 1) */
    kRadius0 = 19056,
    kOnContact = 29201,    /* undeformed point in contact axes, coordinate c at + 15 (c - 1) */
    kRoadU = 29261, kRoadV = 29276, kHeight = 29291,
    kPlaced = 29306,       /* placed point in contact axes, coordinate c at + 15 (c - 1) */
    kPlacedC1 = 29351, kPlacedC3 = 29366,
    kCompression = 29075, kRadius = 29150, kAngle = 29120, kLateral = 29135,
    kCartesian1 = 29090, kCartesian3 = 29105,
};

const d67::unit_texts kCxTexts = D67_UNIT_TEXTS("temp_00024068", "temp_00024069", "temp_00024070");
const d67::unit_texts kCzTexts = D67_UNIT_TEXTS("temp_00024164", "temp_00024165", "temp_00024166");
const d67::unit_texts kWyTexts = D67_UNIT_TEXTS("temp_00024116", "temp_00024117", "temp_00024118");
const d67::unit_texts kWzTexts = D67_UNIT_TEXTS("temp_00014093", "temp_00014094", "temp_00014095");

/* The texts of grid point n (0-based): those of the derivative pieces. */
const d67::grid_point_texts* const kGridTexts = d67::kWheel1Grid.texts;

/* ---- Grid point formulas (n 0-based) ---- */

/* Coordinate c of the undeformed point raised by h, in contact axes. */
void on_contact(const zvec& z, int n, int c) {
    const int R = kM + 3 * (c - 1), p = kUndeformed + n;
    z[kOnContact + 15 * (c - 1) + n] =
        (z[R] * z[p] + z[R + 1] * z[p + 15]) + z[R + 2] * (z[p + 30] + z[kH]);
}
/* Its road coordinate u (row 1 of T) or v (row 2). */
void road_coordinate(const zvec& z, int n, int row) {
    const int R = kT + 3 * (row - 1), q = kOnContact + n;
    z[(row == 1 ? kRoadU : kRoadV) + n] =
        (z[row == 1 ? kU : kV] + z[R] * z[q]) + (z[R + 1] * z[q + 15] + z[R + 2] * z[q + 30]);
}
/* The road's undulation at (u, v): amplitude times the two sines. */
void height(qel_t* qel, const zvec& z, int n) {
    const d67::grid_point_texts& t = kGridTexts[n];
    const double along = qel_sin_equation(
        qel,
        qel_divide_equation(qel, 6.283185307179586 * z[kRoadU + n], z[5907], t.longitudinal_division),
        t.longitudinal_sine);
    const double a = z[5906] * along;
    const double across = qel_sin_equation(
        qel, qel_divide_equation(qel, 6.283185307179586 * z[kRoadV + n], z[5908], t.lateral_division),
        t.lateral_sine);
    z[kHeight + n] = a * across;
}
/* Coordinate c of the placed point in contact axes: T^T (u - u_c, v - v_c, height). */
void placed(const zvec& z, int n, int c) {
    z[kPlaced + 15 * (c - 1) + n] = (z[kT + c - 1] * (z[kRoadU + n] - z[kU]) +
                                     z[kT + 3 + c - 1] * (z[kRoadV + n] - z[kV])) +
                                    z[kT + 6 + c - 1] * z[kHeight + n];
}
/* Wheel-axis coordinates of the placed point, from the wheel centre:
 * column c of M against the placed point. */
double from_contact(const zvec& z, int n, int c) {
    const int p = kPlaced + n;
    return (z[kM + c - 1] * z[p] + z[kM + 3 + c - 1] * z[p + 15]) + z[kM + 6 + c - 1] * z[p + 30];
}
void placed_C3(const zvec& z, int n) {
    const int p = kPlaced + n;
    z[kPlacedC3 + n] =
        (z[kM + 2] * z[p] + z[kM + 5] * z[p + 15]) + (z[kM + 8] * z[p + 30] - z[kH]);
}
/* Compression, radius, angle from straight down and the rebuilt first
 * coordinate. */
void cylinder(qel_t* qel, const zvec& z, int n) {
    const d67::grid_point_texts& t = kGridTexts[n];
    z[kCompression + n] =
        z[kRadius0 + n] -
        qel_sqrt_equation(qel, z[kPlacedC1 + n] * z[kPlacedC1 + n] + z[kPlacedC3 + n] * z[kPlacedC3 + n],
                          t.root);
    z[kRadius + n] = z[kRadius0 + n] - z[kCompression + n];
    z[kAngle + n] = qel_atan2_equation(qel, z[kPlacedC1 + n], -z[kPlacedC3 + n], t.angle);
    z[kCartesian1 + n] = qel_sin_equation(qel, z[kAngle + n], t.angle_sine) * z[kRadius + n];
}

}  // namespace

void road_contact(qel_t* qel) {
    const zvec z(qel);
    void* road = qel->ext_objs[1];
    vector3_record search_point, search_normal, search_out, normal_out, tangent_out, normal2_out;
    vector3_record frame_x, frame_z;
    matrix33_record frame_out;
    vector3_record* const vectors[] = {&search_point, &search_normal, &search_out, &normal_out,
                                       &tangent_out,  &normal2_out,   &frame_x,    &frame_z};
    for (vector3_record* r : vectors) r->prepare(1, 3);
    frame_out.prepare(2, 9);

    /* The contact search from the hub in the wheel plane, the road normal. */
    {
        qel_array_t* point = search_point.shape(3);
        qel_array_t* normal = search_normal.shape(3);
        qel_array_t* out = search_out.shape(3);
        z.load(search_point.data, kHubCentre, 3);
        z.load(search_normal.data, kSpinAxis, 3);
        func_Tarmacor_Grounds_External_OpenCRG_sG_plane_def92(qel, point, normal, 1.0, road, out);
        z[kU] = search_out.data[0];
        z[kV] = search_out.data[1];
        z[kH] = search_out.data[2];
    }
    func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24(qel, road, 1.0, z[kU], z[kV],
                                                       normal_out.shape(3));
    z.store(kRoadNormal, normal_out.data, 3);

    /* Wheel frame. */
    d67::unit_cross(qel, z, kSpinAxis, kRoadNormal, 34536, 37808, kCx, kCxTexts);
    d67::unit_cross(qel, z, kCx, kSpinAxis, 34542, 37810, kCz, kCzTexts);
    z[kM + 2] = dot(z, kCx, kCz);

    /* Road frame from the road's tangent along u and its normal. */
    func_Tarmacor_Grounds_External_OpenCRG_uv2ex_def25(qel, road, 1.0, z[kU], z[kV],
                                                       tangent_out.shape(3));
    z.store(36603, tangent_out.data, 3);
    func_Tarmacor_Grounds_External_OpenCRG_uv2ez_def24(qel, road, 1.0, z[kU], z[kV],
                                                       normal2_out.shape(3));
    z.store(36606, normal2_out.data, 3);
    {
        qel_array_t* n_x = frame_x.shape(3);
        qel_array_t* n_z = frame_z.shape(3);
        qel_array_t* T = frame_out.shape(3, 3);
        z.load(frame_x.data, 36603, 3);
        z.load(frame_z.data, 36606, 3);
        func_Modelica_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxz_def27(qel, n_x, n_z,
                                                                                       T);
        z.store(kRoadFrame, frame_out.data, 9);
    }
    z[kT] = dot(z, kRoadFrame, kCx);

    /* Contact frame, M and T, with grid point 1 on the way. */
    z[kM] = dot(z, kCx, kCx);
    z[kM + 1] = dot(z, kCx, kSpinAxis);
    on_contact(z, 0, 1);
    d67::unit_cross(qel, z, kRoadNormal, kCx, 34539, 37809, kWy, kWyTexts);
    z[kT + 1] = dot(z, kRoadFrame, kWy);
    z[kM + 3] = dot(z, kWy, kCx);
    z[kM + 4] = dot(z, kWy, kSpinAxis);
    z[kM + 5] = dot(z, kWy, kCz);
    on_contact(z, 0, 2);
    d67::unit_cross(qel, z, kCx, kWy, 34419, 37742, kWz, kWzTexts);
    z[kT + 2] = dot(z, kRoadFrame, kWz);
    z[kM + 6] = dot(z, kWz, kCx);
    z[kM + 7] = dot(z, kWz, kSpinAxis);
    z[kM + 8] = dot(z, kWz, kCz);
    on_contact(z, 0, 3);
    road_coordinate(z, 0, 1);
    z[kT + 3] = dot(z, kRoadFrame + 3, kCx);
    z[kT + 4] = dot(z, kRoadFrame + 3, kWy);
    z[kT + 5] = dot(z, kRoadFrame + 3, kWz);
    road_coordinate(z, 0, 2);
    z[kT + 6] = dot(z, kRoadFrame + 6, kCx);
}

void contact_grid(qel_t* qel) {
    const zvec z(qel);
    /* Grid point 1 continues from its road coordinates; the last two
     * entries of T come with it. */
    height(qel, z, 0);
    placed(z, 0, 1);
    z[kT + 7] = dot(z, kRoadFrame + 6, kWy);
    placed(z, 0, 2);
    z[kT + 8] = dot(z, kRoadFrame + 6, kWz);
    placed(z, 0, 3);
    placed_C3(z, 0);
    z[kPlacedC1] = from_contact(z, 0, 1);
    cylinder(qel, z, 0);

    for (int n = 1; n < 15; ++n) {
        for (int c = 1; c <= 3; ++c) on_contact(z, n, c);
        road_coordinate(z, n, 1);
        road_coordinate(z, n, 2);
        height(qel, z, n);
        for (int c = 1; c <= 3; ++c) placed(z, n, c);
        placed_C3(z, n);
        z[kPlacedC1 + n] = from_contact(z, n, 1);
        cylinder(qel, z, n);
    }
    for (int n = 0; n < 15; ++n) z[kLateral + n] = from_contact(z, n, 2);
    for (int n = 0; n < 15; ++n) {
        z[kCartesian3 + n] =
            qel_cos_equation(qel, z[kAngle + n], kGridTexts[n].angle_cosine) * (-z[kRadius + n]);
    }
}

}  // namespace init01
}  // namespace zolmar5
