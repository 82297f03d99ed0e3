/* Initialization piece 8, fifth stretch: the rear-right tyre's (wheel_4)
 * moments and lateral relaxation at the start time. The wheel side's
 * orientation at the hub, the tyre force resolved on the hub carrier's
 * axes, the overturning and rolling-resistance moments, the aligning
 * moment of the Magic Formula (pneumatic trail, residual moment, lever of
 * the longitudinal force), the rate of the lateral relaxation state (0 at
 * the start) and the tyre torque about the carrier's spin axis. Every
 * product and sum is grouped as the model states it. */
#include "Zolmar5_equ/derivatives_rear_wheels.h"
#include "initialize_rear_right_tyre.h"

namespace zolmar5 {
namespace init89 {

namespace {

using d35::smooth_sign;
using d35::smooth_sign_hundredth;
using d35::smooth_step;
using d35::smooth_step_down;

/* Rows of the hub carrier frame (a2 is the spin axis) and of the contact
 * frame. */
constexpr int kA1 = 31165, kA2 = 31180, kA3 = 31168;
constexpr int kC1 = 31694, kC2 = 31697, kC3 = 31700;
constexpr int kLever = 36456; /* the contact point from the wheel centre, world */

/* (a1 b1 + a2 b2) + a3 b3 */
double dot(const zvec& z, int a, int b) {
    return (z[a] * z[b] + z[a + 1] * z[b + 1]) + z[a + 2] * z[b + 2];
}
/* The same against the contact-frame tyre force (Fx, Fy, Fz). */
double dot_force(const zvec& z, int a) {
    return (z[a] * z[22509] + z[a + 1] * z[22508]) + z[a + 2] * z[31161];
}

/* sign(a) atan(sqrt((kappa kappa) (k k) + t t)): the equivalent slip angle,
 * each square a product of two separately checked calls, called in the
 * order tangents, quotients, root, arc tangent. */
double equivalent_slip(qel_t* qel, const zvec& z, double a, const char* tan_text,
                       const char* root_text, const char* atan_text) {
    const d35::lateral_texts& l = d35::kLateralTexts4;
    const double t1 = qel_tan_equation(qel, a, tan_text);
    const double t2 = qel_tan_equation(qel, a, tan_text);
    const double k1 = qel_divide_equation(qel, z[31087], qel_max(qel_abs(z[31086]), 0.001), l.kx_ky);
    const double k2 = qel_divide_equation(qel, z[31087], qel_max(qel_abs(z[31086]), 0.001), l.kx_ky);
    const double root =
        qel_sqrt_equation(qel, (z[31163] * z[31163]) * (k1 * k2) + t1 * t2, root_text);
    const double angle = qel_atan_equation(qel, root, atan_text);
    return qel_sign(a) * angle;
}

/* The wheel side's orientation (the carrier's turned by the hub angle
 * about the spin axis), the wheel side's angular velocity crossed with a
 * fixed vector, and the contact rotation and tyre force on the carrier's
 * axes 1 and 3. */
void hub_frames(const zvec& z) {
    const double c = z[31719], s = z[31718];
    z[31674] = c * z[31166] + s * z[31169];
    z[31677] = z[31181] * z[31720];
    z[35911] = 0.0;
    z[35893] = (-z[31742]) * z[12367] + z[31741] * z[12368];
    z[35895] = (-z[31741]) * z[12366] + z[31740] * z[12367];
    z[31680] = c * z[31169] + (-s) * z[31166];
    z[35912] = 0.0;
    z[35894] = (-z[31740]) * z[12368] + z[31742] * z[12366];
    z[31675] = c * z[31167] + s * z[31170];
    z[31678] = z[31182] * z[31720];
    z[31681] = c * z[31170] + (-s) * z[31167];
    z[31679] = c * z[31168] + (-s) * z[31165];
    z[36456] = z[31646];
    z[36457] = z[31647];
    z[36458] = z[31648];
    z[36461] = dot(z, kA3, kLever);
    z[31703] = dot(z, kA1, kC1);
    z[31704] = dot(z, kA1, kC2);
    z[31705] = dot(z, kA1, kC3);
    z[31770] = dot_force(z, 31703);
    z[36459] = dot(z, kA1, kLever);
    z[31709] = dot(z, kA3, kC1);
    z[31710] = dot(z, kA3, kC2);
    z[31711] = dot(z, kA3, kC3);
    z[31772] = dot_force(z, 31709);
}

/* Overturning and rolling-resistance moments; the rolling resistance's
 * fourth power of the speed ratio takes its sign from the speed. */
void overturning_and_rolling(qel_t* qel, const zvec& z) {
    const d35::lateral_texts& l = d35::kLateralTexts4;
    const double q = qel_divide_equation(qel, (-z[22508]) * z[9598], z[9482], l.twx_div);
    z[31072] =
        (((q + z[9597] * z[31079]) * z[9504]) + z[9596] * z[9505]) * ((-z[12385]) * z[31161]);
    z[36449] = qel_divide_equation(qel, z[31076], z[12385], l.vx_r0);
    const double linear = qel_divide_equation(qel, z[31076] * z[9599], z[9601], l.qsy3_div);
    const double d1 = qel_divide_equation(qel, z[31076], z[9601], l.vx_longvl);
    const double d2 = qel_divide_equation(qel, z[31076], z[9601], l.vx_longvl);
    const double d3 = qel_divide_equation(qel, z[31076], z[9601], l.vx_longvl);
    const double d4 = qel_divide_equation(qel, z[31076], z[9601], l.vx_longvl);
    z[31073] = ((smooth_sign_hundredth(z[36449]) + linear) +
                (((d1 * d2) * d3) * d4) * (smooth_sign(z[31076]) * z[9600])) *
               ((-z[12385]) * z[31161]);
}

/* Aligning moment: pneumatic trail, residual moment and the lever arm of
 * the longitudinal force. */
void aligning_moment(qel_t* qel, const zvec& z) {
    const d35::lateral_texts& l = d35::kLateralTexts4;
    const int dfz = 31090, gz = 31116;
    z[gz] = (-z[31079]) * z[9503];
    z[31111] = (qel_divide_equation(qel, z[12385], z[9482], l.r0_fnomin) *
                ((z[31161] * (z[dfz] * z[9556] + z[9555])) *
                 ((z[gz] * z[gz]) * z[9558] + (1.0 + z[gz] * z[9557])))) *
               z[9501];
    z[31112] = qel_divide_equation(
        qel,
        ((qel_abs(z[gz]) * z[9551] + (z[gz] * z[9550] + 1.0)) *
         ((z[9547] + z[dfz] * z[9548]) + (z[dfz] * z[dfz]) * z[9549])) *
            z[9497],
        z[9495] * z[31083], l.bt_div);
    z[31115] = (z[dfz] * z[9571] + z[9570]) * z[gz] + (z[9568] + z[dfz] * z[9569]);
    z[31113] = z[31115] - z[31082];
    z[31139] = equivalent_slip(qel, z, z[31113], l.tan_alphat, l.root_t, l.atan_t);
    z[31114] = qel_min((qel_atan_equation(qel, (z[9554] * z[31112]) * z[31113], l.et_atan) *
                            ((z[gz] * z[9567] + z[9566]) * 0.6366197723675814) +
                        1.0) *
                           ((z[9563] + z[dfz] * z[9564]) + (z[dfz] * z[dfz]) * z[9565]),
                       1.0);
    z[37749] = qel_cos_equation(qel, -z[31082], l.cos_alpha);
    {
        const double b = z[31112] * z[31139];
        const double inner = qel_atan_equation(qel, b, l.trail.inner);
        const double outer = qel_atan_equation(qel, b - (b - inner) * z[31114], l.trail.outer);
        z[31135] = (qel_cos_equation(qel, outer * z[9554], l.trail.trig) * z[31111]) * z[37749];
    }
    z[31136] = (-z[22508]) - z[31131];
    z[31118] = ((((z[dfz] * z[9562] + z[9561]) * z[gz] + z[9502] * (z[dfz] * z[9560] + z[9559])) *
                  z[31161]) *
                 z[12385] * z[9495]) *
               z[31083];
    z[31119] = (z[31102] * z[9553]) * z[12364] +
               qel_divide_equation(qel, z[9552] * z[9497], z[9495] * z[31083], l.br_div);
    z[36448] = z[31086] / 0.001;
    z[31121] = smooth_sign(z[36448]) *
                   qel_divide_equation(qel, z[31105], qel_max(qel_abs(z[31086]), 0.001), l.shf_div) +
               z[31106];
    z[31120] = z[31121] - z[31082];
    z[31140] = equivalent_slip(qel, z, z[31120], l.tan_alphar, l.root_r, l.atan_r);
    z[37750] = qel_cos_equation(qel, qel_atan_equation(qel, z[31119] * z[31140], l.cr_atan), l.cr_cos);
    z[31137] = (z[37750] * z[31118]) * z[37749];
    z[31138] = (((-z[31079]) * (z[9594] + z[dfz] * z[9595]) +
                 (z[9592] + qel_divide_equation(qel, -z[22508], z[9482], l.lever_div) * z[9593])) *
                z[12385]) *
               z[9510];
    z[31134] = z[22509] * z[31138] + (z[31137] + (-z[31135]) * z[31136]);
}

/* The lateral relaxation state's rate: the free rate below sliding;
 * sliding at low speed its growth is cut, and at low rolling speed the
 * state decays. */
void lateral_relaxation(qel_t* qel, const zvec& z) {
    const d35::lateral_texts& l = d35::kLateralTexts4;
    constexpr int v = 22006;
    z[31089] = z[31075] * z[31080];
    z[31148] = (-qel_divide_equation(qel, z[v] * qel_abs(z[31076]), z[31142], l.dv0_div)) - z[31077];
    {
        const double by_kx = qel_divide_equation(qel, qel_abs(z[31101] + z[31101]),
                                                 qel_max(qel_abs(z[31087]), 1.0), l.as_kx);
        const double by_ky = qel_divide_equation(qel, qel_abs(z[31101]),
                                                 qel_max(qel_abs(z[31086]), 1.0), l.as_ky);
        z[31145] = by_kx + by_ky;
    }
    z[36450] = (qel_abs(-z[31082]) - z[31145]) * 10.0;
    z[31149] = smooth_step(z[36450]);
    z[36453] = qel_divide_equation(qel, qel_abs(z[31076]), z[5223], l.vx_vlow);
    z[31151] = smooth_step_down(z[36453]);
    z[36455] = (10.0 * z[31148]) * z[v];
    z[31153] = smooth_step(z[36455]);
    z[36452] = qel_divide_equation(qel, qel_abs(z[31075] * z[31080]), z[5223], l.roll_div);
    z[31154] = smooth_step_down(z[36452]);
    z[21950] = ((-z[v]) * z[31154]) * z[31149] +
               z[31148] * (1.0 - (z[31151] * z[31149]) * z[31153]);
}

}  // namespace

void rear_right_tyre_moments(qel_t* qel) {
    const zvec z(qel);
    hub_frames(z);
    overturning_and_rolling(qel, z);
    aligning_moment(qel, z);
    lateral_relaxation(qel, z);
    z[31143] = (((z[9608] * z[12365]) * z[31089]) * z[21950]) * z[37750];
    z[31074] = (-z[31134]) - z[31143];
    z[31774] = (z[31074] * z[31708] + z[31707] * z[31073]) +
               ((z[36461] * z[31770] + (-z[36459]) * z[31772]) + z[31072] * z[31706]);
    z[32206] = (-z[21951]) * z[9930];
    z[35550] = 0.0;
    z[35549] = 0.0;
}

}  // namespace init89
}  // namespace zolmar5
