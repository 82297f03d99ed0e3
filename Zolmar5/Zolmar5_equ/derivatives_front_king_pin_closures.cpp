/* Derivative piece 1, groups 1 to 3: the front king pins' steering
 * closures and the front-left lower and upper inner joints.
 *
 * Each king pin turns its upright about the pin until the end of the
 * steering lever lies one steer-link length from the steer link's inner
 * joint on the rack; the front-left upper arm turns until its outer point
 * lies one king-pin length from the lower arm's outer point. */
#include "derivatives_loop_closure_forms.h"
#include "derivatives_front_suspension_positions.h"

namespace zolmar5 {

using namespace d12;

// The paths are string literals that the compiler joins to the text beside them, so every solver
// call below gets its whole expression, such as the square root of motion2.k1b. They shape the
// texts alone; the values come from the index constants in each function.
#define FR_KP "vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.kingPin"
#define FL_KP "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.kingPin"
#define FL_UIJ "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperInnerJoints"
#define FL_LIJ "vehicle.chassis.frontSuspension.leftLinkage.lowerInnerJoints"

/* The front-right king pin. Piece 0 has formed its rod direction u, the
 * normal n2_a and its length; the reference frame's constants and the
 * steering lever are folded into the statements. */
void derivatives_1_front_right_kingpin(qel_t* qel) {
    const zvec z(qel);
    constexpr int T = 25149;   /* frame a: the front-right stabilizer frame */
    constexpr int u = 24602;   /* rod direction in frame a */
    constexpr int e2 = 24623, e3 = 24626;
    constexpr int A = 24635;   /* reference frame relative to frame a */
    // A is built from u, e2 and e3, M is A times T, and rho is r resolved in M. A row of A
    // therefore has to be complete before the same row of M, and that row before the same
    // component of rho.
    constexpr int M = 24726;   /* reference frame */
    // Points along the mounting chain, each reached from the one before. P7 is read again by
    // derivatives_1_front_left_kingpin, so its entry has to be current when that function runs.
    constexpr int P1 = 25579, P2 = 25567, P3 = 25492, P4 = 25517, P5 = 25499, P6 = 25505,
                  P7 = 25125, P8 = 24944;
    constexpr int t = 36193;   /* rack travel plus its offset */
    constexpr int r = 36150, rho = 24683, lower_end = 24738;
    constexpr int R = 24688, U = 25137;   /* rows 1 and 3 only */
    constexpr int w = 24822, Q = 24950, a = 24971;
    static const double kSupportToRack[3] = {-0.191, -0.395, -0.05};

    // Scales n2_a to the unit vector e2, which needs a nonzero length in z[24622]. The three
    // quotients are independent, but the cross product below uses all of them.
    z[e2] = qel_divide_equation(qel, z[24618], z[24622],
                                FR_KP ".motion.n2_a[1] / " FR_KP ".motion.length_n2_a");
    z[e2 + 2] = qel_divide_equation(qel, z[24620], z[24622],
                                    FR_KP ".motion.n2_a[3] / " FR_KP ".motion.length_n2_a");
    z[e2 + 1] = qel_divide_equation(qel, z[24619], z[24622],
                                    FR_KP ".motion.n2_a[2] / " FR_KP ".motion.length_n2_a");
    // e3 is the cross product of u and e2. It is formed one component at a time, and element k of
    // A's third row follows as soon as component k exists.
    z[e3] = z[u + 1] * z[e2 + 2] - z[u + 2] * z[e2 + 1];
    z[el(A, 3, 1)] = (z[u] * 0.9923919234990406 + 0.12021159293769307 * z[e2]) +
                     0.026597802489240117 * z[e3];
    z[e3 + 1] = z[u + 2] * z[e2] - z[u] * z[e2 + 2];
    z[el(A, 3, 2)] = (z[u + 1] * 0.9923919234990406 + 0.12021159293769307 * z[e2 + 1]) +
                     0.026597802489240117 * z[e3 + 1];
    z[e3 + 2] = z[u] * z[e2 + 1] - z[u + 1] * z[e2];
    z[el(A, 3, 3)] = (z[u + 2] * 0.9923919234990406 + 0.12021159293769307 * z[e2 + 2]) +
                     0.026597802489240117 * z[e3 + 2];

    /* The steering's mounting chain from the front mount through the rack,
     * whose travel shifts it along the chassis's y axis. */
    for (int k = 1; k <= 3; ++k) {
        mat_mul(z, M, A, T, 3, k);
        chain(z, P1, kFrontMount, kB, 11287, k);
        chain(z, P2, P1, kB, 11280, k);
        chain(z, P3, P2, kB, 11266, k);
        chain_c(z, P4, P3, kB, kSupportToRack, k);
        chain(z, P5, P4, kB, 11231, k);
        // The sum is the same for all three components, so it is formed once, in the first pass,
        // before the next line reads it.
        if (k == 1) z[t] = z[21987] + z[2240];
        z[P6 + k - 1] = z[t] * z[el(kB, 2, k)] + z[P5 + k - 1];
        chain(z, P7, P6, kB, 11238, k);
        chain(z, P8, P7, kB, 11137, k);
        // r runs from the lower arm's outer point to the steer link's inner joint. All three
        // components have to exist before row_dot resolves it in M.
        z[r + k - 1] = z[P8 + k - 1] - z[lower_end + k - 1];
    }
    z[rho + 2] = row_dot(z, M, 3, r);
    for (int k = 1; k <= 3; ++k) {
        z[el(A, 2, k)] = (z[u + k - 1] * 0.10557360888287652 + (-0.9420225213915587) * z[e2 + k - 1]) +
                         0.31850868480864936 * z[e3 + k - 1];
    }
    for (int k = 1; k <= 3; ++k) mat_mul(z, M, A, T, 2, k);
    z[rho + 1] = row_dot(z, M, 2, r);
    for (int k = 1; k <= 3; ++k) {
        z[el(A, 1, k)] = (z[u + k - 1] * (-0.063344165329726) + 0.3132774203712622 * z[e2 + k - 1]) +
                         0.9475467136791766 * z[e3 + k - 1];
    }
    for (int k = 1; k <= 3; ++k) mat_mul(z, M, A, T, 1, k);
    z[rho] = row_dot(z, M, 1, r);

    /* The length condition with the king pin's axis n and lever d folded
     * into the constants. */
    constexpr int k1 = 24703, rho_n = 24701, k3 = 24704, k2 = 24702;
    const double L = z[10149];
    // Coefficient of the sine, -2 rho . (n x d), with the axis n = (0.063344165329726,
    // -0.10557360888287652, -0.9923919234990406) and the lever d = (-0.122, 0, 0.08). The factors
    // 0.16 and 0.244 are twice 0.08 and twice 0.122.
    z[k1] = ((0.10557360888287652 * z[rho] + z[rho + 1] * 0.063344165329726) * 0.16) +
            (-0.24400000000000002 *
             (0.9923919234990406 * z[rho + 1] + z[rho + 2] * (-0.10557360888287652)));
    z[rho_n] = (z[rho] * 0.063344165329726 + (-0.10557360888287652) * z[rho + 1]) +
               (-0.9923919234990406) * z[rho + 2];
    // The part free of the angle: |rho|^2 + |d|^2 - L^2 - 2 (n . d)(n . rho). Here |d|^2 = 0.122^2
    // + 0.08^2 = 0.014884 + 0.0064 = 0.021284, and n . d is about -0.08712, which gives the
    // positive factor 0.17424.
    z[k3] = (0.17423868410029963 * z[rho_n] + (0.021284000000000004 - L * L)) +
            ((z[rho] * z[rho] + z[rho + 1] * z[rho + 1]) + z[rho + 2] * z[rho + 2]);
    // Coefficient of the cosine, -2 (d . rho - (n . d)(n . rho)). At a zero angle k2 + k3 reduces
    // to |rho - d|^2 - L^2, the plain distance condition, which is a quick check after a change of
    // constants.
    z[k2] = (0.08711934205014982 * z[rho_n] + (z[rho] * (-0.12200000000000001) + 0.08 * z[rho + 2])) *
            (-2.0);
    // Turns the three coefficients into the two atan2 arguments, z[24710] and z[24709], so it has
    // to stand between the coefficients and the angle.
    closure_tail(qel, z, {k1, k2, k3, 24705, 24707, 24708, 37690, 24706, 24710, 24709, 21912,
                          "sqrt(" FR_KP ".motion2.k1b)"});
    constexpr int phi = 24700, c = 37688, s = 37689;
    z[phi] = qel_atan2_equation(qel, z[24710], z[24709],
                                "atan2(" FR_KP ".motion2.ksin_angle, " FR_KP ".motion2.kcos_angle)");

    /* Rows 1 and 3 of the rotation about the king pin and of the upright;
     * the middle rows come later in the sequence. */
    z[c] = qel_cos_equation(qel, z[phi], "cos(" FR_KP ".motion2.angle)");
    // The constants are n[1]^2 = 0.004012483281319662 and 1 - n[1]^2, so the element is 1 at a
    // zero angle. The literals of R, of k1 to k3 and of w belong to one axis and lever and have to
    // change together.
    z[el(R, 1, 1)] = 0.9959875167186804 * z[c] + 0.004012483281319662;
    z[s] = qel_sin_equation(qel, z[phi], "sin(" FR_KP ".motion2.angle)");
    z[el(R, 1, 2)] = -0.9923919234990406 * z[s] + (0.00668747213553276 * z[c] - 0.00668747213553276);
    z[el(R, 1, 3)] = 0.10557360888287652 * z[s] + (0.06286223807400802 * z[c] - 0.06286223807400802);
    // Column 1 of U is formed here and after the third row of R, which is why the loop below skips
    // these products in its first pass.
    mat_mul(z, U, R, M, 1, 1);
    z[el(R, 3, 1)] = -0.10557360888287652 * z[s] + (0.06286223807400802 * z[c] - 0.06286223807400802);
    z[el(R, 3, 2)] = -0.063344165329726 * z[s] + (0.10477039679001322 - 0.10477039679001322 * z[c]);
    z[el(R, 3, 3)] = 0.015158270173874389 * z[c] + 0.9848417298261256;
    mat_mul(z, U, R, M, 3, 1);
    for (int k = 1; k <= 3; ++k) {
        if (k > 1) {
            mat_mul(z, U, R, M, 1, k);
            mat_mul(z, U, R, M, 3, k);
        }
        // The lever's second component is zero, so the middle row of U drops out and w can be
        // formed before that row exists.
        z[w + k - 1] = 0.08 * z[el(U, 3, k)] + z[el(U, 1, k)] * (-0.12200000000000001);
        z[Q + k - 1] = z[w + k - 1] + z[lower_end + k - 1];
        // The steer link's axial vector, from the rack joint to the lever's end; the closure gives
        // it the length L. kRightSteerLinkChain refers to it as entry 24971.
        z[a + k - 1] = z[Q + k - 1] - z[P8 + k - 1];
    }
    z[24854] = row_dot(z, kB, 1, a);
    z[24855] = row_dot(z, kB, 2, a);
}

/* The front-left lower arm turns with its state angle about the lower inner
 * joints; the upper arm's angle closes the loop through the king pin. */
void derivatives_1_front_left_joints(qel_t* qel) {
    const zvec z(qel);
    constexpr int J0 = 23926, J1 = 22809;
    constexpr int nL = 12721, RL = 22794, T = 23957;
    constexpr int phiL = 22787, cL = 37671, sL = 37672;
    constexpr int L1 = 22952, L2 = 22964, L3 = 23540;
    constexpr int G0 = 23917, G1 = 23149, G2 = 23225;
    constexpr int r = 36054, rho = 23179;
    constexpr int nU = 14868, RU = 23184, F = 23161;
    constexpr int phiU = 23196, cU = 37673, sU = 37674;
    constexpr int H1 = 23158, H2 = 23355, H3 = 23549, H4 = 23546, K = 23579;

    chain(z, J0, kFrontMount, kB, 10794, 1);
    chain(z, J1, J0, kB, 12728, 1);
    z[phiL] = z[481] + z[21983];
    z[cL] = qel_cos_equation(qel, z[phiL], "cos(" FL_LIJ ".motion.angle)");
    // A diagonal element of a rotation has no sine term, so (1,1) can be formed before z[sL] is
    // set. The off-diagonal elements that follow cannot.
    rot(z, RL, nL, cL, sL, 1, 1);
    z[sL] = qel_sin_equation(qel, z[phiL], "sin(" FL_LIJ ".motion.angle)");
    rot(z, RL, nL, cL, sL, 1, 2);
    rot(z, RL, nL, cL, sL, 1, 3);
    mat_mul(z, T, RL, kB, 1, 1);
    for (int i = 2; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) rot(z, RL, nL, cL, sL, i, j);
        mat_mul(z, T, RL, kB, i, 1);
    }
    for (int k = 1; k <= 3; ++k) {
        if (k > 1) {
            chain(z, J0, kFrontMount, kB, 10794, k);
            chain(z, J1, J0, kB, 12728, k);
            // Column 1 of T is ready from above and columns 2 and 3 are filled here, because the
            // chain calls along the arm need column k of T for component k of a point.
            for (int i = 1; i <= 3; ++i) mat_mul(z, T, RL, kB, i, k);
        }
        chain(z, L1, J1, T, 12749, k);
        chain(z, L2, L1, T, 10409, k);
        chain(z, L3, L2, T, 12838, k);
        chain(z, G0, kFrontMount, kB, 10759, k);
        chain(z, G1, G0, kB, 10766, k);
        chain(z, G2, G1, kB, 14879, k);
        // r runs from G2, a point carried by the chassis frame alone, to the lower arm's outer
        // point. The upper arm's angle is thus not needed to set up its own closure.
        z[r + k - 1] = z[L3 + k - 1] - z[G2 + k - 1];
    }
    for (int i = 3; i >= 1; --i) z[rho + i - 1] = row_dot(z, kB, i, r);

