/* Messages of the table and data-file support code.
 *
 * Every text is formatted into a buffer of 512 bytes (longer text is cut to
 * 511 characters) and handed to the Modelica utility functions: notices and
 * non-fatal problems as messages, fatal ones as errors, which return to the
 * runtime's innermost try point. */
#ifndef QUORVEL_SUPPORT_MESSAGES_H
#define QUORVEL_SUPPORT_MESSAGES_H

#include <stdarg.h>

#ifdef __cplusplus
extern "C" {
#endif

void supportVMessage(const char* fmt, va_list ap);
void supportMessage(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

/* Does not return while a try point is open. Callers hold nothing that
 * needs destruction or release when they call it. */
void supportAbort(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

#ifdef __cplusplus
}
#endif

#endif
