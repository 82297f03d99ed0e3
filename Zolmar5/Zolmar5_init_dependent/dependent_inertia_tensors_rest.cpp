/* Dependent-parameter piece 18: the resolved inertia tensors of the
 * remaining suspension bodies, U = R^T S R with R the body's normalised
 * orientation, and copies of resolved tensors. The torn multibody block
 * reads all nine entries of each resolved tensor.
 *
 * Once-only code, driven by a table whose rows write z[20973 .. 21440] in
 * ascending order, each entry exactly once. */
#include "Zolmar5_sequence_functions.h"
#include "Zolmar5_zvec.h"
#include "tensor_forms.h"

namespace {

using zolmar5::zvec;

enum piece18_op {
    kHalf,      /* H = S R (a: six-value S, b: R) */
    kResolved,  /* U = H^T R (a: H made from six values, b: the same R) */
    kCopy       /* b consecutive values copied from a, one by one */
};

struct piece18_row {
    piece18_op op;
    int target, a, b;
};

/* Bodies below vehicle.chassis. */
const piece18_row kPiece18[] = {
    {kResolved, 20973, 20682, 7114}, /* frontSuspension.rightLinkage.lowerArm.crossRod.body */
    {kHalf, 20982, 20691, 7272}, /* frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.link1.body */
    {kHalf, 20991, 20697, 7300}, /* frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.link2.body */
    {kHalf, 21000, 20703, 7328}, /* frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.crossRod.body */
    {kHalf, 21009, 20727, 7697}, /* frontSuspension.stabilizer.leftLinkage.link1.body.body */
    {kHalf, 21018, 20733, 7749}, /* frontSuspension.stabilizer.rightLinkage.link1.body.body */
    {kCopy, 21027, 20739, 27}, /* 3 resolved tensors */
    {kResolved, 21054, 20784, 8054}, /* rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body */
    {kResolved, 21063, 20793, 8082}, /* rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body */
    {kResolved, 21072, 20802, 8110}, /* rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod.body */
    {kResolved, 21081, 20820, 8363}, /* rearSuspension.rightLinkage.lowerArm.link1.body */
    {kResolved, 21090, 20832, 8391}, /* rearSuspension.rightLinkage.lowerArm.link2.body */
    {kResolved, 21099, 20841, 8419}, /* rearSuspension.rightLinkage.lowerArm.crossRod.body */
    {kHalf, 21108, 20850, 8577}, /* rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.link1.body */
    {kHalf, 21117, 20856, 8605}, /* rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.link2.body */
    {kHalf, 21126, 20862, 8633}, /* rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.crossRod.body */
    {kHalf, 21135, 20886, 8849}, /* rearSuspension.stabilizer.leftLinkage.link1.body.body */
    {kHalf, 21144, 20892, 8901}, /* rearSuspension.stabilizer.rightLinkage.link1.body.body */
    {kCopy, 21153, 20928, 54}, /* 6 resolved tensors */
    {kResolved, 21207, 20982, 7272}, /* frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.link1.body */
    {kResolved, 21216, 20991, 7300}, /* frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.link2.body */
    {kResolved, 21225, 21000, 7328}, /* frontSuspension.rightLinkage.steerAndUpperJoints.upperArm.crossRod.body */
    {kResolved, 21234, 21009, 7697}, /* frontSuspension.stabilizer.leftLinkage.link1.body.body */
    {kResolved, 21243, 21018, 7749}, /* frontSuspension.stabilizer.rightLinkage.link1.body.body */
    {kCopy, 21252, 21054, 54}, /* 6 resolved tensors */
    {kResolved, 21306, 21108, 8577}, /* rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.link1.body */
    {kResolved, 21315, 21117, 8605}, /* rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.link2.body */
    {kResolved, 21324, 21126, 8633}, /* rearSuspension.rightLinkage.steerAndUpperJoints.upperArm.crossRod.body */
    {kResolved, 21333, 21135, 8849}, /* rearSuspension.stabilizer.leftLinkage.link1.body.body */
    {kResolved, 21342, 21144, 8901}, /* rearSuspension.stabilizer.rightLinkage.link1.body.body */
    {kCopy, 21351, 21207, 45}, /* 5 resolved tensors */
    {kCopy, 21396, 21306, 45}, /* 5 resolved tensors */
};

}  // namespace

int model_init_eval_dependent_parameters_18(qel_t* qel) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    const zvec z(qel);
    for (const piece18_row& r : kPiece18) {
        switch (r.op) {
            case kHalf: zolmar5::half_resolved(z, r.target, r.a, r.b); break;
            case kResolved: zolmar5::resolved_from_six_value(z, r.target, r.a, r.b); break;
            case kCopy: zolmar5::value_copy(z, r.target, r.a, r.b); break;
        }
    }
    qel_dynamic_function_free(&mark);
    return 0;
}
