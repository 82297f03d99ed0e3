/* The rear suspension's two linkages are one model on different entries:
 * the right linkage's statements are the left linkage's, statement for
 * statement, with every entry replaced by its right twin. This table is
 * that replacement: a run of left entries and the offset that carries it to
 * the right. The offsets are not uniform, because the generated variable
 * vector interleaves the two linkages with other components.
 *
 * Left entries that the right linkage does not read have no twin: the
 * right linkage holds their values as numbers in its statements (the king
 * pin's r0J2 and sine and cosine coefficients, the lever vector, the
 * upright's frame-b offset, the steering lever's body vector, the damper's
 * reference length) or, for the king pin's extra torque, passes zero. */
#ifndef ZOLMAR5_DERIVATIVES_REAR_LINKAGE_ENTRY_MAP_H
#define ZOLMAR5_DERIVATIVES_REAR_LINKAGE_ENTRY_MAP_H

namespace zolmar5 {
namespace joint_forces {

/* Left entries first .. last lie at left + offset on the right. */
struct entry_run {
    int first, last, offset;
};

/* No right twin. */
constexpr int kNoTwin = -1;

constexpr entry_run kRearRightOfLeft[] = {
    /* the linkages' own variables, block by block */
    {26069, 26714, 1202},
    {26730, 26770, 1199},
    {26783, 26826, 1198},
    {26830, 26832, 1195},
    {26833, 26835, kNoTwin}, /* the king pin's extra torque: zero on the right */
    {26836, 27252, 1192},
    {28871, 28871, 5}, /* damper length offset */
    /* velocities of body points */
    {32496, 32536, 41},
    {33425, 33426, 274},
    {33428, 33428, 344},
    {33430, 33430, 461},
    {33479, 33480, 228},
    {33482, 33482, 291},
    {33483, 33483, 409},
    {33499, 33500, 216},
    {33502, 33502, 272},
    {33503, 33503, 390},
    {33518, 33539, 204},
    {33591, 33613, 216},
    /* results of compiled functions */
    {34325, 34330, 6},
    {34488, 34499, 12},
    /* angular velocity x offset products */
    {35266, 35271, 222},
    {35320, 35349, 192},
    {35392, 35424, 204},
    {35431, 35433, 216},
    {35464, 35478, 204},
    /* resolved intermediates and normalisation lengths */
    {36230, 36246, 71},
    {36286, 36297, 69},
    {36535, 36564, 30},
    {37780, 37789, 10},
    /* state derivative of the lower inner joints' rate */
    {21934, 21934, 2},
    /* the chassis frame, shared */
    {22238, 22246, 0},
    {22743, 22745, 0},
    /* independent parameters */
    {2654, 2656, 841},
    {2709, 2711, 841},
    {2764, 2766, 841},
    {2854, 2856, 844},
    {2909, 2911, 841},
    {3105, 3107, 835},
    {3160, 3162, 835},
    {3215, 3217, 835},
    {3284, 3286, 832},
    {3296, 3298, kNoTwin}, /* lever vector */
    {3319, 3321, 826},
    {3349, 3351, 826},
    {3390, 3396, 825},
    {3401, 3401, kNoTwin}, /* damper reference length */
    {3402, 3408, 824},
    /* dependent parameters */
    {7816, 7824, 538},
    {7844, 7852, 538},
    {7872, 7880, 538},
    {7927, 7935, 529},
    {7958, 7966, 529},
    {8029, 8029, 523},
    {8045, 8053, 523},
    {8073, 8081, 523},
    {8101, 8109, 523},
    {8154, 8162, 520},
    {8175, 8175, 517},
    {8211, 8219, 508},
    {8261, 8269, 506},
    {8291, 8291, 505},
    {8295, 8295, 504},
    {10099, 10104, kNoTwin}, /* kingPin.r0J2 and its negation */
    {10158, 10159, 6},
    {11376, 11381, 2559},
    {11416, 11418, 459},
    {11430, 11432, 459},
    {11451, 11459, 2499},
    {11559, 11561, 414},
    {11621, 11623, 396},
    {13543, 13545, 2381},
    {13550, 13552, 2381},
    {13575, 13577, 2401},
    {13639, 13641, 2240},
    {13656, 13658, -1754},
    {13659, 13661, kNoTwin}, /* upright.toFrame_b.r */
    {13669, 13671, 331},
    {13721, 13723, 331},
    {13763, 13771, 2255},
    {13791, 13796, 277},
    {13825, 13827, kNoTwin}, /* steeringLever.body.r */
    {13828, 13830, 261},
    {13861, 13866, 257},
    {15564, 15569, 1894},
    {15577, 15582, 1923},
    {15590, 15595, 1923},
    {15659, 15661, 1882},
    {15666, 15668, 1882},
    {15683, 15685, 1882},
    {15690, 15692, 1882},
    {15754, 15756, 1882},
    {15775, 15777, kNoTwin}, /* king pin sine coefficients */
    {17362, 17367, 1482},
    {17375, 17380, 1482},
    {17388, 17393, 1482},
    {17406, 17408, kNoTwin}, /* king pin cosine coefficients */
};

/* A left entry outside the table has no place in the rear linkage: using
 * it in a constant expression stops the build. */
inline int entry_outside_the_rear_linkage(int left) { return left; }

/* The right twin of a left entry, or kNoTwin. */
constexpr int right_twin(int left) {
    if (left == kNoTwin) return kNoTwin;
    for (const entry_run& r : kRearRightOfLeft) {
        if (left >= r.first && left <= r.last) return r.offset == kNoTwin ? kNoTwin : left + r.offset;
    }
    return entry_outside_the_rear_linkage(left);
}

}  // namespace joint_forces
}  // namespace zolmar5

#endif
