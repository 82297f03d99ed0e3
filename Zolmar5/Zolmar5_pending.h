/* Parts of the Zolmar5 model that are not built into this unit yet. Each
 * stands in for the generated code it names and fails with a clear error
 * in the log; none pretends to compute anything. */
#ifndef ZOLMAR5_PENDING_H
#define ZOLMAR5_PENDING_H

#include "Zolmar5_model.h"

/* Block functions of the simulation and initialization systems. */
int pending_jacobian(qel_t* qel, qel_real_t* x, qel_real_t** out, int request);
/* The value slots of the torn block's part tables. */
void pending_jacobian_part_values(qel_t* qel, qel_real_t** out);

#endif
