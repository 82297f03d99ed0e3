/* Message texts of the steering shaft's rates, as the model writes them. */
#ifndef ZOLMAR5_TEST_SHAFT_TEXTS_0_H
#define ZOLMAR5_TEST_SHAFT_TEXTS_0_H

namespace zolmar5_test {

// Rate of the length L of a three-component vector, (2aa' + 2bb' + 2cc') / (2L), with each double
// product written out as two terms. For (3, 0, 4) moving at (1, 0, 0), L is 5 and the rate is (3 +
// 3) / 10 = 0.6. The tests compare whole strings, so the breaks between the literals must not add
// or drop a character, not even a space.
constexpr const char* kBisectorRateInner3 =
    "((temp_00008404 * _der_temp_00008404 + _der_temp_00008404 * temp_00008404 + (temp_0000"
    "8405 * _der_temp_00008405 + _der_temp_00008405 * temp_00008405) + (temp_00008406 * _de"
    "r_temp_00008406 + _der_temp_00008406 * temp_00008406)) / (2 * temp_00123681))";

// Quotient rule for the third component of the normalised vector, (c'L - cL') / L^2, with the
// inner text repeated in place of L'. Continuing the numbers above, (0 * 5 - 4 * 0.6) / 25 =
// -0.096. The inner division is called first, so this text follows it directly in the list of
// divisions.
constexpr const char* kBisectorRateOuter3 =
    "(_der_temp_00008406 * temp_00123681 - temp_00008406 * ((temp_00008404 * _der_temp_0000"
    "8404 + _der_temp_00008404 * temp_00008404 + (temp_00008405 * _der_temp_00008405 + _der"
    "_temp_00008405 * temp_00008405) + (temp_00008406 * _der_temp_00008406 + _der_temp_0000"
    "8406 * temp_00008406)) / (2 * temp_00123681))) / temp_00123681 ^ 2";

// The same quotient rule for the third component of r_rel_ab over s, here with full variable names
// and one more pair of parentheses around the whole. It is expected as the second division of the
// rates, right after the one for the rate of s.
constexpr const char* kShaftRateOuter3 =
    "((vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[3] * vehicle.ch"
    "assis.frontSuspension.steering.steeringShaft.s - vehicle.chassis.frontSuspension.steer"
    "ing.steeringShaft.r_rel_ab[3] * ((vehicle.chassis.frontSuspension.steering.steeringSha"
    "ft.r_rel_ab[1] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab["
    "1] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[1] * vehicle"
    ".chassis.frontSuspension.steering.steeringShaft.r_rel_ab[1] + (vehicle.chassis.frontSu"
    "spension.steering.steeringShaft.r_rel_ab[2] * vehicle.chassis.frontSuspension.steering"
    ".steeringShaft._der_r_rel_ab[2] + vehicle.chassis.frontSuspension.steering.steeringSha"
    "ft._der_r_rel_ab[2] * vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab["
    "2]) + (vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[3] * vehicle.ch"
    "assis.frontSuspension.steering.steeringShaft._der_r_rel_ab[3] + vehicle.chassis.frontS"
    "uspension.steering.steeringShaft._der_r_rel_ab[3] * vehicle.chassis.frontSuspension.st"
    "eering.steeringShaft.r_rel_ab[3])) / (2 * vehicle.chassis.frontSuspension.steering.ste"
    "eringShaft.s))) / vehicle.chassis.frontSuspension.steering.steeringShaft.s ^ 2)";

// Rate of the length of the two-component vector (-n_12[2], n_12[1]). The minus signs stay in the
// text although they cancel in each product. The rate of the length does not depend on which
// component is being normalised, so the same text occurs once for each of the two components, and
// the test counts 2.
constexpr const char* kPlanarRateInner =
    "(((- vehicle.chassis.frontSuspension.steering.steeringShaft.n_12[2]) * (- vehicle.chas"
    "sis.frontSuspension.steering.steeringShaft._der_n_12[2]) + (- vehicle.chassis.frontSus"
    "pension.steering.steeringShaft._der_n_12[2]) * (- vehicle.chassis.frontSuspension.stee"
    "ring.steeringShaft.n_12[2]) + (vehicle.chassis.frontSuspension.steering.steeringShaft."
    "n_12[1] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_n_12[1] + vehicl"
    "e.chassis.frontSuspension.steering.steeringShaft._der_n_12[1] * vehicle.chassis.frontS"
    "uspension.steering.steeringShaft.n_12[1])) / (2 * temp_00123674))";

// The clamp lies inside the square, so the radicand cannot fall below 0: a dot product of 1.5 is
// cut to 1 and gives sqrt(0), while 0.5 gives sqrt(0.75). This is the only square root expected
// from the rates, which take the vectors' lengths as already computed.
constexpr const char* kAngleRootText =
    "sqrt(1 - min(1, max(-1, vehicle.chassis.frontSuspension.steering.steeringShaft.p_2[1] "
    "* vehicle.chassis.frontSuspension.steering.steeringShaft.q_3[1] + vehicle.chassis.fron"
    "tSuspension.steering.steeringShaft.p_2[2] * vehicle.chassis.frontSuspension.steering.s"
    "teeringShaft.q_3[2] + vehicle.chassis.frontSuspension.steering.steeringShaft.p_2[3] * "
    "vehicle.chassis.frontSuspension.steering.steeringShaft.q_3[3])) ^ 2)";

// Numerator and divisor of the angle term's rate in one text. For a dot product of -1.5 the first
// condition compares 1 with max(-1, -1.5) = -1 and fails, then the second holds and selects 0. For
// 0.5 both fail and the product rule sum remains. The test expects this text exactly once when the
// term is inside its limits and not at all when it is clamped, and as the last division of the
// section.
constexpr const char* kAngleRateText =
    "noEvent(if 1 < max(-1, vehicle.chassis.frontSuspension.steering.steeringShaft.p_2[1] *"
    " vehicle.chassis.frontSuspension.steering.steeringShaft.q_3[1] + vehicle.chassis.front"
    "Suspension.steering.steeringShaft.p_2[2] * vehicle.chassis.frontSuspension.steering.st"
    "eeringShaft.q_3[2] + vehicle.chassis.frontSuspension.steering.steeringShaft.p_2[3] * v"
    "ehicle.chassis.frontSuspension.steering.steeringShaft.q_3[3]) then 0 else noEvent(if -"
    "1 > vehicle.chassis.frontSuspension.steering.steeringShaft.p_2[1] * vehicle.chassis.fr"
    "ontSuspension.steering.steeringShaft.q_3[1] + vehicle.chassis.frontSuspension.steering"
    ".steeringShaft.p_2[2] * vehicle.chassis.frontSuspension.steering.steeringShaft.q_3[2] "
    "+ vehicle.chassis.frontSuspension.steering.steeringShaft.p_2[3] * vehicle.chassis.fron"
    "tSuspension.steering.steeringShaft.q_3[3] then 0 else vehicle.chassis.frontSuspension."
    "steering.steeringShaft.p_2[1] * vehicle.chassis.frontSuspension.steering.steeringShaft"
    "._der_q_3[1] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_p_2[1] * ve"
    "hicle.chassis.frontSuspension.steering.steeringShaft.q_3[1] + (vehicle.chassis.frontSu"
    "spension.steering.steeringShaft.p_2[2] * vehicle.chassis.frontSuspension.steering.stee"
    "ringShaft._der_q_3[2] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_p_"
    "2[2] * vehicle.chassis.frontSuspension.steering.steeringShaft.q_3[2]) + (vehicle.chass"
    "is.frontSuspension.steering.steeringShaft.p_2[3] * vehicle.chassis.frontSuspension.ste"
    "ering.steeringShaft._der_q_3[3] + vehicle.chassis.frontSuspension.steering.steeringSha"
    "ft._der_p_2[3] * vehicle.chassis.frontSuspension.steering.steeringShaft.q_3[3]))) / te"
    "mp_00123884";

}  // namespace zolmar5_test

#endif
