/*
 * Implements the Modelica text, error and string-allocation calls on top of the runtime's log,
 * throw and allocation functions. The variadic calls hand their arguments to the va_list forms,
 * which format into a stack buffer and pass the result to the plain string calls. Errors are
 * logged first and thrown afterwards.
 */
#include "ModelicaUtilities.h"

#include <stdio.h>
#include <string.h>

#include "qel_try.h"

namespace {

/* Formatted texts are cut to this many characters, the cut marked by "...". */
constexpr size_t kFormatBufferSize = 1024;

// Leaves a terminated text in the buffer in every case; a formatting failure yields just "...".
void format_text(char (&buffer)[kFormatBufferSize], const char* format, va_list ap) {
    int n = vsnprintf(buffer, sizeof buffer, format, ap);
    if (n < 0 || (size_t)n > sizeof buffer - 1) {
        if (n < 0) {
            buffer[0] = '\0';
        }
        size_t keep = strlen(buffer);
        // Leaves room for three dots and the terminator: a text of 2000 characters keeps its first
        // 1020, and 1020 + 4 fills the 1024 bytes.
        if (keep > sizeof buffer - 4) {
            keep = sizeof buffer - 4;
        }
        memcpy(buffer + keep, "...", 4);
    }
}

void log_text(const char* node, const char* text) {
    qel_global_log(1, node, "<msg:%s>", text);
}

}  // namespace

void ModelicaMessage(const char* string) { log_text("ModelicaMessage", string); }

void ModelicaVFormatMessage(const char* format, va_list ap) {
    char buffer[kFormatBufferSize];
    format_text(buffer, format, ap);
    ModelicaMessage(buffer);
}

void ModelicaFormatMessage(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    ModelicaVFormatMessage(format, ap);
    va_end(ap);
}

void ModelicaWarning(const char* string) { log_text("ModelicaWarning", string); }

void ModelicaVFormatWarning(const char* format, va_list ap) {
    char buffer[kFormatBufferSize];
    format_text(buffer, format, ap);
    ModelicaWarning(buffer);
}

void ModelicaFormatWarning(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    ModelicaVFormatWarning(format, ap);
    va_end(ap);
}

void ModelicaError(const char* string) {
    log_text("ModelicaError", string);
    // The log entry must come before this call, which does not return here when a try point is
    // open.
    qel_throw_error(string);
    qel_global_log(1, "Error", "<msg:%s>", "Could not throw an exception from ModelicaError");
}

void ModelicaVFormatError(const char* format, va_list ap) {
    /* The buffer is a plain array: nothing here needs destruction when the
     * error leaves this frame by a non-local return. */
    char buffer[kFormatBufferSize];
    format_text(buffer, format, ap);
    ModelicaError(buffer);
}

void ModelicaFormatError(const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    ModelicaVFormatError(format, ap);
    va_end(ap);
}

char* ModelicaAllocateStringWithErrorReturn(size_t len) {
    // For this length, len + 1 would wrap to 0 and request an empty block.
    if (len == (size_t)-1) {
        return NULL;
    }
    return (char*)qel_global_calloc(len + 1, 1);
}

char* ModelicaAllocateString(size_t len) {
    char* s = ModelicaAllocateStringWithErrorReturn(len);
    if (s == NULL) {
        ModelicaFormatError("Could not allocate memory for string with length %d.", (int)len);
    }
    return s;
}
