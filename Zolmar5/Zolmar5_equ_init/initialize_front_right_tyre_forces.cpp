/* Initialization piece 3, middle stretch: the front-right tyre's slips
 * and forces with the wheel's start spin, the linkage velocity terms that
 * stand beside the tyre equations, the king pin's basis rates and the
 * steering shaft's rates, the hub rotation and the tyre's moments with
 * the torques they give about the hub.
 *
 * The wheel is a right-hand wheel: its tyre equations see the lateral
 * slip velocity, the slip angle and the inclination negated, and the
 * lateral force and the overturning and aligning moments are negated back. */
#include <initializer_list>

#include "initialize_front_right_forms.h"

namespace zolmar5 {
namespace init23 {

namespace {

// Base slots in z, not values. Rows of a frame follow each other in steps of three, so E, E + 3
// and E + 6 are its three axes.
const int E = kChassis;
const int w = kChassisRate;

/* Tyre inputs and coefficients */
enum : int {
    // These names are slot numbers in z and have to stay plain ints: they index z directly and
    // also fill the array of force slots used for the hub projections. A value is read as z[Kx],
    // never as Kx.
    Fz = 29737, dfz = 29666, gamma_ = 29655, mu = 29659, Kx = 29663, kappa = 29739,
    vWx = 29652, vWy = 29653, spin = 29651, Re = 29656, sigma_a = 29718, Ky = 29662,
    alpha = 29658, Fx = 22501, By = 29678, Dy = 29677, SHy = 29682, SVy = 29681,
    SVyk = 29707, fy = 22500, v_state = 21998, Fspin = 30347,
    FNOMIN = 9126, R0 = 12305, LMUY = 9139, LKY = 9141, Vlow = 4833,
};

/* The three checked calls of a Magic Formula curve. */
struct curve_texts {
    // The members follow the order of evaluation: the first arctangent, the second arctangent
    // around it, then the sine or cosine. A text in the wrong place would label the wrong checked
    // call.
    const char* inner;
    const char* outer;
    const char* trig;
};

/* trig(C atan(P - (P - atan(P)) E)) with P = B x. */
inline double curve(qel_t* qel, double B, double x, double E_, double C, bool sine,
                    const curve_texts& t) {
    // With B = 10, x = 0.1, E_ = 0.5 and C = 1.5, P is 1, a1 is 0.785, the second argument is 1 -
    // 0.215 * 0.5 = 0.893, a2 is 0.729, and the sine of 1.093 gives 0.888. At x = 0 the sine form
    // gives 0 and the cosine form 1.
    const double P = B * x;
    const double a1 = qel_atan_equation(qel, P, t.inner);
    const double a2 = qel_atan_equation(qel, P - (P - a1) * E_, t.outer);
    return sine ? qel_sin_equation(qel, C * a2, t.trig) : qel_cos_equation(qel, C * a2, t.trig);
}

/* A combined-slip weighting: the numerator's curve over the reference
 * curve floored at 0.001, the reference evaluated first. */
inline double weighting(qel_t* qel, double B, double x_ref, double x, double E_, double C,
                        const curve_texts& ref, const curve_texts& num, const char* text) {
    // Both curves share B, E_ and C, so the ratio is 1 when x equals x_ref and the reference lies
    // above 0.001. The floor bounds the division when the reference cosine is near zero or
    // negative.
    const double g = qel_max(0.001, curve(qel, B, x_ref, E_, C, false, ref));
    const double n = curve(qel, B, x, E_, C, false, num);
    return qel_divide_equation(qel, n, g, text);
}

/* A Magic Formula divisor kept at least 0.001 from zero, no event. */
inline double guarded(double t) { return t > 0.0 ? qel_max(t, 0.001) : qel_min(t, -0.001); }

// Has to yield three strings in the member order of curve_texts, because its result initialises
// those constants directly.
#define I23_CURVE(B, X, E_, C, TRIG) D67_CURVE(B, X, E_, C, TRIG)
// Takes the numerator's argument XN before the reference's XR, while weighting() takes x_ref
// before x. Swapping either pair would make the text disagree with the computed ratio.
#define I23_WEIGHT(B, XN, XR, E_, C) \
    D67_COS_CURVE(B, XN, E_, C) " / max(0.001, " D67_COS_CURVE(B, XR, E_, C) ")"

constexpr curve_texts kFx0 = I23_CURVE(I23_P2 "Bx", I23_P2 "kappax", I23_P2 "Ex", I23_P2 "Cx", "sin");
// The reference is the cosine curve at the shift RHX1 alone, which is what the numerator's
// argument becomes at zero slip angle. The longitudinal weighting is therefore 1 there, as long as
// the floor does not act.
constexpr curve_texts kGxRef =
    I23_CURVE(I23_P2 "Bxalpha", I23_F2 "RHX1", I23_P2 "Exalpha", I23_F2 "RCX1", "cos");
constexpr curve_texts kGx =
    I23_CURVE(I23_P2 "Bxalpha", I23_P2 "alphas", I23_P2 "Exalpha", I23_F2 "RCX1", "cos");
constexpr curve_texts kFy0 = I23_CURVE(I23_P2 "By", I23_P2 "alphay", I23_P2 "Ey", I23_P2 "Cy", "sin");
// Same pattern for the lateral weighting: the shift SHykappa alone is the numerator's argument at
// zero kappa.
constexpr curve_texts kGyRef =
    I23_CURVE(I23_P2 "Bykappa", I23_P2 "SHykappa", I23_P2 "Eykappa", I23_F2 "RCY1", "cos");
constexpr curve_texts kGy =
    I23_CURVE(I23_P2 "Bykappa", I23_P2 "kappas", I23_P2 "Eykappa", I23_F2 "RCY1", "cos");
constexpr curve_texts kTrail =
    I23_CURVE(I23_P2 "Bt", I23_P2 "alphateq", I23_P2 "Et", I23_F2 "QCZ1", "cos");

/* The equivalent slip angle sign(a) atan(sqrt((kappa kappa)(q q) +
 * tan(a) tan(a))) with q = Kx / max(|Ky|, 0.001). */
struct equivalent_texts {
    // Texts for the tangent, the root around it and the outer arctangent, in the order
    // equivalent_angle() evaluates them. The tangent text serves both tangent calls.
    const char* tan;
    const char* root;
    const char* atan;
};
// Spells out the quotient with its floor exactly as equivalent_angle() computes it; a change to
// the floor has to be made in both.
#define I23_Q_TEXT "(" I23_P2 "Kx / max(abs(" I23_P2 "Ky), 0.001))"
#define I23_EQ_ROOT(A) \
    "sqrt(tan(" I23_P2 A ") ^ 2 + " I23_Q_TEXT " ^ 2 * " I23_F2 "kappa ^ 2)"
constexpr equivalent_texts kTrailAngle = {"tan(" I23_P2 "alphat)", I23_EQ_ROOT("alphat"),
                                          "atan(" I23_EQ_ROOT("alphat") ")"};
constexpr equivalent_texts kResidualAngle = {"tan(" I23_P2 "alphar)", I23_EQ_ROOT("alphar"),
                                             "atan(" I23_EQ_ROOT("alphar") ")"};

// Needs Kx, Ky and kappa from front_right_tyre_forces. The squares are formed as products of two
// separately checked calls. The root loses the sign of a, so it is put back at the end: with kappa
// = 0 and a = -0.1 the root is 0.1003, its arctangent 0.1, and the result -0.1.
inline double equivalent_angle(qel_t* qel, const zvec& z, double a, const equivalent_texts& t) {
    const double t1 = qel_tan_equation(qel, a, t.tan);
    const double t2 = qel_tan_equation(qel, a, t.tan);
    const double q1 = qel_divide_equation(qel, z[Kx], qel_max(qel_abs(z[Ky]), 0.001), I23_Q_TEXT);
    const double q2 = qel_divide_equation(qel, z[Kx], qel_max(qel_abs(z[Ky]), 0.001), I23_Q_TEXT);
    const double root =
        qel_sqrt_equation(qel, (z[kappa] * z[kappa]) * (q1 * q2) + t1 * t2, t.root);
    const double at = qel_atan_equation(qel, root, t.atan);
    return qel_sign(a) * at;
}

}  // namespace

/* ---- Slips and forces, with the wheel's start spin ---- */

void front_right_tyre_forces(qel_t* qel, const zvec& z, piece3_records& rec) {
    /* load change and inclination */
    z[dfz] = qel_divide_equation(
        qel, z[Fz] - z[12282], z[12282],
        "(" I23_F2 "fz_nonplanar - " I23_P2 "Fz0prime) / " I23_P2 "Fz0prime");
    {
#define I23_EZ(k) I23_W2 "contact.resultingContactPoint.geometric.resultingContactPoint.eW1_0_z[" k "]"
#define I23_EY(k) I23_W2 "contact.generic.eC_y[" k "]"
        // Cosine between the contact normal and the wheel's spin axis at 29756. Rounding can push
        // a product of unit vectors just past 1, so it is clamped before the arcsine, whose domain
        // ends at -1 and 1.
        const double c = d67::dot(z, 30210, 29756);
        z[30190] = -qel_asin_equation(qel, qel_max(-1.0, qel_min(1.0, c)),
                                      "asin(max(-1, min(1, " I23_EZ("1") " * " I23_EY("1") " + " I23_EZ(
                                          "2") " * " I23_EY("2") " + " I23_EZ("3") " * " I23_EY("3") ")))");
#undef I23_EZ
#undef I23_EY
    }
    // Limits the inclination to plus or minus z[4853]. The stored value keeps the unmirrored sign;
    // the terms below that need the mirrored one read -z[gamma_].
    z[gamma_] = qel_min(z[4853], qel_max(-z[4853], z[30190]));
    z[29674] = (-z[gamma_]) * z[9137];

    /* road friction at (u, v); the ground has no friction patches */
    {
        qel_array_t* m = rec.mu.shape(0);
        qel_array_t* x0 = rec.x_min.shape(0);
        qel_array_t* x1 = rec.x_max.shape(0);
        qel_array_t* y0 = rec.y_min.shape(0);
        qel_array_t* y1 = rec.y_max.shape(0);
        // Friction has to be known before the coefficients that follow: it scales the peaks and
        // vertical shifts here, and front_right_tyre_moments divides by it.
        z[mu] = func_Zolmar5_ground_mu_exp91(qel, z[30239], z[30240], 2.0, z[5911], m, x0, x1, y0, y1,
                                             0.04);
    }

    /* longitudinal friction, stiffness and relaxation length */
    z[29675] = (((1.0 - (z[29674] * z[29674]) * z[9161]) * (z[9159] + z[dfz] * z[9160])) * z[9132]) *
               z[mu];
    z[29668] = z[Fz] * z[29675];
    {
        const double e = qel_exp_equation(qel, z[dfz] * z[9168],
                                          "exp(" I23_F2 "PKX3 * " I23_P2 "dfz)");
        // Slip stiffness: load times a linear function of dfz times an exponential in dfz. It is
        // zero at zero load, which is why later divisions by it put a floor under its magnitude.
        z[Kx] = (e * (z[Fz] * (z[dfz] * z[9167] + z[9166]))) * z[9134];
    }
    // The curve's slope at the origin is B * C * D, so B has to be Kx / (C * D). For Kx = 100000,
    // C = 1.5 and D = 4000 the divisor is 6000 and B is 16.67. guarded() turns a zero divisor into
    // -0.001.
    z[34422] = z[29668] * z[12283];
    z[29669] = qel_divide_equation(qel, z[Kx], guarded(z[34422]),
                                   I23_P2 "Kx / noEvent(if temp_00014585 > 0.0 then max(temp_00014585, "
                                          "0.001) else min(temp_00014585, -0.001))");
    {
        const double e2 = qel_exp_equation(qel, (-z[9248]) * z[dfz],
                                           "exp((- " I23_F2 "PTX3) * " I23_P2 "dfz)");
        const double q = qel_divide_equation(qel, z[R0], z[FNOMIN],
                                             "(" I23_W2 "R0 / " I23_F2 "FNOMIN)");
        // The 0.1 floor matters because the deflection u is divided by this length below; without
        // it the length would go to zero with the load.
        z[29717] = qel_max(0.1, (q * ((z[Fz] * (z[dfz] * z[9247] + z[9246])) * e2)) * z[9155]);
    }

    /* contact point velocity, slip velocity and low-speed damping */
    {
        // Velocity of the contact point as dr + om x r + ez * rd: the rate at 32617, the angular
        // velocity at 30226 crossed with the arm at 30222, and the normal at 30210 times the
        // scalar rate at 30242. The three lines are its x, y and z components.
        const int r = 30222, om = 30226, dr = 32617, ez = 30210, rd = 30242;
        z[30235] = (z[ez] * z[rd] + z[r + 1] * (-z[om + 2])) + (z[dr] + z[r + 2] * z[om + 1]);
        z[30236] = (z[ez + 1] * z[rd] + z[r + 2] * (-z[om])) + (z[dr + 1] + z[r] * z[om + 2]);
        z[30237] = (z[ez + 2] * z[rd] + z[r] * (-z[om + 1])) + (z[dr + 2] + z[r + 1] * z[om]);
    }
    // The slip equations need the velocity along the patch's own directions: this takes the
    // component along the axis at 30216, and vWy is taken later along the axis at 30213.
    z[vWx] = d67::dot(z, 30235, 30216);
    z[36415] = qel_divide_equation(qel, qel_abs(z[vWx]), z[Vlow],
                                   "abs(" I23_W2 "summary_vW_x) / " I23_P2 "Vlow");
    // Low-speed damping, made from the ratio of |vWx| to Vlow. It multiplies the slip velocities
    // in kappa and alpha, giving those slips a value even while the deflection states are zero.
    z[29720] = step_down(z[36415]) * z[4834];

    /* rolling radius and the start spin: rolling without slip */
    z[21470] = z[vWx];
    z[29731] = qel_divide_equation(
        qel, z[29654], z[12281],
        I23_W2 "summary_rho / " I23_F2 "effectiveRollingRadius.rho_Fz0");
    // Re = R0 - rho_Fz0 * (z[9128] * atan(z[9127] * rho_d) + z[9129] * rho_d), where rho_d is the
    // compression relative to rho_Fz0 at z[12281]. An uncompressed tyre gives Re = R0.
    z[Re] = ((z[29731] * z[9129]) +
             z[9128] * qel_atan_equation(qel, z[29731] * z[9127],
                                         "atan(" I23_F2 "BREFF * " I23_F2
                                         "effectiveRollingRadius.rho_d)")) *
                (-z[12281]) +
            z[R0];
    // Keeps the divisor of the start spin well away from zero. With R0 = 0.3 the limit is 0.135:
    // Re = 0.29 is used as it is, while Re = 0.12 is replaced by 0.288.
    z[21468] = z[Re] > 0.45 * z[R0] ? z[Re] : 0.96 * z[R0];
    z[21471] = qel_divide_equation(qel, z[21470], z[21468],
                                   I23_W2 "contact.vW_x_start / " I23_F2 "Re_start");
    // The start spin goes into the state slot first and from there to z[21943], which the slip
    // below, front_right_hub_rotation_start and front_right_tyre_moments read. This makes the tyre
    // stage a precondition of both.
    z[22000] = z[21471];
    z[21943] = z[22000];

    /* longitudinal slip; the deflection states start at zero */
    z[spin] = z[32320] + z[21943];
    // With vWx = 20, Re = 0.3 and z[32320] = 0 the spin is 66.67 and this slip velocity is 0. If
    // the start radius was replaced, it is not: Re = 0.12 against 0.288 gives a spin of 69.4 and
    // leaves about 11.67.
    z[29664] = (-z[spin]) * z[Re] + z[vWx];
    // With u = 0 the first quotient below vanishes, so at the start kappa is just the negated
    // damping term. The floor of 1 under |Kx| keeps that term finite for an unloaded tyre.
    z[21997] = 0.0;
    {
        const double a = qel_divide_equation(qel, z[21997], z[29717],
                                             I23_P2 "u / " I23_P2 "sigmakappa");
        const double b = qel_divide_equation(
            qel, z[29664] * z[29720], qel_max(qel_abs(z[Kx]), 1.0),
            I23_P2 "kVlow * " I23_P2 "Vsx / max(abs(" I23_P2 "Kx), 1)");
        z[kappa] = a - b;
    }

    /* pure longitudinal force */
    z[29673] = (z[dfz] * z[9170] + z[9169]) * z[9135];
    z[29670] = z[29673] + z[kappa];
    // The cap at 1 keeps the curve from turning back: the inner expression has slope 1 - E * P^2 /
    // (1 + P^2), which would go negative at large P if E exceeded 1. The sign term gives driving
    // and braking different shapes.
    z[29671] = qel_min(((1.0 - qel_sign(z[29670]) * z[9165]) *
                        ((z[9162] + z[dfz] * z[9163]) + (z[dfz] * z[dfz]) * z[9164])) *
                           z[9133],
                       1.0);
    z[29672] = ((((z[dfz] * z[9172] + z[9171]) * z[Fz]) * z[9136]) * z[9132]) * z[mu];
    // Sine curve times the peak plus the vertical shift. This is the force for longitudinal slip
    // alone; the combined-slip weighting reduces it further down.
    z[29667] = curve(qel, z[29669], z[29670], z[29671], z[12283], true, kFx0) * z[29668] + z[29672];

    /* lateral relaxation length and stiffness, slip angle */
    {
        const double c = qel_cos_equation(
            qel, qel_atan_equation(qel, z[kappa] * z[9217], "atan(" I23_F2 "RBX2 * " I23_F2 "kappa)"),
            "cos(atan(" I23_F2 "RBX2 * " I23_F2 "kappa))");
        // cos(atan(t)) equals 1 / sqrt(1 + t * t), so the factor B shrinks as kappa grows: t = 0
        // leaves it whole and t = 1 leaves 0.707 of it.
        z[29700] = (c * z[9216]) * z[9151];
    }
    {
#define I23_SA_Q "max(" I23_F2 "fz_nonplanar, 1) / (" I23_F2 "PTY2 * " I23_F2 "FNOMIN * " I23_F2 "LFZ0)"
        // sin(2 * atan(d)) equals 2d / (1 + d * d): it rises to 1 at d = 1 and falls off beyond,
        // so d = 0.5 and d = 2 both give 0.8. Here the load is raised to at least 1 before the
        // quotient.
        const double d = qel_divide_equation(qel, qel_max(z[Fz], 1.0),
                                             (z[FNOMIN] * z[9250]) * z[9130], I23_SA_Q);
        const double a = qel_atan_equation(qel, d, "atan(" I23_SA_Q ")");
        const double s = qel_sin_equation(qel, a + a, "sin(2 * atan(" I23_SA_Q "))");
#undef I23_SA_Q
        // Floored at 0.1 because the lateral deflection v is divided by it, both in alpha below
        // and in the deflection's rate in front_right_tyre_moments.
        z[sigma_a] = qel_max(
            0.1, ((((1.0 - qel_abs(-z[gamma_]) * z[9183]) * (z[9249] * s)) * z[R0]) * z[9130]) *
                     z[9156]);
    }
    z[vWy] = d67::dot(z, 30235, 30213);
    z[29683] = (-z[gamma_]) * z[9144];
    {
#define I23_KY_Q I23_F2 "fz_nonplanar / (" I23_F2 "PKY2 * " I23_F2 "FNOMIN * " I23_F2 "LFZ0)"
        // Same sine form as for the relaxation length, but with the load as it is, so Ky goes to
        // zero with the load. Where Ky is later a divisor, its magnitude is floored at 0.001 or 1.
        const double d = qel_divide_equation(qel, z[Fz], (z[FNOMIN] * z[9182]) * z[9130], I23_KY_Q);
        const double b = qel_atan_equation(qel, d, "atan(" I23_KY_Q ")");
        const double s = qel_sin_equation(qel, b + b, "sin(2 * atan(" I23_KY_Q "))");
#undef I23_KY_Q
        z[Ky] = (((1.0 - qel_abs(z[29683]) * z[9183]) * ((z[9181] * z[FNOMIN]) * s)) * z[9130]) *
                z[LKY];
    }
    // With v = 0 the quotient p is zero, and alpha comes from the damping term alone.
    z[v_state] = 0.0;
    {
#define I23_ALPHA_ARG                                                                          \
    I23_P2 "v / " I23_P2 "sigmaalpha + " I23_P2 "kVlow * (- " I23_W2 "summary_vW_y) / max(abs(" \
    I23_P2 "Ky), 1)"
        const double p = qel_divide_equation(qel, z[v_state], z[sigma_a],
                                             I23_P2 "v / " I23_P2 "sigmaalpha");
        const double q = qel_divide_equation(
            qel, (-z[vWy]) * z[29720], qel_max(qel_abs(z[Ky]), 1.0),
            I23_P2 "kVlow * (- " I23_W2 "summary_vW_y) / max(abs(" I23_P2 "Ky), 1)");
        // The argument is built from the mirrored velocity -vWy and the result is negated back, so
        // z[alpha] is unmirrored and the tyre equations read -z[alpha]. For p = 0 and q = -0.01,
        // alpha is about +0.01.
        z[alpha] = -qel_atan_equation(qel, p + q, "atan(" I23_ALPHA_ARG ")");
#undef I23_ALPHA_ARG
    }

    /* longitudinal force under combined slip */
    z[29699] = z[9221] - z[alpha];
    z[29701] = z[dfz] * z[9220] + z[9219];
    z[29702] = weighting(qel, z[29700], z[9221], z[29699], z[29701], z[9218], kGxRef, kGx,
                         I23_WEIGHT(I23_P2 "Bxalpha", I23_P2 "alphas", I23_F2 "RHX1",
                                    I23_P2 "Exalpha", I23_F2 "RCX1"));
    z[Fx] = z[29702] * z[29667];
    // Component of the patch's lateral axis along the spin axis. It carries fy into Fspin below
    // and the rolling-resistance moment into the hub torque later.
    z[30283] = d67::dot(z, 30273, 29756);

    /* pure lateral force */
    z[29684] = (((1.0 - (z[29683] * z[29683]) * z[9176]) * (z[9174] + z[dfz] * z[9175])) * z[LMUY]) *
               z[mu];
    // Lateral counterpart of the longitudinal peak. The divisor Dy * C is guarded in the same way,
    // so that B * C * D reproduces the stiffness Ky at the curve's origin.
    z[Dy] = z[Fz] * z[29684];
    z[34423] = z[Dy] * z[12284];
    z[By] = qel_divide_equation(qel, z[Ky], guarded(z[34423]),
                                I23_P2 "Ky / noEvent(if temp_00014587 > 0.0 then max(temp_00014587, "
                                       "0.001) else min(temp_00014587, -0.001))");
    z[SHy] = z[29683] * z[9186] + z[9142] * (z[dfz] * z[9185] + z[9184]);
    z[29679] = z[SHy] - z[alpha];
    // Capped at 1 for the same reason as the longitudinal curvature. The sign term uses the
    // shifted angle, so both the shift and the inclination shape the two sides of the curve
    // differently.
    z[29680] = qel_min(((1.0 - qel_sign(z[29679]) * (z[9179] + z[29683] * z[9180])) *
                        (z[9177] + z[dfz] * z[9178])) *
                           z[9140],
                       1.0);
    z[SVy] = (((((z[dfz] * z[9190] + z[9189]) * z[29683]) + z[9143] * (z[dfz] * z[9188] + z[9187])) *
                z[Fz]) *
               z[LMUY]) *
              z[mu];
    // Lateral force for side slip alone, still in the mirrored sense; the sign is turned only when
    // fy is formed.
    z[29676] = curve(qel, z[By], z[29679], z[29680], z[12284], true, kFy0) * z[Dy] + z[SVy];

    /* lateral force under combined slip, negated back */
    {
        const double c = qel_cos_equation(
            qel,
            qel_atan_equation(qel, ((-z[alpha]) - z[9224]) * z[9223],
                              "atan(" I23_F2 "RBY2 * (- " I23_W2 "summary_alpha - " I23_F2 "RBY3))"),
            "cos(atan(" I23_F2 "RBY2 * (- " I23_W2 "summary_alpha - " I23_F2 "RBY3)))");
        z[29704] = (c * z[9222]) * z[9152];
    }
    z[29706] = z[dfz] * z[9229] + z[9228];
    // At kappa = 0 this equals the shift just computed, so the lateral weighting is 1 there unless
    // its reference falls below 0.001.
    z[29703] = z[29706] + z[kappa];
    z[29705] = z[dfz] * z[9227] + z[9226];
    z[29709] = weighting(qel, z[29704], z[29706], z[29703], z[29705], z[9225], kGyRef, kGy,
                         I23_WEIGHT(I23_P2 "Bykappa", I23_P2 "kappas", I23_P2 "SHykappa",
                                    I23_P2 "Eykappa", I23_F2 "RCY1"));
    {
        const double c = qel_cos_equation(
            qel,
            qel_atan_equation(qel, (-z[alpha]) * z[9233],
                              "atan(" I23_F2 "RVY4 * (- " I23_W2 "summary_alpha))"),
            "cos(atan(" I23_F2 "RVY4 * (- " I23_W2 "summary_alpha)))");
        // Amplitude of the lateral force caused by longitudinal slip. It reads the mirrored
        // inclination and the mirrored slip angle, like the curve it is added to.
        z[29708] = c * ((z[29684] * z[Fz]) * ((-z[gamma_]) * z[9232] + (z[9230] + z[dfz] * z[9231])));
    }
    {
        const double a = qel_atan_equation(qel, z[kappa] * z[9235],
                                           "atan(" I23_F2 "RVY6 * " I23_F2 "kappa)");
        const double s = qel_sin_equation(qel, a * z[9234],
                                          "sin(" I23_F2 "RVY5 * atan(" I23_F2 "RVY6 * " I23_F2
                                          "kappa))");
        // The sine is zero at kappa = 0, so a wheel without longitudinal slip gets no such force.
        z[SVyk] = (s * z[29708]) * z[9153];
    }
    // Equals -(weighting * pure lateral force + SVyk), which turns the mirrored result back. The
    // moment equations undo this by reading -z[fy].
    z[fy] = (-z[29676]) * z[29709] - z[SVyk];

    /* the tyre force along the spin axis */
    z[30284] = d67::dot(z, 30276, 29756);
    // Sums the three patch forces times the components of the patch axes along the spin axis. The
    // hub torques about the other two hub axes need this value.
    z[Fspin] = z[Fz] * z[30284] + (z[Fx] * z[30282] + z[fy] * z[30283]);
}

/* ---- Linkage velocity terms, first group ---- */

void front_right_velocity_terms_a(const zvec& z) {
    const int Omega = 24108, S = 25149, N = 24382;
    auto zero = [&](std::initializer_list<int> entries) {
        for (int i : entries) z[i] = 0.0;
    };
    // The 1.0 has to be in place before the hub rotation runs: z[30296] scales the spin-axis row
    // of the turned wheel and the carrier's spin rate. The next line already writes the first
    // element of that row; the other two follow in front_right_hub_rotation_rest.
    z[30296] = 1.0;
    z[30252] = z[29756] * z[30296];
    zero({34961, 34960});
    z[36829] = d67::dot(z, 23995, w);
    zero({34959, 34964, 34963, 34962, 35060, 35059});
    z[36927] = d67::dot(z, 24635, Omega);
    z[36929] = d67::dot(z, 24641, Omega);
    zero({34973, 34972, 34971, 34976, 34975, 34974, 34970, 34969, 34968, 34988});
    z[36867] = d67::dot(z, N, w);
    z[36869] = d67::dot(z, N + 6, w);
    zero({34884, 34885});
    z[36890] = d67::dot(z, E + 6, 34947);
    z[36889] = d67::dot(z, E + 3, 34947);
    // turning_rate() is handed this copy of the vector at 34947, so the copy has to come before
    // the calls below.
    z.copy(36879, 34947, 3);
    z[36883] = d67::dot(z, E + 3, 34944);
    z[36882] = d67::dot(z, E, 34944);
    // The projections and the calls are interleaved on purpose to keep: component 3 is taken once
    // projections 1 and 2 stand, component 2 once 1 and 3 stand, and component 1 last. The other
    // turning_rate groups keep the same rule.
    z[34967] = turning_rate(z, E, w, 36882, 36879, 3);
    z[36884] = d67::dot(z, E + 6, 34944);
    z[34966] = turning_rate(z, E, w, 36882, 36879, 2);
    z[36888] = d67::dot(z, E, 34947);
    z[34965] = turning_rate(z, E, w, 36882, 36879, 1);
    zero({34987});
    z[36868] = d67::dot(z, N + 3, w);
    zero({34986, 35027, 35026, 35025, 35030, 35029, 35028});

    /* The king pin rod's rate in lower-arm axes */
    const int ed = 32460, ek = 24771, a = 36921;
    // The results in 33047 to 33049 are what front_right_basis_and_shaft_rates divides by the
    // rod's length, so this function has to run first.
    z[36925] = d67::dot(z, S + 3, ed);
    z[36924] = d67::dot(z, S, ed);
    z[36921] = d67::dot(z, S, ek);
    z[36923] = d67::dot(z, S + 6, ek);
    z[33048] = turning_rate(z, S, Omega, a, ed, 2);
    z[36922] = d67::dot(z, S + 3, ek);
    z[33047] = turning_rate(z, S, Omega, a, ed, 1);
    z[36926] = d67::dot(z, S + 6, ed);
    z[33049] = turning_rate(z, S, Omega, a, ed, 3);
}

/* ---- King pin basis rates and steering-shaft rates ---- */

void front_right_basis_and_shaft_rates(qel_t* qel, const zvec& z) {
    auto zero = [&](std::initializer_list<int> entries) {
        for (int i : entries) z[i] = 0.0;
    };
#define I23_KPM I23_SUJ "kingPin.motion."
    const int e = 24602, n = 24618, e2 = 24623, de = 33044, dn = 33050, de2 = 33055, de3 = 33058;
    // Rod length used for all three components. Dividing the rod vector's rate by it gives the
    // rate of the rod's unit axis, with no term for a change of the length itself.
    const double L = 0.4736032094485847 + z[10146];
    z[de + 1] = qel_divide_equation(qel, z[33048], L,
                                    I23_KPM "_der_rRod_a[2] / (0.4736032094485847 + " I23_KPM "s)");
    z[de] = qel_divide_equation(qel, z[33047], L,
                                I23_KPM "_der_rRod_a[1] / (0.4736032094485847 + " I23_KPM "s)");
    // The three dn components are the cross product of the axis rate de with the fixed vector
    // (-0.0285, -0.00958, -0.0008). For this one, z = de.x * (-0.00958) - de.y * (-0.0285).
    z[dn + 2] = -0.00958 * z[de] + z[de + 1] * 0.028500000000000015;
    z[de + 2] = qel_divide_equation(qel, z[33049], L,
                                    I23_KPM "_der_rRod_a[3] / (0.4736032094485847 + " I23_KPM "s)");
    z[dn] = -0.0008000000000000022 * z[de + 1] + z[de + 2] * 0.00958;
    z[dn + 1] = -0.028500000000000015 * z[de + 2] + z[de] * 0.0008000000000000022;
    // This is 2 * (n . dn), the rate of the squared length, written as doubled products. Divided
    // by twice the length it gives the length's rate. For n = (3, 4, 0) and dn = (1, 0, 0): 6 / 10
    // = 0.6.
    z[33053] = (z[n + 2] * z[dn + 2] + (z[dn + 1] * z[n + 1] + z[dn + 2] * z[n + 2])) +
               ((z[dn] * z[n] + z[dn] * z[n]) + z[dn + 1] * z[n + 1]);
    z[33054] = qel_divide_equation(qel, z[33053], z[37687] + z[37687],
                                   I23_KPM "_der_length2_n2_a / (2 * temp_00123667)");
#define I23_DE2(k)                                                                             \
    "(" I23_KPM "_der_n2_a[" k "] * " I23_KPM "length_n2_a - " I23_KPM "n2_a[" k "] * " I23_KPM \
    "_der_length_n2_a) / " I23_KPM "length_n2_a ^ 2"
    static const char* const kDe2Text[3] = {I23_DE2("1"), I23_DE2("2"), I23_DE2("3")};
#undef I23_DE2
#undef I23_KPM
    // Quotient rule for n / |n|. Continuing the same numbers, component 1 is (5 * 1 - 0.6 * 3) /
    // 25 = 0.128. The length in z[24622] must not be zero.
    auto unit_rate = [&](int k) {
        const int i = k - 1;
        z[de2 + i] = qel_divide_equation(qel, z[24622] * z[dn + i] - z[33054] * z[n + i],
                                         z[24622] * z[24622], kDe2Text[i]);
    };
    unit_rate(3);
    unit_rate(2);
    // Rate of the third axis e x e2 by the product rule: de x e2 + e x de2. Each component needs
    // two elements of de2, so the unit_rate calls have to stay ahead of the lines that read them.
    z[de3] = ((-z[de + 2]) * z[e2 + 1] + z[de2 + 1] * (-z[e + 2])) +
             (z[e + 1] * z[de2 + 2] + z[e2 + 2] * z[de + 1]);
    unit_rate(1);
    z[de3 + 1] = ((-z[de]) * z[e2 + 2] + z[de2 + 2] * (-z[e])) +
                 (z[e + 2] * z[de2] + z[e2] * z[de + 2]);
    z[de3 + 2] = ((-z[de + 1]) * z[e2] + z[de2] * (-z[e + 1])) +
                 (z[e] * z[de2 + 1] + z[e2 + 1] * z[de]);

    /* Projections of angular velocities */
    const int K = 24688, wk = 24735;
    z[36928] = dot3(z, 24638, 24108);
    z[36931] = dot3(z, K + 3, wk);
    z[36930] = dot3(z, K, wk);

    zero({35139, 35138, 35137, 35136, 35135, 35134, 35133, 35132, 35131, 35127, 35126, 35125,
          35169, 35168, 35167});

    /* Steering shaft: the rate of its relative position seen from Fs, and
     * of Gs's first two axes in Fs */
    const int Fs = 25474, wF = 25483, Gs = 25450, wG = 25209, nG = 35085;
    const int u = 35951, du = 35954;
    // The relative position u and its rate du are projected onto the rows of Fs, and
    // turning_rate() then combines them with the angular velocity at wF. The result in 35977 to
    // 35979 is the rate as seen from the turning frame.
    z[37669] = dot3(z, Fs + 3, du);
    z[37668] = dot3(z, Fs, du);
    z.copy(37659, du, 3);
    z[37662] = dot3(z, Fs, u);
    z[37664] = dot3(z, Fs + 6, u);
    z[35978] = turning_rate(z, Fs, wF, 37662, 37659, 2);
    z[37663] = dot3(z, Fs + 3, u);
    z[35977] = turning_rate(z, Fs, wF, 37662, 37659, 1);
    z[37670] = dot3(z, Fs + 6, du);
    z[35979] = turning_rate(z, Fs, wF, 37662, 37659, 3);

    z[37626] = (-z[wG + 2]) * z[wG + 2] + z[wG + 1] * z[nG + 1];
    for (int j = 0; j < 3; ++j) {
        z[37635 + j] = z[nG + 1] * z[Gs + 6 + j] + (z[Gs + j] * z[nG] + z[wG + 2] * z[Gs + 3 + j]);
    }
    z[37633] = dot3(z, Fs + 3, 37635);
    z[37632] = dot3(z, Fs, 37635);
    z[35969] = -z[wG + 1];
    // Rate of axis 1 of Gs as angular velocity crossed with the axis: wG3 * axis 2 - wG2 * axis 3.
    // turning_rate() takes this vector from 37620; the one at 37635 goes just into the projections
    // 37632 to 37634.
    for (int j = 0; j < 3; ++j) z[37620 + j] = z[35969] * z[Gs + 6 + j] + z[Gs + 3 + j] * z[wG + 2];
    z[37623] = dot3(z, Fs, Gs);
    z[37625] = dot3(z, Fs + 6, Gs);
    z[35971] = turning_rate(z, Fs, wF, 37623, 37620, 2);
    z[37624] = dot3(z, Fs + 3, Gs);
    z[35970] = turning_rate(z, Fs, wF, 37623, 37620, 1);
    z[37634] = dot3(z, Fs + 6, 37635);
    z[35972] = turning_rate(z, Fs, wF, 37623, 37620, 3);

    z[37645] = (-z[wG]) * z[wG] + z[wG + 2] * z[nG + 2];
    for (int j = 0; j < 3; ++j) {
        z[37653 + j] = z[wG] * z[Gs + 6 + j] + (z[Gs + j] * z[nG + 2] + z[nG + 3] * z[Gs + 3 + j]);
    }
    z[37652] = dot3(z, Fs + 6, 37653);
    z[37651] = dot3(z, Fs + 3, 37653);
    z[35973] = -z[wG + 2];
    // The same for axis 2: wG1 * axis 3 - wG3 * axis 1. z[35973] holds the negated wG3 and has to
    // be set before this loop.
    for (int j = 0; j < 3; ++j) z[37638 + j] = z[wG] * z[Gs + 6 + j] + z[Gs + j] * z[35973];
    z[37642] = dot3(z, Fs + 3, Gs + 3);
    z[37641] = dot3(z, Fs, Gs + 3);
    z[35976] = turning_rate(z, Fs, wF, 37641, 37638, 3);
    z[37643] = dot3(z, Fs + 6, Gs + 3);
    z[35975] = turning_rate(z, Fs, wF, 37641, 37638, 2);
    z[37650] = dot3(z, Fs, 37653);
    z[35974] = turning_rate(z, Fs, wF, 37641, 37638, 1);

    zero({35130, 35129, 35128, 35124, 35123, 35122});

    /* The steer link vector's rate in the king pin frame, from copies */
    const int M_k = 24726, dds = 35040, ds = 35037;
    z[36965] = dot3(z, M_k + 6, dds);
    z[36964] = dot3(z, M_k + 3, dds);
    // As in the groups above, turning_rate() reads the copied rate and the projections on the rows
    // of M_k, so both come first. The results land in 35046 to 35048.
    z.copy(36954, dds, 3);
    z[36958] = dot3(z, M_k + 3, ds);
    z[36957] = dot3(z, M_k, ds);
    z[35048] = turning_rate(z, M_k, wk, 36957, 36954, 3);
    z[36959] = dot3(z, M_k + 6, ds);
    z[35047] = turning_rate(z, M_k, wk, 36957, 36954, 2);
    z[36963] = dot3(z, M_k, dds);
    z[35046] = turning_rate(z, M_k, wk, 36957, 36954, 1);

    z[35058] = 0.0;
    z[36932] = dot3(z, K + 6, wk);
    zero({34937, 34936, 34935, 35850, 35849, 35848, 35844, 35843, 35842, 35847, 35846, 35845, 35853,
          35852, 35851, 35856, 35855, 35854});

    /* The hub joint's rotation starts at zero */
    z[21999] = 0.0;
}

/* ---- Hub rotation and frame resolution ---- */

namespace {
/* Frame A of the hub joint: H's rows 3, 1, 2; the turned wheel W. */
const int A1 = 29741, A2 = 29756, A3 = 29744, wA = 30246, W = 30249, wW = 30316;
const int C_ = 30295, S_ = 30294, e2 = 30296;

// S_ holds the negated sine, so these are cos * A1 - sin * A3 and cos * A3 + sin * A1, a turn
// about A2. At angle 0 they return A1 and A3; at 90 degrees they return -A3 and A1.
inline double W1(const zvec& z, int j) { return z[A3 + j] * z[S_] + z[C_] * z[A1 + j]; }
inline double W3(const zvec& z, int j) { return z[A3 + j] * z[C_] - z[A1 + j] * z[S_]; }
}  // namespace

void front_right_hub_rotation_start(qel_t* qel, const zvec& z) {
    z[30293] = z[4854] + z[21999];
    z[C_] = qel_cos_equation(qel, z[30293], "cos(" I23_W2 "hub.rev.angle)");
    // Stored with its sign turned. W1, W3 and the angular velocity lines rely on that; a plain
    // sine here would reverse the rotation.
    z[S_] = -qel_sin_equation(qel, z[30293], "sin(" I23_W2 "hub.rev.angle)");
    z[W] = W1(z, 0);
    // The wheel's rate about the spin axis is the carrier's rate plus the start spin. The other
    // two components are only rotated, which front_right_hub_rotation_rest does.
    z[wW + 1] = z[wA + 1] * z[e2] + z[21943];
    z[35841] = 0.0;
}

void front_right_hub_rotation_rest(const zvec& z) {
    // The carrier's angular velocity goes through the same rotation as the axes: component 3 like
    // W3, component 1 like W1.
    z[wW + 2] = z[wA + 2] * z[C_] - z[wA] * z[S_];
    z[wW] = z[wA + 2] * z[S_] + z[C_] * z[wA];
    z[W + 1] = W1(z, 1);
    z[W + 4] = z[A2 + 1] * z[e2];
    z[35839] = 0.0;
    const int r = 12286, c = 35821;
    // With the two lines that follow for c + 2 and c + 1, this is the wheel's angular velocity
    // crossed with the constant arm at 12286. It needs wW + 1 from the start function.
    z[c] = z[wW + 1] * z[r + 2] - z[wW + 2] * z[r + 1];
    z[c + 2] = z[wW] * z[r + 1] - z[wW + 1] * z[r];
    z[W + 7] = W3(z, 1);
    z[35840] = 0.0;
    z[c + 1] = z[wW + 2] * z[r] - z[wW] * z[r + 2];
    z[W + 2] = W1(z, 2);
    z[W + 5] = z[A2 + 2] * z[e2];
    z[W + 8] = W3(z, 2);
    z[W + 6] = W3(z, 0);

    /* Patch frame, tyre force and lever arm along A1 and A3 */
    const int q = 36424, f[3] = {Fx, fy, Fz};
    // The copied lever arm is read again in front_right_tyre_moments for its component along the
    // spin axis.
    z.copy(q, 30222, 3);
    z[36429] = dot3(z, A3, q);
    for (int k = 0; k < 3; ++k) z[30279 + k] = dot3(z, A1, 30270 + 3 * k);
    // Tyre force along A1; the matching sum below gives it along A3. Together with Fspin these are
    // the force's three components in the hub frame, which the torque equations cross with the
    // lever arm.
    z[30346] = z[30281] * z[f[2]] + (z[30279] * z[f[0]] + z[30280] * z[f[1]]);
    z[36427] = dot3(z, A1, q);
    for (int k = 0; k < 3; ++k) z[30285 + k] = dot3(z, A3, 30270 + 3 * k);
    z[30348] = z[30287] * z[f[2]] + (z[30285] * z[f[0]] + z[30286] * z[f[1]]);
}

/* ---- Tyre moments, the velocity terms of the second group and the
 * hub torques ---- */

void front_right_tyre_moments(qel_t* qel, const zvec& z) {
    /* overturning and rolling-resistance moments */
    z[29648] = (((qel_divide_equation(qel, (-z[fy]) * z[9242], z[FNOMIN],
                                      I23_F2 "QSX3 * (- sensorPackage.wheelOutputs[2].f_y) / " I23_F2
                                             "FNOMIN") +
                  z[9241] * z[gamma_]) *
                 z[9148]) +
                z[9240] * z[9149]) *
               ((-z[R0]) * z[Fz]);
    z[36417] = qel_divide_equation(qel, z[vWx], z[R0], I23_W2 "summary_vW_x / " I23_W2 "R0");
    {
#define I23_NU "(" I23_W2 "summary_vW_x / " I23_F2 "LONGVL)"
        const double t1 = 0.01 * cubic_sign(z[36417]);
        const double t2 = qel_divide_equation(qel, z[vWx] * z[9243], z[9245],
                                              I23_F2 "QSY3 * " I23_W2 "summary_vW_x / " I23_F2 "LONGVL");
        const double t3 = cubic_sign(z[vWx]) * z[9244];
        const double d1 = qel_divide_equation(qel, z[vWx], z[9245], I23_NU);
        const double d2 = qel_divide_equation(qel, z[vWx], z[9245], I23_NU);
        const double d3 = qel_divide_equation(qel, z[vWx], z[9245], I23_NU);
        const double d4 = qel_divide_equation(qel, z[vWx], z[9245], I23_NU);
#undef I23_NU
        // The fourth power of the speed ratio is the same for both directions, for example 16 at a
        // ratio of 2 or -2, so the direction has to come from the cubic_sign factor in t3.
        z[29649] = ((d4 * ((d1 * d2) * d3)) * t3 + (t1 + t2)) * ((-z[R0]) * z[Fz]);
    }

    /* pneumatic trail */
    const int gz = 29692;
    z[gz] = (-z[gamma_]) * z[9147];
    {
        const double q0 = qel_divide_equation(qel, z[R0], z[FNOMIN],
                                              "(" I23_W2 "R0 / " I23_F2 "FNOMIN)");
        // Peak trail: load times a linear function of dfz, a quadratic in the mirrored
        // inclination, and the ratio of R0 to the nominal load.
        z[29687] = (q0 * ((z[Fz] * (z[dfz] * z[9200] + z[9199])) *
                          ((z[gz] * z[gz]) * z[9202] + (1.0 + z[gz] * z[9201])))) *
                   z[9145];
    }
    // Slope factor of the trail curve. Its divisor is LMUY times the friction with no floor, so
    // both have to be non-zero here.
    z[29688] = qel_divide_equation(
        qel,
        (((qel_abs(z[gz]) * z[9195]) + ((z[gz] * z[9194]) + 1.0)) *
         ((z[9191] + z[dfz] * z[9192]) + (z[dfz] * z[dfz]) * z[9193])) *
            z[LKY],
        z[LMUY] * z[mu],
        "(" I23_F2 "QBZ1 + " I23_F2 "QBZ2 * " I23_P2 "dfz + " I23_F2 "QBZ3 * " I23_P2
        "dfz ^ 2) * (1 + " I23_F2 "QBZ4 * " I23_P2 "gammaz + " I23_F2 "QBZ5 * abs(" I23_P2
        "gammaz)) * " I23_F2 "LKY / (" I23_F2 "LMUY * " I23_W2 "summary_friction)");
    z[29691] = ((z[dfz] * z[9215] + z[9214]) * z[gz]) + (z[9212] + z[dfz] * z[9213]);
    z[29689] = z[29691] - z[alpha];
    // Folds the longitudinal slip into the slip angle, so that braking or driving also shortens
    // the trail. At kappa = 0 the angle comes back unchanged.
    z[29715] = equivalent_angle(qel, z, z[29689], kTrailAngle);
    {
        const double a = qel_atan_equation(qel, (z[9198] * z[29688]) * z[29689],
                                           "atan(" I23_P2 "Bt * " I23_F2 "QCZ1 * " I23_P2 "alphat)");
        // 0.6366 is 2 / pi, which scales the arctangent into the range -1 to 1. The cap at 1 keeps
        // the trail curve from turning back, as for the force curves.
        z[29690] = qel_min(((a * (((z[gz] * z[9211]) + z[9210]) * 0.6366197723675814)) + 1.0) *
                               ((z[9207] + z[dfz] * z[9208]) + (z[dfz] * z[dfz]) * z[9209]),
                           1.0);
    }
    z[37743] = qel_cos_equation(qel, -z[alpha], "cos(- " I23_W2 "summary_alpha)");
    z[29711] = (curve(qel, z[29688], z[29715], z[29690], z[9198], false, kTrail) * z[29687]) *
               z[37743];
    // Because fy is -(weighted force + SVyk), this leaves the weighted lateral force alone. The
    // trail acts on that part; the part caused by longitudinal slip is left out.
    z[29712] = (-z[fy]) - z[SVyk];

    /* residual torque */
    z[29694] = ((((((z[dfz] * z[9206] + z[9205]) * z[gz]) + z[9146] * (z[dfz] * z[9204] + z[9203])) *
                   z[Fz]) *
                  z[R0]) *
                 z[LMUY]) *
               z[mu];
    {
        const double d = qel_divide_equation(
            qel, z[LKY] * z[9196], z[LMUY] * z[mu],
            I23_F2 "QBZ9 * " I23_F2 "LKY / (" I23_F2 "LMUY * " I23_W2 "summary_friction)");
        z[29695] = ((z[By] * z[9197]) * z[12284]) + d;
    }
    z[36416] = z[Ky] / 0.001;
    {
        const double d = qel_divide_equation(qel, z[SVy], qel_max(qel_abs(z[Ky]), 0.001),
                                             I23_P2 "SVy / max(abs(" I23_P2 "Ky), 0.001)");
        // Amounts to SVy / Ky plus the horizontal shift without dividing by a small Ky: the
        // quotient uses the floored magnitude and cubic_sign brings in the sign of the stiffness.
        z[29697] = cubic_sign(z[36416]) * d + z[SHy];
    }
    z[29696] = z[29697] - z[alpha];
    z[29716] = equivalent_angle(qel, z, z[29696], kResidualAngle);
    // Kept in its own slot because the gyroscopic moment below is scaled by the same cosine.
    z[37744] = qel_cos_equation(
        qel,
        qel_atan_equation(qel, z[29716] * z[29695],
                          "atan(" I23_P2 "Br * " I23_P2 "alphareq)"),
        "cos(atan(" I23_P2 "Br * " I23_P2 "alphareq))");
    z[29713] = (z[37744] * z[29694]) * z[37743];

    /* lever arm and the aligning moment in the tyre's frame */
    {
        const double d = qel_divide_equation(qel, -z[fy], z[FNOMIN],
                                             "((- sensorPackage.wheelOutputs[2].f_y) / " I23_F2
                                             "FNOMIN)");
        z[29714] = ((((-z[gamma_]) * (z[9238] + z[dfz] * z[9239])) + (z[9236] + d * z[9237])) *
                    z[R0]) *
                   z[9154];
    }
    // Aligning moment in the mirrored sense: longitudinal force times its lever arm, plus the
    // residual torque, minus trail times lateral force.
    z[29710] = (z[Fx] * z[29714]) + (z[29713] + (-z[29711]) * z[29712]);

    z[29665] = z[spin] * z[Re];

    /* rate of the lateral deflection */
    z[29724] = (-qel_divide_equation(qel, z[v_state] * qel_abs(z[vWx]), z[sigma_a],
                                     "abs(" I23_W2 "summary_vW_x) * " I23_P2 "v / " I23_P2
                                     "sigmaalpha")) -
               z[vWy];
    {
        const double b = qel_divide_equation(
            qel, qel_abs(z[Dy] + z[Dy]), qel_max(qel_abs(z[Kx]), 1.0),
            "abs(2 * " I23_P2 "Dy) / max(abs(" I23_P2 "Kx), 1)");
        const double a = qel_divide_equation(qel, qel_abs(z[Dy]), qel_max(qel_abs(z[Ky]), 1.0),
                                             "abs(" I23_P2 "Dy) / max(abs(" I23_P2 "Ky), 1)");
        // Slip angle limit built from the peak lateral force over the two floored stiffnesses.
        // With |Dy| = 4000, |Ky| = 80000 and |Kx| = 100000 it is 0.05 + 0.08 = 0.13.
        z[29721] = a + b;
    }
    z[36418] = (qel_abs(-z[alpha]) - z[29721]) * 10.0;
    z[29725] = step_up(z[36418]);
    z[36421] = qel_divide_equation(qel, qel_abs(z[vWx]), z[Vlow],
                                   "abs(" I23_W2 "summary_vW_x) / " I23_P2 "Vlow");
    z[29727] = step_down(z[36421]);
    // Positive when the deflection v and its rate have the same sign, that is, while the
    // deflection grows; it is zero here because v starts at zero.
    z[36423] = (10.0 * z[29724]) * z[v_state];
    z[29729] = step_up(z[36423]);
    z[36420] = qel_divide_equation(qel, qel_abs(z[Re] * z[spin]), z[Vlow],
                                   "abs(" I23_W2 "summary_w * " I23_W2 "summary_Re) / " I23_P2
                                   "Vlow");
    z[29730] = step_down(z[36420]);
    // If the three step factors for low speed, slip angle over the limit and growing deflection
    // are all 1, the rate in the second term cancels and only the decay term -v remains. At the
    // start v = 0, so the decay term contributes nothing.
    z[21942] = (((-z[v_state]) * z[29730]) * z[29725]) +
               z[29724] * (1.0 - (z[29727] * z[29725]) * z[29729]);

    /* 7, 8: gyroscopic and aligning moments, hub torque about the spin
     * axis */
    z[29719] = (((z[9252] * z[12285]) * (z[spin] * z[Re])) * z[21942]) * z[37744];
    z[29650] = (-z[29710]) - z[29719];
    const int Mx = 29648, My = 29649, Mz = 29650;
    // Torque about the spin axis: the lever arm crossed with the force, arm3 * force1 - arm1 *
    // force3, plus each tyre moment times its patch axis's component along that axis.
    z[30350] = (z[Mz] * z[30284] + z[My] * z[30283]) +
               (((z[36429] * z[30346]) + (-z[36427]) * z[30348]) + z[Mx] * z[30282]);

    /* Velocity terms, second group: spin-rate term and lever terms */
    z[32028] = (-z[21943]) * z[9812];
    // One lever term: three slots to clear, then the bases of the angular velocity, of the arm and
    // of the resulting cross product.
    struct lever_row {
        int zero1, zero2, zero3, W, r, c;
    };
    static constexpr lever_row kLevers[8] = {
        {34934, 34933, 34932, 24227, 13193, 34923}, {35054, 35053, 35052, 24227, 13282, 35049},
        {34919, 34918, 34917, 24108, 15107, 34911}, {34916, 34915, 34914, 24108, 16843, 34908},
        {34892, 34891, 34890, 24108, 10861, 34875}, {34889, 34888, 34887, 24108, 16788, 34872},
        {34907, 34906, 34905, 24108, 15204, 34899}, {34904, 34903, 34902, 24108, 16830, 34896},
    };
    // For each row the cross product of W and r is written component by component to c, c + 1 and
    // c + 2.
    for (const lever_row& l : kLevers) {
        z[l.zero1] = 0.0;
        z[l.zero2] = 0.0;
        cross(z, l.c, l.W, l.r, 3);
        cross(z, l.c, l.W, l.r, 2);
        z[l.zero3] = 0.0;
        cross(z, l.c, l.W, l.r, 1);
    }
    z[30337] = 0.0;

    /* the hub torques about A3 and A1 */
    z[36428] = d67::dot(z, 36424, 29756);
    // The same cross product about A3, arm1 * force2 - arm2 * force1; the next statement uses arm2
    // * force3 - arm3 * force2 about A1. Force2 is Fspin, and arm2 is the projection taken just
    // above.
    z[30351] = ((z[Mz] * z[30287]) + z[30286] * z[My]) +
               (((z[36427] * z[Fspin]) + (-z[36428]) * z[30346]) + z[Mx] * z[30285]);
    z[30349] = ((z[Mz] * z[30281]) + z[30280] * z[My]) +
               (((z[36428] * z[30348]) + (-z[36429]) * z[Fspin]) + z[Mx] * z[30279]);

    /* Sums with zero addends */
    z[32048] = 0.0;
    // The zero addend has to be written first, since the sum reads it; the result then equals
    // z[19272].
    z[32259] = z[19272] + z[32048];
    z[32049] = 0.0;
    z[32260] = z[19273] + z[32049];

    /* Last lever term of the upright */
    z[34929] = 0.0;
    z[34931] = 0.0;
    cross(z, 34920, 24227, 10888, 1);
    cross(z, 34920, 24227, 10888, 3);
    z[34930] = 0.0;
    cross(z, 34920, 24227, 10888, 2);

    /* Steering lever and the steer link's axis */
    const int T_u = 25137, p0 = 24738, pa = 24944;
    for (int k = 1; k <= 3; ++k) {
        const int j = k - 1;
        // Turns the fixed local vector (-0.122, 0, 0.08) by the matrix at T_u; row 2 has no part
        // in it. With an identity matrix the result is that vector itself.
        z[24822 + j] = (0.08 * z[at(T_u, 3, k)]) + (z[at(T_u, 1, k)] * -0.12200000000000001);
        z[24950 + j] = z[24822 + j] + z[p0 + j];
        // Adding the point at 24738 gives the lever's end, and subtracting the point at 24944
        // gives the vector between the two, whose component along the chassis's third axis is
        // taken after the loop.
        z[24971 + j] = z[24950 + j] - z[pa + j];
    }
    z[24856] = dot3(z, E + 6, 24971);
}

}  // namespace init23
}  // namespace zolmar5
