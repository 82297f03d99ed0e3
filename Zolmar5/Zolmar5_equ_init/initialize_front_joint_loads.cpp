/* Initialization piece 15: the reported joint loads of the front
 * suspension linkages, the steering shaft's joint angles and the front
 * stabilizer's left linkage; it ends inside the right linkage's link 1,
 * with the stored length of its axial vector. */
#include "Zolmar5_sequence_functions.h"
#include "initialize_joint_loads.h"
#include "Zolmar5_zvec.h"
#include "qel_dyn_mem.h"

using namespace zolmar5::init_loads;

int model_ode_initialize_15(qel_t* qel) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    const linkage linkages[2] = {kFrontLeft, kFrontRight};
    for (linkage l : linkages) {
        lower_arm_loads(qel, l);
        upper_arm_loads(qel, l);
        king_pin_loads(qel, l);
        steer_link_lever_loads(qel, l);
        steer_link_outer_loads(qel, l);
    }
    steering_shaft_angles(qel);
    stabilizer_link1_loads(qel, kFrontLeftStabilizer);
    stabilizer_link1_axis_length(qel, kFrontLeftStabilizer);
    stabilizer_link1_axis_rest(qel, kFrontLeftStabilizer);
    stabilizer_link2_loads(qel, kFrontLeftStabilizer);
    stabilizer_link2_world_force(qel, kFrontLeftStabilizer, 1, 3);
    stabilizer_link2_resultants(qel, kFrontLeftStabilizer);
    stabilizer_link1_loads(qel, kFrontRightStabilizer);
    stabilizer_link1_axis_length(qel, kFrontRightStabilizer);
    qel_dynamic_function_free(&mark);
    return 0;
}
