/* The vehicle body's mass-property inertias resolved with their shapes'
 * orientations, and the axis and centre geometry of the front-left lower
 * inner joints (piece 4, entries 10242..10370). A later piece completes
 * each resolution with a further product. */
#include "dependent_components.h"

namespace zolmar5 {

namespace {

/* One shape of vehicle.chassis.body.massProperties: P = transpose(M) * I
 * with M its second normalised R_I (piece 0) and I its six inertia
 * components, then a copied vector of piece 0 (none for the last). */
struct body_shape {
    int target, orientation, inertia, copy_target, copy_source;
};

/* driverSeat, frontPassengerSeat, rearLeftSeat, rearMidSeat,
 * rearRightSeat, trunk, top, tank. */
constexpr body_shape kShapes[8] = {
    {10242, 6241, 274, 10251, 6250}, {10254, 6271, 296, 10263, 6280},
    {10266, 6301, 318, 10275, 6310}, {10278, 6331, 340, 10287, 6340},
    {10290, 6361, 362, 10299, 6370}, {10302, 6391, 384, 10311, 6400},
    {10314, 6421, 406, 10323, 6430}, {10326, 6451, 428, 0, 0},
};

}  // namespace

void body_inertias_and_front_left_lower_inner_joints(const zvec& z) {
    for (const body_shape& shape : kShapes) {
        inertia_resolution(z, shape.target, shape.orientation, shape.inertia);
        if (shape.copy_target != 0) z.copy(shape.copy_target, shape.copy_source, 3);
    }

    /* The main body: its inertia from piece 0's copies, its point
     * transpose(M1) * x + w, and its inertia resolved with M2. */
    symmetric_inertia(z, 10335, 6464);
    for (int j = 0; j < 3; ++j) {
        z[10344 + j] = ((z[6470 + j] * z[6460] + z[6473 + j] * z[6461]) + z[6476 + j] * z[6462]) +
                       z[434 + j];
    }
    inertia_resolution(z, 10347, 6479, 6464);

    /* Front-left lower inner joints from the points A, B and C: the joint
     * axis motion.n = B - A, the centre toJointCenter.r = (B + A) * 0.5,
     * and A, B and C relative to the centre. */
    const int a = 6492, b = 6495, c = 6498;
    for (int k = 0; k < 3; ++k) z[10356 + k] = z[b + k] - z[a + k];
    for (int k = 0; k < 3; ++k) z[10359 + k] = (z[b + k] + z[a + k]) * 0.5;
    for (int k = 0; k < 3; ++k) z[10362 + k] = z[a + k] - ((z[b + k] + z[a + k]) * 0.5);
    for (int k = 0; k < 3; ++k) z[10365 + k] = z[b + k] - ((z[b + k] + z[a + k]) * 0.5);
    for (int k = 0; k < 3; ++k) z[10368 + k] = z[c + k] - ((z[b + k] + z[a + k]) * 0.5);
}

}  // namespace zolmar5
