/* The frame of initialization pieces 4 and 5: their local array
 * descriptors and the component groups each piece runs in order.
 *
 * A piece sets its status to 0 and its memory mark to empty, prepares
 * every descriptor in declaration order (elements zero, no size array or
 * storage attached, the fixed number of dimensions and elements), runs its
 * groups, releases the mark and returns the status, which no statement
 * changes. A descriptor is shaped and filled right before its call. The
 * descriptors live in the piece's stack frame as plain data, so that an
 * error raised inside a compiled function (an unreadable road file) can
 * leave the piece by a jump to the caller's try point. */
#ifndef ZOLMAR5_INITIALIZE_FRONT_STABILIZER_AND_REAR_LEFT_H
#define ZOLMAR5_INITIALIZE_FRONT_STABILIZER_AND_REAR_LEFT_H

#include "Zolmar5_equ/derivatives_front_wheel_frame.h"

namespace zolmar5 {
namespace init45 {

using d67::cell_layer_record;
using d67::cells_record;
using d67::grid_record;
using d67::layer_record;
using d67::matrix33_record;
using d67::vector3_record;

/* model_ode_initialize_4: e, a and b of the front stabilizer's two branch choices. */
struct piece4_arrays {
    vector3_record left_e, left_a, left_b;
    vector3_record right_e, right_a, right_b;

    void prepare() {
        vector3_record* all[] = {&left_e, &left_a, &left_b, &right_e, &right_a, &right_b};
        for (vector3_record* r : all) r->prepare(1, 3);
    }
};

/* model_ode_initialize_5's array descriptors, in the order the function
 * takes them (the numbers beside them): the two rear-left branch choices,
 * the road queries and the road frame, and the contact-patch aggregation. */
struct piece5_arrays {
    vector3_record upper_e, upper_a, upper_b;          /* descriptors 1-3 */
    vector3_record king_e, king_a, king_b;             /* descriptors 4-6 */
    vector3_record plane_result, plane_point, plane_direction; /* descriptors 7-9 */
    vector3_record normal, tangent, normal_again;      /* descriptors 10-12 */
    matrix33_record road_frame;                        /* descriptor 13 */
    vector3_record frame_x, frame_z;                   /* descriptors 14, 15 */
    cells_record centres;                              /* descriptor 16 */
    grid_record profile;                               /* descriptor 17 */
    cell_layer_record areas;                           /* descriptor 18 */
    grid_record polar_profile;                         /* descriptor 19 */
    layer_record clipped;                              /* descriptor 20 */
    layer_record compression, zeros;                   /* descriptors 21, 22 */
    cell_layer_record cell_means;                      /* descriptor 23 */
    layer_record clipped_again;                        /* descriptor 24 */
    vector3_record mean_point;                         /* descriptor 25 */
    cells_record mean_values;                          /* descriptor 26 */
    cell_layer_record mean_weights;                    /* descriptor 27 */
    vector3_record mean_default;                       /* descriptor 28 */

    void prepare() {
        upper_e.prepare(1, 3);
        upper_a.prepare(1, 3);
        upper_b.prepare(1, 3);
        king_e.prepare(1, 3);
        king_a.prepare(1, 3);
        king_b.prepare(1, 3);
        plane_result.prepare(1, 3);
        plane_point.prepare(1, 3);
        plane_direction.prepare(1, 3);
        normal.prepare(1, 3);
        tangent.prepare(1, 3);
        normal_again.prepare(1, 3);
        road_frame.prepare(2, 9);
        frame_x.prepare(1, 3);
        frame_z.prepare(1, 3);
        centres.prepare(3, 24);
        profile.prepare(3, 45);
        areas.prepare(3, 8);
        polar_profile.prepare(3, 45);
        clipped.prepare(3, 15);
        compression.prepare(3, 15);
        zeros.prepare(3, 15);
        cell_means.prepare(3, 8);
        clipped_again.prepare(3, 15);
        mean_point.prepare(1, 3);
        mean_values.prepare(3, 24);
        mean_weights.prepare(3, 8);
        mean_default.prepare(1, 3);
    }
};

/* ---- Piece 4, groups 1 to 11 ---- */

/* front-right damper and spring line forces with their resolution in
 * the lower arm's stabilizer frame. */
void front_right_line_forces(qel_t* qel);
/* Front-right spring and damper side-a force vectors and their third
 * chassis components (within group 8). */
void front_right_side_a_forces(qel_t* qel);
/* front stabilizer, left linkage: position level and branch choice. */
void front_stabilizer_left_position(qel_t* qel, piece4_arrays* arrays);
/* right linkage, the bar torque, the right rates and drop link, and the
 * rest of the front-right resolution. */
void front_stabilizer_right(qel_t* qel, piece4_arrays* arrays);
/* left linkage rates and drop link. */
void front_stabilizer_left_rates(qel_t* qel);
/* front-left king pin rod, velocity level. */
void front_left_king_pin_rates(qel_t* qel);
/* motor 1 operating limits. */
void motor1_limits(qel_t* qel);
/* front-left wheel spin frame, tyre moments and hub loads; front-left
 * spring and damper resolution. */
void front_left_wheel_loads(qel_t* qel);
/* front-left steering lever and steer link. */
void front_left_steer_link(qel_t* qel);
/* 9 to 11: rear-left lower inner joint, rear-left line forces, upper inner
 * joint up to its discriminant. */
void rear_left_lower_joint(qel_t* qel);
void rear_left_line_forces(qel_t* qel);
void rear_left_upper_joint_position(qel_t* qel);

/* ---- Piece 5, groups 1 to 5 ---- */

/* rear-left upper inner joint: branch, angle, rates, frame_b points. */
void rear_left_upper_joint(qel_t* qel, piece5_arrays* arrays);
/* rear-left king pin, wheel carrier and hub frame. */
void rear_left_king_pin_and_carrier(qel_t* qel, piece5_arrays* arrays);
/* 3 and 4: rear-left wheel's road contact, frames and compression grid. */
void rear_left_wheel_contact(qel_t* qel, piece5_arrays* arrays);
/* rear-left wheel's contact-patch aggregation. */
void rear_left_contact_patch(qel_t* qel, piece5_arrays* arrays);

}  // namespace init45
}  // namespace zolmar5

#endif
