/* The remover: the importer's third process (supervisor.h), which
 * removes what the run made where the supervisor was killed. */
#ifndef QEL_IMPORT_REMOVER_H
#define QEL_IMPORT_REMOVER_H

#include "run_record.h"

namespace qel_import {

/* The remover's process name (comm), as ps, pkill and killall see it: a
 * kill of the importer by its name (pkill qel_import, which matches a part
 * of the name too) leaves it to remove what the run made. */
extern const char kRemoverName[];

/* The remover: waits for the supervisor's words. After an ordinary end
 * the supervisor has removed what it had to, and there is nothing left to
 * do. After the supervisor was killed (SIGKILL, its run killed with it),
 * its end of the socket closes without that word: the remover waits for
 * the run's end, were it told of the run, removes what it was told of,
 * and ends. It holds the signals the supervisor holds: none but SIGKILL
 * and SIGSTOP ends or stops it. Where a word cannot be sent or received,
 * it ends at once, its exit status saying why (RemoverFailure), and
 * removes nothing: the supervisor, which finds it ended, goes on without
 * it. */
[[noreturn]] void remove_once_orphaned(int words, const RunRecord* record);

/* Closes every descriptor from `from` on but `keep` (-1 for none), at
 * once where the system can: the remover's, and those of a run whose
 * supervisor is gone before its word (supervisor.cpp). */
void close_all_but(int keep, unsigned from);

}  // namespace qel_import

#endif
