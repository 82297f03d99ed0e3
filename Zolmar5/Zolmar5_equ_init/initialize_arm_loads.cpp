/* Initialization pieces 15 and 16: the lower inner joints and the lower and
 * upper arms of each suspension linkage. The two inner joints share the
 * load of their centre (force pair); each arm's end forces are resolved in
 * its summary axes (along its pivot, in its plane, normal to it) through
 * the world frame, and its axial vector from the outer joint to frame a is
 * normalised in both senses. */
#include "initialize_joint_loads.h"
#include "initialize_joint_load_forms.h"

namespace zolmar5 {
namespace init_loads {
namespace {

/* One arm: its orientation T (world to arm) and summary rotation P, its end
 * forces (in arm axes), angular velocity, end positions, and what the
 * group writes. */
struct arm_entries {
    int T, P;
    int force_b, force_a; /* the forces at frame b and frame a */
    bool negated;         /* the upper arm's end forces are the joints' forces negated */
    int w, rA, rB;
    int S, world_b, summary_b, summary_b_magnitude, world_a, summary_a, summary_a_magnitude;
    int summary_rate, axial, minus_length, minus_unit, length, unit;
};
struct arm_texts {
    const char* summary_b_magnitude;
    const char* summary_a_magnitude;
    unit_texts minus_unit;
    unit_texts unit;
};

struct lower_instance {
    bool both_joints; /* the front-left linkage's joint 1 comes from piece 14 */
    int F, M0, r1, r2, f1, f2, f1_magnitude, f2_magnitude;
    const char* f1_text;
    const char* f2_text;
    arm_entries arm;
    arm_texts arm_text;
};
struct upper_instance {
    int f, f_magnitude;
    const char* f_text;
    arm_entries arm;
    arm_texts arm_text;
};

#define ARM_TEXTS(A)                                                                     \
    {                                                                                    \
        JF_LENGTH3(A ".summary_f_b_joint_axis", A ".summary_f_b_plane", A ".summary_f_b_normal"), \
        JF_LENGTH3(A ".summary_f_a_joint_axis", A ".summary_f_a_plane", A ".summary_f_a_normal"), \
        JF_NEG_UNIT(A ".n2_axial_vector"), JF_UNIT(A ".n2_axial_vector")                 \
    }
#define LOWER_TEXTS(L)                                                                   \
    JF_LENGTH(L ".lowerInnerJoints.fJ1"), JF_LENGTH(L ".lowerInnerJoints.fJ2")
#define FL "vehicle.chassis.frontSuspension.leftLinkage"
#define FR "vehicle.chassis.frontSuspension.rightLinkage"
#define RL "vehicle.chassis.rearSuspension.leftLinkage"
#define RR "vehicle.chassis.rearSuspension.rightLinkage"
#define UPPER(L) L ".steerAndUpperJoints.upperArm"

const lower_instance kLower[4] = {
    {false, 22832, 22812, 10362, 10365, 22818, 22824, 22830, 22831, LOWER_TEXTS(FL),
     {23957, 10437, 22996, 22990, false, 22910, 22952, 23540,
      22978, 36466, 22971, 22970, 36463, 22975, 22974, 22987, 23005, 37752, 23008, 37753, 23011},
     ARM_TEXTS(FL ".lowerArm")},
    {true, 24030, 24010, 13127, 13130, 24016, 24022, 24028, 24029, LOWER_TEXTS(FR),
     {25149, 13142, 24194, 24188, false, 24108, 24150, 24738,
      24176, 36496, 24169, 24168, 36493, 24173, 24172, 24185, 24203, 37762, 24206, 37763, 24209},
     ARM_TEXTS(FR ".lowerArm")},
    {true, 26115, 26095, 11376, 11379, 26101, 26107, 26113, 26114, LOWER_TEXTS(RL),
     {27244, 11451, 26279, 26273, false, 26193, 26235, 26821,
      26261, 36538, 26254, 26253, 36535, 26258, 26257, 26270, 26288, 37780, 26291, 37781, 26294},
     ARM_TEXTS(RL ".lowerArm")},
    {true, 27317, 27297, 13935, 13938, 27303, 27309, 27315, 27316, LOWER_TEXTS(RR),
     {28436, 13950, 27481, 27475, false, 27395, 27437, 28019,
      27463, 36568, 27456, 27455, 36565, 27460, 27459, 27472, 27490, 37790, 27493, 37791, 27496},
     ARM_TEXTS(RR ".lowerArm")},
};

/* The upper arm's frame b carries the king pin's joint 2 (force fJ2 of
 * the king pin, negated), its frame a the upper inner joint 1 (negated). */
const upper_instance kUpper[4] = {
    {23222, 23228, JF_LENGTH(FL ".steerAndUpperJoints.upperInnerJoints.fJ1"),
     {23161, 12955, 23543, 23222, true, 23304, 23158, 23549,
      23369, 36472, 23362, 23361, 36469, 23366, 23365, 23378, 23384, 37754, 23387, 37755, 23390},
     ARM_TEXTS(UPPER(FL))},
    {24420, 24426, JF_LENGTH(FR ".steerAndUpperJoints.upperInnerJoints.fJ1"),
     {24359, 15246, 24741, 24420, true, 24502, 24356, 24744,
      24567, 36502, 24560, 24559, 36499, 24564, 24563, 24576, 24582, 37764, 24585, 37765, 24588},
     ARM_TEXTS(UPPER(FR))},
    {26505, 26511, JF_LENGTH(RL ".steerAndUpperJoints.upperInnerJoints.fJ1"),
     {26444, 13763, 26824, 26505, true, 26587, 26441, 26830,
      26652, 36544, 26645, 26644, 36541, 26649, 26648, 26661, 26667, 37782, 26670, 37783, 26673},
     ARM_TEXTS(UPPER(RL))},
    {27707, 27713, JF_LENGTH(RR ".steerAndUpperJoints.upperInnerJoints.fJ1"),
     {27646, 16018, 28022, 27707, true, 27789, 27643, 28025,
      27854, 36574, 27847, 27846, 36571, 27851, 27850, 27863, 27869, 37792, 27872, 37793, 27875},
     ARM_TEXTS(UPPER(RR))},
};

inline vec3 end_force(const zvec& z, const arm_entries& e, int force) {
    return e.negated ? negated(z, force) : entries(z, force);
}

/* The arm's summaries: S = P T row by row, each row followed by the frame-b
 * force resolved in it (the frame-b force in world axes formed with the
 * first row), then the frame-a force, P w and the axial unit vectors. */
void arm_summaries(qel_t* qel, const zvec& z, const arm_entries& e, const arm_texts& t) {
    const vec3 fb = end_force(z, e, e.force_b);
    for (int j = 1; j <= 3; ++j) {
        z[at(e.S, 1, j)] = product(z, e.P, e.T, 1, j);
        z[e.world_b + j - 1] = out_of(z, e.T, j, fb);
    }
    z[e.summary_b] = into(z, e.S, 1, entries(z, e.world_b));
    for (int i = 2; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) z[at(e.S, i, j)] = product(z, e.P, e.T, i, j);
        z[e.summary_b + i - 1] = into(z, e.S, i, entries(z, e.world_b));
    }
    z[e.summary_b_magnitude] = magnitude(qel, z, e.summary_b, t.summary_b_magnitude);

