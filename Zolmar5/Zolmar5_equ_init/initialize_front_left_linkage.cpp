/* Initialization piece 0: the front-left suspension linkage.
 *
 * The lower arm turns about the lower inner joint by its start angle (frame
 * S); the upper arm's angle (frame U) closes the loop to the lower end of
 * the king pin. The king pin's rod frame and the fixed coefficients W give
 * the king-pin frame KP; the second king-pin joint closes the loop to the
 * steer link's inner joint on the rack and carries the upright (frame P),
 * its fixed toe-camber rotation (M), the wheel carrier (N) and the hub
 * (K, row 1 the wheel's spin axis eC_y). The steering's angle offset and
 * both branch choices are decided here once and kept as parameters. */
#include "initialize_front_left_forms.h"

#define LINKAGE "vehicle.chassis.frontSuspension.leftLinkage."
#define UPPER_JOINTS LINKAGE "steerAndUpperJoints.upperInnerJoints.motion."
#define KING_PIN LINKAGE "steerAndUpperJoints.kingPin.motion."
#define KING_PIN2 LINKAGE "steerAndUpperJoints.kingPin.motion2."

namespace zolmar5 {
namespace init01 {

namespace {

/* Frames and points of the linkage. */
enum {
    kLowerRotation = 22794, kS = 23957,      /* lower inner joint, lower arm frame */
    kUpperRotation = 23184, kU = 23161,      /* upper inner joint, upper arm frame */
    kKingPinRotation = 23490, kP = 23945,    /* second king-pin joint, upright frame */
    kKP = 23528,                             /* king-pin frame */
    kM = 23098, kN = 32299,                  /* toe-camber and carrier frames */
    kHubRow1 = 29044, kHubRow2 = 29032, kHubRow3 = 29029,
    kLowerEnd = 23540,                       /* lower end of the king pin */
    kRod = 23404, kRodA = 23407, kE2 = 23425, kE3 = 23428,
    kM1 = 23437, kM2 = 23440, kM3 = 23443,   /* rows of the king pin's relative frame */
};

/* ---- Revolute joints ---- */

struct revolute {
    int angle, axis, c, s, rotation, parent, child;
    const char* cos_text;
    const char* sin_text;
};

constexpr revolute kLowerJoint = {
    22787, 12721, 37671, 37672, kLowerRotation, kBody, kS,
    "cos(" LINKAGE "lowerInnerJoints.motion.angle)", "sin(" LINKAGE "lowerInnerJoints.motion.angle)"};
constexpr revolute kUpperJoint = {23196, 14868, 37673, 37674, kUpperRotation, kBody, kU,
                                  "cos(" UPPER_JOINTS "angle)", "sin(" UPPER_JOINTS "angle)"};
constexpr revolute kKingPinJoint = {23502, 10645, 37677, 37678, kKingPinRotation, kKP, kP,
                                    "cos(" KING_PIN2 "angle)", "sin(" KING_PIN2 "angle)"};

void rotation_row(const zvec& z, const revolute& j, int i) {
    for (int k = 1; k <= 3; ++k) {
        z[at(j.rotation, i, k)] = rotation_entry(z, j.axis, j.c, j.s, i, k);
    }
}

/* The joint's rotation row by row, each row followed by the first column
 * entry of the child frame: cosine, [1,1], sine, the rest of row 1. */
void rotation_with_first_column(qel_t* qel, const zvec& z, const revolute& j) {
    z[j.c] = qel_cos_equation(qel, z[j.angle], j.cos_text);
    z[at(j.rotation, 1, 1)] = rotation_entry(z, j.axis, j.c, j.s, 1, 1);
    z[j.s] = qel_sin_equation(qel, z[j.angle], j.sin_text);
    z[at(j.rotation, 1, 2)] = rotation_entry(z, j.axis, j.c, j.s, 1, 2);
    z[at(j.rotation, 1, 3)] = rotation_entry(z, j.axis, j.c, j.s, 1, 3);
    z[at(j.child, 1, 1)] = product(z, j.rotation, j.parent, 1, 1);
    rotation_row(z, j, 2);
    z[at(j.child, 2, 1)] = product(z, j.rotation, j.parent, 2, 1);
    rotation_row(z, j, 3);
    z[at(j.child, 3, 1)] = product(z, j.rotation, j.parent, 3, 1);
}

void child_column(const zvec& z, const revolute& j, int k) {
    for (int i = 1; i <= 3; ++i) z[at(j.child, i, k)] = product(z, j.rotation, j.parent, i, k);
}

/* ---- Point chains (target, previous point, frame, offset) ---- */

struct chain_link {
    int point, previous, frame, offset;
};

void link_component(const zvec& z, const chain_link& l, int k) {
    z[l.point + k - 1] = chain_step(z, l.previous, l.frame, l.offset, k);
}

/* Upper mount, upper arm mount, upper inner joints' centre. */
constexpr chain_link kUpperBodyChain[] = {
    {23917, 31839, kBody, 10759}, {23149, 23917, kBody, 10766}, {23225, 23149, kBody, 14879}};
/* Lower arm mount, lower inner joints' centre. */
constexpr chain_link kLowerBodyChain[] = {{23926, 31839, kBody, 10794},
                                          {22809, 23926, kBody, 12728}};
/* Along the lower arm to the king pin's lower end. */
constexpr chain_link kLowerArmChain[] = {
    {22952, 22809, kS, 12749}, {22964, 22952, kS, 10409}, {kLowerEnd, 22964, kS, 12838}};
/* Along the upper arm to its outer point (the king pin's upper end is a
 * step back from it). */
constexpr chain_link kUpperArmChain[] = {
    {23158, 23225, kU, 14903}, {23355, 23158, kU, 10600}, {23549, 23355, kU, 14988}};
constexpr chain_link kUpperEnd = {23546, 23549, kU, 10655};
/* Along the upright and the toe-camber frame to the hub mount. */
constexpr chain_link kUprightChain[] = {{23170, kLowerEnd, kP, 10709},
                                        {23942, 23170, kP, 12864},
                                        {23113, 23942, kP, 10516},
                                        {23089, 23113, kM, 10509},
                                        {23128, 23089, kM, 12902},
                                        {22401, 23128, kM, 12880}};

/* ---- King-pin frame ---- */

/* Component k of the king pin's relative frame row i:
 * (e3_a[k] W[i,3] + W[i,1] e_rod[k]) + e2_a[k] W[i,2]. */
void relative_frame_entry(const zvec& z, int row, int i, int k) {
    z[row + k - 1] = (z[kE3 + k - 1] * z[19369 + i] + z[15008 + i] * z[kRod + k - 1]) +
                     z[kE2 + k - 1] * z[18296 + i];
}
/* KP[i,k] = S^T row i of the relative frame. */
void king_pin_frame_entry(const zvec& z, int row, int i, int k) {
    z[at(kKP, i, k)] = column_dot(z, kS, k, row);
}

const char* const kRodText[3] = {
    KING_PIN "rRod_a[1] / (" KING_PIN "rod_length + " KING_PIN "s)",
    KING_PIN "rRod_a[2] / (" KING_PIN "rod_length + " KING_PIN "s)",
    KING_PIN "rRod_a[3] / (" KING_PIN "rod_length + " KING_PIN "s)",
};
const char* const kE2Text[3] = {
    KING_PIN "n2_a[1] / " KING_PIN "length_n2_a",
    KING_PIN "n2_a[2] / " KING_PIN "length_n2_a",
    KING_PIN "n2_a[3] / " KING_PIN "length_n2_a",
};

/* The king pin's axial vector in frame S and its direction. */
void rod_component(qel_t* qel, const zvec& z, int k) {
    z[kRodA + k - 1] = row_dot(z, kS, k, 23579);
    z[kRod + k - 1] = qel_divide_equation(qel, z[kRodA + k - 1], z[10613] + z[10140], kRodText[k - 1]);
}

/* ---- Loop closures ---- */

constexpr loop_closure kUpperClosure = {
    14868, 23179, 14991, 10141, 16732, 6724, 6725,
    23197, 23198, 23199, 23200, 23201, 23203, 23204, 37675, 23202, 21909, 23206, 23205, 23196,
    "sqrt(" UPPER_JOINTS "k1b)",
    "atan2(" UPPER_JOINTS "ksin_angle, " UPPER_JOINTS "kcos_angle)"};
constexpr loop_closure kKingPinClosure = {
    10645, 23485, 10096, 10143, 12995, 6870, 6871,
    23503, 23504, 23505, 23506, 23507, 23509, 23510, 37679, 23508, 21910, 23512, 23511, 23502,
    "sqrt(" KING_PIN2 "k1b)",
    "atan2(" KING_PIN2 "ksin_angle, " KING_PIN2 "kcos_angle)"};

/* The fixed toe-camber rotation of the upright, M = Cf P; its first row
 * has no third term. */
void toe_camber_entry(const zvec& z, int i, int k) {
    const int P1 = at(kP, 1, k), P2 = at(kP, 2, k), P3 = at(kP, 3, k);
    double m;
    switch (i) {
        case 1: m = -0.005235963831419592 * z[P2] + z[P1] * 0.9999862922474267; break;
        case 2:
            m = (0.005235764461960782 * z[P1] + 0.9999482158335473 * z[P2]) +
                0.008726535498373886 * z[P3];
            break;
        default:
            m = (-4.569182424308481e-05 * z[P1] + -0.008726415877184453 * z[P2]) +
                0.9999619230641713 * z[P3];
            break;
    }
    z[at(kM, i, k)] = m;
}

/* Carrier N = Q M (Q = z[12883..12891]) and hub K = G^T N
 * (G = z[14236..14244]), column k. */
void carrier_entry(const zvec& z, int i, int k) { z[at(kN, i, k)] = product(z, 12883, kM, i, k); }
void hub_entry(const zvec& z, int row, int i, int k) {
    z[row + k - 1] = (z[at(14236, 1, i)] * z[at(kN, 1, k)] + z[at(14236, 2, i)] * z[at(kN, 2, k)]) +
                     z[at(14236, 3, i)] * z[at(kN, 3, k)];
}
/* The hub centre: the hub mount less K^T z[14233..14235]. */
void hub_centre(const zvec& z, int k) {
    const int m = 14233;
    z[29530 + k] = (z[22400 + k] - z[m] * z[kHubRow1 + k - 1]) -
                   (z[m + 2] * z[kHubRow3 + k - 1] + z[kHubRow2 + k - 1] * z[m + 1]);
}

/* Rack side: the support mount, the rack's travel along the body's y
 * axis, the steer mount, the rack end and the steer link's inner joint,
 * then that joint seen from the king pin's lower end. */
void rack_side(const zvec& z, int k) {
    z[25505 + k - 1] = z[36193] * z[at(kBody, 2, k)] + z[25499 + k - 1];
    z[25125 + k - 1] = chain_step(z, 25505, kBody, 11238, k);
    z[23933 + k - 1] = 0.79 * z[at(kBody, 2, k)] + z[25125 + k - 1];
    z[23752 + k - 1] = chain_step(z, 23933, kBody, 10787, k);
    z[36079 + k - 1] = z[23752 + k - 1] - z[kLowerEnd + k - 1];
}

/* A 3-vector record filled with constants. */
void fill(vector3_record& r, double a, double b, double c) {
    r.data[0] = a;
    r.data[1] = b;
    r.data[2] = c;
}

/* The records of the steering angle offset's calls, in call order. */
struct angle_offset_records {
    vector3_record diff_na, diff_da, diff_nb, diff_ea, diff_eb, diff_c, diff_d;
    vector3_record phi1_nr, phi1_no, phi1_refr, phi1_refo;
    vector3_record phi2_nr, phi2_no, phi2_refr, phi2_refo;
    void prepare() {
        vector3_record* all[] = {&diff_na, &diff_da, &diff_nb, &diff_ea, &diff_eb,
                                 &diff_c,  &diff_d,  &phi1_nr, &phi1_no, &phi1_refr,
                                 &phi1_refo, &phi2_nr, &phi2_no, &phi2_refr, &phi2_refo};
        for (vector3_record* r : all) r->prepare(1, 3);
    }
};

/* The angle between the shaft's output and the viscous friction's
 * relative angle, decided once from the shaft's fixed directions. */
void steering_angle_offset(qel_t* qel, const zvec& z) {
    angle_offset_records r;
    r.prepare();
    {
        qel_array_t* na = r.diff_na.shape(3);
        qel_array_t* da = r.diff_da.shape(3);
        qel_array_t* nb = r.diff_nb.shape(3);
        qel_array_t* ea = r.diff_ea.shape(3);
        qel_array_t* eb = r.diff_eb.shape(3);
        qel_array_t* c = r.diff_c.shape(3);
        qel_array_t* d = r.diff_d.shape(3);
        fill(r.diff_na, 1.0, 0.0, 0.0);
        z.load(r.diff_da.data, 21447, 3);
        z.load(r.diff_nb.data, 21450, 3);
        fill(r.diff_ea, 0.0, 1.0, 0.0);
        z.load(r.diff_eb.data, 21459, 3);
        double phi = 0.0;
        func_Quorvel_Mechanics_Rotational3D_Internal_getPhiDiff_def81(qel, na, da, nb, ea, eb,
                                                                     z[21462], z[21463], &phi, c, d);
        z[21446] = phi;
        z.store(21453, r.diff_c.data, 3);
        z.store(21456, r.diff_d.data, 3);
    }
    {
        qel_array_t* nr = r.phi1_nr.shape(3);
        qel_array_t* no = r.phi1_no.shape(3);
        qel_array_t* refr = r.phi1_refr.shape(3);
        qel_array_t* refo = r.phi1_refo.shape(3);
        z.load(r.phi1_nr.data, 21450, 3);
        z.load(r.phi1_no.data, 21447, 3);
        z.load(r.phi1_refr.data, 21459, 3);
        z.load(r.phi1_refo.data, 21456, 3);
        z[21445] = func_Quorvel_Mechanics_Rotational3D_Internal_getPhi12_exp82(
            qel, "convel", 0.0, nr, no, refr, refo, z[21463]);
    }
    z[21444] = z[21445];
    z[21443] = z[21446] + z[21444];
    {
        qel_array_t* nr = r.phi2_nr.shape(3);
        qel_array_t* no = r.phi2_no.shape(3);
        qel_array_t* refr = r.phi2_refr.shape(3);
        qel_array_t* refo = r.phi2_refo.shape(3);
        z.load(r.phi2_nr.data, 21447, 3);
        fill(r.phi2_no, 1.0, 0.0, 0.0);
        z.load(r.phi2_refr.data, 21453, 3);
        fill(r.phi2_refo, 0.0, 1.0, 0.0);
        z[21442] = func_Quorvel_Mechanics_Rotational3D_Internal_getPhi12_exp82(
            qel, "convel", z[21443], nr, no, refr, refo, z[21462]);
    }
    z[21441] = z[21443] - z[21442];
}

}  // namespace

void inner_joints(qel_t* qel) {
    const zvec z(qel);
    /* Lower inner joint at its start angle; first components of the body
     * chains and of S. */
    z[kLowerJoint.c] = qel_cos_equation(qel, z[kLowerJoint.angle], kLowerJoint.cos_text);
    z[at(kLowerRotation, 1, 1)] = rotation_entry(z, 12721, 37671, 37672, 1, 1);
    z[kLowerJoint.s] = qel_sin_equation(qel, z[kLowerJoint.angle], kLowerJoint.sin_text);
    z[at(kLowerRotation, 1, 2)] = rotation_entry(z, 12721, 37671, 37672, 1, 2);
    z[at(kLowerRotation, 1, 3)] = rotation_entry(z, 12721, 37671, 37672, 1, 3);
    z[at(kS, 1, 1)] = product(z, kLowerRotation, kBody, 1, 1);
    for (const chain_link& l : kUpperBodyChain) link_component(z, l, 1);
    for (const chain_link& l : kLowerBodyChain) link_component(z, l, 1);
    rotation_row(z, kLowerJoint, 2);
    z[at(kS, 2, 1)] = product(z, kLowerRotation, kBody, 2, 1);
    rotation_row(z, kLowerJoint, 3);
    z[at(kS, 3, 1)] = product(z, kLowerRotation, kBody, 3, 1);
    for (const chain_link& l : kLowerArmChain) link_component(z, l, 1);
    z[36054] = z[kLowerEnd] - z[23225];
    for (int k = 2; k <= 3; ++k) {
        for (const chain_link& l : kLowerBodyChain) link_component(z, l, k);
        child_column(z, kLowerJoint, k);
        for (const chain_link& l : kLowerArmChain) link_component(z, l, k);
        for (const chain_link& l : kUpperBodyChain) link_component(z, l, k);
        z[36054 + k - 1] = z[kLowerEnd + k - 1] - z[23225 + k - 1];
    }

    /* The upper inner joint closes the loop to the king pin's lower end. */
    z[23181] = row_dot(z, kBody, 3, 36054);
    z[23180] = row_dot(z, kBody, 2, 36054);
    z[23179] = row_dot(z, kBody, 1, 36054);
    {
        branch_records r;
        r.prepare();
        close_loop(qel, z, kUpperClosure, r,
                   func_Zolmar5_vehicle_chassis_frontSuspension_leftLinkage_steerAndUpperJoints_upperInnerJoints_motion_selectBranch_exp74);
    }
    rotation_with_first_column(qel, z, kUpperJoint);
    for (int k = 1; k <= 3; ++k) {
        if (k > 1) child_column(z, kUpperJoint, k);
        for (const chain_link& l : kUpperArmChain) link_component(z, l, k);
        z[kUpperEnd.point + k - 1] = chain_step_back(z, kUpperEnd.previous, kU, kUpperEnd.offset, k);
        z[23579 + k - 1] = z[kUpperEnd.point + k - 1] - z[kLowerEnd + k - 1];
    }

    /* The king pin's rod frame in S: direction, n2_a = h x e_rod with the
     * constant h, e2_a and e3_a. */
    rod_component(qel, z, 1);
    rod_component(qel, z, 3);
    rod_component(qel, z, 2);
    z[23420] = 0.0008000000000000022 * z[kRod + 1] + z[kRod + 2] * 0.00958;
    z[23421] = 0.028500000000000015 * z[kRod + 2] + z[kRod] * -0.0008000000000000022;
    z[23422] = -0.00958 * z[kRod] + z[kRod + 1] * -0.028500000000000015;
    z[23423] = (z[23422] * z[23422] + z[23420] * z[23420]) + z[23421] * z[23421];
    z[37676] = qel_sqrt_equation(qel, z[23423], "sqrt(" KING_PIN "length2_n2_a)");
    z[23424] = z[37676];
    z[kE2] = qel_divide_equation(qel, z[23420], z[23424], kE2Text[0]);
    z[kE2 + 2] = qel_divide_equation(qel, z[23422], z[23424], kE2Text[2]);
    z[kE2 + 1] = qel_divide_equation(qel, z[23421], z[23424], kE2Text[1]);
    z[kE3] = -z[kRod + 2] * z[kE2 + 1] + z[kRod + 1] * z[kE2 + 2];
    relative_frame_entry(z, kM3, 3, 1);
    z[kE3 + 1] = -z[kRod] * z[kE2 + 2] + z[kRod + 2] * z[kE2];
    relative_frame_entry(z, kM3, 3, 2);
    z[kE3 + 2] = -z[kRod + 1] * z[kE2] + z[kRod] * z[kE2 + 1];
    relative_frame_entry(z, kM3, 3, 3);
    king_pin_frame_entry(z, kM3, 3, 1);
}

void steering_and_upright(qel_t* qel) {
    const zvec z(qel);
    /* The steering column's angle from the first input, limited, and the
     * shaft's output angle. */
    z[25499] = chain_step(z, 25517, kBody, 11231, 1);
    z[22045] = z[22033];
    z[25187] = qel_max(qel_min(z[22045], z[132]), -z[132]);
    z[25449] = qel_asin_equation(
        qel, qel_min(1.0, qel_max(-1.0, dot(z, 25413, 25401))),
        "asin(min(1, max(-1, vehicle.chassis.frontSuspension.steering.steeringShaft.p_2[1] * "
        "vehicle.chassis.frontSuspension.steering.steeringShaft.q_3[1] + "
        "vehicle.chassis.frontSuspension.steering.steeringShaft.p_2[2] * "
        "vehicle.chassis.frontSuspension.steering.steeringShaft.q_3[2] + "
        "vehicle.chassis.frontSuspension.steering.steeringShaft.p_2[3] * "
        "vehicle.chassis.frontSuspension.steering.steeringShaft.q_3[3])))");
    z[25329] = z[25449] + z[25187];
    for (int i = 1; i <= 3; ++i) z[21458 + i] = row_dot(z, kFrameA, i, 25453);
    steering_angle_offset(qel, z);

    /* The rack's state: phi_rel over the gear ratio, holding its start
     * value when both are zero. */
    z[25177] = z[25329] - z[21441];
    z[21987] = qel_divide_hold_equation(
        qel, -z[25177], -z[7604],
        "(- vehicle.chassis.frontSuspension.steering.viscousFriction.phi_rel) / (- "
        "vehicle.chassis.frontSuspension.steering.rackPinion.gear.ratio)",
        z[21987]);
    z[36193] = z[21987] + z[2240];

    /* Rack side and the king-pin frame, by components. */
    rack_side(z, 1);
    king_pin_frame_entry(z, kM3, 3, 2);
    z[25500] = chain_step(z, 25517, kBody, 11231, 2);
    rack_side(z, 2);
    king_pin_frame_entry(z, kM3, 3, 3);
    z[25501] = chain_step(z, 25517, kBody, 11231, 3);
    rack_side(z, 3);
    z[23487] = row_dot(z, kKP, 3, 36079);
    for (int k = 1; k <= 3; ++k) relative_frame_entry(z, kM2, 2, k);
    for (int k = 1; k <= 3; ++k) king_pin_frame_entry(z, kM2, 2, k);
    z[23486] = row_dot(z, kKP, 2, 36079);
    for (int k = 1; k <= 3; ++k) relative_frame_entry(z, kM1, 1, k);
    for (int k = 1; k <= 3; ++k) king_pin_frame_entry(z, kM1, 1, k);
    z[23485] = row_dot(z, kKP, 1, 36079);

    /* The second king-pin joint closes the loop to the steer link. */
    {
        branch_records r;
        r.prepare();
        close_loop(qel, z, kKingPinClosure, r,
                   func_Zolmar5_vehicle_chassis_frontSuspension_leftLinkage_steerAndUpperJoints_kingPin_motion2_selectBranch_exp77);
    }

    /* Upright P, toe-camber M, carrier N and hub K, first columns. */
    z[kKingPinJoint.c] = qel_cos_equation(qel, z[kKingPinJoint.angle], kKingPinJoint.cos_text);
    z[at(kKingPinRotation, 1, 1)] = rotation_entry(z, 10645, 37677, 37678, 1, 1);
    z[kKingPinJoint.s] = qel_sin_equation(qel, z[kKingPinJoint.angle], kKingPinJoint.sin_text);
    z[at(kKingPinRotation, 1, 2)] = rotation_entry(z, 10645, 37677, 37678, 1, 2);
    z[at(kKingPinRotation, 1, 3)] = rotation_entry(z, 10645, 37677, 37678, 1, 3);
    z[at(kP, 1, 1)] = product(z, kKingPinRotation, kKP, 1, 1);
    rotation_row(z, kKingPinJoint, 2);
    z[at(kP, 2, 1)] = product(z, kKingPinRotation, kKP, 2, 1);
    toe_camber_entry(z, 1, 1);
    rotation_row(z, kKingPinJoint, 3);
    z[at(kP, 3, 1)] = product(z, kKingPinRotation, kKP, 3, 1);
    for (int k = 1; k <= 2; ++k) {
        if (k == 2) {
            z[at(kP, 1, 2)] = product(z, kKingPinRotation, kKP, 1, 2);
            z[at(kP, 2, 2)] = product(z, kKingPinRotation, kKP, 2, 2);
            toe_camber_entry(z, 1, 2);
            z[at(kP, 3, 2)] = product(z, kKingPinRotation, kKP, 3, 2);
        }
        toe_camber_entry(z, 2, k);
        toe_camber_entry(z, 3, k);
        for (int i = 1; i <= 3; ++i) carrier_entry(z, i, k);
        hub_entry(z, kHubRow1, 1, k);
    }

    /* Upright and carrier chains to the hub, first two components. */
    for (int k = 1; k <= 2; ++k) {
        for (const chain_link& l : kUprightChain) link_component(z, l, k);
        hub_entry(z, kHubRow2, 2, k);
        hub_entry(z, kHubRow3, 3, k);
        hub_centre(z, k);
    }
    /* Third components. */
    child_column(z, kKingPinJoint, 3);
    for (int n = 0; n < 3; ++n) link_component(z, kUprightChain[n], 3);
    for (int i = 1; i <= 3; ++i) toe_camber_entry(z, i, 3);
    for (int n = 3; n < 6; ++n) link_component(z, kUprightChain[n], 3);
    for (int i = 1; i <= 3; ++i) carrier_entry(z, i, 3);
    hub_entry(z, kHubRow1, 1, 3);
    hub_entry(z, kHubRow2, 2, 3);
    hub_entry(z, kHubRow3, 3, 3);
    hub_centre(z, 3);
}

}  // namespace init01
}  // namespace zolmar5
