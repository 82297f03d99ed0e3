#include "numbers.h"

#include <errno.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "c_locale.h"

namespace qel_import {

NumberText read_number(const char* text, double& out) {
    char* end = nullptr;
    errno = 0;
    out = c_strtod(text, &end);
    /* strtod passes over the blanks before a number: those after it are
     * passed over too, so that "2 " reads as " 2" does. */
    while (end != text && *end != '\0' && strchr(" \t\n\v\f\r", *end) != nullptr) ++end;
    if (end == text || *end != '\0') {
        return NumberText::NotANumber;
    }
    /* Out of range sets ERANGE also for a subnormal result, which is
     * taken. */
    if (errno == ERANGE && out == 0.0) {
        return NumberText::TooCloseToZero;
    }
    if (isfinite(out)) {
        return NumberText::Finite;
    }
    return errno == ERANGE ? NumberText::BeyondDoubles : NumberText::NotFinite;
}

std::string shortest(double x) {
    char text[32];
    for (int digits = 1; digits <= 17; ++digits) {
        c_snprintf(text, sizeof text, "%.*g", digits, x);
        if (c_strtod(text, nullptr) == x) {
            break;
        }
    }
    if (x == floor(x) && fabs(x) < 1e17) {
        char whole[32];
        c_snprintf(whole, sizeof whole, "%.0f", x);
        if (strlen(whole) <= strlen(text)) {
            return whole;
        }
    }
    return text;
}

}  // namespace qel_import
