/*
 * Turns the text of a connection into an input and a list of weighted terms, and computes one
 * term's value from numbers already read. The parser moves one pointer through the expression:
 * each pass takes a sign, a gain if there is one, and a source with its optional factor, then
 * leaves the pointer on the next term's sign. Names are checked for their shape only, not looked
 * up.
 */
#include "connection.h"

#include <ctype.h>
#include <errno.h>
#include <math.h>
#include <stdlib.h>

#include "c_locale.h"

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
    // `out` is filled as the parse goes on, so after a false return it may hold the input and some
    // of the terms.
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
        // Cleared so that an ERANGE left by an earlier call is not taken for this number's.
        errno = 0;
        // A value reference reads as a number too, so only a '*' after it makes it a gain;
        // otherwise p stays put and the digits become the source. In 75*22361-0.75*22360 the first
        // pass takes 75 as the gain and 22361 as the source.
        const double number = c_strtod(p, &after);
        const bool underflows = errno == ERANGE && number == 0.0;
        const char* star = after;
        while (star < end && isspace((unsigned char)*star)) ++star;
        if (after != p && star < end && *star == '*') {
            if (!isfinite(number)) {
                return malformed("the gain " + std::string(p, (const char*)after) +
                                 " is not a finite number");
            }
            /* As a number of the other options is: 1e-400 is no gain of 0. */
            if (underflows) {
                return malformed("the gain " + std::string(p, (const char*)after) +
                                 " is too close to 0 for a double, which would take it as 0");
            }
            gain = number;
            p = star + 1;
        }
        /* The term ends at a + or - outside parentheses (a width may be
         * written 1e-3). */
        const char* source_end = p;
        // A gain such as 1e-3 already lies behind p, so its minus cannot end the term.
        for (int depth = 0; source_end < end; ++source_end) {
            if (depth == 0 && (*source_end == '+' || *source_end == '-')) break;
            depth += *source_end == '(' ? 1 : *source_end == ')' ? -1 : 0;
        }
        const std::string text = trimmed(std::string(p, source_end));
        /* SOURCE, or SOURCE*sign(VAR) or SOURCE*sign(VAR,WIDTH). */
        const size_t factor_at = text.find('*');
        const std::string source = trimmed(text.substr(0, factor_at));
        std::string sign_of;
        double width = 0.0;
        if (factor_at != std::string::npos) {
            const std::string factor = trimmed(text.substr(factor_at + 1));
            /* One factor: "sign(" and the ")" that closes it, nothing after
             * it (sign(x,1)*sign(y) is two). */
            const std::string inside =
                factor.size() > 6 ? factor.substr(5, factor.size() - 6) : std::string();
            // Any other factor leaves sign_of empty, which the check below refuses.
            if (factor.compare(0, 5, "sign(") == 0 && factor.back() == ')' && !inside.empty() &&
                inside.find_first_of("()") == std::string::npos) {
                sign_of = trimmed(inside);
                const size_t comma = sign_of.find(',');
                if (comma != std::string::npos) {
                    const std::string w = trimmed(sign_of.substr(comma + 1));
                    char* w_end = nullptr;
                    width = c_strtod(w.c_str(), &w_end);
                    // A width of 0 is refused because 0 in sign_width stands for a factor without
                    // a ramp. Text left after the number, as in sign(v,1,2), is caught by *w_end.
                    if (w.empty() || *w_end != '\0' || !isfinite(width) || !(width > 0.0)) {
                        return malformed("the width " + w + " of sign() is not a positive number");
                    }
                    sign_of = trimmed(sign_of.substr(0, comma));
                }
            }
            if (sign_of.empty() || sign_of.find_first_of("*,") != std::string::npos ||
                has_space(sign_of)) {
                return malformed("'" + text + "' is not one name or value reference" +
                                 " with at most a factor sign(NAME) or sign(NAME,WIDTH)");
            }
        }
        // Reached by a+ and a++b, where a sign has no name after it.
        if (source.empty()) {
            return malformed("a term without a variable");
        }
        if (has_space(source)) {
            return malformed("'" + text + "' is not one name or value reference");
        }
        // The sign goes into the gain, so -0.75*22360 is stored with a gain of -0.75.
        out.terms.push_back({sign * gain, source, sign_of, width});
        p = source_end;
        if (p == end) {
            return true;
        }
    }
}

double term_value(const ConnectionTerm& term, double source, double sign_of) {
    if (term.sign_of.empty()) {
        return term.gain * source;
    }
    // A NaN in sign_of fails both comparisons and the width test below, so the sign is then 0.
    double sign = sign_of > 0.0 ? 1.0 : sign_of < 0.0 ? -1.0 : 0.0;
    // The ramp meets the plain sign at both ends, so the value does not jump there. With gain -2,
    // source 10 and width 0.1, a sign_of of 0.05 gives the sign 0.5 and the value -10.
    if (term.sign_width > 0.0 && fabs(sign_of) < term.sign_width) {
        sign = sign_of / term.sign_width;
    }
    return term.gain * source * sign;
}

}  // namespace qel_import
