/* The revolute joints of derivative piece 0's linkages: entries and texts.
 *
 * Lower inner joints turn with an angle state; the rear stabilizer
 * revolutes, the upper inner joints and the king pins' second motions
 * follow from a length constraint (kinematics_forms.h). */
#ifndef ZOLMAR5_LINKAGE_INSTANCES_H
#define ZOLMAR5_LINKAGE_INSTANCES_H

#include "kinematics_forms.h"

namespace zolmar5 {

/* The body's orientation T (rows e0_x, e0_y, e0_z), the body frame's
 * origin and the rear and front mount points. */
constexpr int kBodyT = 22238;
constexpr int kBodyOrigin = 22165;
constexpr int kRearMount = 31842, kFrontMount = 31839;

#define ZOLMAR5_CLOSING_TEXTS(path)                                                \
    "sqrt(" path ".k1b)", "atan2(" path ".ksin_angle, " path ".kcos_angle)",       \
        "cos(" path ".angle)", "sin(" path ".angle)"

#define ZOLMAR5_STATE_TEXTS(path) "cos(" path ".motion.angle)", "sin(" path ".motion.angle)"

/* ---- joints driven by their angle state ---- */

constexpr state_revolute kRearRightLower = {
    ZOLMAR5_STATE_TEXTS("vehicle.chassis.rearSuspension.rightLinkage.lowerInnerJoints"),
    21991, 3438, 15903, 27272, 37724, 37725, 27279, kBodyT, 28436,
};
constexpr state_revolute kRearLeftLower = {
    ZOLMAR5_STATE_TEXTS("vehicle.chassis.rearSuspension.leftLinkage.lowerInnerJoints"),
    21989, 2597, 13529, 26070, 37713, 37714, 26077, kBodyT, 27244,
};
constexpr state_revolute kFrontRightLower = {
    ZOLMAR5_STATE_TEXTS("vehicle.chassis.frontSuspension.rightLinkage.lowerInnerJoints"),
    21985, 1322, 15131, 23985, 37682, 37683, 23992, kBodyT, 25149,
};

/* ---- joints that close a loop ----
 * fields: texts; u, q, h, L, flag; d, p; beta, g, gamma, alpha, N, D, k1b,
 * root (temporary, joint), ksin, kcos, angle, c, s; relative rotation */

constexpr closing_revolute kRearRightStabilizer = {
    ZOLMAR5_CLOSING_TEXTS("vehicle.chassis.rearSuspension.stabilizer.rightLinkage.revolute.motion"),
    17797, 17861, 19004, 17882, 21920,
    36377, 28671,
    28690, 28688, 28691, 28689, 28692, 28694, 28695, 37739, 28693, 28697, 28696, 28687,
    37737, 37738,
    28675,
};
constexpr closing_revolute kRearLeftStabilizer = {
    ZOLMAR5_CLOSING_TEXTS("vehicle.chassis.rearSuspension.stabilizer.leftLinkage.revolute.motion"),
    17712, 17775, 18962, 17796, 21919,
    36367, 28484,
    28503, 28501, 28504, 28502, 28505, 28507, 28508, 37736, 28506, 28510, 28509, 28500,
    37734, 37735,
    28488,
};
constexpr closing_revolute kRearRightUpper = {
    ZOLMAR5_CLOSING_TEXTS(
        "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.upperInnerJoints.motion"),
    17523, 17646, 18884, 10161, 21917,
    36309, 27664,
    27684, 27682, 27685, 27683, 27686, 27688, 27689, 37728, 27687, 27691, 27690, 27681,
    37726, 37727,
    27669,
};
/* Its axis, b-side vector and u.q are numbers of the model (folded into
 * the rear-right forms); the cosine goes straight into R2[1,1]. */
constexpr closing_revolute kRearRightSecondMotion = {
    ZOLMAR5_CLOSING_TEXTS(
        "vehicle.chassis.rearSuspension.rightLinkage.steerAndUpperJoints.kingPin.motion2"),
    -1, -1, -1, 10163, 21918,
    36334, 27965,
    27984, 27982, 27985, 27983, 27986, 27988, 27989, 37731, 27987, 27991, 27990, 27981,
    27970, 37730,
    27970,
};
constexpr closing_revolute kRearLeftUpper = {
    ZOLMAR5_CLOSING_TEXTS(
        "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.upperInnerJoints.motion"),
    15641, 15764, 17402, 10155, 21915,
    36238, 26462,
    26482, 26480, 26483, 26481, 26484, 26486, 26487, 37717, 26485, 26489, 26488, 26479,
    37715, 37716,
    26467,
};
constexpr closing_revolute kRearLeftSecondMotion = {
    ZOLMAR5_CLOSING_TEXTS(
        "vehicle.chassis.rearSuspension.leftLinkage.steerAndUpperJoints.kingPin.motion2"),
    11659, 10105, 13803, 10157, 21916,
    36263, 26766,
    26786, 26784, 26787, 26785, 26788, 26790, 26791, 37721, 26789, 26793, 26792, 26783,
    37719, 37720,
    26771,
};
constexpr closing_revolute kFrontRightUpper = {
    ZOLMAR5_CLOSING_TEXTS(
        "vehicle.chassis.frontSuspension.rightLinkage.steerAndUpperJoints.upperInnerJoints.motion"),
    16853, 16976, 18457, 10147, 21911,
    36125, 24377,
    24397, 24395, 24398, 24396, 24399, 24401, 24402, 37686, 24400, 24404, 24403, 24394,
    37684, 37685,
    24382,
};

#undef ZOLMAR5_CLOSING_TEXTS
#undef ZOLMAR5_STATE_TEXTS

/* The upper inner joint of a linkage up to the upper arm's orientation:
 * p, the angle, R_u and M_u = R_u T with its first column. */
inline void upper_inner_joint(qel_t* qel, const zvec& z, const closing_revolute& j,
                              int upper_arm) {
    closing_p(z, j, kBodyT, 3);
    closing_p(z, j, kBodyT, 2);
    closing_p(z, j, kBodyT, 1);
    closing_angle(qel, z, j);
    closing_cos(qel, z, j, j.c);
    z[at(j.rot, 1, 1)] = rotation_diagonal(z[j.u], z[j.c]);
    closing_sin(qel, z, j);
    rotation_rest_with_first_column(z, j.rot, j.u, j.c, j.s, kBodyT, upper_arm);
}

/* The king-pin rod's unit vector component: rRod_a[i] / (rod length + s). */
inline void rod_direction(qel_t* qel, const zvec& z, int e, int rod, int i, double length,
                          const char* text) {
    z[e + i - 1] = qel_divide_equation(qel, z[rod + i - 1], length, text);
}

}  // namespace zolmar5

#endif
