/* Routes the MAT-file library's own diagnostics into the runtime's log.
 *
 * Without it the library writes to the standard error stream of the
 * importer's process. Its errors become Modelica messages (never Modelica
 * errors: a non-local return out of the library's frames would leak its
 * memory and leave files open); its warnings and notes are dropped, because
 * it also issues them while walking the end of a valid file. */
#ifndef QEL_MATIO_MESSAGES_H
#define QEL_MATIO_MESSAGES_H

#ifdef __cplusplus
extern "C" {
#endif

/* Installs the routing once per process; call before opening a MAT file. */
void matioRouteMessages(void);

#ifdef __cplusplus
}
#endif

#endif
