/* Stages of derivative pieces 3, 4 and 5 that are not wheel instances:
 * the rear suspension's velocity kinematics of pieces 3 and 5 and the left
 * linkages' of pieces 4 and 5. Each writes its entries in the model's
 * order and calls nothing but the runtime's checked mathematics and the
 * event-free maximum's derivative. */
#ifndef ZOLMAR5_DERIVATIVES_LINKAGE_VELOCITY_STAGES_H
#define ZOLMAR5_DERIVATIVES_LINKAGE_VELOCITY_STAGES_H

#include "Zolmar5_model.h"

namespace zolmar5 {
namespace d35 {

/* Piece 3, after motor 4's limit: rear-right force moment and transport
 * terms, wheel_4's rotating rows and hub torque, the rear-right king pin,
 * the rear-left upper inner joints, the rear stabilizer's left linkage and
 * the rear-left king pin's loop determinant and first rod-rate row. */
void rear_kinematics_piece3(qel_t* qel);

/* Piece 5, after motor 3's limit: rear-left force moment and transport
 * terms, wheel_3's rotating rows and hub torque, the rear-left king pin,
 * chassis transport terms, the front steer links' third rows and the
 * front-left king pin's rod rate. */
void rear_kinematics_piece5(qel_t* qel);

/* Piece 4, first stage: the rear-left linkage (king pin, steer link, king
 * pin revolute). */
void rear_left_linkage(qel_t* qel);

/* Piece 5, after the rear kinematics: the front-left linkage (king pin,
 * steering-rack path, king pin revolute, spring and damper force, steer
 * link, transport terms). */
void front_left_linkage(qel_t* qel);

}  // namespace d35
}  // namespace zolmar5

#endif
