/* Derivative piece 8, second stretch: the front-right tyre (wheel_2) from
 * its penetration to the forces under combined slip.
 *
 * Vertical spring and damper blended in over the transition depth; the hub
 * velocity carried along the suspension chain; penetration rate, vertical
 * force, load change, camber and road friction; slip velocities and rolling
 * radius; the Magic Formula forces. On this right wheel the lateral slip
 * velocity and the camber enter the force laws negated, summary_alpha is
 * the negative of the tyre's slip angle and wheelOutputs[2].f_y the negative
 * of its lateral force. */
#include "derivatives_front_right_tyre.h"
#include "derivatives_common_forms.h"

using namespace zolmar5;
using namespace zolmar5::deriv;

#define W2 "vehicle.chassis.wheel_2."
#define F2 "vehicle.chassis.wheel_2.forces."
#define P2 "vehicle.chassis.wheel_2.forces.patchForces."

namespace {

/* The texts of one Magic Formula curve: inner arc tangent, outer arc
 * tangent, sine or cosine. */
struct curve_texts {
    const char* inner;
    const char* outer;
    const char* trig;
};

/* trig(C atan(Bx - E (Bx - atan(Bx)))) for the slip product Bx. */
inline double curve_sin(qel_t* qel, double Bx, double E, double C, const curve_texts& t) {
    const double t1 = qel_atan_equation(qel, Bx, t.inner);
    const double t2 = qel_atan_equation(qel, Bx - (Bx - t1) * E, t.outer);
    return qel_sin_equation(qel, t2 * C, t.trig);
}
inline double curve_cos(qel_t* qel, double Bx, double E, double C, const curve_texts& t) {
    const double t1 = qel_atan_equation(qel, Bx, t.inner);
    const double t2 = qel_atan_equation(qel, Bx - (Bx - t1) * E, t.outer);
    return qel_cos_equation(qel, t2 * C, t.trig);
}

#define CURVE(TRIG, B, X, E, C)                                                             \
    {"atan(" B " * " X ")", "atan(" B " * " X " - " E " * (" B " * " X " - atan(" B " * " X \
     ")))",                                                                                 \
     TRIG "(" C " * atan(" B " * " X " - " E " * (" B " * " X " - atan(" B " * " X "))))"}
#define WEIGHT_TEXT(B, XN, XD, E, C)                                                         \
    "cos(" C " * atan(" B " * " XN " - " E " * (" B " * " XN " - atan(" B " * " XN ")))) / " \
    "max(0.001, cos(" C " * atan(" B " * " XD " - " E " * (" B " * " XD " - atan(" B " * " XD "))))" \
    ")"

constexpr curve_texts kFx0 = CURVE("sin", P2 "Bx", P2 "kappax", P2 "Ex", P2 "Cx");
constexpr curve_texts kGxAlphaRef = CURVE("cos", P2 "Bxalpha", F2 "RHX1", P2 "Exalpha", F2 "RCX1");
constexpr curve_texts kGxAlpha = CURVE("cos", P2 "Bxalpha", P2 "alphas", P2 "Exalpha", F2 "RCX1");
constexpr curve_texts kFy0 = CURVE("sin", P2 "By", P2 "alphay", P2 "Ey", P2 "Cy");
constexpr curve_texts kGyKappaRef = CURVE("cos", P2 "Bykappa", P2 "SHykappa", P2 "Eykappa", F2 "RCY1");
constexpr curve_texts kGyKappa = CURVE("cos", P2 "Bykappa", P2 "kappas", P2 "Eykappa", F2 "RCY1");

constexpr const char* kGxAlphaText =
    WEIGHT_TEXT(P2 "Bxalpha", P2 "alphas", F2 "RHX1", P2 "Exalpha", F2 "RCX1");
constexpr const char* kGyKappaText =
    WEIGHT_TEXT(P2 "Bykappa", P2 "kappas", P2 "SHykappa", P2 "Eykappa", F2 "RCY1");

/* ---- Hub velocity along the suspension chain ---- */

/* Component i (0-based) of w x r. */
inline double cross(const zvec& z, int w, int r, int i) {
    const int j = (i + 1) % 3, k = (i + 2) % 3;
    return z[w + j] * z[r + k] - z[w + k] * z[r + j];
}

/* One link of the chain: the partial velocity's component i is the previous
 * one plus R^T times the offset's velocity term, summed left to right. */
struct chain_link {
    int term;           /* w x r, three entries */
    int matrix;         /* body orientation, rows */
    int previous[3];    /* previous partial velocity, by component */
    int velocity[3];    /* new partial velocity, by component */
};
inline void chain_component(const zvec& z, const chain_link& l, int i) {
    const int R = l.matrix, k = l.term;
    z[l.velocity[i]] = z[l.previous[i]] + z[R + i] * z[k] + z[R + 3 + i] * z[k + 1] + z[R + 6 + i] * z[k + 2];
}

/* Body A (the upright, orientation RA), body B behind the alignment
 * rotation (RB); offsets a1..a3 on A and b1..b3 on B. */
constexpr chain_link kChain[6] = {
    {35055, 25137, {32978, 32979, 32980}, {32940, 32944, 32948}},
    {34926, 25137, {32940, 32944, 32948}, {32941, 32945, 32949}},
    {35830, 25137, {32941, 32945, 32949}, {34147, 34156, 34165}},
    {35824, 24296, {34147, 34156, 34165}, {34146, 34155, 34164}},
    {35827, 24296, {34146, 34155, 34164}, {34148, 34157, 34166}},
    {35833, 24296, {34148, 34157, 34166}, {34145, 34154, 34163}},
};
/* The hub frame origin: the last partial velocity minus the hub axes'
 * image of wH x c, the axes taken in wH's order (y, z, x). */
inline void hub_velocity(const zvec& z, int i) {
    z[32617 + i] = z[34145 + 9 * i] - (z[35836] * z[29756 + i] + z[35837] * z[29744 + i] + z[35838] * z[29741 + i]);
}

void hub_velocity_chain(const zvec& z) {
    const int wA = 24227, wAc = 24308, wB = 24305, wH = 30343;
    z[35055] = cross(z, wA, 11065, 0);
    z[35056] = cross(z, wA, 11065, 1);
    z[35057] = cross(z, wA, 11065, 2);
    chain_component(z, kChain[0], 0);
    z[34926] = cross(z, wA, 13196, 0);
    z[34927] = cross(z, wA, 13196, 1);
    z[34928] = cross(z, wA, 13196, 2);
    chain_component(z, kChain[1], 0);
    z[24309] = z[24228];
    z[24310] = z[24229];
    z[35830] = cross(z, wAc, 10930, 0);
    z[24308] = z[24227];
    z[35831] = cross(z, wAc, 10930, 1);
    z[35832] = cross(z, wAc, 10930, 2);
    chain_component(z, kChain[2], 0);
    /* Alignment rotation (toe and camber) from body A to body B. */
    z[24317] = z[24308];
    z[24318] = z[24309];
    z[24319] = z[24310];
    z[24306] = -0.005235764461960782 * z[24317] + 0.9999482158335473 * z[24318] -
               0.008726535498373886 * z[24319];
    z[24307] = -4.569182424308481e-05 * z[24317] + 0.008726415877184453 * z[24318] +
               0.9999619230641713 * z[24319];
    z[35824] = cross(z, wB, 10923, 0);
    z[24305] = 0.9999862922474267 * z[24317] + 0.005235963831419592 * z[24318];
    z[35825] = cross(z, wB, 10923, 1);
    z[35826] = cross(z, wB, 10923, 2);
    chain_component(z, kChain[3], 0);
    z[35827] = cross(z, wB, 13234, 0);
    z[35828] = cross(z, wB, 13234, 1);
    z[35829] = cross(z, wB, 13234, 2);
    chain_component(z, kChain[4], 0);
    z[35833] = cross(z, wB, 13212, 0);
    z[35834] = cross(z, wB, 13212, 1);
    z[35835] = cross(z, wB, 13212, 2);
    chain_component(z, kChain[5], 0);
    /* Hub carrier RC wB, and the hub's angular velocity RD^T RC wB with
     * components along yH, zH, xH. */
    for (int i = 0; i < 3; ++i) {
        z[32320 + i] = z[13215 + 3 * i] * z[24305] + z[13216 + 3 * i] * z[24306] + z[13217 + 3 * i] * z[24307];
    }
    z[30344] = z[14313] * z[32320] + z[14316] * z[32321] + z[14319] * z[32322];
    z[30345] = z[14314] * z[32320] + z[14317] * z[32321] + z[14320] * z[32322];
    z[35836] = cross(z, wH, 14309, 0);
    z[30343] = z[14312] * z[32320] + z[14315] * z[32321] + z[14318] * z[32322];
    z[35837] = cross(z, wH, 14309, 1);
    z[35838] = cross(z, wH, 14309, 2);
    hub_velocity(z, 0);
    /* The hub's angular velocity in hub axes (x, y, z) and in world axes. */
    z[30246] = z[30345];
    z[30247] = z[30343];
    z[30248] = z[30344];
    z[30227] = z[30246] * z[29742] + z[30247] * z[29757] + z[30248] * z[29745];
    z[30228] = z[30246] * z[29743] + z[30247] * z[29758] + z[30248] * z[29746];
    for (int l = 0; l < 6; ++l) chain_component(z, kChain[l], 1);
    hub_velocity(z, 1);
    z[30226] = z[30246] * z[29741] + z[30247] * z[29756] + z[30248] * z[29744];
    for (int l = 0; l < 6; ++l) chain_component(z, kChain[l], 2);
    hub_velocity(z, 2);
}

/* Component i of the contact point's velocity: hub velocity plus
 * (hub angular velocity) x (contact offset). */
inline double contact_point_velocity(const zvec& z, int i) {
    return z[32617 + i] + cross(z, 30226, 30222, i);
}

}  // namespace

