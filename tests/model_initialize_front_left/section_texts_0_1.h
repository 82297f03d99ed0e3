/* Message texts of checked operations of initialization pieces 0 and 1,
 * in call order, as the model writes them. */
#ifndef ZOLMAR5_TEST_SECTION_TEXTS_0_1_H
#define ZOLMAR5_TEST_SECTION_TEXTS_0_1_H

namespace zolmar5_test {

/* Steering shaft geometry. */
const char* const kShaftGeometryTexts[] = {
    "sqrt(vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[1] * vehicle.chas"
    "sis.frontSuspension.steering.steeringShaft.r_rel_ab[1] + vehicle.chassis.frontSuspensi"
    "on.steering.steeringShaft.r_rel_ab[2] * vehicle.chassis.frontSuspension.steering.steer"
    "ingShaft.r_rel_ab[2] + vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab"
    "[3] * vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[3])",
    "sqrt(vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[1] * vehicle.chas"
    "sis.frontSuspension.steering.steeringShaft.r_rel_ab[1] + vehicle.chassis.frontSuspensi"
    "on.steering.steeringShaft.r_rel_ab[2] * vehicle.chassis.frontSuspension.steering.steer"
    "ingShaft.r_rel_ab[2] + vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab"
    "[3] * vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[3])",
    "vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[1] / sqrt(vehicle.chas"
    "sis.frontSuspension.steering.steeringShaft.r_rel_ab[1] * vehicle.chassis.frontSuspensi"
    "on.steering.steeringShaft.r_rel_ab[1] + vehicle.chassis.frontSuspension.steering.steer"
    "ingShaft.r_rel_ab[2] * vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab"
    "[2] + vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[3] * vehicle.cha"
    "ssis.frontSuspension.steering.steeringShaft.r_rel_ab[3])",
    "(vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[3] / vehicle.chassis."
    "frontSuspension.steering.steeringShaft.s)",
    "(vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[1] / vehicle.chassis."
    "frontSuspension.steering.steeringShaft.s)",
    "(vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[2] / vehicle.chassis."
    "frontSuspension.steering.steeringShaft.s)",
    "sqrt(temp_00008128 * temp_00008128 + vehicle.chassis.frontSuspension.steering.steering"
    "Shaft.T_2[1,2] * vehicle.chassis.frontSuspension.steering.steeringShaft.T_2[1,2] + veh"
    "icle.chassis.frontSuspension.steering.steeringShaft.T_2[1,3] * vehicle.chassis.frontSu"
    "spension.steering.steeringShaft.T_2[1,3])",
    "temp_00008128 / temp_00123673",
    "vehicle.chassis.frontSuspension.steering.steeringShaft.T_2[1,2] / temp_00123673",
    "sqrt((- vehicle.chassis.frontSuspension.steering.steeringShaft.n_12[2]) * (- vehicle.c"
    "hassis.frontSuspension.steering.steeringShaft.n_12[2]) + vehicle.chassis.frontSuspensi"
    "on.steering.steeringShaft.n_12[1] * vehicle.chassis.frontSuspension.steering.steeringS"
    "haft.n_12[1])",
    "vehicle.chassis.frontSuspension.steering.steeringShaft.n_12[1] / temp_00123674",
    "(- vehicle.chassis.frontSuspension.steering.steeringShaft.n_12[2]) / temp_00123674",
    "sqrt(temp_00008209 * temp_00008209 + temp_00008210 * temp_00008210 + temp_00008211 * t"
    "emp_00008211)",
    "temp_00008209 / temp_00123676",
    "sqrt(vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[1] * vehicle.chas"
    "sis.frontSuspension.steering.steeringShaft.r_rel_ab[1] + vehicle.chassis.frontSuspensi"
    "on.steering.steeringShaft.r_rel_ab[2] * vehicle.chassis.frontSuspension.steering.steer"
    "ingShaft.r_rel_ab[2] + vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab"
    "[3] * vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[3])",
    "vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[2] / sqrt(vehicle.chas"
    "sis.frontSuspension.steering.steeringShaft.r_rel_ab[1] * vehicle.chassis.frontSuspensi"
    "on.steering.steeringShaft.r_rel_ab[1] + vehicle.chassis.frontSuspension.steering.steer"
    "ingShaft.r_rel_ab[2] * vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab"
    "[2] + vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[3] * vehicle.cha"
    "ssis.frontSuspension.steering.steeringShaft.r_rel_ab[3])",
    "sqrt(vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[1] * vehicle.chas"
    "sis.frontSuspension.steering.steeringShaft.r_rel_ab[1] + vehicle.chassis.frontSuspensi"
    "on.steering.steeringShaft.r_rel_ab[2] * vehicle.chassis.frontSuspension.steering.steer"
    "ingShaft.r_rel_ab[2] + vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab"
    "[3] * vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[3])",
    "vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[3] / sqrt(vehicle.chas"
    "sis.frontSuspension.steering.steeringShaft.r_rel_ab[1] * vehicle.chassis.frontSuspensi"
    "on.steering.steeringShaft.r_rel_ab[1] + vehicle.chassis.frontSuspension.steering.steer"
    "ingShaft.r_rel_ab[2] * vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab"
    "[2] + vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[3] * vehicle.cha"
    "ssis.frontSuspension.steering.steeringShaft.r_rel_ab[3])",
    "sqrt(temp_00008404 * temp_00008404 + temp_00008405 * temp_00008405 + temp_00008406 * t"
    "emp_00008406)",
    "temp_00008406 / temp_00123681",
    "temp_00008405 / temp_00123681",
    "temp_00008404 / temp_00123681",
    "sqrt(temp_00008431 * temp_00008431 + temp_00008432 * temp_00008432 + temp_00008433 * t"
    "emp_00008433)",
    "temp_00008431 / temp_00123682",
    "temp_00008433 / temp_00123682",
    "temp_00008432 / temp_00123682",
    "sqrt(temp_00008458 * temp_00008458 + temp_00008459 * temp_00008459 + temp_00008460 * t"
    "emp_00008460)",
    "temp_00008459 / temp_00123683",
    "temp_00008460 / temp_00123683",
    "temp_00008210 / temp_00123676",
    "temp_00008458 / temp_00123683",
    "temp_00008211 / temp_00123676",
};

/* Remaining steering frames, front-right lower joint, hub angle. */
const char* const kSteeringFramesTexts[] = {
    "vehicle.chassis.frontSuspension.steering.steeringShaft.T_2[1,3] / temp_00123673",
    "sin(vehicle.chassis.frontSuspension.steering.steeringShaft.phi_2)",
    "cos(vehicle.chassis.frontSuspension.steering.steeringShaft.phi_2)",
    "sqrt(temp_00008350 * temp_00008350 + temp_00008351 * temp_00008351 + temp_00008352 * t"
    "emp_00008352)",
    "temp_00008351 / temp_00123679",
    "temp_00008352 / temp_00123679",
    "temp_00008350 / temp_00123679",
    "sqrt(temp_00008377 * temp_00008377 + temp_00008378 * temp_00008378 + temp_00008379 * t"
    "emp_00008379)",
    "temp_00008378 / temp_00123680",
    "temp_00008379 / temp_00123680",
    "temp_00008377 / temp_00123680",
    "cos(vehicle.chassis.frontSuspension.steering.steeringWheel.steeringColumn.phi)",
    "sin(vehicle.chassis.frontSuspension.steering.steeringWheel.steeringColumn.phi)",
    "sqrt(temp_00008599 * temp_00008599 + temp_00008600 * temp_00008600 + temp_00008601 * t"
    "emp_00008601)",
    "temp_00008599 / temp_00123686",
    "cos(vehicle.chassis.frontSuspension.rightLinkage.lowerInnerJoints.motion.angle)",
    "sin(vehicle.chassis.frontSuspension.rightLinkage.lowerInnerJoints.motion.angle)",
    "sin(vehicle.chassis.wheel_1.hub.rev.angle)",
    "cos(vehicle.chassis.wheel_1.hub.rev.angle)",
};

/* Front-left damper and spring. */
const char* const kSpringDamperTexts[] = {
    "sqrt(vehicle.chassis.frontSuspension.leftLinkage.damper.lineForce.r_rel_0[1] * vehicle"
    ".chassis.frontSuspension.leftLinkage.damper.lineForce.r_rel_0[1] + vehicle.chassis.fro"
    "ntSuspension.leftLinkage.damper.lineForce.r_rel_0[2] * vehicle.chassis.frontSuspension"
    ".leftLinkage.damper.lineForce.r_rel_0[2] + vehicle.chassis.frontSuspension.leftLinkage"
    ".damper.lineForce.r_rel_0[3] * vehicle.chassis.frontSuspension.leftLinkage.damper.line"
    "Force.r_rel_0[3])",
    "vehicle.chassis.frontSuspension.leftLinkage.damper.lineForce.r_rel_0[1] / vehicle.chas"
    "sis.frontSuspension.leftLinkage.damper.lineForce.length",
    "(vehicle.chassis.frontSuspension.leftLinkage.damper.lineForce.r_rel_0[1] * vehicle.cha"
    "ssis.frontSuspension.leftLinkage.damper.lineForce._der_r_rel_0[1] + vehicle.chassis.fr"
    "ontSuspension.leftLinkage.damper.lineForce._der_r_rel_0[1] * vehicle.chassis.frontSusp"
    "ension.leftLinkage.damper.lineForce.r_rel_0[1] + (vehicle.chassis.frontSuspension.left"
    "Linkage.damper.lineForce.r_rel_0[2] * vehicle.chassis.frontSuspension.leftLinkage.damp"
    "er.lineForce._der_r_rel_0[2] + vehicle.chassis.frontSuspension.leftLinkage.damper.line"
    "Force._der_r_rel_0[2] * vehicle.chassis.frontSuspension.leftLinkage.damper.lineForce.r"
    "_rel_0[2]) + (vehicle.chassis.frontSuspension.leftLinkage.damper.lineForce.r_rel_0[3] "
    "* vehicle.chassis.frontSuspension.leftLinkage.damper.lineForce._der_r_rel_0[3] + vehic"
    "le.chassis.frontSuspension.leftLinkage.damper.lineForce._der_r_rel_0[3] * vehicle.chas"
    "sis.frontSuspension.leftLinkage.damper.lineForce.r_rel_0[3])) / (2 * temp_00123661)",
    "vehicle.chassis.frontSuspension.leftLinkage.damper.lineForce.r_rel_0[2] / vehicle.chas"
    "sis.frontSuspension.leftLinkage.damper.lineForce.length",
    "vehicle.chassis.frontSuspension.leftLinkage.damper.lineForce.r_rel_0[3] / vehicle.chas"
    "sis.frontSuspension.leftLinkage.damper.lineForce.length",
    "sqrt(vehicle.chassis.frontSuspension.leftLinkage.spring.lineForce.r_rel_0[1] * vehicle"
    ".chassis.frontSuspension.leftLinkage.spring.lineForce.r_rel_0[1] + vehicle.chassis.fro"
    "ntSuspension.leftLinkage.spring.lineForce.r_rel_0[2] * vehicle.chassis.frontSuspension"
    ".leftLinkage.spring.lineForce.r_rel_0[2] + vehicle.chassis.frontSuspension.leftLinkage"
    ".spring.lineForce.r_rel_0[3] * vehicle.chassis.frontSuspension.leftLinkage.spring.line"
    "Force.r_rel_0[3])",
    "vehicle.chassis.frontSuspension.leftLinkage.spring.lineForce.r_rel_0[1] / vehicle.chas"
    "sis.frontSuspension.leftLinkage.spring.lineForce.length",
    "vehicle.chassis.frontSuspension.leftLinkage.spring.lineForce.r_rel_0[2] / vehicle.chas"
    "sis.frontSuspension.leftLinkage.spring.lineForce.length",
    "vehicle.chassis.frontSuspension.leftLinkage.spring.lineForce.r_rel_0[3] / vehicle.chas"
    "sis.frontSuspension.leftLinkage.spring.lineForce.length",
};

}  // namespace zolmar5_test

#endif
