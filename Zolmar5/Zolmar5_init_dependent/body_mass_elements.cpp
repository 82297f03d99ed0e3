/* Mass elements of the chassis body vehicle.chassis.body.massProperties:
 * driverSeat, frontPassengerSeat, rearLeftSeat, rearMidSeat, rearRightSeat,
 * trunk, top and tank, and the main element body. Piece 7 resolves each
 * element's position (p + transpose(R) * v) and inertia (Q * S, Q being
 * transpose(S) * I from piece 4); piece 10 copies the results. */
#include "dependent_geometry_forms.h"
#include "dependent_groups.h"

namespace zolmar5 {

void body_mass_elements_12613(piece_frame* f) {
    zvec z(f->qel);
    for (int k = 0; k < 8; ++k) {
        const int out = 12613 + 12 * k;
        world_point(z, out, 6232 + 30 * k, 10239 + 12 * k, 258 + 22 * k);
        matrix_product(z, out + 3, 10242 + 12 * k, 6241 + 30 * k);
    }
    z.copy(12709, 10344, 3);
    matrix_product(z, 12712, 10347, 6479);
}

/* The eight elements again and the main element's inertia (its position
 * has no second copy). */
void body_mass_element_copies_14651(piece_frame* f) {
    zvec z(f->qel);
    z.copy(14651, 12613, 96);
    z.copy(14747, 12712, 9);
}

}  // namespace zolmar5
