#include "c_locale.h"

#include <locale.h>
#include <stdio.h>
#include <stdlib.h>

namespace qel_import {

namespace {

/* Made once and kept to the end: a unit's thread may log at any time. In
 * the unlikely case that it cannot be made (0), the process's locale
 * is used, as before. */
locale_t c_locale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", (locale_t)0);
    return c;
}

/* The C locale for the calling thread alone, for one call of the printf
 * family, which has no form that takes a locale; the thread's locale before
 * (the process's, unless it had one of its own) comes back after it. */
class InCLocale {
public:
    InCLocale() : before_(c_locale() != (locale_t)0 ? uselocale(c_locale()) : (locale_t)0) {}
    ~InCLocale() {
        if (before_ != (locale_t)0) uselocale(before_);
    }
    InCLocale(const InCLocale&) = delete;
    InCLocale& operator=(const InCLocale&) = delete;

private:
    locale_t before_;
};

int c_vsnprintf(char* out, size_t size, const char* format, va_list ap) {
    InCLocale c;
    return vsnprintf(out, size, format, ap);
}

}  // namespace

double c_strtod(const char* text, char** end) {
    return c_locale() != (locale_t)0 ? strtod_l(text, end, c_locale()) : strtod(text, end);
}

int c_snprintf(char* out, size_t size, const char* format, ...) {
    va_list ap;
    va_start(ap, format);
    const int n = c_vsnprintf(out, size, format, ap);
    va_end(ap);
    return n;
}

bool c_vformat(std::string& out, const char* format, va_list ap) {
    va_list again;
    va_copy(again, ap);
    char first[512];
    const int n = c_vsnprintf(first, sizeof first, format, ap);
    if (n >= 0 && (size_t)n < sizeof first) {
        out.assign(first, (size_t)n);
    } else if (n >= 0) {
        out.resize((size_t)n + 1);
        c_vsnprintf(&out[0], out.size(), format, again);
        out.resize((size_t)n);
    }
    va_end(again);
    return n >= 0;
}

}  // namespace qel_import
