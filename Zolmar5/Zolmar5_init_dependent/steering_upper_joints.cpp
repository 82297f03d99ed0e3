/* Steering and upper joints of the suspension linkages, second stage: the
 * kingpin, steering lever and steer link (under steerAndUpperJoints) get
 * their widths, unit axes, orthogonal directions, points in world
 * coordinates, the six entries of their symmetric matrices and second
 * copies, all from the first stage of the same linkage. The left linkages
 * run all 27 statement families; the right ones have no kingpin axis, lever
 * projection, steer-link axis, fromJoint2, steering-lever body or toFrameB
 * statements (18 families). The runs continue with neighbouring statements:
 * mount directions and the front steering's flag-dependent vectors. */
#include "dependent_geometry_forms.h"
#include "dependent_groups.h"

namespace zolmar5 {

namespace {

/* Inputs of one linkage's second stage; -1 where the right form has no
 * such statement. Beside each, the statement families that read it,
 * numbered in the order the stage runs them. */
struct second_stage_inputs {
    const char* linkage;
    int upper_arm_frame_n_length; /* family 1 */
    int rrod_ia;                  /* family 2: kingPin.motion.rRod_ia */
    int king_pin_rod;             /* families 3, 4: first copy of kingPin.rod.r */
    int king_pin_rod_second;      /* family 5 */
    int king_pin_p, king_pin_v, king_pin_T; /* family 6 */
    int king_pin_matrix;          /* family 7 */
    int motion2_n, lever;         /* family 8 */
    int revolute_axis;            /* family 9: steerLink.revolute_axis */
    int from_joint2;              /* family 10 */
    int matrix11;                 /* family 11 */
    int lever_body;               /* families 12, 13 */
    int lever_body_second;        /* family 14 */
    int lever_p, lever_v, lever_T; /* family 15 */
    int lever_matrix;             /* family 16 */
    int lever_frame_b, lever_frame_b_length; /* families 17, 18 */
    int lever_frame_n, lever_frame_n_length; /* families 19, 20 */
    int matrix21;                 /* family 21 */
    int rod;                      /* families 22, 23: first copy of steerLink.rod.r */
    int rod_length, rod_q;        /* family 24 */
    int rod_p, rod_half, rod_T;   /* family 25 */
    int rod_second;               /* family 26 */
    int matrix27;                 /* family 27 */
};

const second_stage_inputs kFrontLeftInputs = {
    kFrontLeft, 10606, 10610, 10614, 10627, 10630, 10633, 6849, 10636, 10645, 10096, 10648, 10651,
    10658, 10667, 10680, 10683, 10686, 6906, 10689, 10698, 10701, 10705, 10708, 10712, 10721,
    10724, 6942, 1212, 10725, 6956, 10737, 10740};
const second_stage_inputs kRearLeftInputs = {
    kRearLeft, 11620, 11624, 11628, 11641, 11644, 11647, 8154, 11650, 11659, 10105, 11662, 11665,
    11672, 11681, 11694, 11697, 11700, 8211, 11703, 11712, 11715, 11719, 11722, 11726, 11735,
    11738, 8247, 3328, 11739, 8261, 11751, 11754};
const second_stage_inputs kFrontRightInputs = {
    kFrontRight, 11002, -1, 11006, 11019, 11022, 11025, 7369, 11028, -1, -1, -1, -1,
    11037, -1, -1, 11046, 11049, 7414, 11052, -1, -1, 11061, 11064, 11068, 11077,
    11080, 7448, 2038, 11081, 7462, 11093, 11096};
const second_stage_inputs kRearRightInputs = {
    kRearRight, 12016, -1, 12020, 12033, 12036, 12039, 8674, 12042, -1, -1, -1, -1,
    12051, -1, -1, 12060, 12063, 8719, 12066, -1, -1, 12075, 12078, 12082, 12091,
    12094, 8753, 4154, 12095, 8767, 12107, 12110};

/* Runs families first .. last of the second stage, writing from `out` on;
 * returns the index after the last value written. */
int second_stage(piece_frame* f, const second_stage_inputs& in, int first, int last, int out) {
    zvec z(f->qel);
    qel_t* qel = f->qel;
    const model_name p(in.linkage, ".steerAndUpperJoints");
    const bool left = in.rrod_ia >= 0;
    for (int family = first; family <= last; ++family) {
        switch (family) {
            case 1:
                width(qel, z, out, in.upper_arm_frame_n_length, model_name(p, ".upperArm.toFrameN[1].length"));
                out += 1;
                break;
            case 2:
                if (!left) break;
                normalise_vector(qel, z, out, in.rrod_ia, model_name(p, ".kingPin.motion.rRod_ia"));
                out += 3;
                break;
            case 3:
                orthogonal(f, z, out, in.king_pin_rod);
                out += 3;
                break;
            case 4:
                z.copy(out, in.king_pin_rod, 3);
                out += 3;
                break;
            case 5:
                z.copy(out, in.king_pin_rod_second, 3);
                out += 3;
                break;
            case 6:
                world_point(z, out, in.king_pin_T, in.king_pin_v, in.king_pin_p);
                out += 3;
                break;
            case 7:
                matrix_entries(z, out, in.king_pin_matrix);
                out += 6;
                break;
            case 8:
                /* Projection of kingPin.lever on the kingpin's second axis. */
                if (!left) break;
                z[out] = (z[in.motion2_n] * z[in.lever] + z[in.lever + 1] * z[in.motion2_n + 1]) +
                         z[in.lever + 2] * z[in.motion2_n + 2];
                out += 1;
                break;
            case 9:
                if (!left) break;
                normalise_vector(qel, z, out, in.revolute_axis, model_name(p, ".steerLink.revolute_axis"));
                out += 3;
                break;
            case 10:
                if (!left) break;
                orthogonal(f, z, out, in.from_joint2);
                out += 3;
                break;
            case 11:
                z.copy(out, in.matrix11, 9);
                out += 9;
                break;
            case 12:
                if (!left) break;
                orthogonal(f, z, out, in.lever_body);
                out += 3;
                break;
            case 13:
                if (!left) break;
                z.copy(out, in.lever_body, 3);
                out += 3;
                break;
            case 14:
                if (!left) break;
                z.copy(out, in.lever_body_second, 3);
                out += 3;
                break;
            case 15:
                world_point(z, out, in.lever_T, in.lever_v, in.lever_p);
                out += 3;
                break;
            case 16:
                matrix_entries(z, out, in.lever_matrix);
                out += 6;
                break;
            case 17:
                if (!left) break;
                orthogonal(f, z, out, in.lever_frame_b);
                out += 3;
                break;
            case 18:
                if (!left) break;
                width(qel, z, out, in.lever_frame_b_length, model_name(p, ".steeringLever.toFrameB.length"));
                out += 1;
                break;
            case 19:
                orthogonal(f, z, out, in.lever_frame_n);
                out += 3;
                break;
            case 20:
                width(qel, z, out, in.lever_frame_n_length, model_name(p, ".steeringLever.toFrameN[1].length"));
                out += 1;
                break;
            case 21:
                z.copy(out, in.matrix21, 9);
                out += 9;
                break;
            case 22:
                orthogonal(f, z, out, in.rod);
                out += 3;
                break;
            case 23:
                z.copy(out, in.rod, 3);
                out += 3;
                break;
            case 24:
                z[out] = rod_product(z[in.rod_length], z[in.rod_q], 0.03);
                out += 1;
                break;
            case 25:
                world_point(z, out, in.rod_T, in.rod_half, in.rod_p);
                out += 3;
                break;
            case 26:
                z.copy(out, in.rod_second, 3);
                out += 3;
                break;
            case 27:
                z.copy(out, in.matrix27, 9);
                out += 9;
                break;
        }
    }
    return out;
}

/* Orthogonal directions of the first copies of the six body-mount
 * translations, 7 apart from `copies` on. */
void mount_directions(piece_frame* f, int t, int copies) {
    zvec z(f->qel);
    for (int k = 0; k < 6; ++k) orthogonal(f, z, t + 3 * k, copies + 7 * k);
}

}  // namespace

/* Front-left second stage, then the first copy of its
 * lowerSpringDamperMount.translation1.r. */
void front_left_steering_second_stage_12973(piece_frame* f) {
    second_stage(f, kFrontLeftInputs, 1, 27, 12973);
    zvec(f->qel).copy(13068, 10749, 3);
}

/* The front-right stage is cut by the end of piece 7 after family 7. */
void front_right_steering_second_stage_13254(piece_frame* f) {
    second_stage(f, kFrontRightInputs, 1, 7, 13254);
}

/* Front-right families 11 to 27, the directions of its mounts, then the
 * front steering's statements that follow in the same run. */
void front_right_steering_second_stage_13273(piece_frame* f) {
    second_stage(f, kFrontRightInputs, 8, 27, 13273);
    mount_directions(f, 13326, 11105);
    zvec z(f->qel);
    z.copy(13344, 11159, 9);
    z.copy(13353, 11168, 3);
    /* Steering-column vectors chosen by the flags 21774 and 21775, each
     * element deciding anew. */
    for (int i = 0; i < 3; ++i) {
        z[13356 + i] = (1 - z[21775]) * z[21774] == 1 ? z[2174 + i] - z[11171 + i] : (double)z[2171 + i];
    }
    z.copy(13359, 11174, 3);
    z.copy(13362, 11177, 3);
    for (int i = 0; i < 3; ++i) {
        z[13365 + i] = z[21775] * z[21774] == 1 ? z[11180 + i] + z[2171 + i] : (double)z[2174 + i];
    }
    z.copy(13368, 11183, 3);
    z.copy(13371, 11186, 3);
    orthogonal(f, z, 13374, 11189); /* steeringWheel.torqueSensor.rotationalMountA */
    z.copy(13377, 11189, 3);
}

/* Rear-left second stage, then the first copy of its
 * lowerSpringDamperMount.translation1.r. */
void rear_left_steering_second_stage_13781(piece_frame* f) {
    second_stage(f, kRearLeftInputs, 1, 27, 13781);
    zvec(f->qel).copy(13876, 11763, 3);
}

/* Rear-right second stage, the directions of its mounts and of the rear
 * stabilizer's first link copy. */
void rear_right_steering_second_stage_14061(piece_frame* f) {
    second_stage(f, kRearRightInputs, 1, 27, 14061);
    mount_directions(f, 14133, 12119);
    orthogonal(f, zvec(f->qel), 14151, 12161);
}

}  // namespace zolmar5
