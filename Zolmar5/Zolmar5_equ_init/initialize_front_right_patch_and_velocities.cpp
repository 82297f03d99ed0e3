/* Initialization piece 3, first stretch: the second half of the
 * front-right patch reduction (patch frame, deflection, vertical stiffness
 * and damping), the rates of the upper inner joints' constraint, and the
 * front-right linkage's velocity kinematics down to the vertical tyre
 * force. The linkage starts at rest relative to the chassis, so every
 * velocity here is carried by the chassis motion. */
#include <initializer_list>

#include "initialize_front_right_forms.h"

namespace zolmar5 {
namespace init23 {

namespace {

// Slot numbers into z. The triples l_ax, a_ax and c_ax are adjacent, so together they are the
// three rows of one 3 x 3 orientation, and wheel_to_world relies on that reading.
const int E = kChassis;
const int w = kChassisRate;
const int l_ax = 29753, a_ax = 29756, c_ax = 29759; /* wheel frame C */

/* Component k of a world velocity after the lever term u in the frame F:
 * (u3 F[3,k] + F[2,k] u2) + (v_prev + u1 F[1,k]). */
inline void chain_step(const zvec& z, int target, int prev, int u, int F, int k) {
    // k is 1-based here because at() is, while target and prev are the slots of that one
    // component. A caller with adjacent slots therefore passes prev + k - 1, and one with
    // scattered slots passes an entry of its table. u is the first slot of the lever triple, in
    // the axes of F.
    z[target] = (z[u + 2] * z[at(F, 3, k)] + z[at(F, 2, k)] * z[u + 1]) +
                (z[prev] + z[u] * z[at(F, 1, k)]);
}

/* Component k of the wheel-frame vector at v in world axes. */
inline double wheel_to_world(const zvec& z, int v, int k) {
    // Multiplies by the transpose of the row matrix, so it goes from wheel axes to world axes. k
    // is 0-based here, unlike in chain_step.
    return (z[l_ax + k] * z[v] + z[a_ax + k] * z[v + 1]) + z[c_ax + k] * z[v + 2];
}

/* Rate of a length-constraint angle (A cos + B sin + C = 0) from the rates
 * of its coefficients; the branch choice as at the position level. */
struct angle_rate_entries {
    // The integers are slots in z, not values. The two tables below fill them by position, so a
    // change in the order of these fields must be made in both tables as well. k1a is B^2 + A^2 -
    // C^2, root_temp holds the square root of its floored value and k2 is the copy used in the
    // formulas.
    int k1a, k1a_rate, k1b_rate, root_temp, k2, k2_rate;
    int A, B, C, A_rate, B_rate, C_rate, flag, ksin, kcos, ksin_rate, kcos_rate, rate, rate_copy;
    const char* k2_text;
    const char* rate_text;
};

// Differentiates angle = atan2(ksin, kcos), where ksin = -+A k2 - B C and kcos = +-B k2 - A C. It
// needs the position-level slots and the rates of A, B, C and k1a to be written first.
void angle_rate(qel_t* qel, const zvec& z, const angle_rate_entries& j) {
    // The position level takes max(k1a, 1e-12), so the rate follows the larger argument: k1a's
    // rate, or the zero rate of the constant when the floor is active.
    z[j.k1b_rate] = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_exp76(
        qel, z[j.k1a], 1e-12, z[j.k1a_rate], 0.0);
    // Derivative of a square root, x' / (2 sqrt x). The floor of 1e-12 under the root keeps the
    // divisor at about 2e-6 or more.
    z[j.k2_rate] =
        qel_divide_equation(qel, z[j.k1b_rate], z[j.root_temp] + z[j.root_temp], j.k2_text);
    // Must be the same test as the one that chose the signs of ksin and kcos. A different choice
    // here would give the rate of the other root. A flag value other than exactly 1 takes the
    // second signs.
    const bool first = z[j.flag] == 1.0;
    z[j.ksin_rate] = ((first ? -z[j.A_rate] : z[j.A_rate]) * z[j.k2] +
                      z[j.k2_rate] * (first ? -z[j.A] : z[j.A])) +
                     (z[j.C_rate] * (-z[j.B]) + (-z[j.B_rate]) * z[j.C]);
    z[j.kcos_rate] = ((first ? z[j.B_rate] : -z[j.B_rate]) * z[j.k2] +
                      z[j.k2_rate] * (first ? z[j.B] : -z[j.B])) +
                     (z[j.C_rate] * (-z[j.A]) + (-z[j.A_rate]) * z[j.C]);
    // Derivative of atan2. With k2^2 = A^2 + B^2 - C^2 the divisor equals (A^2 + B^2)^2, so it
    // vanishes when A and B are both zero. Example for the first branch: A = 1, B = C = 0 gives k2
    // = 1, ksin = -1, kcos = 0. If B alone grows at 0.1, then kcos' = 0.1, ksin' = 0 and the rate
    // is 0.1.
    z[j.rate] = qel_divide_equation(qel, z[j.kcos] * z[j.ksin_rate] - z[j.kcos_rate] * z[j.ksin],
                                    z[j.ksin] * z[j.ksin] + z[j.kcos] * z[j.kcos], j.rate_text);
    // The copy is what the linkage kinematics read: slot 32450 for the upper arm and 32466 for the
    // upright.
    z[j.rate_copy] = z[j.rate];
}

#define I23_UIJ I23_SUJ "upperInnerJoints.motion."
#define I23_KP2 I23_SUJ "kingPin.motion2."

// The coefficient rates 32966 to 32968 and the rate 32971 come from front_right_upper_joint_rates,
// which must therefore run before this table is used.
constexpr angle_rate_entries kUpperInnerRate = {
    24401, 32971, 32972, 37686, 24400, 32970,
    24396, 24397, 24398, 32966, 32967, 32968, 21911, 24404, 24403, 32974, 32973, 32964, 32450,
    I23_UIJ "_der_k1b / (2 * temp_00123666)",
    "(" I23_UIJ "_der_ksin_angle * " I23_UIJ "kcos_angle - " I23_UIJ "ksin_angle * " I23_UIJ
    "_der_kcos_angle) / (" I23_UIJ "ksin_angle * " I23_UIJ "ksin_angle + " I23_UIJ
    "kcos_angle * " I23_UIJ "kcos_angle)",
};

// Slots 24702 to 24710, the root 37690 and the flag 21912 are those written by king_pin_motion2 in
// piece 2. The coefficient rates 33089 to 33091 and 33094 are set in front_right_linkage_rates
// just before the call.
constexpr angle_rate_entries kKingPinMotion2Rate = {
    24707, 33094, 33095, 37690, 24706, 33093,
    24702, 24703, 24704, 33089, 33090, 33091, 21912, 24710, 24709, 33097, 33096, 33087, 32466,
    I23_KP2 "_der_k1b / (2 * temp_00123670)",
    "(" I23_KP2 "_der_ksin_angle * " I23_KP2 "kcos_angle - " I23_KP2 "ksin_angle * " I23_KP2
    "_der_kcos_angle) / (" I23_KP2 "ksin_angle * " I23_KP2 "ksin_angle + " I23_KP2
    "kcos_angle * " I23_KP2 "kcos_angle)",
};

#undef I23_UIJ
#undef I23_KP2

}  // namespace

/* ---- Patch reduction, second half ---- */

void front_right_patch_second_half(qel_t* qel, const zvec& z, piece3_records& r) {
    // Leaves three results that front_right_linkage_rates reads for the vertical force: the patch
    // normal in world axes (30210 to 30212), the elastic force (29734) and the faded damping
    // (29733).
    const d67::contact_patch_wheel& pw = d67::kWheel2Patch;
    {
        // A grid of 5 x 3 nodes encloses 4 x 2 cells, so 45 coordinates go in and 24 normal
        // components come out. These are the sizes reserved in prepare().
        qel_array_t* normals = r.normals_out.shape(3, 4, 2);
        qel_array_t* grid = r.normals_in.shape(3, 5, 3);
        d67::load_grid(z, r.normals_in, 29802, 29847, 29817);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_normals_def30(qel, grid, normals);
        z.store(30125, r.normals_out.data, 24);
    }
    // The three products resolve the vector at 29784 along the wheel axes, the frame in which the
    // mean normal is formed. They have to be ready before the averaging below, which loads them as
    // its fallback.
    z[30180] = d67::dot(z, l_ax, 29784);
    z[30181] = d67::dot(z, a_ax, 29784);
    z[30182] = d67::dot(z, c_ax, 29784);
    {
        /* Without a compressed cell the road normal */
        qel_array_t* out = r.normal_out.shape(3);
        qel_array_t* values = r.normal_values.shape(3, 4, 2);
        // One weight for each of the eight cells, shared by the three components of that cell's
        // normal.
        qel_array_t* weights = r.normal_weights.shape(1, 4, 2);
        qel_array_t* fallback = r.normal_default.shape(3);
        z.load(r.normal_values.data, 30125, 24);
        z.load(r.normal_weights.data, 30172, 8);
        z.load(r.normal_default.data, 30180, 3);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues2_def33(
            qel, values, weights, fallback, 1e-09, out);
        z.store(30194, r.normal_out.data, 3);
    }
    /* s = q x x, normalised to the lateral direction y */
    const int q = 30194, x = 30197, s = 34563, y = 30200;
    // Because y is perpendicular to both q and x, the later product z = x x y is q with its part
    // along x removed. Example: q = (0, 0, 1) and x = (1, 0, 0) give s = (0, 1, 0) and then z =
    // (0, 0, 1).
    z[s] = z[q + 1] * z[x + 2] - z[q + 2] * z[x + 1];
    z[s + 1] = z[q + 2] * z[x] - z[q] * z[x + 2];
    z[s + 2] = z[q] * z[x + 1] - z[q + 1] * z[x];
    d67::normalise_temporaries(qel, z, s, 37817, y, pw.y_texts);
    // Puts y into world axes at 30213, where the frame construction below loads it. The matching x
    // direction at 30216 is read, not set, in this function.
    for (int k = 0; k < 3; ++k) z[30213 + k] = wheel_to_world(z, y, k);
    {
        qel_array_t* T = r.frame_out.shape(3, 3);
        qel_array_t* n_x = r.frame_x.shape(3);
        qel_array_t* n_y = r.frame_y.shape(3);
        z.load(r.frame_x.data, 30216, 3);
        z.load(r.frame_y.data, 30213, 3);
        func_Quorvel_Mechanics_MultiBody_Frames_TransformationMatrices_from_nxy_def22(qel, n_x, n_y,
                                                                                      T);
        z.store(30270, r.frame_out.data, 9);
    }
    // Uses the first three stored entries of T, multiplied into the wheel's a axis.
    z[30282] = (z[a_ax] * z[30270] + z[30271] * z[a_ax + 1]) + z[30272] * z[a_ax + 2];

    /* The largest raw compression, floored at zero */
    {
        const int c = 29787;
        // Covers the 15 nodes of the 5 x 3 grid. The final zero matters when no node is
        // compressed: with all values at -0.01 the result is 0, so the deflection and the elastic
        // force vanish too.
        z[30186] = qel_max(
            qel_max(qel_max(qel_max(qel_max(z[c], z[c + 1]), qel_max(z[c + 2], z[c + 3])),
                            qel_max(qel_max(z[c + 4], z[c + 5]), qel_max(z[c + 6], z[c + 7]))),
                    qel_max(qel_max(qel_max(z[c + 8], z[c + 9]), qel_max(z[c + 10], z[c + 11])),
                            qel_max(qel_max(z[c + 12], z[c + 13]), z[c + 14]))),
            0.0);
    }
    /* Patch normal z = x x y, in world axes with g = n_x x a */
    const int zc = 30203, nx = 30216, a = a_ax;
    z[zc] = z[x + 1] * z[y + 2] - z[x + 2] * z[y + 1];
    z[zc + 1] = z[x + 2] * z[y] - z[x] * z[y + 2];
    z[zc + 2] = z[x] * z[y + 1] - z[x + 1] * z[y];
    z[30210] = wheel_to_world(z, zc, 0);
    // g supplies the tilt factor z . g that scales the largest compression. Example: n_x = (1, 0,
    // 0), a = (0, 0.8, 0.6) and z = (0, 0, 1) give g = (0, -0.6, 0.8), a factor of 0.8, and a
    // compression of 0.02 counts as 0.016.
    z[30219] = z[nx + 1] * z[a + 2] - z[nx + 2] * z[a + 1];
    z[30211] = wheel_to_world(z, zc, 1);
    z[30220] = z[nx + 2] * z[a] - z[nx] * z[a + 2];
    z[30212] = wheel_to_world(z, zc, 2);
    z[30221] = z[nx] * z[a + 1] - z[nx + 1] * z[a];

    /* Deflection, then stiffness and damping faded in over rho_transition */
    z[30188] = ((z[30210] * z[30219] + z[30211] * z[30220]) + z[30212] * z[30221]) * z[30186];
    // z[4852] is the band and z[4850] the slope beyond it. With a band of 0.05 and a slope of 0.1,
    // a deflection of 0.07 becomes 0.05 * 0.9 + 0.007 = 0.052.
    z[29654] = soft_limit(z[30188], z[4852], z[4850]);
    z[36612] = qel_divide_equation(qel, z[29654], z[4836],
                                   I23_W2 "summary_rho / " I23_F2 "verticalDynamics.rho_transition");
    // The fade is zero up to zero deflection and full from rho_transition on. At a quarter of it
    // the factor is 0.0625 * 2.5 = 0.15625, so the force starts smoothly at first contact.
    z[29732] = step_up(z[36612]) * z[9124];
    z[29734] = z[29654] * z[29732];
    // The same quotient again, kept in a slot of its own for the damping. The damping force itself
    // has to wait for the compression rate found in the linkage kinematics.
    z[36613] = qel_divide_equation(qel, z[29654], z[4836],
                                   I23_W2 "summary_rho / " I23_F2 "verticalDynamics.rho_transition");
    z[29733] = step_up(z[36613]) * z[9125];
}

/* ---- Upper inner joints: rates of the constraint's coefficients ---- */

void front_right_upper_joint_rates(const zvec& z) {
    // Follows two velocity chains from the reference point at vR: P1 to P5 through the lower arm
    // to its outer point, and Q4 to Q6 through the chassis to the upper inner joint. The offsets
    // are the ones used for the positions in front_right_joints, so the two functions must stay in
    // step.
    const int Q = 23992, S = 25149, Omega = 24108, vR = 32493;
    const int uA = 34878, uB = 34866, a1 = 34869, a2 = 34938, a3 = 34941;
    const int b4 = 34953, b5 = 34956, b6 = 34950;
    // The x, y and z slots of these velocities are not adjacent, hence a table of three slots per
    // point instead of a base index.
    const int P1[3] = {32907, 32915, 32923}, P2[3] = {32904, 32912, 32920};
    const int P3[3] = {32906, 32914, 32922}, P4[3] = {32955, 32956, 32957};
    const int P5[3] = {32978, 32979, 32980};
    const int Q4[3] = {32981, 32982, 32983}, Q5[3] = {32958, 32959, 32960};
    const int Q6[3] = {32975, 32976, 32977};
    const int dv = 34947;

    /* x components, with the lever terms */
    chain_step(z, P1[0], vR, uA, E, 1);
    // The levers uA and uB used by the first two steps were already computed in piece 2 by
    // front_right_joints.
    chain_step(z, P2[0], P1[0], uB, E, 1);
    // Sets components 3 and 1 of the lower arm's angular velocity; component 2, slot 24109, was
    // set in front_right_joints. The first lever component needs components 2 and 3, the other two
    // also need component 1, which fixes the order here.
    z[Omega + 2] = frame_rate(z, Q, w, 24001, 3);
    cross(z, a1, Omega, 15145, 1);
    z[Omega] = frame_rate(z, Q, w, 24001, 1);
    cross(z, a1, Omega, 15145, 2);
    cross(z, a1, Omega, 15145, 3);
    chain_step(z, P3[0], P2[0], a1, S, 1);
    cross3(z, a2, Omega, 10868);
    chain_step(z, P4[0], P3[0], a2, S, 1);
    cross3(z, a3, Omega, 15114);
    chain_step(z, P5[0], P4[0], a3, S, 1);
    // These three levers use the chassis rate w and the orientation E, because the points up to
    // the upper inner joint are fixed to the chassis.
    cross3(z, b4, w, 11109);
    chain_step(z, Q4[0], vR, b4, E, 1);
    cross3(z, b5, w, 11116);
    chain_step(z, Q5[0], Q4[0], b5, E, 1);
    cross3(z, b6, w, 16864);
    chain_step(z, Q6[0], Q5[0], b6, E, 1);
    z[dv] = z[P5[0]] - z[Q6[0]];

    // The levers are in body axes and complete after the x pass, so y and z repeat just the
    // projection steps.
    for (int k = 1; k < 3; ++k) {
        chain_step(z, P1[k], vR + k, uA, E, k + 1);
        chain_step(z, P2[k], P1[k], uB, E, k + 1);
        chain_step(z, P3[k], P2[k], a1, S, k + 1);
        chain_step(z, P4[k], P3[k], a2, S, k + 1);
        chain_step(z, P5[k], P4[k], a3, S, k + 1);
        chain_step(z, Q4[k], vR + k, b4, E, k + 1);
        chain_step(z, Q5[k], Q4[k], b5, E, k + 1);
        chain_step(z, Q6[k], Q5[k], b6, E, k + 1);
        z[dv + k] = z[P5[k]] - z[Q6[k]];
    }

    /* The end point's velocity relative to the chassis, in chassis axes */
    z.copy(34944, 36125, 3);
    const int rc = 34944, dc = 36870, dd = 32961;
    // Resolves the world vector d_u, copied to rc, in chassis axes. turning_rate needs it there
    // for its y x W term.
    auto to_chassis = [&](int k) {
        z[dc + k - 1] = (z[at(E, k, 1)] * z[rc] + z[rc + 1] * z[at(E, k, 2)]) +
                        z[rc + 2] * z[at(E, k, 3)];
    };
    // turning_rate for component 1 reads entries 2 and 3 of dc, and for component 2 entries 3 and
    // 1. The resolved entries must therefore be written in this interleaved order.
    to_chassis(3);
    to_chassis(2);
    // Removes the chassis rotation from the rate. If the end points move rigidly with the chassis,
    // the two parts of turning_rate cancel and dd is zero.
    z[dd] = turning_rate(z, E, w, dc, dv, 1);
    to_chassis(1);
    z[dd + 1] = turning_rate(z, E, w, dc, dv, 2);
    z[dd + 2] = turning_rate(z, E, w, dc, dv, 3);

    /* Rates of A, B, C and of k1a = B^2 + A^2 - C^2 */
    const int h = 16853, c = 16976, sg = 18457, d = 24377;
    z[32965] = (z[h] * z[dd] + z[dd + 1] * z[h + 1]) + z[dd + 2] * z[h + 2];
    // C is quadratic in d, so its rate is 2 d . dd less twice sg times the rate of the axial part.
    // The fixed lengths in C drop out.
    z[32968] = ((-2.0 * z[sg]) * z[32965] + (z[dd + 2] * z[d + 2] + z[dd + 2] * z[d + 2])) +
               ((z[dd] * z[d] + z[dd] * z[d]) + (z[dd + 1] * z[d + 1] + z[dd + 1] * z[d + 1]));
    // B is linear in d, so its rate is the position formula with dd in place of d. The rate of A
    // below follows in the same way.
    z[32967] = (z[dd + 1] * z[h] - z[dd] * z[h + 1]) * (z[c + 2] + z[c + 2]) +
               ((z[c] + z[c]) * (z[dd + 2] * z[h + 1] - z[dd + 1] * z[h + 2]) +
                (z[dd] * z[h + 2] - z[dd + 2] * z[h]) * (z[c + 1] + z[c + 1]));
    z[32966] = (((z[c] * z[dd] + z[dd + 1] * z[c + 1]) + z[dd + 2] * z[c + 2]) - z[32965] * z[sg]) *
               -2.0;
    z[32969] = (z[32967] * z[24397] + z[32967] * z[24397]) + (z[32966] * z[24396] + z[32966] * z[24396]);
    z[32971] = (-z[32968]) * z[24398] + (z[32969] + (-z[24398]) * z[32968]);
}

/* ---- Linkage velocity kinematics ---- */

void front_right_linkage_rates(qel_t* qel, const zvec& z) {
    // Needs the end point velocities, the lower arm's angular velocity and the coefficient rates
    // from front_right_upper_joint_rates, and the damping, elastic force and patch normal from
    // front_right_patch_second_half.
    const int T_u = 24382, T_a = 24359, T_s = 25149, Omega = 24108;
    const int wr_u = 24391, wa = 24502;
    const int vL5[3] = {32978, 32979, 32980}, vU3[3] = {32975, 32976, 32977};

    /* upper inner joints' angle rate */
    angle_rate(qel, z, kUpperInnerRate);

    /* upper arm, its points and the king pin axis' rate */
    for (int k : {2, 3}) {
        // The relative rate is the angle rate times the joint axis. Components 2 and 3 come first
        // because the first lever component below needs exactly those two.
        z[wr_u + k - 1] = z[32450] * z[16853 + k - 1];
        z[wa + k - 1] = frame_rate(z, T_u, w, wr_u, k);
    }
    cross(z, 34977, wa, 16888, 1);
    z[wr_u] = z[32450] * z[16853];
    z[wa] = frame_rate(z, T_u, w, wr_u, 1);
    cross(z, 34977, wa, 16888, 2);
    cross(z, 34977, wa, 16888, 3);
    const int vV1[3] = {33013, 33017, 33021}, vV2[3] = {33037, 33039, 33080},
              vV3[3] = {33038, 33040, 33081};
    chain_step(z, vV1[0], vU3[0], 34977, T_a, 1);
    cross3(z, 35019, wa, 10996);
    chain_step(z, vV2[0], vV1[0], 35019, T_a, 1);
    cross3(z, 35022, wa, 16973);
    chain_step(z, vV3[0], vV2[0], 35022, T_a, 1);
    // World rate of the king pin axis, the derivative of the difference V3 - L5 formed at the
    // position level.
    z[32460] = z[vV3[0]] - z[vL5[0]];
    for (int k = 1; k < 3; ++k) {
        chain_step(z, vV1[k], vU3[k], 34977, T_a, k + 1);
        chain_step(z, vV2[k], vV1[k], 35019, T_a, k + 1);
        chain_step(z, vV3[k], vV2[k], 35022, T_a, k + 1);
        z[32460 + k] = z[vV3[k]] - z[vL5[k]];
    }

    /* the king pin rod's rates and the king pin frame's angular
     * velocity */
    {
#define I23_DRL_TEXT(r, b)                                                                      \
    "(" I23_FRL "stabilizerFrame.R.T[" r ",1] * " I23_SUJ "kingPin._der_n1_axial_vector[1] + " \
    I23_FRL "stabilizerFrame.R.T[" r ",2] * " I23_SUJ "kingPin._der_n1_axial_vector[2] + "     \
    I23_FRL "stabilizerFrame.R.T[" r ",3] * " I23_SUJ "kingPin._der_n1_axial_vector[3] - " b   \
    ") / (0.4736032094485847 + " I23_SUJ "kingPin.motion.s)"
#define I23_WR(i, j)                                                                             \
    "(" I23_FRL "lowerArm.crossRod.body.w_a[" i "] * " I23_SUJ "kingPin.motion.rRod_a[" j "] - " \
    I23_FRL "lowerArm.crossRod.body.w_a[" j "] * " I23_SUJ "kingPin.motion.rRod_a[" i "])"
        // Message texts for the three divisions below. The index pairs 2-3, 3-1 and 1-2 are the
        // cyclic pairs of the cross product, matching i and j in the loop.
        static const char* const kText[3] = {
            I23_DRL_TEXT("1", I23_WR("2", "3")),
            I23_DRL_TEXT("2", I23_WR("3", "1")),
            I23_DRL_TEXT("3", I23_WR("1", "2")),
        };
#undef I23_DRL_TEXT
#undef I23_WR
        const int rr = 24605, ed = 32460, d = 24629;
        for (int k : {3, 2, 1}) {
            // For k = 3 this gives i = 0 and j = 1, so cross_k is the third component of Omega x
            // rod. Subtracting it from the resolved world rate leaves the rod's rate as seen in
            // the lower arm.
            const int i = k % 3, j = (k + 1) % 3; /* 0-based k+1, k+2 */
            const double cross_k = z[rr + j] * z[Omega + i] - z[rr + i] * z[Omega + j];
            const double along = z[ed + 2] * z[at(T_s, k, 3)] +
                                 (z[at(T_s, k, 1)] * z[ed] + z[ed + 1] * z[at(T_s, k, 2)]);
            // The divisor is the one that normalised the rod in king_pin, so the quotient is the
            // rate of the unit direction, with that length taken as constant.
            z[d + k - 1] = qel_divide_equation(qel, along - cross_k,
                                               z[10146] + 0.4736032094485847, kText[k - 1]);
        }
        const int e2 = 24623, e3 = 24626, wr1 = 24632;
        // Rate about the rod, e3 . n2' / |n2|, where n2' is king_pin's n2 formula applied to d.
        // The change in the length of n2 needs no term, since it acts along e2 and e3 is
        // perpendicular to e2.
        z[wr1] = qel_divide_equation(
            qel,
            (0.028500000000000015 * z[d + 1] - 0.00958 * z[d]) * z[e3 + 2] +
                (z[e3] * (0.00958 * z[d + 2] - 0.0008000000000000022 * z[d + 1]) +
                 (0.0008000000000000022 * z[d] - 0.028500000000000015 * z[d + 2]) * z[e3 + 1]),
            z[24622],
            "(" I23_SUJ "kingPin.motion.e3_a[1] * (0.00958 * " I23_SUJ
            "kingPin.motion.der_rRod_a_L[3] - 8.000000000000022E-4 * " I23_SUJ
            "kingPin.motion.der_rRod_a_L[2]) + " I23_SUJ
            "kingPin.motion.e3_a[2] * (8.000000000000022E-4 * " I23_SUJ
            "kingPin.motion.der_rRod_a_L[1] - 0.028500000000000015 * " I23_SUJ
            "kingPin.motion.der_rRod_a_L[3]) + " I23_SUJ
            "kingPin.motion.e3_a[3] * (0.028500000000000015 * " I23_SUJ
            "kingPin.motion.der_rRod_a_L[2] - 0.00958 * " I23_SUJ
            "kingPin.motion.der_rRod_a_L[1])) / " I23_SUJ "kingPin.motion.length_n2_a");
        // The other two components follow from e' = w x e for the rod direction e: the second is
        // -e3 . e' and the third is e2 . e'.
        z[wr1 + 1] = (-z[e3 + 2]) * z[d + 2] + (z[d] * (-z[e3]) + (-z[e3 + 1]) * z[d + 1]);
        z[wr1 + 2] = z[d + 2] * z[e2 + 2] + (z[e2] * z[d] + z[d + 1] * z[e2 + 1]);
        // These rows are the coefficients that build q1, q2 and q3 in king_pin, and must stay
        // equal to them. They turn the rate from the joint's axes into king pin axes.
        static constexpr double g[3][3] = {
            {-0.063344165329726, 0.3132774203712622, 0.9475467136791766},
            {0.10557360888287652, -0.9420225213915587, 0.31850868480864936},
            {0.9923919234990406, 0.12021159293769307, 0.026597802489240117},
        };
        for (int i = 0; i < 3; ++i) {
            z[24644 + i] = g[i][2] * z[wr1 + 2] + (z[wr1] * g[i][0] + g[i][1] * z[wr1 + 1]);
            // Adds the lower arm's angular velocity, resolved through the rows q1 to q3 at 24635,
            // to give the king pin frame's angular velocity in its own axes.
            z[24735 + i] = frame_rate(z, 24635, Omega, 24644, i + 1);
        }
    }

    /* the steer link's chassis end and the rate of r_a2 = M_k d_s */
    const int M_k = 24726, wk = 24735;
    cross3(z, 35098, w, 11137);
    const int v_ps[3] = {33213, 33228, 33242};
    for (int k = 0; k < 3; ++k) {
        chain_step(z, 33101 + k, v_ps[k], 35098, E, k + 1);
        // World rate of d_s, the vector from the lower arm's outer point to the steer link's
        // chassis end.
        z[35040 + k] = z[33101 + k] - z[vL5[k]];
    }
    z.copy(35037, 36150, 3);
    auto resolved = [&](int k) {
        const int x = 35037;
        z[36942 + k - 1] = z[x + 2] * z[at(M_k, k, 3)] +
                           (z[at(M_k, k, 1)] * z[x] + z[x + 1] * z[at(M_k, k, 2)]);
    };
    // Same interleaving as for the upper joints: entries 3 and 2 are needed for the first rate,
    // entry 1 for the other two.
    resolved(3);
    resolved(2);
    z[33084] = turning_rate(z, M_k, wk, 36942, 35040, 1);
    resolved(1);
    z[33085] = turning_rate(z, M_k, wk, 36942, 35040, 2);
    z[33086] = turning_rate(z, M_k, wk, 36942, 35040, 3);

    /* king pin motion2's coefficient rates and angle rate */
    {
        const int rd = 33084, r = 24683;
        // From here the formulas of king_pin_motion2 are differentiated term by term with r
        // replaced by its rate. The constant 0.021284 and the squared link length in C have no
        // rate and disappear.
        z[33088] = -0.9923919234990406 * z[rd + 2] +
                   (z[rd] * 0.063344165329726 + -0.10557360888287652 * z[rd + 1]);
        z[33091] = (0.17423868410029963 * z[33088] + (z[rd + 2] * z[r + 2] + z[rd + 2] * z[r + 2])) +
                   ((z[rd] * z[r] + z[rd] * z[r]) + (z[rd + 1] * z[r + 1] + z[rd + 1] * z[r + 1]));
        z[33090] = (0.10557360888287652 * z[rd] + z[rd + 1] * 0.063344165329726) * 0.16 +
                   -0.24400000000000002 *
                       (0.9923919234990406 * z[rd + 1] + z[rd + 2] * -0.10557360888287652);
        z[33089] =
            (0.08711934205014982 * z[33088] + (z[rd] * -0.12200000000000001 + 0.08 * z[rd + 2])) *
            -2.0;
        z[33092] = (z[33090] * z[24703] + z[33090] * z[24703]) +
                   (z[33089] * z[24702] + z[33089] * z[24702]);
        z[33094] = (-z[33091]) * z[24704] + (z[33092] + (-z[24704]) * z[33091]);
    }
    // Gives the upright's angle rate in slot 32466, from which its relative angular velocity is
    // built below.
    angle_rate(qel, z, kKingPinMotion2Rate);

    /* 6 to 8: upright, carrier chain and hub frame */
    const int K = 24688, wr_up = 24697, wu = 24227, U = 25137, V = 24296;
    const int wu1 = 24308, wu2 = 24317, wv = 24305, wb = 32320, wh = 30343;
    const int vp1[3] = {32940, 32944, 32948}, vp2[3] = {32941, 32945, 32949};
    const int vp3[3] = {34147, 34156, 34165}, vp4[3] = {34146, 34155, 34164};
    const int vp5[3] = {34148, 34157, 34166}, vp6[3] = {34145, 34154, 34163};
    const int H1 = 29756, H2 = 29744, H3 = 29741;
    const int c7 = 35836, hub_rate = 32617;
    const int wA = 30246, w0 = 30226, pw = 30222, p = 30191;
    static constexpr double kN[8] = {0.9999862922474267,  0.005235963831419592,
                                     -0.005235764461960782, 0.9999482158335473,
                                     -0.008726535498373886, -4.569182424308481e-05,
                                     0.008726415877184453, 0.9999619230641713};
    // Applies the constant rotation kN, equal to kC of the position level, to the upright's
    // angular velocity. Its first row has a zero third entry, hence the two-term sum.
    auto carrier_rate = [&](int k) {
        const int x = wu2;
        if (k == 1) {
            z[wv] = kN[1] * z[x + 1] + z[x] * kN[0];
        } else if (k == 2) {
            z[wv + 1] = z[x + 2] * kN[4] + (kN[2] * z[x] + z[x + 1] * kN[3]);
        } else {
            z[wv + 2] = z[x + 2] * kN[7] + (kN[5] * z[x] + z[x + 1] * kN[6]);
        }
    };
    // Multiplies by the transpose of the matrix at 14312, summing over its rows, while k picks the
    // column.
    auto hub_rate_of = [&](int k) {
        const int Em = 14312;
        z[wh + k - 1] = z[wb + 2] * z[at(Em, 3, k)] +
                        (z[at(Em, 1, k)] * z[wb] + z[wb + 1] * z[at(Em, 2, k)]);
    };
    auto hub_velocity = [&](int k) {
        const int j = k - 1;
        // The lever is subtracted because the offset at 14309 leads from the hub frame's origin
        // back to the last chain point, whose velocity is already known.
        z[hub_rate + j] = (z[vp6[j]] - z[c7] * z[H1 + j]) - (z[c7 + 2] * z[H3 + j] + z[H2 + j] * z[c7 + 1]);
    };
    /* Frame A's rows are H's rows 3, 1, 2 */
    auto world_rate = [&](int j) {
        z[w0 + j] = z[wA + 2] * z[H2 + j] + (z[H3 + j] * z[wA] + z[wA + 1] * z[H1 + j]);
    };
    auto lever = [&](int j) {
        // World components of the offset p, which is given in wheel axes. j is 0-based, as it is
        // in world_rate.
        z[pw + j] = z[p + 2] * z[c_ax + j] + (z[l_ax + j] * z[p] + z[p + 1] * z[a_ax + j]);
    };

    // The three factors are the king pin rotation axis that king_pin_motion2 passes to its branch
    // choice, with the same signs.
    z[wr_up + 1] = -0.10557360888287652 * z[32466];
    z[wu + 1] = frame_rate(z, K, wk, wr_up, 2);
    z[wr_up + 2] = -0.9923919234990406 * z[32466];
    z[wu + 2] = frame_rate(z, K, wk, wr_up, 3);
    cross(z, 35055, wu, 11065, 1);
    z[wr_up] = 0.063344165329726 * z[32466];
    z[wu] = frame_rate(z, K, wk, wr_up, 1);
    cross(z, 35055, wu, 11065, 2);
    cross(z, 35055, wu, 11065, 3);
    chain_step(z, vp1[0], vL5[0], 35055, U, 1);
    cross3(z, 34926, wu, 13196);
    chain_step(z, vp2[0], vp1[0], 34926, U, 1);
    // Parts fixed to the upright without a relative turn share its angular velocity, so it is
    // copied on; the first turn comes in carrier_rate.
    z[wu1 + 1] = z[wu + 1];
    z[wu1 + 2] = z[wu + 2];
    cross(z, 35830, wu1, 10930, 1);
    z[wu1] = z[wu];
    cross(z, 35830, wu1, 10930, 2);
    cross(z, 35830, wu1, 10930, 3);
    chain_step(z, vp3[0], vp2[0], 35830, U, 1);
    z[wu2] = z[wu1];
    z[wu2 + 1] = z[wu1 + 1];
    z[wu2 + 2] = z[wu1 + 2];
    carrier_rate(2);
    carrier_rate(3);
    cross(z, 35824, wv, 10923, 1);
    carrier_rate(1);
    cross(z, 35824, wv, 10923, 2);
    cross(z, 35824, wv, 10923, 3);
    chain_step(z, vp4[0], vp3[0], 35824, V, 1);
    cross3(z, 35827, wv, 13234);
    chain_step(z, vp5[0], vp4[0], 35827, V, 1);
    cross3(z, 35833, wv, 13212);
    chain_step(z, vp6[0], vp5[0], 35833, V, 1);
    for (int k = 1; k <= 3; ++k) z[wb + k - 1] = fixed_frame_rate(z, 13215, wv, k);
    hub_rate_of(2);
    hub_rate_of(3);
    cross(z, c7, wh, 14309, 1);
    hub_rate_of(1);
    cross(z, c7, wh, 14309, 2);
    cross(z, c7, wh, 14309, 3);
    hub_velocity(1);
    // This cyclic shift has to match the row order in world_rate. Both together leave the world
    // angular velocity the same as from wh with the rows in natural order.
    z[wA] = z[wh + 2];
    z[wA + 1] = z[wh];
    z[wA + 2] = z[wh + 1];
    world_rate(1);
    lever(2);
    world_rate(2);
    lever(1);

    // The y and z passes walk the same six points as the x pass. The first starts from the lower
    // arm's outer point, and the first three levers are in the upright's axes U, the last three in
    // the turned axes V.
    const int* chain[6] = {vp1, vp2, vp3, vp4, vp5, vp6};
    const int terms[6] = {35055, 34926, 35830, 35824, 35827, 35833};
    for (int k = 1; k < 3; ++k) {
        for (int n = 0; n < 6; ++n) {
            chain_step(z, chain[n][k], n == 0 ? vL5[k] : chain[n - 1][k], terms[n], n < 3 ? U : V,
                       k + 1);
        }
        hub_velocity(k + 1);
        // The x components of the offset and the world rate were left out above; they are
        // completed here because the compression rate needs all three of both.
        if (k == 1) {
            lever(0);
            world_rate(0);
        }
    }

    /* compression rate, its limiter and the vertical force */
    {
        const int rh = hub_rate, ez = 30210;
        // Minus the velocity of the point at offset pw, v + w0 x pw, along the patch normal, so
        // approaching the road counts as positive. With the normal (0, 0, 1), no rotation and a
        // hub velocity of -0.1 in z, the rate is 0.1.
        z[30189] = ((z[pw + 1] * z[w0] - z[pw] * z[w0 + 1]) + z[rh + 2]) * (-z[ez + 2]) +
                   ((-z[ez]) * ((z[pw + 2] * z[w0 + 1] - z[pw + 1] * z[w0 + 2]) + z[rh]) +
                    ((z[pw] * z[w0 + 2] - z[pw + 2] * z[w0]) + z[rh + 1]) * (-z[ez + 1]));
    }
    z[30242] = soft_limit(z[30189], z[4851], z[4849]);
    // The damping factor was faded with the deflection, so this force also vanishes when there is
    // no contact.
    z[29735] = z[30242] * z[29733];
    z[29736] = z[29735] + z[29734];
    // The tyre can push on the road but not pull. In fast rebound, an elastic part of 300 and a
    // damping part of -500 sum to -200, which becomes 0.
    z[29737] = qel_max(z[29736], 0.0);
}

}  // namespace init23
}  // namespace zolmar5
