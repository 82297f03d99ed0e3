/* Lower inner joints of the suspension linkages: the two chassis-side
 * joints of the lower arm as one revolute joint, with its unit axis (from
 * joint 1 to joint 2, guarded against coincident joint points) and the
 * triplets of its four translations from the joint centre. The left
 * linkages write toJointCenter, toJoint1, toJoint2, toFrameB; the right
 * ones toJointCenter, toFrameB, toJoint1, toJoint2, each in the order of
 * its inputs. */
#include "dependent_geometry_forms.h"
#include "dependent_groups.h"

namespace zolmar5 {

namespace {

struct translation {
    const char* member;
    int input;
};

/* Unit axis at e and the four translation triplets from e + 3 on. */
void lower_inner_joints(piece_frame* f, const char* linkage, int e, int axis,
                        const translation (&t)[4]) {
    zvec z(f->qel);
    normalise_vector(f->qel, z, e, axis, model_name(linkage, ".lowerInnerJoints.motion.n"));
    for (int k = 0; k < 4; ++k) {
        triplet(f->qel, z, e + 3 + 7 * k, t[k].input, model_name(linkage, t[k].member));
    }
}

const char kCentre[] = ".lowerInnerJoints.toJointCenter.r";
const char kJoint1[] = ".lowerInnerJoints.toJoint1.r";
const char kJoint2[] = ".lowerInnerJoints.toJoint2.r";
const char kFrameB[] = ".lowerInnerJoints.toFrameB.r";

}  // namespace

/* ... then the orthogonal direction of the first copy of the front-left
 * lowerArm.toLink1.r. */
void front_left_lower_inner_joints_12721(piece_frame* f) {
    const translation t[4] = {{kCentre, 10359}, {kJoint1, 10362}, {kJoint2, 10365}, {kFrameB, 10368}};
    lower_inner_joints(f, kFrontLeft, 12721, 10356, t);
    orthogonal(f, zvec(f->qel), 12752, 10398);
}

void rear_left_lower_inner_joints_13529(piece_frame* f) {
    const translation t[4] = {{kCentre, 11373}, {kJoint1, 11376}, {kJoint2, 11379}, {kFrameB, 11382}};
    lower_inner_joints(f, kRearLeft, 13529, 11370, t);
    orthogonal(f, zvec(f->qel), 13560, 11412);
}

/* ... then the first copy of the front-right lowerArm.link2.r. */
void front_right_lower_inner_joints_15131(piece_frame* f) {
    const translation t[4] = {{kCentre, 13121}, {kFrameB, 13124}, {kJoint1, 13127}, {kJoint2, 13130}};
    lower_inner_joints(f, kFrontRight, 15131, 13118, t);
    zvec(f->qel).copy(15162, 13133, 3);
}

/* The rear-right run ends after the first element of toJoint2's second
 * copy; the next piece writes the other two. */
void rear_right_lower_inner_joints_15903(piece_frame* f) {
    zvec z(f->qel);
    normalise_vector(f->qel, z, 15903, 13926, model_name(kRearRight, ".lowerInnerJoints.motion.n"));
    triplet(f->qel, z, 15906, 13929, model_name(kRearRight, kCentre));
    triplet(f->qel, z, 15913, 13932, model_name(kRearRight, kFrameB));
    triplet(f->qel, z, 15920, 13935, model_name(kRearRight, kJoint1));
    z.copy(15927, 13938, 3);
    length(f->qel, z, 15930, 13938, model_name(kRearRight, kJoint2));
    z[15931] = z[13938];
}

}  // namespace zolmar5
