/*
 * Composes message text piece by piece and renders numbers with a '.' whatever the locale. A
 * caller begins a text, then appends strings and numbers; each append finds the end by strlen, so
 * the buffer must stay terminated. If the allocation yields null, later appends do nothing.
 */
#include "assertion_texts.h"

#include <locale.h>
#include <stdio.h>
#include <string.h>

namespace zolmar5 {

namespace {

/* The "C" numeric locale, made once for the process and kept. */
locale_t c_numeric_locale() {
    static const locale_t c_locale = newlocale(LC_NUMERIC_MASK, "C", (locale_t)0);
    return c_locale;
}

}  // namespace

int format_number(char* out, size_t size, int precision, double value) {
    const locale_t c_locale = c_numeric_locale();
    if (c_locale != (locale_t)0) {
        // uselocale changes the calling thread only, so other threads keep their locale; the
        // previous one must be put back before returning.
        const locale_t previous = uselocale(c_locale);
        const int n = snprintf(out, size, "%-.*g", precision, value);
        uselocale(previous);
        return n;
    }
    /* Without a locale object of its own the thread's decimal point is
     * replaced in the formatted text. */
    char raw[64];
    int n = snprintf(raw, sizeof raw, "%-.*g", precision, value);
    const char* point = localeconv()->decimal_point;
    const size_t point_length = point != NULL ? strlen(point) : 0;
    char plain[64];
    size_t k = 0;
    for (const char* p = raw; *p != '\0' && k + 1 < sizeof plain;) {
        // The decimal point may be several bytes long, so it is matched as a string: "3,14"
        // becomes "3.14".
        if (point_length > 0 && strncmp(p, point, point_length) == 0) {
            plain[k++] = '.';
            p += point_length;
        } else {
            plain[k++] = *p++;
        }
    }
    plain[k] = '\0';
    // Like snprintf, reports the full length even when out receives less.
    n = (int)k;
    snprintf(out, size, "%s", plain);
    return n;
}

assertion_text assertion_text_begin(qel_local_dynamic_function_memory_t* mark,
                                    size_t pieces_length, size_t reserved) {
    size_t room = pieces_length + reserved;
    // For example, 16000 + 500 is capped at 16383, giving 16384 bytes with the terminator.
    if (room > kAssertionTextLimit) room = kAssertionTextLimit;
    assertion_text text;
    text.size = room + 1;
    text.buffer = (char*)qel_dynamic_function_pool_alloc(mark, text.size, 1);
    return text;
}

void assertion_text_append(assertion_text* text, const char* piece) {
    if (text->buffer == NULL) return;
    // used is at most size - 1, so at least the terminator's byte remains.
    const size_t used = strlen(text->buffer);
    snprintf(text->buffer + used, text->size - used, "%s", piece);
}

void assertion_text_append_number(assertion_text* text, double value) {
    if (text->buffer == NULL) return;
    const size_t used = strlen(text->buffer);
    format_number(text->buffer + used, text->size - used, 6, value);
}

}  // namespace zolmar5
