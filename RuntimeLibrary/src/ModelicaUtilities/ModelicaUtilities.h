/* The utility interface that the Modelica language defines for external
 * functions: messages, warnings, errors and result strings. The unit
 * implements it on top of the thread's current runtime instance. */
#ifndef MODELICA_UTILITIES_H
#define MODELICA_UTILITIES_H

#include <stdarg.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

#define MODELICA_EXPORT __attribute__((visibility("default")))

MODELICA_EXPORT void ModelicaMessage(const char* string);
MODELICA_EXPORT void ModelicaFormatMessage(const char* format, ...)
    __attribute__((format(printf, 1, 2)));
MODELICA_EXPORT void ModelicaVFormatMessage(const char* format, va_list ap);

MODELICA_EXPORT void ModelicaWarning(const char* string);
MODELICA_EXPORT void ModelicaFormatWarning(const char* format, ...)
    __attribute__((format(printf, 1, 2)));
MODELICA_EXPORT void ModelicaVFormatWarning(const char* format, va_list ap);

/* Log the error and return to the innermost try point of the current
 * instance; they return to their caller only when no try point is open. */
MODELICA_EXPORT void ModelicaError(const char* string);
MODELICA_EXPORT void ModelicaFormatError(const char* format, ...)
    __attribute__((format(printf, 1, 2)));
MODELICA_EXPORT void ModelicaVFormatError(const char* format, va_list ap);

/* len + 1 zero-filled bytes from the current instance's function memory,
 * valid until the calling generated function returns. */
MODELICA_EXPORT char* ModelicaAllocateString(size_t len);
MODELICA_EXPORT char* ModelicaAllocateStringWithErrorReturn(size_t len);

#ifdef __cplusplus
}
#endif

#endif
