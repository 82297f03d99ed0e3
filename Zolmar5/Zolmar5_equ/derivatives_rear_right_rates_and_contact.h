/* The statement groups of derivative piece 2 (see
 * derivatives_rear_right_rates_and_contact.cpp). */
#ifndef ZOLMAR5_DERIVATIVES_REAR_RIGHT_RATES_AND_CONTACT_H
#define ZOLMAR5_DERIVATIVES_REAR_RIGHT_RATES_AND_CONTACT_H

#include "qel.h"
#include "qel_array_none.h"

namespace zolmar5 {

/* The array records of the piece's compiled-function calls, with element
 * storage of their own, zeroed at the start of every evaluation. */
struct derivatives_2_arrays_t {
    enum {
        kPoint, kPlaneNormal, kContact, kRoadNormal, kRoadTangent, kRoadNormal2, kAxisX, kAxisZ,
        kRoadAxes, kGrid, kCells, kCount
    };
    qel_array_t record[kCount];
    int size[kCount][3];
    double point[3], plane_normal[3], contact[3], road_normal[3], road_tangent[3],
        road_normal2[3], axis_x[3], axis_z[3], road_axes[9], grid[45], cells[24];
};

/* Groups 1 to 4: the front-left upper arm's remaining rates, the rear
 * stabilizer arms' orientations and the rear-right linkage's velocities
 * and loop-closure rates, up to the rear-right wheel hub's angle. */
void derivatives_2_rear_right_linkage(qel_t* qel);
/* Groups 5 to 7: the rear-right wheel's hub frame, its road contact and
 * frames, the compression-profile grid and the grid's cell centres. */
void derivatives_2_rear_right_wheel(qel_t* qel, derivatives_2_arrays_t* arrays);

}  // namespace zolmar5

#endif
