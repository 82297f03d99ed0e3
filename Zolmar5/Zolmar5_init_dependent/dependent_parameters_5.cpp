/* Dependent-parameter piece 5: the rest of the front-right linkage, the
 * front steering, stabilizer and springs, the rear-left inner joint points
 * and the first part of the rear-left linkage, entries 10879-11738. It
 * reads entries of pieces 1 and 2, which the sequence runs first. */
#include "Zolmar5_pieces.h"
#include "dependent_piece_5_sections.h"

using namespace zolmar5;

namespace {

void (*const kSections[])(piece_frame*) = {
    dependent_piece_5_front_right_linkage,
    dependent_piece_5_steering,
    dependent_piece_5_front_stabilizer,
    dependent_piece_5_front_springs,
    dependent_piece_5_rear_inner_joint_points,
    dependent_piece_5_rear_left_linkage,
};

}  // namespace

int model_init_eval_dependent_parameters_5(qel_t* qel) {
    piece_frame frame;
    piece_frame_enter(&frame, qel);
    for (auto section : kSections) section(&frame);
    return piece_frame_leave(&frame);
}
