/* Derivative piece 0: the tracking metrics and the vehicle's place on the
 * road and on the driver's path.
 *
 * The speed-error and lateral-deviation metrics are states whose
 * derivatives are the squared errors times a weight. The road query finds
 * the road coordinates (u along the reference line, v across it) of the
 * body frame's origin and its height above the road; the path lookup gives
 * the path's station and lateral position at u. A road that cannot locate
 * the point fails the evaluation. */
#include "Zolmar5_funcs.h"
#include "derivatives_vehicle_and_rear_positions.h"
#include "kinematics_forms.h"

namespace zolmar5 {

void derivatives_0_arrays_init(derivatives_0_arrays* a) {
    *a = derivatives_0_arrays{};
    a->road_out_record = {nullptr, 1, 3, 0, nullptr};
    a->road_in_record = {nullptr, 1, 3, 0, nullptr};
    a->path_out_record = {nullptr, 1, 2, 0, nullptr};
}

namespace {

/* The record's shape and storage, set right before its call. */
inline qel_array_t* shaped(qel_array_t* record, int* size, double* storage) {
    size[0] = record->num_elems;
    record->size = size;
    record->var = storage;
    return record;
}

}  // namespace

void tracking_and_road(qel_t* qel, derivatives_0_arrays* a) {
    zvec z(qel);
    constexpr int kDesiredSpeed = 22345, kPerceivedSpeed = 22115;
    constexpr int kDesiredCopy = 22329, kDesiredCopy2 = 22362;
    constexpr int kPerceivedCopy = 22339, kPerceivedCopy2 = 22372;
    constexpr int kSpeedError = 22384, kSpeedErrorSquare = 22383;
    constexpr int kDerSpeedMetric = 21925, kDerLateralMetric = 21926;
    constexpr int kPosition = 22009, kFrameOffset = 10076, kFramePosition = 22165;
    constexpr int kRoadInput = 22388, kRoadResult = 22391; /* u, v, height */
    constexpr int kPathStation = 22385, kPathLateral = 34306;
    constexpr int kLateralDeviation = 22386, kLateralSquare = 22397;
    /* front-left lower inner joint: angle state 6 and its rate state 7 */
    constexpr int kDerFrontLeftAngle = 21927, kFrontLeftRate = 21984;

    z[kDesiredCopy] = z[kDesiredSpeed];
    z[kDesiredCopy2] = z[kDesiredCopy];
    z[kPerceivedCopy] = z[kPerceivedSpeed];
    z[kPerceivedCopy2] = z[kPerceivedCopy];
    z[kSpeedError] = z[kDesiredCopy2] - z[kPerceivedCopy2];
    z[kSpeedErrorSquare] = z[kSpeedError] * z[kSpeedError];
    z[kDerSpeedMetric] = z[kSpeedErrorSquare] * z[194]; /* speed-error metric gain */

    for (int k = 0; k < 3; ++k) {
        z[kFramePosition + k] = z[kPosition + k] + z[kFrameOffset + k];
        z[kRoadInput + k] = z[kFramePosition + k];
    }

    qel_array_t* road_in = shaped(&a->road_in_record, a->road_in_size, a->road_in);
    z.load(a->road_in, kRoadInput, 3);
    qel_array_t* road_out = shaped(&a->road_out_record, a->road_out_size, a->road_out);
    /* contact-point index of the road query; road surface in slot 1 */
    func_Tarmacor_Grounds_External_OpenCRG_sG_def67(qel, road_in, z[21680], qel->ext_objs[1],
                                                    road_out);
    z.store(kRoadResult, a->road_out, 3);

    qel_array_t* path_out = shaped(&a->path_out_record, a->path_out_size, a->path_out);
    /* spare integer parameter, path-position table in slot 5, period length */
    func_Zolmar5_ground_rP_G_def41(qel, z[kRoadResult], z[21519], qel->ext_objs[5], z[14639],
                                   path_out);
    z[kPathStation] = a->path_out[0];
    z[kPathLateral] = a->path_out[1];

    z[kLateralDeviation] = z[kPathLateral] - z[kRoadResult + 1];
    z[kLateralSquare] = z[kLateralDeviation] * z[kLateralDeviation];
    z[kDerLateralMetric] = z[kLateralSquare] * z[196]; /* lateral-deviation metric gain */
    z[kDerFrontLeftAngle] = z[kFrontLeftRate];
}

}  // namespace zolmar5
