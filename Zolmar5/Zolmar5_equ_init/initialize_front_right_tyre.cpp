/* Initialization piece 3: the front-right wheel's patch, velocities, tyre
 * and hub, the battery, supply voltage and motor 2's limits, the steer
 * link and the damper line of the front-right linkage. */
#include "Zolmar5_sequence_functions.h"
#include "initialize_front_right_forms.h"

int model_ode_initialize_3(qel_t* qel) {
    using namespace zolmar5::init23;
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {nullptr, nullptr, 0};
    piece3_records records;
    records.prepare();
    const zolmar5::zvec z(qel);
    front_right_patch_second_half(qel, z, records);
    front_right_upper_joint_rates(z);
    front_right_linkage_rates(qel, z);
    front_right_tyre_forces(qel, z, records);
    front_right_velocity_terms_a(z);
    front_right_basis_and_shaft_rates(qel, z);
    front_right_hub_rotation_start(qel, z);
    supply_and_motor2(qel, z);
    front_right_hub_rotation_rest(z);
    front_right_tyre_moments(qel, z);
    front_right_steer_link(qel, z);
    front_right_damper(qel, z);
    qel_dynamic_function_free(&mark);
    return status;
}
