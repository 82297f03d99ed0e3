/* Initialization piece 15: the steering shaft
 * (vehicle.chassis.frontSuspension.steering.steeringShaft). Its two joints'
 * bending angles, the orientation and angular velocity of its end b
 * relative to its end a, two axes of its intermediate frames, and two
 * entries of the steering group. */
#include "initialize_joint_loads.h"
#include "initialize_joint_load_forms.h"

namespace zolmar5 {
namespace init_loads {
namespace {

constexpr int kT2 = 25330;           /* intermediate frame rel. end a; row 1 the shaft direction */
constexpr int kT3 = 25339;           /* second intermediate frame */
constexpr int kSpinB = 25360;        /* end b's spin axis in end a's axes */
constexpr int kEndA = 25474;         /* world to end a */
constexpr int kEndARate = 25483;
constexpr int kEndB = 25450;         /* world to end b */
constexpr int kEndBRate = 25209;
constexpr int kRateSource = 32477;

constexpr int kAngleA = 25317, kAngleB = 25318;
constexpr int kEndARateWorld = 36523;
constexpr int kRelative = 25425, kRelativeRate = 25434;
constexpr int kFrame2SecondAxis = 25443, kFrame3ThirdAxis = 25446;
constexpr int kRateCopy = 25591, kZeroEntry = 25592;

#define SHAFT "vehicle.chassis.frontSuspension.steering.steeringShaft"
#define T3N4(k) SHAFT ".T_3[1," #k "] * " SHAFT ".n_4[" #k "]"

/* Row i of A with row j of B. */
inline double rows(const zvec& z, int a, int i, int b, int j) {
    return (z[at(a, i, 1)] * z[at(b, j, 1)] + z[at(a, i, 2)] * z[at(b, j, 2)]) + z[at(a, i, 3)] * z[at(b, j, 3)];
}

/* The angle of a cosine clamped into [-1, 1], from above first. */
inline double clamped_angle(qel_t* qel, double cosine, const char* text) {
    return qel_acos_equation(qel, qel_max(-1, qel_min(1, cosine)), text);
}

}  // namespace

void steering_shaft_angles(qel_t* qel) {
    const zvec z(qel);
    z[kAngleA] = clamped_angle(qel, z[at(kT2, 1, 1)], "acos(max(-1, min(1, " SHAFT ".T_2[1,1])))");
    z[kAngleB] = clamped_angle(qel, dot(vec3{{z[at(kT3, 1, 1)], z[at(kT3, 1, 2)], z[at(kT3, 1, 3)]}}, entries(z, kSpinB)),
                               "acos(max(-1, min(1, " T3N4(1) " + " T3N4(2) " + " T3N4(3) ")))");
    for (int i = 1; i <= 3; ++i) z[kEndARateWorld + i - 1] = out_of(z, kEndA, i, entries(z, kEndARate));
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) z[at(kRelative, i, j)] = rows(z, kEndB, i, kEndA, j);
    }
    /* End b's rate less end a's, resolved in end b: every product negated. */
    const vec3 w = entries(z, kEndARateWorld);
    for (int i = 1; i <= 3; ++i) {
        z[kRelativeRate + i - 1] = (z[kEndBRate + i - 1] + (-z[at(kEndB, i, 1)]) * w[1]) +
                                   ((-z[at(kEndB, i, 2)]) * w[2] + (-z[at(kEndB, i, 3)]) * w[3]);
    }
    for (int i = 1; i <= 3; ++i) z[kFrame2SecondAxis + i - 1] = rows(z, kT2, i, kT2, 2);
    for (int i = 1; i <= 3; ++i) z[kFrame3ThirdAxis + i - 1] = rows(z, kT2, i, kT3, 3);
    z[kRateCopy] = z[kRateSource];
    z[kZeroEntry] = 0.0;
}

}  // namespace init_loads
}  // namespace zolmar5
