/* Initialization piece 16: the rest of the front stabilizer's right
 * linkage, the front suspension's summary values, the reported joint loads
 * of the rear suspension linkages and the rear stabilizer's left linkage
 * up to the first world component of its link 2's joint-2 force. */
#include "Zolmar5_sequence_functions.h"
#include "initialize_joint_loads.h"
#include "Zolmar5_zvec.h"
#include "qel_dyn_mem.h"

using namespace zolmar5::init_loads;

namespace {

/* vehicle.chassis.frontSuspension: the wheel-side points' lateral positions
 * against the half-width 0.75, the left yaw angle mirrored, the yaw sum and
 * the lateral distance. */
void front_suspension_summary(qel_t* qel) {
    const zolmar5::zvec z(qel);
    const int y_left = 26019, y_right = 26020, yaw_left = 37829, yaw_right = 26028;
    z[26023] = z[y_left] - 0.75;
    z[26024] = z[y_right] + 0.75;
    z[26027] = -z[yaw_left];
    z[26030] = z[yaw_right] + z[26027];
    z[26031] = z[y_left] - z[y_right];
}

}  // namespace

int model_ode_initialize_16(qel_t* qel) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    stabilizer_link1_axis_rest(qel, kFrontRightStabilizer);
    stabilizer_link2_loads(qel, kFrontRightStabilizer);
    stabilizer_link2_world_force(qel, kFrontRightStabilizer, 1, 3);
    stabilizer_link2_resultants(qel, kFrontRightStabilizer);
    front_suspension_summary(qel);
    const linkage linkages[2] = {kRearLeft, kRearRight};
    for (linkage l : linkages) {
        lower_arm_loads(qel, l);
        upper_arm_loads(qel, l);
        king_pin_loads(qel, l);
        steer_link_lever_loads(qel, l);
        steer_link_outer_loads(qel, l);
    }
    stabilizer_link1_loads(qel, kRearLeftStabilizer);
    stabilizer_link1_axis_length(qel, kRearLeftStabilizer);
    stabilizer_link1_axis_rest(qel, kRearLeftStabilizer);
    stabilizer_link2_loads(qel, kRearLeftStabilizer);
    stabilizer_link2_world_force(qel, kRearLeftStabilizer, 1, 1);
    qel_dynamic_function_free(&mark);
    return 0;
}
