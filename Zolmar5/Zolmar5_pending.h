/* Parts of the Zolmar5 model that are not built into this unit yet. Each
 * stands in for the generated code it names and fails with a clear error
 * in the log; none pretends to compute anything. */
#ifndef ZOLMAR5_PENDING_H
#define ZOLMAR5_PENDING_H

#include "Zolmar5_model.h"

#endif
