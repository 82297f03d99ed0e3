/* The sections of dependent-parameter piece 4, in the order the piece runs
 * them; each writes one run of entries in ascending order and takes the
 * array records of its compiled-function calls from the piece frame. */
#ifndef ZOLMAR5_DEPENDENT_PIECE_4_SECTIONS_H
#define ZOLMAR5_DEPENDENT_PIECE_4_SECTIONS_H

#include "dependent_piece_frame.h"

namespace zolmar5 {

/* 9996-10182 and booleans 21884-21893: world display sizes, copies of
 * gravity, wheel, chassis, battery and motor parameters, king pin axial
 * vectors and slide positions. */
void dependent_piece_4_world_and_copies(piece_frame* f);
/* 10183-10241: driver longitudinal tracker, desired velocity, chassis-state
 * sensor. */
void dependent_piece_4_tracker_and_sensor(piece_frame* f);
/* 10242-10370: body mass-property inertias, front-left lower inner joints. */
void dependent_piece_4_body_inertias_and_inner_joints(piece_frame* f);
/* 10371-10796: the front-left linkage. */
void dependent_piece_4_front_left_linkage(piece_frame* f);
/* 10797-10878: the front-right linkage, first part. */
void dependent_piece_4_front_right_linkage(piece_frame* f);

}  // namespace zolmar5

#endif
