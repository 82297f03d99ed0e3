/* Initialization piece 11: the driver's perception and road preview, the
 * desired-velocity sources, the longitudinal tracker's start conditions
 * (zero controller output, integrator and speed filter from their start
 * values, the blocks between solved backwards), the dashboard filter at
 * rest, the motors' DC currents and the battery current with the solve of
 * initialization block 1, and the chassis quantities that follow it.
 *
 * The piece returns the status of block 1's solve and runs on whatever
 * that solve left; a failed check leaves it through the try point. */
#include <string.h>

#include "Zolmar5_sequence_functions.h"
#include "initialize_driver_and_dc_bus.h"
#include "qel_try.h"

namespace zolmar5 {
namespace init_11_12 {

piece11_frame::piece11_frame(qel_t* q)
    : qel(q), z(q), status(0), mark(), vectors3_bound(0), vectors2_bound(0), matrices_bound(0),
      orientations_bound(0) {
    memset(vectors3, 0, sizeof vectors3);
    memset(vectors2, 0, sizeof vectors2);
    memset(matrices, 0, sizeof matrices);
    memset(orientations, 0, sizeof orientations);
    for (vector3_descriptor& d : vectors3) {
        d.a.num_dims = 1;
        d.a.num_elems = 3;
    }
    for (vector2_descriptor& d : vectors2) {
        d.a.num_dims = 1;
        d.a.num_elems = 2;
    }
    for (matrix_descriptor& d : matrices) {
        d.a.num_dims = 2;
        d.a.num_elems = 9;
    }
    message[0] = '\0';
}

namespace {

void out_of_descriptors(piece11_frame& f) {
    qel_internal_error(f.qel, "initialization piece 11 ran out of array descriptors");
}

}  // namespace

qel_array_t* next_vector3(piece11_frame& f) {
    if (f.vectors3_bound >= kVectors3) out_of_descriptors(f);
    vector3_descriptor& d = f.vectors3[f.vectors3_bound++];
    d.size[0] = 3;
    d.a.size = d.size;
    d.a.var = d.data;
    return &d.a;
}

qel_array_t* next_vector2(piece11_frame& f) {
    if (f.vectors2_bound >= kVectors2) out_of_descriptors(f);
    vector2_descriptor& d = f.vectors2[f.vectors2_bound++];
    d.size[0] = 2;
    d.a.size = d.size;
    d.a.var = d.data;
    return &d.a;
}

qel_array_t* next_matrix(piece11_frame& f) {
    if (f.matrices_bound >= kMatrices) out_of_descriptors(f);
    matrix_descriptor& d = f.matrices[f.matrices_bound++];
    d.size[0] = 3;
    d.size[1] = 3;
    d.a.size = d.size;
    d.a.var = d.data;
    return &d.a;
}

Modelica_Mechanics_MultiBody_Frames_Orientation* next_orientation(piece11_frame& f) {
    if (f.orientations_bound >= kOrientations) out_of_descriptors(f);
    Modelica_Mechanics_MultiBody_Frames_Orientation& r = f.orientations[f.orientations_bound++];
    r.T = next_matrix(f);
    r.w = next_vector3(f);
    return &r;
}

}  // namespace init_11_12
}  // namespace zolmar5

using namespace zolmar5::init_11_12;

int model_ode_initialize_11(qel_t* qel) {
    piece11_frame f(qel);
    driver_perception(f);
    controller_output_at_rest(f);
    accelerator_limiter(f);
    tracker_integrator_start(f);
    brake_limiter(f);
    desired_velocity(f);
    dashboard_filter_at_rest(f);
    tracker_feed_path(f);
    desired_velocity_preview(f);
    tracker_reference_filter(f);
    road_preview(f);
    trapezoid_period_counters(f);
    f.status |= motor_currents_and_block(f);
    integrator_inputs(f);
    wheel_frame_angles(f);
    chassis_state_sensor(f);
    chassis_mass_elements(f);
    front_left_lower_arm(f);
    qel_dynamic_function_free(&f.mark);
    return f.status;
}
