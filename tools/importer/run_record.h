/* What the run leaves for the two processes that outlive it. */
#ifndef QEL_IMPORT_RUN_RECORD_H
#define QEL_IMPORT_RUN_RECORD_H

#include <stdint.h>

namespace qel_import {

/* What the run tells its supervisor, in a page both share (and the
 * remover, which forks from the supervisor); read once the run has
 * ended. */
struct RunRecord {
    /* The call in progress, and what the run is doing meanwhile, as the
     * supervisor's message names them. */
    char call[64];
    char where[256];
    /* The size of a CSV file the run made once its header is whole; 0
     * before the header is written. */
    uint64_t header_size;
    /* Whether main() has returned in the run. */
    bool done;
    /* Whether the run's progress line stands unfinished on the terminal. */
    bool progress_line;
};

}  // namespace qel_import

#endif
