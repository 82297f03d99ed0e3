/* Derivative piece 13, head: the closing loads of the front stabilizer's
 * right linkage (revolute, link1 the stabilizer arm, link2 the drop link),
 * opened by the left linkage's closing torque; then the front dampers'
 * length offsets and powers and the front hubs relative to the front
 * mount in chassis axes. */
#include "derivatives_rear_joint_loads.h"
#include "derivatives_joint_load_forms.h"

using namespace zolmar5;
using namespace zolmar5::joint_forces;

#define FSR "vehicle.chassis.frontSuspension.stabilizer.rightLinkage."

namespace {

/* Entries of the right linkage. */
constexpr int kChassis = 22238;
constexpr int kBar = 25800;         /* bar frame A: revolute's rotation times the chassis */
constexpr int kBarRate = 25876;     /* its angular velocity */
constexpr int kFrameB = 25857;      /* revolute's frame b */
constexpr int kJointCentre = 25854; /* revolute's joint centre */
constexpr int kArmEnd = 25903;      /* link1's frame b, link2's frame b */
constexpr int kArm = 25909;         /* link1.n1_axial_vector */
constexpr int kRevoluteForce = 25851;
constexpr int kLinkForce = 25942;   /* link2.fJ2 */
constexpr int kLinkTorque = 25906;  /* link2.fromJoint2.r x link2.fJ2 */
constexpr int kStabilizer = 25149;  /* frontSuspension.rightLinkage.stabilizerFrame */
constexpr int kStabilizerRate = 24108;
constexpr int kStabilizerPoint = 25146;
constexpr int kStabilizerForce = 25158;
constexpr int kStabilizerTorque = 25161;
constexpr int kRod = 25924; /* link2.motion.rRod_0 */
constexpr int kArmDesign = 13510;

const unit_texts kArmUnit = JF_UNIT(FSR "link1.n1_axial_vector");
const unit_texts kArmMinusUnit = JF_NEG_UNIT(FSR "link1.n1_axial_vector");
const unit_texts kRodUnit = JF_UNIT(FSR "link2.motion.rRod_0");
const unit_texts kRodMinusUnit = JF_NEG_UNIT(FSR "link2.motion.rRod_0");

void closing_loads(qel_t* qel, const zvec& z) {
    /* The left linkage's rod: its joint-2 force carried to its stabilizer
     * frame, less that frame's cut torque. */
    transform_torques(qel, z, 34319, {25613, 25689}, {23957, 22910}, 25716, 23954, 25755, negated(z, 25719));
    for (int k = 0; k < 3; ++k) z[25788 + k] = z[34319 + k] - z[23969 + k];

    /* Points and motion of the right arm. */
    store_shifted(z, 25797, kBar, 11310, kFrameB);
    z[25812] = z[32489];
    store_shifted(z, 25845, kChassis, 17174, kJointCentre);
    store_shifted(z, 25848, kChassis, 17181, kJointCentre);

    /* The arm's joint forces -revolute.fJ1 and -link2.fJ2 along and across
     * the arm vector (bar frame). */
    z[25860] = qel_sqrt_equation(qel, sumsq(z, kRevoluteForce), JF_LENGTH(FSR "revolute.fJ1"));
    z[25861] = qel_sqrt_equation(qel, sumsq(z, kRevoluteForce), JF_NEG_LENGTH(FSR "revolute.fJ1"));
    project_onto_vector(qel, z, 34476, negated(z, kRevoluteForce), entries(z, kArmDesign));
    z[25862] = qel_sqrt_equation(qel, sumsq(z, 34476), JF_LENGTH("temp_00020385"));
    project_onto_plane(qel, z, 34479, negated(z, kRevoluteForce), entries(z, kArmDesign));
    z[25863] = qel_sqrt_equation(qel, sumsq(z, 34479), JF_LENGTH("temp_00020393"));
    z[25864] = qel_sqrt_equation(qel, sumsq(z, kLinkForce), JF_NEG_LENGTH(FSR "link2.fJ2"));
    project_onto_vector(qel, z, 34482, negated(z, kLinkForce), entries(z, kArmDesign));
    z[25865] = qel_sqrt_equation(qel, sumsq(z, 34482), JF_LENGTH("temp_00020408"));
    project_onto_plane(qel, z, 34485, negated(z, kLinkForce), entries(z, kArmDesign));
    z[25866] = qel_sqrt_equation(qel, sumsq(z, 34485), JF_LENGTH("temp_00020416"));

    /* The arm's body. */
    store_shifted(z, 25867, kBar, 18596, kFrameB);
    const int frame_b_velocity[3] = {33390, 33392, 33394};
    for (int i = 1; i <= 3; ++i) {
        z[frame_b_velocity[i - 1]] = shifted(z, kBar, i, entries(z, 35248), z[33362 + i - 1]);
        z[32489 + i] = shifted(z, kBar, i, entries(z, 35251), z[frame_b_velocity[i - 1]]);
        z[25869 + i] = z[32489 + i];
    }
    store_product(z, 25882, 7740, kBar);
    store_offset_into(z, 25891, 7740, kBarRate, 2479);
    store_shifted(z, 25894, kBar, 18599, kFrameB);
    unit_vector(qel, z, 37776, 25912, kArm, false, kArmUnit);
    unit_vector(qel, z, 37777, 25915, kArm, true, kArmMinusUnit);

    /* The rod: half its vector in the stabilizer frame from its direction
     * terms (rRod_a[3], -rRod_a[2], rRod_a[1]) / L, then its joint forces
     * -stabilizerFrame.f and link2.fJ2 along and across the rod. The sign
     * tests take the rod vector as stored, in the world frame. */
    z[25933] = ((z[10153] + z[17230]) * z[25932]) / 2.0;
    z[25934] = ((z[10153] + z[17230]) * (-z[25931])) / 2.0;
    z[25935] = ((z[10153] + z[17230]) * z[25930]) / 2.0;
    z[25948] = qel_sqrt_equation(qel, sumsq(z, kStabilizerForce),
                                 JF_NEG_LENGTH("vehicle.chassis.frontSuspension.rightLinkage.stabilizerFrame.f"));
    {
        const vec3 axis = {{into(z, kStabilizer, 1, entries(z, kRod)), into(z, kStabilizer, 2, entries(z, kRod)),
                            into(z, kStabilizer, 3, entries(z, kRod))}};
        project_onto_vector(qel, z, 25954, negated(z, kStabilizerForce), axis);
    }
    z[25949] = signed_axial(qel, z, 25954, dot(entries(z, kRod), entries(z, 25954)),
                            JF_LENGTH(FSR "link2.fJ1_axial_vector"));
    for (int k = 0; k < 3; ++k) z[25957 + k] = (-z[kStabilizerForce + k]) - z[25954 + k];
    z[25950] = qel_sqrt_equation(qel, sumsq(z, 25957), JF_LENGTH(FSR "link2.fJ1_perpendicular_vector"));
    z[25951] = qel_sqrt_equation(qel, sumsq(z, kLinkForce), JF_LENGTH(FSR "link2.fJ2"));
    {
        const vec3 axis = {{into(z, kBar, 1, negated(z, kRod)), into(z, kBar, 2, negated(z, kRod)),
                            into(z, kBar, 3, negated(z, kRod))}};
        project_onto_vector(qel, z, 25960, entries(z, kLinkForce), axis);
    }
    z[25952] = signed_axial(qel, z, 25960, dot(negated(z, kRod), entries(z, 25960)),
                            JF_LENGTH(FSR "link2.fJ2_axial_vector"));
    for (int k = 0; k < 3; ++k) z[25963 + k] = z[kLinkForce + k] - z[25960 + k];
    z[25953] = qel_sqrt_equation(qel, sumsq(z, 25963), JF_LENGTH(FSR "link2.fJ2_perpendicular_vector"));
    unit_vector(qel, z, 37778, 25966, kRod, false, kRodUnit);
    unit_vector(qel, z, 37779, 25969, kRod, true, kRodMinusUnit);

    /* What is left over at the stabilizer frame when the rod's joint-2 load
     * is carried there. */
    store_out_of(z, 36532, kBar, entries(z, kLinkForce));
    for (int r = 1; r <= 3; ++r) {
        z[25972 + r - 1] = into_less(z, kStabilizer, r, entries(z, 36532), z[kStabilizerForce + r - 1]);
    }
    transform_torques(qel, z, 34322, {kBar, kBarRate}, {kStabilizer, kStabilizerRate}, kArmEnd, kStabilizerPoint,
                      kLinkForce, negated(z, kLinkTorque));
    for (int k = 0; k < 3; ++k) z[25975 + k] = z[34322 + k] - z[kStabilizerTorque + k];
}

/* The dampers' length offsets and dissipated powers (-F) u; the hubs'
 * bearing points relative to the front mount, in chassis axes, and their
 * lateral offsets from +-0.75. */
void front_summaries(const zvec& z) {
    z[26007] = z[26009] - z[10145];
    z[26010] = (-z[26008]) * z[26006];
    z[26012] = z[26014] - z[10151];
    z[26015] = (-z[26013]) * z[26011];
    store_difference(z, 36221, 22401, 31839);
    z[26017] = into(z, kChassis, 1, entries(z, 36221));
    store_difference(z, 36224, 22404, 31839);
    z[26018] = into(z, kChassis, 1, entries(z, 36224));
    z[26019] = into(z, kChassis, 2, entries(z, 36221));
    z[26020] = into(z, kChassis, 2, entries(z, 36224));
    z[26021] = into(z, kChassis, 3, entries(z, 36221));
    z[26022] = into(z, kChassis, 3, entries(z, 36224));
    z[26023] = z[26019] - 0.75;
    z[26024] = 0.75 + z[26020];
}

}  // namespace

void derivatives_13_front_stabilizer(qel_t* qel) {
    const zvec z(qel);
    closing_loads(qel, z);
    front_summaries(z);
}
