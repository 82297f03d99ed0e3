/* Derivative piece 7, and its second run: the front-right wheel's hub,
 * its road contact frames, its compression-profile grid and the first
 * cell mean of the grid, which piece 8 continues. */
#include "Zolmar5_sequence_functions.h"
#include "derivatives_front_wheels.h"
#include "derivatives_front_wheel_instances.h"

namespace zolmar5 {
namespace d67 {

void piece7_front_right_contact(qel_t* qel, piece7_records& records) {
    const zvec z(qel);
    const contact_frame_wheel& c = kWheel2ContactFrame;
    const grid_wheel& g = kWheel2Grid;

    hub_mount_torque(z, c);
    hub_angle(qel, z, c);
    hub_pose(z, c);
    road_search(qel, z, records.road, c);
    wheel_axes(qel, z, c);
    road_frame(qel, z, records.road, c);

    /* The contact frame's axes and direction cosines, with the first grid
     * point's statements as soon as the cosines they read exist */
    road_cosine(z, c, 0, 0);
    contact_cosine(z, c, 0, 0);
    contact_cosine(z, c, 0, 1);
    grid_undeformed(z, g, 0, 0);
    contact_y_axis(qel, z, c);
    road_cosine(z, c, 0, 1);
    for (int b = 0; b < 3; ++b) contact_cosine(z, c, 1, b);
    grid_undeformed(z, g, 0, 1);
    contact_z_axis(qel, z, c);
    road_cosine(z, c, 0, 2);
    for (int b = 0; b < 3; ++b) contact_cosine(z, c, 2, b);
    grid_undeformed(z, g, 0, 2);
    grid_road_x(z, g, 0);
    for (int b = 0; b < 3; ++b) road_cosine(z, c, 1, b);
    grid_road_y(z, g, 0);
    road_cosine(z, c, 2, 0);
    grid_height(qel, z, g, 0);
    grid_road_point(z, g, 0, 0);
    road_cosine(z, c, 2, 1);
    grid_road_point(z, g, 0, 1);
    road_cosine(z, c, 2, 2);
    grid_road_point(z, g, 0, 2);
    grid_C3(z, g, 0);
    grid_C1(z, g, 0);
    grid_compressed(qel, z, g, 0);

    /* The other grid points and the closing passes */
    for (int p = 1; p < 15; ++p) grid_point(qel, z, g, p);
    grid_closing_passes(qel, z, g);

    cell_centres(qel, z, records.centres_out, records.centres_in, kWheel2Patch);
}

}  // namespace d67
}  // namespace zolmar5

int model_ode_derivatives_7(qel_t* qel) {
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {nullptr, nullptr, 0};
    zolmar5::d67::piece7_records records;
    records.prepare();
    zolmar5::d67::piece7_stabilizer_linkage(qel);
    zolmar5::d67::piece7_front_right_contact(qel, records);
    qel_dynamic_function_free(&mark);
    return status;
}
