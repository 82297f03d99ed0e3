/* Derivative piece 10, last stretch: frames fixed to the chassis body.
 *
 * The chassis-states sensor's position (in the world and in its own frame),
 * the chassis angular acceleration in the sensor frame and two copies of
 * the sensor's velocity; then, for the nine mass elements of
 * vehicle.chassis.body.massProperties (five seats, trunk, top, tank, body),
 * the centre of mass's position and velocity and the inertia frame's
 * orientation and angular velocity. Nothing in the model reads these; they
 * are outputs by value reference. */
#include "derivatives_states_and_outputs.h"
#include "derivatives_common_forms.h"

using namespace zolmar5;
using namespace zolmar5::deriv;

namespace {

constexpr int kR = 22238;  /* chassis rotation, rows */
constexpr int kR0 = 22165; /* chassis origin */
constexpr int kV0 = 32361; /* its velocity */
constexpr int kWa = 22743; /* chassis angular velocity, chassis axes */

/* One mass element: centre of mass c, w_a x c computed earlier (q), inertia
 * rotation relative to the chassis (A, rows) and the inertia frame's own
 * angular velocity (omega); outputs position P (and the velocity's copy at
 * P + 3), velocity V, orientation T, angular velocity W. */
struct mass_element {
    int c, q, P, V, A, T, omega, W;
};
constexpr mass_element kElements[9] = {
    {12613, 34602, 22518, 32367, 6232, 22527, 271, 22536}, /* driverSeat */
    {12625, 34608, 22545, 32370, 6262, 22554, 293, 22563}, /* frontPassengerSeat */
    {12637, 34614, 22572, 32373, 6292, 22581, 315, 22590}, /* rearLeftSeat */
    {12649, 34620, 22599, 32376, 6322, 22608, 337, 22617}, /* rearMidSeat */
    {12661, 34626, 22626, 32379, 6352, 22635, 359, 22644}, /* rearRightSeat */
    {12673, 34632, 22653, 32382, 6382, 22662, 381, 22671}, /* trunk */
    {12685, 34638, 22680, 32385, 6412, 22689, 403, 22698}, /* top */
    {12697, 34644, 22707, 32388, 6442, 22716, 425, 22725}, /* tank */
    {10344, 34650, 22734, 32391, 6470, 22749, 446, 22758}, /* body */
};

inline double R(const zvec& z, int i, int j) { return z[kR + 3 * i + j]; }

/* A chassis-fixed point's world position or velocity, component j:
 * (c3 R[3,j] + c2 R[2,j]) + (origin_j + c1 R[1,j]). */
inline double chassis_point(const zvec& z, int c, int origin, int j) {
    return (z[c + 2] * R(z, 2, j) + z[c + 1] * R(z, 1, j)) + (z[origin + j] + z[c] * R(z, 0, j));
}

/* components: how many angular-velocity components to write (the body's
 * third is the first statement of piece 11). */
void mass_element_frames(const zvec& z, const mass_element& e, int components) {
    for (int j = 0; j < 3; ++j) z[e.P + j] = chassis_point(z, e.c, kR0, j);
    for (int j = 0; j < 3; ++j) {
        z[e.V + j] = chassis_point(z, e.q, kV0, j);
        z[e.P + 3 + j] = z[e.V + j];
    }
    for (int i = 0; i < 3; ++i) {
        const int a = e.A + 3 * i;
        for (int j = 0; j < 3; ++j) {
            z[e.T + 3 * i + j] = R(z, 2, j) * z[a + 2] + (z[a] * R(z, 0, j) + R(z, 1, j) * z[a + 1]);
        }
    }
    for (int i = 0; i < components; ++i) {
        const int a = e.A + 3 * i;
        z[e.W + i] = (z[kWa + 2] * z[a + 2] + z[e.omega + i]) + (z[a] * z[kWa] + z[kWa + 1] * z[a + 1]);
    }
}

}  // namespace

void derivatives_10_chassis_frames(qel_t* qel) {
    const zvec z(qel);
    const int s = 12610, Ts = 22481, Q = 10230, za = 22746;
    /* Sensor origin in the world and resolved in the sensor frame. */
    for (int j = 0; j < 3; ++j) z[22490 + j] = chassis_point(z, s, kR0, j);
    for (int i = 0; i < 3; ++i) {
        z[22466 + i] = z[22492] * z[Ts + 3 * i + 2] + (z[Ts + 3 * i] * z[22490] + z[22491] * z[Ts + 3 * i + 1]);
    }
    /* Chassis angular acceleration in the sensor frame. */
    for (int i = 0; i < 3; ++i) {
        z[22469 + i] = z[za + 2] * z[Q + 3 * i + 2] + (z[Q + 3 * i] * z[za] + z[za + 1] * z[Q + 3 * i + 1]);
    }
    for (int j = 0; j < 3; ++j) z[22472 + j] = z[32364 + j];
    for (int j = 0; j < 3; ++j) z[22475 + j] = z[32364 + j];

    for (int k = 0; k < 9; ++k) mass_element_frames(z, kElements[k], k < 8 ? 3 : 2);
}