    // The last four indexes receive k1, rho_n, k3 and k2, the order the front-right king pin
    // writes them in. closure_tail takes k1, k2, k3 instead, hence 23199, 23198, 23200 in its
    // list.
    closure_coefficients(z, {rho, nU, 14991, 16732, 10141, 23199, 23197, 23200, 23198});
    closure_tail(qel, z, {23199, 23198, 23200, 23201, 23203, 23204, 37675, 23202, 23206, 23205, 21909,
                          "sqrt(" FL_UIJ ".motion.k1b)"});
    z[phiU] = qel_atan2_equation(qel, z[23206], z[23205],
                                 "atan2(" FL_UIJ ".motion.ksin_angle, " FL_UIJ ".motion.kcos_angle)");

    z[cU] = qel_cos_equation(qel, z[phiU], "cos(" FL_UIJ ".motion.angle)");
    rot(z, RU, nU, cU, sU, 1, 1);
    z[sU] = qel_sin_equation(qel, z[phiU], "sin(" FL_UIJ ".motion.angle)");
    rot(z, RU, nU, cU, sU, 1, 2);
    rot(z, RU, nU, cU, sU, 1, 3);
    mat_mul(z, F, RU, kB, 1, 1);
    for (int i = 2; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) rot(z, RU, nU, cU, sU, i, j);
        mat_mul(z, F, RU, kB, i, 1);
    }
    for (int k = 1; k <= 3; ++k) {
        if (k > 1) {
            for (int i = 1; i <= 3; ++i) mat_mul(z, F, RU, kB, i, k);
        }
        // The chain from G2 to the outer point can start only now, since F depends on the angle
        // just solved.
        chain(z, H1, G2, F, 14903, k);
        chain(z, H2, H1, F, 10600, k);
        chain(z, H3, H2, F, 14988, k);
        chain_minus(z, H4, H3, F, 10655, k);
        // K is the king pin's axial vector, from the lower arm's outer point to the upper arm's.
        z[K + k - 1] = z[H4 + k - 1] - z[L3 + k - 1];
    }
}

