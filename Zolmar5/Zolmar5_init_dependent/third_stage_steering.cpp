/* Third stage of the kingpin, steering lever and steer link of a linkage,
 * with the neighbouring statements evaluated at the same point: the
 * kingpin axis crossed with a constant attachment offset, copies of
 * second-stage directions and points, the kingpin's and steering lever's
 * inertia entries resolved with their orientation rows, the steer link's
 * rod inertia, the lower-arm mount directions, and on the front right the
 * front steering's frames. */
#include "dependent_geometry_forms.h"
#include "dependent_groups.h"

namespace zolmar5 {

namespace {

/* Rod inertia of the steer link from its rod product m and rod length d:
 * (0.0018 m) / 12, then twice ((d d + 0.0009) m) / 12. */
void rod_inertia(const zvec& z, int t, int m, int d) {
    z[t] = (0.0018 * z[m]) / 12;
    z[t + 1] = ((z[d] * z[d] + 0.0009) * z[m]) / 12;
    z[t + 2] = ((z[d] * z[d] + 0.0009) * z[m]) / 12;
}

/* The left linkages' statements from the copy of the kingpin axis e on;
 * `s` is the second stage's first index, `rod_length` the first stage's
 * steer-link rod length and R_kp, R_sl the normalised orientation rows of
 * the kingpin and steering lever. */
void left_tail(piece_frame* f, int t, int s, int rod_length, int R_kp, int R_sl) {
    zvec z(f->qel);
    z.copy(t, s + 1, 3);           /* e */
    z.copy(t + 3, s + 4, 3);       /* kingPin.rod direction */
    z.copy(t + 6, s + 13, 3);      /* kingpin point */
    symmetric_times_matrix(z, t + 9, s + 16, R_kp);
    z.copy(t + 18, s + 26, 3);     /* kingPin.fromJoint2 direction */
    z.copy(t + 21, s + 38, 3);     /* steeringLever.body direction */
    z.copy(t + 24, s + 47, 3);     /* steering-lever point */
    symmetric_times_matrix(z, t + 27, s + 50, R_sl);
    z.copy(t + 36, s + 56, 3);     /* steeringLever.toFrameB direction */
    z.copy(t + 39, s + 60, 3);     /* steeringLever.toFrameN[1] direction */
    z.copy(t + 42, s + 73, 3);     /* steerLink.rod direction */
    rod_inertia(z, t + 45, s + 79, rod_length);
    z.copy(t + 48, s + 80, 3);     /* steer-link point */
    orthogonal(f, z, t + 51, s + 95);  /* lowerSpringDamperMount.translation1 copy */
    orthogonal(f, z, t + 54, s + 102); /* stabilizerMount.translation3 first copy */
    /* The six body-mount directions, then the next right-hand linkage's
     * lowerArm.link1.r. */
    z.copy(t + 57, s + 109, 21);
}

}  // namespace

/* Front-left: c x e and e x c for the constant c = (-0.0285..., 0.00958,
 * -0.0008...), and (0, 0, 1) x e, with e the unit kingPin.motion.rRod_ia. */
void front_left_third_stage_15000(piece_frame* f) {
    zvec z(f->qel);
    const int e = 12974;
    z[15000] = 0.0008000000000000022 * z[e + 1] + z[e + 2] * 0.00958;
    z[15001] = 0.028500000000000015 * z[e + 2] + z[e] * -0.0008000000000000022;
    z[15002] = -0.028500000000000015 * z[e + 1] - 0.00958 * z[e];
    z[15003] = -0.0008000000000000022 * z[e + 1] - 0.00958 * z[e + 2];
    z[15004] = 0.0008000000000000022 * z[e] + z[e + 2] * -0.028500000000000015;
    z[15005] = 0.028500000000000015 * z[e + 1] + z[e] * 0.00958;
    z[15006] = -z[e + 1];
    z[15007] = z[e];
    z[15008] = 0.0;
    left_tail(f, 15009, 12973, 10724, 6858, 6915);
}

/* Rear-left: the constant block with c = (0, 0, 0.0166...) and
 * (0, 0, 1) x e, then the front-left statements one index earlier. */
void rear_left_third_stage_15773(piece_frame* f) {
    zvec z(f->qel);
    const int e = 13782;
    z[15773] = 0.016600000000000004 * z[e + 2];
    z[15774] = -0.016600000000000004 * z[e + 1];
    z[15775] = 0.0;
    z[15776] = -0.016600000000000004 * z[e + 2];
    z[15777] = 0.016600000000000004 * z[e + 1];
    z[15778] = -z[e + 1];
    z[15779] = z[e];
    z[15780] = 0.0;
    left_tail(f, 15781, 13781, 11738, 8163, 8220);
}

/* Front-right: no kingpin axis; after the steer link's rod inertia come the
 * mount directions and the front steering's vectors and frames. */
void front_right_third_stage_15309(piece_frame* f) {
    zvec z(f->qel);
    z.copy(15309, 13255, 3);
    z.copy(15312, 13264, 3);
    symmetric_times_matrix(z, 15315, 13267, 7378);
    z.copy(15324, 13282, 3);
    symmetric_times_matrix(z, 15327, 13285, 7423);
    z.copy(15336, 13291, 3);
    z.copy(15339, 13304, 3);
    rod_inertia(z, 15342, 13310, 11080);
    z.copy(15345, 13311, 3);
    z.copy(15348, 13326, 18);
    z.copy(15366, 13356, 3);
    frame_nxy_at(f, z, 15369, 13359, 13362);
    z.copy(15378, 13365, 3);
    frame_nxy_at(f, z, 15381, 13368, 13371);
    z.copy(15390, 13374, 3);
}

}  // namespace zolmar5
