/* Derivative pieces 15 and 16, the end of the derivative sequence: the rear
 * stabilizer's linkages, the rear suspension and chassis motion summaries,
 * the force and contact summaries of the four wheels, the battery pack and
 * drive motor summaries, the limit monitors' switch groups and event blocks
 * (blocks 5 to 18 and 20 to 38) and the model's checks.
 *
 * model_ode_derivatives_15 and model_ode_derivatives_16 run the stretches
 * below in the order their comments give. Every array record of every
 * compiled-function call of a piece lives in the piece's frame (one of the
 * structures below) and is prepared at the piece's entry; a record serves
 * one call only. */
#ifndef ZOLMAR5_DERIVATIVES_SUMMARIES_H
#define ZOLMAR5_DERIVATIVES_SUMMARIES_H

#include "Zolmar5_model.h"
#include "derivatives_common_forms.h"

namespace zolmar5 {
namespace deriv {

using grid_1x4x2 = local_array<3, 8>;
using grid_1x3x2 = local_array<3, 6>;
using grid_1x4x1 = local_array<3, 4>;
using single = local_array<1, 1>;

/* A projection of a vector onto a direction or onto its normal plane. */
struct projection_call {
    vector3 v, n, out;
    void enter() {
        v.enter();
        n.enter();
        out.enter();
    }
};

/* The load of a stabilizer rod carried to the suspension's stabilizer
 * frame. */
struct torque_transfer_call {
    local_orientation arm, frame;
    vector3 r1, r2, f, t, out;
    void enter() {
        arm.enter();
        frame.enter();
        r1.enter();
        r2.enter();
        f.enter();
        t.enter();
        out.enter();
    }
};

/* Calls of one rear stabilizer linkage in piece 15: its rod force along and
 * across the linkage's fixed direction, the rod's two joint forces along the
 * rod, the rod load carried to the stabilizer frame. */
struct stabilizer_linkage_calls {
    projection_call rod_along, rod_across, joint1_axial, joint2_axial;
    torque_transfer_call load_transfer;
    void enter() {
        rod_along.enter();
        rod_across.enter();
        joint1_axial.enter();
        joint2_axial.enter();
        load_transfer.enter();
    }
};

/* One hub bearing frame's three angles relative to the body. */
struct rotation_angles_call {
    local_orientation relative;
    vector3 sequence, angles;
    void enter() {
        relative.enter();
        sequence.enter();
        angles.enter();
    }
};

/* Calls of one wheel's summary group: road point, patch statistics,
 * resulting contact frame. */
struct wheel_summary_calls {
    vector3 road_point;
    grid_1x4x2 mean_values, mean_weights;
    single mean_epsilon, mean;
    grid_1x4x2 x_differences_of;
    grid_1x3x2 x_differences;
    grid_1x4x2 y_differences_of;
    grid_1x4x1 y_differences;
    vector3 n_x, n_y;
    matrix33 contact_frame;
    void enter() {
        road_point.enter();
        mean_values.enter();
        mean_weights.enter();
        mean_epsilon.enter();
        mean.enter();
        x_differences_of.enter();
        x_differences.enter();
        y_differences_of.enter();
        y_differences.enter();
        n_x.enter();
        n_y.enter();
        contact_frame.enter();
    }
};

/* Piece 15's frame: 92 array records, 6 of whose pairs form orientation
 * records. */
struct piece_15_calls {
    projection_call right_bearing_along, right_bearing_across;
    stabilizer_linkage_calls left, right;
    rotation_angles_call left_hub, right_hub;
    wheel_summary_calls wheel[3];
    void enter() {
        right_bearing_along.enter();
        right_bearing_across.enter();
        left.enter();
        right.enter();
        left_hub.enter();
        right_hub.enter();
        for (wheel_summary_calls& w : wheel) w.enter();
    }
};

/* Piece 16's frame: wheel 4's summary calls and the twelve road direction
 * queries at the end of the piece, 24 array records. */
struct piece_16_calls {
    wheel_summary_calls wheel4;
    vector3 road_direction[12];
    void enter() {
        wheel4.enter();
        for (vector3& d : road_direction) d.enter();
    }
};

}  // namespace deriv
}  // namespace zolmar5

/* ---- Piece 15, in this order ---- */

/* Rear stabilizer: the rest of the left linkage (its first statements end
 * piece 14), then the right linkage. */
void derivatives_15_rear_stabilizer(qel_t* qel, zolmar5::deriv::piece_15_calls* calls);
/* Rear dampers, hub positions and angles, the rear slip angle. */
void derivatives_15_rear_suspension_summary(qel_t* qel, zolmar5::deriv::piece_15_calls* calls);

/* ---- Wheel force and contact summaries (pieces 15 and 16) ---- */

/* The whole group of wheel k (1 .. 4). */
void derivatives_15_16_wheel_summary(qel_t* qel, int k, zolmar5::deriv::wheel_summary_calls* calls);
/* Wheel 3's group is cut by the end of piece 15: its first 110
 * assignments, then in piece 16 its last 10. */
void derivatives_15_16_wheel_3_summary_head(qel_t* qel, zolmar5::deriv::wheel_summary_calls* calls);
void derivatives_15_16_wheel_3_summary_rest(qel_t* qel);

/* ---- Piece 16, in this order ---- */

/* Chassis motion at the summary point. */
void derivatives_16_chassis_summary(qel_t* qel);
/* Battery pack and drive motor summaries with the switch groups and solves
 * of the monitor, latch and thermal blocks between them; returns the OR of
 * the 33 solve statuses. */
int derivatives_16_powertrain(qel_t* qel);
/* The model's checks with the parameter monitors' checks among them. */
void derivatives_16_checks(qel_t* qel, qel_local_dynamic_function_memory_t* mark);
/* Road directions at the four contact points; their results are not
 * used. */
void derivatives_16_road_directions(qel_t* qel, zolmar5::deriv::piece_16_calls* calls);

#endif
