/* The sections of dependent-parameter piece 5, in the order the piece runs
 * them; each writes one run of entries in ascending order and takes the
 * array records of its compiled-function calls from the piece frame. */
#ifndef ZOLMAR5_DEPENDENT_PIECE_5_SECTIONS_H
#define ZOLMAR5_DEPENDENT_PIECE_5_SECTIONS_H

#include "dependent_piece_frame.h"

namespace zolmar5 {

/* 10879-11146: the rest of the front-right linkage. */
void dependent_piece_5_front_right_linkage(piece_frame* f);
/* 11147-11289: the front steering. */
void dependent_piece_5_steering(piece_frame* f);
/* 11290-11361: the front stabilizer's first stage (stabilizers.cpp). */
void dependent_piece_5_front_stabilizer(piece_frame* f);
/* 11362-11369: the front springs. */
void dependent_piece_5_front_springs(piece_frame* f);
/* 11370-11384: the rear-left lower inner joints' vectors from the joint
 * points 2585..2587 and 2588..2590. */
void dependent_piece_5_rear_inner_joint_points(piece_frame* f);
/* 11385-11738: the rear-left linkage, first part. */
void dependent_piece_5_rear_left_linkage(piece_frame* f);

}  // namespace zolmar5

#endif
