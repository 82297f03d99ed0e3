/* Derivative piece 4: the rear-left linkage's velocity kinematics and the
 * rear-left wheel's (wheel_3) hub, road query, contact frames, compression
 * grid and the first half of its contact patch. */
#include "Zolmar5_sequence_functions.h"
#include "derivatives_linkage_velocity_stages.h"
#include "derivatives_rear_wheels.h"

using namespace zolmar5::d35;

namespace {

/* In call order: surface search, road normal, road tangent, second road
 * normal, road frame, cell centres, cell areas, positive compressions,
 * cell means, contact point, cell normals. */
constexpr arg_shape kShapes[] = {
    kVector, kVector, kVector,                 /* sG_plane */
    kVector,                                   /* uv2ez */
    kVector,                                   /* uv2ex */
    kVector,                                   /* uv2ez */
    kVector, kVector, kMatrix,                 /* from_nxz */
    kGrid, kCells,                             /* meanValues22 */
    kGrid, kScalarCells,                       /* projectedAreasXY */
    kScalarGrid, kScalarGrid, kScalarGrid,     /* elementwiseMax */
    kScalarGrid, kScalarCells,                 /* meanValues22 */
    kCells, kScalarCells, kVector, kVector,    /* weightedMeanValues2 */
    kGrid, kCells,                             /* normals */
};
constexpr int kArgs = sizeof kShapes / sizeof kShapes[0];
static_assert(kArgs == 24, "piece 4 passes 24 arrays");

}  // namespace

int model_ode_derivatives_4(qel_t* qel) {
    piece_state state;
    piece_enter(&state);
    array_arg args[kArgs];
    args_enter(args, kShapes, kArgs);

    rear_left_linkage(qel);
    hub_and_contact_frames(qel, kHubWheel3, &args[0]);
    grid_first_point(qel, kHubWheel3);
    for (int p = 1; p < 15; ++p) grid_point(qel, kHubWheel3, p);
    grid_closing(qel, kHubWheel3);
    patch_cell_centres(qel, kPatchWheel3, &args[9]);
    patch_point_and_direction(qel, kPatchWheel3, &args[11]);

    return piece_leave(&state);
}
