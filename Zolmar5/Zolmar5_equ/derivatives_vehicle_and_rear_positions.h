/* The sections of derivative piece 0, in the order the piece runs them.
 *
 * The piece evaluates the body's free motion and the dashboard filter, the
 * two desired-velocity sources with their sample clocks (blocks 2 and 1),
 * the driver's longitudinal tracker, the battery and motor limits with the
 * DC-bus balance (block 3), the tracking metrics with the road query, and
 * the kinematics of the rear linkages, the rear stabilizer, the rear line
 * forces and the front-right linkage up to the length of its king pin's
 * n2_a. Sections that solve a block return the solve's status. */
#ifndef ZOLMAR5_DERIVATIVES_VEHICLE_AND_REAR_POSITIONS_H
#define ZOLMAR5_DERIVATIVES_VEHICLE_AND_REAR_POSITIONS_H

#include "Zolmar5_model.h"
#include "qel_array_none.h"

namespace zolmar5 {

/* The piece's array records for the road and path queries, with their
 * element storage, zero-filled when the piece starts. */
struct derivatives_0_arrays {
    int road_out_size[1];
    double road_out[3];
    qel_array_t road_out_record;
    int road_in_size[1];
    double road_in[3];
    qel_array_t road_in_record;
    int path_out_size[1];
    double path_out[2];
    qel_array_t path_out_record;
};

void derivatives_0_arrays_init(derivatives_0_arrays* a);

/* Orientation and angular velocity of the body, body state derivatives,
 * dashboard speed filter. */
void body_and_dashboard(qel_t* qel);

/* desiredVelocity with its sample clock (block 2). */
int desired_velocity(qel_t* qel);
/* Perceived speed, velocity error, the lpFilter's scaled state. */
void tracker_inputs(qel_t* qel);
/* desiredVelocityPreview with its sample clock (block 1). */
int desired_velocity_preview(qel_t* qel);
/* Filters, gains, dead zone, side flag, integrator derivative. */
void longitudinal_tracker(qel_t* qel);

/* Motor 1's request up to its mechanical power. */
void motor1_request(qel_t* qel);
/* State of charge, controller factors and the pack's current limits. */
void battery_limits(qel_t* qel);
/* Motor 1's limits with the pack's power limits, then motors 4, 3, 2. */
void motor_limits(qel_t* qel);
/* Battery current, the DC bus (block 3) and the energy metric. */
int battery_current(qel_t* qel);

/* Speed-error metric, body frame position, road and path queries,
 * lateral-deviation metric. */
void tracking_and_road(qel_t* qel, derivatives_0_arrays* arrays);

/* Rear lower inner joints, rear stabilizer revolutes, rear upper inner
 * joints, king pins, uprights and steer links. */
void rear_linkages(qel_t* qel);
/* Rear dampers and springs. */
void rear_line_forces(qel_t* qel);
/* Front-right lower and upper inner joints and king-pin rod. */
void front_right_linkage(qel_t* qel);

}  // namespace zolmar5

#endif
