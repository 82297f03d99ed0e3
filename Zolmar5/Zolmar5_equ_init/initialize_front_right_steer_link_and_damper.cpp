/* Initialization piece 3, last stretch: the front-right steer link (rod,
 * universal joint axes, rates, the rod body's orientation and angular
 * velocity, its force denominator), then the velocity terms of the
 * upright and the upper arm, the king pin's force denominator and the
 * damper's line with its mount velocities. */
#include "initialize_front_right_forms.h"

namespace zolmar5 {
namespace init23 {

namespace {

// Evaluates a fixed sequence of kinematic equations for a vehicle's front-right corner, reading
// and writing numbered entries of the shared array z. The steer link part turns the vector between
// the rod's ends into a direction and a full set of axes, differentiates them, and derives the rod
// body's orientation and angular velocity. The damper part finds the positions and velocities of
// its two mounts. Chassis, upright and arm orientations and rates must already be in z. Later
// statements read entries written by earlier ones, so statement order is dependency order and must
// be kept.
const int E = kChassis;
const int w = kChassisRate;

// These macros expand to string literals that join with their neighbours into the equation text
// handed to the qel helpers. Their arguments are therefore quoted digits, not numbers, and a
// change to the arithmetic needs the same change in the text.
#define I23_SL I23_SUJ "steerLink."
#define I23_E0(a) "driverCommands.perceptsOut.e0_" a
#define I23_WA(k) "vehicle.chassis.body.massProperties.body.w_a[" k "]"

/* Steer link entries */
enum : int {
    // Indices into z. Vectors take three consecutive entries and are packed tightly against
    // scalars: m fills 24867 to 24869, len2 is 24870 and l is 24871, so writing a fourth component
    // would overwrite a neighbour.
    r = 24854, eRod = 24851, m = 24867, len2 = 24870, root = 37691, l = 24871, e2 = 24872,
    e3 = 24875, a1 = 24884, a2 = 24887, a3 = 24890, q = 35043, vab = 32470, d = 24878, wr = 24881,
    p = 24893, g = 36951, rt = 36945, dr = 33113, de = 33110, dm = 33116, dlen2 = 33119,
    dl = 33120, de2 = 33121, de3 = 33124, wb = 24911, Tr = 24935, s_ = 10148, rab = 24971,
    wu = 24227, T_u = 25137,
};

/* Component k (1-based) of the rod body's axis with base a_i, from the
 * rod frame's axes eRod, e2, e3. */
inline void body_axis(const zvec& z, int base, int k) {
    // The constant weights form a fixed right-handed rotation from (eRod, e2, e3) to the body
    // axes; a3 has no e3 part. The same weights turn wr into p further down, so both places must
    // change together. A base other than a1 or a2 is treated as a3.
    const int j = k - 1;
    if (base == a1) {
        z[a1 + j] = -0.9841270174450971 * z[e3 + j] +
                    (0.1766398888564651 * z[eRod + j] + -0.01709863150644064 * z[e2 + j]);
    } else if (base == a2) {
        z[a2 + j] = -0.17746552773600113 * z[e3 + j] +
                    (-0.97954847456767 * z[eRod + j] + 0.09481968380844354 * z[e2 + j]);
    } else {
        z[a3 + j] = 0.9953476098143169 * z[e2 + j] + 0.09634903028534461 * z[eRod + j];
    }
}

/* The rod's relative velocity over its length, component k. */
inline void rod_rate(qel_t* qel, const zvec& z, int k, const char* text) {
    // Row k of the chassis axes. The bracket is component k of chassis rate cross r; subtracting
    // it from the projected velocity leaves the rate seen from the rotating chassis. Needs r and
    // vab complete.
    const int ek = E + 3 * (k - 1);
    double bracket;
    if (k == 3) {
        bracket = z[w] * z[r + 1] - z[w + 1] * z[r];
    } else if (k == 2) {
        bracket = z[w + 2] * z[r] - z[w] * z[r + 2];
    } else {
        bracket = z[w + 1] * z[r + 2] - z[w + 2] * z[r + 1];
    }
    z[d + k - 1] = qel_divide_equation(qel, dot3(z, ek, vab) - bracket, z[s_] + 0.31136794953880526,
                                       text);
}

/* e_k . vab as the rod vector's rate evaluates it. */
inline double along(const zvec& z, int k) {
    const int ek = E + 3 * (k - 1);
    // Keep this grouping: floating-point addition is not associative, so another order can change
    // the last bits.
    return (z[ek] * z[vab] + z[vab + 1] * z[ek + 1]) + z[vab + 2] * z[ek + 2];
}

// Multiplies the rod axes, held in chassis components, by the chassis orientation. For i = 2, j =
// 3 it combines a2 with E+2, E+5 and E+8, the third column.
inline void orientation_entry(const zvec& z, int i, int j) {
    const int a = a1 + 3 * (i - 1);
    z[at(Tr, i, j)] = z[E + 6 + j - 1] * z[a + 2] + (z[a] * z[E + j - 1] + z[E + 3 + j - 1] * z[a + 1]);
}

// Quotient rule for m / l, giving the rate of e2. With l = 2, dl = 1, m = 4 and dm = 3 it yields
// (6 - 4) / 4 = 0.5. Both l and dl must be set first, and l must not be zero.
inline double unit_rate(qel_t* qel, const zvec& z, int k, const char* text) {
    const int j = k - 1;
    return qel_divide_equation(qel, z[l] * z[dm + j] - z[dl] * z[m + j], z[l] * z[l], text);
}

}  // namespace

// The const reference does not protect the contents: elements of z are assigned throughout.
void front_right_steer_link(qel_t* qel, const zvec& z) {
    /* rod vector, direction and the universal joint's normal */
    const double L = 0.31136794953880526 + z[s_];
    // The divisor is the joint length s plus an offset, not the computed norm of r, so eRod has
    // unit length only while the two agree.
    z[eRod + 2] = qel_divide_equation(
        qel, z[r + 2], L, I23_SL "motion.rRod_a[3] / (0.31136794953880526 + " I23_SL "motion.s)");
    // m is the cross product of the fixed chassis vector (-0.305, -0.055, 0) with eRod. For eRod =
    // (0, 0, 1) it is (-0.055, 0.305, 0), with squared length 0.09605 and length about 0.31. It
    // shrinks to zero as the rod lines up with the fixed vector, which would leave e2 undefined.
    z[m] = -0.05499999999999999 * z[eRod + 2];
    z[m + 1] = 0.30499999999999994 * z[eRod + 2];
    z[r + 1] = dot3(z, E + 3, rab);
    z[eRod + 1] = qel_divide_equation(
        qel, z[r + 1], 0.31136794953880526 + z[s_],
        I23_SL "motion.rRod_a[2] / (0.31136794953880526 + " I23_SL "motion.s)");
    z[r] = dot3(z, E, rab);
    z[eRod] = qel_divide_equation(
        qel, z[r], 0.31136794953880526 + z[s_],
        I23_SL "motion.rRod_a[1] / (0.31136794953880526 + " I23_SL "motion.s)");
    z[m + 2] = 0.05499999999999999 * z[eRod] + -0.30499999999999994 * z[eRod + 1];

    /* the second axis */
    z[len2] = z[m + 2] * z[m + 2] + (z[m] * z[m] + z[m + 1] * z[m + 1]);
    z[root] = qel_sqrt_equation(qel, z[len2], "sqrt(" I23_SL "motion.length2_n2_a)");
    z[l] = z[root];
    z[e2] = qel_divide_equation(qel, z[m], z[l],
                                I23_SL "motion.n2_a[1] / " I23_SL "motion.length_n2_a");
    z[e2 + 2] = qel_divide_equation(qel, z[m + 2], z[l],
                                    I23_SL "motion.n2_a[3] / " I23_SL "motion.length_n2_a");
    z[e2 + 1] = qel_divide_equation(qel, z[m + 1], z[l],
                                    I23_SL "motion.n2_a[2] / " I23_SL "motion.length_n2_a");

    /* third axis and the rod body's first axis */
    for (int k = 1; k <= 3; ++k) {
        // Component k of a1 needs only component k of eRod, e2 and e3, so it can follow directly
        // in the same pass. e2 must be complete before the loop, because each cross product
        // component mixes the other two.
        cross(z, e3, eRod, e2, k);
        body_axis(z, a1, k);
    }

    /* velocity of the lever end and the link vector's rate */
    z[q] = 0.08 * z[wu + 1];
    z[q + 1] = (-z[wu]) * 0.08 + z[wu + 2] * -0.12200000000000001;
    z[q + 2] = 0.12200000000000001 * z[wu + 1];
    for (int k = 1; k <= 3; ++k) {
        const int j = k - 1;
        // Rotates q out of upright axes by summing over the rows of T_u; adding the reference
        // point's velocity then gives the lever end's absolute velocity.
        z[33098 + j] = z[q + 2] * z[at(T_u, 3, k)] +
                       (z[at(T_u, 1, k)] * z[q] + z[q + 1] * z[at(T_u, 2, k)]);
        z[33104 + j] = z[33098 + j] + z[32978 + j];
        // Lever end minus the other end, so the sign matches a vector pointing towards the lever
        // end.
        z[vab + j] = z[33104 + j] - z[33101 + j];
    }

    /* the rod's relative velocity over its length */
#define I23_D_TEXT(axis, bracket)                                                           \
    "(" I23_E0(axis) "[1] * " I23_SL "_der_n1_axial_vector[1] + " I23_E0(axis) "[2] * " I23_SL \
    "_der_n1_axial_vector[2] + " I23_E0(axis) "[3] * " I23_SL "_der_n1_axial_vector[3] - " bracket \
    ") / (0.31136794953880526 + " I23_SL "motion.s)"
#define I23_BR(i, j) \
    "(" I23_WA(i) " * " I23_SL "motion.rRod_a[" j "] - " I23_WA(j) " * " I23_SL "motion.rRod_a[" i "])"
    rod_rate(qel, z, 3, I23_D_TEXT("z", I23_BR("1", "2")));
    rod_rate(qel, z, 2, I23_D_TEXT("y", I23_BR("3", "1")));
    rod_rate(qel, z, 1, I23_D_TEXT("x", I23_BR("2", "3")));
#undef I23_D_TEXT
#undef I23_BR

    /* relative angular velocity along eRod, e2, e3 */
    z[wr] = qel_divide_equation(
        qel,
        (0.05499999999999999 * z[d] + z[d + 1] * -0.30499999999999994) * z[e3 + 2] +
            (z[e3] * (-0.05499999999999999 * z[d + 2]) + 0.30499999999999994 * z[d + 2] * z[e3 + 1]),
        z[l],
        "(" I23_SL "motion.e3_a[1] * (-0.05499999999999999 * " I23_SL "motion.der_rRod_a_L[3]) + " I23_SL
        "motion.e3_a[2] * (- -0.30499999999999994 * " I23_SL "motion.der_rRod_a_L[3]) + " I23_SL
        "motion.e3_a[3] * (-0.30499999999999994 * " I23_SL "motion.der_rRod_a_L[2] - "
        "-0.05499999999999999 * " I23_SL "motion.der_rRod_a_L[1])) / " I23_SL "motion.length_n2_a");
    // A rotation moves eRod towards e2 by its e3 rate and towards e3 by minus its e2 rate, hence
    // -(e3 . d) here and e2 . d next. Any stretching along eRod drops out, because e2 and e3 are
    // perpendicular to it.
    z[wr + 1] = (-z[e3 + 2]) * z[d + 2] + (z[d] * (-z[e3]) + (-z[e3 + 1]) * z[d + 1]);
    z[wr + 2] = dot3(z, e2, d);

    // Re-expresses wr on body axis 2 with the same weights as body_axis.
    z[p + 1] = -0.17746552773600113 * z[wr + 2] +
               (-0.97954847456767 * z[wr] + 0.09481968380844354 * z[wr + 1]);
    for (int k = 1; k <= 3; ++k) body_axis(z, a3, k);
    z[g + 2] = dot3(z, w, a3);
    z[p + 2] = 0.9953476098143169 * z[wr + 1] + 0.09634903028534461 * z[wr];
    for (int k = 1; k <= 3; ++k) body_axis(z, a2, k);
    z[g + 1] = dot3(z, w, a2);

    /* rates of the rod vector, its direction and the normal */
    z[36949] = along(z, 2);
    z[36948] = along(z, 1);
    z[rt] = dot3(z, E, rab);
    z[rt + 2] = dot3(z, E + 6, rab);
    // Adds r cross chassis rate, which equals subtracting chassis rate cross r, so this is the
    // numerator of rod_rate again, built from the projections in rt.
    z[dr + 1] = (z[rt + 2] * z[w] + z[rt] * (-z[w + 2])) + along(z, 2);
    z[rt + 1] = dot3(z, E + 3, rab);
    z[dr] = (z[rt + 1] * z[w + 2] + z[rt + 2] * (-z[w + 1])) + along(z, 1);
    z[de + 1] = qel_divide_equation(
        qel, z[dr + 1], 0.31136794953880526 + z[s_],
        I23_SL "motion._der_rRod_a[2] / (0.31136794953880526 + " I23_SL "motion.s)");
    z[de] = qel_divide_equation(
        qel, z[dr], 0.31136794953880526 + z[s_],
        I23_SL "motion._der_rRod_a[1] / (0.31136794953880526 + " I23_SL "motion.s)");
    // The direction's rate goes through the same fixed cross product that made m from eRod, since
    // the chassis vector is constant in chassis axes.
    z[dm + 2] = 0.05499999999999999 * z[de] + z[de + 1] * -0.30499999999999994;
    z[dr + 2] = (z[rt] * z[w + 1] + z[rt + 1] * (-z[w])) + along(z, 3);
    z[de + 2] = qel_divide_equation(
        qel, z[dr + 2], 0.31136794953880526 + z[s_],
        I23_SL "motion._der_rRod_a[3] / (0.31136794953880526 + " I23_SL "motion.s)");
    z[dm] = -0.05499999999999999 * z[de + 2];
    z[dm + 1] = 0.30499999999999994 * z[de + 2];

    /* rates of the joint axes */
    z[dlen2] = (z[m + 2] * z[dm + 2] + (z[dm + 1] * z[m + 1] + z[dm + 2] * z[m + 2])) +
               ((z[dm] * z[m] + z[dm] * z[m]) + z[dm + 1] * z[m + 1]);
    // dlen2 is twice m . dm, so dividing by twice the root gives the rate of the length itself.
    z[dl] = qel_divide_equation(qel, z[dlen2], z[root] + z[root],
                                I23_SL "motion._der_length2_n2_a / (2 * temp_00123671)");
#define I23_DE2(k)                                                                            \
    "(" I23_SL "motion._der_n2_a[" k "] * " I23_SL "motion.length_n2_a - " I23_SL "motion.n2_a[" k \
    "] * " I23_SL "motion._der_length_n2_a) / " I23_SL "motion.length_n2_a ^ 2"
    z[de2 + 2] = unit_rate(qel, z, 3, I23_DE2("3"));
    z[de2 + 1] = unit_rate(qel, z, 2, I23_DE2("2"));
    // Product rule on eRod cross e2. This component needs elements 2 and 3 of both de and de2,
    // which is why de2's first element can wait until after it.
    z[de3] = ((-z[de + 2]) * z[e2 + 1] + z[de2 + 1] * (-z[eRod + 2])) +
             (z[eRod + 1] * z[de2 + 2] + z[e2 + 2] * z[de + 1]);
    z[de2] = unit_rate(qel, z, 1, I23_DE2("1"));
#undef I23_DE2
    z[de3 + 1] = ((-z[de]) * z[e2 + 2] + z[de2 + 2] * (-z[eRod])) +
                 (z[eRod + 2] * z[de2] + z[e2] * z[de + 2]);
    z[36950] = along(z, 3);
    z[de3 + 2] = ((-z[de + 1]) * z[e2] + z[de2] * (-z[eRod + 1])) +
                 (z[eRod] * z[de2 + 1] + z[e2 + 1] * z[de]);

    /* the rod body's angular velocity */
    z[g] = dot3(z, w, a1);
    z[p] = -0.9841270174450971 * z[wr + 2] +
           (0.1766398888564651 * z[wr] + -0.01709863150644064 * z[wr + 1]);
    auto body_rate = [&](int i) {
        const int a = a1 + 3 * (i - 1);
        // Chassis rate projected on body axis i plus the relative rate p[i]. All three axes and
        // all of p must be ready before the calls.
        z[wb + i - 1] = (z[w + 2] * z[a + 2] + z[p + i - 1]) + (z[a] * z[w] + z[w + 1] * z[a + 1]);
    };
    body_rate(2);
    body_rate(1);
    body_rate(3);

    /* the rod body's orientation and the velocity of its fixed point */
    const int rc = 13311, vc = 35061, hc = 35064;
    orientation_entry(z, 3, 1);
    orientation_entry(z, 1, 1);
    // The point is fixed in the rod body, so its vector's own rate is zero and only the angular
    // velocity cross the vector remains.
    z[hc + 2] = 0.0;
    z[hc + 1] = 0.0;
    z[vc + 2] = (-z[wb + 1]) * z[rc] + z[wb] * z[rc + 1];
    z[vc + 1] = (-z[wb]) * z[rc + 2] + z[wb + 2] * z[rc];
    orientation_entry(z, 2, 1);
    z[hc] = 0.0;
    z[vc] = (-z[wb + 2]) * z[rc + 1] + z[wb + 1] * z[rc + 2];
    orientation_entry(z, 3, 2);
    orientation_entry(z, 1, 2);
    orientation_entry(z, 2, 2);
    orientation_entry(z, 3, 3);
    orientation_entry(z, 1, 3);
    orientation_entry(z, 2, 3);

    /* the force denominator about the steering axis */
    const int ew = 36154;
    for (int j = 0; j < 3; ++j) {
        // Converts the rod direction from chassis components to the common frame that T_u is also
        // expressed in, so the two can be combined below.
        z[ew + j] = z[eRod + 2] * z[E + 6 + j] + (z[E + j] * z[eRod] + z[eRod + 1] * z[E + 3 + j]);
    }
    auto row_dot = [&](int i) {
        return z[ew + 2] * z[at(T_u, i, 3)] + (z[at(T_u, i, 1)] * z[ew] + z[ew + 1] * z[at(T_u, i, 2)]);
    };
    // Projects the rod direction, in upright axes, on a constant vector perpendicular to the
    // lever: 0.008446 * 0.122 and 0.01288 * 0.08 are both about 0.00103 and cancel. The result
    // vanishes when the rod has no component along that vector.
    z[24843] = row_dot(3) * -0.012879980283710938 +
               (-0.008445888710630121 * row_dot(1) + row_dot(2) * 0.11600428144050488);
    // The raw value stays in 24843; the clamped one gets its own entry.
    z[24844] = signed_clamp(z[24843]);
}

#undef I23_SL
#undef I23_E0
#undef I23_WA

void front_right_damper(qel_t* qel, const zvec& z) {
    const int wu_ = 24227, wa = 24502, T_s = 25149, T_a = 24359, wl = 24108;

    /* velocity terms of points fixed in the upright and the upper arm;
     * the fixed vectors' rates are zero */
    struct group {
        int om, r, c, h;
    };
    // Each row names an angular velocity, a body-fixed vector, the cross product's destination and
    // the zero rate's destination. The first row belongs to the upright, the other six to the
    // upper arm.
    static constexpr group kGroups[7] = {
        {wu_, 13264, 35031, 35034}, {wa, 16966, 35010, 35016}, {wa, 18443, 35007, 35013},
        {wa, 16895, 34983, 34992}, {wa, 18417, 34980, 34989}, {wa, 16902, 34998, 35004},
        {wa, 18430, 34995, 35001},
    };
    for (const group& gr : kGroups) {
        z[gr.h + 2] = 0.0;
        z[gr.h + 1] = 0.0;
        cross(z, gr.c, gr.om, gr.r, 3);
        cross(z, gr.c, gr.om, gr.r, 2);
        z[gr.h] = 0.0;
        cross(z, gr.c, gr.om, gr.r, 1);
    }

    /* the king pin's force denominator */
    const int eK = 24602, ew = 36137, ke = 18384, kr = 18396;
    for (int j = 0; j < 3; ++j) {
        // Takes the axis at eK from the components of T_s to the common frame, then row_dot
        // resolves it in the frame of T_a.
        z[ew + j] = z[eK + 2] * z[T_s + 6 + j] + (z[T_s + j] * z[eK] + z[eK + 1] * z[T_s + 3 + j]);
    }
    auto row_dot = [&](int i) {
        return z[ew + 2] * z[at(T_a, i, 3)] + (z[at(T_a, i, 1)] * z[ew] + z[ew + 1] * z[at(T_a, i, 2)]);
    };
    // This is the triple product (ke cross kr) . axis, with ke and kr in T_a components. It is
    // zero when the three vectors lie in one plane.
    z[24600] = row_dot(3) * (z[kr + 1] * z[ke] - z[kr] * z[ke + 1]) +
               ((z[kr + 2] * z[ke + 1] - z[kr + 1] * z[ke + 2]) * row_dot(1) +
                row_dot(2) * (z[kr] * z[ke + 2] - z[kr + 2] * z[ke]));
    z[24601] = signed_clamp(z[24600]);

    /* the damper's line between its lower mount (on the lower arm) and
     * its upper mount (on the body) */
    const int pb = 25085, base = 25076, pa = 25050, rel = 25038;
    for (int k = 1; k <= 3; ++k) {
        translate(z, pb, 24150, 15121, T_s, k);
        translate(z, base, 25109, 11130, E, k);
        // The offset (0.025, -0.55, 0.45) in chassis axes is the lever used again for lm below;
        // position and velocity stay consistent only if both change together.
        translate_by(z, pa, base, 0.025, -0.55, 0.45, E, k);
        // Points from the body mount to the lower arm mount, the same sense as the velocity
        // differences below.
        z[rel + k - 1] = z[pb + k - 1] - z[pa + k - 1];
    }
#define I23_REL(k) I23_FRL "damper.lineForce.r_rel_0[" k "]"
    z[37692] = qel_sqrt_equation(
        qel, z[rel + 2] * z[rel + 2] + (z[rel] * z[rel] + z[rel + 1] * z[rel + 1]),
        "sqrt(" I23_REL("1") " * " I23_REL("1") " + " I23_REL("2") " * " I23_REL("2") " + " I23_REL(
            "3") " * " I23_REL("3") ")");
    z[25037] = z[37692];
    // First component of the line's unit direction; it needs the length stored just above and a
    // non-zero distance between the mounts.
    z[25041] = qel_divide_equation(qel, z[rel], z[25037],
                                   I23_REL("1") " / " I23_FRL "damper.lineForce.length");
#undef I23_REL

    /* the mounts' velocities */
    const int ls = 37119, lq = 37122, lm = 37116;
    const int vs[3] = {32906, 32914, 32922}, vq = 32981;
    const int vb[3] = {33417, 33418, 33419}, vm[3] = {33414, 33415, 33416}, va[2] = {33411, 33412};
    auto lower = [&](int k) {
        const int j = k - 1;
        // Velocity of the arm's reference point plus the lever term ls rotated out of the arm's
        // axes. ls must be filled before the first call.
        z[vb[j]] = (z[ls + 2] * z[at(T_s, 3, k)] + z[at(T_s, 2, k)] * z[ls + 1]) +
                   (z[vs[j]] + z[ls] * z[at(T_s, 1, k)]);
    };
    auto body_point = [&](int target, int prev, int lever, int k) {
        // Used twice per component in a chain: first from the chassis reference velocity to vm,
        // then from vm to va, so vm must be written before va.
        z[target] = (z[lever + 2] * z[at(E, 3, k)] + z[at(E, 2, k)] * z[lever + 1]) +
                    (z[prev] + z[lever] * z[at(E, 1, k)]);
    };
    cross3(z, ls, wl, 15121);
    lower(1);
    cross3(z, lq, w, 11130);
    body_point(vm[0], vq, lq, 1);
    // Chassis rate cross the mount offset (0.025, -0.55, 0.45), written out by components.
    z[lm] = 0.55 * z[w + 2] + z[w + 1] * 0.45;
    z[lm + 1] = (-z[w]) * 0.45 + z[w + 2] * 0.025;
    z[lm + 2] = (-z[w + 1]) * 0.025 + z[w] * -0.55;
    body_point(va[0], vm[0], lm, 1);
    // Relative mount velocity, lower arm side minus body side.
    z[33408] = z[vb[0]] - z[va[0]];
    lower(2);
    body_point(vm[1], vq + 1, lq, 2);
    body_point(va[1], vm[1], lm, 2);
    z[33409] = z[vb[1]] - z[va[1]];
    lower(3);
    body_point(vm[2], vq + 2, lq, 3);
}

}  // namespace init23
}  // namespace zolmar5
