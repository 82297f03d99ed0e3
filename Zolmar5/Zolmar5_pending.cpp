#include "Zolmar5_pending.h"

#include "Zolmar5_pieces.h"
#include "qel_try.h"

/* Each stand-in below names the generated function it replaces; the issue
 * that builds the function removes its stand-in. */

int model_part_unavailable(qel_t* qel, const char* part) {
    qel_log_node(qel->log, logError, "ModelPartUnavailable",
                 "<part:%s> of the model is not built into this unit yet", part);
    qel_throw();
    return -1;
}
