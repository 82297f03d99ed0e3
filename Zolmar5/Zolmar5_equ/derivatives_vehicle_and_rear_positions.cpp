/* Derivative piece 0: body motion, driver, powertrain limits, road query
 * and the rear and front-right suspension kinematics, in the model's
 * order. Returns the OR of the statuses of blocks 2, 1 and 3; a failed
 * solve does not stop the piece. */
#include "Zolmar5_sequence_functions.h"
#include "Zolmar5_zvec.h"
#include "derivatives_vehicle_and_rear_positions.h"

int model_ode_derivatives_0(qel_t* qel) {
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    zolmar5::derivatives_0_arrays arrays;
    zolmar5::derivatives_0_arrays_init(&arrays);

    zolmar5::body_and_dashboard(qel);
    status |= zolmar5::desired_velocity(qel);
    zolmar5::tracker_inputs(qel);
    status |= zolmar5::desired_velocity_preview(qel);
    zolmar5::longitudinal_tracker(qel);
    zolmar5::motor1_request(qel);
    zolmar5::battery_limits(qel);
    zolmar5::motor_limits(qel);
    status |= zolmar5::battery_current(qel);
    zolmar5::tracking_and_road(qel, &arrays);
    zolmar5::rear_linkages(qel);
    zolmar5::rear_line_forces(qel);
    zolmar5::front_right_linkage(qel);

    qel_dynamic_function_free(&mark);
    return status;
}
