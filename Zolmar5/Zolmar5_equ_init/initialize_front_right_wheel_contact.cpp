/* Initialization piece 2, second stretch, and the piece itself: the
 * front-right wheel's road contact (contact point selector 2.0), its
 * compression-profile grid and the first half of the grid's reduction to
 * a contact patch, up to the patch's longitudinal direction. */
#include "Zolmar5_sequence_functions.h"
#include "initialize_front_right_forms.h"

namespace zolmar5 {
namespace init23 {

/* The road search, the wheel, road-aligned and road frames and the grid
 * are the simulation's statements in the simulation's order: the first
 * grid point's statements run as soon as the direction cosines they read
 * exist. */
void front_right_contact_and_grid(qel_t* qel, const zvec& z, piece2_records& r) {
    using namespace d67;
    const contact_frame_wheel& c = kWheel2ContactFrame;
    const grid_wheel& g = kWheel2Grid;

    road_search(qel, z, r.road, c);
    wheel_axes(qel, z, c);
    road_frame(qel, z, r.road, c);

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

    for (int p = 1; p < 15; ++p) grid_point(qel, z, g, p);
    grid_closing_passes(qel, z, g);
}

/* Patch reduction, first half: cell centres, areas, floored and cell
 * compressions, weights, the resulting contact point p and the unit
 * longitudinal direction x = p x a_C normalised, in wheel and world axes. */
void front_right_patch_first_half(qel_t* qel, const zvec& z, piece2_records& r) {
    const d67::contact_patch_wheel& w = d67::kWheel2Patch;
    const int l = 29753, a = 29756, c = 29759;

    d67::cell_centres(qel, z, r.centres_out, r.centres_in, w);
    {
        qel_array_t* grid = r.areas_in.shape(3, 5, 3);
        qel_array_t* areas = r.areas_out.shape(1, 4, 2);
        z.load(r.areas_in.data, 29832, 45);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_projectedAreasXY_def28(qel, grid,
                                                                                      areas);
        z.store(30093, r.areas_out.data, 8);
    }
    {
        qel_array_t* first = r.floored_in.shape(1, 5, 3);
        qel_array_t* zeros = r.floored_zeros.shape(1, 5, 3);
        qel_array_t* out = r.floored_out.shape(1, 5, 3);
        z.load(r.floored_in.data, 29787, 15);
        for (int k = 0; k < 15; ++k) r.floored_zeros.data[k] = 0.0;
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_elementwiseMax_def31(qel, first, zeros,
                                                                                    out);
        z.store(30149, r.floored_out.data, 15);
    }
    {
        qel_array_t* grid = r.compressions_in.shape(1, 5, 3);
        qel_array_t* means = r.compressions_out.shape(1, 4, 2);
        z.load(r.compressions_in.data, 30149, 15);
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_meanValues22_def29(qel, grid, means);
        z.store(30164, r.compressions_out.data, 8);
    }
    for (int m = 0; m < 8; ++m) z[30172 + m] = z[30164 + m] * z[30093 + m];
    {
        /* Without a compressed cell the point at the unloaded radius below
         * the hub frame's origin */
        qel_array_t* out = r.point_out.shape(3);
        qel_array_t* values = r.point_values.shape(3, 4, 2);
        qel_array_t* weights = r.point_weights.shape(1, 4, 2);
        qel_array_t* fallback = r.point_default.shape(3);
        z.load(r.point_values.data, 30101, 24);
        z.load(r.point_weights.data, 30172, 8);
        r.point_default.data[0] = 0.0;
        r.point_default.data[1] = 0.0;
        r.point_default.data[2] = -z[12305];
        func_Tarmacor_Vehicles_Chassis_Wheels_Blocks_Utilities_weightedMeanValues2_def33(
            qel, values, weights, fallback, 1e-09, out);
        z.store(30191, r.point_out.data, 3);
    }

    /* The spin axis in wheel axes and t = p x a_C, interleaved */
    const int p = 30191, aC = 30183, t = 34560;
    z[aC + 2] = d67::dot(z, c, a);
    z[aC + 1] = d67::dot(z, a, a);
    z[t] = z[p + 1] * z[aC + 2] - z[p + 2] * z[aC + 1];
    z[aC] = d67::dot(z, l, a);
    z[t + 1] = z[p + 2] * z[aC] - z[p] * z[aC + 2];
    z[t + 2] = z[p] * z[aC + 1] - z[p + 1] * z[aC];
    d67::normalise_temporaries(qel, z, t, 37816, 30197, w.x_texts);
    for (int k = 0; k < 3; ++k) {
        z[30216 + k] = (z[l + k] * z[30197] + z[a + k] * z[30198]) + z[c + k] * z[30199];
    }
}

}  // namespace init23
}  // namespace zolmar5

/* Initialization piece 2: the front-right linkage, carrier, road contact,
 * grid and the first half of the patch reduction. */
int model_ode_initialize_2(qel_t* qel) {
    using namespace zolmar5::init23;
    int status = 0;
    qel_local_dynamic_function_memory_t mark = {nullptr, nullptr, 0};
    piece2_records records;
    records.prepare();
    const zolmar5::zvec z(qel);
    front_right_joints(qel, z, records);
    front_right_carrier(z);
    front_right_contact_and_grid(qel, z, records);
    front_right_patch_first_half(qel, z, records);
    qel_dynamic_function_free(&mark);
    return status;
}
