/* Derivative piece 14, tail: the head of the rear stabilizer's left
 * linkage (vehicle.chassis.rearSuspension.stabilizer.leftLinkage): link1's
 * frame N[1], the revolute's rate and joint points, the magnitude of
 * revolute.fJ1, the parts of -revolute.fJ1 along and across link1's vector
 * and the magnitude of -link2.fJ2. Piece 15 continues the linkage. */
#include "derivatives_rear_joint_loads.h"
#include "derivatives_joint_load_forms.h"

using namespace zolmar5;
using namespace zolmar5::joint_forces;

#define RSL "vehicle.chassis.rearSuspension.stabilizer.leftLinkage."

void derivatives_14_rear_stabilizer_head(qel_t* qel) {
    const zvec z(qel);
    constexpr int kRevoluteForce = 28526;
    constexpr int kLink = 14186; /* link1's vector, link1.toFrameB.r */
    store_shifted(z, 28472, 28475, 12165, 28532);
    z[28487] = z[32578];
    store_shifted(z, 28520, 22238, 17729, 28529);
    store_shifted(z, 28523, 22238, 17736, 28529);
    z[28535] = qel_sqrt_equation(qel, sumsq(z, kRevoluteForce), JF_LENGTH(RSL "revolute.fJ1"));
    z[28536] = qel_sqrt_equation(qel, sumsq(z, kRevoluteForce), JF_NEG_LENGTH(RSL "revolute.fJ1"));
    project_onto_vector(qel, z, 34512, negated(z, kRevoluteForce), entries(z, kLink));
    z[28537] = qel_sqrt_equation(qel, sumsq(z, 34512), JF_LENGTH("temp_00023331"));
    project_onto_plane(qel, z, 34515, negated(z, kRevoluteForce), entries(z, kLink));
    z[28538] = qel_sqrt_equation(qel, sumsq(z, 34515), JF_LENGTH("temp_00023339"));
    z[28539] = qel_sqrt_equation(qel, sumsq(z, 28617), JF_NEG_LENGTH(RSL "link2.fJ2"));
}
