/* Built-in defaults of the runtime options. */
#include "qel_options.h"

#include <limits.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "qel.h"

void qel_init_runtime_options(qel_t* qel, qel_options_t* options) {
    qel_block_solver_init_default_options(&options->block_solver_options);
    // The log settings are shared, not copied: this points into the instance's own callback
    // record, so a change made through either is seen by both, and the options must not be used
    // after the instance is gone.
    options->log_options = &qel->qel_callbacks.log_options;
    options->nle_solver_default_tol = 1e-10;
    options->nle_solver_tol_factor = 1e-4;
    options->events_default_tol = 1e-10;
    options->time_events_default_tol = 2.220446049250313e-14;
    options->events_tol_factor = 1e-4;
    options->cs_solver = 0;
    options->cs_rel_tol = 1e-6;
    options->cs_step_size = 1e-3;
    options->cs_experimental_mode = 0;
    options->cs_profiling = 0;
    options->mathematical_domain_warnings_limit = -1;
}
