/* The unit's functions as a run calls them: once one of them has answered
 * fmi2Fatal, none is called again, fmi2FreeInstance included, since FMI
 * 2.0 holds the model's computations irreparably corrupted then. The
 * recorder, the coupling and the loop all call through the same table, so
 * that a fatal status from a reading or a setting, whose callers see only
 * that it failed, stops the unit's calls as one from a step does. Each
 * call is noted before it is made (supervisor.h), so that a unit that ends
 * the process is named in the call it made it in. */
#ifndef QEL_IMPORT_UNIT_GUARD_H
#define QEL_IMPORT_UNIT_GUARD_H

#include "unit_functions.h"

namespace qel_import {

/* The functions of `unit` (which must outlive the run), each called only
 * while no call has answered fmi2Fatal; after that each answers fmi2Fatal
 * without calling the unit, and fmi2FreeInstance does nothing. One unit a
 * process: a later call replaces the earlier. The functions the unit does
 * not export stay null. */
Functions guarded(const Functions& unit);

/* Whether a call through the guarded table has answered fmi2Fatal. */
bool fatal_answered();

/* The status of the last call through the guarded table (fmi2OK before
 * the first). */
fmi2Status last_status();

}  // namespace qel_import

#endif
