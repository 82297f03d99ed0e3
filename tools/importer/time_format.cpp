#include "time_format.h"

#include <stdio.h>
#include <stdlib.h>

#include "numbers.h"

namespace qel_import {

namespace {

/* The number of decimals of the shortest text of `x` when it is a decimal
 * number with at most 9 of them, else -1. */
int decimals_of(double x) {
    char text[40];
    for (int decimals = 0; decimals <= 9; ++decimals) {
        snprintf(text, sizeof text, "%.*f", decimals, x);
        if (strtod(text, nullptr) == x) {
            return decimals;
        }
    }
    return -1;
}

/* A time's text with 0 written without a sign (the third step of 0.7
 * from -2.1 ends at -4.4e-16, written 0.0, not -0.0). */
std::string unsigned_zero(std::string text) {
    if (text[0] == '-' && strtod(text.c_str(), nullptr) == 0.0) {
        text.erase(0, 1);
    }
    return text;
}

std::string with_decimals(double t, int decimals) {
    char text[400];
    snprintf(text, sizeof text, "%.*f", decimals, t);
    return unsigned_zero(text);
}

bool between(const std::string& text, double last, double next) {
    const double read = strtod(text.c_str(), nullptr);
    return read > last && read < next;
}

}  // namespace

std::string TimeFormat::grid_point(double t) const {
    return grid_decimals < 0 ? unsigned_zero(shortest(t)) : with_decimals(t, grid_decimals);
}

std::string TimeFormat::row_time(double t, double last, double next) const {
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
    int most = 0;
    for (double x : {start, step, stop}) {
        const int d = decimals_of(x);
        if (d < 0) {
            return {-1};
        }
        most = d > most ? d : most;
    }
    return {most};
}

}  // namespace qel_import
