/* Initialization piece 1: the remaining steering shaft and column frames,
 * the front-right lower inner joint, the front-left hub angle, the
 * front-left spring and damper line forces and the velocity terms of
 * points fixed on the body and the lower arm.
 *
 * A point r fixed in a frame with angular velocity a has the velocity term
 * a x r; its companion triple, the rate of r in that frame, is zero. The
 * torn multibody block reads both in the point's acceleration. */
#include "initialize_front_left_forms.h"

#define SHAFT "vehicle.chassis.frontSuspension.steering.steeringShaft."
#define DAMPER "vehicle.chassis.frontSuspension.leftLinkage.damper.lineForce."
#define SPRING "vehicle.chassis.frontSuspension.leftLinkage.spring.lineForce."

namespace zolmar5 {
namespace init01 {

namespace {

enum { kS = 23957, kLowerArmRate = 22910 };

/* The steering shaft's first row t (T_2), the bisector n_12 and its
 * length. */
enum { kT = 25330, kN = 25354 };

/* Component j of a point at the constant offset c = (0.025, 0.55, 0.45)
 * from p on the body (the chassis-side attachment of damper and spring). */
double chassis_attachment(const zvec& z, int p, int j) {
    return (z[p + j - 1] + z[at(kBody, 1, j)] * 0.025) +
           (z[at(kBody, 2, j)] * 0.55 + z[at(kBody, 3, j)] * 0.45);
}

/* A velocity from a start entry and a cross product resolved back by the
 * frame m: (v + m[1,j] c1) + (m[2,j] c2 + m[3,j] c3). */
double velocity_from(const zvec& z, int v, int m, int c, int j) {
    return (z[v] + z[at(m, 1, j)] * z[c]) + (z[at(m, 2, j)] * z[c + 1] + z[at(m, 3, j)] * z[c + 2]);
}

/* Component 1 and 3 of -R F for a line force F. */
double force_on_chassis(const zvec& z, int F, int row) {
    return ((-z[at(kBody, row, 1)]) * z[F] - z[F + 1] * z[at(kBody, row, 2)]) -
           z[F + 2] * z[at(kBody, row, 3)];
}

/* The spring's force law: linear with a quadratic transition into each
 * bump stop; a deflection on a bound takes the branch above it, a NaN
 * deflection the last. */
double spring_law(const zvec& z, double x) {
    const double s0 = z[2551], k = z[2553], c1 = z[2554], s1 = z[2555], c2 = z[2556],
                 s2 = z[2557];
    const double s11 = z[7781], s12 = z[7782], s21 = z[7783], s22 = z[7784];
    const double h1 = z[11363], h2 = z[11365];
    if (x < s11) return (x - s1) * (k + c1) + k * (s1 - s0);
    if (x < s12) return ((x - s12) * (x - s12)) * h1 + k * (x - s0);
    if (x < s21) return (x - s0) * k;
    if (x < s22) return k * (x - s0) + ((x - s21) * (x - s21)) * h2;
    return (x - s2) * (k + c2) + k * (s2 - s0);
}

#define R_REL(lf, k) lf "r_rel_0[" #k "]"
#define DER_R_REL(lf, k) lf "_der_r_rel_0[" #k "]"
#define LINE_ROOT(lf)                                                                          \
    "sqrt(" R_REL(lf, 1) " * " R_REL(lf, 1) " + " R_REL(lf, 2) " * " R_REL(lf, 2) " + "        \
        R_REL(lf, 3) " * " R_REL(lf, 3) ")"
#define LINE_PAIR(lf, k) R_REL(lf, k) " * " DER_R_REL(lf, k) " + " DER_R_REL(lf, k) " * " R_REL(lf, k)

const char* const kDamperDirectionText[3] = {R_REL(DAMPER, 1) " / " DAMPER "length",
                                             R_REL(DAMPER, 2) " / " DAMPER "length",
                                             R_REL(DAMPER, 3) " / " DAMPER "length"};
const char* const kSpringDirectionText[3] = {R_REL(SPRING, 1) " / " SPRING "length",
                                             R_REL(SPRING, 2) " / " SPRING "length",
                                             R_REL(SPRING, 3) " / " SPRING "length"};

/* Velocity term w x r of a point on the lower arm, interleaved with the
 * zeros of the companion triples: component 3, 2, a zero, component 1,
 * two zeros. */
struct arm_point {
    int r, term, zero1, zero2, zero3;
};
constexpr arm_point kArmPoints[] = {
    {10402, 34665, 34680, 34679, 34678},
    {14791, 34662, 34677, 34688, 34687},
    {12767, 34674, 34686, 34685, 34684},
    {14804, 34671, 34683, -1, -1},
};

}  // namespace

void steering_frames(qel_t* qel) {
    const zvec z(qel);
    /* The shaft angle's unit vector b = (0, cos phi_2, sin phi_2), the
     * normalised n x b and, with t, the normalised t x d. */
    z[kN + 2] = qel_divide_equation(qel, z[kT + 2], z[37693], SHAFT "T_2[1,3] / temp_00123673");
    z[25363] = 0.0;
    z[37697] = qel_sin_equation(qel, z[25329], "sin(" SHAFT "phi_2)");
    z[25373] = -z[37697];
    z[34397] = z[25373] * z[kN] + z[kN + 2] * z[25363];
    z[37696] = qel_cos_equation(qel, z[25329], "cos(" SHAFT "phi_2)");
    z[25374] = z[37696];
    z[34396] = z[kN + 1] * (-z[25373]) - z[kN + 2] * z[25374];
    z[34398] = z[kN] * z[25374] - z[kN + 1] * z[25363];
    z[37698] = qel_sqrt_equation(
        qel, dot(z, 34396, 34396),
        "sqrt(temp_00008350 * temp_00008350 + temp_00008351 * temp_00008351 + temp_00008352 * "
        "temp_00008352)");
    z[25376] = qel_divide_equation(qel, z[34397], z[37698], "temp_00008351 / temp_00123679");
    z[25377] = qel_divide_equation(qel, z[34398], z[37698], "temp_00008352 / temp_00123679");
    z[25364] = z[25376] * z[kN + 2] - z[25377] * z[kN + 1];
    z[25375] = qel_divide_equation(qel, z[34396], z[37698], "temp_00008350 / temp_00123679");
    z[25366] = z[25375] * z[kN + 1] - z[25376] * z[kN];
    z[34400] = z[kT + 2] * z[25364] - z[kT] * z[25366];
    z[25365] = z[25377] * z[kN] - z[25375] * z[kN + 2];
    z[34399] = z[kT + 1] * z[25366] - z[kT + 2] * z[25365];
    z[34401] = z[kT] * z[25365] - z[kT + 1] * z[25364];
    z[37699] = qel_sqrt_equation(
        qel, dot(z, 34399, 34399),
        "sqrt(temp_00008377 * temp_00008377 + temp_00008378 * temp_00008378 + temp_00008379 * "
        "temp_00008379)");
    z[25337] = qel_divide_equation(qel, z[34400], z[37699], "temp_00008378 / temp_00123680");
    z[25338] = qel_divide_equation(qel, z[34401], z[37699], "temp_00008379 / temp_00123680");
    z[25333] = z[25337] * z[kT + 2] - z[25338] * z[kT + 1];
    z[25336] = qel_divide_equation(qel, z[34399], z[37699], "temp_00008377 / temp_00123680");
    z[25334] = z[25338] * z[kT] - z[25336] * z[kT + 2];

    /* The steering column turns m (direction d in frame a) about n_4 by
     * its angle into q; the first component of the normalised w x q. */
    z[37703] = qel_cos_equation(
        qel, z[25187], "cos(vehicle.chassis.frontSuspension.steering.steeringWheel.steeringColumn.phi)");
    z[37704] = qel_sin_equation(
        qel, z[25187], "sin(vehicle.chassis.frontSuspension.steering.steeringWheel.steeringColumn.phi)");
    {
        const double c = z[37703], s = z[37704];
        const double e1 = z[25360], e2 = z[25361], e3 = z[25362];
        const double m1 = z[25407], m2 = z[25408], m3 = z[25409];
        z[25372] = (((1.0 - e3 * e3) * c + e3 * e3) * m3 + m1 * ((e1 * e3 - e1 * e3 * c) - s * e2)) +
                   ((s * e1 + e2 * e3) - e2 * e3 * c) * m2;
        z[25371] = (((e3 * e2 - e3 * e2 * c) - s * e1) * m3 + m1 * ((s * e3 + e1 * e2) - e1 * e2 * c)) +
                   ((1.0 - e2 * e2) * c + e2 * e2) * m2;
        z[34411] = z[25358] * z[25372] - z[25359] * z[25371];
        z[25370] = (((s * e2 + e3 * e1) - e3 * e1 * c) * m3 + m1 * ((1.0 - e1 * e1) * c + e1 * e1)) +
                   ((e2 * e1 - e2 * e1 * c) - s * e3) * m2;
    }
    z[34412] = z[25359] * z[25370] - z[25357] * z[25372];
    z[34413] = z[25357] * z[25371] - z[25358] * z[25370];
    z[37705] = qel_sqrt_equation(
        qel, dot(z, 34411, 34411),
        "sqrt(temp_00008599 * temp_00008599 + temp_00008600 * temp_00008600 + temp_00008601 * "
        "temp_00008601)");
    z[25378] = qel_divide_equation(qel, z[34411], z[37705], "temp_00008599 / temp_00123686");

    /* The front-right lower inner joint at its angle offset: the first
     * row of its rotation and entry [1,1] of the frame it carries. */
    z[21985] = 0.0;
    z[23985] = z[1322] + z[21985];
    z[37682] = qel_cos_equation(qel, z[23985],
                                "cos(vehicle.chassis.frontSuspension.rightLinkage.lowerInnerJoints.motion.angle)");
    {
        const double a1 = z[15131], a2 = z[15132], a3 = z[15133];
        z[23992] = (1.0 - a1 * a1) * z[37682] + a1 * a1;
        z[37683] = qel_sin_equation(
            qel, z[23985], "sin(vehicle.chassis.frontSuspension.rightLinkage.lowerInnerJoints.motion.angle)");
        const double c = z[37682], s = z[37683];
        z[23993] = s * a3 + (a1 * a2 - a1 * a2 * c);
        z[23994] = (-a2) * s + (a1 * a3 - a1 * a3 * c);
    }
    z[25149] = column_dot(z, kBody, 1, 23992);
    z[34895] = 0.0;
    z[34894] = 0.0;

    /* The carrier's second axis in the resulting contact frame and the
     * tyre force along it. */
    z[29573] = dot(z, 29032, 29558);
    z[29574] = dot(z, 29032, 29561);
    z[29575] = dot(z, 29032, 29564);
    z[29636] = (z[29573] * z[22497] + z[29574] * z[22496]) + z[29575] * z[29025];

    /* The front-left hub at its angle offset. */
    z[21995] = 0.0;
    z[29581] = z[4659] + z[21995];
    z[29582] = -qel_sin_equation(qel, z[29581], "sin(vehicle.chassis.wheel_1.hub.rev.angle)");
    z[29583] = qel_cos_equation(qel, z[29581], "cos(vehicle.chassis.wheel_1.hub.rev.angle)");
    z[29537] = z[29583] * z[29029] + z[29582] * z[29032];
    z[29538] = z[29583] * z[29030] + z[29582] * z[29033];

    /* A body point's velocity term and its zero companion. */
    z[34607] = 0.0;
    z[34606] = 0.0;
    cross_into(z, kBodyRate, 12613, 34602, 3);
    cross_into(z, kBodyRate, 12613, 34602, 2);
    z[34605] = 0.0;
    cross_into(z, kBodyRate, 12613, 34602, 1);

    /* The body's velocity relative to a parameter vector along its first
     * axis, and the quadratic term of it. */
    for (int k = 0; k < 3; ++k) z[22769 + k] = z[32361 + k] - z[10013 + k];
    z[22773] = row_dot(z, kBody, 1, 22769);
    z[22775] = qel_abs(z[22773]) * ((((-0.5 * z[459]) * z[10016]) * z[460]) * z[22773]);
    z[22778] = (-z[463]) * z[22775];
}

void spring_damper(qel_t* qel) {
    const zvec z(qel);
    /* The arm-side attachment P (shared), the damper's chassis side and
     * its relative position. */
    for (int j = 1; j <= 3; ++j) {
        z[23893 + j - 1] = chain_step(z, 22952, kS, 13072, j);
        z[23884 + j - 1] = chain_step(z, 23917, kBody, 10780, j);
        z[23858 + j - 1] = chassis_attachment(z, 23884, j);
        z[23846 + j - 1] = z[23893 + j - 1] - z[23858 + j - 1];
    }
    z[37681] = qel_sqrt_equation(qel, dot(z, 23846, 23846), LINE_ROOT(DAMPER));
    z[23845] = z[37681];
    z[23849] = qel_divide_equation(qel, z[23846], z[23845], kDamperDirectionText[0]);

    /* The damper's relative velocity. */
    const int w = kBodyRate;
    cross3_into(z, kLowerArmRate, 13072, 37110);
    z[33405] = velocity_from(z, 32638, kS, 37110, 1);
    cross3_into(z, w, 10780, 37113);
    z[33402] = velocity_from(z, 32707, kBody, 37113, 1);
    z[37107] = 0.45 * z[w + 1] - 0.55 * z[w + 2];
    z[37108] = 0.025 * z[w + 2] - 0.45 * z[w];
    z[37109] = 0.55 * z[w] - 0.025 * z[w + 1];
    z[33399] = velocity_from(z, 33402, kBody, 37107, 1);
    z[33396] = z[33405] - z[33399];
    for (int j = 2; j <= 3; ++j) {
        z[33405 + j - 1] = velocity_from(z, j == 2 ? 32642 : 32646, kS, 37110, j);
        z[33402 + j - 1] = velocity_from(z, 32707 + j - 1, kBody, 37113, j);
        z[33399 + j - 1] = velocity_from(z, 33402 + j - 1, kBody, 37107, j);
        z[33396 + j - 1] = z[33405 + j - 1] - z[33399 + j - 1];
    }

    /* The damper's length rate and force. */
    {
        double p[3];
        for (int k = 0; k < 3; ++k) p[k] = z[33396 + k] * z[23846 + k];
        z[26006] = qel_divide_equation(
            qel, (p[2] + p[2]) + ((p[0] + p[0]) + (p[1] + p[1])), z[37681] + z[37681],
            "(" LINE_PAIR(DAMPER, 1) " + (" LINE_PAIR(DAMPER, 2) ") + (" LINE_PAIR(DAMPER, 3)
            ")) / (2 * temp_00123661)");
    }
    z[26008] = (-z[2569]) * z[26006];
    z[36105] = (-z[26008]) * z[23849];
    z[23850] = qel_divide_equation(qel, z[23847], z[23845], kDamperDirectionText[1]);
    z[36106] = (-z[26008]) * z[23850];
    z[23851] = qel_divide_equation(qel, z[23848], z[23845], kDamperDirectionText[2]);
    z[36107] = (-z[26008]) * z[23851];
    z[23887] = force_on_chassis(z, 36105, 1);
    z[23889] = force_on_chassis(z, 36105, 3);
    z[23891] = 0.45 * z[23887] - 0.025 * z[23889];
    z[23921] = z[23891] - (z[23889] * z[10780] - z[10782] * z[23887]);

    /* The spring on the same arm-side point. */
    for (int j = 1; j <= 3; ++j) {
        z[23833 + j - 1] = chain_step(z, 23917, kBody, 10773, j);
        z[23807 + j - 1] = chassis_attachment(z, 23833, j);
        z[23795 + j - 1] = z[23893 + j - 1] - z[23807 + j - 1];
    }
    z[23794] = qel_sqrt_equation(qel, dot(z, 23795, 23795), LINE_ROOT(SPRING));
    z[23798] = qel_divide_equation(qel, z[23795], z[23794], kSpringDirectionText[0]);
    z[23932] = z[23794] - z[1273];
    z[26002] = z[23932] - z[10144];
    z[26003] = z[2552] - spring_law(z, z[26002]);
    z[36096] = (-z[26003]) * z[23798];
    z[23799] = qel_divide_equation(qel, z[23796], z[23794], kSpringDirectionText[1]);
    z[36097] = (-z[26003]) * z[23799];
    z[23800] = qel_divide_equation(qel, z[23797], z[23794], kSpringDirectionText[2]);
    z[36098] = (-z[26003]) * z[23800];
    z[23836] = force_on_chassis(z, 36096, 1);
    z[23838] = force_on_chassis(z, 36096, 3);
    z[23840] = 0.45 * z[23836] - 0.025 * z[23838];
    z[23915] = z[23840] - (z[23838] * z[10773] - z[10775] * z[23836]);

    /* The body's angular velocity in the upper arm's joint frame, rows 3
     * and 2. */
    z[36707] = row_dot(z, 23184, 3, w);
    z[36706] = row_dot(z, 23184, 2, w);

    /* Zero companions of body points and the lower-arm point velocity
     * terms with theirs. */
    static const int kZeros[] = {34763, 34762, 34761, 34766, 34765, 34764, 34760,
                                 34759, 34758, 35941, 35940, 35939, 34748, 34747,
                                 34746, 34742, 34741, 34740, 34745, 34682, 34681};
    for (int e : kZeros) z[e] = 0.0;
    for (const arm_point& a : kArmPoints) {
        cross_into(z, kLowerArmRate, a.r, a.term, 3);
        cross_into(z, kLowerArmRate, a.r, a.term, 2);
        z[a.zero1] = 0.0;
        cross_into(z, kLowerArmRate, a.r, a.term, 1);
        if (a.zero2 >= 0) {
            z[a.zero2] = 0.0;
            z[a.zero3] = 0.0;
        }
    }
}

}  // namespace init01
}  // namespace zolmar5
