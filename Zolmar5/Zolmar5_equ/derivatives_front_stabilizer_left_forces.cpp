/* The front stabilizer's left linkage after the torn block: the frames of
 * link 1 (on the revolute's rotating side) and the revolute's joint points,
 * the revolute and link 2 forces split along and across link 1's arm, the
 * split of link 2's joint forces along its rod, the unit vectors of the arm
 * and the rod, half the rod vector and link 2's force sum in the lower
 * arm's stabilizer frame. */
#include "derivatives_front_joint_force_forms.h"
#include "derivatives_front_joint_forces.h"

namespace zolmar5 {
namespace front_forces {
namespace {

#define ZF_STABILIZER "vehicle.chassis.frontSuspension.stabilizer.leftLinkage"
#define ZF_STABILIZER_FRAME "vehicle.chassis.frontSuspension.leftLinkage.stabilizerFrame"

enum : int {
    kTc = 22238,
    kRevoluteCentre = 25667,
    kT1 = 25613,  /* link 1's frame a, the revolute's rotating side */
    kR1a = 25670, /* its origin */
    kW1 = 25689,
    kArm = 25722, /* link1.n1_axial_vector */
    kRod = 25737, /* link2.motion.rRod_0 */
    kTs = 23957,  /* the lower arm's stabilizerFrame */
    kFJ1 = 25664, /* revolute.fJ1 */
    kFJ2 = 25755, /* link2.fJ2, in link 1's frame */
    kFs = 23966,  /* stabilizerFrame.f */
    kA1 = 13492,  /* link 1's arm vector */
};

const unit_texts kArmUnit = ZF_UNIT(ZF_STABILIZER ".link1.n1_axial_vector");
const unit_texts kArmNegUnit = ZF_NEG_UNIT(ZF_STABILIZER ".link1.n1_axial_vector");
const unit_texts kRodUnit = ZF_UNIT(ZF_STABILIZER ".link2.motion.rRod_0");
const unit_texts kRodNegUnit = ZF_NEG_UNIT(ZF_STABILIZER ".link2.motion.rRod_0");

inline double length(piece_frame& f, int v, const char* text) {
    return qel_sqrt_equation(f.qel, sumsq(load3(f.z, v)), text);
}

}  // namespace

void front_stabilizer_left_linkage(piece_frame& f) {
    const zvec& z = f.z;
    store_shifted(z, 25610, kT1, load3(z, 11294), kR1a);
    z[25625] = z[32485];
    store_shifted(z, 25658, kTc, load3(z, 17088), kRevoluteCentre);
    store_shifted(z, 25661, kTc, load3(z, 17095), kRevoluteCentre);

    /* The revolute's force and link 2's joint-2 force against link 1's arm. */
    z[25673] = length(f, kFJ1, ZF_LENGTH(ZF_STABILIZER ".revolute.fJ1"));
    z[25674] = length(f, kFJ1, ZF_NEG_LENGTH(ZF_STABILIZER ".revolute.fJ1"));
    z.store(34464, project_onto_vector(f, neg(load3(z, kFJ1)), load3(z, kA1)), 3);
    z[25675] = length(f, 34464, ZF_LENGTH("temp_00020006"));
    z.store(34467, project_onto_plane(f, neg(load3(z, kFJ1)), load3(z, kA1)), 3);
    z[25676] = length(f, 34467, ZF_LENGTH("temp_00020014"));
    z[25677] = length(f, kFJ2, ZF_NEG_LENGTH(ZF_STABILIZER ".link2.fJ2"));
    z.store(34470, project_onto_vector(f, neg(load3(z, kFJ2)), load3(z, kA1)), 3);
    z[25678] = length(f, 34470, ZF_LENGTH("temp_00020029"));
    z.store(34473, project_onto_plane(f, neg(load3(z, kFJ2)), load3(z, kA1)), 3);
    z[25679] = length(f, 34473, ZF_LENGTH("temp_00020037"));

    /* Link 1's centre of mass; its frame a's velocity on every second entry. */
    store_shifted(z, 25680, kT1, load3(z, 18554), kR1a);
    const int frame_a_velocity[3] = {33335, 33337, 33339};
    for (int k = 1; k <= 3; ++k) {
        z[frame_a_velocity[k - 1]] = shifted(z, kT1, k, load3(z, 35209), z[33297 + k]);
        z[32485 + k] = shifted(z, kT1, k, load3(z, 35212), z[frame_a_velocity[k - 1]]);
        z[25682 + k] = z[32485 + k];
    }
    store_product(z, 25695, 7688, kT1);
    for (int r = 1; r <= 3; ++r) z[25703 + r] = offset_rotated(z, 7688, r, load3(z, kW1), z[2388 + r]);
    store_shifted(z, 25707, kT1, load3(z, 18557), kR1a);

    unit_vector(f, 37772, 25725, kArm, false, kArmUnit);
    unit_vector(f, 37773, 25728, kArm, true, kArmNegUnit);

    /* Half the rod vector in the stabilizer frame, from its stored unit
     * vector (e_3, -e_2, e_1) and length L + s. */
    z[25746] = (z[10152] + z[17144]) * z[25745] / 2.0;
    z[25747] = (z[10152] + z[17144]) * (-z[25744]) / 2.0;
    z[25748] = (z[10152] + z[17144]) * z[25743] / 2.0;

    /* Link 2's joint 1 takes -f_s: its part along the rod, resolved into the
     * stabilizer frame. */
    z[25761] = length(f, kFs, ZF_NEG_LENGTH(ZF_STABILIZER_FRAME ".f"));
    {
        const vec3 r = load3(z, kRod);
        const vec3 n = {{into(z, kTs, 1, r), into(z, kTs, 2, r), into(z, kTs, 3, r)}};
        z.store(25767, project_onto_vector(f, neg(load3(z, kFs)), n), 3);
    }
    {
        const double s = -qel_sign(dot12_3(load3(z, kRod), load3(z, 25767)));
        z[25762] = length(f, 25767, ZF_LENGTH(ZF_STABILIZER ".link2.fJ1_axial_vector")) * s;
    }
    for (int i = 0; i < 3; ++i) z[25770 + i] = (-z[kFs + i]) - z[25767 + i];
    z[25763] = length(f, 25770, ZF_LENGTH(ZF_STABILIZER ".link2.fJ1_perpendicular_vector"));

    /* Joint 2 along -r_rod, resolved into link 1's frame. */
    z[25764] = length(f, kFJ2, ZF_LENGTH(ZF_STABILIZER ".link2.fJ2"));
    {
        const vec3 r = neg(load3(z, kRod));
        const vec3 n = {{into(z, kT1, 1, r), into(z, kT1, 2, r), into(z, kT1, 3, r)}};
        z.store(25773, project_onto_vector(f, load3(z, kFJ2), n), 3);
    }
    {
        const double s = -qel_sign(dot12_3(neg(load3(z, kRod)), load3(z, 25773)));
        z[25765] = length(f, 25773, ZF_LENGTH(ZF_STABILIZER ".link2.fJ2_axial_vector")) * s;
    }
    for (int i = 0; i < 3; ++i) z[25776 + i] = z[kFJ2 + i] - z[25773 + i];
    z[25766] = length(f, 25776, ZF_LENGTH(ZF_STABILIZER ".link2.fJ2_perpendicular_vector"));

    unit_vector(f, 37774, 25779, kRod, false, kRodUnit);
    unit_vector(f, 37775, 25782, kRod, true, kRodNegUnit);

    /* Link 2's force sum in the stabilizer frame. */
    for (int i = 1; i <= 3; ++i) z[36528 + i] = out_of(z, kT1, i, load3(z, kFJ2));
    {
        const vec3 x = load3(z, 36529);
        for (int i = 1; i <= 3; ++i) {
            z[25784 + i] = (z[at(kTs, i, 1)] * x[1] - z[kFs + i - 1]) +
                           (z[at(kTs, i, 2)] * x[2] + z[at(kTs, i, 3)] * x[3]);
        }
    }
}

}  // namespace front_forces
}  // namespace zolmar5
