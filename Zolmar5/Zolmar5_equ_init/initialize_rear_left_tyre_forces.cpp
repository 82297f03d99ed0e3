/* Initialization piece 6, sections 1 to 4: the rear-left wheel (wheel_3).
 * Its resulting contact frame on the road and the tyre compression, the
 * velocity chain from the chassis through the rear-left linkage's king pin
 * to the hub, the tyre's load, slips, start spin and forces, and the king
 * pin's second velocity form with the spin joint's angle. */
#include "Zolmar5_equ/derivatives_rear_wheels.h"
#include "initialize_rear_corner_sections.h"

namespace zolmar5 {
namespace i67 {

using namespace d35;

namespace {

/* ---- wheel_3's contact (frame C: rows 30465, 30468, 30471) ---- */
constexpr int kC = 30465, kSpin = 30468;
// kSpin is the second row of C, so 30468 to 30470 serve both as part of the matrix and as the
// wheel's spin axis. kDirYC and kNormalC hold vectors in C's coordinates; kDirY and kNormal hold
// the same vectors after a product with C's transpose. kDirXC and kDirX are only read in these
// sections and must be filled before.
constexpr int kNormals = 30837, kFallback = 30892, kWeights = 30884, kMeanNormal = 30906;
constexpr int kDirXC = 30909, kDirX = 30928, kTemps = 34578, kNorm = 37822, kDirYC = 30912;
constexpr int kDirY = 30925, kFrame = 30982, kNormalC = 30915, kNormal = 30922, kRadial = 30931;
constexpr int kMaxCompression = 30898, kRhoRaw = 30900, kRho = 30366;
constexpr unit_texts kDirYTexts = D35_UNIT_TEXTS("temp_00025302", "temp_00025303", "temp_00025304");

/* ---- the rear-left linkage ---- */
#define RL "vehicle.chassis.rearSuspension.leftLinkage."
#define KP RL "steerAndUpperJoints.kingPin."
constexpr int kW = 22743, kR0 = 22238;
constexpr int kRa = 27244, kWa = 26193, kRodA = 26690, kRodLength = 11627, kRodS = 10154;
constexpr int kDn = 32521, kDerRodL = 26712, kE2 = 26707, kE3 = 26709, kLenN2 = 26706;
constexpr int kRrel = 26718, kWrel = 26727, kWkp = 26818, kRkp = 26809;
constexpr int kDv = 35440, kUcopy = 35437, kUb = 37239, kDra = 33615;
constexpr double kNa = 0.016600000000000004; /* |n_a|, n_a = (-kNa, 0, 0) */

// Entry i is the text handed to the division for component i of the rod's direction rate, so the
// order must follow the 0-based index in der_rod. Each text spells out the same numerator and the
// same divisor, rod_length + s, that the code computes.
const char* const kDerRodLTexts[3] = {
    "(" RL "stabilizerFrame.R.T[1,1] * " KP "_der_n1_axial_vector[1] + " RL
    "stabilizerFrame.R.T[1,2] * " KP "_der_n1_axial_vector[2] + " RL "stabilizerFrame.R.T[1,3] * " KP
    "_der_n1_axial_vector[3] - (" RL "lowerArm.crossRod.body.w_a[2] * " KP "motion.rRod_a[3] - " RL
    "lowerArm.crossRod.body.w_a[3] * " KP "motion.rRod_a[2])) / (" KP "motion.rod_length + " KP
    "motion.s)",
    "(" RL "stabilizerFrame.R.T[2,1] * " KP "_der_n1_axial_vector[1] + " RL
    "stabilizerFrame.R.T[2,2] * " KP "_der_n1_axial_vector[2] + " RL "stabilizerFrame.R.T[2,3] * " KP
    "_der_n1_axial_vector[3] - (" RL "lowerArm.crossRod.body.w_a[3] * " KP "motion.rRod_a[1] - " RL
    "lowerArm.crossRod.body.w_a[1] * " KP "motion.rRod_a[3])) / (" KP "motion.rod_length + " KP
    "motion.s)",
    "(" RL "stabilizerFrame.R.T[3,1] * " KP "_der_n1_axial_vector[1] + " RL
    "stabilizerFrame.R.T[3,2] * " KP "_der_n1_axial_vector[2] + " RL "stabilizerFrame.R.T[3,3] * " KP
    "_der_n1_axial_vector[3] - (" RL "lowerArm.crossRod.body.w_a[1] * " KP "motion.rRod_a[2] - " RL
    "lowerArm.crossRod.body.w_a[2] * " KP "motion.rRod_a[1])) / (" KP "motion.rod_length + " KP
    "motion.s)"};
constexpr const char* kRelRateText =
    "(" KP "motion.e3_a[2] * (- -0.016600000000000004 * " KP "motion.der_rRod_a_L[3]) + " KP
    "motion.e3_a[3] * (-0.016600000000000004 * " KP "motion.der_rRod_a_L[2])) / " KP
    "motion.length_n2_a";
#define M2 KP "motion2."
// The rate of a square root: the radicand's rate over twice the root.
constexpr const char* kRootRateText = M2 "_der_k1b / (2 * temp_00123702)";
// The rate of an angle known by its sine and cosine terms, (s' c - s c') / (s s + c c). With s =
// 0.6, c = 0.8, s' = 0.4 and c' = -0.3 it is (0.32 + 0.18) / 1 = 0.5. The divisor means the terms
// need not be normalised, but they must not both be zero.
constexpr const char* kAngleRateText =
    "(" M2 "_der_ksin_angle * " M2 "kcos_angle - " M2 "ksin_angle * " M2 "_der_kcos_angle) / (" M2
    "ksin_angle * " M2 "ksin_angle + " M2 "kcos_angle * " M2 "kcos_angle)";
const char* const kRodRateTexts[3] = {
    KP "motion._der_rRod_a[1] / (" KP "motion.rod_length + " KP "motion.s)",
    KP "motion._der_rRod_a[2] / (" KP "motion.rod_length + " KP "motion.s)",
    KP "motion._der_rRod_a[3] / (" KP "motion.rod_length + " KP "motion.s)"};
constexpr const char* kLengthRateText =
    KP "motion._der_length2_n2_a / (2 * temp_00123699)";
// Only components 2 and 3 have a text: n2 is a cross product with n_a, which lies along axis 1, so
// its first component is zero and is not stored.
const char* const kE2RateTexts[2] = {
    "(" KP "motion._der_n2_a[2] * " KP "motion.length_n2_a - " KP "motion.n2_a[2] * " KP
    "motion._der_length_n2_a) / " KP "motion.length_n2_a ^ 2",
    "(" KP "motion._der_n2_a[3] * " KP "motion.length_n2_a - " KP "motion.n2_a[3] * " KP
    "motion._der_length_n2_a) / " KP "motion.length_n2_a ^ 2"};

/* The king pin's second motion (revolute closed by the steering link):
 * its position level comes from piece 5. */
constexpr closing_joint kKingPinMotion2 = {11659, 10105, 13803, 10157, 26766, 26784, 26785,
                                           26786, 26787, 26788, 26790, 26791, 37721, 26789,
                                           21916, 26793, 26792, 26783, nullptr, nullptr};
// The first row, kDra, is filled by rear_left_velocity_chain before the closing rates run. Row
// 33618 is read there again by its number, as the factor on the joint axis, so a renumbering has
// to touch both places.
constexpr closing_rates kKingPinMotion2Rates = {kDra,  33619, 33622, 33621, 33620, 33623, 33625,
                                                33626, 33624, 33628, 33627, 33618, kRootRateText,
                                                kAngleRateText};

/* A point of a chain: three entries, not consecutive. */
struct chain_point {
    // c[k] is the row of component k. A chain_point therefore can't be handed to helpers such as
    // dot or cross, which take one start row for three consecutive entries.
    int c[3];
};

}  // namespace

/* ======================= Section 1 ======================= */

void rear_left_contact_frame(qel_t* qel, array_arg* args) {
    // The steps build on each other: cell normals, weighted mean normal, y direction, contact
    // frame, then compression and the spring part of the load. The velocity chain and the tyre
    // forces both read rows filled here or earlier, so this section runs first.
    zvec z(qel);
    {
        /* Cell normals of the compressed grid: the first, second and third
         * coordinates in C as the grid's three layers. */
        qel_array_t* out = shaped(&args[0], 3, 4, 2);
        qel_array_t* grid = shaped(&args[1], 3, 5, 3);
        // The layers come from rows 30514, 30559 and 30529, which is not ascending order. Sorting
        // these loads would swap the second and third coordinates.
        z.load(grid->var, 30514, 15);
        z.load(grid->var + 15, 30559, 15);
        z.load(grid->var + 30, 30529, 15);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_normals_def30(qel, grid, out);
        z.store(kNormals, out->var, 24);
    }
    // The road normal at 30496 is multiplied by C's rows, which brings it into C's coordinates,
    // the same ones the cell normals use. The mean and its fallback must share one frame.
    for (int i = 0; i < 3; ++i) z[kFallback + i] = row_dot(z, kC, i, 30496);
    {
        /* Without weight the mean normal falls back to the road normal. */
        qel_array_t* out = shaped(&args[2], 3);
        qel_array_t* values = shaped(&args[3], 3, 4, 2);
        z.load(values->var, kNormals, 24);
        qel_array_t* weights = shaped(&args[4], 1, 4, 2);
        z.load(weights->var, kWeights, 8);
        qel_array_t* fallback = shaped(&args[5], 3);
        z.load(fallback->var, kFallback, 3);
        // The eight weights pair with the 4 by 2 cells of the normals. The limit 1e-9 goes in with
        // the fallback for the case where the weights sum to next to nothing, as with a wheel off
        // the road.
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues2_def33(
            qel, values, weights, fallback, 1e-9, out);
        z.store(kMeanNormal, out->var, 3);
    }
    // y is the cross product of the mean normal and the x direction, scaled to unit length. It
    // degenerates if the two are parallel, hence the guarded form.
    guarded_unit_cross(qel, z, kTemps, kNorm, kDirYC, kMeanNormal, kDirXC, kDirYTexts);
    for (int j = 0; j < 3; ++j) z[kDirY + j] = col_dot(z, kC, j, kDirYC);
    {
        qel_array_t* out = shaped(&args[6], 3, 3);
        qel_array_t* nx = shaped(&args[7], 3);
        z.load(nx->var, kDirX, 3);
        qel_array_t* ny = shaped(&args[8], 3);
        z.load(ny->var, kDirY, 3);
        func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22(qel, nx, ny,
                                                                                     out);
        z.store(kFrame, out->var, 9);
    }
    // First of three projections of the contact frame's rows on the spin axis.
    // rear_left_tyre_forces adds the other two and uses all three for the force along the axis.
    z[30994] = dot(z, kFrame, kSpin);
    {
        /* The largest penetration, floored at 0, by the tree of pairwise
         * maxima the simulation uses for the same quantity. */
        const int c = 30499;
        // The tree covers the 15 entries from c to c + 14: three and four pairs' worth here, four
        // in m and the first four in the final expression. A change of grid size has to change the
        // tree by hand.
        double a = qel_max(qel_max(z[c + 12], z[c + 13]), z[c + 14]);
        a = qel_max(qel_max(qel_max(z[c + 8], z[c + 9]), qel_max(z[c + 10], z[c + 11])), a);
        const double m = qel_max(qel_max(z[c + 4], z[c + 5]), qel_max(z[c + 6], z[c + 7]));
        z[kMaxCompression] = qel_max(
            qel_max(qel_max(qel_max(qel_max(z[c], z[c + 1]), qel_max(z[c + 2], z[c + 3])), m), a),
            0.0);
    }
    // The normal used from here on is x cross y, not the mean normal itself, so it is
    // perpendicular to both directions even where the mean normal was not perpendicular to x.
    cross(z, kNormalC, kDirXC, kDirYC);
    for (int c = 0; c < 3; ++c) {
        z[kNormal + c] = col_dot(z, kC, c, kNormalC);
        z[kRadial + c] = cross_c(z, kDirX, kSpin, c);
    }
    // The penetration is scaled by the cosine between the contact normal and the wheel's radial
    // direction, x cross spin axis. An upright wheel has cosine 1; with cosine 0.98 a penetration
    // of 0.02 counts as 0.0196.
    z[kRhoRaw] = dot(z, kNormal, kRadial) * z[kMaxCompression];
    {
        /* Limited to +-c unless the blend weight w passes it through. */
        const double x = z[kRhoRaw], c = z[5047], w = z[5045];
        // With c = 0.03 and x = 0.05, w = 0 gives 0.03, w = 1 gives 0.05 and w = 0.25 gives 0.0225
        // + 0.0125 = 0.035.
        z[kRho] = qel_min(qel_max(-c, x), c) * (1.0 - w) + w * x;
    }
    const longitudinal_texts& m = kLongitudinalTexts3;
    z[36623] = qel_divide_equation(qel, z[kRho], z[5031], m.rho_ratio);
    // Stiffness scaled by the smooth step of the compression ratio; times the compression it is
    // the spring part of the load. Row 30445 below is the matching damping factor, which waits for
    // the compression rate computed in rear_left_tyre_forces.
    z[30444] = smooth_step(z[36623]) * z[9302];
    z[30446] = z[kRho] * z[30444];
    z[36624] = qel_divide_equation(qel, z[kRho], z[5031], m.rho_ratio);
    z[30445] = smooth_step(z[36624]) * z[9303];
}

/* ======================= Section 2 ======================= */

void rear_left_velocity_chain(qel_t* qel) {
    // Velocities are carried from point to point: each lever is crossed with its body's rate in
    // body coordinates, and col_dot turns the result back before it is added. The order of
    // statements matters, because several components are used as soon as they are set.
    zvec z(qel);
    /* First linkage body behind the upper inner joints. */
    constexpr int M1 = 26467, o1 = 26476, w1 = 26587, R1 = 26444;
    constexpr int u[4] = {35389, 35443, 35446, 35449};
    constexpr int p[4] = {15676, 11614, 15761, 11669};
    constexpr chain_point V[4] = {{{33591, 33595, 33599}}, {{33629, 33682, 33688}},
                                  {{33631, 33684, 33690}}, {{33630, 33683, 33689}}};
    constexpr int v1[3] = {33562, 33563, 33564};
    constexpr chain_point vK = {{33428, 33482, 33502}};
    const auto body_rate = [&](int r) {
        return (z[kW + 2] * z[el(M1, r, 3)] + z[o1 + r - 1]) +
               (z[el(M1, r, 1)] * z[kW] + z[kW + 1] * z[el(M1, r, 2)]);
    };
    // Only components 3 and 1 of w1 are computed here; component 2 is read by the cross products
    // and must already be in place. Component 3 has to precede the first entry of u[0], and
    // component 1 the other two.
    z[w1 + 2] = body_rate(3);
    z[u[0]] = cross_c(z, w1, p[0], 0);
    z[w1] = body_rate(1);
    z[u[0] + 1] = cross_c(z, w1, p[0], 1);
    z[u[0] + 2] = cross_c(z, w1, p[0], 2);
    // The cross products are formed as whole vectors on the first pass only, and the later passes
    // reuse them. Their place inside the loop keeps them after w1 is complete.
    for (int c = 0; c < 3; ++c) {
        z[V[0].c[c]] = z[v1[c]] + col_dot(z, R1, c, u[0]);
        if (c == 0) cross(z, u[1], w1, p[1]);
        z[V[1].c[c]] = z[V[0].c[c]] + col_dot(z, R1, c, u[1]);
        if (c == 0) cross(z, u[2], w1, p[2]);
        z[V[2].c[c]] = z[V[1].c[c]] + col_dot(z, R1, c, u[2]);
        if (c == 0) cross(z, u[3], w1, p[3]);
        // The last lever is subtracted because it is walked from its far end back to its origin.
        // kDn is then the velocity of that point relative to vK.
        z[V[3].c[c]] = z[V[2].c[c]] - col_dot(z, R1, c, u[3]);
        z[kDn + c] = z[V[3].c[c]] - z[vK.c[c]];
    }

    /* The king pin's rod: rate of its direction (first form) and its
     * relative rates; components 3, 2, the first rate, then 1. */
    const auto der_rod = [&](int i) {
        // The relative velocity in the rod body's coordinates, less the part due to the body's own
        // rotation, over the rod's total length. That length must not be zero.
        z[kDerRodL + i] = qel_divide_equation(
            qel, row_dot(z, kRa, i, kDn) - cross_c(z, kWa, kRodA, i), z[kRodLength] + z[kRodS],
            kDerRodLTexts[i]);
    };
    der_rod(2);
    der_rod(1);
    // This rate reads only components 2 and 3 of the rod's direction rate, so it can precede
    // der_rod(0). The next one is a full dot product and can't.
    z[26715] = qel_divide_equation(
        qel, (-kNa * z[kDerRodL + 1]) * z[kE3 + 2] + z[kE3 + 1] * (kNa * z[kDerRodL + 2]),
        z[kLenN2], kRelRateText);
    der_rod(0);
    z[26716] = -dot(z, kE3, kDerRodL);
    z[26717] = z[kE2] * z[kDerRodL + 1] + z[kE2 + 1] * z[kDerRodL + 2];
    for (int i = 0; i < 3; ++i) {
        // The relative angular velocity is the sum of three axes, each times its own rate. Adding
        // the first body's rate, turned by kRrel, gives the king pin's absolute rate kWkp.
        z[kWrel + i] = z[19637 + i] * z[26717] + (z[15781 + i] * z[26715] + z[26716] * z[18724 + i]);
        z[kWkp + i] = row_dot(z, kRrel, i, kWa) + z[kWrel + i];
    }

    /* Chassis points: the reference point of the chain and the king pin's
     * steering-link end, and the rate of the king pin's lever vector. */
    constexpr chain_point vB = {{33434, 33487, 33507}};
    constexpr chain_point S1 = {{33432, 33485, 33505}}, S2 = {{33430, 33483, 33503}};
    constexpr int uq1 = 35284, uq2 = 35281;
    cross(z, uq1, kW, 11801);
    for (int c = 0; c < 3; ++c) {
        z[S1.c[c]] = z[vB.c[c]] + col_dot(z, kR0, c, uq1);
        if (c == 0) {
            /* W x (-2.55, 0.33, -0.026) */
            z[uq2] = -z[kW + 2] * 0.33 + z[kW + 1] * -0.026;
            // Check by W = (0, 0, 1): the cross product gives (-0.33, -2.55, 0). The lever is
            // written as literals here, so a change of that geometry must be made in all three
            // lines.
            z[uq2 + 1] = 0.026 * z[kW] + z[kW + 2] * -2.55;
            z[uq2 + 2] = 2.55 * z[kW + 1] + z[kW] * 0.33;
        }
        z[S2.c[c]] = z[S1.c[c]] + col_dot(z, kR0, c, uq2);
        // Velocity of the steering-link end on the chassis relative to the king pin's reference
        // point, still in the outer frame. rear_left_hub_terms reads it again.
        z[kDv + c] = z[S2.c[c]] - z[vK.c[c]];
    }

    /* The second motion's near-point rate and joint rates. */
    z.copy(kUcopy, 36263, 3);
    // The lever kUb is crossed with the king pin's rate rather than the other way round, which is
    // the minus sign of the rotating frame's term. Component i needs the two other components of
    // kUb, hence the interleaving below.
    const auto dra = [&](int i) { return cross_c(z, kUb, kWkp, i) + row_dot(z, kRkp, i, kDv); };
    z[kUb + 2] = row_dot(z, kRkp, 2, kUcopy);
    z[kUb + 1] = row_dot(z, kRkp, 1, kUcopy);
    z[kDra] = dra(0);
    z[kUb] = row_dot(z, kRkp, 0, kUcopy);
    z[kDra + 1] = dra(1);
    z[kDra + 2] = dra(2);
    const closing_joint& j = kKingPinMotion2;
    const closing_rates& d = kKingPinMotion2Rates;
    // These calls work on the rows listed in j and d and start from kDra, which is complete only
    // now. The root's and the angle's rates come last, as their texts show them built from rates
    // of earlier terms.
    closing_rate_e_ra(z, j, d);
    closing_rate_C(z, j, d);
    closing_rate_B(z, j, d);
    closing_rate_A(z, j, d);
    closing_rate_root(qel, z, j, d);
    closing_rate_angle(qel, z, j, d);
    z[32527] = z[d.rate];

    /* The body behind the second motion (the upright, R_u) and its chain. */
    constexpr int wr2 = 26780, wu = 26312, T2 = 26771, Ru = 27232, Rd = 26381;
    constexpr int g5 = 35470, g6 = 35350, g7 = 35866, g8 = 35860, g9 = 35863, g10 = 35869;
    constexpr int wcopy1 = 26393, wcopy2 = 26402, wd = 26390, we = 32332, wf = 31055, g11 = 35872;
    // The points stand in walking order, not in row order: Q[2] to Q[5] start at 34183, 34182,
    // 34184 and 34181.
    constexpr chain_point Q[6] = {{{33530, 33534, 33538}}, {{33531, 33535, 33539}},
                                  {{34183, 34192, 34201}}, {{34182, 34191, 34200}},
                                  {{34184, 34193, 34202}}, {{34181, 34190, 34199}}};
    constexpr int hub = 32620, wH = 30958, omegaH = 30938, dC = 30934;
    /* Rows of the hub-side frame H: 30453, the spin axis 30468, 30456. */
    constexpr int H1 = 30453, H2 = kSpin, H3 = 30456;
    // Relative rate of the upright about the second motion's axis at 11659, the joint rate times
    // the axis. wu_i adds it to the king pin's rate turned by T2, so wrel2(i) must run before
    // wu_i(i).
    const auto wrel2 = [&](int i) { z[wr2 + i] = z[33618] * z[11659 + i]; };
    const auto wu_i = [&](int i) { z[wu + i] = row_dot(z, T2, i, kWkp) + z[wr2 + i]; };
    wrel2(1);
    wu_i(1);
    wrel2(2);
    wu_i(2);
    z[g5] = cross_c(z, wu, 11723, 0);
    wrel2(0);
    wu_i(0);
    z[g5 + 1] = cross_c(z, wu, 11723, 1);
    z[g5 + 2] = cross_c(z, wu, 11723, 2);

    // Only the first component of each chain point is set in this stretch. The levers' cross
    // products are formed whole, and chain_rest later projects them for components 2 and 3.
    z[Q[0].c[0]] = z[vK.c[0]] + col_dot(z, Ru, 0, g5);
    cross(z, g6, wu, 13672);
    z[Q[1].c[0]] = z[Q[0].c[0]] + col_dot(z, Ru, 0, g6);
    // Bodies fixed to the upright share its rate, but each has its own rows. g7 reads the first
    // copy and the rotation below the second, so both copies must follow the last change of wu.
    z.copy(wcopy1, wu, 3);
    cross(z, g7, wcopy1, 11530);
    z[Q[2].c[0]] = z[Q[1].c[0]] + col_dot(z, Ru, 0, g7);
    z.copy(wcopy2, wcopy1, 3);
    /* Fixed rotation to the hub carrier: 0.3 degrees about axis 3, then
     * 1.5 degrees about axis 1 (its zero element dropped). */
    z[wd + 1] = (0.005234169597385679 * z[wcopy2] + 0.9996436219202884 * z[wcopy2 + 1]) +
                0.026176948307873208 * z[wcopy2 + 2];
    // The elements are products of the two rotations' sines and cosines: 0.0052360 times 0.0261769
    // gives the 0.00013706 here. Changing the 1.5 degrees alters two rows, changing the 0.3
    // degrees all three.
    z[wd + 2] = (-0.0001370615545569644 * z[wcopy2] + -0.026176589480742682 * z[wcopy2 + 1]) +
                0.9996573249755573 * z[wcopy2 + 2];
    z[wd] = 0.9999862922474267 * z[wcopy2] + -0.005235963831419592 * z[wcopy2 + 1];
    cross(z, g8, wd, 11523);
    z[Q[3].c[0]] = z[Q[2].c[0]] + col_dot(z, Rd, 0, g8);
    cross(z, g9, wd, 13710);
    z[Q[4].c[0]] = z[Q[3].c[0]] + col_dot(z, Rd, 0, g9);
    cross(z, g10, wd, 13688);
    z[Q[5].c[0]] = z[Q[4].c[0]] + col_dot(z, Rd, 0, g10);

    for (int i = 0; i < 3; ++i) z[we + i] = row_dot(z, 13691, i, wd);
    // The rate is turned into the frame used by the last lever. Components 2 and 3 come first
    // because the first entry of g11 needs just those two.
    z[wf + 1] = col_dot(z, 14388, 1, we);
    z[wf + 2] = col_dot(z, 14388, 2, we);
    z[g11] = cross_c(z, wf, 14385, 0);
    z[wf] = col_dot(z, 14388, 0, we);
    z[g11 + 1] = cross_c(z, wf, 14385, 1);
    z[g11 + 2] = cross_c(z, wf, 14385, 2);
    /* The last lever is walked back; g11's axes 1, 2, 3 are H's 2, 3, 1. */
    const auto hub_velocity = [&](int c) {
        z[hub + c] = z[Q[5].c[c]] - ((z[g11] * z[H2 + c] + z[g11 + 1] * z[H3 + c]) +
                                     z[g11 + 2] * z[H1 + c]);
    };
    hub_velocity(0);
    const auto omega = [&](int c) {
        z[omegaH + c] = (z[H1 + c] * z[wH] + z[H2 + c] * z[wH + 1]) + z[H3 + c] * z[wH + 2];
    };
    const auto chain_rest = [&](int c) {
        z[Q[0].c[c]] = z[vK.c[c]] + col_dot(z, Ru, c, g5);
        z[Q[1].c[c]] = z[Q[0].c[c]] + col_dot(z, Ru, c, g6);
        z[Q[2].c[c]] = z[Q[1].c[c]] + col_dot(z, Ru, c, g7);
        z[Q[3].c[c]] = z[Q[2].c[c]] + col_dot(z, Rd, c, g8);
        z[Q[4].c[c]] = z[Q[3].c[c]] + col_dot(z, Rd, c, g9);
        z[Q[5].c[c]] = z[Q[4].c[c]] + col_dot(z, Rd, c, g10);
        hub_velocity(c);
    };
    // The same cyclic change of axes as for g11: wf = (5, 0.1, 0.2) becomes wH = (0.2, 5, 0.1),
    // with the 5 about the spin axis H2. It must precede the calls of omega, which sum wH along
    // H's rows.
    z[wH] = z[wf + 2];
    z[wH + 1] = z[wf];
    z[wH + 2] = z[wf + 1];
    omega(1);
    // dC is the offset at 30903 turned out of C's coordinates. The tyre forces cross it with
    // omegaH to get from the hub's velocity to the contact point's.
    z[dC + 2] = col_dot(z, kC, 2, 30903);
    omega(2);
    z[dC + 1] = col_dot(z, kC, 1, 30903);
    chain_rest(1);
    z[dC] = col_dot(z, kC, 0, 30903);
    omega(0);
    chain_rest(2);
}

/* ======================= Section 3 ======================= */

void rear_left_tyre_forces(qel_t* qel, array_arg* empty) {
    // Load first, then the longitudinal force, the lateral force and their combination. Nearly all
    // later terms depend on Fz and dfz, so the compression rate has to be settled before any slip
    // quantity.
    zvec z(qel);
    const longitudinal_texts& m = kLongitudinalTexts3;
    const lateral_texts& l = kLateralTexts3;
    constexpr int mf = 9302, wp = 12321, ip = 5028;
    // hub, omegaH and dC repeat row numbers from rear_left_velocity_chain, which fills them. The
    // two sets must stay equal.
    constexpr int hub = 32620, omegaH = 30938, dC = 30934, vP = 30947;
    constexpr int Fz = 30449, dfz = 30378, gam = 30367, mu = 30371, kappa = 30451, alpha = 30370;
    const auto P = [&](int offset) { return static_cast<double>(z[mf + offset]); };

    /* Compression rate of the hub-fixed contact point, limited beyond its
     * knee unless the blend weight passes it. */
    const auto point_rate = [&](int c) { return z[hub + c] + cross_c(z, omegaH, dC, c); };
    // The sign makes approach to the road positive: with normal (0, 0, 1) and point velocity (20,
    // 0, -0.1) the rate is 0.1.
    z[30901] = (-(z[kNormal] * point_rate(0)) - z[kNormal + 1] * point_rate(1)) -
               z[kNormal + 2] * point_rate(2);
    {
        const double w = z[ip + RATE_SLOPE], knee = z[ip + RATE_KNEE], r = z[30901];
        z[30954] = w * r + (1.0 - w) * qel_min(qel_max(-knee, r), knee);
    }
    z[30447] = z[30954] * z[30445];
    // Damper part plus the spring part from rear_left_contact_frame. In fast rebound the sum can
    // turn negative, as 3000 - 4000 = -1000; this row keeps that value and only Fz is floored.
    z[30448] = z[30447] + z[30446];
    z[Fz] = qel_max(z[30448], 0.0); /* the tyre never pulls */
    // Relative deviation from the adapted nominal load: 5000 against 4000 gives 0.25, and an
    // unloaded wheel gives -1.
    z[dfz] = qel_divide_equation(qel, z[Fz] - z[wp + FZ0PRIME], z[wp + FZ0PRIME], m.dfz);

    // Rounding can push the dot product of two unit vectors slightly past 1, where the arcsine is
    // undefined, so it is clamped first. The next block then limits the angle itself
    // symmetrically.
    z[30902] = -qel_asin_equation(qel, qel_max(-1.0, qel_min(1.0, dot(z, kNormal, kSpin))),
                                  m.inclination);
    {
        const double lim = z[ip + INCLINATION_LIMIT];
        z[gam] = qel_min(lim, qel_max(-lim, z[30902]));
    }
    z[30386] = P(LGAX) * z[gam];

    {
        /* The model configures no friction patches. */
        qel_array_t* lists[5];
        // The caller hands over args[9] to args[13], set up as kEmpty to match the length 0 used
        // here. Adding patches means changing both places.
        for (int k = 0; k < 5; ++k) lists[k] = shaped(&empty[k], 0);
        z[mu] = func_Zolmar5_ground_mu_exp91(qel, z[30951], z[30952], 3.0, z[5911], lists[0],
                                             lists[1], lists[2], lists[3], lists[4], 0.04);
    }

    /* Longitudinal peak, slip stiffness, stiffness factor and relaxation
     * length. */
    z[30387] = (((1.0 - (z[30386] * z[30386]) * P(PDX3)) * (P(PDX1) + z[dfz] * P(PDX2))) * P(LMUX)) *
               z[mu];
    z[30380] = z[Fz] * z[30387];
    {
        const double e = qel_exp_equation(qel, P(PKX3) * z[dfz], m.kx_exp);
        z[30375] = ((e * z[Fz]) * (P(PKX1) + z[dfz] * P(PKX2))) * P(LKX);
    }
    z[34427] = z[30380] * z[wp + CX];
    // An unloaded wheel has Fz = 0, which makes both the slip stiffness and this divisor 0. Moving
    // the divisor away from zero keeps the quotient defined.
    z[30381] = qel_divide_equation(qel, z[30375], away_from_zero(z[34427], 0.001), m.bx);
    {
        const double e = qel_exp_equation(qel, (-P(PTX3)) * z[dfz], m.sigk_exp);
        const double q = qel_divide_equation(qel, z[wp + R0], P(FNOMIN), m.r0_fnomin);
        // The relaxation length is proportional to the load and would vanish with it. The floor of
        // 0.1 matters because the deflection is divided by this value further down.
        z[30429] =
            qel_max(0.1, (q * ((z[Fz] * (P(PTX1) + z[dfz] * P(PTX2))) * e)) * P(LSGKP));
    }

    /* Contact-point velocity with the limited compression rate along the
     * normal; its longitudinal component and the low-speed damping. */
    for (int c = 0; c < 3; ++c) {
        // While the limit is inactive, z[30954] is exactly minus the normal part of the other two
        // terms, so the point's velocity lies in the road plane. Beyond the knee the excess normal
        // part remains.
        z[vP + c] = (z[kNormal + c] * z[30954] + cross_c(z, omegaH, dC, c)) + z[hub + c];
    }
    z[30364] = dot(z, vP, kDirX);
    // Speed over the low-speed limit, taken without sign so that driving backwards is damped
    // alike.
    z[36431] = qel_divide_equation(qel, qel_abs(z[30364]), z[ip + VLOW], m.vx_ratio);
    z[30432] = z[ip + KVLOW0] * smooth_step_down(z[36431]);
    z[21474] = z[30364];

    /* Effective rolling radius and the start spin: the wheel starts
     * rolling at the start velocity of its contact point, over a radius
     * kept above 0.45 R0. */
    z[30443] = qel_divide_equation(qel, z[kRho], z[wp + RHO_FZ0], m.rho_d);
    // Without compression z[30443] is 0 and so is the bracket, which leaves the unloaded radius
    // R0.
    z[30368] = z[wp + R0] -
               z[wp + RHO_FZ0] *
                   (P(FREFF) * z[30443] +
                    P(DREFF) * qel_atan_equation(qel, P(BREFF) * z[30443], m.re_atan));
    // A replacement, not a clamp: with R0 = 0.33 the threshold is 0.1485, so a radius of 0.14
    // becomes 0.3168. The result is the divisor of the start spin and must not reach zero.
    z[21472] = z[30368] > 0.45 * z[wp + R0] ? static_cast<double>(z[30368]) : 0.96 * z[wp + R0];
    z[21475] = qel_divide_equation(
        qel, z[21474], z[21472],
        "vehicle.chassis.wheel_3.contact.vW_x_start / vehicle.chassis.wheel_3.forces.Re_start");
    z[22004] = z[21475];
    z[21947] = z[22004];
    z[30363] = z[32332] + z[21947];
    // Slip velocity, forward speed less rolling speed. It uses the actual radius z[30368]: with 20
    // m/s, a radius of 0.32 and z[32332] = 0, the start spin is 62.5 and the slip velocity 0,
    // unless the start radius was replaced.
    z[30376] = -(z[30363] * z[30368]) + z[30364];

    /* Longitudinal slip: the deflection state starts undeflected. */
    z[22001] = 0.0;
    {
        const double relaxed = qel_divide_equation(qel, z[22001], z[30429], m.kappa_u);
        // With the deflection at 0 only this damping term is left in the slip. The stiffness is
        // floored at 1 in magnitude, since it is 0 for an unloaded wheel.
        const double damped = qel_divide_equation(qel, z[30432] * z[30376],
                                                  qel_max(qel_abs(z[30375]), 1.0), m.kappa_damp);
        z[kappa] = relaxed - damped;
    }
    z[30385] = (P(PHX1) + z[dfz] * P(PHX2)) * P(LHX);
    z[30382] = z[30385] + z[kappa];
    // The curvature factor is capped at 1, the Magic Formula's upper bound. Its sign term makes
    // driving and braking slip differ, so the shifted slip has to be known first.
    z[30383] = qel_min(((1.0 - qel_sign(z[30382]) * P(PEX4)) *
                        ((P(PEX1) + z[dfz] * P(PEX2)) + (z[dfz] * z[dfz]) * P(PEX3))) *
                           P(LEX),
                       1.0);
    z[30384] = ((((P(PVX1) + z[dfz] * P(PVX2)) * z[Fz]) * P(LVX)) * P(LMUX)) * z[mu];
    {
        const curve_texts fx0 = {m.fx0_inner, m.fx0_outer, m.fx0_sin};
        // Magic Formula: the peak times the sine curve of stiffness factor, shifted slip,
        // curvature and shape, plus the vertical shift.
        z[30379] = z[30380] * curve_sin(qel, z[30381], z[30382], z[30383], z[wp + CX], fx0) +
                   z[30384];
    }
    {
        const double a = qel_atan_equation(qel, P(RBX2) * z[kappa], m.bxa_atan);
        // The cosine of an arctangent falls smoothly from 1 as the slip grows in either direction:
        // for RBX2 times kappa = 0.75 it is 0.8.
        z[30412] = (qel_cos_equation(qel, a, m.bxa_cos) * P(RBX1)) * P(LXAL);
    }
    {
        /* Lateral relaxation length, the load floored at 1 N. */
        const double q = qel_divide_equation(qel, qel_max(z[Fz], 1.0),
                                             (P(PTY2) * P(FNOMIN)) * P(LFZ0), m.siga_div);
        const double a = qel_atan_equation(qel, q, m.siga_atan);
        // The sine of twice the arctangent of q equals 2q / (1 + q q). It rises to 1 at q = 1 and
        // falls beyond, e.g. 0.8 at both q = 0.5 and q = 2. The lateral stiffness below uses the
        // same form.
        const double s = qel_sin_equation(qel, a + a, m.siga_sin);
        z[30430] = qel_max(0.1, (((((1.0 - qel_abs(z[gam]) * P(PKY3)) * P(PTY1)) * s) * z[wp + R0]) *
                                 P(LFZ0)) *
                                    P(LSGAL));
    }

    /* Lateral slip; the lateral deflection state starts undeflected. */
    z[30365] = dot(z, vP, kDirY);
    z[30395] = P(LGAY) * z[gam];
    {
        const double q =
            qel_divide_equation(qel, z[Fz], (P(PKY2) * P(FNOMIN)) * P(LFZ0), l.ky_div);
        const double a = qel_atan_equation(qel, q, l.ky_atan);
        const double s = qel_sin_equation(qel, a + a, l.ky_sin);
        z[30374] = (((((1.0 - qel_abs(z[30395]) * P(PKY3)) * P(PKY1)) * P(FNOMIN)) * s) * P(LFZ0)) *
                   P(LKY);
    }
    z[22002] = 0.0;
    {
        const double relaxed = qel_divide_equation(qel, z[22002], z[30430], l.alpha_div);
        const double damped = qel_divide_equation(qel, z[30432] * z[30365],
                                                  qel_max(qel_abs(z[30374]), 1.0), l.alpha_damp);
        // The damping term is added here but subtracted for kappa. The arctangent turns the sum
        // into an angle.
        z[alpha] = qel_atan_equation(qel, relaxed + damped, l.alpha_atan);
    }

    /* Combined slip, longitudinal. */
    z[30411] = P(RHX1) + z[alpha];
    z[30413] = P(REX1) + z[dfz] * P(REX2);
    // The shifted slip and the shift alone both go in. At alpha = 0 they are equal, where the
    // Magic Formula's weight is 1 and the pure longitudinal force stays as it is.
    z[30414] = combined_weight(qel, z[30412], z[30411], P(RHX1), z[30413], P(RCX1), l.gxa_den,
                               l.gxa_num, l.gxa_div);
    z[22505] = z[30414] * z[30379];
    z[30995] = dot(z, kFrame + 3, kSpin);

    /* Pure lateral force. */
    const int gy = 30395;
    z[30396] = (((1.0 - (z[gy] * z[gy]) * P(PDY3)) * (P(PDY1) + z[dfz] * P(PDY2))) * P(LMUY)) *
               z[mu];
    z[30389] = z[Fz] * z[30396];
    z[34428] = z[30389] * z[wp + CY];
    // Guarded like the longitudinal stiffness factor, for the same case of an unloaded wheel.
    z[30390] = qel_divide_equation(qel, z[30374], away_from_zero(z[34428], 0.001), l.by);
    z[30394] = z[gy] * P(PHY3) + P(LHY) * (P(PHY1) + z[dfz] * P(PHY2));
    z[30391] = z[30394] + z[alpha];
    z[30392] = qel_min(((1.0 - qel_sign(z[30391]) * (P(PEY3) + z[gy] * P(PEY4))) *
                        (P(PEY1) + z[dfz] * P(PEY2))) *
                           P(LEY),
                       1.0);
    z[30393] = ((((P(PVY3) + z[dfz] * P(PVY4)) * z[gy] + P(LVY) * (P(PVY1) + z[dfz] * P(PVY2))) *
                 z[Fz]) *
                P(LMUY)) *
               z[mu];
    z[30388] = z[30389] * curve_sin(qel, z[30390], z[30391], z[30392], z[wp + CY], l.fy0) +
               z[30393];

    /* Combined slip, lateral, and the slip-induced lateral force. */
    {
        const double a = qel_atan_equation(qel, P(RBY2) * (z[alpha] - P(RBY3)), l.byk_atan);
        z[30416] = (qel_cos_equation(qel, a, l.byk_cos) * P(RBY1)) * P(LYKA);
    }
    z[30418] = P(RHY1) + z[dfz] * P(RHY2);
    z[30415] = z[30418] + z[kappa];
    z[30417] = P(REY1) + z[dfz] * P(REY2);
    z[30421] = combined_weight(qel, z[30416], z[30415], z[30418], z[30417], P(RCY1), l.gyk_den,
                               l.gyk_num, l.gyk_div);
    {
        const double a = qel_atan_equation(qel, P(RVY4) * z[alpha], l.dvyk_atan);
        const double c = qel_cos_equation(qel, a, l.dvyk_cos);
        // Amplitude of the side force caused by longitudinal slip, scaled by the lateral peak. The
        // sine below is 0 at kappa = 0, so without longitudinal slip nothing is added.
        z[30420] = c * ((z[30396] * z[Fz]) * ((z[gam] * P(RVY3) + P(RVY1)) + z[dfz] * P(RVY2)));
    }
    {
        const double a = qel_atan_equation(qel, P(RVY6) * z[kappa], l.svyk_atan);
        const double s = qel_sin_equation(qel, P(RVY5) * a, l.svyk_sin);
        z[30419] = (s * z[30420]) * P(LVYKA);
    }
    // The slip-induced part is added after the weighting and is therefore not reduced by it.
    z[22504] = z[30421] * z[30388] + z[30419];

    /* The tyre force's component along the spin axis, and the spin joint's
     * middle rotation entry with the rim's entry it gives. */
    z[30996] = dot(z, kFrame + 6, kSpin);
    // Each force component is paired with the projection of its own frame row: x with 30994, y
    // with 30995 and the normal with 30996. If the spin axis coincides with the frame's y row, the
    // sum is just the lateral force.
    z[31059] = (z[Fz] * z[30996] + z[22505] * z[30994]) + z[22504] * z[30995];
    // rear_left_hub_terms multiplies by this row as well, so it has to be set before that section
    // runs.
    z[31008] = 1.0;
    z[30964] = z[kSpin] * z[31008];
}

/* ======================= Section 4 ======================= */

void rear_left_hub_terms(qel_t* qel) {
    // Needs the rows left by the three earlier sections: kDn, kDv, kWa and kWkp from the velocity
    // chain, and the start spin with entry 31008 from the tyre forces.
    zvec z(qel);
    constexpr int RaDn = 37245, ur = 37242, dRod = 33638, dd = 33635, dn2 = 33641;
    constexpr int n2 = 26703, dlen2 = 33643, dlen = 33644, de2 = 33645, de3 = 33647, d = 26687;
    constexpr int T2w = 37251, RkpDv = 37263, dvCopy = 37254, ubCopy = 37257, draCopy = 35452;

    zeros(z, {35475, 35474});
    z[37126] = dot(z, 26080, kW);
    z[37248] = row_dot(z, kRrel, 0, kWa);
    z[37250] = row_dot(z, kRrel, 2, kWa);
    zeros(z, {35457, 35456});
    z[37189] = dot(z, 26470, kW);
    zeros(z, {35455, 35460, 35459, 35458, 35463, 35462, 35461, 35398, 35399, 35296, 35297, 35307,
              35306, 35305, 35310, 35309, 35308});

    /* The king pin's rod, second velocity form. */
    const auto der_rod = [&](int i) {
        // Same rate as in the first form, but the lever is turned here from 26860 and crossed in
        // the opposite order, which replaces the subtraction. The division by the length is left
        // to rate_d.
        z[dRod + i] = cross_c(z, ur, kWa, i) + row_dot(z, kRa, i, kDn);
    };
    const auto rate_d = [&](int i) {
        z[dd + i] = qel_divide_equation(qel, z[dRod + i], z[kRodLength] + z[kRodS], kRodRateTexts[i]);
    };
    const auto rate_e2 = [&](int k) { /* k = 0: component 2, 1: component 3 */
        // Quotient rule for the unit vector e2 = n2 / |n2|. Both dn2 and dlen must be set before
        // it is called.
        z[de2 + k] = qel_divide_equation(qel, z[dn2 + k] * z[kLenN2] - z[n2 + k] * z[dlen],
                                         z[kLenN2] * z[kLenN2], kE2RateTexts[k]);
    };
    z[RaDn + 1] = row_dot(z, kRa, 1, kDn);
    z[RaDn] = row_dot(z, kRa, 0, kDn);
    // der_rod(1) needs components 1 and 3 of ur, while the other two calls also need component 2,
    // which follows after it.
    z[ur] = row_dot(z, kRa, 0, 26860);
    z[ur + 2] = row_dot(z, kRa, 2, 26860);
    der_rod(1);
    z[ur + 1] = row_dot(z, kRa, 1, 26860);
    der_rod(0);
    rate_d(1);
    // n_a cross the rod's direction rate. For dd = (0, 0.5, 0.2) the products are 0.00332 for
    // component 2 and -0.0083 for component 3.
    z[dn2 + 1] = -kNa * z[dd + 1];
    der_rod(2);
    rate_d(2);
    z[dn2] = kNa * z[dd + 2];
    // Rate of the squared length, twice the dot product of n2 with its rate. Dividing by twice the
    // root next gives the rate of the length itself.
    z[dlen2] = (z[dn2 + 1] * z[n2 + 1] + z[dn2 + 1] * z[n2 + 1]) + (z[dn2] * z[n2] + z[dn2] * z[n2]);
    z[dlen] = qel_divide_equation(qel, z[dlen2], z[37718] + z[37718], kLengthRateText);
    rate_e2(1);
    rate_d(0);
    // Product rule for e3 = d cross e2 with e2's first component zero, which is why components 2
    // and 3 have two terms and component 1 has four.
    z[de3 + 1] = -z[dd] * z[kE2 + 1] - z[d] * z[de2 + 1];
    z[RaDn + 2] = row_dot(z, kRa, 2, kDn);
    rate_e2(0);
    z[de3 + 2] = z[dd] * z[kE2] + z[d] * z[de2];
    z[de3] = ((z[dd + 1] * z[kE2 + 1] - z[dd + 2] * z[kE2]) + z[d + 1] * z[de2 + 1]) -
             z[d + 2] * z[de2];

    /* Products for the torn block and the second motion's near-point rate
     * again, from copies of its inputs in the same order of operations. */
    const auto dra_copy = [&](int i) {
        // Reads only the copies dvCopy and ubCopy, plus kWkp and kRkp. dvCopy must be filled
        // before the first call, and each component needs the two other entries of ubCopy.
        z[draCopy + i] = cross_c(z, ubCopy, kWkp, i) + row_dot(z, kRkp, i, dvCopy);
    };
    z[37249] = row_dot(z, kRrel, 1, kWa);
    z[T2w + 1] = row_dot(z, 26771, 1, kWkp);
    z[T2w] = row_dot(z, 26771, 0, kWkp);
    zeros(z, {35316, 35315, 35314});
    z[RkpDv + 2] = row_dot(z, kRkp, 2, kDv);
    z[RkpDv + 1] = row_dot(z, kRkp, 1, kDv);
    z.copy(dvCopy, kDv, 3);
    z[ubCopy + 1] = row_dot(z, kRkp, 1, kUcopy);
    z[ubCopy] = row_dot(z, kRkp, 0, kUcopy);
    dra_copy(2);
    z[ubCopy + 2] = row_dot(z, kRkp, 2, kUcopy);
    dra_copy(1);
    z[RkpDv] = row_dot(z, kRkp, 0, kDv);
    dra_copy(0);
    z[35473] = 0.0;
    z[T2w + 2] = row_dot(z, 26771, 2, kWkp);
    zeros(z, {35361, 35360, 35359, 35886, 35885, 35884, 35880, 35879, 35878, 35883, 35882, 35881,
              35889, 35888, 35887, 35892, 35891, 35890});

    /* The wheel's spin joint: its angle state starts at 0. */
    z[22003] = 0.0;
    // The joint angle is a fixed offset plus the state, so the wheel can start at an angle other
    // than 0 although its state is 0.
    z[31005] = z[5049] + z[22003];
    z[31007] = qel_cos_equation(qel, z[31005], "cos(vehicle.chassis.wheel_3.hub.rev.angle)");
    z[31006] = -qel_sin_equation(qel, z[31005], "sin(vehicle.chassis.wheel_3.hub.rev.angle)");
    // First component of the wheel's turned axis. At angle 0 it equals the first entry of H's
    // first row; at 90 degrees it is minus that of the third row.
    z[30961] = z[30456] * z[31006] + z[31007] * z[30453];
    // The hub carrier's rate about the spin axis, the second entry of wH, plus the joint's start
    // spin.
    z[31029] = z[30959] * z[31008] + z[21947];
    z[35877] = 0.0;
}

}  // namespace i67
}  // namespace zolmar5
