/* Rear linkages: the line geometry of the spring and of the damper (two
 * points on the line, the bounded length, the direction from the arm side
 * to the chassis side, the visual element's ends and their relative
 * position in the lower-arm frame) and the damper's length excess, which
 * piece 15 reads. No force enters. */
#include "derivatives_rear_joint_loads.h"
#include "derivatives_rear_linkage_instances.h"

using namespace zolmar5;
using namespace zolmar5::joint_forces;

namespace {

enum class element { spring, damper };

template <const rear_linkage& L, element E>
void line_geometry(qel_t* qel) {
    const zvec z(qel);
    constexpr const line_entries& e = E == element::damper ? L.damper : L.spring;
    const line_texts& t = E == element::damper ? L.damper_text : L.spring_text;

    for (int k = 0; k < 3; ++k) z[e.point1 + k] = z[e.direction + k] * z[e.distance_for_point] + z[e.chassis_point + k];
    /* The spring's excess comes from piece 0; the damper forms its own, the
     * right damper from its reference length as a number. */
    if constexpr (E == element::damper) {
        if constexpr (L.left) {
            z[e.excess] = z[e.length] - z[e.reference_length];
        } else {
            z[e.excess] = z[e.length] - 0.44401126111845407;
        }
    }
    for (int k = 0; k < 3; ++k) z[e.point2 + k] = z[e.direction + k] * z[e.excess] + z[e.chassis_point + k];

    z[e.vis_length] = bounded_length(qel, qel_sqrt_equation(qel, sumsq(z, e.relative), t.vis_length));
    for (int i = 1; i <= 3; ++i) {
        const int k = i - 1;
        z[e.unit + k] = qel_divide_equation(qel, -z[e.relative + k], z[e.vis_length], t.unit[k]);
        z[e.chassis_shift + k] = (-z[e.unit + k]) * z[e.distance_for_shift];
        z[e.chassis_end + k] =
            (z[at(e.chassis, 2, i)] * z[e.chassis_offset + 1] + z[at(e.chassis, 3, i)] * z[e.chassis_offset + 2]) +
            ((z[e.chassis_point + k] + z[e.chassis_shift + k]) + z[at(e.chassis, 1, i)] * z[e.chassis_offset]);
        z[e.arm_shift + k] = z[e.unit + k] * z[e.arm_distance];
        z[e.arm_end + k] =
            (z[at(e.arm, 2, i)] * z[e.arm_offset + 1] + z[at(e.arm, 3, i)] * z[e.arm_offset + 2]) +
            ((z[e.arm_point + k] + z[e.arm_shift + k]) + z[at(e.arm, 1, i)] * z[e.arm_offset]);
        z[e.difference + k] = z[e.chassis_end + k] - z[e.arm_end + k];
    }
    for (int r = 1; r <= 3; ++r) z[e.relative_in_arm + r - 1] = into(z, e.arm, r, entries(z, e.difference));
    z[e.vis_s] = bounded_length(qel, qel_sqrt_equation(qel, sumsq(z, e.relative_in_arm), t.vis_s));
    for (int k = 0; k < 3; ++k) {
        z[e.relative_unit + k] = qel_divide_equation(qel, z[e.relative_in_arm + k], z[e.vis_s], t.relative_unit[k]);
    }
}

}  // namespace

void derivatives_14_rear_left_spring_damper(qel_t* qel) {
    line_geometry<kRearLeft, element::spring>(qel);
    line_geometry<kRearLeft, element::damper>(qel);
}
void derivatives_14_rear_right_spring_damper(qel_t* qel) {
    line_geometry<kRearRight, element::spring>(qel);
    line_geometry<kRearRight, element::damper>(qel);
}
