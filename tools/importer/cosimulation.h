/* The co-simulation of a loaded unit: the FMI calls from instantiation to
 * the last step, with the recorder writing a row at every communication
 * point. */
#ifndef QEL_IMPORT_COSIMULATION_H
#define QEL_IMPORT_COSIMULATION_H

#include <string>

#include "csv_file.h"
#include "model_description.h"
#include "options.h"
#include "unit_functions.h"

namespace qel_import {

/* The simulation proper, once the unit is loaded: the variables of the
 * command line resolved against `md`, the unit instantiated with its
 * resources at `resources_uri`, set, initialized and stepped to the stop
 * time, its rows written to `csv`. Answers the exit status, 1 with a
 * message on standard error when the run failed. A model that asks to
 * stop the simulation (a step discarded, fmi2Terminated true) ends it with
 * success; a step discarded otherwise fails it, and so do a step the unit
 * would compute asynchronously (fmi2Pending, cancelled) and a failed
 * fmi2Terminate. Once a call of `unit`'s has answered fmi2Fatal, none is
 * called again. */
int simulate(const Options& o, const Functions& unit, const ModelDescription& md,
             const std::string& resources_uri, CsvFile& csv);

}  // namespace qel_import

#endif
