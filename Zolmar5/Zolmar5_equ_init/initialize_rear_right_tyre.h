/* Initialization pieces 8 and 9: the rear-right wheel (wheel_4) from its
 * road contact to its tyre forces and moments, the rear-right linkage's
 * velocities, motor 4's limits, the rear stabilizer's right linkage and the
 * remaining inputs of the torn multibody block.
 *
 * Each statement group is one function over the variable vector; the
 * pieces run them in the model's order (piece 8: contact patch, vertical
 * load, slip forces, hub and motor 4, tyre moments, steer link, stabilizer
 * rates; piece 9: stabilizer closing, chassis-frame loads). A group reads
 * only what earlier groups and earlier pieces wrote. */
#ifndef ZOLMAR5_INITIALIZE_REAR_RIGHT_TYRE_H
#define ZOLMAR5_INITIALIZE_REAR_RIGHT_TYRE_H

#include "Zolmar5_model.h"

namespace zolmar5 {
namespace init89 {

/* ---- Array records of piece 8 ----
 * Piece 8 hands arrays to compiled functions through 23 records of its own
 * frame, declared in this order on entry (elements zeroed, no size array
 * or storage attached) and bound right before their call. Records 1 to 18
 * serve the contact patch, 19 to 23 are the friction map's five empty
 * patch lists, which still own one element of storage each. */
enum { kRecords = 23, kRecordStorage = 233 };

struct piece8_arrays {
    qel_array_t rec[kRecords];
    int size[kRecords][3];
    double storage[kRecordStorage];
};

/* Declaration state of all 23 records. */
void records_enter(piece8_arrays* a);
/* Record k (1-based) bound to its size array (holding its extents) and
 * its storage. */
qel_array_t* bind(piece8_arrays* a, int k);

/* ---- Piece 8 ---- */
/* The contact point weighted by compression, the contact frame and the
 * deflection `summary_rho` (records 1 to 18). */
void rear_right_contact_patch(qel_t* qel, piece8_arrays* a);
/* Vertical stiffness fade-in, the king pin's and the upper arm's velocity
 * kinematics, the hub's velocity and the vertical load. */
void rear_right_vertical_load(qel_t* qel);
/* Camber, friction (records 19 to 23), slip forces, the initial spin and
 * the start of the spin and relaxation states. */
void rear_right_slip_forces(qel_t* qel, piece8_arrays* a);
/* King-pin rod rates, the hub's rotation and motor 4's limits with their
 * switches. */
void rear_right_hub_and_motor4(qel_t* qel);
/* The wheel side's orientation, tyre moments and lateral relaxation. */
void rear_right_tyre_moments(qel_t* qel);
/* Velocity terms of the linkage's bodies, the steer link and the spring
 * and damper forces in the lower-arm frame. */
void rear_right_steer_link(qel_t* qel);
/* The rear stabilizer's right revolute up to its angular speed. */
void rear_stabilizer_right_rates(qel_t* qel);

/* ---- Piece 9 ---- */
/* The right revolute's speed, the arm's frame, the drop link and the
 * joint-pair velocity terms. */
void rear_stabilizer_right_closing(qel_t* qel);
/* Spring and damper loads of the four linkages in the chassis frame, the
 * lower inner joints' rotated vectors and the steering shaft's axes. */
void chassis_frame_loads(qel_t* qel);

}  // namespace init89
}  // namespace zolmar5

#endif
