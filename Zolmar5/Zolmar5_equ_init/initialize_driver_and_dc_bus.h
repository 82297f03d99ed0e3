/* The frame of initialization piece 11 and its sections, in the order the
 * piece runs them.
 *
 * The piece owns one array descriptor, with its own storage and dimension
 * record, for every array argument and result of its compiled-function
 * calls: 50 vectors of 3, 13 vectors of 2 and 7 3x3 matrices, five of the
 * matrices and five of the vectors reached only through the five
 * orientation records of the angle calls. All are reset and zero-filled
 * on entry, before the first statement; a call binds the next unused
 * descriptors of its kinds right before it is made, so no descriptor or
 * storage serves two calls and nothing comes from the heap or the pool.
 *
 * Everything here is plain data: an error-level assertion leaves the piece
 * by a jump to the evaluation's try point, which finds nothing to destroy. */
#ifndef ZOLMAR5_INITIALIZE_DRIVER_AND_DC_BUS_H
#define ZOLMAR5_INITIALIZE_DRIVER_AND_DC_BUS_H

#include "Zolmar5_funcs.h"
#include "Zolmar5_zvec.h"

namespace zolmar5 {
namespace init_11_12 {

enum {
    kVectors3 = 50,
    kVectors2 = 13,
    kMatrices = 7,
    kOrientations = 5,
    kMessageSize = 200 /* the longest limiter message and its zero */
};

struct vector3_descriptor {
    qel_array_t a;
    int size[1];
    double data[3];
};

struct vector2_descriptor {
    qel_array_t a;
    int size[1];
    double data[2];
};

struct matrix_descriptor {
    qel_array_t a;
    int size[2];
    double data[9];
};

struct piece11_frame {
    qel_t* qel;
    zvec z;
    int status;
    qel_local_dynamic_function_memory_t mark;
    vector3_descriptor vectors3[kVectors3];
    vector2_descriptor vectors2[kVectors2];
    matrix_descriptor matrices[kMatrices];
    Modelica_Mechanics_MultiBody_Frames_Orientation orientations[kOrientations];
    int vectors3_bound, vectors2_bound, matrices_bound, orientations_bound;
    char message[kMessageSize];

    explicit piece11_frame(qel_t* q);
};

/* The next unused descriptor of its kind, bound to its storage; an input
 * is filled by the caller. */
qel_array_t* next_vector3(piece11_frame& f);
qel_array_t* next_vector2(piece11_frame& f);
qel_array_t* next_matrix(piece11_frame& f);
/* The next orientation record, its references bound to the next unused
 * matrix and vector of 3. */
Modelica_Mechanics_MultiBody_Frames_Orientation* next_orientation(piece11_frame& f);

/* Driver perception and look-ahead heading. */
void driver_perception(piece11_frame& f);
/* The PI controller's output at rest and its dead zone. */
void controller_output_at_rest(piece11_frame& f);
/* Accelerator command and its limiter (with the brake command's input). */
void accelerator_limiter(piece11_frame& f);
/* Integrator state from its start value, the controller's first input. */
void tracker_integrator_start(piece11_frame& f);
/* Brake command and its limiter. */
void brake_limiter(piece11_frame& f);
/* desiredVelocity: period count and start, time switches, output. */
void desired_velocity(piece11_frame& f);
/* The dashboard's velocity filter at rest. */
void dashboard_filter_at_rest(piece11_frame& f);
/* Speed error, integrator input, speed filter and the blocks between the
 * controller and the reference filter, solved backwards. */
void tracker_feed_path(piece11_frame& f);
/* desiredVelocityPreview. */
void desired_velocity_preview(piece11_frame& f);
/* The reference filter lpFilter, solved backwards. */
void tracker_reference_filter(piece11_frame& f);
/* Road preview of the driver. */
void road_preview(piece11_frame& f);
/* Period-boundary detection of both sources and the speed copies. */
void trapezoid_period_counters(piece11_frame& f);
/* Speed error, the motors' DC currents, the battery current; returns the
 * status of the solve of initialization block 1. */
int motor_currents_and_block(piece11_frame& f);
/* Inputs of the three integrating states, road point, path point. */
void integrator_inputs(piece11_frame& f);
/* Rotation angles of the four wheel frames relative to the chassis. */
void wheel_frame_angles(piece11_frame& f);
/* The chassis state sensor. */
void chassis_state_sensor(piece11_frame& f);
/* Frames of the nine chassis mass elements. */
void chassis_mass_elements(piece11_frame& f);
/* Front-left lower arm: inner joint points and its three bars. */
void front_left_lower_arm(piece11_frame& f);

}  // namespace init_11_12
}  // namespace zolmar5

#endif
