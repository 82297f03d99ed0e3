/* Initialization piece 14: the rear linkage frames' angles and the rear
 * slip angle; the four wheels' tyre patch, road contact, contact frame and
 * wheel body; the battery pack's start quantities and checks, the fifteen
 * limit monitors of the battery and the motors, the motors' thermal start
 * and power-loss checks; the summary copies and the front-left lower inner
 * joints' force "f1". It solves initialization blocks 2 to 6 at their
 * places and returns the OR of their statuses.
 *
 * Every array record of every compiled-function call lives in the piece's
 * frame (piece_14_frame below), is entered at the piece's start and serves
 * one call only. The monitors take their report buffers from the piece's
 * function-memory mark. */
#ifndef ZOLMAR5_INITIALIZE_WHEELS_BATTERY_AND_MONITORS_H
#define ZOLMAR5_INITIALIZE_WHEELS_BATTERY_AND_MONITORS_H

#include "Zolmar5_equ/derivatives_common_forms.h"
#include "Zolmar5_model.h"
#include "qel_dyn_mem.h"

namespace zolmar5 {
namespace init1314 {

/* One frame-angle call: the relative orientation with its rate, the axis
 * sequence and the angles. */
struct angle_call {
    deriv::local_orientation relative;
    deriv::vector3 sequence, angles;
    void enter() {
        relative.enter();
        sequence.enter();
        angles.enter();
    }
};

/* One contact-frame call: the x and y directions in, the frame out. */
struct contact_frame_call {
    deriv::vector3 n_x, n_y;
    deriv::matrix33 frame;
    void enter() {
        n_x.enter();
        n_y.enter();
        frame.enter();
    }
};

/* The force pair: force, torque and the two points in, the force out. */
struct force_pair_call {
    deriv::vector3 f, t, r1, r2, result;
    void enter() {
        f.enter();
        t.enter();
        r1.enter();
        r2.enter();
        result.enter();
    }
};

/* The piece's 29 array records, 6 of them two-dimensional. */
struct piece_14_frame {
    angle_call rear_left, rear_right;
    deriv::vector3 road_point[4];
    contact_frame_call contact[4];
    force_pair_call force_pair;
    void enter() {
        rear_left.enter();
        rear_right.enter();
        for (deriv::vector3& r : road_point) r.enter();
        for (contact_frame_call& c : contact) c.enter();
        force_pair.enter();
    }
};

}  // namespace init1314
}  // namespace zolmar5

/* ---- The stretches, in the order the piece runs them ---- */

/* Rear linkage frames' angles relative to the chassis, rear wheel-side
 * points and the rear slip angle. */
void initialize_14_rear_angles(qel_t* qel, zolmar5::init1314::piece_14_frame* frame);
/* Wheel k (1 .. 4): tyre patch, road contact, contact grid and frame,
 * wheel body and normalised summaries. */
void initialize_14_wheel(qel_t* qel, int k, zolmar5::init1314::piece_14_frame* frame);

/* Battery stretches 1 to 8 (limit monitors 1 to 7 run between them);
 * stretch 1 solves initialization block 2 and returns its status. */
int initialize_14_battery_1(qel_t* qel);
void initialize_14_battery_2(qel_t* qel);
void initialize_14_battery_3(qel_t* qel);
void initialize_14_battery_4(qel_t* qel);
void initialize_14_battery_5(qel_t* qel);
void initialize_14_battery_6(qel_t* qel);
void initialize_14_battery_7(qel_t* qel);
void initialize_14_battery_8(qel_t* qel);

/* Limit monitor n (1 .. 15) at the initial instant. */
void initialize_14_limit_monitor(qel_t* qel, int n, qel_local_dynamic_function_memory_t* mark);

/* Motor k (1 .. 4): the group before its thermal block, which it solves
 * (block k + 2) and whose status it returns; motor 1's thermal masses up
 * to its converter's display temperature, then its machine's; the group
 * after the motor's temperature monitors. */
int initialize_14_motor_before_block(qel_t* qel, int k);
void initialize_14_motor_1_converter(qel_t* qel);
void initialize_14_motor_1_machine(qel_t* qel);
void initialize_14_motor_after_monitors(qel_t* qel, int k);

/* Summary, sensor and bus copies, and the front-left lower inner joints'
 * force at joint 1. */
void initialize_14_summaries(qel_t* qel, zolmar5::init1314::piece_14_frame* frame);

#endif
