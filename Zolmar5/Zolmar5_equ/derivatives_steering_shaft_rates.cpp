/* Derivative piece 1, group 8: the steering shaft's rates up to the
 * steering column's angular velocity, the second components of the
 * front-right damper's and spring's mount moments, and the rate of the
 * front-left upper inner joints' angle. */
#include "derivatives_loop_closure_forms.h"
#include "derivatives_front_suspension_positions.h"

namespace zolmar5 {

using namespace d12;

namespace {

/* Texts of the shaft's checked operations: I_n the inner division of the
 * normalised vector's length rate in step n, O_n_i the outer division of
 * its component i. */
constexpr const char* kI_1 =
    "((vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[1] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[1] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[1] * vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[1] + (vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[2] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[2] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[2] * vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[2]) + (vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[3] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[3] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[3] * vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[3])) / (2 * vehicle.chassis.frontSuspension.steering.steeringShaft.s))";
// The steps number the vectors in the order they are normalised below. Within a step the component
// texts stand in the order of their first use, here 3, 1, 2. Each text must go with the matching
// component index in its call: a swap leaves the arithmetic unchanged but hands the checked
// division the text of another component.
constexpr const char* kO_1_3 =
    "((vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[3] * vehicle.chassis.frontSuspension.steering.steeringShaft.s - vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[3] * ((vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[1] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[1] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[1] * vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[1] + (vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[2] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[2] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[2] * vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[2]) + (vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[3] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[3] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[3] * vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[3])) / (2 * vehicle.chassis.frontSuspension.steering.steeringShaft.s))) / vehicle.chassis.frontSuspension.steering.steeringShaft.s ^ 2)";
constexpr const char* kO_1_1 =
    "((vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[1] * vehicle.chassis.frontSuspension.steering.steeringShaft.s - vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[1] * ((vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[1] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[1] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[1] * vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[1] + (vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[2] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[2] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[2] * vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[2]) + (vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[3] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[3] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[3] * vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[3])) / (2 * vehicle.chassis.frontSuspension.steering.steeringShaft.s))) / vehicle.chassis.frontSuspension.steering.steeringShaft.s ^ 2)";
constexpr const char* kO_1_2 =
    "((vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[2] * vehicle.chassis.frontSuspension.steering.steeringShaft.s - vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[2] * ((vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[1] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[1] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[1] * vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[1] + (vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[2] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[2] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[2] * vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[2]) + (vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[3] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[3] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_r_rel_ab[3] * vehicle.chassis.frontSuspension.steering.steeringShaft.r_rel_ab[3])) / (2 * vehicle.chassis.frontSuspension.steering.steeringShaft.s))) / vehicle.chassis.frontSuspension.steering.steeringShaft.s ^ 2)";
// Step 8 normalises the vector at G into g; temp_00123681 is the norm at nG.
constexpr const char* kI_8 =
    "((temp_00008404 * _der_temp_00008404 + _der_temp_00008404 * temp_00008404 + (temp_00008405 * _der_temp_00008405 + _der_temp_00008405 * temp_00008405) + (temp_00008406 * _der_temp_00008406 + _der_temp_00008406 * temp_00008406)) / (2 * temp_00123681))";
constexpr const char* kO_8_3 =
    "(_der_temp_00008406 * temp_00123681 - temp_00008406 * ((temp_00008404 * _der_temp_00008404 + _der_temp_00008404 * temp_00008404 + (temp_00008405 * _der_temp_00008405 + _der_temp_00008405 * temp_00008405) + (temp_00008406 * _der_temp_00008406 + _der_temp_00008406 * temp_00008406)) / (2 * temp_00123681))) / temp_00123681 ^ 2";
constexpr const char* kO_8_2 =
    "(_der_temp_00008405 * temp_00123681 - temp_00008405 * ((temp_00008404 * _der_temp_00008404 + _der_temp_00008404 * temp_00008404 + (temp_00008405 * _der_temp_00008405 + _der_temp_00008405 * temp_00008405) + (temp_00008406 * _der_temp_00008406 + _der_temp_00008406 * temp_00008406)) / (2 * temp_00123681))) / temp_00123681 ^ 2";
constexpr const char* kO_8_1 =
    "(_der_temp_00008404 * temp_00123681 - temp_00008404 * ((temp_00008404 * _der_temp_00008404 + _der_temp_00008404 * temp_00008404 + (temp_00008405 * _der_temp_00008405 + _der_temp_00008405 * temp_00008405) + (temp_00008406 * _der_temp_00008406 + _der_temp_00008406 * temp_00008406)) / (2 * temp_00123681))) / temp_00123681 ^ 2";
// Step 11 normalises the vector at K, whose rate is that of m3 × g, into k.
constexpr const char* kI_11 =
    "((temp_00008431 * _der_temp_00008431 + _der_temp_00008431 * temp_00008431 + (temp_00008432 * _der_temp_00008432 + _der_temp_00008432 * temp_00008432) + (temp_00008433 * _der_temp_00008433 + _der_temp_00008433 * temp_00008433)) / (2 * temp_00123682))";
constexpr const char* kO_11_1 =
    "(_der_temp_00008431 * temp_00123682 - temp_00008431 * ((temp_00008431 * _der_temp_00008431 + _der_temp_00008431 * temp_00008431 + (temp_00008432 * _der_temp_00008432 + _der_temp_00008432 * temp_00008432) + (temp_00008433 * _der_temp_00008433 + _der_temp_00008433 * temp_00008433)) / (2 * temp_00123682))) / temp_00123682 ^ 2";
constexpr const char* kO_11_3 =
    "(_der_temp_00008433 * temp_00123682 - temp_00008433 * ((temp_00008431 * _der_temp_00008431 + _der_temp_00008431 * temp_00008431 + (temp_00008432 * _der_temp_00008432 + _der_temp_00008432 * temp_00008432) + (temp_00008433 * _der_temp_00008433 + _der_temp_00008433 * temp_00008433)) / (2 * temp_00123682))) / temp_00123682 ^ 2";
constexpr const char* kO_11_2 =
    "(_der_temp_00008432 * temp_00123682 - temp_00008432 * ((temp_00008431 * _der_temp_00008431 + _der_temp_00008431 * temp_00008431 + (temp_00008432 * _der_temp_00008432 + _der_temp_00008432 * temp_00008432) + (temp_00008433 * _der_temp_00008433 + _der_temp_00008433 * temp_00008433)) / (2 * temp_00123682))) / temp_00123682 ^ 2";
// Step 13 normalises the vector at J, whose rate is that of v × k, into j.
constexpr const char* kI_13 =
    "((temp_00008458 * _der_temp_00008458 + _der_temp_00008458 * temp_00008458 + (temp_00008459 * _der_temp_00008459 + _der_temp_00008459 * temp_00008459) + (temp_00008460 * _der_temp_00008460 + _der_temp_00008460 * temp_00008460)) / (2 * temp_00123683))";
constexpr const char* kO_13_2 =
    "(_der_temp_00008459 * temp_00123683 - temp_00008459 * ((temp_00008458 * _der_temp_00008458 + _der_temp_00008458 * temp_00008458 + (temp_00008459 * _der_temp_00008459 + _der_temp_00008459 * temp_00008459) + (temp_00008460 * _der_temp_00008460 + _der_temp_00008460 * temp_00008460)) / (2 * temp_00123683))) / temp_00123683 ^ 2";
constexpr const char* kO_13_3 =
    "(_der_temp_00008460 * temp_00123683 - temp_00008460 * ((temp_00008458 * _der_temp_00008458 + _der_temp_00008458 * temp_00008458 + (temp_00008459 * _der_temp_00008459 + _der_temp_00008459 * temp_00008459) + (temp_00008460 * _der_temp_00008460 + _der_temp_00008460 * temp_00008460)) / (2 * temp_00123683))) / temp_00123683 ^ 2";
constexpr const char* kO_13_1 =
    "(_der_temp_00008458 * temp_00123683 - temp_00008458 * ((temp_00008458 * _der_temp_00008458 + _der_temp_00008458 * temp_00008458 + (temp_00008459 * _der_temp_00008459 + _der_temp_00008459 * temp_00008459) + (temp_00008460 * _der_temp_00008460 + _der_temp_00008460 * temp_00008460)) / (2 * temp_00123683))) / temp_00123683 ^ 2";
// Step 15 normalises a vector whose first component is a value of its own, temp_00008128, while
// its rate is still that of T_2[1,1]. That is why it goes through unit_rate_t. There are outer
// texts for components 1 and 2 only, because step 16 reads no third one.
constexpr const char* kI_15 =
    "((temp_00008128 * vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,1] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,1] * temp_00008128 + (vehicle.chassis.frontSuspension.steering.steeringShaft.T_2[1,2] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,2] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,2] * vehicle.chassis.frontSuspension.steering.steeringShaft.T_2[1,2]) + (vehicle.chassis.frontSuspension.steering.steeringShaft.T_2[1,3] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,3] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,3] * vehicle.chassis.frontSuspension.steering.steeringShaft.T_2[1,3])) / (2 * temp_00123673))";
constexpr const char* kO_15_1 =
    "(vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,1] * temp_00123673 - temp_00008128 * ((temp_00008128 * vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,1] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,1] * temp_00008128 + (vehicle.chassis.frontSuspension.steering.steeringShaft.T_2[1,2] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,2] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,2] * vehicle.chassis.frontSuspension.steering.steeringShaft.T_2[1,2]) + (vehicle.chassis.frontSuspension.steering.steeringShaft.T_2[1,3] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,3] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,3] * vehicle.chassis.frontSuspension.steering.steeringShaft.T_2[1,3])) / (2 * temp_00123673))) / temp_00123673 ^ 2";
constexpr const char* kO_15_2 =
    "(vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,2] * temp_00123673 - vehicle.chassis.frontSuspension.steering.steeringShaft.T_2[1,2] * ((temp_00008128 * vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,1] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,1] * temp_00008128 + (vehicle.chassis.frontSuspension.steering.steeringShaft.T_2[1,2] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,2] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,2] * vehicle.chassis.frontSuspension.steering.steeringShaft.T_2[1,2]) + (vehicle.chassis.frontSuspension.steering.steeringShaft.T_2[1,3] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,3] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_T_2[1,3] * vehicle.chassis.frontSuspension.steering.steeringShaft.T_2[1,3])) / (2 * temp_00123673))) / temp_00123673 ^ 2";
// Step 16 normalises the two-component vector (−n_12[2], n_12[1]), so its inner sum has two
// squares instead of three. The two minus signs in the first product cancel, which is why the code
// multiplies n_12[2] by its rate directly.
constexpr const char* kI_16 =
    "(((- vehicle.chassis.frontSuspension.steering.steeringShaft.n_12[2]) * (- vehicle.chassis.frontSuspension.steering.steeringShaft._der_n_12[2]) + (- vehicle.chassis.frontSuspension.steering.steeringShaft._der_n_12[2]) * (- vehicle.chassis.frontSuspension.steering.steeringShaft.n_12[2]) + (vehicle.chassis.frontSuspension.steering.steeringShaft.n_12[1] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_n_12[1] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_n_12[1] * vehicle.chassis.frontSuspension.steering.steeringShaft.n_12[1])) / (2 * temp_00123674))";
constexpr const char* kO_16_2 =
    "(vehicle.chassis.frontSuspension.steering.steeringShaft._der_n_12[1] * temp_00123674 - vehicle.chassis.frontSuspension.steering.steeringShaft.n_12[1] * (((- vehicle.chassis.frontSuspension.steering.steeringShaft.n_12[2]) * (- vehicle.chassis.frontSuspension.steering.steeringShaft._der_n_12[2]) + (- vehicle.chassis.frontSuspension.steering.steeringShaft._der_n_12[2]) * (- vehicle.chassis.frontSuspension.steering.steeringShaft.n_12[2]) + (vehicle.chassis.frontSuspension.steering.steeringShaft.n_12[1] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_n_12[1] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_n_12[1] * vehicle.chassis.frontSuspension.steering.steeringShaft.n_12[1])) / (2 * temp_00123674))) / temp_00123674 ^ 2";
constexpr const char* kO_16_1 =
    "((- vehicle.chassis.frontSuspension.steering.steeringShaft._der_n_12[2]) * temp_00123674 - (- vehicle.chassis.frontSuspension.steering.steeringShaft.n_12[2]) * (((- vehicle.chassis.frontSuspension.steering.steeringShaft.n_12[2]) * (- vehicle.chassis.frontSuspension.steering.steeringShaft._der_n_12[2]) + (- vehicle.chassis.frontSuspension.steering.steeringShaft._der_n_12[2]) * (- vehicle.chassis.frontSuspension.steering.steeringShaft.n_12[2]) + (vehicle.chassis.frontSuspension.steering.steeringShaft.n_12[1] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_n_12[1] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_n_12[1] * vehicle.chassis.frontSuspension.steering.steeringShaft.n_12[1])) / (2 * temp_00123674))) / temp_00123674 ^ 2";
// Step 18 normalises the vector at F, whose rate is that of u × h with h[3] = 0, into p.
constexpr const char* kI_18 =
    "((temp_00008209 * _der_temp_00008209 + _der_temp_00008209 * temp_00008209 + (temp_00008210 * _der_temp_00008210 + _der_temp_00008210 * temp_00008210) + (temp_00008211 * _der_temp_00008211 + _der_temp_00008211 * temp_00008211)) / (2 * temp_00123676))";
constexpr const char* kO_18_1 =
    "(_der_temp_00008209 * temp_00123676 - temp_00008209 * ((temp_00008209 * _der_temp_00008209 + _der_temp_00008209 * temp_00008209 + (temp_00008210 * _der_temp_00008210 + _der_temp_00008210 * temp_00008210) + (temp_00008211 * _der_temp_00008211 + _der_temp_00008211 * temp_00008211)) / (2 * temp_00123676))) / temp_00123676 ^ 2";
constexpr const char* kO_18_2 =
    "(_der_temp_00008210 * temp_00123676 - temp_00008210 * ((temp_00008209 * _der_temp_00008209 + _der_temp_00008209 * temp_00008209 + (temp_00008210 * _der_temp_00008210 + _der_temp_00008210 * temp_00008210) + (temp_00008211 * _der_temp_00008211 + _der_temp_00008211 * temp_00008211)) / (2 * temp_00123676))) / temp_00123676 ^ 2";
constexpr const char* kO_18_3 =
    "(_der_temp_00008211 * temp_00123676 - temp_00008211 * ((temp_00008209 * _der_temp_00008209 + _der_temp_00008209 * temp_00008209 + (temp_00008210 * _der_temp_00008210 + _der_temp_00008210 * temp_00008210) + (temp_00008211 * _der_temp_00008211 + _der_temp_00008211 * temp_00008211)) / (2 * temp_00123676))) / temp_00123676 ^ 2";
// The clamp to [−1, 1] keeps the value under the root from going negative when rounding pushes p·q
// slightly past 1 in size.
constexpr const char* kS19 =
    "sqrt(1 - min(1, max(-1, vehicle.chassis.frontSuspension.steering.steeringShaft.p_2[1] * vehicle.chassis.frontSuspension.steering.steeringShaft.q_3[1] + vehicle.chassis.frontSuspension.steering.steeringShaft.p_2[2] * vehicle.chassis.frontSuspension.steering.steeringShaft.q_3[2] + vehicle.chassis.frontSuspension.steering.steeringShaft.p_2[3] * vehicle.chassis.frontSuspension.steering.steeringShaft.q_3[3])) ^ 2)";
// This text describes the whole guarded quotient, with strict comparisons. The branch in the code
// also takes equality as clamped, because the root is exactly 0 there.
constexpr const char* kS20 =
    "noEvent(if 1 < max(-1, vehicle.chassis.frontSuspension.steering.steeringShaft.p_2[1] * vehicle.chassis.frontSuspension.steering.steeringShaft.q_3[1] + vehicle.chassis.frontSuspension.steering.steeringShaft.p_2[2] * vehicle.chassis.frontSuspension.steering.steeringShaft.q_3[2] + vehicle.chassis.frontSuspension.steering.steeringShaft.p_2[3] * vehicle.chassis.frontSuspension.steering.steeringShaft.q_3[3]) then 0 else noEvent(if -1 > vehicle.chassis.frontSuspension.steering.steeringShaft.p_2[1] * vehicle.chassis.frontSuspension.steering.steeringShaft.q_3[1] + vehicle.chassis.frontSuspension.steering.steeringShaft.p_2[2] * vehicle.chassis.frontSuspension.steering.steeringShaft.q_3[2] + vehicle.chassis.frontSuspension.steering.steeringShaft.p_2[3] * vehicle.chassis.frontSuspension.steering.steeringShaft.q_3[3] then 0 else vehicle.chassis.frontSuspension.steering.steeringShaft.p_2[1] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_q_3[1] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_p_2[1] * vehicle.chassis.frontSuspension.steering.steeringShaft.q_3[1] + (vehicle.chassis.frontSuspension.steering.steeringShaft.p_2[2] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_q_3[2] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_p_2[2] * vehicle.chassis.frontSuspension.steering.steeringShaft.q_3[2]) + (vehicle.chassis.frontSuspension.steering.steeringShaft.p_2[3] * vehicle.chassis.frontSuspension.steering.steeringShaft._der_q_3[3] + vehicle.chassis.frontSuspension.steering.steeringShaft._der_p_2[3] * vehicle.chassis.frontSuspension.steering.steeringShaft.q_3[3]))) / temp_00123884";

/* Rate of component i of a normalised vector x/|x| from x, its rate dx and
 * its norm: the rate of the norm by the inner division, then the
 * component's by the outer one. The inner division is evaluated anew for
 * every component. */
double unit_rate(qel_t* qel, const zvec& z, int x, int dx, int norm, int i, const char* inner,
                 const char* outer) {
    // The norm's rate is 2(x·dx) / (2|x|). All three components of dx must therefore be set before
    // the first call for a vector, whichever component is asked for, and the norm must not be
    // zero. For x = (3, 4, 0) and dx = (1, 0, 0) with norm 5, this gives 6 / 10 = 0.6.
    const double dnorm = qel_divide_equation(
        qel,
        ((z[x] * z[dx] + z[x] * z[dx]) + (z[x + 1] * z[dx + 1] + z[x + 1] * z[dx + 1])) +
            (z[x + 2] * z[dx + 2] + z[x + 2] * z[dx + 2]),
        z[norm] + z[norm], inner);
    // Quotient rule for x_i/|x|, with i counted from 1. With the numbers above, component 1 is
    // (1·5 − 0.6·3) / 25 = 0.128 and component 2 is (0 − 0.6·4) / 25 = −0.096. The result is
    // perpendicular to x, as the rate of a unit vector has to be.
    return qel_divide_equation(qel, z[dx + i - 1] * z[norm] - dnorm * z[x + i - 1],
                               z[norm] * z[norm], outer);
}
/* The same for the vector (t, u[2], u[3]), stored apart. */
double unit_rate_t(qel_t* qel, const zvec& z, int t, int u, int du, int norm, int i,
                   const char* inner, const char* outer) {
    // Slot t replaces u[1] as a value, but its rate is taken from du[1]; the formula therefore
    // holds only while t and u[1] change at the same rate. Slot u itself is not read here, only u
    // + 1 and u + 2.
    const double dnorm = qel_divide_equation(
        qel,
        ((z[t] * z[du] + z[t] * z[du]) + (z[u + 1] * z[du + 1] + z[u + 1] * z[du + 1])) +
            (z[u + 2] * z[du + 2] + z[u + 2] * z[du + 2]),
        z[norm] + z[norm], inner);
    // Component 1 lies at t; components 2 and 3 lie at u + 1 and u + 2, so the base u serves for
    // those two alone.
    const double xi = i == 1 ? (double)z[t] : (double)z[u + i - 1];
    // The same quotient rule as in unit_rate, with the separately stored component as the value
    // and du for the rate of every component.
    return qel_divide_equation(qel, z[du + i - 1] * z[norm] - dnorm * xi, z[norm] * z[norm], outer);
}

/* Rate of component i of the cross product x × y: the two negative
 * products summed first, then the two positive ones, then the sums. */
double cross_rate(const zvec& z, int x, int dx, int y, int dy, int i) {
    // Component i reads only the other two components of x, y and their rates. The caller relies
    // on this when it asks for a component before the i-th entries of dx or dy have been written.
    // Regrouping the sums may change the last bits of the result, since floating-point addition is
    // not associative.
    switch (i) {
        case 1:
            // Component 1 is the rate of x[2]·y[3] − x[3]·y[2], the product rule giving four
            // terms.
            return ((-z[dx + 2]) * z[y + 1] - z[x + 2] * z[dy + 1]) +
                   (z[x + 1] * z[dy + 2] + z[dx + 1] * z[y + 2]);
        case 2:
            // Component 2 is the rate of x[3]·y[1] − x[1]·y[3].
            return ((-z[dx]) * z[y + 2] - z[x] * z[dy + 2]) + (z[x + 2] * z[dy] + z[dx + 2] * z[y]);
        default:
            // Component 3 is the rate of x[1]·y[2] − x[2]·y[1]. Any index other than 1 and 2 ends
            // here, so callers must keep i within 1 to 3.
            return ((-z[dx + 1]) * z[y] - z[x + 1] * z[dy]) + (z[x] * z[dy + 1] + z[dx] * z[y + 1]);
    }
}

/* Rate of component i of a vector resolved in frame a (axes a1, a2, a3)
 * from its world rate: (x'[j]·ω_a[k] − x'[k]·ω_a[j]) + a_i·dx. */
double frame_a_rate(const zvec& z, int xr, int wa, int dworld, int i) {
    // These are the same slots as a1, a2 and a3 in derivatives_1_rates; a change of one must be
    // made in the other as well.
    constexpr int a[3] = {25474, 25477, 25480};
    // Zero-based offsets of the two components that follow i cyclically: i = 1 gives 1 and 2, i =
    // 2 gives 2 and 0, i = 3 gives 0 and 1. Component i of xr itself is not read, so it may still
    // be unset at the call.
    const int j = i % 3, k = (i + 1) % 3;
    // The first part is component i of x × ω_a, the apparent turning of a vector seen from a
    // rotating frame. For x = (1, 0, 0), ω_a = (0, 0, 2) and no world rate, component 2 is 0·0 −
    // 1·2 = −2: a vector at rest in the world appears to turn backwards.
    return (z[xr + j] * z[wa + k] - z[xr + k] * z[wa + j]) + dot(z, a[i - 1], dworld);
}

// A macro rather than a constant, because the texts below are built by joining adjacent string
// literals, which works only with literals.
#define FL_UIJ "vehicle.chassis.frontSuspension.leftLinkage.steerAndUpperJoints.upperInnerJoints.motion"

}  // namespace

// Works in place on the slots seen through z: each statement reads values set before the call or
// written further up, so the order of statements is part of the computation. The vectors G, K, J
// and F, their norms and the unit vectors made from them are only read here and must already
// belong to the current state; only rates are derived from them. Swapping two statements may
// silently mix in a rate left over from an earlier evaluation.
void derivatives_1_rates(qel_t* qel) {
    const zvec z(qel);

    /* ---- The steering shaft's rates. ---- */
    constexpr int r = 25437, dr = 34256, s = 25316, u = 25330, du = 32605, dv = 32611;
    // Two scalar factors applied to the shaft direction. No term for their own rates appears
    // below, so they are treated as constant in time.
    constexpr int sigma1 = 21462, sigma2 = 21463;
    // b1, b2 and b3 are the axes of a frame turning with the angular velocity at wb. The four
    // slots from nw hold the zeros and negated components of that velocity which the axis rates
    // use as factors.
    constexpr int b1 = 25450, b2 = 25453, b3 = 25456, wb = 25209, nw = 35085, db1 = 36978, db2 = 36984;
    // Axes and angular velocity of the second frame, in which n4x and m2x are resolved; wa has to
    // be given in those same axes for frame_a_rate to hold.
    constexpr int a1 = 25474, a2 = 25477, a3 = 25480, wa = 25483;
    constexpr int n4x = 36981, m2x = 36987, dn4 = 33177, dm2 = 33188;
    constexpr int G = 34402, nG = 37700, dG = 35076, g = 25357, dg = 33174;
    constexpr int n4 = 25360, m2 = 25407, m3 = 25422, dm3 = 33197;
    constexpr int K = 34405, nK = 37701, dK = 35079, k = 25404, dk = 33185;
    constexpr int v = 25339, J = 34408, nJ = 37702, dJ = 35082, j = 25416, dj = 33194;
    constexpr int q = 25401, dq = 33182;
    constexpr int t = 34392, nt = 37693, n12 = 25354, dn12 = 33161, nn = 37694, h = 25396, dh = 33180;
    constexpr int F = 34393, nF = 37695, dF = 35073, p = 25413, dp = 33191;

    // Scales the rate of the unit vector r/s by sigma1 to give du, then forms dv from du. sigma1
    // therefore enters dv twice, once through du and once in the product. Component i of du and dv
    // is complete after one call, but all three components of dr must be known before the first.
    auto du_i = [&](int i, const char* outer) {
        z[du + i - 1] = unit_rate(qel, z, r, dr, s, i, kI_1, outer) * z[sigma1];
        z[dv + i - 1] = (z[sigma2] * z[sigma1]) * z[du + i - 1];
    };
    // Weights the rows of the matrix at kB, stored row by row, with the three numbers from slot
    // 13415 on. For kk = 1 the entries are kB, kB + 3 and kB + 6, the first column, so this is a
    // product with the transposed matrix.
    auto b3_k = [&](int kk) {
        z[b3 + kk - 1] = (z[13415] * z[kB + kk - 1] + z[13416] * z[kB + 2 + kk]) +
                         z[13417] * z[kB + 5 + kk];
    };
    // Rate of the first axis, ω3·b2 − ω2·b3, which is ω × b1 written in the frame's own axes. It
    // needs nw = 0, nw + 1 = −ω2 and component kk of b3 to be set beforehand.
    auto db1_k = [&](int kk) {
        z[db1 + kk - 1] = (z[b1 + kk - 1] * z[nw] + z[wb + 2] * z[b2 + kk - 1]) +
                          z[nw + 1] * z[b3 + kk - 1];
    };
    // Rate of the second axis, −ω3·b1 + ω1·b3. It needs nw + 2 = −ω3, nw + 3 = 0 and the
    // components of b3 already filled for the first axis.
    auto db2_k = [&](int kk) {
        z[db2 + kk - 1] = (z[b1 + kk - 1] * z[nw + 2] + z[nw + 3] * z[b2 + kk - 1]) +
                          z[wb] * z[b3 + kk - 1];
    };

    // Component 3 goes first because dG[3] needs dv[3]; components 1 and 2 follow just before
    // their own sums.
    du_i(3, kO_1_3);
    z[nw] = 0.0;
    b3_k(1);
    z[nw + 1] = -z[wb + 1];
    db1_k(1);
    b3_k(2);
    db1_k(2);
    b3_k(3);
    db1_k(3);
    z[n4x + 1] = dot(z, a2, b1);
    z[n4x] = dot(z, a1, b1);
    // Component 3 reads only n4x[1] and n4x[2], so it can be formed before n4x[3] is set two
    // statements later. The world rate db1, by contrast, must be complete, since its scalar
    // product with the axis uses all three components.
    z[dn4 + 2] = frame_a_rate(z, n4x, wa, db1, 3);
    z[dG + 2] = z[dv + 2] + z[dn4 + 2];
    z[n4x + 2] = dot(z, a3, b1);
    z[dn4] = frame_a_rate(z, n4x, wa, db1, 1);
    du_i(1, kO_1_1);
    z[dG] = z[dv] + z[dn4];
    z[dn4 + 1] = frame_a_rate(z, n4x, wa, db1, 2);
    du_i(2, kO_1_2);
    z[dG + 1] = z[dv + 1] + z[dn4 + 1];
    // Only now are all three components of dG written, and the norm's rate inside unit_rate sums
    // over all of them.
    z[dg + 2] = unit_rate(qel, z, G, dG, nG, 3, kI_8, kO_8_3);
    z[nw + 2] = -z[wb + 2];
    z[nw + 3] = 0.0;
    db2_k(1);
    db2_k(2);
    db2_k(3);
    z[m2x + 2] = dot(z, a3, b2);
    z[m2x + 1] = dot(z, a2, b2);
    // Reads m2x[2] and m2x[3], both just set; m2x[1] follows afterwards and is first needed for
    // component 3.
    z[dm2] = frame_a_rate(z, m2x, wa, db2, 1);
    z[m2x] = dot(z, a1, b2);
    z[dm2 + 2] = frame_a_rate(z, m2x, wa, db2, 3);
    // Component 2 of the rate of n4 × m2 uses components 1 and 3 of dm2 only, so dm2[2] can still
    // be open at this point.
    z[dm3 + 1] = cross_rate(z, n4, dn4, m2, dm2, 2);
    z[dg + 1] = unit_rate(qel, z, G, dG, nG, 2, kI_8, kO_8_2);
    z[dm2 + 1] = frame_a_rate(z, m2x, wa, db2, 2);
    z[dm3 + 2] = cross_rate(z, n4, dn4, m2, dm2, 3);
    // Component 1 of the rate of m3 × g needs components 2 and 3 of dm3 and dg. Their first
    // components are written in the next two statements, before components 2 and 3 of dK ask for
    // them.
    z[dK] = cross_rate(z, m3, dm3, g, dg, 1);
    z[dg] = unit_rate(qel, z, G, dG, nG, 1, kI_8, kO_8_1);
    z[dm3] = cross_rate(z, n4, dn4, m2, dm2, 1);
    z[dK + 1] = cross_rate(z, m3, dm3, g, dg, 2);
    z[dK + 2] = cross_rate(z, m3, dm3, g, dg, 3);
    // All of dK has to be in place here, for the same reason as dG above.
    z[dk] = unit_rate(qel, z, K, dK, nK, 1, kI_11, kO_11_1);
    z[dk + 2] = unit_rate(qel, z, K, dK, nK, 3, kI_11, kO_11_3);
    // Uses dk[1] and dk[3]; dk[2] is written next, in time for the two other components of dJ.
    z[dJ + 1] = cross_rate(z, v, dv, k, dk, 2);
    z[dk + 1] = unit_rate(qel, z, K, dK, nK, 2, kI_11, kO_11_2);
    z[dJ] = cross_rate(z, v, dv, k, dk, 1);
    z[dJ + 2] = cross_rate(z, v, dv, k, dk, 3);
    z[dj + 1] = unit_rate(qel, z, J, dJ, nJ, 2, kI_13, kO_13_2);
    z[dj + 2] = unit_rate(qel, z, J, dJ, nJ, 3, kI_13, kO_13_3);
    // Component 1 of the rate of j × v uses dj[2] and dj[3]. The first component of dj comes
    // later, ahead of dq[2] and dq[3], which need it.
    z[dq] = cross_rate(z, j, dj, v, dv, 1);
    // Only the first two components of this unit vector's rate are formed, as nothing further down
    // reads a third.
    z[dn12] = unit_rate_t(qel, z, t, u, du, nt, 1, kI_15, kO_15_1);
    z[dn12 + 1] = unit_rate_t(qel, z, t, u, du, nt, 2, kI_15, kO_15_2);
    /* h = (−n_12[2], n_12[1])/|n|: its two rates with the two-component
     * norm rate evaluated anew in each. */
    auto dnorm_n = [&]() {
        return qel_divide_equation(
            qel,
            (z[n12] * z[dn12] + z[n12] * z[dn12]) + (z[n12 + 1] * z[dn12 + 1] + z[n12 + 1] * z[dn12 + 1]),
            z[nn] + z[nn], kI_16);
    };
    {
        const double dnorm = dnorm_n();
        // Second component first, because dF[1] depends on it. As h is n_12 turned by a quarter
        // turn and scaled to length 1, n_12 = (0.6, 0.8) gives h = (−0.8, 0.6).
        z[dh + 1] = qel_divide_equation(qel, z[dn12] * z[nn] - dnorm * z[n12], z[nn] * z[nn], kO_16_2);
    }
    // F has the form u × h with h[3] = 0, so its first component is −u[3]·h[2] and only two
    // product-rule terms remain.
    z[dF] = (-z[du + 2]) * z[h + 1] - z[dh + 1] * z[u + 2];
    {
        const double dnorm = dnorm_n();
        // Quotient rule for −n_12[2]/|n|; the minus sign is carried into both terms, which is why
        // the norm's rate enters with a plus here.
        z[dh] = qel_divide_equation(qel, dnorm * z[n12 + 1] + (-z[dn12 + 1]) * z[nn], z[nn] * z[nn],
                                    kO_16_1);
    }
    z[dF + 1] = z[h] * z[du + 2] + z[u + 2] * z[dh];
    // Rate of u[1]·h[2] − u[2]·h[1]. It is the only component of dF that needs both rates of h,
    // and it completes dF for the normalisation that follows.
    z[dF + 2] = ((-z[du + 1]) * z[h] - z[dh] * z[u + 1]) + (z[u] * z[dh + 1] + z[h + 1] * z[du]);
    z[dp] = unit_rate(qel, z, F, dF, nF, 1, kI_18, kO_18_1);
    z[dj] = unit_rate(qel, z, J, dJ, nJ, 1, kI_13, kO_13_1);
    z[dq + 1] = cross_rate(z, j, dj, v, dv, 2);
    z[dp + 1] = unit_rate(qel, z, F, dF, nF, 2, kI_18, kO_18_2);
    z[dq + 2] = cross_rate(z, j, dj, v, dv, 3);
    z[dp + 2] = unit_rate(qel, z, F, dF, nF, 3, kI_18, kO_18_3);

    /* The rate of asin(min(1, max(−1, p·q))). While the clamp holds the
     * angle at ±π/2 (|p·q| ≥ 1) the angle does not change: its rate is 0,
     * not the quotient 0/0 of the unclamped formula. A NaN p·q passes
     * through the division. */
    constexpr int root = 37828, asin_rate = 33200, column_rate = 32477;
    // The root is stored whichever branch follows. For p·q = 0.6 it is sqrt(1 − 0.36) = 0.8.
    z[root] = qel_sqrt_equation(
        qel,
        1.0 - qel_min(1.0, qel_max(-1.0, dot(z, p, q))) * qel_min(1.0, qel_max(-1.0, dot(z, p, q))),
        kS19);
    // The first test catches p·q ≥ 1 and the second p·q ≤ −1. Equality has to count as clamped,
    // since the root is 0 there and would become the divisor below.
    if (qel_max(-1.0, dot(z, p, q)) >= 1.0 || -1.0 >= dot(z, p, q)) {
        z[asin_rate] = 0.0;
    } else {
        // Chain rule for asin: the rate of p·q divided by sqrt(1 − (p·q)²). With p·q = 0.6 and a
        // rate of 0.4 for the product, the angle's rate is 0.4 / 0.8 = 0.5. Both dp and dq must be
        // complete.
        z[asin_rate] = qel_divide_equation(
            qel,
            ((z[p] * z[dq] + z[dp] * z[q]) + (z[p + 1] * z[dq + 1] + z[dp + 1] * z[q + 1])) +
                (z[p + 2] * z[dq + 2] + z[dp + 2] * z[q + 2]),
            z[root], kS20);
    }
    // The asin's rate enters with a minus sign, so a growing asin lowers this rate; slot 32481
    // supplies the other part.
    z[column_rate] = z[32481] - z[asin_rate];
    constexpr int nc = 11147;
    // Third component of ω × (c·n), with ω at wb, c the rate just formed and n the vector at nc.
    // The next statement gives the second component. For ω = (1, 2, 3), n = (1, 0, 0) and c = 2
    // they are −4 and 6.
    z[25196] = (z[column_rate] * z[nc]) * (-z[wb + 1]) + z[wb] * (z[column_rate] * z[nc + 1]);
    z[25195] = (z[column_rate] * z[nc + 2]) * (-z[wb]) + z[wb + 2] * (z[column_rate] * z[nc]);

    /* ---- The front-right damper's and spring's mount moments, second
     * components. ---- */
    z[25083] = (-z[25081]) * 0.025 + z[25079] * 0.45;
    // Subtracting f[3]·a[1] − a[3]·f[1] adds the second component of a × f, so the result is the
    // moment for the summed arm r + a, with a read from slots 11130 and 11132.
    z[25113] = z[25083] - (z[25081] * z[11130] + z[11132] * (-z[25079]));
    // The same two steps with the same fixed arm for the force at slots 25028 to 25030, and with
    // slots 11123 and 11125 as the second arm.
    z[25032] = (-z[25030]) * 0.025 + z[25028] * 0.45;
    z[25107] = z[25032] - (z[25030] * z[11123] + z[11125] * (-z[25028]));

    /* ---- The front-left upper inner joints' angle rate: the velocities of
     * the lower end of the king pin and of the joints' centre along their
     * chains, the rate of the loop's relative position in chassis axes and
     * of the closure's coefficients. ---- */
    struct velocity_link_t {
        // First slots of the angular velocity, of the offset vector, of the stored cross product ω
        // × offset and of the 3 × 3 matrix. The velocities below list each slot separately,
        // because they need not be adjacent: the first chain starts from 32638, 32642 and 32646.
        int omega, v, c, M;
        int Vin[3], Vout[3];
    };
    // Two chains of two links each. The output slots of entry 0 are the inputs of entry 1, and
    // those of entry 2 the inputs of entry 3, so the loops must run through the array in this
    // order. The chains end in slots 32704 to 32706 and 32701 to 32703.
    static const velocity_link_t kLinks[4] = {
        {22910, 10409, 34719, 23957, {32638, 32642, 32646}, {32681, 32682, 32683}},
        {22910, 12838, 34722, 23957, {32681, 32682, 32683}, {32704, 32705, 32706}},
        {kW, 10766, 34737, kB, {32707, 32708, 32709}, {32684, 32685, 32686}},
        {kW, 14879, 34731, kB, {32684, 32685, 32686}, {32701, 32702, 32703}},
    };
    // Output velocity is input velocity plus the cross product turned by the transposed matrix,
    // since component kk sums over column kk of M. The cross product at l.c must already be
    // stored.
    auto link_velocity = [&](const velocity_link_t& l, int kk) {
        z[l.Vout[kk - 1]] = (z[l.Vin[kk - 1]] + z[el(l.M, 1, kk)] * z[l.c]) +
                            (z[el(l.M, 2, kk)] * z[l.c + 1] + z[el(l.M, 3, kk)] * z[l.c + 2]);
    };
    constexpr int dr_l = 34728, rc = 34725, rho = 23179, rho2 = 36708, drho = 32687;
    for (const velocity_link_t& l : kLinks) {
        // The local c is the offset vector's first slot, taken from field v; it is not the field
        // c, which holds the cross product.
        const int w = l.omega, c = l.v;
        // These three statements form ω × offset. They run only in this first pass over the links,
        // and the passes for components 2 and 3 reuse the stored result.
        z[l.c] = (-z[w + 2]) * z[c + 1] + z[w + 1] * z[c + 2];
        z[l.c + 1] = (-z[w]) * z[c + 2] + z[w + 2] * z[c];
        z[l.c + 2] = (-z[w + 1]) * z[c] + z[w] * z[c + 1];
        link_velocity(l, 1);
    }
    // Relative velocity of the two chain ends, first chain minus second. The components are taken
    // in turn because every link has to be done for a component before its difference can be
    // formed.
    z[dr_l] = z[32704] - z[32701];
    for (int kk = 2; kk <= 3; ++kk) {
        for (const velocity_link_t& l : kLinks) link_velocity(l, kk);
        // For kk = 2 the slots are 32705 and 32702, for kk = 3 they are 32706 and 32703.
        z[dr_l + kk - 1] = z[32703 + kk] - z[32700 + kk];
    }
    z[rc] = z[36054];
    z[rc + 1] = z[36055];
    z[rc + 2] = z[36056];
    // Turns the relative position into the axes of the matrix at kB and stores it at rho2.
    // Component 1 follows later, because the first component of drho does not need it.
    z[rho2 + 2] = row_dot(z, kB, 3, rc);
    z[rho2 + 1] = row_dot(z, kB, 2, rc);
    // drho is rho2 × ω plus the relative velocity turned into the same axes; the cross product
    // accounts for the rotation of those axes. Each component reads the two other entries of rho2,
    // so rho2[1] must be written before drho[2] and drho[3].
    z[drho] = (z[rho2 + 1] * z[kW + 2] - z[rho2 + 2] * z[kW + 1]) + row_dot(z, kB, 1, dr_l);
    z[rho2] = row_dot(z, kB, 1, rc);
    z[drho + 1] = (z[rho2 + 2] * z[kW] - z[rho2] * z[kW + 2]) + row_dot(z, kB, 2, dr_l);
    z[drho + 2] = (z[rho2] * z[kW + 1] - z[rho2 + 1] * z[kW]) + row_dot(z, kB, 3, dr_l);

    // nU is the joint axis along which drho is projected, while dU and eU are further coefficients
    // of the closure. None of them gets a rate term below, so all three are treated as constant.
    constexpr int nU = 14868, dU = 14991, eU = 16732;
    constexpr int drho_n = 32691, dk3 = 32694, dk1 = 32693, dk2 = 32692, dk1a = 32695, ddiff = 32697;
    constexpr int dk1b = 32698, droot = 32696, dksin = 32700, dkcos = 32699, dphi = 32690;
    constexpr int k1 = 23199, k2 = 23198, k3 = 23200, copy = 23202;
    // Formed first because both dk3 and dk2 use this projection.
    z[drho_n] = dot(z, nU, drho);
    // Rate of ρ·ρ − 2·eU·(n·ρ). The position is read from rho, not from rho2, so rho must already
    // hold its value before this function runs.
    z[dk3] = ((-2.0 * z[eU]) * z[drho_n] + (z[rho + 2] * z[drho + 2] + z[rho + 2] * z[drho + 2])) +
             ((z[rho] * z[drho] + z[rho] * z[drho]) + (z[rho + 1] * z[drho + 1] + z[rho + 1] * z[drho + 1]));
    // Twice the scalar product of dU with n × dρ; each bracketed difference is one component of
    // that cross product.
    z[dk1] = ((z[dU] + z[dU]) * (z[drho + 2] * z[nU + 1] - z[drho + 1] * z[nU + 2]) +
              (z[drho] * z[nU + 2] - z[drho + 2] * z[nU]) * (z[dU + 1] + z[dU + 1])) +
             (z[drho + 1] * z[nU] - z[drho] * z[nU + 1]) * (z[dU + 2] + z[dU + 2]);
    // −2·(d·dρ − e·(n·dρ)), the rate of the second coefficient, which weights the cosine.
    z[dk2] = (dot(z, dU, drho) - z[drho_n] * z[eU]) * (-2.0);
    // Rate of k1² + k2². The next statement subtracts the rate of k3², giving the rate of the
    // discriminant k1² + k2² − k3².
    z[dk1a] = (z[k1] * z[dk1] + z[k1] * z[dk1]) + (z[k2] * z[dk2] + z[k2] * z[dk2]);
    z[ddiff] = (z[dk1a] + (-z[k3]) * z[dk3]) + (-z[dk3]) * z[k3];
    // Rate of max(discriminant, 1e-12) without an event: while the discriminant is above the floor
    // its own rate passes through, otherwise the constant's rate of 0 is used, so the root's rate
    // then vanishes too.
    z[dk1b] = func_Modelica_Mechanics_MultiBody_Frames_Internal_maxWithoutEvent_d_exp76(
        qel, z[23203], 1e-12, z[ddiff], 0.0);
    // Rate of a square root, the rate of its argument over twice the root; slot 37675 must be
    // nonzero.
    z[droot] = qel_divide_equation(qel, z[dk1b], z[37675] + z[37675],
                                   FL_UIJ "._der_k1b / (2 * temp_00123655)");
    // Selects which of the two solutions of k1·sin φ + k2·cos φ = −k3 is followed; every value
    // other than exactly 1 takes the second. For k1 = 0, k2 = 5, k3 = −3 the root is 4, so the
    // first has ksin = −20, kcos = 15 and the second ksin = 20, kcos = 15. The sign choice here
    // must agree with the one used for the angle itself.
    const bool first = z[21909] == 1.0;
    // Product rule for ksin = ∓k2·root − k1·k3, the upper sign for the first solution. Slot copy
    // serves as the root's value and droot as its rate.
    z[dksin] = ((first ? -z[dk2] : z[dk2]) * z[copy] + z[droot] * (first ? -z[k2] : z[k2])) +
               (z[dk3] * (-z[k1]) + (-z[dk1]) * z[k3]);
    // Product rule for kcos = ±k1·root − k2·k3. The root's sign is opposite to that in ksin, which
    // keeps the pair on one solution.
    z[dkcos] = ((first ? z[dk1] : -z[dk1]) * z[copy] + z[droot] * (first ? z[k1] : -z[k1])) +
               (z[dk3] * (-z[k2]) + (-z[dk2]) * z[k3]);
    // Rate of atan2(ksin, kcos), with kcos in slot 23205 and ksin in 23206. A common scale of the
    // two cancels, so they need not be normalised, but they must not both be zero. For ksin = 3,
    // kcos = 4, dksin = 1 and dkcos = 0 the result is 4 / 25 = 0.16.
    z[dphi] = qel_divide_equation(
        qel, z[23205] * z[dksin] - z[dkcos] * z[23206], z[23206] * z[23206] + z[23205] * z[23205],
        "(" FL_UIJ "._der_ksin_angle * " FL_UIJ ".kcos_angle - " FL_UIJ ".ksin_angle * " FL_UIJ
        "._der_kcos_angle) / (" FL_UIJ ".ksin_angle * " FL_UIJ ".ksin_angle + " FL_UIJ
        ".kcos_angle * " FL_UIJ ".kcos_angle)");
    // The same rate is also kept under a second slot, so this copy has to follow the division.
    z[32409] = z[dphi];
}

}  // namespace zolmar5
