/* Dependent-parameter piece 17: the inertia tensors of the suspension
 * bodies resolved into the bodies' frames (first products of the chains that
 * piece 18 completes, and the last products of chains begun by piece 16),
 * their six-value forms and copies, three normalised direction vectors, the
 * battery pack's discharge resistance and the chassis start position.
 *
 * Once-only code, driven by a table whose rows are the piece's statement
 * groups in the order of the entries they write (19976 to 20972, each
 * exactly once). */
#include "Zolmar5_sequence_functions.h"
#include "Zolmar5_zvec.h"
#include "dependent_forms.h"
#include "tensor_forms.h"

namespace {

using zolmar5::zvec;

enum piece17_op {
    kHalf,              /* H = S R from a six-value tensor (a: S, b: R) */
    kHalfDiagonal,      /* H = D R from principal values (a: D, b: R) */
    kHalfDiagonalTail,  /* the same from entry 3 on: piece 16 wrote entries 1 and 2 */
    kResolvedSix,       /* U = H^T R, H made from six values (a: H, b: R) */
    kResolvedDiagonal,  /* U = H^T R, H made from principal values (a: H, b: R) */
    kSixValue,          /* six-value form of the resolved tensor at a */
    kTensorCopy,        /* b values from a, one by one */
    kVectorCopy,        /* three values from a, one by one */
    kBlockCopy,         /* three values from a as one block */
    kNormalise,         /* the vector at a normalised, guarded; b: its texts */
    kCross,             /* a x b of two direction vectors of piece 16 and 11 */
    kResistance,        /* battery pack discharge resistance */
    kScaledPair,        /* two scaled start-position weights */
    kGroupResistances,  /* resistance per cell group */
    kWeightedSum,       /* weighted sum of two position vectors */
    kPosition           /* chassis start position */
};

struct piece17_row {
    piece17_op op;
    int target, a, b;
};

/* Texts of the three guarded normalisations: the length, then the quotient
 * of each component. */
struct normalisation_texts {
    const char* length;
    const char* quotient[3];
};

const normalisation_texts kNormalisationTexts[3] = {
    {"sqrt(temp_00045143 * temp_00045143 + temp_00045144 * temp_00045144 + temp_00045145 * temp_00045145)",
     {"temp_00045143 / sqrt(temp_00045143 * temp_00045143 + temp_00045144 * temp_00045144 + temp_00045145 * temp_00045145)",
      "temp_00045144 / sqrt(temp_00045143 * temp_00045143 + temp_00045144 * temp_00045144 + temp_00045145 * temp_00045145)",
      "temp_00045145 / sqrt(temp_00045143 * temp_00045143 + temp_00045144 * temp_00045144 + temp_00045145 * temp_00045145)"}},
    {"sqrt(temp_00036726 * temp_00036726 + temp_00036727 * temp_00036727 + temp_00036728 * temp_00036728)",
     {"temp_00036726 / sqrt(temp_00036726 * temp_00036726 + temp_00036727 * temp_00036727 + temp_00036728 * temp_00036728)",
      "temp_00036727 / sqrt(temp_00036726 * temp_00036726 + temp_00036727 * temp_00036727 + temp_00036728 * temp_00036728)",
      "temp_00036728 / sqrt(temp_00036726 * temp_00036726 + temp_00036727 * temp_00036727 + temp_00036728 * temp_00036728)"}},
    {"sqrt(temp_00051613 * temp_00051613 + temp_00051614 * temp_00051614 + temp_00051615 * temp_00051615)",
     {"temp_00051613 / sqrt(temp_00051613 * temp_00051613 + temp_00051614 * temp_00051614 + temp_00051615 * temp_00051615)",
      "temp_00051614 / sqrt(temp_00051613 * temp_00051613 + temp_00051614 * temp_00051614 + temp_00051615 * temp_00051615)",
      "temp_00051615 / sqrt(temp_00051613 * temp_00051613 + temp_00051614 * temp_00051614 + temp_00051615 * temp_00051615)"}},
};

const piece17_row kPiece17[] = {
    {kHalfDiagonalTail, 19974, 19457, 16950},
    {kResolvedSix, 19983, 19469, 7160}, /* frontSuspension.rightLinkage.upright.toFrame_b.body */
    {kHalf, 19992, 19478, 7191}, /* frontSuspension.rightLinkage.upright.toFrame_c.body */
    {kHalf, 20001, 19484, 7471}, /* frontSuspension.rightLinkage.steerAndUpperJoints.steerLink.rod.body */
    {kBlockCopy, 20010, 19490, 3},
    {kBlockCopy, 20013, 19493, 3},
    {kBlockCopy, 20016, 19508, 3},
    {kHalfDiagonal, 20019, 19511, 17115},
    {kBlockCopy, 20028, 19538, 3},
    {kHalfDiagonal, 20031, 19541, 17201},
    {kNormalise, 20040, 19556, 0},
    {kSixValue, 20043, 19562, 0},
    {kSixValue, 20049, 19571, 0},
    {kSixValue, 20055, 19580, 0},
    {kHalf, 20061, 19589, 7936}, /* rearSuspension.leftLinkage.upright.toFrame_b.body */
    {kHalf, 20070, 19595, 7967}, /* rearSuspension.leftLinkage.upright.toFrame_c.body */
    {kResolvedDiagonal, 20079, 19604, 15700},
    {kResolvedDiagonal, 20088, 19616, 15719},
    {kResolvedDiagonal, 20097, 19628, 15738},
    {kHalf, 20106, 19640, 8270}, /* rearSuspension.leftLinkage.steerAndUpperJoints.steerLink.rod.body */
    {kResolvedDiagonal, 20115, 19649, 15863},
    {kCross, 20124, 0, 0},
    {kVectorCopy, 20127, 19658, 3},
    {kResolvedDiagonal, 20130, 19664, 15941},
    {kResolvedDiagonal, 20139, 19676, 15960},
    {kBlockCopy, 20148, 19703, 3},
    {kHalfDiagonal, 20151, 19706, 17582},
    {kBlockCopy, 20160, 19712, 3},
    {kHalfDiagonal, 20163, 19715, 17601},
    {kBlockCopy, 20172, 19721, 3},
    {kHalfDiagonal, 20175, 19724, 17620},
    {kResolvedSix, 20184, 19736, 8465}, /* rearSuspension.rightLinkage.upright.toFrame_b.body */
    {kHalf, 20193, 19745, 8496}, /* rearSuspension.rightLinkage.upright.toFrame_c.body */
    {kHalf, 20202, 19751, 8776}, /* rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.rod.body */
    {kBlockCopy, 20211, 19769, 3},
    {kHalfDiagonal, 20214, 19772, 17756},
    {kBlockCopy, 20223, 19799, 3},
    {kHalfDiagonal, 20226, 19802, 17842},
    {kResistance, 20235, 0, 0},
    {kScaledPair, 20236, 0, 0},
    {kVectorCopy, 20238, 19839, 3},
    {kHalf, 20241, 19842, 6520}, /* frontSuspension.leftLinkage.lowerArm.link1.body */
    {kHalf, 20250, 19848, 6548}, /* frontSuspension.leftLinkage.lowerArm.link2.body */
    {kHalf, 20259, 19854, 6576}, /* frontSuspension.leftLinkage.lowerArm.crossRod.body */
    {kResolvedSix, 20268, 19860, 6631}, /* frontSuspension.leftLinkage.upright.toFrame_b.body */
    {kResolvedSix, 20277, 19869, 6662}, /* frontSuspension.leftLinkage.upright.toFrame_c.body */
    {kSixValue, 20286, 19878, 0},
    {kSixValue, 20292, 19887, 0},
    {kSixValue, 20298, 19896, 0},
    {kResolvedSix, 20304, 19905, 6965}, /* frontSuspension.leftLinkage.steerAndUpperJoints.steerLink.rod.body */
    {kSixValue, 20313, 19914, 0},
    {kNormalise, 20319, 19923, 1},
    {kSixValue, 20322, 19929, 0},
    {kSixValue, 20328, 19938, 0},
    {kResolvedDiagonal, 20334, 19950, 16912},
    {kResolvedDiagonal, 20343, 19962, 16931},
    {kResolvedDiagonal, 20352, 19974, 16950},
    {kTensorCopy, 20361, 19983, 9},
    {kResolvedSix, 20370, 19992, 7191}, /* frontSuspension.rightLinkage.upright.toFrame_c.body */
    {kResolvedSix, 20379, 20001, 7471}, /* frontSuspension.rightLinkage.steerAndUpperJoints.steerLink.rod.body */
    {kResolvedDiagonal, 20388, 20019, 17115},
    {kResolvedDiagonal, 20397, 20031, 17201},
    {kVectorCopy, 20406, 20040, 3},
    {kHalf, 20409, 20043, 7825}, /* rearSuspension.leftLinkage.lowerArm.link1.body */
    {kHalf, 20418, 20049, 7853}, /* rearSuspension.leftLinkage.lowerArm.link2.body */
    {kHalf, 20427, 20055, 7881}, /* rearSuspension.leftLinkage.lowerArm.crossRod.body */
    {kResolvedSix, 20436, 20061, 7936}, /* rearSuspension.leftLinkage.upright.toFrame_b.body */
    {kResolvedSix, 20445, 20070, 7967}, /* rearSuspension.leftLinkage.upright.toFrame_c.body */
    {kSixValue, 20454, 20079, 0},
    {kSixValue, 20460, 20088, 0},
    {kSixValue, 20466, 20097, 0},
    {kResolvedSix, 20472, 20106, 8270}, /* rearSuspension.leftLinkage.steerAndUpperJoints.steerLink.rod.body */
    {kSixValue, 20481, 20115, 0},
    {kNormalise, 20487, 20124, 2},
    {kSixValue, 20490, 20130, 0},
    {kSixValue, 20496, 20139, 0},
    {kResolvedDiagonal, 20502, 20151, 17582},
    {kResolvedDiagonal, 20511, 20163, 17601},
    {kResolvedDiagonal, 20520, 20175, 17620},
    {kTensorCopy, 20529, 20184, 9},
    {kResolvedSix, 20538, 20193, 8496}, /* rearSuspension.rightLinkage.upright.toFrame_c.body */
    {kResolvedSix, 20547, 20202, 8776}, /* rearSuspension.rightLinkage.steerAndUpperJoints.steerLink.rod.body */
    {kResolvedDiagonal, 20556, 20214, 17756},
    {kResolvedDiagonal, 20565, 20226, 17842},
    {kGroupResistances, 20574, 0, 0},
    {kWeightedSum, 20577, 0, 0},
    {kResolvedSix, 20580, 20241, 6520}, /* frontSuspension.leftLinkage.lowerArm.link1.body */
    {kResolvedSix, 20589, 20250, 6548}, /* frontSuspension.leftLinkage.lowerArm.link2.body */
    {kResolvedSix, 20598, 20259, 6576}, /* frontSuspension.leftLinkage.lowerArm.crossRod.body */
    {kTensorCopy, 20607, 20268, 18},
    {kHalf, 20625, 20286, 6749}, /* frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body */
    {kHalf, 20634, 20292, 6777}, /* frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body */
    {kHalf, 20643, 20298, 6805}, /* frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod.body */
    {kTensorCopy, 20652, 20304, 9},
    {kHalf, 20661, 20313, 7058}, /* frontSuspension.rightLinkage.lowerArm.link1.body */
    {kVectorCopy, 20670, 20319, 3},
    {kHalf, 20673, 20322, 7086}, /* frontSuspension.rightLinkage.lowerArm.link2.body */
    {kHalf, 20682, 20328, 7114}, /* frontSuspension.rightLinkage.lowerArm.crossRod.body */
    {kSixValue, 20691, 20334, 0},
    {kSixValue, 20697, 20343, 0},
    {kSixValue, 20703, 20352, 0},
    {kTensorCopy, 20709, 20370, 18},
    {kSixValue, 20727, 20388, 0},
    {kSixValue, 20733, 20397, 0},
    {kResolvedSix, 20739, 20409, 7825}, /* rearSuspension.leftLinkage.lowerArm.link1.body */
    {kResolvedSix, 20748, 20418, 7853}, /* rearSuspension.leftLinkage.lowerArm.link2.body */
    {kResolvedSix, 20757, 20427, 7881}, /* rearSuspension.leftLinkage.lowerArm.crossRod.body */
    {kTensorCopy, 20766, 20436, 18},
    {kHalf, 20784, 20454, 8054}, /* rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body */
    {kHalf, 20793, 20460, 8082}, /* rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body */
    {kHalf, 20802, 20466, 8110}, /* rearSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod.body */
    {kTensorCopy, 20811, 20472, 9},
    {kHalf, 20820, 20481, 8363}, /* rearSuspension.rightLinkage.lowerArm.link1.body */
    {kVectorCopy, 20829, 20487, 3},
    {kHalf, 20832, 20490, 8391}, /* rearSuspension.rightLinkage.lowerArm.link2.body */
    {kHalf, 20841, 20496, 8419}, /* rearSuspension.rightLinkage.lowerArm.crossRod.body */
    {kSixValue, 20850, 20502, 0},
    {kSixValue, 20856, 20511, 0},
    {kSixValue, 20862, 20520, 0},
    {kTensorCopy, 20868, 20538, 18},
    {kSixValue, 20886, 20556, 0},
    {kSixValue, 20892, 20565, 0},
    {kPosition, 20898, 0, 0},
    {kTensorCopy, 20901, 20580, 27},
    {kResolvedSix, 20928, 20625, 6749}, /* frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link1.body */
    {kResolvedSix, 20937, 20634, 6777}, /* frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.link2.body */
    {kResolvedSix, 20946, 20643, 6805}, /* frontSuspension.leftLinkage.steerAndUpperJoints.upperArm.crossRod.body */
    {kResolvedSix, 20955, 20661, 7058}, /* frontSuspension.rightLinkage.lowerArm.link1.body */
    {kResolvedSix, 20964, 20673, 7086}, /* frontSuspension.rightLinkage.lowerArm.link2.body */
};

/* z[n .. n+2]: the vector at a divided by its length, or by 1e-13 where the
 * length is below 1e-13 (or NaN); the length is taken anew per component. */
void guarded_normalisation(qel_t* qel, const zvec& z, int n, int a, const normalisation_texts& t) {
    for (int i = 0; i < 3; ++i) {
        z[n + i] = zolmar5::normalised_element(qel, z[a], z[a + 1], z[a + 2], z[a + i], t.length,
                                               t.quotient[i]);
    }
}

void evaluate(qel_t* qel, const zvec& z, const piece17_row& r) {
    switch (r.op) {
        case kHalf: zolmar5::half_resolved(z, r.target, r.a, r.b); break;
        case kHalfDiagonal: zolmar5::half_resolved_diagonal(z, r.target, r.a, r.b); break;
        case kHalfDiagonalTail: zolmar5::half_resolved_diagonal(z, r.target, r.a, r.b, 2); break;
        case kResolvedSix: zolmar5::resolved_from_six_value(z, r.target, r.a, r.b); break;
        case kResolvedDiagonal: zolmar5::resolved_from_diagonal(z, r.target, r.a, r.b); break;
        case kSixValue: zolmar5::six_value_extraction(z, r.target, r.a); break;
        case kTensorCopy:
        case kVectorCopy: zolmar5::value_copy(z, r.target, r.a, r.b); break;
        case kBlockCopy: z.copy(r.target, r.a, r.b); break;
        case kNormalise:
            guarded_normalisation(qel, z, r.target, r.a, kNormalisationTexts[r.b]);
            break;
        case kCross:
            /* a x b, a = z[19658 .. 19660], b = z[15903 .. 15905] */
            z[20124] = z[19659] * z[15905] - z[19660] * z[15904];
            z[20125] = z[19660] * z[15903] - z[19658] * z[15905];
            z[20126] = z[19658] * z[15904] - z[19659] * z[15903];
            break;
        case kResistance:
            /* vehicle.powertrain.batteryPack.summary.core_R_max_dch[1,1] */
            z[20235] = z[19823] * ((z[9700] * (z[9710] - z[9699])) + 1.0);
            break;
        case kScaledPair:
            z[20236] = z[19837] * z[5303];
            z[20237] = z[19838] * z[5303];
            break;
        case kGroupResistances:
            z[20574] = qel_divide_equation(
                           qel, z[20235], z[21724],
                           "vehicle.powertrain.batteryPack.summary.core_R_max_dch[1,1] / "
                           "vehicle.powertrain.batteryPack.core.sensors.ngs") *
                       z[21730];
            z[20575] = qel_divide_equation(
                           qel, z[20235], z[21725],
                           "vehicle.powertrain.batteryPack.summary.core_R_max_dch[1,1] / "
                           "vehicle.powertrain.batteryPack.core.summary.ngs") *
                       z[21731];
            z[20576] = qel_divide_equation(
                           qel, z[20235], z[21725],
                           "vehicle.powertrain.batteryPack.summary.core_R_max_dch[1,1] / "
                           "vehicle.powertrain.batteryPack.core.summary.ngs") *
                       z[21731];
            break;
        case kWeightedSum:
            for (int m = 0; m < 3; ++m) {
                z[20577 + m] = z[16558 + m] * z[20237] + z[14635 + m] * z[20236];
            }
            break;
        case kPosition:
            /* the weighted sum plus row m+1 of the start orientation times the
             * start vector z[5316 .. 5318] */
            for (int m = 0; m < 3; ++m) {
                z[20898 + m] = (z[20577 + m] + z[19251 + 3 * m] * z[5316]) +
                               (z[19252 + 3 * m] * z[5317] + z[19253 + 3 * m] * z[5318]);
            }
            break;
    }
}

}  // namespace

int model_init_eval_dependent_parameters_17(qel_t* qel) {
    qel_local_dynamic_function_memory_t mark = {0, 0, 0};
    const zvec z(qel);
    for (const piece17_row& r : kPiece17) evaluate(qel, z, r);
    qel_dynamic_function_free(&mark);
    return 0;
}
