/*
 * Formats printf-style text into a fixed stack buffer and passes it to Modelica as a message or an
 * error.
 */
#include "supportMessages.h"

#include <stdio.h>

#include "ModelicaUtilities.h"

namespace {
constexpr int kMessageBufferSize = 512;
}

void supportVMessage(const char* fmt, va_list ap) {
    char buffer[kMessageBufferSize];
    // A negative result means formatting failed; an empty text is sent then.
    if (vsnprintf(buffer, sizeof buffer, fmt, ap) < 0) {
        buffer[0] = '\0';
    }
    ModelicaMessage(buffer);
}

void supportMessage(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    supportVMessage(fmt, ap);
    va_end(ap);
}

void supportAbort(const char* fmt, ...) {
    /* A plain array: the error leaves this frame by a non-local return. */
    char buffer[kMessageBufferSize];
    va_list ap;
    va_start(ap, fmt);
    if (vsnprintf(buffer, sizeof buffer, fmt, ap) < 0) {
        buffer[0] = '\0';
    }
    // Must precede ModelicaError, which does not come back here.
    va_end(ap);
    ModelicaError(buffer);
}
