/* The signals that end a run from outside (Ctrl-C, SIGTERM, a closed
 * terminal's SIGHUP, Ctrl-\), held off a row while it is written. */
#ifndef QEL_IMPORT_WHOLE_ROWS_H
#define QEL_IMPORT_WHOLE_ROWS_H

namespace qel_import {

/* In the run, as it starts, where the rows go through the descriptor
 * `rows` to a regular file: SIGINT, SIGTERM, SIGHUP and SIGQUIT, each of
 * them whose action is the default then and that is not blocked, end the
 * run between two rows, never within one. The system ends a write of
 * several pages between two of them where such a signal ends the process
 * (a row of 13 kB was cut), but completes a write to a regular file where
 * the process handles the signal: these signals get a handler that, in
 * the write of a row (row_begins() to row_ends()), only notes the signal,
 * which ends the run once the row is written, and elsewhere ends the run
 * at once by that signal, as its default action does (a core dump of
 * SIGQUIT's too). A signal ignored or blocked as the run starts stays so;
 * a unit that sets an action of its own replaces this one. Where the rows
 * go to a pipe, a terminal or a device, the four keep their default
 * action: the command ends by the signal sent, also where the same signal
 * ends a pipe's reader. */
void end_between_rows(int rows);

/* Around the write of a row (or the header) to a regular file. The rows
 * of a pipe or a terminal, whose write may wait for its reader without
 * bound, are not bracketed: a signal ends that wait at once. */
void row_begins();
void row_ends();

}  // namespace qel_import

#endif
