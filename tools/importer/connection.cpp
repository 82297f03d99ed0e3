#include "connection.h"

#include <ctype.h>
#include <math.h>
#include <stdlib.h>

namespace qel_import {

namespace {

std::string trimmed(const std::string& text) {
    size_t first = 0, last = text.size();
    while (first < last && isspace((unsigned char)text[first])) ++first;
    while (last > first && isspace((unsigned char)text[last - 1])) --last;
    return text.substr(first, last - first);
}

bool has_space(const std::string& text) {
    for (unsigned char c : text) {
        if (isspace(c)) return true;
    }
    return false;
}

}  // namespace

bool parse_connection(const std::string& spec, ConnectionText& out, std::string& error) {
    const auto malformed = [&](const std::string& why) {
        error = "malformed connection " + spec + ": " + why +
                " (a connection reads INPUT=[GAIN*]SOURCE+[GAIN*]SOURCE...)";
        return false;
    };
    const size_t eq = spec.find('=');
    if (eq == std::string::npos) {
        return malformed("no '='");
    }
    out.input = trimmed(spec.substr(0, eq));
    out.terms.clear();
    if (out.input.empty() || has_space(out.input)) {
        return malformed("the input must be one name or value reference");
    }
    const std::string expr = spec.substr(eq + 1);
    const char* p = expr.c_str();
    const char* const end = p + expr.size();
    while (true) {
        while (p < end && isspace((unsigned char)*p)) ++p;
        if (p == end) { /* only before the first term: a sign is always followed by one */
            return malformed("no term after '='");
        }
        double sign = 1.0;
        if (*p == '+' || *p == '-') {
            sign = *p == '-' ? -1.0 : 1.0;
            ++p;
        } else if (!out.terms.empty()) {
            return malformed("terms must be joined by + or -");
        }
        while (p < end && isspace((unsigned char)*p)) ++p;
        /* A number followed by '*' is the term's gain. */
        double gain = 1.0;
        char* after = nullptr;
        const double number = strtod(p, &after);
        const char* star = after;
        while (star < end && isspace((unsigned char)*star)) ++star;
        if (after != p && star < end && *star == '*') {
            if (!isfinite(number)) {
                return malformed("the gain " + std::string(p, (const char*)after) + " is not a finite number");
            }
            gain = number;
            p = star + 1;
        }
        const char* source_end = p;
        while (source_end < end && *source_end != '+' && *source_end != '-') ++source_end;
        const std::string source = trimmed(std::string(p, source_end));
        if (source.empty()) {
            return malformed("a term without a variable");
        }
        if (source.find('*') != std::string::npos || has_space(source)) {
            return malformed("'" + source + "' is not one name or value reference");
        }
        out.terms.push_back({sign * gain, source});
        p = source_end;
        if (p == end) {
            return true;
        }
    }
}

}  // namespace qel_import
