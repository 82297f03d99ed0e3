/* Derivative pieces 15 and 16: the motion summaries of the chassis.
 *
 * Piece 15: the rear suspension summary. The two rear dampers' extension
 * and dissipated power; the rear hub bearing frames' positions relative to
 * the rear mount in body axes (against the nominal -2.7 along and +-0.75
 * across); each hub bearing frame's orientation relative to the body as
 * the angles of the axis sequence 3, 1, 2; the slip angle at the point 2.7
 * behind the rear mount (vehicle.chassis.rearSuspension.slipAngle).
 *
 * Piece 16: the chassis at its summary point (vehicle.chassis.motion.
 * toSummary): its position, velocity and acceleration in world and body
 * axes, the time derivative of the body-axis velocity, the sideslip angle,
 * the course-angle rate and the accelerations in units of gravity.
 *
 * The body's axes in world axes (driverCommands.perceptsOut.e0_x, e0_y,
 * e0_z) are the rows of its orientation matrix. */
#include "derivatives_summaries.h"
#include "derivatives_summary_forms.h"

using namespace zolmar5;
using namespace zolmar5::deriv;

namespace {

constexpr int kBodyAxes = 22238;              /* rows ex, ey, ez */
constexpr int kBodyRate = 22743;              /* w_a, body axes */
constexpr int kBodyAcceleration = 22746;      /* z_a, body axes */
constexpr int kRearMount = 31842;             /* world position */

/* Component i of the body axes' column i: e_x[i], e_y[i], e_z[i]. */
inline double axis(const zvec& z, int row, int i) { return z[kBodyAxes + 3 * row + i]; }

/* One rear hub bearing frame's angles relative to the body. The frame
 * whose axes are the bearing frame's third, first and second axes is
 * resolved against the body, with its angular velocity relative to the
 * body; the angle computation reads the orientation only. */
struct hub_angles {
    int rate_copy;      /* the bearing frame's rates in the row order 3, 1, 2 */
    int rows[3];        /* its rows 3, 1, 2 */
    int rates[3];       /* their angular velocity components */
    int body_rate_copy; /* a copy of the body's angular velocity */
    int world_body_rate;
    int guess;
};
constexpr hub_angles kLeftHub = {28903, {32329, 32323, 32326}, {32334, 32332, 32333}, 28906, 36387, 4505};
constexpr hub_angles kRightHub = {28910, {32341, 32335, 32338}, {32346, 32344, 32345}, 28913, 36390, 4506};

void hub_frame_angles(qel_t* qel, const zvec& z, const hub_angles& h, rotation_angles_call& call,
                      const int (&results)[3]) {
    for (int k = 0; k < 3; ++k) z[h.rate_copy + k] = z[h.rates[k]];
    for (int k = 0; k < 3; ++k) z[h.body_rate_copy + k] = z[kBodyRate + k];
    const int w = h.body_rate_copy, W = h.world_body_rate;
    for (int i = 0; i < 3; ++i) {
        z[W + i] = (axis(z, 0, i) * z[w] + axis(z, 1, i) * z[w + 1]) + axis(z, 2, i) * z[w + 2];
    }
    Modelica_Mechanics_MultiBody_Frames_Orientation* R = call.relative.shape();
    for (int i = 0; i < 3; ++i) {
        const int row = h.rows[i];
        for (int k = 0; k < 3; ++k) {
            call.relative.T.var[3 * i + k] =
                (z[row] * axis(z, k, 0) + z[row + 1] * axis(z, k, 1)) + z[row + 2] * axis(z, k, 2);
        }
    }
    for (int i = 0; i < 3; ++i) {
        const int row = h.rows[i];
        call.relative.w.var[i] =
            z[h.rate_copy + i] - ((z[row] * z[W] + z[row + 1] * z[W + 1]) + z[row + 2] * z[W + 2]);
    }
    qel_array_t* sequence = call.sequence.shape(3);
    call.sequence.var[0] = 3.0;
    call.sequence.var[1] = 1.0;
    call.sequence.var[2] = 2.0;
    qel_array_t* angles = call.angles.shape(3);
    func_Modelica_Mechanics_MultiBody_Frames_axesRotationsAngles_def69(qel, R, sequence, z[h.guess], angles);
    for (int k = 0; k < 3; ++k) z[results[k]] = call.angles.var[k];
}

/* A rear hub's position relative to the rear mount, resolved in body
 * axes. */
void hub_position(const zvec& z, int hub, int difference, int x, int y, int zz) {
    for (int m = 0; m < 3; ++m) z[difference + m] = z[hub + m] - z[kRearMount + m];
    z[x] = dot3(z, kBodyAxes, difference);
    z[y] = dot3(z, kBodyAxes + 3, difference);
    z[zz] = dot3(z, kBodyAxes + 6, difference);
}

}  // namespace

