/* Dependent-parameter piece 9: the rear-right linkage's hardpoint vectors
 * and second stages, the rear stabilizer's second stage and the wheels'
 * hub frames, running-surface grids and resolved inertias (wheel 4's in
 * part). It writes 13899-14463. */
#include "Zolmar5_sequence_functions.h"
#include "dependent_groups.h"

using namespace zolmar5;

namespace {

/* The statement groups in the order they run. */
void (*const kGroups[])(piece_frame*) = {
    rear_left_body_mount_directions_13899,
    rear_right_hardpoint_vectors_13908,
    rear_right_lower_arm_stage_b_13980,
    rear_right_upright_bodies_13988,
    rear_right_upright_second_stage_14018,
    rear_right_upper_arm_directions_14055,
    rear_right_steering_second_stage_14061,
    rear_stabilizer_second_stage_14154,
    wheel_group_b_14223,
};

}  // namespace

int model_init_eval_dependent_parameters_9(qel_t* qel) {
    piece_frame frame;
    piece_frame_enter(&frame, qel);
    for (auto group : kGroups) group(&frame);
    return piece_frame_leave(&frame);
}
