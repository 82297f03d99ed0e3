/* Derivative pieces 6 and 7: their array records and the runs of
 * statements each piece calls in order.
 *
 * Piece 6 completes the front-left wheel (grid, resulting contact point,
 * tyre forces and moments at the hub), then motor 1's torque limit, the
 * last front-left linkage velocities and the start of the front
 * stabilizer. Piece 7 continues the front stabilizer and the front-right
 * linkage and begins the front-right wheel (hub, road contact, grid and
 * first cell mean), which piece 8 continues. */
#ifndef ZOLMAR5_DERIVATIVES_FRONT_WHEELS_H
#define ZOLMAR5_DERIVATIVES_FRONT_WHEELS_H

#include "derivatives_front_wheel_contact_forms.h"
#include "derivatives_front_tyre_forms.h"

namespace zolmar5 {
namespace d67 {

/* Piece 6: the contact-point reduction's records, then the friction
 * lookup's. */
struct piece6_records {
    contact_patch_records patch;
    friction_records friction;

    void prepare() {
        patch.prepare();
        friction.prepare();
    }
};

/* Piece 7: the road queries' records, then those of the cell mean. */
struct piece7_records {
    road_contact_records road;
    cells_record centres_out;
    grid_record centres_in;

    void prepare() {
        road.prepare();
        centres_out.prepare(3, 24);
        centres_in.prepare(3, 45);
    }
};

/* Piece 6: front-left grid, contact point and tyre (groups 1 to 4). */
void piece6_front_left_wheel(qel_t* qel, piece6_records& records);
/* Piece 6: motor 1, front-left linkage, front stabilizer (groups 5 to 7). */
void piece6_motor_linkage_stabilizer(qel_t* qel);
/* Piece 7: front stabilizer and front-right linkage (groups 8 and 9). */
void piece7_stabilizer_linkage(qel_t* qel);
/* Piece 7: front-right hub, road contact, grid and first cell mean
 * (groups 10 to 12). */
void piece7_front_right_contact(qel_t* qel, piece7_records& records);

}  // namespace d67
}  // namespace zolmar5

#endif
