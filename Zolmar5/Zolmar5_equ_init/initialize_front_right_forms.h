/* What initialization pieces 2 and 3 share: the front-right corner's
 * frames, the array records of the two pieces, and the statement forms of
 * its position and velocity kinematics.
 *
 * The road search, the compression-profile grid and the first cell mean
 * of the front-right wheel are the simulation's statements in the
 * simulation's order, so the pieces run the simulation's forms for them
 * (derivatives_front_wheel_contact_forms.h with kWheel2ContactFrame and
 * kWheel2Grid). Everything else is written here in the initialization's
 * own order; where a sum's grouping is the simulation's, the form is the
 * simulation's (kinematics_forms.h). */
#ifndef ZOLMAR5_INITIALIZE_FRONT_RIGHT_FORMS_H
#define ZOLMAR5_INITIALIZE_FRONT_RIGHT_FORMS_H

#include "Zolmar5_equ/derivatives_front_wheel_contact_forms.h"
#include "Zolmar5_equ/derivatives_front_wheel_instances.h"
#include "Zolmar5_equ/kinematics_forms.h"
#include "Zolmar5_equ/linkage_instances.h"

namespace zolmar5 {
namespace init23 {

using d67::array_record;
using d67::cell_layer_record;
using d67::cells_record;
using d67::empty_record;
using d67::grid_record;
using d67::layer_record;
using d67::matrix33_record;
using d67::vector3_record;

/* The chassis: orientation rows e0_x, e0_y, e0_z and angular velocity in
 * its own axes. */
constexpr int kChassis = 22238;
constexpr int kChassisRate = 22743;

/* Message-text prefixes. */
#define I23_FRL "vehicle.chassis.frontSuspension.rightLinkage."
#define I23_SUJ I23_FRL "steerAndUpperJoints."
#define I23_W2 "vehicle.chassis.wheel_2."
#define I23_F2 I23_W2 "forces."
#define I23_P2 I23_W2 "forces.patchForces."

/* ---- Array records of the two pieces, in declaration order ---- */

struct piece2_records {
    vector3_record upper_axis, upper_a, upper_b;       /* upper inner joints' branch */
    vector3_record king_pin_axis, king_pin_a, king_pin_b; /* king pin motion2's branch */
    d67::road_contact_records road;
    cells_record centres_out;
    grid_record centres_in;
    cell_layer_record areas_out;
    grid_record areas_in;
    layer_record floored_out, floored_in, floored_zeros;
    cell_layer_record compressions_out;
    layer_record compressions_in;
    vector3_record point_out;
    cells_record point_values;
    cell_layer_record point_weights;
    vector3_record point_default;

    void prepare() {
        upper_axis.prepare(1, 3);
        upper_a.prepare(1, 3);
        upper_b.prepare(1, 3);
        king_pin_axis.prepare(1, 3);
        king_pin_a.prepare(1, 3);
        king_pin_b.prepare(1, 3);
        road.prepare();
        centres_out.prepare(3, 24);
        centres_in.prepare(3, 45);
        areas_out.prepare(3, 8);
        areas_in.prepare(3, 45);
        floored_out.prepare(3, 15);
        floored_in.prepare(3, 15);
        floored_zeros.prepare(3, 15);
        compressions_out.prepare(3, 8);
        compressions_in.prepare(3, 15);
        point_out.prepare(1, 3);
        point_values.prepare(3, 24);
        point_weights.prepare(3, 8);
        point_default.prepare(1, 3);
    }
};

struct piece3_records {
    cells_record normals_out;
    grid_record normals_in;
    vector3_record normal_out;
    cells_record normal_values;
    cell_layer_record normal_weights;
    vector3_record normal_default;
    matrix33_record frame_out;
    vector3_record frame_x, frame_y;
    /* The ground's friction patches: none, so five empty arrays, each
     * with one slot of storage that is never read. */
    empty_record mu, x_min, x_max, y_min, y_max;

