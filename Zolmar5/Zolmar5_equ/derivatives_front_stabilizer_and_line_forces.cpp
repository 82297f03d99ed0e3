/* Derivative piece 1, groups 4 to 6: the front stabilizer's linkages, the
 * front springs and dampers with their line forces, the chassis's air
 * resistance and the steering shaft's relative position. */
#include "derivatives_loop_closure_forms.h"
#include "derivatives_front_suspension_positions.h"

namespace zolmar5 {

using namespace d12;

namespace {

#define FSTAB_R "vehicle.chassis.frontSuspension.stabilizer.rightLinkage.revolute.motion"
#define FSTAB_L "vehicle.chassis.frontSuspension.stabilizer.leftLinkage.revolute.motion"

/* One front stabilizer linkage: the arm turns about its revolute on the
 * chassis until its end lies one link length from the link's lower end
 * on the lower arm. */
struct stabilizer_linkage_t {
    // The integers are positions in z: the first of three elements for a vector, the start of the
    // entries for a matrix, and the element itself for a scalar such as L, eps or beta. A wrong
    // number compiles and silently reads or overwrites another variable.
    int o, T, u, g, m, e, b, L, eps, beta;
    int p1, p, q, d, a, k1, ea, k3, k2, k1a, diff, k1b, root, sigma, ksin, kcos, phi, c, s;
    // Third column of the joint's rotation matrix, the part of it that stabilizer_linkage forms
    // from the axis e and the angle.
    int r13, r23, r33;
    bool mounts_stabilizer; /* the right instance also places q0 and q1 */
    const char *root_text, *atan2_text, *cos_text, *sin_text;
};

// Two points fixed to the chassis and shared by both linkages: the first is reached from the front
// mount, the second from the first. Each linkage's q starts from the second.
constexpr int kQ0 = 25978, kQ1 = 25601;

// The right linkage has to stay first, because its run writes kQ0 and kQ1 and the left run only
// reads kQ1.
constexpr stabilizer_linkage_t kFrontStabilizer[2] = {
    {24150, 25149, 15128, 17227, 17167, 17156, 17220, 17241, 18606, 21914,
     25146, 25939, 25854, 36205, 25809, 25828, 25826, 25829, 25827, 25830, 25832, 25833, 37712,
     25831, 25835, 25834, 25825, 37710, 37711, 25815, 25818, 25821, true,
     "sqrt(" FSTAB_R ".k1b)", "atan2(" FSTAB_R ".ksin_angle, " FSTAB_R ".kcos_angle)",
     "cos(" FSTAB_R ".angle)", "sin(" FSTAB_R ".angle)"},
    {22952, 23957, 13079, 17141, 17081, 17071, 17134, 17155, 18564, 21913,
     23954, 25752, 25667, 36195, 25622, 25641, 25639, 25642, 25640, 25643, 25645, 25646, 37709,
     25644, 25648, 25647, 25638, 37707, 37708, 25628, 25631, 25634, false,
     "sqrt(" FSTAB_L ".k1b)", "atan2(" FSTAB_L ".ksin_angle, " FSTAB_L ".kcos_angle)",
     "cos(" FSTAB_L ".angle)", "sin(" FSTAB_L ".angle)"},
};

void stabilizer_linkage(qel_t* qel, const zvec& z, const stabilizer_linkage_t& s) {
    for (int k = 1; k <= 3; ++k) {
        chain(z, s.p1, s.o, s.T, s.u, k);
        chain(z, s.p, s.p1, s.T, s.g, k);
        // Component k of both shared points has to be stored before q is formed from kQ1 below.
        if (s.mounts_stabilizer) {
            chain(z, kQ0, kFrontMount, kB, 13526, k);
            chain(z, kQ1, kQ0, kB, 11326, k);
        }
        chain(z, s.q, kQ1, kB, s.m, k);
        z[s.d + k - 1] = z[s.p + k - 1] - z[s.q + k - 1];
    }
    // The difference d = p - q is turned into chassis coordinates here, since the axis e and the
    // arm b are given in them.
    for (int i = 3; i >= 1; --i) z[s.a + i - 1] = row_dot(z, kB, i, s.d);
    const int a = s.a, e = s.e, b = s.b;
    // With a the vector just formed, the closure |a - R(phi) b| = L expands to k1 sin(phi) + k2
    // cos(phi) + k3 = 0. Here k1 is 2 b·(e × a), written out by components.
    z[s.k1] = ((z[a + 1] * z[e] - z[a] * z[e + 1]) * (z[b + 2] + z[b + 2])) +
              (((z[b] + z[b]) * (z[a + 2] * z[e + 1] - z[a + 1] * z[e + 2])) +
               ((z[a] * z[e + 2] - z[a + 2] * z[e]) * (z[b + 1] + z[b + 1])));
    z[s.ea] = dot(z, e, a);
    // This is a·a + b·b - L² - 2 eps (e·a), the part that does not depend on the angle. The
    // equation holds only if eps equals e·b, the arm's component along the axis.
    z[s.k3] = (((-2.0 * z[s.eps]) * z[s.ea] + z[s.L] * (-z[s.L])) +
               (z[b + 1] * z[b + 1] + z[b + 2] * z[b + 2])) +
              ((z[a] * z[a] + z[a + 1] * z[a + 1]) + (z[b] * z[b] + z[a + 2] * z[a + 2]));
    z[s.k2] = (((z[b] * z[a] + z[b + 1] * z[a + 1]) + z[b + 2] * z[a + 2]) - z[s.ea] * z[s.eps]) * (-2.0);
    z[s.k1a] = z[s.k1] * z[s.k1] + z[s.k2] * z[s.k2];
    // The closure has a real solution only while k1² + k2² is at least k3², that is, while the
    // link can reach.
    z[s.diff] = (-z[s.k3]) * z[s.k3] + z[s.k1a];
    // The floor keeps the square root real when the link cannot reach: the root is then 1e-6, both
    // branches nearly coincide, and the run goes on with an angle that does not close the loop
    // exactly.
    z[s.k1b] = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_exp75(qel, z[s.diff],
                                                                                      1e-12);
    z[s.root] = qel_sqrt_equation(qel, z[s.k1b], s.root_text);
    z[s.sigma] = z[s.root];
    // An exact comparison: beta equal to 1 picks one of the two assembly positions and every other
    // value picks the second. The choice flips the sign of the root in both lines below, and
    // flipping just one would no longer solve the closure.
    const bool first = z[s.beta] == 1.0;
    // Sine and cosine both carry the positive factor k1² + k2², which atan2 cancels, so no
    // division is needed. Example: k1 = 0, k2 = -2, k3 = 1 gives a root of 1.732, then ksin =
    // 3.464 and kcos = 2, so the angle is 60 degrees; the other branch gives -60 degrees. Both
    // satisfy -2 cos(phi) + 1 = 0.
    z[s.ksin] = (first ? -z[s.k2] : z[s.k2]) * z[s.sigma] + z[s.k3] * (-z[s.k1]);
    z[s.kcos] = (first ? z[s.k1] : -z[s.k1]) * z[s.sigma] + z[s.k3] * (-z[s.k2]);
    z[s.phi] = qel_atan2_equation(qel, z[s.ksin], z[s.kcos], s.atan2_text);
    z[s.c] = qel_cos_equation(qel, z[s.phi], s.cos_text);
    z[s.s] = qel_sin_equation(qel, z[s.phi], s.sin_text);
    // Entries (1,3), (2,3) and (3,3) of e eᵀ + (I - e eᵀ) cos - skew(e) sin. They presume a unit
    // axis; at angle zero they reduce to 0, 0 and 1.
    z[s.r13] = (-z[e + 1]) * z[s.s] + (z[e] * z[e + 2] + ((-z[e]) * z[e + 2]) * z[s.c]);
    z[s.r23] = z[s.s] * z[e] + (z[e + 1] * z[e + 2] + ((-z[e + 1]) * z[e + 2]) * z[s.c]);
    z[s.r33] = (1.0 - z[e + 2] * z[e + 2]) * z[s.c] + z[e + 2] * z[e + 2];
}

/* w × c of the line forces' velocity chains, component k:
 * ((−w3)·c2 + w2·c3, (−w1)·c3 + w3·c1, (−w2)·c1 + w1·c2); each reads only
 * the components it uses. */
double cross_neg_first(const zvec& z, int w, int c, int k) {
    // Any k other than 1 or 2 gives the third component. Because component 1 needs only w2 and w3,
    // damper can call it before w1 exists.
    switch (k) {
        case 1: return (-z[w + 2]) * z[c + 1] + z[w + 1] * z[c + 2];
        case 2: return (-z[w]) * z[c + 2] + z[w + 2] * z[c];
        default: return (-z[w + 1]) * z[c] + z[w] * z[c + 1];
    }
}
void cross_zz(const zvec& z, int out, int w, int c) {
    // The output must not overlap w or c, since each component is stored before the next one is
    // read.
    for (int k = 1; k <= 3; ++k) z[out + k - 1] = cross_neg_first(z, w, c, k);
}
void cross_zc(const zvec& z, int out, int w, const double c[3]) {
    // The angular velocity is copied first, so writing the output cannot disturb the later
    // components.
    const double w1 = z[w], w2 = z[w + 1], w3 = z[w + 2];
    z[out] = (-w3) * c[1] + w2 * c[2];
    z[out + 1] = (-w1) * c[2] + w3 * c[0];
    z[out + 2] = (-w2) * c[0] + w1 * c[1];
}

/* A velocity chain component stored in three scattered elements. */
struct vec3_t {
    int at[3];
};
void chain_v(const zvec& z, const vec3_t& out, const vec3_t& from, int x, int v, int k) {
    // Adds v, given in the coordinates of the matrix x, to the velocity from, using column k of x,
    // the transpose of the turn row_dot makes. It needs the whole of v but only component k of
    // from, so a chain can be run one component at a time.
    z[out.at[k - 1]] = (z[from.at[k - 1]] + z[el(x, 1, k)] * z[v]) +
                       (z[el(x, 2, k)] * z[v + 1] + z[el(x, 3, k)] * z[v + 2]);
}
constexpr vec3_t consecutive(int first) { return {{first, first + 1, first + 2}}; }

#define FR_LINK "vehicle.chassis.frontSuspension.rightLinkage"
#define FL_LINK "vehicle.chassis.frontSuspension.leftLinkage"
// P has to be a string literal and i a literal index, since the text is joined at compile time
// from adjacent strings.
#define R_REL(P, i) P ".lineForce.r_rel_0[" #i "]"
#define DER_R_REL(P, i) P ".lineForce._der_r_rel_0[" #i "]"
#define LENGTH_TEXT(P)                                                                   \
    "sqrt(" R_REL(P, 1) " * " R_REL(P, 1) " + " R_REL(P, 2) " * " R_REL(P, 2) " + " R_REL(P, 3) \
    " * " R_REL(P, 3) ")"
#define DIRECTION_TEXT(P, i) R_REL(P, i) " / " P ".lineForce.length"
#define LENGTH_RATE_TEXT(P, temp)                                                                 \
    "(" R_REL(P, 1) " * " DER_R_REL(P, 1) " + " DER_R_REL(P, 1) " * " R_REL(P, 1) " + (" R_REL(P, 2) \
    " * " DER_R_REL(P, 2) " + " DER_R_REL(P, 2) " * " R_REL(P, 2) ") + (" R_REL(P, 3) " * "       \
    DER_R_REL(P, 3) " + " DER_R_REL(P, 3) " * " R_REL(P, 3) ")) / (2 * " temp ")"

/* One front damper: the rate of its length from the velocities of its two
 * ends, carried from the chassis along the chassis chain and along the
 * lower arm, whose angular velocity adds the lower inner joint's rate. */
struct damper_t {
    // The lower end is Pb = o plus ls carried by T; the upper end is Pa = U plus m plus h carried
    // by the chassis. The velocity fields follow the same two paths, from the front mount's
    // velocity out to Vb and Va.
    int o, T, U, ls, m;
    double h[3];
    int Pb, Pm, Pa, r, rho, len, e;
    bool right; /* forms the front mount's velocity and the state derivative */
    int a, wa;
    vec3_t Vl;
    int j, wj;
    vec3_t Vj;
    int omega, n, Q, omega_n, wb, tb, wbtb;
    vec3_t Vo;
    int wbls, Vb, um, wum, Vu, wm, Vm, wh, Va, dr, dl, d, fd, F, fc1, fc2, tc, tu;
    const char *length_text, *e1_text, *rate_text, *e2_text, *e3_text;
};

constexpr int kVc = 32361, kFm = 12417, kWfm = 35936, kVf = 32493;

// The right damper has to run first, as it forms the front mount's velocity at kVf that the left
// one reads. The constant offsets h differ between the sides only in the sign of the second
// component.
constexpr damper_t kDampers[2] = {
    {24150, 25149, 25109, 15121, 11130, {0.025, -0.55, 0.45}, 25085, 25076, 25050, 25038, 37692,
     25037, 25041, true, 11144, 34878, {{32907, 32915, 32923}}, 15138, 34866,
     {{32904, 32912, 32920}}, 21929, 15131, 23992, 24001, 24108, 15145, 34869,
     {{32906, 32914, 32922}}, 37119, 33417, 11109, 34953, 32981, 37122, 33414, 37116, 33411, 33408,
     26011, 2570, 26013, 36174, 25079, 25080, 25084, 25114, LENGTH_TEXT(FR_LINK ".damper"),
     DIRECTION_TEXT(FR_LINK ".damper", 1), LENGTH_RATE_TEXT(FR_LINK ".damper", "temp_00123672"),
     DIRECTION_TEXT(FR_LINK ".damper", 2), DIRECTION_TEXT(FR_LINK ".damper", 3)},
    {22952, 23957, 23917, 13072, 10780, {0.025, 0.55, 0.45}, 23893, 23884, 23858, 23846, 37681,
     23845, 23849, false, 10794, 34668, {{32639, 32643, 32647}}, 12728, 34656,
     {{32636, 32640, 32644}}, 21927, 12721, 22794, 22803, 22910, 12749, 34659,
     {{32638, 32642, 32646}}, 37110, 33405, 10759, 34734, 32707, 37113, 33402, 37107, 33399, 33396,
     26006, 2569, 26008, 36105, 23887, 23888, 23892, 23922, LENGTH_TEXT(FL_LINK ".damper"),
     DIRECTION_TEXT(FL_LINK ".damper", 1), LENGTH_RATE_TEXT(FL_LINK ".damper", "temp_00123661"),
     DIRECTION_TEXT(FL_LINK ".damper", 2), DIRECTION_TEXT(FL_LINK ".damper", 3)},
};

/* Chassis components 1 and 2 of the negated force and the third
 * components of its moments about the mount point and about U. */
void mount_moments_3(const zvec& z, int F, int fc1, int fc2, const double h[3], int m, int tc,
                     int tu) {
    // The whole force F has to be stored before this call, because each row product reads its
    // three components.
    z[fc2] = -row_dot(z, kB, 2, F);
    z[fc1] = -row_dot(z, kB, 1, F);
    // Third component of h × f, with f the negated force in chassis coordinates. Example: h =
    // (0.025, -0.55) and f = (100, 0) give 55, while the left side's +0.55 gives -55.
    z[tc] = h[0] * z[fc2] - h[1] * z[fc1];
    // Moving the reference from the mount point to U adds m × f, so the result equals (m + h) × f.
    z[tu] = z[tc] + (z[m] * z[fc2] - z[m + 1] * z[fc1]);
}

void damper(qel_t* qel, const zvec& z, const damper_t& D) {
    for (int k = 1; k <= 3; ++k) {
        chain(z, D.Pb, D.o, D.T, D.ls, k);
        chain(z, D.Pm, D.U, kB, D.m, k);
        chain_c(z, D.Pa, D.Pm, kB, D.h, k);
        // The vector runs from the chassis end to the arm end, so a positive length rate means the
        // damper is extending.
        z[D.r + k - 1] = z[D.Pb + k - 1] - z[D.Pa + k - 1];
    }
    z[D.rho] = qel_sqrt_equation(qel, dot(z, D.r, D.r), D.length_text);
    z[D.len] = z[D.rho];
    // Needs a nonzero length, so the two ends must not coincide.
    z[D.e] = qel_divide_equation(qel, z[D.r], z[D.len], D.e1_text);
    const vec3_t Vf = consecutive(kVf);
    if (D.right) {
        // kWfm is filled completely here, because the loop further down reuses it for components 2
        // and 3 of the mount's velocity.
        cross_zz(z, kWfm, kW, kFm);
        chain_v(z, Vf, consecutive(kVc), kB, kWfm, 1);
    }
    cross_zz(z, D.wa, kW, D.a);
    chain_v(z, D.Vl, Vf, kB, D.wa, 1);
    cross_zz(z, D.wj, kW, D.j);
    chain_v(z, D.Vj, D.Vl, kB, D.wj, 1);
    // This is the right side's omega, so it has to be stored before arm_rate reads it; the left
    // side's omega is not set in this function.
    if (D.right) z[21929] = z[21986];
    /* The lower arm's angular velocity: the chassis's turned by the joint's
     * rotation plus the joint's rate about its axis. */
    auto arm_rate = [&](int i) {
        // Row i of Q turns the chassis's angular velocity into arm coordinates, and the joint adds
        // its rate along the axis n.
        z[D.omega_n + i - 1] = z[D.omega] * z[D.n + i - 1];
        z[D.wb + i - 1] = (z[el(D.Q, i, 3)] * z[kW + 2] + z[D.omega_n + i - 1]) +
                          (z[el(D.Q, i, 1)] * z[kW] + z[el(D.Q, i, 2)] * z[kW + 1]);
    };
    const int wb = D.wb, tb = D.tb;
    // Components 2 and 3 come first because the first component of the cross product needs just
    // those two; its other components wait for arm_rate(1).
    arm_rate(2);
    arm_rate(3);
    z[D.wbtb] = cross_neg_first(z, wb, tb, 1);
    arm_rate(1);
    z[D.wbtb + 1] = cross_neg_first(z, wb, tb, 2);
    z[D.wbtb + 2] = cross_neg_first(z, wb, tb, 3);
    chain_v(z, D.Vo, D.Vj, D.T, D.wbtb, 1);
    // The arm's angular velocity must be complete at this point, as this product reads its three
    // components.
    cross_zz(z, D.wbls, D.wb, D.ls);
    chain_v(z, consecutive(D.Vb), D.Vo, D.T, D.wbls, 1);
    cross_zz(z, D.wum, kW, D.um);
    chain_v(z, consecutive(D.Vu), Vf, kB, D.wum, 1);
    cross_zz(z, D.wm, kW, D.m);
    chain_v(z, consecutive(D.Vm), consecutive(D.Vu), kB, D.wm, 1);
    cross_zc(z, D.wh, kW, D.h);
    chain_v(z, consecutive(D.Va), consecutive(D.Vm), kB, D.wh, 1);
    z[D.dr] = z[D.Vb] - z[D.Va];
    // The cross products were stored during the pass for component 1, so these passes only carry
    // them along. Within a pass each velocity reads the one before it, which fixes the order of
    // the calls.
    for (int k = 2; k <= 3; ++k) {
        if (D.right) chain_v(z, Vf, consecutive(kVc), kB, kWfm, k);
        chain_v(z, D.Vl, Vf, kB, D.wa, k);
        chain_v(z, D.Vj, D.Vl, kB, D.wj, k);
        chain_v(z, D.Vo, D.Vj, D.T, D.wbtb, k);
        chain_v(z, consecutive(D.Vb), D.Vo, D.T, D.wbls, k);
        chain_v(z, consecutive(D.Vu), Vf, kB, D.wum, k);
        chain_v(z, consecutive(D.Vm), consecutive(D.Vu), kB, D.wm, k);
        chain_v(z, consecutive(D.Va), consecutive(D.Vm), kB, D.wh, k);
        z[D.dr + k - 1] = z[D.Vb + k - 1] - z[D.Va + k - 1];
    }
    const int dr = D.dr, r = D.r;
    // Derivative of sqrt(r·r), that is (2 r·dr) / (2 rho). Example: r = (0, 0, 0.5) and dr = (0,
    // 0, 0.1) give 0.1 / 1.0 = 0.1.
    z[D.dl] = qel_divide_equation(
        qel,
        (z[dr + 2] * z[r + 2] + z[dr + 2] * z[r + 2]) +
            ((z[dr] * z[r] + z[dr] * z[r]) + (z[dr + 1] * z[r + 1] + z[dr + 1] * z[r + 1])),
        z[D.rho] + z[D.rho], D.rate_text);
    // The damping is linear and equal in both directions. With d = 1000 and a length rate of 0.1,
    // fd is -100 and the force is +100 along e, since the lines below negate fd again.
    z[D.fd] = (-z[D.d]) * z[D.dl];
    z[D.F] = (-z[D.fd]) * z[D.e];
    z[D.e + 1] = qel_divide_equation(qel, z[r + 1], z[D.len], D.e2_text);
    z[D.F + 1] = (-z[D.fd]) * z[D.e + 1];
    z[D.e + 2] = qel_divide_equation(qel, z[r + 2], z[D.len], D.e3_text);
    z[D.F + 2] = (-z[D.fd]) * z[D.e + 2];
    mount_moments_3(z, D.F, D.fc1, D.fc2, D.h, D.m, D.tc, D.tu);
}

/* One front spring: linear range, two bump stops and quadratic
 * transitions between them. */
struct spring_t {
    // U and Pb are the same elements the damper of that side uses, so the spring's lower end is
    // read here and not formed again.
    int U, Pb, sm;
    double h[3];
    int Sm, Sa, r, len, e;
    int L0;         /* the unstretched length's parameter, or 0 for the constant */
    int x, delta, s, fs, F, fc1, fc2, tc, tu;
    int f0, c, c1, s1, c2, s2, s0, s11, s12, s21, s22, kappa1, kappa2;
    const char *length_text, *e1_text, *e2_text, *e3_text;
};

// The right spring has L0 = 0 and so takes the constant length, while the left one reads its
// parameter from z. The order of the sides matches kDampers.
constexpr spring_t kSprings[2] = {
    {25109, 25085, 11123, {0.025, -0.55, 0.45}, 25025, 24999, 24987, 24986, 24990, 0, 25124, 10150,
     26004, 26005, 36165, 25028, 25029, 25033, 25108, 2561, 2562, 2563, 2564, 2565, 2566, 2560, 7787,
     7788, 7789, 7790, 11367, 11369, LENGTH_TEXT(FR_LINK ".spring"),
     DIRECTION_TEXT(FR_LINK ".spring", 1), DIRECTION_TEXT(FR_LINK ".spring", 2),
     DIRECTION_TEXT(FR_LINK ".spring", 3)},
    {23917, 23893, 10773, {0.025, 0.55, 0.45}, 23833, 23807, 23795, 23794, 23798, 1273, 23932, 10144,
     26002, 26003, 36096, 23836, 23837, 23841, 23916, 2552, 2553, 2554, 2555, 2556, 2557, 2551, 7781,
     7782, 7783, 7784, 11363, 11365, LENGTH_TEXT(FL_LINK ".spring"),
     DIRECTION_TEXT(FL_LINK ".spring", 1), DIRECTION_TEXT(FL_LINK ".spring", 2),
     DIRECTION_TEXT(FL_LINK ".spring", 3)},
};

/* The spring characteristic at the deflection s; a breakpoint belongs to
 * the range above it, a NaN deflection to the last. */
double spring_characteristic(const zvec& z, const spring_t& S, double s) {
    // The tests run upwards and rely on s11 <= s12 <= s21 <= s22. Below s11 the bump stop adds its
    // stiffness c1 to c, and the second term makes the line meet the plain spring line at s1.
    if (z[S.s11] > s) return (s - z[S.s1]) * (z[S.c] + z[S.c1]) + z[S.c] * (z[S.s1] - z[S.s0]);
    // The square vanishes at s12, so value and slope join the linear range there. The join at s11
    // depends on kappa1: with c = 1, c1 = 4, s0 = 0, s1 = -2, s11 = -3 and s12 = -1, kappa1 = -1
    // gives -7 from both formulas.
    if (z[S.s12] > s) return ((s - z[S.s12]) * (s - z[S.s12])) * z[S.kappa1] + z[S.c] * (s - z[S.s0]);
    if (z[S.s21] > s) return (s - z[S.s0]) * z[S.c];
    // The mirror case: the square vanishes at s21, and kappa2 has to suit c2, s2 and s22 for the
    // curve to be continuous at s22.
    if (z[S.s22] > s) return ((s - z[S.s21]) * (s - z[S.s21])) * z[S.kappa2] + z[S.c] * (s - z[S.s0]);
    return (s - z[S.s2]) * (z[S.c] + z[S.c2]) + z[S.c] * (z[S.s2] - z[S.s0]);
}

void spring(qel_t* qel, const zvec& z, const spring_t& S) {
    for (int k = 1; k <= 3; ++k) {
        chain(z, S.Sm, S.U, kB, S.sm, k);
        chain_c(z, S.Sa, S.Sm, kB, S.h, k);
        z[S.r + k - 1] = z[S.Pb + k - 1] - z[S.Sa + k - 1];
    }
    z[S.len] = qel_sqrt_equation(qel, dot(z, S.r, S.r), S.length_text);
    z[S.e] = qel_divide_equation(qel, z[S.r], z[S.len], S.e1_text);
    // This length less its offset is also what line_geometry reads as q to place the second point
    // on the spring's axis.
    z[S.x] = z[S.len] - (S.L0 != 0 ? (double)z[S.L0] : 0.5399305510896749);
    z[S.s] = z[S.x] - z[S.delta];
    // The characteristic is subtracted from the preload f0 and the force below takes -fs, so with
    // f0 = 0 a characteristic of 200 yields +200 along e.
    z[S.fs] = z[S.f0] - spring_characteristic(z, S, z[S.s]);
    z[S.F] = (-z[S.fs]) * z[S.e];
    z[S.e + 1] = qel_divide_equation(qel, z[S.r + 1], z[S.len], S.e2_text);
    z[S.F + 1] = (-z[S.fs]) * z[S.e + 1];
    z[S.e + 2] = qel_divide_equation(qel, z[S.r + 2], z[S.len], S.e3_text);
    z[S.F + 2] = (-z[S.fs]) * z[S.e + 2];
    mount_moments_3(z, S.F, S.fc1, S.fc2, S.h, S.sm, S.tc, S.tu);
}

}  // namespace

void derivatives_1_front_stabilizer(qel_t* qel) {
    const zvec z(qel);
    for (const stabilizer_linkage_t& s : kFrontStabilizer) stabilizer_linkage(qel, z, s);
    /* The lower inner joints' fixed directions perpendicular to their axes,
     * turned with the joints (right n2, n1, left n2, n1). */
    static const int kDirections[4][3] = {
        {23989, 23992, 20319}, {23986, 23992, 19391}, {22791, 22794, 19839}, {22788, 22794, 18186}};
    // Each row holds the output, the joint's rotation matrix and the fixed vector. The matrices
    // are the ones the dampers use as Q.
    for (const auto& d : kDirections) {
        for (int i = 1; i <= 3; ++i) z[d[0] + i - 1] = row_dot(z, d[1], i, d[2]);
    }
}

void derivatives_1_front_springs_dampers(qel_t* qel) {
    const zvec z(qel);
    for (int side = 0; side < 2; ++side) {
        // The damper goes before the spring of its side because it forms the lower end Pb that the
        // spring reads.
        damper(qel, z, kDampers[side]);
        spring(qel, z, kSprings[side]);
    }
}

void derivatives_1_air_and_shaft_position(qel_t* qel) {
    const zvec z(qel);
    z[31801] = z[129];
    z[31807] = z[5301] + z[31801];
    constexpr int vr = 22769;
    // Velocity relative to the vector at 10013; kVc must already be current, and it is the same
    // velocity the damper chains start from.
    for (int k = 0; k < 3; ++k) z[vr + k] = z[kVc + k] - z[10013 + k];
    /* Quadratic air resistance along the chassis's x and y axes. */
    z[22773] = row_dot(z, kB, 1, vr);
    // The product |v| v grows with the square of the speed but keeps its sign, so with positive
    // factors the result opposes the motion. Example: factors giving -1.2 turn v = 20 into -480
    // and v = -20 into +480.
    z[22775] = qel_abs(z[22773]) * ((((-0.5 * z[459]) * z[10016]) * z[460]) * z[22773]);
    z[22774] = row_dot(z, kB, 2, vr);
    z[22776] = qel_abs(z[22774]) * ((((-0.5 * z[464]) * z[10016]) * z[465]) * z[22774]);
    z[22779] = z[22775] * z[462] - z[22776] * z[466];

    /* The steering shaft's frame a and the origins of its frames a and b,
     * both carried along the chassis. */
    constexpr int a1 = 25474, a2 = 25477, a3 = 25480;
    constexpr int Sb = 25573, rb = 25300, ra = 25285, d = 36526, P4 = 25517, rel = 25437;
    static const double kToFrameB[3] = {-0.45, 0.4, 0.45};
    static const double kToFrameA[3] = {-0.04999999999999999, 0.5925, 0.093};
    for (int k = 1; k <= 3; ++k) {
        // The axis (-1, 0, 2) / √5 in chassis coordinates, which has unit length because 0.2 + 0.8
        // = 1; the missing second term is its zero component.
        z[a1 + k - 1] = 0.894427190999916 * z[el(kB, 3, k)] + z[el(kB, 1, k)] * (-0.44721359549995787);
        chain(z, Sb, kFrontMount, kB, 11273, k);
        chain_c(z, rb, Sb, kB, kToFrameB, k);
        chain_c(z, ra, P4, kB, kToFrameA, k);
        z[d + k - 1] = z[rb + k - 1] - z[ra + k - 1];
    }
    // Each dot product needs its axis and d complete, so it stands after the loop that fills them.
    // The three together give frame b's origin relative to frame a, measured along frame a's axes.
    z[rel] = dot(z, a1, d);
    for (int k = 1; k <= 3; ++k) {
        z[a2 + k - 1] = (z[el(kB, 1, k)] * z[13421] + z[el(kB, 2, k)] * z[13422]) + z[el(kB, 3, k)] * z[13423];
    }
    z[rel + 1] = dot(z, a2, d);
    for (int k = 1; k <= 3; ++k) {
        z[a3 + k - 1] = (z[el(kB, 1, k)] * z[13424] + z[el(kB, 2, k)] * z[13425]) + z[el(kB, 3, k)] * z[13426];
    }
    z[rel + 2] = dot(z, a3, d);
}

}  // namespace zolmar5