/* The front-left king pin: its rod frame from the king pin's axial vector,
 * the reference frame, the left steer link's inner joint on the rack and
 * the steering closure. */
void derivatives_1_front_left_kingpin(qel_t* qel) {
    const zvec z(qel);
    // T, K and L3 are written by derivatives_1_front_left_joints and P7 by
    // derivatives_1_front_right_kingpin. Both have to run earlier in the same evaluation, or the
    // pin is placed from stale entries.
    constexpr int T = 23957, K = 23579, L3 = 23540, P7 = 25125;
    constexpr int rRod = 23407, u = 23404, n2 = 23420, len2 = 23423, root = 37676, len = 23424;
    constexpr int e2 = 23425, e3 = 23428, A = 23437, M = 23528;
    constexpr int C1 = 15009, C2 = 18297, C3 = 19370;
    constexpr int P9 = 23933, P10 = 23752, r = 36079, rho = 23485;
    constexpr int n = 10645, R = 23490, U = 23945, p = 10702;
    constexpr int phi = 23502, c = 37677, s = 37678;
    constexpr int w = 23630, Q = 23758, a = 23779;

    static const char* const kRodText[3] = {
        FL_KP ".motion.rRod_a[1] / (" FL_KP ".motion.rod_length + " FL_KP ".motion.s)",
        FL_KP ".motion.rRod_a[2] / (" FL_KP ".motion.rod_length + " FL_KP ".motion.s)",
        FL_KP ".motion.rRod_a[3] / (" FL_KP ".motion.rod_length + " FL_KP ".motion.s)"};
    // Each pass resolves one component of K in T and divides it by the rod length, so the order of
    // the passes is free. The sum z[10613] + z[10140] must not be zero.
    for (int i : {1, 3, 2}) {
        z[rRod + i - 1] = row_dot(z, T, i, K);
        z[u + i - 1] = qel_divide_equation(qel, z[rRod + i - 1], z[10613] + z[10140], kRodText[i - 1]);
    }
    // n2 is the cross product of (-0.0285, 0.00958, -0.0008) and u, and so is perpendicular to u.
    // It vanishes when the two are parallel, and the division by z[len] then has no direction to
    // return.
    z[n2] = 0.0008000000000000022 * z[u + 1] + 0.00958 * z[u + 2];
    z[n2 + 1] = 0.028500000000000015 * z[u + 2] - 0.0008000000000000022 * z[u];
    z[n2 + 2] = -0.00958 * z[u] - 0.028500000000000015 * z[u + 1];
    z[len2] = dot(z, n2, n2);
    z[root] = qel_sqrt_equation(qel, z[len2], "sqrt(" FL_KP ".motion.length2_n2_a)");
    z[len] = z[root];
    static const char* const kE2Text[3] = {FL_KP ".motion.n2_a[1] / " FL_KP ".motion.length_n2_a",
                                           FL_KP ".motion.n2_a[2] / " FL_KP ".motion.length_n2_a",
                                           FL_KP ".motion.n2_a[3] / " FL_KP ".motion.length_n2_a"};
    for (int i : {1, 3, 2}) {
        z[e2 + i - 1] = qel_divide_equation(qel, z[n2 + i - 1], z[len], kE2Text[i - 1]);
    }
    auto a_row = [&](int i, int k) {
        // Mixes component k of u, e2 and e3 with the three constants of row i, so all three
        // components have to be set before the call.
        z[el(A, i, k)] = (z[C1 + i - 1] * z[u + k - 1] + z[C2 + i - 1] * z[e2 + k - 1]) +
                         z[C3 + i - 1] * z[e3 + k - 1];
    };
    z[e3] = z[u + 1] * z[e2 + 2] - z[u + 2] * z[e2 + 1];
    a_row(3, 1);
    z[e3 + 1] = z[u + 2] * z[e2] - z[u] * z[e2 + 2];
    a_row(3, 2);
    z[e3 + 2] = z[u] * z[e2 + 1] - z[u + 1] * z[e2];
    a_row(3, 3);
    for (int k = 1; k <= 3; ++k) {
        mat_mul(z, M, A, T, 3, k);
        // The left joint branches off the mounting chain at P7, 0.79 along the chassis y axis. P7
        // already contains the rack travel, so both sides' inner joints shift together.
        z[P9 + k - 1] = 0.79 * z[el(kB, 2, k)] + z[P7 + k - 1];
        chain(z, P10, P9, kB, 10787, k);
        z[r + k - 1] = z[P10 + k - 1] - z[L3 + k - 1];
    }
    z[rho + 2] = row_dot(z, M, 3, r);
    for (int i = 2; i >= 1; --i) {
        for (int k = 1; k <= 3; ++k) a_row(i, k);
        for (int k = 1; k <= 3; ++k) mat_mul(z, M, A, T, i, k);
        z[rho + i - 1] = row_dot(z, M, i, r);
    }

    closure_coefficients(z, {rho, n, 10096, 12995, 10143, 23505, 23503, 23506, 23504});
    closure_tail(qel, z, {23505, 23504, 23506, 23507, 23509, 23510, 37679, 23508, 23512, 23511, 21910,
                          "sqrt(" FL_KP ".motion2.k1b)"});
    z[phi] = qel_atan2_equation(qel, z[23512], z[23511],
                                "atan2(" FL_KP ".motion2.ksin_angle, " FL_KP ".motion2.kcos_angle)");

    z[c] = qel_cos_equation(qel, z[phi], "cos(" FL_KP ".motion2.angle)");
    rot(z, R, n, c, s, 1, 1);
    z[s] = qel_sin_equation(qel, z[phi], "sin(" FL_KP ".motion2.angle)");
    rot(z, R, n, c, s, 1, 2);
    rot(z, R, n, c, s, 1, 3);
    mat_mul(z, U, R, M, 1, 1);
    for (int i = 2; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) rot(z, R, n, c, s, i, j);
        mat_mul(z, U, R, M, i, 1);
    }
    for (int k = 1; k <= 3; ++k) {
        if (k > 1) {
            for (int i = 1; i <= 3; ++i) mat_mul(z, U, R, M, i, k);
        }
        // The lever is read from the variable vector with all three components, so this side needs
        // the middle row of U as well.
        z[w + k - 1] = (z[el(U, 1, k)] * z[p] + z[el(U, 2, k)] * z[p + 1]) + z[el(U, 3, k)] * z[p + 2];
        z[Q + k - 1] = z[w + k - 1] + z[L3 + k - 1];
        z[a + k - 1] = z[Q + k - 1] - z[P10 + k - 1];
    }
    z[23662] = row_dot(z, kB, 1, a);
    z[23663] = row_dot(z, kB, 2, a);
}

}  // namespace zolmar5