void derivatives_8_tyre_forces(qel_t* qel) {
    const zvec z(qel);
    empty_vector mu, x_min, x_max, y_min, y_max;
    mu.enter();
    x_min.enter();
    x_max.enter();
    y_min.enter();
    y_max.enter();

    /* Vertical stiffness and damping blended in over rho_transition. */
    z[36612] = qel_divide_equation(qel, z[29654], z[4836],
                                   W2 "summary_rho / " F2 "verticalDynamics.rho_transition");
    z[29732] = smooth_step(z[36612]) * z[9124];
    z[29734] = z[29654] * z[29732];
    z[36613] = qel_divide_equation(qel, z[29654], z[4836],
                                   W2 "summary_rho / " F2 "verticalDynamics.rho_transition");
    z[29733] = smooth_step(z[36613]) * z[9125];

    hub_velocity_chain(z);

    /* Penetration rate, limited beyond +-z[4851] to the slope z[4849]. */
    z[30189] = -(z[30210] * contact_point_velocity(z, 0) + z[30211] * contact_point_velocity(z, 1) +
                 z[30212] * contact_point_velocity(z, 2));
    z[30242] = z[4849] * z[30189] + (1.0 - z[4849]) * qel_min(qel_max(-z[4851], z[30189]), z[4851]);
    /* Vertical force, never pulling. */
    z[29735] = z[30242] * z[29733];
    z[29736] = z[29735] + z[29734];
    z[29737] = qel_max(z[29736], 0.0);
    z[29666] = qel_divide_equation(
        qel, z[29737] - z[12282], z[12282],
        "(" F2 "fz_nonplanar - " P2 "Fz0prime) / " P2 "Fz0prime");
    /* Camber, limited; the force laws take it negated. */
    z[30190] = -qel_asin_equation(
        qel, qel_max(-1.0, qel_min(1.0, z[30210] * z[29756] + z[30211] * z[29757] + z[30212] * z[29758])),
        "asin(max(-1, min(1, " W2 "contact.resultingContactPoint.geometric.resultingContactPoint.eW1_0_z[1] * " W2
        "contact.generic.eC_y[1] + " W2 "contact.resultingContactPoint.geometric.resultingContactPoint.eW1_0_z[2] * " W2
        "contact.generic.eC_y[2] + " W2 "contact.resultingContactPoint.geometric.resultingContactPoint.eW1_0_z[3] * " W2
        "contact.generic.eC_y[3])))");
    z[29655] = qel_min(z[4853], qel_max(-z[4853], z[30190]));
    z[29674] = -z[29655] * z[9137];
    /* Road friction at the contact point (no friction patches). */
    {
        qel_array_t* m = mu.shape(0);
        qel_array_t* a = x_min.shape(0);
        qel_array_t* b = x_max.shape(0);
        qel_array_t* c = y_min.shape(0);
        qel_array_t* d = y_max.shape(0);
        z[29659] = func_Zolmar5_ground_mu_exp91(qel, z[30239], z[30240], 2.0, z[5911], m, a, b, c, d, 0.04);
    }

    /* Longitudinal friction, peak, slip stiffness and relaxation length. */
    z[29675] = (1.0 - z[29674] * z[29674] * z[9161]) * (z[9159] + z[29666] * z[9160]) * z[9132] * z[29659];
    z[29668] = z[29737] * z[29675];
    z[29663] = qel_exp_equation(qel, z[29666] * z[9168], "exp(" F2 "PKX3 * " P2 "dfz)") *
               (z[29737] * (z[29666] * z[9167] + z[9166])) * z[9134];
    z[34422] = z[29668] * z[12283];
    z[29669] = qel_divide_equation(
        qel, z[29663], signed_floor(z[34422], 0.001),
        P2 "Kx / noEvent(if temp_00014585 > 0.0 then max(temp_00014585, 0.001) else min(temp_00014585, -0.001))");
    {
        const double e = qel_exp_equation(qel, -z[9248] * z[29666], "exp((- " F2 "PTX3) * " P2 "dfz)");
        const double r = qel_divide_equation(qel, z[12305], z[9126], "(" W2 "R0 / " F2 "FNOMIN)");
        z[29717] = qel_max(0.1, r * (z[29737] * (z[29666] * z[9247] + z[9246]) * e) * z[9155]);
    }

    /* Contact-point velocity in the road plane, slip velocities, low-speed
     * damping, spin and effective rolling radius. */
    z[30235] = z[30210] * z[30242] + contact_point_velocity(z, 0);
    z[30236] = z[30211] * z[30242] + contact_point_velocity(z, 1);
    z[30237] = z[30212] * z[30242] + contact_point_velocity(z, 2);
    z[29652] = z[30216] * z[30235] + z[30217] * z[30236] + z[30218] * z[30237];
    z[36415] = qel_divide_equation(qel, qel_abs(z[29652]), z[4833],
                                   "abs(" W2 "summary_vW_x) / " P2 "Vlow");
    z[29720] = smooth_step_down(z[36415]) * z[4834];
    z[29651] = z[32320] + z[21943];
    z[29731] = qel_divide_equation(qel, z[29654], z[12281],
                                   W2 "summary_rho / " F2 "effectiveRollingRadius.rho_Fz0");
    z[29656] = z[12305] - z[12281] * (z[9129] * z[29731] +
                                      z[9128] * qel_atan_equation(qel, z[29731] * z[9127],
                                                                  "atan(" F2 "BREFF * " F2 "effectiveRollingRadius.rho_d)"));
    z[29664] = z[29652] - z[29651] * z[29656];

    /* Longitudinal slip from the deflection state with low-speed damping,
     * shifts, curvature and the pure-slip force. */
    {
        const double a = qel_divide_equation(qel, z[21997], z[29717], P2 "u / " P2 "sigmakappa");
        const double b = qel_divide_equation(
            qel, z[29664] * z[29720], qel_max(qel_abs(z[29663]), 1.0),
            P2 "kVlow * " P2 "Vsx / max(abs(" P2 "Kx), 1)");
        z[29739] = a - b;
    }
    z[29673] = (z[29666] * z[9170] + z[9169]) * z[9135];
    z[29670] = z[29673] + z[29739];
    z[29671] = qel_min((1.0 - qel_sign(z[29670]) * z[9165]) *
                           (z[9162] + z[29666] * z[9163] + z[29666] * z[29666] * z[9164]) * z[9133],
                       1.0);
    z[29672] = (z[29666] * z[9172] + z[9171]) * z[29737] * z[9136] * z[9132] * z[29659];
    z[29667] = curve_sin(qel, z[29669] * z[29670], z[29671], z[12283], kFx0) * z[29668] + z[29672];

    /* Combined-slip stiffness of the longitudinal weighting. */
    z[29700] = qel_cos_equation(qel,
                                qel_atan_equation(qel, z[29739] * z[9217], "atan(" F2 "RBX2 * " F2 "kappa)"),
                                "cos(atan(" F2 "RBX2 * " F2 "kappa))") *
               z[9216] * z[9151];

    /* Lateral relaxation length (load floored at 1 N), lateral slip
     * velocity, camber term, cornering stiffness and slip angle. */
    {
        const double d1 = qel_divide_equation(
            qel, qel_max(z[29737], 1.0), z[9126] * z[9250] * z[9130],
            "max(" F2 "fz_nonplanar, 1) / (" F2 "PTY2 * " F2 "FNOMIN * " F2 "LFZ0)");
        const double a1 = qel_atan_equation(
            qel, d1, "atan(max(" F2 "fz_nonplanar, 1) / (" F2 "PTY2 * " F2 "FNOMIN * " F2 "LFZ0))");
        const double s1 = qel_sin_equation(
            qel, a1 + a1, "sin(2 * atan(max(" F2 "fz_nonplanar, 1) / (" F2 "PTY2 * " F2 "FNOMIN * " F2 "LFZ0)))");
        z[29718] = qel_max(0.1, (1.0 - qel_abs(-z[29655]) * z[9183]) * (z[9249] * s1) * z[12305] * z[9130] * z[9156]);
    }
    z[29653] = z[30213] * z[30235] + z[30214] * z[30236] + z[30215] * z[30237];
    z[29683] = -z[29655] * z[9144];
    {
        const double d2 = qel_divide_equation(
            qel, z[29737], z[9126] * z[9182] * z[9130],
            F2 "fz_nonplanar / (" F2 "PKY2 * " F2 "FNOMIN * " F2 "LFZ0)");
        const double a2 = qel_atan_equation(
            qel, d2, "atan(" F2 "fz_nonplanar / (" F2 "PKY2 * " F2 "FNOMIN * " F2 "LFZ0))");
        const double s2 = qel_sin_equation(
            qel, a2 + a2, "sin(2 * atan(" F2 "fz_nonplanar / (" F2 "PKY2 * " F2 "FNOMIN * " F2 "LFZ0)))");
        z[29662] = (1.0 - qel_abs(z[29683]) * z[9183]) * (z[9181] * z[9126] * s2) * z[9130] * z[9141];
    }
    {
        const double p = qel_divide_equation(qel, z[21998], z[29718], P2 "v / " P2 "sigmaalpha");
        const double q = qel_divide_equation(
            qel, -z[29653] * z[29720], qel_max(qel_abs(z[29662]), 1.0),
            P2 "kVlow * (- " W2 "summary_vW_y) / max(abs(" P2 "Ky), 1)");
        z[29658] = -qel_atan_equation(
            qel, q + p,
            "atan(" P2 "v / " P2 "sigmaalpha + " P2 "kVlow * (- " W2 "summary_vW_y) / max(abs(" P2 "Ky), 1))");
    }

    /* Longitudinal force under combined slip. */
    z[29699] = z[9221] - z[29658];
    z[29701] = z[29666] * z[9220] + z[9219];
    {
        const double g = qel_max(0.001, curve_cos(qel, z[29700] * z[9221], z[29701], z[9218], kGxAlphaRef));
        const double w = curve_cos(qel, z[29700] * z[29699], z[29701], z[9218], kGxAlpha);
        z[29702] = qel_divide_equation(qel, w, g, kGxAlphaText);
    }
    z[22501] = z[29702] * z[29667];
    z[30286] = z[30273] * z[29744] + z[30274] * z[29745] + z[30275] * z[29746];

    /* Lateral friction, peak, stiffness factor, shifts, curvature and the
     * pure-slip lateral force of the force laws. */
    z[29684] = (1.0 - z[29683] * z[29683] * z[9176]) * (z[9174] + z[29666] * z[9175]) * z[9139] * z[29659];
    z[29677] = z[29737] * z[29684];
    z[34423] = z[29677] * z[12284];
    z[29678] = qel_divide_equation(
        qel, z[29662], signed_floor(z[34423], 0.001),
        P2 "Ky / noEvent(if temp_00014587 > 0.0 then max(temp_00014587, 0.001) else min(temp_00014587, -0.001))");
    z[29682] = z[29683] * z[9186] + z[9142] * (z[29666] * z[9185] + z[9184]);
    z[29679] = z[29682] - z[29658];
    z[29680] = qel_min((1.0 - qel_sign(z[29679]) * (z[9179] + z[29683] * z[9180])) *
                           (z[9177] + z[29666] * z[9178]) * z[9140],
                       1.0);
    z[29681] = ((z[29666] * z[9190] + z[9189]) * z[29683] + z[9143] * (z[29666] * z[9188] + z[9187])) *
               z[29737] * z[9139] * z[29659];
    z[29676] = curve_sin(qel, z[29678] * z[29679], z[29680], z[12284], kFy0) * z[29677] + z[29681];

    /* Lateral force under combined slip, published with the opposite
     * sign. */
    z[29704] = qel_cos_equation(qel,
                                qel_atan_equation(qel, (-z[29658] - z[9224]) * z[9223],
                                                  "atan(" F2 "RBY2 * (- " W2 "summary_alpha - " F2 "RBY3))"),
                                "cos(atan(" F2 "RBY2 * (- " W2 "summary_alpha - " F2 "RBY3)))") *
               z[9222] * z[9152];
    z[29706] = z[29666] * z[9229] + z[9228];
    z[29703] = z[29706] + z[29739];
    z[29705] = z[29666] * z[9227] + z[9226];
    {
        const double g = qel_max(0.001, curve_cos(qel, z[29704] * z[29706], z[29705], z[9225], kGyKappaRef));
        const double w = curve_cos(qel, z[29704] * z[29703], z[29705], z[9225], kGyKappa);
        z[29709] = qel_divide_equation(qel, w, g, kGyKappaText);
    }
    z[29708] = qel_cos_equation(qel,
                                qel_atan_equation(qel, -z[29658] * z[9233],
                                                  "atan(" F2 "RVY4 * (- " W2 "summary_alpha))"),
                                "cos(atan(" F2 "RVY4 * (- " W2 "summary_alpha)))") *
               (z[29684] * z[29737] * (-z[29655] * z[9232] + (z[9230] + z[29666] * z[9231])));
    z[29707] = qel_sin_equation(qel,
                                z[9234] * qel_atan_equation(qel, z[29739] * z[9235], "atan(" F2 "RVY6 * " F2 "kappa)"),
                                "sin(" F2 "RVY5 * atan(" F2 "RVY6 * " F2 "kappa))") *
               z[29708] * z[9153];
    z[22500] = -z[29676] * z[29709] - z[29707];

    /* The contact force along the hub's z and y axes, with the projections
     * the moment at the hub needs. */
    z[30287] = z[30276] * z[29744] + z[30277] * z[29745] + z[30278] * z[29746];
    z[30348] = z[29737] * z[30287] + z[30285] * z[22501] + z[22500] * z[30286];
    z[36429] = z[36424] * z[29744] + z[36425] * z[29745] + z[36426] * z[29746];
    z[30282] = z[30270] * z[29756] + z[30271] * z[29757] + z[30272] * z[29758];
    z[30283] = z[30273] * z[29756] + z[30274] * z[29757] + z[30275] * z[29758];
    z[30284] = z[30276] * z[29756] + z[30277] * z[29757] + z[30278] * z[29758];
    z[30347] = z[29737] * z[30284] + z[30282] * z[22501] + z[22500] * z[30283];
    z[30279] = z[30270] * z[29741] + z[30271] * z[29742] + z[30272] * z[29743];
}