void derivatives_15_rear_suspension_summary(qel_t* qel, piece_15_calls* calls) {
    const zvec z(qel);

    /* Dampers: extension against the offset, dissipated power */
    z[28869] = z[28871] - z[10159];
    z[28874] = z[28876] - z[10165];
    z[28872] = -z[28870] * z[28868];
    z[28877] = -z[28875] * z[28873];

    /* Hub positions against the nominal -2.7 along and +-0.75 across */
    hub_position(z, 22407, 36393, 28879, 28881, 28883);
    hub_position(z, 22410, 36396, 28880, 28882, 28884);
    z[28885] = 2.7 + z[28879];
    z[28886] = 2.7 + z[28880];
    z[28887] = z[28881] - 0.75;
    z[28888] = 0.75 + z[28882];

    /* Hub bearing frames' angles; the left side reports its first two
     * angles negated */
    hub_frame_angles(qel, z, kLeftHub, calls->left_hub, {37831, 37832, 28902});
    z[28889] = -z[37832];
    hub_frame_angles(qel, z, kRightHub, calls->right_hub, {28892, 28890, 28909});
    z[28891] = -z[37831];

    /* Rear slip angle at the point 2.7 behind the rear mount, with the
     * longitudinal speed floored */
    z[37528] = -2.7 * z[kBodyRate + 2];
    z[37529] = 2.7 * z[kBodyRate + 1];
    const int mount_velocity[3] = {33434, 33487, 33507};
    for (int i = 0; i < 3; ++i) {
        z[28922 + i] = (z[mount_velocity[i]] + z[37528] * axis(z, 1, i)) + z[37529] * axis(z, 2, i);
    }
    z[28929] = dot3(z, kBodyAxes + 3, 28922);
    z[28932] = z[28929] * z[8944];
    z[28928] = dot3(z, kBodyAxes, 28922);
    z[28931] = qel_max(z[8943], qel_abs(z[28928]));
    z[28893] = qel_atan2_equation(
        qel, z[28932], z[28931],
        "atan2(vehicle.chassis.rearSuspension.slipAngle.slipAngle.vy, vehicle.chassis.rearSuspension.slipAngle.slipAngle.vx)");

    z[28894] = z[28891] + z[28892];
    z[28895] = z[28881] - z[28882];

    /* Copies for the summary record */
    z[28916] = z[32334];
    z[28917] = z[32332];
    z[28918] = z[32333];
    z[28919] = z[32346];
    z[28920] = z[32344];
    z[28921] = z[32345];
    for (int k = 0; k < 3; ++k) z[28925 + k] = z[kBodyRate + k];
    z[28930] = dot3(z, kBodyAxes + 6, 28922);

    /* World position of the slip point */
    for (int i = 0; i < 3; ++i) z[28933 + i] = -2.7 * axis(z, 0, i) + z[kRearMount + i];
}

