/* Derivative piece 6, and its first run: the front-left wheel from its
 * grid to the tyre forces and moments resolved at the hub. */
#include "Zolmar5_sequence_functions.h"
#include "derivatives_front_wheels.h"
#include "derivatives_front_wheel_instances.h"

namespace zolmar5 {
namespace d67 {

void piece6_front_left_wheel(qel_t* qel, piece6_records& records) {
    const zvec z(qel);

    /* Grid point [2,3] from its road point in C on (piece 5 holds the
     * rest of it and the points before), points [3,1] .. [5,3], then the
     * two closing passes over all points. */
    grid_C1(z, kWheel1Grid, 5);
    grid_compressed(qel, z, kWheel1Grid, 5);
    for (int p = 6; p < 15; ++p) grid_point(qel, z, kWheel1Grid, p);
    grid_closing_passes(qel, z, kWheel1Grid);

    /* Resulting contact point and frame W1, tyre compression */
    cell_centres(qel, z, records.patch.centres_out, records.patch.centres_in, kWheel1Patch);
    contact_point(qel, z, records.patch, kWheel1Patch);

    /* Vertical load, slips, forces, moments and the lateral deflection
     * rate, resolved at the hub */
    vertical_load(qel, z, kWheel1Tyre);
    tyre_forces_and_moments(qel, z, kWheel1Tyre, records.friction);
}

}  // namespace d67
}  // namespace zolmar5

int model_ode_derivatives_6(qel_t* qel) {
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {nullptr, nullptr, 0};
    zolmar5::d67::piece6_records records;
    records.prepare();
    zolmar5::d67::piece6_front_left_wheel(qel, records);
    zolmar5::d67::piece6_motor_linkage_stabilizer(qel);
    qel_dynamic_function_free(&mark);
    return status;
}
