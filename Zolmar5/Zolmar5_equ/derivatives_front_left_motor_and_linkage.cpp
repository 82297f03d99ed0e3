/* Derivative piece 6, second run: motor 1's torque limit with the front-
 * left hub torque about the spin axis between its two torques, the last
 * velocity statements of the front-left linkage, and the front
 * stabilizer's arm orientations and left drop-link geometry. */
#include "derivatives_front_linkage_instances.h"
#include "derivatives_motor_limit_forms.h"
#include "derivatives_front_wheels.h"
#include "derivatives_front_wheel_instances.h"

namespace zolmar5 {
namespace d67 {
namespace {

/* Front-left linkage: king pin body, upright, king pin rod chain and the
 * steer link's guarded denominator. */
void front_left_linkage(qel_t* qel, const zvec& z) {
    const int w_c = kChassisAngularVelocity;

    /* Upright: a fixed offset's term with its zero rates */
    z[34858] = 0.0;
    z[34857] = 0.0;
    z[34859] = 0.0;
    fixed_offset_with_zeros(z, 23029, 12861, 34704, 34714, 34713, 34715);

    /* The steering-side point's motion relative to the lower ball joint,
     * seen from the king pin body (T_k, w_k): dv and p from piece 5. */
    {
        const int T = 23528, dv = 34818, p = 34815;
        const relative_rate seen = {T, 23537, 36795, p, 36795, 36798, 34833};
        z[36805] = row_times(z, T, 1, dv);
        z[36804] = row_times(z, T, 0, dv);
        z.copy(36795, dv, 3);
        z[36798] = row_times(z, T, 0, p);
        z[36800] = row_times(z, T, 2, p);
        resolved_rate(z, seen, 1);
        z[36799] = row_times(z, T, 1, p);
        resolved_rate(z, seen, 0);
        z[36806] = row_times(z, T, 2, dv);
        resolved_rate(z, seen, 2);
    }
    z[35147] = 0.0;
    z[35146] = 0.0;
    z[35148] = 0.0;

    /* Component 2 of w_c x (w_c x (0, -0.79, 0)), for later pieces */
    z[37024] = (-z[w_c]) * z[35154] + z[w_c + 2] * z[35152];

    /* King pin rod: direction-vector rates */
    {
        const rod_direction_chain& c = kLeftKingPinChain;
        chain_axial(z, c, 1);
        chain_axial(z, c, 0);
        chain_rod_rate(qel, z, c, 2);
        chain_axial(z, c, 2);
        chain_rod_rate(qel, z, c, 1);
        chain_n2_rate(z, c, 0);
        chain_rod_rate(qel, z, c, 0);
        chain_n2_rate(z, c, 1);
        chain_n2_rate(z, c, 2);
        chain_unit_rates(qel, z, c);
        chain_resolved_axial_rate(z, c);
    }
    static constexpr int kZeros[] = {34846, 34845, 34847, 34843, 34842, 34844,
                                     34840, 34839, 34841, 34777, 34776, 34778};
    for (int i : kZeros) z[i] = 0.0;

    /* Angular velocities resolved in the joints' frames, for later pieces */
    z[36706] = row_times(z, 23184, 1, w_c);
    z[36705] = row_times(z, 23184, 0, w_c);
    z[36707] = row_times(z, 23184, 2, w_c);
    z[36781] = row_times(z, 23437, 1, 22910);
    z[36780] = row_times(z, 23437, 0, 22910);
    z[36785] = row_times(z, 23490, 2, 23537);
    z[36784] = row_times(z, 23490, 1, 23537);

    guarded_denominator(z, kLeftSteerLinkDenominator);
}

/* Front stabilizer: a chassis-fixed mass point's term, both arm
 * orientations, the left arm and drop-link chain, and two components of
 * the left rod direction. */
void front_stabilizer_start(qel_t* qel, const zvec& z) {
    fixed_offset_with_zeros(z, kChassisAngularVelocity, 11250, 35143, 35150, 35149, 35151);
    const stabilizer_side& L = kStabilizerLeft;
    const stabilizer_side& R = kStabilizerRight;
    arm_orientation_row(z, R, 2);
    arm_orientation_row(z, R, 1);
    arm_orientation_row(z, R, 0);
    arm_orientation_row(z, L, 2);
    arm_orientation_row(z, L, 1);
    for (int k = 0; k < 3; ++k) {
        arm_orientation(z, L, 0, k);
        arm_chain(z, L, k);
    }
    rod_direction(qel, z, L, 2);
    rod_direction(qel, z, L, 1);
}

}  // namespace

void piece6_motor_linkage_stabilizer(qel_t* qel) {
    const zvec z(qel);
    torque_limit(qel, z, kMotor1);
    drive_torque(z, kMotor1);
    hub_spin_torque(z, kWheel1Tyre);
    damping_torque(z, kMotor1);
    front_left_linkage(qel, z);
    front_stabilizer_start(qel, z);
}

}  // namespace d67
}  // namespace zolmar5