    void prepare() {
        normals_out.prepare(3, 24);
        normals_in.prepare(3, 45);
        normal_out.prepare(1, 3);
        normal_values.prepare(3, 24);
        normal_weights.prepare(3, 8);
        normal_default.prepare(1, 3);
        frame_out.prepare(2, 9);
        frame_x.prepare(1, 3);
        frame_y.prepare(1, 3);
        mu.prepare(1, 0);
        x_min.prepare(1, 0);
        x_max.prepare(1, 0);
        y_min.prepare(1, 0);
        y_max.prepare(1, 0);
    }
};

/* ---- Statement forms ---- */

/* Component k (1-based) of m^T r, r at z[r ..]: the offset r, given in
 * the frame of orientation m, in world axes; the chain step's grouping
 * without the point it is added to. */
inline double column_times(const zvec& z, int m, int k, int r) {
    return (z[r + 2] * z[at(m, 3, k)] + z[at(m, 2, k)] * z[r + 1]) + z[r] * z[at(m, 1, k)];
}

/* x3 y3 + (x1 y1 + x2 y2) of the triples at x and y. */
inline double dot3(const zvec& z, int x, int y) {
    return z[x + 2] * z[y + 2] + (z[x] * z[y] + z[x + 1] * z[y + 1]);
}

/* Angular velocity of a frame turned by R (rows) against a parent with
 * angular velocity p and turning relative to it with wr: component k. */
inline double frame_rate(const zvec& z, int R, int p, int wr, int k) {
    return (z[p + 2] * z[at(R, k, 3)] + z[wr + k - 1]) +
           (z[at(R, k, 1)] * z[p] + z[p + 1] * z[at(R, k, 2)]);
}
/* The same for frames fixed to each other. */
inline double fixed_frame_rate(const zvec& z, int R, int p, int k) {
    return z[p + 2] * z[at(R, k, 3)] + (z[at(R, k, 1)] * z[p] + z[p + 1] * z[at(R, k, 2)]);
}

/* Rate of a vector seen from a turning frame F (rows at F) with angular
 * velocity W: y' = F x' + y x W, component k (1-based), y stored at y. */
inline double turning_rate(const zvec& z, int F, int W, int y, int x_rate, int k) {
    const int k1 = k % 3, k2 = (k + 1) % 3; /* 0-based k+1 and k+2 */
    return (z[y + k1] * z[W + k2] + z[y + k2] * (-z[W + k1])) +
           ((z[at(F, k, 1)] * z[x_rate] + z[x_rate + 1] * z[at(F, k, 2)]) +
            z[x_rate + 2] * z[at(F, k, 3)]);
}

/* A force denominator kept at least 1e-10 away from zero with its sign;
 * zero and NaN take the negative side. No event. */
inline double signed_clamp(double aux) {
    return aux > 0.0 ? qel_max(aux, 1e-10) : qel_min(aux, -1e-10);
}

/* The tyre's deflection and rate limiter: unchanged within +-band,
 * continued beyond with the given slope. */
inline double soft_limit(double x, double band, double slope) {
    return qel_min(qel_max(-band, x), band) * (1.0 - slope) + slope * x;
}

/* Cubic steps and sign; no event, a NaN argument takes the polynomial. */
inline double step_up(double x) {
    if (x < 0.0) return 0.0;
    if (x > 1.0) return 1.0;
    return (x * x) * (3.0 - (x + x));
}
inline double step_down(double x) {
    if (x < 0.0) return 1.0;
    if (x > 1.0) return 0.0;
    return 1.0 - (x * x) * (3.0 - (x + x));
}
inline double cubic_sign(double x) {
    if (x < -1.0) return -1.0;
    if (x > 1.0) return 1.0;
    return (((1.0 + x) * (x + 1.0)) * (2.0 - x)) / 2.0 - 1.0;
}

/* ---- Sections, in the order the pieces run them ---- */

/* Piece 2 */
void front_right_joints(qel_t* qel, const zvec& z, piece2_records& r);
void front_right_carrier(const zvec& z);
void front_right_contact_and_grid(qel_t* qel, const zvec& z, piece2_records& r);
void front_right_patch_first_half(qel_t* qel, const zvec& z, piece2_records& r);

/* Piece 3 */
void front_right_patch_second_half(qel_t* qel, const zvec& z, piece3_records& r);
void front_right_upper_joint_rates(const zvec& z);
void front_right_linkage_rates(qel_t* qel, const zvec& z);
void front_right_tyre_forces(qel_t* qel, const zvec& z, piece3_records& r);
void front_right_velocity_terms_a(const zvec& z);
void front_right_basis_and_shaft_rates(qel_t* qel, const zvec& z);
void front_right_hub_rotation_start(qel_t* qel, const zvec& z);
void supply_and_motor2(qel_t* qel, const zvec& z);
void front_right_hub_rotation_rest(const zvec& z);
void front_right_tyre_moments(qel_t* qel, const zvec& z);
void front_right_steer_link(qel_t* qel, const zvec& z);
void front_right_damper(qel_t* qel, const zvec& z);

}  // namespace init23
}  // namespace zolmar5

#endif
