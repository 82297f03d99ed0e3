/* Battery pack, motors, dashboard, world, body and driver-filter
 * parameters of pieces 6, 7 and 10, in the statement runs that the pieces
 * interleave with the labelled strings and the external objects. */
#ifndef ZOLMAR5_BATTERY_DASHBOARD_WORLD_H
#define ZOLMAR5_BATTERY_DASHBOARD_WORLD_H

#include "dependent_frame.h"

namespace zolmar5 {

void rear_springs_12234(piece_frame* f);            /* writes 12234-12240 */
void battery_pack_12454(piece_frame* f);            /* 12454-12459, integers 21721-21732 */
void battery_pack_21733(piece_frame* f);            /* integers 21733-21746, 12461-12468 */
void motor_minima_and_copies(piece_frame* f, int n); /* motor n: 12469 + 15 (n - 1), 13 values */
void dashboard_12527(piece_frame* f);               /* writes 12527-12554 */
void world_driver_body_12561(piece_frame* f);       /* writes 12561-12567 */
void motor_differences_12586(piece_frame* f);       /* writes 12586-12588 */
void driver_filters_12589(piece_frame* f);          /* writes 12589-12590 */
void profile_offsets_sensor_12601(piece_frame* f);  /* writes 12601-12608 */
void battery_pack_14562(piece_frame* f);            /* writes 14562-14566 */
void motor_copies_14567(piece_frame* f);            /* writes 14567-14602 */
void dashboard_shapes_14603(piece_frame* f);        /* writes 14603-14616 */
void world_arrows_14640(piece_frame* f);            /* writes 14640-14641 */

}  // namespace zolmar5

#endif
