/* Dependent-parameter piece 4: world display sizes and parameter copies,
 * the driver's tracker and the sensor package, the body's inertias and the
 * front-left lower inner joints, the front-left linkage and the first part
 * of the front-right linkage, entries 9996-10878 and booleans 21884-21893.
 * It reads entries of pieces 0 and 1, which the sequence runs first. */
#include "Zolmar5_pieces.h"
#include "dependent_piece_4_sections.h"

using namespace zolmar5;

namespace {

void (*const kSections[])(piece_frame*) = {
    dependent_piece_4_world_and_copies,
    dependent_piece_4_tracker_and_sensor,
    dependent_piece_4_body_inertias_and_inner_joints,
    dependent_piece_4_front_left_linkage,
    dependent_piece_4_front_right_linkage,
};

}  // namespace

int model_init_eval_dependent_parameters_4(qel_t* qel) {
    piece_frame frame;
    piece_frame_enter(&frame, qel);
    for (auto section : kSections) section(&frame);
    return piece_frame_leave(&frame);
}
