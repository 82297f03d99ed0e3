/* Initialization piece 9, first stretch: the rear stabilizer's right
 * linkage closed at velocity level (the revolute's speed, the arm's
 * angular velocity and orientation, the drop link's rod and direction),
 * the torque of the rear-right spring and damper forces about the lower
 * arm's lever, the chassis-frame rates of two upper inner joint pairs and
 * the front-right damper's and spring's terms about the chassis y axis. */
#include <initializer_list>

#include "initialize_rear_right_tyre.h"
#include "initialize_rear_stabilizer_right_forms.h"
#include "initialize_rear_right_texts.h"

namespace zolmar5 {
namespace init89 {

using namespace stab;

namespace {

constexpr int kWB = 28738; /* arm's angular velocity, arm axes */

/* Element (i, j) of RB = R Rc, the arm's orientation. */
double arm_orientation(const zvec& z, int i, int j) {
    return z[at(kRc, 3, j)] * z[at(kR, i, 3)] +
           (z[at(kR, i, 1)] * z[at(kRc, 1, j)] + z[at(kRc, 2, j)] * z[at(kR, i, 2)]);
}

/* The revolute's speed and the rest of its rotation. */
void revolute_speed(const zvec& z) {
    z[32582] = z[34031];
    z[28685] = z[32582] * z[kE + 1];
    for (int j = 1; j <= 3; ++j) z[at(kR, 3, j)] = rotation(z, 3, j);
    z[37479] = resolve(z, kR, 3, kWc);
    z[28686] = z[32582] * z[kE + 2];
    for (int j = 1; j <= 3; ++j) z[at(kR, 2, j)] = rotation(z, 2, j);
    z[37478] = resolve(z, kR, 2, kWc);
    for (int i : {35763, 35762, 35761, 35772, 35771, 35770, 35769, 35768, 35767}) z[i] = 0.0;
}

/* The arm's angular velocity R wc + speed e, its orientation, and the
 * rates of two vectors fixed on it. */
void arm_motion(const zvec& z) {
    z[37477] = resolve(z, kR, 1, kWc);
    z[28684] = z[32582] * z[kE];
    for (int i : {2, 1, 3}) {
        z[kWB + i - 1] = (z[kWc + 2] * z[at(kR, i, 3)] + z[28683 + i]) +
                         (z[at(kR, i, 1)] * z[kWc] + z[kWc + 1] * z[at(kR, i, 2)]);
    }
    z[at(kRB, 3, 1)] = arm_orientation(z, 3, 1);
    z[at(kRB, 1, 1)] = arm_orientation(z, 1, 1);
    z[35781] = 0.0;
    z[35780] = 0.0;
    z[35775] = cross(z, kWB, 17832, 3);
    z[35774] = cross(z, kWB, 17832, 2);
    z[at(kRB, 2, 1)] = arm_orientation(z, 2, 1);
    z[35779] = 0.0;
    z[35773] = cross(z, kWB, 17832, 1);
    z[35784] = 0.0;
    z[35783] = 0.0;
    z[35778] = cross(z, kWB, 18994, 3);
    z[35777] = cross(z, kWB, 18994, 2);
    z[35782] = 0.0;
    z[35776] = cross(z, kWB, 18994, 1);
    constexpr int kRest[6][2] = {{3, 2}, {1, 2}, {2, 2}, {3, 3}, {1, 3}, {2, 3}};
    for (const auto& e : kRest) z[at(kRB, e[0], e[1])] = arm_orientation(z, e[0], e[1]);
}

/* The drop link's rod from its attachment on the lower arm to its end on
 * the stabilizer arm, its unit direction and the triple product that
 * keeps the linkage's determinant away from zero. */
void drop_link(qel_t* qel, const zvec& z) {
    for (int j = 1; j <= 3; ++j) {
        z[28718 + j] = offset_back(z, 28715 + j, kRB, j, 17832);
        z[28770 + j] = resolve_back(z, kRB, j, 17858);
        z[28764 + j] = z[28770 + j] + z[28718 + j];
        z[28806 + j] = (z[28764 + j] - z[17876] * z[at(kRB, 1, j)]) -
                       (z[17878] * z[at(kRB, 3, j)] + z[at(kRB, 2, j)] * z[17877]);
        z[28785 + j] = z[28806 + j] - z[28800 + j];
    }
    constexpr int d = 28786;
    z[28789] = resolve(z, kRA, 1, d);
    z[28794] = qel_divide_equation(qel, z[28789], z[10167] + z[17871], kDropLinkUnit1);
    z[28790] = resolve(z, kRA, 2, d);
    z[28793] = -qel_divide_equation(qel, z[28790], z[10167] + z[17871], kDropLinkUnit2);
    z[28791] = resolve(z, kRA, 3, d);
    z[28792] = qel_divide_equation(qel, z[28791], z[10167] + z[17871], kDropLinkUnit3);
    const double u[3] = {z[28794], -z[28793], z[28792]};
    for (int j = 1; j <= 3; ++j) {
        z[36380 + j] = u[2] * z[at(kRA, 3, j)] + (z[at(kRA, 1, j)] * u[0] + u[1] * z[at(kRA, 2, j)]);
    }

    constexpr int n = 36381, f = 18969, g = 18981;
    const double m1 = resolve(z, kRB, 1, n), m2 = resolve(z, kRB, 2, n), m3 = resolve(z, kRB, 3, n);
    const double fg1 = z[g + 2] * z[f + 1] - z[g + 1] * z[f + 2];
    const double fg2 = z[g] * z[f + 2] - z[g + 2] * z[f];
    const double fg3 = z[g + 1] * z[f] - z[g] * z[f + 1];
    z[28783] = m3 * fg3 + (fg1 * m1 + m2 * fg2);
    /* Keeps its sign and at least 1e-10 in magnitude; 0 and NaN go
     * negative. */
    z[28784] = z[28783] > 0.0 ? qel_max(z[28783], 1e-10) : qel_min(z[28783], -1e-10);
}

/* Components 3 and 1 of the lever z[15893..15895] × the rear-right spring
 * and damper force in lower-arm axes. */
void lower_arm_torque(const zvec& z) {
    z[28370] = (-z[at(kRA, 2, 1)] * z[36361] - z[36362] * z[at(kRA, 2, 2)]) - z[36363] * z[at(kRA, 2, 3)];
    z[28316] = (-z[at(kRA, 2, 1)] * z[36352] - z[36353] * z[at(kRA, 2, 2)]) - z[36354] * z[at(kRA, 2, 3)];
    z[28373] = z[28316] + z[28370];
    z[28377] = -z[28372] * z[15894] + z[15893] * z[28373];
    z[28375] = -z[28373] * z[15895] + z[15894] * z[28374];
}

/* Front-right damper (f, then lever q) and spring: force component 1 on
 * the chassis side and the torque terms about the chassis y axis. */
struct front_right_line_force {
    int f, F1, F3, M0, M, q;
};
void front_right_y_torque(const zvec& z, const front_right_line_force& l) {
    z[l.F1] = (-z[at(kRc, 1, 1)] * z[l.f] - z[l.f + 1] * z[at(kRc, 1, 2)]) - z[l.f + 2] * z[at(kRc, 1, 3)];
    z[l.M0] = -z[l.F3] * 0.025 + z[l.F1] * 0.45;
    z[l.M] = z[l.M0] - (z[l.F3] * z[l.q] + z[l.q + 2] * (-z[l.F1]));
}

}  // namespace

void rear_stabilizer_right_closing(qel_t* qel) {
    const zvec z(qel);
    revolute_speed(z);
    joint_pair_rate(z, {35749, 35752, 37495, 37486, 37489, 35764});
    arm_motion(z);
    drop_link(qel, z);
    lower_arm_torque(z);
    /* Rear-right upper inner joints. */
    joint_pair_rate(z, {35560, 35563, 37344, 37335, 37338, 35581});
    for (int i : {34744, 34743, 34751, 34750, 34749, 34754, 34753, 34752}) z[i] = 0.0;
    /* Front-left upper inner joints. */
    joint_pair_rate(z, {34725, 34728, 36735, 36726, 36729, 34755});
    front_right_y_torque(z, {36174, 25079, 25081, 25083, 25113, 11130});
    front_right_y_torque(z, {36165, 25028, 25030, 25032, 25107, 11123});
}

}  // namespace init89
}  // namespace zolmar5