void derivatives_16_chassis_summary(qel_t* qel) {
    const zvec z(qel);
    const int w = kBodyRate, a = kBodyAcceleration;
    const int r = 14532;                 /* summary point offset, body axes */
    const int c = 35930, r_rate = 35933; /* w x r and the (zero) rate of r */
    const int vS = 32626, k = 37602, aS = 34247;

    /* Accelerations of the body origin and of its Cardan angles */
    for (int i = 0; i < 3; ++i) z[31784 + i] = z[21956 + i];
    for (int i = 0; i < 3; ++i) z[31787 + i] = z[21962 + i];

    /* Velocity of the summary point in world axes, each component copied
     * at once */
    z[c] = z[w + 1] * z[r + 2] - z[w + 2] * z[r + 1];
    z[c + 1] = z[w + 2] * z[r] - z[w] * z[r + 2];
    z[c + 2] = z[w] * z[r + 1] - z[w + 1] * z[r];
    for (int i = 0; i < 3; ++i) {
        z[vS + i] = ((z[32361 + i] + z[c] * axis(z, 0, i)) + z[c + 1] * axis(z, 1, i)) + z[c + 2] * axis(z, 2, i);
        z[31793 + i] = z[vS + i];
    }

    /* Acceleration of the summary point: w x c + a x r + w x (rate of r) */
    for (int i = 0; i < 3; ++i) z[r_rate + i] = 0.0;
    for (int i = 0; i < 3; ++i) {
        const int p = (i + 1) % 3, q = (i + 2) % 3;
        z[k + i] = ((z[w + p] * z[c + q] - z[w + q] * z[c + p]) + (z[a + p] * z[r + q] - z[a + q] * z[r + p])) +
                   (z[w + p] * z[r_rate + q] - z[w + q] * z[r_rate + p]);
    }
    for (int i = 0; i < 3; ++i) {
        z[aS + i] = ((z[32629 + i] + z[k] * axis(z, 0, i)) + z[k + 1] * axis(z, 1, i)) + z[k + 2] * axis(z, 2, i);
    }

    /* Body-axis components and the time derivative of the body-axis
     * velocity (vehicle.chassis.motion.dv_summary2) */
    const int vx = 31829, vy = 31830, vz = 31831, ax = 31834, ay = 31836, az = 31838;
    z[ax] = dot3(z, kBodyAxes, aS);
    z[vz] = dot3(z, kBodyAxes + 6, vS);
    z[vy] = dot3(z, kBodyAxes + 3, vS);
    z[31796] = (z[ax] + z[w + 2] * z[vy]) - z[w + 1] * z[vz];
    z[ay] = dot3(z, kBodyAxes + 3, aS);
    z[vx] = dot3(z, kBodyAxes, vS);
    z[31797] = (z[ay] + z[w] * z[vz]) - z[w + 2] * z[vx];
    z[az] = dot3(z, kBodyAxes + 6, aS);
    z[31798] = (z[az] + z[w + 1] * z[vx]) - z[w] * z[vy];

    /* World position of the summary point */
    for (int i = 0; i < 3; ++i) {
        z[31826 + i] = (z[r + 2] * axis(z, 2, i) + axis(z, 1, i) * z[r + 1]) + (z[22165 + i] + z[r] * axis(z, 0, i));
    }

    /* Sideslip angle with the longitudinal speed floored; course-angle
     * rate where the speed is not zero */
    z[31832] = qel_atan2_equation(qel, z[vy], qel_max(0.25, z[vx]),
                                  "atan2(vehicle.chassis.summary_v_y, max(0.25, vehicle.chassis.summary_v_x))");
    if (z[vx] * z[vx] + z[vy] * z[vy] > 0.0) {
        z[31833] = qel_divide_equation(
            qel, z[vx] * z[31797] - z[31796] * z[vy], z[vx] * z[vx] + z[vy] * z[vy],
            "(vehicle.chassis.motion.dv_summary2[2] * vehicle.chassis.summary_v_x - vehicle.chassis.summary_v_y * "
            "vehicle.chassis.motion.dv_summary2[1]) / (vehicle.chassis.summary_v_x ^ 2 + vehicle.chassis.summary_v_y ^ 2)");
    } else {
        z[31833] = 0.0;
    }

    /* Longitudinal and lateral acceleration in units of standard gravity */
    z[31835] = z[ax] / 9.80665;
    z[31837] = z[ay] / 9.80665;
}