    const vec3 fa = end_force(z, e, e.force_a);
    for (int j = 1; j <= 3; ++j) z[e.world_a + j - 1] = out_of(z, e.T, j, fa);
    for (int i = 1; i <= 3; ++i) z[e.summary_a + i - 1] = into(z, e.S, i, entries(z, e.world_a));
    z[e.summary_a_magnitude] = magnitude(qel, z, e.summary_a, t.summary_a_magnitude);

    for (int i = 1; i <= 3; ++i) z[e.summary_rate + i - 1] = into(z, e.P, i, entries(z, e.w));
    for (int k = 0; k < 3; ++k) z[e.axial + k] = z[e.rA + k] - z[e.rB + k];
    guarded_unit(qel, z, e.minus_length, e.minus_unit, e.axial, true, t.minus_unit);
    guarded_unit(qel, z, e.length, e.unit, e.axial, false, t.unit);
}

}  // namespace

void lower_arm_loads(qel_t* qel, linkage l) {
    const zvec z(qel);
    const lower_instance& e = kLower[l];
    /* The centre's load shared by joint 1 ("f1") and joint 2 ("f2"). */
    if (e.both_joints) force_pair(qel, z, e.f1, e.F, e.M0, e.r1, e.r2, "f1");
    force_pair(qel, z, e.f2, e.F, e.M0, e.r1, e.r2, "f2");
    z[e.f1_magnitude] = magnitude(qel, z, e.f1, e.f1_text);
    z[e.f2_magnitude] = magnitude(qel, z, e.f2, e.f2_text);
    arm_summaries(qel, z, e.arm, e.arm_text);
}

void upper_arm_loads(qel_t* qel, linkage l) {
    const zvec z(qel);
    const upper_instance& e = kUpper[l];
    z[e.f_magnitude] = magnitude(qel, z, e.f, e.f_text);
    arm_summaries(qel, z, e.arm, e.arm_text);
}

}  // namespace init_loads
}  // namespace zolmar5
