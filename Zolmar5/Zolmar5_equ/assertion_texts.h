/* Texts that the model's assertions and termination requests compose.
 *
 * A text is built in a zeroed buffer from the call's function-memory mark,
 * of min(total length of the string pieces + room reserved for the fixed
 * pieces, 16383) + 1 bytes. Every piece is appended with bounded
 * formatting into the space left, so a text that does not fit is cut.
 * Numbers are rendered as "%-.*g" at precision 6 with a '.' decimal point,
 * whatever locale the importer's process has set. */
#ifndef ZOLMAR5_ASSERTION_TEXTS_H
#define ZOLMAR5_ASSERTION_TEXTS_H

#include <stddef.h>

#include "qel_dyn_mem.h"

namespace zolmar5 {

enum { kAssertionTextLimit = 16383, kNumberRoom = 13 };

struct assertion_text {
    char* buffer; /* null when the pool could not give the memory */
    size_t size;
};

/* An empty text with room for `pieces_length` characters of string pieces
 * and `reserved` characters of fixed pieces. */
assertion_text assertion_text_begin(qel_local_dynamic_function_memory_t* mark,
                                    size_t pieces_length, size_t reserved);
void assertion_text_append(assertion_text* text, const char* piece);
void assertion_text_append_number(assertion_text* text, double value);

/* "%-.*g" at the given precision, always with '.' as decimal point. */
int format_number(char* out, size_t size, int precision, double value);

}  // namespace zolmar5

#endif
