/* Initialization piece 8, last stretch: the torque of the rear-right spring
 * and damper forces about the lower arm's lever, the rear stabilizer's
 * right revolute (first row of its rotation), the velocity of the drop
 * link's attachment point relative to the revolute's origin and the time
 * derivative of the revolute's angle. */
#include "Zolmar5_funcs.h"
#include "initialize_rear_right_tyre.h"
#include "initialize_rear_stabilizer_right_forms.h"
#include "initialize_rear_right_texts.h"

namespace zolmar5 {
namespace init89 {

using namespace stab;

namespace {

/* World velocities of the drop link's attachment point on body A (over
 * two levers of A from A's reference point) and of the revolute's origin
 * (over a lever of the chassis), and their difference. */
void attachment_velocity(const zvec& z) {
    constexpr int wA = 27395;
    constexpr int vA[3] = {33700, 33708, 33716};
    constexpr int a1 = 35746, a2 = 35758, c1 = 35755;
    for (int k = 1; k <= 3; ++k) z[a1 + k - 1] = cross(z, wA, 15900, k);
    for (int j = 1; j <= 3; ++j) {
        z[34024 + j] = offset_back(z, vA[j - 1], kRA, j, a1);
        if (j == 1) {
            for (int k = 1; k <= 3; ++k) z[a2 + k - 1] = cross(z, wA, 17868, k);
        }
        z[34044 + j] = offset_back(z, 34024 + j, kRA, j, a2);
        if (j == 1) {
            for (int k = 1; k <= 3; ++k) z[c1 + k - 1] = cross(z, kWc, 17808, k);
        }
        z[34041 + j] = offset_back(z, 33960 + j, kRc, j, c1);
        z[35751 + j] = z[34044 + j] - z[34041 + j];
    }
}

/* r' = Rc Δv + (Rc Δr) × wc: the rate of the relative position r in
 * chassis axes. */
void relative_position_rate(const zvec& z) {
    constexpr int dr = 35749, dv = 35752, rc = 37480, rp = 34028;
    for (int k = 0; k < 3; ++k) z[dr + k] = z[36377 + k];
    z[rc + 2] = resolve(z, kRc, 3, dr);
    z[rc + 1] = resolve(z, kRc, 2, dr);
    const auto rc_row = [&](int i) {
        return (z[at(kRc, i, 1)] * z[dv] + z[dv + 1] * z[at(kRc, i, 2)]) + z[dv + 2] * z[at(kRc, i, 3)];
    };
    z[rp] = (z[rc + 1] * z[kWc + 2] + z[rc + 2] * (-z[kWc + 1])) + rc_row(1);
    z[rc] = resolve(z, kRc, 1, dr);
    z[rp + 1] = (z[rc + 2] * z[kWc] + z[rc] * (-z[kWc + 2])) + rc_row(2);
    z[rp + 2] = (z[rc] * z[kWc + 1] + z[rc + 1] * (-z[kWc])) + rc_row(3);
}

/* The angle equation k2 cos + k1 sin + k3 = 0 differentiated in time: its
 * coefficients' rates, the limited discriminant's rate, ksin's and kcos's,
 * and the angle's. */
void angle_rate(qel_t* qel, const zvec& z) {
    constexpr int rp = 34028, r = 28671, p = 17861, a = 19004;
    constexpr int k2 = 28689, k1 = 28690, k3 = 28691, root = 28693;
    const double e1 = z[kE], e2 = z[kE + 1], e3 = z[kE + 2];
    z[34032] = z[rp + 2] * e3 + (e1 * z[rp] + z[rp + 1] * e2);
    const auto twice = [](double x) { return x + x; };
    z[34035] = ((-2.0 * z[a]) * z[34032] + twice(z[rp + 2] * z[r + 2])) +
               (twice(z[rp] * z[r]) + twice(z[rp + 1] * z[r + 1]));
    z[34034] = (z[rp + 1] * e1 - z[rp] * e2) * twice(z[p + 2]) +
               (twice(z[p]) * (z[rp + 2] * e2 - z[rp + 1] * e3) +
                (z[rp] * e3 - z[rp + 2] * e1) * twice(z[p + 1]));
    z[34033] = ((z[rp + 2] * z[p + 2] + (z[p] * z[rp] + z[rp + 1] * z[p + 1])) - z[34032] * z[a]) *
               (-2.0);
    z[34036] = twice(z[34034]) * z[k1] + twice(z[34033]) * z[k2];
    z[34038] = (-z[34035] * z[k3]) + (z[34036] + (-z[k3] * z[34035]));
    z[34039] = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_exp76(
        qel, z[28694], 1e-12, z[34038], 0.0);
    z[34037] = qel_divide_equation(qel, z[34039], 2.0 * z[37739], kStabilizerRootRate);
    /* The branch that piece 6 chose: its boolean exactly 1 takes σ = −1. */
    double sigma = z[21920] == 1.0 ? -1.0 : 1.0;
    z[34041] = ((sigma * z[34033]) * z[root] + z[34037] * (sigma * z[k2])) +
               (z[34035] * (-z[k1]) + (-z[34034]) * z[k3]);
    sigma = z[21920] == 1.0 ? -1.0 : 1.0;
    z[34040] = ((-sigma * z[34034]) * z[root] + z[34037] * (-sigma * z[k1])) +
               (z[34035] * (-z[k2]) + (-z[34033]) * z[k3]);
    z[34031] = qel_divide_equation(qel, z[28696] * z[34041] - z[34040] * z[28697],
                                   z[28697] * z[28697] + z[28696] * z[28696], kStabilizerAngleRate);
}

}  // namespace

void rear_stabilizer_right_rates(qel_t* qel) {
    const zvec z(qel);
    /* Component 2 of the lever z[15893..15895] × the spring and damper
     * force in lower-arm axes. */
    z[28376] = -z[28374] * z[15893] + z[15895] * z[28372];

    z[kCos] = qel_cos_equation(qel, z[28687], kStabilizerCos);
    z[at(kR, 1, 1)] = rotation(z, 1, 1);
    z[kSin] = qel_sin_equation(qel, z[28687], kStabilizerSin);
    z[at(kR, 1, 2)] = rotation(z, 1, 2);
    z[at(kR, 1, 3)] = rotation(z, 1, 3);

    attachment_velocity(z);
    relative_position_rate(z);
    angle_rate(qel, z);
}

}  // namespace init89
}  // namespace zolmar5
