/* Initialization piece 13, rear end: the rear stabilizer's two linkages
 * (the revolute's joint points, fixed in the chassis, and link 1's body,
 * turned with the revolute), and the rear closing quantities: the rear
 * dampers' power and travel and the first rates of the rear-left hub. */
#include "initialize_rear_suspension_after_solve.h"
#include "initialize_latch_and_rear_frame_forms.h"

namespace zolmar5 {
namespace init1314 {
namespace {

/* One linkage of the rear stabilizer: the revolute's rate and its second
 * entry, its joint centre J with the joint points' offsets (chassis
 * frame), link 1's orientation T, rate w, start point A and the velocity
 * of J, the rate crossed with a and b, the body offset b, link vector l,
 * frame N[1] offset n, the body's fixed rotation M and its rate c
 * (inputs); joint points, body point, velocities, body frame, end point
 * and frame N[1] (outputs). */
struct stabilizer_linkage {
    int rate, rate_copy, J, T, w, A, J_velocity, w_x_a, w_x_b;
    int p1, p2, b, l, n, M, c;
    int joint1, joint2, body_point;
    int start_velocity[3];
    int body_velocity, body_velocity_copy, body_frame, body_rate, end, frame_n;
};
constexpr stabilizer_linkage kStabilizer[2] = {
    /* vehicle.chassis.rearSuspension.stabilizer.leftLinkage */
    {32578, 28487, 28529, 28475, 28551, 28532, 33978, 35734, 35737, 17729, 17736, 18952, 18955, 12165, 8840,
     4314, 28520, 28523, 28542, {34015, 34017, 34019}, 32579, 28545, 28557, 28566, 28569, 28472},
    /* vehicle.chassis.rearSuspension.stabilizer.rightLinkage */
    {32582, 28674, 28716, 28662, 28738, 28719, 34042, 35773, 35776, 17815, 17822, 18994, 18997, 12181, 8892,
     4404, 28707, 28710, 28729, {34070, 34072, 34074}, 32583, 28732, 28744, 28753, 28756, 28659},
};

void stabilizer_linkage_bodies(const zvec& z, const stabilizer_linkage& s) {
    z[s.rate_copy] = z[s.rate];
    store_placed(z, s.joint1, kChassis, s.p1, s.J);
    store_placed(z, s.joint2, kChassis, s.p2, s.J);
    store_placed(z, s.body_point, s.T, s.b, s.A);
    for (int i = 1; i <= 3; ++i) {
        z[s.start_velocity[i - 1]] = placed(z, s.T, i, entries(z, s.w_x_a), z[s.J_velocity + i - 1]);
        z[s.body_velocity + i - 1] = placed(z, s.T, i, entries(z, s.w_x_b), z[s.start_velocity[i - 1]]);
        z[s.body_velocity_copy + i - 1] = z[s.body_velocity + i - 1];
    }
    store_turned(z, s.body_frame, s.M, s.T);
    store_turned_rate(z, s.body_rate, s.M, s.w, s.c);
    store_placed(z, s.end, s.T, s.l, s.A);
    store_placed(z, s.frame_n, s.T, s.n, s.A);
}

}  // namespace
}  // namespace init1314
}  // namespace zolmar5

using namespace zolmar5;
using namespace zolmar5::init1314;

void initialize_13_rear_stabilizer(qel_t* qel) {
    const zvec z(qel);
    for (const stabilizer_linkage& s : kStabilizer) stabilizer_linkage_bodies(z, s);
}

void initialize_13_rear_closing(qel_t* qel) {
    const zvec z(qel);
    /* Rear dampers: the power the damper dissipates (its negated force
     * times its length's rate) and its travel (length less the fixed
     * length, less the offset). */
    z[28872] = (-z[28870]) * z[28868];
    z[28869] = z[28871] - z[10159];
    z[28877] = (-z[28875]) * z[28873];
    z[28874] = z[28876] - z[10165];
    /* Rear-left hub: its rate (third component first) and the chassis
     * rate, with the first world component of the latter. */
    z[28903] = z[32334];
    z[28904] = z[32332];
    z[28905] = z[32333];
    z.copy(28906, kChassisRate, 3);
    z[36387] = to_world(z, kChassis, 1, entries(z, 28906));
}
