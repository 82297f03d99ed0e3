#include "time_format.h"

#include <stdio.h>
#include <stdlib.h>

#include "c_locale.h"
#include "communication_points.h"
#include "numbers.h"

namespace qel_import {

namespace {

/* The number of decimals of the shortest text of `x` when it is a decimal
 * number with at most 9 of them, else -1. */
int decimals_of(double x) {
    char text[40];
    for (int decimals = 0; decimals <= 9; ++decimals) {
        c_snprintf(text, sizeof text, "%.*f", decimals, x);
        if (c_strtod(text, nullptr) == x) {
            return decimals;
        }
    }
    return -1;
}

/* A time's text with 0 written without a sign (the third step of 0.7
 * from -2.1 ends at -4.4e-16, written 0.0, not -0.0). */
std::string unsigned_zero(std::string text) {
    if (text[0] == '-' && c_strtod(text.c_str(), nullptr) == 0.0) {
        text.erase(0, 1);
    }
    return text;
}

std::string with_decimals(double t, int decimals) {
    char text[400];
    c_snprintf(text, sizeof text, "%.*f", decimals, t);
    return unsigned_zero(text);
}

bool between(const std::string& text, double last, double next) {
    const double read = c_strtod(text.c_str(), nullptr);
    return read > last && read < next;
}

/* x, whose shortest decimal text has `own` decimals, in units of the
 * `decimals`-th decimal (own <= decimals): the text's digits, scaled. The
 * digits, not x's binary value: at 1e15 the start 1000000000000000.1 is
 * ...0.125, meant as ...0.10 with 2 decimals. False where they do not fit. */
bool units_of(double x, int own, int decimals, DecimalUnits& out) {
    char text[400];
    c_snprintf(text, sizeof text, "%.*f", own, x);
    const bool negative = text[0] == '-';
    DecimalUnits units = 0;
    for (const char* c = text + (negative ? 1 : 0); *c != '\0'; ++c) {
        if (*c == '.') continue;
        if (__builtin_mul_overflow(units, 10, &units) ||
            __builtin_add_overflow(units, *c - '0', &units)) {
            return false;
        }
    }
    for (int d = own; d < decimals; ++d) {
        if (__builtin_mul_overflow(units, 10, &units)) return false;
    }
    out = negative ? -units : units;
    return true;
}

/* The text of `units` with `decimals` decimals; 0 has no sign. */
std::string units_text(DecimalUnits units, int decimals) {
    const bool negative = units < 0;
    unsigned __int128 magnitude =
        negative ? -(unsigned __int128)units : (unsigned __int128)units;
    std::string digits;
    do {
        digits.insert(digits.begin(), (char)('0' + (int)(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    if ((int)digits.size() <= decimals) {
        digits.insert(0, decimals + 1 - digits.size(), '0');
    }
    if (decimals > 0) {
        digits.insert(digits.size() - decimals, 1, '.');
    }
    return negative ? "-" + digits : digits;
}

}  // namespace

std::string TimeFormat::grid_point(double t) const {
    if (t == stop && stop_own_text) return unsigned_zero(shortest(t));
    return grid_decimals < 0 ? unsigned_zero(shortest(t)) : with_decimals(t, grid_decimals);
}

std::string TimeFormat::row_time(double k, double t, double last, double next) const {
    DecimalUnits meant = stop_units, steps;
    const bool own_text = t == stop && stop_own_text;
    /* The point's decimal in the grid's units, where it fits. */
    const bool in_units =
        t == stop || (!__builtin_mul_overflow((DecimalUnits)k, step_units, &steps) &&
                      !__builtin_add_overflow(start_units, steps, &meant));
    if (exact && !own_text && in_units) {
        const std::string text = units_text(meant, grid_decimals);
        if (between(text, last, next)) {
            return text;
        }
    }
    std::string text = grid_point(t);
    for (int d = grid_decimals + 1; grid_decimals >= 0 && !between(text, last, next); ++d) {
        /* Past these, the shortest exact text, which lies between. */
        if (d > 17) {
            return unsigned_zero(shortest(t));
        }
        text = with_decimals(t, d);
    }
    return text;
}

std::string TimeFormat::stopped_at(double t) const { return unsigned_zero(shortest(t)); }

TimeFormat time_format(double start, double step, double stop) {
    TimeFormat format = {-1, false, 0, 0, 0, stop, false};
    int own[3];
    const double times[3] = {start, step, stop};
    int most = 0;
    for (int i = 0; i < 3; ++i) {
        own[i] = decimals_of(times[i]);
        if (own[i] < 0 && i < 2) {
            return format;
        }
        most = own[i] > most ? own[i] : most;
    }
    format.grid_decimals = most;
    format.exact = units_of(start, own[0], most, format.start_units) &&
                   units_of(step, own[1], most, format.step_units);
    if (own[2] >= 0) {
        format.exact = format.exact && units_of(stop, own[2], most, format.stop_units);
        return format;
    }
    /* A stop time of many decimals is the point it lies on, by the bound
     * the run's points are counted with (with one step size, on_grid:
     * within the rounding of k steps, on either side), or a time of its
     * own. */
    const CommunicationPoints points(start, step, stop, true);
    DecimalUnits steps;
    format.stop_own_text =
        !(points.on_grid() && points.count() <= CommunicationPoints::kMostPoints);
    if (!format.stop_own_text) {
        format.exact = format.exact &&
                       !__builtin_mul_overflow((DecimalUnits)points.count(), format.step_units,
                                               &steps) &&
                       !__builtin_add_overflow(format.start_units, steps, &format.stop_units);
    }
    return format;
}

}  // namespace qel_import
